// Journals another user could have placed. The user (uid 4242) has stopped a
// program of theirs on purpose; a journal in the data folder names it, as a
// run that died would have. The program believes such a journal only when
// the folder is the user's and nobody else can write to it, and the journal
// is a regular file of the user; otherwise it leaves the journal, logs that
// once, and the program stays stopped. Each case is a script run as root in
// mount and PID namespaces of its own, on a fresh tmpfs at /mnt (sticky and
// open to all, like /tmp); the other user is uid 65534; the users' commands
// run through setpriv. The journal's run is gone: pid 1 of the namespace
// never has start time 1. Only as root.
#include <unistd.h>

#include <QProcess>

#include <gtest/gtest.h>

#include <utility>

namespace {

const QString preamble = QStringLiteral(R"script(set -eu
umask 022
mount -t tmpfs -o mode=1777 tarven-scratch /mnt
victim() { setpriv --reuid=4242 --regid=4242 --clear-groups env -i HOME=/mnt PATH=/usr/bin:/bin "$@"; }
other() { setpriv --reuid=65534 --regid=65534 --clear-groups env -i HOME=/nonexistent PATH=/usr/bin:/bin "$@"; }
field() { cut -d' ' -f"$1" /proc/$child/stat; }
setpriv --reuid=4242 --regid=4242 --clear-groups sleep 600 </dev/null >/dev/null 2>&1 &
child=$!
until [ "$(cat /proc/$child/comm)" = sleep ]; do sleep 0.01; done
kill -STOP $child
until [ "$(field 3)" = T ]; do sleep 0.01; done
journal() {
  printf 'tarven optimiser journal 1\nboot %s\nowner 1 1\npaused %s %s\n' \
    "$(cat /proc/sys/kernel/random/boot_id)" $child "$(field 22)"
}
data=/mnt/data
name=optimiser-1-1.journal
)script");

const QString run = QStringLiteral(R"script(
victim ')script" TARVEN_QUIT_PROGRAM R"script(' --data $data --quit - - >/mnt/out 2>/mnt/err || { echo "the run failed: $?"; cat /mnt/err; }
echo "state $(field 3)"
if [ -e $data/$name ] || [ -L $data/$name ]; then echo "journal kept"; else echo "journal gone"; fi
echo "warnings $(grep -c 'left alone' /mnt/err || true)"
kill -KILL $child
)script");

struct JournalCase {
    const char* name;
    // As root, after the preamble: makes $data and puts a journal there.
    const char* setup;
    const char* outcome;
};

constexpr const char* believed = "state S\njournal gone\nwarnings 0\n";
constexpr const char* leftAlone = "state T\njournal kept\nwarnings 1\n";

// Runs `script` as root in mount and PID namespaces of its own: whether it
// ended well, and what it printed.
std::pair<bool, QString> runAlone(const QString& script) {
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("unshare"), {"--mount", "--pid", "--fork", "--mount-proc", "/bin/sh", "-c", script});
    const bool ended =
        shell.waitForFinished(120000) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
    return {ended, QString::fromUtf8(shell.readAll())};
}

TEST(JournalsOfTwoUsers, OnlyTheUsersOwnJournalsAreBelieved) {
    if (::getuid() != 0) GTEST_SKIP() << "only root can set up two users";
    if (!runAlone(QStringLiteral("mount -t tmpfs tarven-scratch /mnt")).first) {
        GTEST_SKIP() << "no mount and PID namespaces with tmpfs mounts can be made here";
    }
    const JournalCase cases[] = {
        {"the user's own journal in the user's private folder",
         "victim mkdir -m 0700 $data\njournal | victim sh -c 'cat > \"$1\"' sh $data/$name", believed},
        {"another user's open folder", "other mkdir -m 1777 $data\njournal | other sh -c 'cat > \"$1\"' sh $data/$name",
         leftAlone},
        {"the user's folder, open to all",
         "victim mkdir -m 0700 $data\nchmod 1777 $data\njournal | other sh -c 'cat > \"$1\"' sh $data/$name",
         leftAlone},
        {"the user's folder, open to the group",
         "victim mkdir -m 0770 $data\njournal | victim sh -c 'cat > \"$1\"' sh $data/$name", leftAlone},
        {"another user's journal in the user's private folder",
         "victim mkdir -m 0700 $data\njournal > $data/$name\nchown 65534:65534 $data/$name", leftAlone},
        {"a link to another user's journal",
         "journal | other sh -c 'cat > /mnt/theirs.journal'\nvictim mkdir -m 0700 $data\n"
         "victim ln -s /mnt/theirs.journal $data/$name",
         leftAlone},
    };
    for (const JournalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [ended, output] = runAlone(preamble + QString::fromUtf8(c.setup) + run);
        EXPECT_TRUE(ended) << output.toStdString();
        EXPECT_EQ(output.toStdString(), c.outcome);
    }
}

}  // namespace
