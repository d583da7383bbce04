/*
 * Runs the program or its probe as a child process inside a throwaway home. `ProgramHome` builds
 * an environment with the host's TARVEN_, XDG_ and display variables removed, HOME and the XDG
 * folders under its temporary root, offscreen software rendering and the sample fixtures. `run`
 * starts the process, optionally with a umask and as another user, waits with a timeout and
 * collects exit status and output. `probe` also points TARVEN_PROBE_OUT at look.json and reads
 * that file back. `pngSize` asks a Python script for an image's size.
 */
#include "program_runs.hpp"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace tarven::qt::test {

// The host's own variables are dropped first, so the defaults inserted below decide the run; tests
// may still remove or replace them later. The "work" folder becomes the child's working directory.
ProgramHome::ProgramHome() : environment_(QProcessEnvironment::systemEnvironment()) {
    for (const QString& name : environment_.keys()) {
        if (name.startsWith(QLatin1String("TARVEN_")) || name.startsWith(QLatin1String("XDG_")) ||
            name == QLatin1String("DISPLAY") || name == QLatin1String("WAYLAND_DISPLAY"))
            environment_.remove(name);
    }
    QDir().mkpath(path("work"));
    environment_.insert("HOME", root_.path());
    environment_.insert("XDG_DATA_HOME", path(".local/share"));
    environment_.insert("XDG_CONFIG_HOME", path(".config"));
    environment_.insert("XDG_CACHE_HOME", path(".cache"));
    environment_.insert("QT_QPA_PLATFORM", "offscreen");
    environment_.insert("QT_QUICK_BACKEND", "software");
    environment_.insert("QT_SCALE_FACTOR", "1");
    environment_.insert("TARVEN_NEXT_MANIFEST_FILE", TARVEN_SAMPLE_FOLDER "/product-list.json");
    environment_.insert("TARVEN_CHANGELOG_FIXTURE", TARVEN_SAMPLE_FOLDER "/release-notes");
}

namespace {

// Hands every entry of the tree to `uid`, links included (not what they name).
void handOver(const QString& root, uid_t uid) {
    namespace fs = std::filesystem;
    // `lchown` changes the links themselves, and `directory_options::none` keeps the walk from
    // following directory links. Failures are ignored.
    const fs::path top(root.toStdString());
    ::lchown(top.c_str(), uid, uid);
    for (const auto& entry : fs::recursive_directory_iterator(top, fs::directory_options::none))
        ::lchown(entry.path().c_str(), uid, uid);
}

}  // namespace

// `uid` and `mask` are copied into locals because the modifier runs in the child just before the
// program starts. A uid of -1 means no switch. Groups and gid are dropped before the uid, since
// after `setresuid` the process could no longer change them. Any failure exits with 126, so the
// program never starts under the parent's identity.
ProgramRun ProgramHome::run(const QString& program, const QStringList& arguments, int timeoutMs) const {
    QProcess process;
    const uid_t uid = uid_;
    const std::optional<mode_t> mask = umask_;
    if (uid != static_cast<uid_t>(-1)) handOver(root_.path(), uid);
    process.setChildProcessModifier([uid, mask] {
        if (mask) ::umask(*mask);
        if (uid == static_cast<uid_t>(-1)) return;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)
            ::_exit(126);
    });
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(path("work"));
    process.start(program, arguments);
    ProgramRun result;
    // After a timeout the process is killed and reaped. Its exit status is then not NormalExit, so
    // `crashed` is true for a timeout as well as for a crash.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Any old look.json is removed first, so a run that writes none yields an empty object instead of
// the previous run's. TARVEN_PROBE_OUT stays in the environment for later runs.
ProgramRun ProgramHome::probe(const QStringList& arguments, QJsonObject& look, int timeoutMs) {
    const QString lookPath = path("look.json");
    QFile::remove(lookPath);
    environment_.insert("TARVEN_PROBE_OUT", lookPath);
    const ProgramRun result = run(QStringLiteral(TARVEN_PROBE), arguments, timeoutMs);
    QFile file(lookPath);
    look = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    return result;
}

// Returns the script's trimmed standard output, which is empty when the script prints nothing.
QString pngSize(const QString& path) {
    QProcess python;
    python.start(QStringLiteral(TARVEN_PYTHON), {QStringLiteral(TARVEN_PNG_SIZE), path});
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

}  // namespace tarven::qt::test
