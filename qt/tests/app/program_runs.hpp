// Runs the program (or its probe) as a child process in a private home, data
// home and working folder, offscreen, with none of the program's variables
// inherited, and collects what it said. Unless a test says otherwise the
// product list and the release notes are the repository's samples, so that
// no run reaches for the built-in update address.
#pragma once

#include <sys/types.h>

#include <optional>

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tarven::qt::test {

struct ProgramRun {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

class ProgramHome {
public:
    ProgramHome();

    QString path(const QString& relative) const { return root_.filePath(relative); }
    QProcessEnvironment& environment() { return environment_; }

    // Runs the next programs as `uid` (and its group), the home handed to
    // it first; only root can. Used to meet a file its owner cannot read.
    void runAs(uid_t uid) { uid_ = uid; }
    // Runs the next programs with this umask.
    void setUmask(mode_t mask) { umask_ = mask; }

    // Runs `program` with `arguments` in the home's working folder.
    ProgramRun run(const QString& program, const QStringList& arguments, int timeoutMs = 60000) const;
    // Runs the probe; its look at the window is read back into `look`.
    ProgramRun probe(const QStringList& arguments, QJsonObject& look, int timeoutMs = 60000);

private:
    QTemporaryDir root_;
    QProcessEnvironment environment_;
    uid_t uid_ = static_cast<uid_t>(-1);
    std::optional<mode_t> umask_;  // the test's own when not set
};

// "WIDTHxHEIGHT" of a PNG file, read by Python from its header.
QString pngSize(const QString& path);

}  // namespace tarven::qt::test
