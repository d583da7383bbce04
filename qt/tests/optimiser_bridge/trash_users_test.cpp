// The Trash clean-up on a machine with two users: the one whose old files are
// cleaned up (uid 4242, "victim") and another one (uid 65534, "other"), who
// owns folders in the shared scratch space and swaps them for links. Each
// test is a script run as root in a mount namespace of its own, with fresh
// tmpfs filesystems as the shared scratch space (below /mnt, sticky and open
// to all, like /tmp) and for the homes (at /srv), so that the scratch space
// is a top directory of its own; the users' programs run through setpriv.
// `find` lists what is left, Python checks the Trash records. Only as root,
// where mount namespaces may be made.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <fstream>
#include <iterator>

#include "qt/tests/album/qstring_printer.hpp"
#include "qt/optimiser/trash_move.hpp"

namespace {

const QString preamble = QStringLiteral(R"(set -eu
umask 022
mount -t tmpfs -o mode=1777 tarven-scratch /mnt
mount -t tmpfs -o mode=0755 tarven-homes /srv
install -d -o 4242 -g 4242 -m 0700 /srv/victim
victim() { setpriv --reuid=4242 --regid=4242 --clear-groups env -i HOME=/srv/victim PATH=/usr/bin:/bin "$@"; }
other() { setpriv --reuid=65534 --regid=65534 --clear-groups env -i HOME=/nonexistent PATH=/usr/bin:/bin "$@"; }
VICTIM=')" TARVEN_TRASH_VICTIM R"('
ATTACKER=')" TARVEN_TRASH_ATTACKER R"('
PYTHON=')" TARVEN_PYTHON R"('
CHECK=')" TARVEN_TEST_SOURCE_DIR R"(/trash_check.py'
)");

struct ScriptRun {
    bool ran = false;
    QString output;
};

// Runs `body` after the preamble, as root in a mount namespace of its own;
// what it printed, or ran = false (and why, in output) when it failed.
ScriptRun runAlone(const QString& body) {
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("unshare"), {"--mount", "--fork", "/bin/sh", "-c", preamble + body});
    ScriptRun run;
    run.ran = shell.waitForFinished(120000) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
    run.output = QString::fromUtf8(shell.readAll());
    return run;
}

struct TopDirectoryCase {
    const char* name;
    // As root, before the clean-up, in the top directory $top; `other` runs
    // a command as the other user.
    const char* setup;
    // The trash folder below $top that must hold the file and its record;
    // empty when the file must stay where it is.
    const char* trash;
    // What is in the top directory afterwards: path, mode, owner.
    const char* tree;
};

class TrashOfTwoUsers : public ::testing::Test {
protected:
    void SetUp() override {
        if (::getuid() != 0) GTEST_SKIP() << "only root can set up two users";
        static const bool namespaces = runAlone(QStringLiteral("true\n")).ran;
        if (!namespaces) GTEST_SKIP() << "no mount namespace with tmpfs mounts can be made here";
    }
};

// The output of a script, cut at lines "=== <name>" into named parts.
QMap<QString, QString> partsOf(const QString& output) {
    QMap<QString, QString> parts;
    QString name;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("=== "))) {
            name = line.mid(4);
            parts[name];
        } else if (!line.isEmpty()) {
            parts[name] += line + QLatin1Char('\n');
        }
    }
    return parts;
}

TEST_F(TrashOfTwoUsers, TopDirectoryTrashesFollowTheFreedesktopRules) {
    const TopDirectoryCase cases[] = {
        {"no trash yet: the user's own, made 0700", "", ".Trash-4242",
         ".Trash-4242 700 4242\n.Trash-4242/files 700 4242\n.Trash-4242/files/old.bin 644 4242\n"
         ".Trash-4242/info 700 4242\n.Trash-4242/info/old.bin.trashinfo 600 4242\n"},
        {"an administrator's sticky .Trash", "mkdir -m 1777 $top/.Trash", ".Trash/4242",
         ".Trash 1777 0\n.Trash/4242 700 4242\n.Trash/4242/files 700 4242\n.Trash/4242/files/old.bin 644 4242\n"
         ".Trash/4242/info 700 4242\n.Trash/4242/info/old.bin.trashinfo 600 4242\n"},
        {"a .Trash without the sticky bit", "mkdir -m 0777 $top/.Trash", ".Trash-4242",
         ".Trash 777 0\n.Trash-4242 700 4242\n.Trash-4242/files 700 4242\n.Trash-4242/files/old.bin 644 4242\n"
         ".Trash-4242/info 700 4242\n.Trash-4242/info/old.bin.trashinfo 600 4242\n"},
        {"a .Trash that is a link to a sticky folder", "mkdir -m 1777 $top/elsewhere && ln -s elsewhere $top/.Trash",
         ".Trash-4242",
         ".Trash 777 0\n.Trash-4242 700 4242\n.Trash-4242/files 700 4242\n.Trash-4242/files/old.bin 644 4242\n"
         ".Trash-4242/info 700 4242\n.Trash-4242/info/old.bin.trashinfo 600 4242\nelsewhere 1777 0\n"},
        {"a sticky .Trash in which the other user made the user's folder",
         "mkdir -m 1777 $top/.Trash && other mkdir -m 0777 $top/.Trash/4242", ".Trash-4242",
         ".Trash 1777 0\n.Trash-4242 700 4242\n.Trash-4242/files 700 4242\n.Trash-4242/files/old.bin 644 4242\n"
         ".Trash-4242/info 700 4242\n.Trash-4242/info/old.bin.trashinfo 600 4242\n.Trash/4242 777 65534\n"},
        {"a sticky .Trash that the other user made", "other mkdir -m 1777 $top/.Trash", ".Trash-4242",
         ".Trash 1777 65534\n.Trash-4242 700 4242\n.Trash-4242/files 700 4242\n.Trash-4242/files/old.bin 644 4242\n"
         ".Trash-4242/info 700 4242\n.Trash-4242/info/old.bin.trashinfo 600 4242\n"},
        {"the other user's .Trash-4242", "other mkdir -m 0777 $top/.Trash-4242", "",
         ".Trash-4242 777 65534\nold.bin 644 4242\n"},
        {"the user's own .Trash-4242 open to others", "install -d -o 4242 -g 4242 -m 0755 $top/.Trash-4242", "",
         ".Trash-4242 755 4242\nold.bin 644 4242\n"},
        {"a .Trash-4242 that links to the other user's folder",
         "other mkdir -m 0777 $top/theirs && other ln -s theirs $top/.Trash-4242", "",
         ".Trash-4242 777 65534\nold.bin 644 4242\ntheirs 777 65534\n"},
    };
    // Each case on a filesystem of its own, mounted at /mnt/<n>: its top
    // directory. One listing and one Python run check them all at the end.
    QString script = QStringLiteral("checks=\n");
    int number = 0;
    for (const TopDirectoryCase& c : cases) {
        script += QStringLiteral(R"sh(
top=/mnt/%1
mkdir $top && mount -t tmpfs -o mode=1777 tarven-scratch-%1 $top
%2
result=$(victim "$VICTIM" clean $top $top/old.bin)
echo "=== %1"
echo "${result%% *}"
if [ -n '%3' ]; then checks="$checks -- --top $top $top/%3 $top/old.bin:${result##*=}"; fi
)sh")
                      .arg(++number)
                      .arg(QString::fromUtf8(c.setup), QString::fromUtf8(c.trash));
    }
    script += QStringLiteral(R"sh(
echo '=== trees'
(cd /mnt && find . -mindepth 2 -printf '%P %m %U\n' | LC_ALL=C sort)
echo '=== records'
"$PYTHON" "$CHECK" $checks && echo 'records ok'
)sh");
    const ScriptRun run = runAlone(script);
    ASSERT_TRUE(run.ran) << run.output.toStdString();
    const QMap<QString, QString> parts = partsOf(run.output);
    const QStringList trees = parts.value(QStringLiteral("trees")).split(QLatin1Char('\n'));
    number = 0;
    for (const TopDirectoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prefix = QString::number(++number) + QLatin1Char('/');
        QString tree;
        for (const QString& line : trees) {
            if (line.startsWith(prefix)) tree += line.mid(prefix.size()) + QLatin1Char('\n');
        }
        const bool moved = !QString::fromUtf8(c.trash).isEmpty();
        EXPECT_EQ(parts.value(QString::number(number)), moved ? QStringLiteral("moved=1\n") : QStringLiteral("moved=0\n"));
        EXPECT_EQ(tree, QString::fromUtf8(c.tree));
    }
    EXPECT_EQ(parts.value(QStringLiteral("records")), QStringLiteral("records ok\n"));
}

TEST_F(TrashOfTwoUsers, ASwappedFolderNeverLetsTheUsersDocumentsGo) {
    const ScriptRun run = runAlone(QStringLiteral(R"sh(
victim sh -c 'mkdir -m 0700 /srv/victim/Documents && echo document > /srv/victim/Documents/report.txt &&
              touch -d "10 days ago" /srv/victim/Documents/report.txt'
other sh -c 'mkdir -m 0777 /mnt/shared && ln -s /srv/victim/Documents /mnt/shared-link'
other "$ATTACKER" /mnt/shared /mnt/shared-link /mnt/stop > /srv/attacker.out &
victim "$VICTIM" race 2000 /mnt/shared /mnt /srv/victim/Documents/report.txt /mnt/stop
wait
cat /srv/attacker.out
echo "documents: $(ls /srv/victim/Documents)"
echo "trashed documents: $(grep -rl document /mnt/.Trash-4242/files /srv/victim/.local/share/Trash 2>/dev/null | wc -l)"
)sh"));
    ASSERT_TRUE(run.ran) << run.output.toStdString();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^moved=(\\d+) document=intact\nswaps=(\\d+)\ndocuments: report.txt\n"
                                          "trashed documents: 0\n$"))
            .match(run.output);
    ASSERT_TRUE(match.hasMatch()) << run.output.toStdString();
    // Both sides got their turns: some rounds moved the scratch file, and
    // the folder was swapped meanwhile.
    EXPECT_GT(match.captured(1).toInt(), 0) << run.output.toStdString();
    EXPECT_GT(match.captured(2).toLong(), 0) << run.output.toStdString();
}

TEST_F(TrashOfTwoUsers, LongNamesGoUnderShortenedNamesWithTheirWholePath) {
    // Names whose record "<name>.trashinfo" would pass NAME_MAX (255 bytes),
    // around that edge: a cut inside a two- and a three-byte character, an
    // extension to keep and one too long to be one, and two names that are
    // the same as far as a shortened name reaches.
    const QString names[] = {
        QString(241, u'a') + QStringLiteral(".bin"),
        QString(242, u'b') + QStringLiteral(".bin"),
        QString(125, u'\u00e9') + QStringLiteral(".txt"),
        QString(85, u'\u65e5'),
        QString(251, u'c') + QStringLiteral(".a"),
        QString(250, u'c') + QStringLiteral("d.a"),
        QString(200, u'x') + QLatin1Char('.') + QString(54, u'y'),
    };
    QString script = QStringLiteral("checks=\n");
    for (const QString& name : names) {
        ASSERT_LE(name.toUtf8().size(), 255);
        script += QStringLiteral(R"sh(
result=$(victim "$VICTIM" clean /mnt '/mnt/%1')
echo "${result%% *}"
checks="$checks /mnt/%1:${result##*=}"
)sh")
                      .arg(name);
    }
    script += QStringLiteral(R"sh(
echo '=== records'
"$PYTHON" "$CHECK" --top /mnt /mnt/.Trash-4242 $checks && echo 'records ok'
)sh");
    const ScriptRun run = runAlone(script);
    ASSERT_TRUE(run.ran) << run.output.toStdString();
    const QMap<QString, QString> parts = partsOf(run.output);
    EXPECT_EQ(parts.value(QString()), QStringLiteral("moved=1\n").repeated(std::size(names)))
        << run.output.toStdString();
    EXPECT_EQ(parts.value(QStringLiteral("records")), QStringLiteral("records ok\n")) << run.output.toStdString();
}

TEST_F(TrashOfTwoUsers, AnEntrySwappedInNeverStaysWithoutARecord) {
    // The other user owns the folder and swaps their own files in for the
    // user's, and fills the place again as soon as it is empty, so that what
    // went into the Trash by mistake cannot always go back.
    const ScriptRun run = runAlone(QStringLiteral(R"sh(
other mkdir -m 0777 /mnt/shared
other "$ATTACKER" entries /mnt/shared report.txt /mnt/stop > /srv/attacker.out &
victim "$VICTIM" swapped 1000 /mnt/shared /mnt /mnt/stop 2> /srv/victim.log
wait
cat /srv/attacker.out
echo "entries: $(ls /mnt/.Trash-4242/files | wc -l), kept with their record: $(grep -c 'could not go back' /srv/victim.log)"
"$PYTHON" "$CHECK" --any --top /mnt /mnt/.Trash-4242 && echo 'records ok'
)sh"));
    ASSERT_TRUE(run.ran) << run.output.toStdString();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^moved=(\\d+)\nswaps=(\\d+)\nentries: \\d+, kept with their record: \\d+\nrecords ok\n$"))
            .match(run.output);
    ASSERT_TRUE(match.hasMatch()) << run.output.toStdString();
    EXPECT_GT(match.captured(1).toInt(), 0) << run.output.toStdString();
    EXPECT_GT(match.captured(2).toLong(), 0) << run.output.toStdString();
}

TEST(CleanUpAsRoot, MovesNothing) {
    if (::getuid() != 0) GTEST_SKIP() << "only root sees every file as its own";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("old.bin"));
    std::ofstream(file.toStdString()) << "scratch";
    const std::time_t old = std::time(nullptr) - 30 * 86400;
    const timespec times[2] = {{old, 0}, {old, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.toLocal8Bit().constData(), times, 0), 0);
    const std::atomic<bool> keepGoing{false};
    EXPECT_EQ(tarven::qt::cleanUpWork({file}, {dir.path()}, {}, keepGoing), 0);
    EXPECT_TRUE(QFile::exists(file));
}

}  // namespace
