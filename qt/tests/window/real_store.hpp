// The real store bridge as the program starts it for a run without the
// network: the sample product list and release notes (or the release notes
// of another folder), a data folder of its own and an empty home (so no
// Minecraft folder is found), started and idle.
#pragma once

#include <memory>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "qt/store/store_bridge.hpp"
#include "window_stage.hpp"  // hangGuardMs

namespace tarven::qt::test {

class RealStore {
public:
    RealStore();
    explicit RealStore(const QString& releaseNotesFolder);
    ~RealStore();
    RealStore(const RealStore&) = delete;
    RealStore& operator=(const RealStore&) = delete;

    StoreBridge& bridge() { return *bridge_; }
    // True once the product list is loaded and no task runs.
    bool started() const { return started_; }
    // Runs the event loop until no task runs; false after `timeoutMs`.
    bool waitIdle(int timeoutMs = hangGuardMs) const;

    // The folder of the sample's release notes.
    static QString sampleReleaseNotes();

private:
    QTemporaryDir home_;
    QTemporaryDir data_;
    QByteArray oldHome_;
    QByteArray oldChangelog_;
    std::unique_ptr<StoreBridge> bridge_;
    bool started_ = false;
};

}  // namespace tarven::qt::test
