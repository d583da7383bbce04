// Starts as a user may meet them: odd settings files in the data folder, no
// display, a fresh home. The program must reach its first frame or say why
// not, never hang, abort or lose a setting the user wrote.
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "program_runs.hpp"
#include "test_folders.hpp"

namespace tarven::qt {
namespace {

using test::ProgramHome;
using test::ProgramRun;
using test::writeFile;

const QString kProgram = QStringLiteral(TARVEN_PROGRAM);
// The user every odd-file start runs as, so that a file without read
// permission is unreadable to the program, as it would be to a user.
constexpr uid_t kNobody = 65534;

enum class Odd { TrailingComma, ByteOrderMark, MalformedUtf8, Oversized, NoReadPermission, Fifo, LinkToDevZero };

struct OddCase {
    const char* name;
    Odd odd;
};

void PrintTo(const OddCase& c, std::ostream* out) { *out << c.name; }

// Puts the odd entry at `path`; what it would say, read, holds "de".
void makeOdd(const QString& path, Odd odd, const QByteArray& member) {
    const QByteArray object = "{\"" + member + "\":\"de\"";
    switch (odd) {
    case Odd::TrailingComma: writeFile(path, object + ",}"); break;
    case Odd::ByteOrderMark: writeFile(path, "\xEF\xBB\xBF" + object + "}"); break;
    case Odd::MalformedUtf8: writeFile(path, object + ",\"x\":\"\xC3\"}"); break;
    case Odd::Oversized:
        writeFile(path, object + QByteArray(4 * 1024 * 1024 + 1 - object.size() - 1, ' ') + "}");
        break;
    case Odd::NoReadPermission:
        writeFile(path, object + "}");
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        break;
    case Odd::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
    case Odd::LinkToDevZero: ASSERT_TRUE(QFile::link("/dev/zero", path)); break;
    }
}

// Enough to tell two entries apart: the kind, a link's target, a file's bytes.
QString fingerprint(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("missing");
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("fifo");
    if (S_ISLNK(info.st_mode)) return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("unreadable");
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

// Python's strict reading of a saved file; null when it is no JSON object.
QJsonObject pythonReading(const QString& path) {
    QProcess python;
    python.start(QStringLiteral(TARVEN_PYTHON),
                 {"-c", "import json,sys; print(json.dumps(json.load(open(sys.argv[1],'rb'))))", path});
    python.waitForFinished(30000);
    if (python.exitCode() != 0) return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

class OddSettingsFiles : public ::testing::TestWithParam<OddCase> {};

// The same odd entry at launcher-config.json and at settings.json. The start
// finds the Minecraft folder and saves it, so it writes the configuration.
TEST_P(OddSettingsFiles, StartReachesItsFirstFrameAndKeepsWhatItCouldNotRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start the program as another user";
    ProgramHome home;
    const QString data = home.path(".tarven");
    QDir().mkpath(home.path(".minecraft/mods"));
    QDir().mkpath(data);
    const QString config = data + "/launcher-config.json";
    makeOdd(config, GetParam().odd, "language");
    makeOdd(data + "/settings.json", GetParam().odd, "appearance");
    home.runAs(kNobody);
    const QString before = fingerprint(config);

    QJsonObject look;
    const ProgramRun run = home.probe({"--smoke", home.path("first.png")}, look, 90000);
    ASSERT_FALSE(run.crashed) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home.path("first.png")));

    EXPECT_EQ(fingerprint(config + ".unreadable-1"), before) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(config + ".unreadable-1")) << "the log names the kept file";
    // The start reads each file more than once; the log tells each thing once.
    QStringList told;
    for (const QString& line : run.err.split(u'\n')) {
        if (!line.contains(config) && !line.contains(data + "/settings.json")) continue;
        EXPECT_FALSE(told.contains(line)) << "logged again: " << line.toStdString();
        told.append(line);
    }
    const QJsonObject saved = pythonReading(config);
    ASSERT_FALSE(saved.isEmpty()) << "the saved file is valid JSON";
    EXPECT_EQ(saved.value("pack_path").toString(), home.path(".minecraft"));
    EXPECT_EQ(look.value("language").toString(), saved.value("language").toString())
        << "the window reads the language as the core saved it";
    EXPECT_NE(look.value("storeLanguage").toString(), "de");
}

INSTANTIATE_TEST_SUITE_P(Start, OddSettingsFiles,
                         ::testing::Values(OddCase{"TrailingComma", Odd::TrailingComma},
                                           OddCase{"ByteOrderMark", Odd::ByteOrderMark},
                                           OddCase{"MalformedUtf8", Odd::MalformedUtf8},
                                           OddCase{"Oversized", Odd::Oversized},
                                           OddCase{"NoReadPermission", Odd::NoReadPermission},
                                           OddCase{"Fifo", Odd::Fifo},
                                           OddCase{"LinkToDevZero", Odd::LinkToDevZero}),
                         [](const auto& test) { return std::string(test.param.name); });

// No display: the command line is still answered, and a start says why it
// cannot open the window. Nothing dumps core.
TEST(NoDisplay, AnswersTheCommandLineAndSaysWhyThereIsNoWindow) {
    ProgramHome home;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) home.environment().remove(name);

    const ProgramRun help = home.run(kProgram, {"--help"});
    EXPECT_FALSE(help.crashed);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--data-dir <dir>")) << help.out.toStdString();
    EXPECT_TRUE(help.out.simplified().contains("tools, optimize, album")) << "all twelve page keys";

    const ProgramRun bogus = home.run(kProgram, {"--bogus"});
    EXPECT_FALSE(bogus.crashed);
    EXPECT_EQ(bogus.exitCode, 1);
    EXPECT_EQ(bogus.err, "pelmont: Unknown option 'bogus'.\n");

    const ProgramRun page = home.run(kProgram, {"--page", "bogus"});
    EXPECT_FALSE(page.crashed);
    EXPECT_EQ(page.exitCode, 1);
    EXPECT_EQ(page.err, "pelmont: Unknown page 'bogus'; --page takes discover, product, arcade, library, updates, "
                        "tools, optimize, album, brands, agent, studio or settings.\n");

    const QString sentence = "pelmont: no display is available for the window; to draw its first frame without "
                             "one, run it with --smoke FILE.png and QT_QPA_PLATFORM=offscreen (the offscreen "
                             "platform).\n";
    const ProgramRun plain = home.run(kProgram, {});
    EXPECT_FALSE(plain.crashed);
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_EQ(plain.err, sentence);
    EXPECT_FALSE(QFileInfo::exists(home.path(".tarven"))) << "nothing is made for a window that cannot open";

    // A display that is named but cannot be reached ends the same way.
    home.environment().insert("DISPLAY", ":7613");
    const ProgramRun unreachable = home.run(kProgram, {});
    EXPECT_FALSE(unreachable.crashed);
    EXPECT_EQ(unreachable.exitCode, 1);
    EXPECT_TRUE(unreachable.err.endsWith(sentence)) << unreachable.err.toStdString();
}

// Every opening of the launcher configuration that may create it, and the
// data folder's creation, as the kernel saw them (strace), with umask 0 so
// that only the program's own mode counts.
TEST(FreshStart, CreatesTheDataFolderAndTheConfigurationForItsOwnerOnly) {
    ProgramHome home;
    QDir().mkpath(home.path(".minecraft/mods"));
    home.setUmask(0);
    // LeakSanitizer cannot run under ptrace; the rest of a sanitizer build can.
    home.environment().insert("ASAN_OPTIONS", "detect_leaks=0");
    const QString trace = home.path("trace.txt");
    const ProgramRun run = home.run(QStringLiteral("strace"),
                                    {"-f", "-qq", "-e", "trace=open,openat,creat,mkdir,mkdirat", "-o", trace,
                                     QStringLiteral(TARVEN_PROBE), "--smoke", home.path("first.png")},
                                    120000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList calls = QString::fromUtf8(file.readAll()).split(u'\n');
    // The mode follows the flags; another thread may cut the line after it
    // ("0600 <unfinished ...>").
    const QRegularExpression createMode(QStringLiteral("O_CREAT[A-Z_|]*, (0[0-7]+)"));
    int configCreations = 0;
    for (const QString& call : calls) {
        if (call.contains("launcher-config.json") && call.contains("O_CREAT")) {
            ++configCreations;
            const QRegularExpressionMatch mode = createMode.match(call);
            ASSERT_TRUE(mode.hasMatch()) << call.toStdString();
            EXPECT_EQ(mode.captured(1), "0600") << call.toStdString();
        }
        if (call.contains(home.path(".tarven") + "\"") && call.contains("mkdir")) {
            EXPECT_TRUE(call.contains(", 0700")) << call.toStdString();
        }
    }
    EXPECT_GE(configCreations, 1) << "the start saves the Minecraft folder it found";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(home.path(".tarven")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(home.path(".tarven/launcher-config.json")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace tarven::qt
