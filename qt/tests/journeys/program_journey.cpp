/*
 * Sets up and runs the real program for one test inside a throwaway home and data folder, with a
 * local HTTPS test server serving freshly built fixtures. SetUp() must come first: it starts the
 * server, builds the served files with a Python script, and points HOME and the XDG folders into
 * the temporary home. runProgram() builds an argv from the data folder, the optional served
 * product list and the caller's arguments. It runs the test's steps on the program's own event
 * loop and returns the exit status. writeConfig() is meant to be called before runProgram(), and
 * the address helpers all go through the one server.
 */
#include "program_journey.hpp"

#include <cstdlib>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTimer>

namespace tarven::qt::journey {

void ProgramJourney::SetUp() {
    // Both temporary folders must exist; every path handed to the program and to the environment
    // lives below one of them.
    ASSERT_TRUE(home_.isValid() && data_.isValid());
    server_ = std::make_unique<::tarven::test::TestServer>();
    ASSERT_TRUE(server_->started()) << "the test server did not start";
    const std::string command = "/usr/bin/python3 '" TARVEN_JOURNEY_FIXTURES "' '" TARVEN_BRIDGE_FIXTURES "' '" TARVEN_BASE_MANIFEST
                                "' '" + server_->folder() + "/files' '" + server_->https("") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the served fixtures could not be built";
    // mods() is below the temporary home, so this also creates the .minecraft folder the program
    // looks for.
    ASSERT_TRUE(QDir().mkpath(mods()));
    // Nothing of the person running the tests is read or written.
    qputenv("HOME", QFile::encodeName(home()));
    // Each variable gets a folder named after it in lower case, e.g. XDG_DATA_HOME becomes
    // <home>/xdg_data_home. None of these folders is created here.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(home_.filePath(QString::fromLatin1(variable).toLower())));
    // Qt wants a runtime folder only its user may enter.
    const QString runtime = home_.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // Read, write and search for the owner only; Qt ignores a runtime folder others can enter.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("TARVEN_CHANGELOG_FIXTURE", TARVEN_RELEASE_NOTES);
    // These may be set in the shell running the tests, so they are cleared to keep their values
    // out of the program.
    for (const char* variable : {"TARVEN_NEXT_MANIFEST_FILE", "TARVEN_NEXT_APPEARANCE", "TARVEN_NEXT_LANGUAGE",
                                 "TARVEN_ALBUM_FIXTURE", "TARVEN_ALBUM_SELECT"})
        qunsetenv(variable);
}

int ProgramJourney::runProgram(const QString& productList, const JourneySteps& steps, const QStringList& arguments,
                            const JourneySteps& firstLook) {
    // Qt keeps state of its first application for the life of the process.
    static bool ran = false;
    // A second call in one process fails the test and returns -1 without starting anything.
    if (ran) {
        ADD_FAILURE() << "The program runs once per process: run one test at a time (--gtest_filter), as ctest does.";
        return -1;
    }
    ran = true;
    // "pelmont" is argv[0]; the window size is fixed so that layouts are the same on every run.
    QStringList words{QStringLiteral("pelmont"), QStringLiteral("--data-dir"), dataFolder(), QStringLiteral("--window"),
                      QStringLiteral("1000x660")};
    // With an empty product list no manifest file is passed, so the program uses whatever address
    // writeConfig() put in the data folder.
    if (!productList.isEmpty()) words << QStringLiteral("--manifest-file") << served(productList);
    words << arguments;
    // The byte arrays must outlive argv, whose pointers point into them; both vectors live until
    // runProgram returns.
    std::vector<QByteArray> bytes;
    for (const QString& word : words) bytes.push_back(word.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : bytes) argv.push_back(word.data());
    argv.push_back(nullptr);
    // argc counts the words only, not the terminating null pointer.
    int argc = static_cast<int>(bytes.size());

    ProgramSeams seams;
    // The program trusts the test server's certificate through this bundle path.
    seams.caBundlePath = QByteArray::fromStdString(server_->certificate());
    // firstLook runs synchronously before the loop starts. The steps are queued with a zero-delay
    // timer, so they run only once the loop turns. Quitting right after them ends the program with
    // the steps' work done.
    seams.beforeEventLoop = [steps, firstLook](const StartedProgram& started) {
        if (firstLook) firstLook(started);
        QTimer::singleShot(0, &started.application, [steps, started] {
            steps(started);
            QCoreApplication::quit();
        });
    };
    return qt::runProgram(argc, argv.data(), &seams);
}

void ProgramJourney::writeConfig(const QJsonObject& members) const {
    QDir().mkpath(dataFolder());
    // Opening WriteOnly truncates, so each call replaces the whole config rather than merging
    // members.
    QFile file(dataFolder() + QStringLiteral("/launcher-config.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(members).toJson());
}

QString ProgramJourney::address(const QString& name) const {
    // For example, "journey-list.json" becomes the server's HTTPS address of
    // /files/journey-list.json.
    return QString::fromStdString(server_->https("/files/" + name.toStdString()));
}

QString ProgramJourney::served(const QString& name) const {
    return QString::fromStdString(server_->file(name.toStdString()));
}

int ProgramJourney::requestsFor(const std::string& path) const { return server_->requestsFor(path); }

}  // namespace tarven::qt::journey
