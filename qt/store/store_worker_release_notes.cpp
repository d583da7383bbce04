// Release notes of the store's brands: online beside the product list, or
// from a fixture folder. Failures become notes for the user, never `failed`.
#include <QDir>
#include <QJsonArray>

#include "qt/core_host/core_results.hpp"
#include "qt/store/brand_feeds.hpp"
#include "qt/store/plain_name.hpp"
#include "qt/store/regular_file.hpp"
#include "qt/store/release_notes_op.hpp"
#include "qt/store/store_worker.hpp"
#include "qt/store/task_kinds.hpp"

namespace tarven::qt {
namespace {

// A fixture is read whole only up to the size of an online feed's cap.
constexpr std::int64_t maxFixtureBytes = 8388608;

// The fixture file's bytes; empty when it is missing, unreadable, not a
// regular file or too large.
QByteArray fixtureBytes(const QString& folder, const QString& name) {
    // The cap of 8388608 bytes is 8 MiB; a zero-byte file also comes back empty, so callers treat
    // it as missing.
    const RegularFileRead file = readRegularFile(QDir(folder).filePath(name), maxFixtureBytes);
    return file.status == RegularFileRead::Status::Read ? file.bytes : QByteArray();
}

}  // namespace

void StoreWorker::loadChangelog(QString manifestUrl, QString lang, QStringList brandIds) {
    // No onException is given: an escaping exception is logged and the owner gets taskFinished
    // without changelogReady.
    runTask(task_kind::changelog, [&] { gatherReleaseNotes(manifestUrl, lang, brandIds); }, [] {});
}

void StoreWorker::gatherReleaseNotes(const QString& manifestUrl, const QString& lang,
                                     const QStringList& brandIds) {
    QVariantMap feeds;
    QStringList notes;
    // Without a core, a single note says so and no feeds are sent.
    if (!coreRunning()) {
        emit changelogReady(feeds, QStringList{tr("Tarven.Core is not running")});
        return;
    }
    // The views in params point into these arrays, which must live through every operation run
    // below, the brand feeds included.
    const QByteArray address = manifestUrl.toUtf8();
    const QByteArray language = lang.toUtf8();
    tarven_changelog_fetch_params params{};
    params.struct_size = TARVEN_CHANGELOG_FETCH_PARAMS_SIZE;
    // The first operation asks for the brand list; the same params are reused below with kind
    // switched to a brand's feed.
    params.kind = TARVEN_CHANGELOG_BRANDS;
    params.manifest_url = viewOf(address);
    params.lang = viewOf(language);
    QString errorText;
    const QJsonObject listResult = runReleaseNotesOp(*host_, params, &stopReleaseNotes, errorText);
    // A stop sends nothing, so the owner keeps the notes it already shows.
    if (stopReleaseNotes.load()) return;

    if (listResult.isEmpty()) {
        // An empty result puts the reason that runReleaseNotesOp gave into the notes.
        notes.append(errorText);
    } else {
        const QJsonObject brandList = listResult.value("brands").toObject();
        const QString note = listResult.value("note").toString();
        if (!note.isEmpty()) notes.append(note);
        // Only a list that came from the product index leads to per-brand fetches.
        if (!brandList.value("from_index").toBool(false)) {
            notes.append(tr("No product list: release notes are not shown."));
        } else {
            const auto fetchFeed = [&](const QString& id, const QJsonObject& entry, QString& reason) {
                // These arrays live in the lambda until its operation has run, as the views in
                // params need.
                const QByteArray idBytes = id.toUtf8();
                const QByteArray nameBytes = entry.value("name").toString().toUtf8();
                const QByteArray feedBytes = entry.value("feed").toString().toUtf8();
                params.kind = TARVEN_CHANGELOG_BRAND_FEED;
                params.brand_id = viewOf(idBytes);
                params.brand_name = viewOf(nameBytes);
                params.brand_feed = viewOf(feedBytes);
                return runReleaseNotesOp(*host_, params, &stopReleaseNotes, reason).value("feed").toObject();
            };
            // gatherBrandFeeds is given the fetch, the stop test and the note for a brand that has
            // no release notes.
            const BrandFeeds gathered = gatherBrandFeeds(
                brandIds, brandList, fetchFeed, [this] { return stopReleaseNotes.load(); },
                [](const QString& name) { return tr("No release notes for %1.").arg(name); });
            // A stop after a fetch keeps the owner's earlier notes whole.
            if (gathered.dropped) return;
            // The core's own note comes first, then the notes from the brand fetches.
            feeds = gathered.feeds;
            notes.append(gathered.notes);
        }
    }
    emit changelogReady(feeds, notes);
}

void StoreWorker::loadChangelogFolder(QString folder, QString lang, QStringList brandIds) {
    Q_UNUSED(lang);  // the folder holds one feed per brand, whatever the language
    runTask(task_kind::changelog, [&] { gatherFixtureReleaseNotes(folder, brandIds); }, [] {});
}

void StoreWorker::gatherFixtureReleaseNotes(const QString& folder, const QStringList& brandIds) {
    QVariantMap feeds;
    QStringList notes;
    // The fixture's brand list must be the file brands.json in the folder.
    const QByteArray listBytes = fixtureBytes(folder, QStringLiteral("brands.json"));
    tarven_buffer buffer{};
    tarven_error error = freshError();
    // A missing or empty list, or one the core rejects, gives the single no-product-list note and
    // no feeds.
    if (listBytes.isEmpty() ||
        tarven_changelog_brand_list(listBytes.constData(), static_cast<std::uint64_t>(listBytes.size()), &buffer,
                                    &error) != TARVEN_OK) {
        emit changelogReady(feeds, QStringList{tr("No product list: release notes are not shown.")});
        return;
    }
    const QJsonObject brandList = jsonObjectOf(takeCoreBuffer(buffer));
    for (const QString& id : brandIds) {
        const std::optional<QJsonObject> entry = brandEntry(brandList, id);
        // Ids that the list does not know are skipped without a note.
        if (!entry) continue;
        const QString name = entry->value("name").toString();
        // An id that is no plain file name has no file in the folder.
        const QByteArray bytes = isPlainName(id) ? fixtureBytes(folder, id + QStringLiteral(".json")) : QByteArray();
        // A missing, unreadable, oversized or empty feed file gives a no-notes line naming the
        // brand.
        if (bytes.isEmpty()) {
            notes.append(tr("No release notes for %1.").arg(name));
            continue;
        }
        const QByteArray idBytes = id.toUtf8();
        const QByteArray nameBytes = name.toUtf8();
        const QByteArray source = QByteArrayLiteral("fixture://") + idBytes;
        tarven_buffer feed{};
        error = freshError();
        if (tarven_changelog_folder_json(bytes.constData(), static_cast<std::uint64_t>(bytes.size()),
                                         idBytes.constData(), static_cast<std::uint64_t>(idBytes.size()),
                                         nameBytes.constData(), static_cast<std::uint64_t>(nameBytes.size()),
                                         source.constData(), static_cast<std::uint64_t>(source.size()), &feed,
                                         &error) != TARVEN_OK) {
            // A feed that the core cannot read adds a note, from the core's error or the no-notes
            // sentence.
            notes.append(coreErrorText(error, tr("No release notes for %1.").arg(name)));
            continue;
        }
        // Feeds are keyed by brand id; an id listed twice overwrites its earlier feed.
        feeds.insert(id, jsonObjectOf(takeCoreBuffer(feed)).toVariantMap());
    }
    emit changelogReady(feeds, notes);
}

}  // namespace tarven::qt
