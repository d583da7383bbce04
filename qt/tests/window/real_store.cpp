#include "real_store.hpp"

#include <QtGlobal>

#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

const QString sampleFolder = QStringLiteral(TARVEN_SAMPLE_DIR);

void restore(const char* name, const QByteArray& value) {
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

}  // namespace

QString RealStore::sampleReleaseNotes() { return sampleFolder + "/release-notes"; }

RealStore::RealStore() : RealStore(sampleReleaseNotes()) {}

RealStore::RealStore(const QString& releaseNotesFolder)
    : oldHome_(qgetenv("HOME")), oldChangelog_(qgetenv("TARVEN_CHANGELOG_FIXTURE")) {
    qputenv("HOME", home_.path().toUtf8());
    qputenv("TARVEN_CHANGELOG_FIXTURE", releaseNotesFolder.toUtf8());
    bridge_ = std::make_unique<StoreBridge>(data_.path() + "/pelmont", sampleFolder + "/product-list.json", nullptr);
    bridge_->start();
    started_ = waitUntil([this] { return bridge_->brandListLoaded() && !bridge_->busy(); });
}

RealStore::~RealStore() {
    bridge_.reset();
    restore("TARVEN_CHANGELOG_FIXTURE", oldChangelog_);
    restore("HOME", oldHome_);
}

bool RealStore::waitIdle(int timeoutMs) const {
    return waitUntil([this] { return !bridge_->busy(); }, timeoutMs);
}

}  // namespace tarven::qt::test
