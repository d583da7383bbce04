// The real program and its probe as child processes.
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "program_runs.hpp"
#include "test_folders.hpp"

namespace tarven::qt {
namespace {

using test::pngSize;
using test::ProgramHome;
using test::ProgramRun;
using test::writeFile;

// The program's path comes from the build as TARVEN_PROGRAM; every test runs it through a fresh
// ProgramHome, so no run sees another run's files.
const QString kProgram = QStringLiteral(TARVEN_PROGRAM);

// Checks --help: exit 0, the tagline, the eight option names each followed by its description in
// the listed order, no --version, and exit 1 for an unknown option.
TEST(Program, HelpListsTheEightOptionsInOrderAndNoVersion) {
    ProgramHome home;
    const ProgramRun run = home.run(kProgram, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("Pelmont store for Windows and Linux"));
    const char* const lines[] = {
        "--data-dir <dir>", "Folder for settings and work files (default: ~/.tarven).",
        "--manifest-file <file>", "Read the brand list from this file (development).",
        "--appearance <choice>", "Palette: system, dark or light.",
        "--language <code>", "Language code, one the core ships (for example en, ja, ar).",
        "--page <page>",
        ("Open this page first: discover, product, arcade, library, updates, tools, optimize, album, brands, "
         "agent, studio or settings."),
        "--window <size>", "Window size for the smoke frame, WIDTHxHEIGHT (development).",
        "--smoke <png>", "Render the first frame to this PNG and quit.",
        "--smoke-pages <folder>",
        "Render every page's first frame into this folder as <page>.png and quit (development).",
    };
    // Qt wraps the help texts; compare with the white space folded.
    const QString help = run.out.simplified();
    // Each string is searched from where the previous one was found, so a string printed earlier
    // than expected is not seen from there and fails.
    qsizetype at = 0;
    for (const char* line : lines) {
        const qsizetype found = help.indexOf(QString::fromUtf8(line), at);
        EXPECT_GE(found, at) << line << "\n" << run.out.toStdString();
        // A missing string leaves `at` where it was, so one absent line fails alone and the
        // strings after it are still checked in order.
        if (found >= 0) at = found;
    }
    EXPECT_FALSE(run.out.contains("--version"));
    EXPECT_EQ(home.run(kProgram, {"--no-such-option"}).exitCode, 1);
}

// A mistyped page ends the start before anything is made, as a mistyped
// option does; any case of a key is a key.
TEST(Program, AnUnknownPageEndsWithOneAndNamesTheTwelveKeys) {
    // Written exactly as the program must print it; the twelve keys match the list in the help
    // text.
    const QString keys = "discover, product, arcade, library, updates, tools, optimize, album, brands, agent, "
                         "studio or settings";
    // Near misses: an unknown word, a key with a trailing digit and a key with a leading space;
    // only letter case is ignored, as the run with "Studio" below shows.
    for (const char* page : {"bogus", "Discover2", " studio"}) {
        ProgramHome home;
        const ProgramRun run = home.run(kProgram, {"--page", page, "--smoke", home.path("x.png")});
        EXPECT_FALSE(run.crashed) << page;
        EXPECT_EQ(run.exitCode, 1) << page;
        // Qt's own start-up may speak first; the program says one sentence.
        const QString sentence = QStringLiteral("pelmont: Unknown page '%1'; --page takes %2.\n").arg(page, keys);
        EXPECT_TRUE(run.err.endsWith(sentence)) << run.err.toStdString();
        // The prefix appears once, so the program prints no other message of its own before
        // refusing.
        EXPECT_EQ(run.err.count("pelmont:"), 1) << run.err.toStdString();
        // Neither the smoke image nor the default data folder in the private home exists, so the
        // page is checked before anything is written.
        EXPECT_FALSE(QFileInfo::exists(home.path("x.png"))) << page;
        EXPECT_FALSE(QFileInfo::exists(home.path(".tarven"))) << "no data folder is made for " << page;
    }
    ProgramHome home;
    const ProgramRun known = home.run(kProgram, {"--page", "Studio", "--smoke", home.path("x.png")});
    EXPECT_EQ(known.exitCode, 0) << known.err.toStdString();
}

// With no --data-dir, an old settings folder under .local/share is copied to ~/.tarven, the start
// marker goes in the new folder, and the copy is reported on stderr with both paths.
TEST(Program, MigratesTheOlderFolderWhenNoDataFolderIsNamed) {
    ProgramHome home;
    const QString legacy = home.path(".local/share/Tarven/Tarven NEXT");
    writeFile(legacy + "/settings.json", R"({"appearance":"dark"})");
    const ProgramRun run = home.run(kProgram, {"--smoke", home.path("first.png")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home.path(".tarven/settings.json")));
    EXPECT_TRUE(QFileInfo::exists(home.path(".tarven/selfupdate/started-6.2.0")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Settings were copied from %1 to %2. The original folder was left as it "
                                                "was.")
                                     .arg(legacy, home.path(".tarven"))))
        << run.err.toStdString();
}

// A named data folder is used as given: the legacy folder is present, yet nothing is copied and
// ~/.tarven is never made.
TEST(Program, UsesTheNamedDataFolderAsWrittenWithoutMigrating) {
    ProgramHome home;
    writeFile(home.path(".local/share/Tarven/Tarven NEXT/settings.json"), "{}");
    const ProgramRun run =
        home.run(kProgram, {"--data-dir", "rel/data", "--window", "1280x720", "--smoke", home.path("first.png")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.path(".tarven")));
    EXPECT_FALSE(run.err.contains("Settings were copied"));
    // The relative "rel/data" lands under the home's work folder, which is the child's working
    // directory.
    EXPECT_TRUE(QFileInfo::exists(home.path("work/rel/data/selfupdate/started-6.2.0")));
    // --window sets the smoke frame's size, read back here from the PNG header.
    EXPECT_EQ(pngSize(home.path("first.png")), "1280x720");
}

TEST(Program, ASmokeImageThatCannotBeSavedEndsWithTwo) {
    ProgramHome home;
    // The image's parent folder "missing" does not exist, so the save fails; 2 marks a failed
    // save, apart from 1 for refused arguments.
    const ProgramRun run = home.run(kProgram, {"--data-dir", home.path("data"), "--smoke", home.path("missing/x.png")});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
}

// The pages' run stops at the first image it cannot save, and names it; both
// smoke options at once are refused before anything is made. Every page
// drawn is the offscreen smoke images' test.
TEST(Program, SmokePagesThatCannotBeSavedOrComeWithSmokeOrPageEndTheRun) {
    // Each case gives the extra arguments, the expected exit code and a sentence that stderr must
    // contain.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString sentence;
    } cases[] = {
        {"missing folder", {"--smoke-pages", "missing"}, 2,
         "The smoke image could not be saved to \"missing/discover.png\"\n"},
        {"with --smoke", {"--smoke", "x.png", "--smoke-pages", "."}, 1,
         "pelmont: --smoke and --smoke-pages cannot be given together.\n"},
        {"with --page", {"--page", "album", "--smoke-pages", "."}, 1,
         "pelmont: --page and --smoke-pages cannot be given together.\n"},
    };
    for (const auto& testCase : cases) {
        ProgramHome home;
        // Relative paths resolve in the work folder, so the first case tries
        // work/missing/discover.png, discover being the first page drawn.
        const ProgramRun run = home.run(kProgram, QStringList{"--data-dir", home.path("data")} + testCase.arguments);
        EXPECT_FALSE(run.crashed) << testCase.name;
        EXPECT_EQ(run.exitCode, testCase.exitCode) << testCase.name << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(testCase.sentence)) << testCase.name << "\n" << run.err.toStdString();
        // No PNG appears in the work folder: the refused pairs render nothing, not even into ".",
        // which is that folder.
        EXPECT_EQ(QDir(home.path("work")).entryList({"*.png"}, QDir::Files), QStringList()) << testCase.name;
    }
}

TEST(Program, AMarkerThatCannotBeWrittenIsLoggedAndStartUpGoesOn) {
    ProgramHome home;
    // A file named selfupdate sits where the marker's folder must go, so writing the marker fails.
    writeFile(home.path("data/selfupdate"), "in the way");
    const ProgramRun run = home.run(kProgram, {"--data-dir", home.path("data"), "--smoke", home.path("x.png")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("The self-update start marker could not be written in \"%1\"")
                                     .arg(home.path("data"))))
        << run.err.toStdString();
}

// ~/.tarven exists as a file and no data folder is named; start-up must log the marker failure
// rather than crash or end with a nonzero code.
TEST(Program, ADotTarvenFileDoesNotCrashTheStart) {
    ProgramHome home;
    writeFile(home.path(".tarven"), "a file, not a folder");
    const ProgramRun run = home.run(kProgram, {"--smoke", home.path("x.png")});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("The self-update start marker could not be written in")) << run.err.toStdString();
}

TEST(Probe, AWindowThatCannotBeCreatedEndsWithOne) {
    ProgramHome home;
    // The probe loads its main from a file URL made from TARVEN_BROKEN_MAIN; stderr must carry the
    // name NoSuchTypeAnywhere.
    home.environment().insert("TARVEN_PROBE_MAIN", QUrl::fromLocalFile(TARVEN_BROKEN_MAIN).toString());
    home.environment().insert("TARVEN_PROBE_QUIT_MS", "0");
    QJsonObject look;
    const ProgramRun run = home.probe({"--data-dir", home.path("data")}, look);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("NoSuchTypeAnywhere")) << run.err.toStdString();
    EXPECT_TRUE(look.isEmpty());  // the event loop never ran
}

TEST(Probe, AWindowThatFailsWhileTheLoopRunsEndsItWithOne) {
    ProgramHome home;
    // The broken main is handed over through TARVEN_PROBE_LOAD_LATER instead, so the failure comes
    // after the loop has started.
    home.environment().insert("TARVEN_PROBE_LOAD_LATER", QUrl::fromLocalFile(TARVEN_BROKEN_MAIN).toString());
    // A 20-second quit delay keeps the timer from ending the loop first, so the exit code of 1
    // comes from the failure.
    home.environment().insert("TARVEN_PROBE_QUIT_MS", "20000");
    QJsonObject look;
    const ProgramRun run = home.probe({"--data-dir", home.path("data")}, look);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_FALSE(look.isEmpty());  // the loop ran, and ended early
}

// One row of the precedence table: the inputs given as options, environment pairs and two files in
// the data folder, then the appearance, language and page the probe must report. An empty file
// field means that file is not written.
struct ChoiceCase {
    const char* name;
    QStringList arguments;
    QStringList environment;  // NAME=value pairs
    QByteArray settingsFile;
    QByteArray launcherConfig;
    QString appearance;
    QString language;
    QString page;
};

TEST(Probe, OptionBeatsEnvironmentBeatsSettingsFile) {
    // The data folder's files split the choices: appearance comes from settings.json and language
    // from launcher-config.json, as the third case shows with light and fr.
    const ChoiceCase cases[] = {
        {"empty options count as absent",
         {"--appearance", "", "--language", "", "--page", "Product"},
         {"TARVEN_NEXT_APPEARANCE=dark", "TARVEN_NEXT_LANGUAGE=ja"},
         R"({"appearance":"light"})",
         R"({"language":"fr"})",
         "dark",
         "ja",
         "discover"},
        {"options win",
         {"--appearance", "light", "--language", "de"},
         {"TARVEN_NEXT_APPEARANCE=dark", "TARVEN_NEXT_LANGUAGE=ja"},
         R"({"appearance":"system"})",
         R"({"language":"fr"})",
         "light",
         "de",
         ""},
        {"the data folder's files last",
         {"--page", "DISCOVER"},
         {},
         R"({"appearance":"light"})",
         R"({"language":"fr"})",
         "light",
         "fr",
         "discover"},
        {"nothing anywhere", {}, {}, {}, {}, "", "", ""},
    };
    for (const ChoiceCase& choice : cases) {
        ProgramHome home;
        if (!choice.settingsFile.isEmpty()) writeFile(home.path("data/settings.json"), choice.settingsFile);
        if (!choice.launcherConfig.isEmpty()) writeFile(home.path("data/launcher-config.json"), choice.launcherConfig);
        // The name is everything before the first '=' and the value everything after it, so a
        // value may itself hold '='.
        for (const QString& pair : choice.environment)
            home.environment().insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        home.environment().insert("TARVEN_PROBE_QUIT_MS", "0");
        QJsonObject look;
        const ProgramRun run = home.probe(QStringList{"--data-dir", home.path("data")} + choice.arguments, look);
        EXPECT_EQ(run.exitCode, 0) << choice.name << run.err.toStdString();
        EXPECT_EQ(look["appearance"].toString(), choice.appearance) << choice.name;
        EXPECT_EQ(look["language"].toString(), choice.language) << choice.name;
        // The store settles what it was handed: any appearance but dark or
        // light is the system's, a known language code is taken.
        EXPECT_EQ(look["storeAppearance"].toString(), choice.appearance.isEmpty() ? "system" : choice.appearance)
            << choice.name;
        if (!choice.language.isEmpty()) {
            EXPECT_EQ(look["storeLanguage"].toString(), choice.language) << choice.name;
        }
        EXPECT_EQ(look["page"].toString(), choice.page) << choice.name;
        // pageIndex is 0 in every case, including those given a --page option.
        EXPECT_EQ(look["pageIndex"].toInt(-1), 0) << choice.name;  // the first page stays
        EXPECT_EQ(look["albumLanguage"].toString(), look["storeLanguage"].toString()) << choice.name;
        // Without TARVEN_ALBUM_FIXTURE the album uses this site and is not insecure; toBool(true)
        // makes a missing key fail.
        EXPECT_EQ(look["albumSite"].toString(), "https://www.tarven.example/");
        EXPECT_FALSE(look["albumInsecure"].toBool(true));
    }
}

TEST(Probe, SmokeOpensTheProductAndSelectsTheAlbumRow) {
    ProgramHome home;
    // Row 3 is asked for through the environment and read back as albumRow.
    home.environment().insert("TARVEN_ALBUM_SELECT", "3");
    // A relative fixture path resolves against the work folder and becomes a file URL with a
    // trailing slash, and it also sets albumInsecure.
    home.environment().insert("TARVEN_ALBUM_FIXTURE", "rel/site");
    QJsonObject look;
    // The product list is the repository's sample, and --page product opens the product page with
    // its first row selected.
    const ProgramRun run = home.probe({"--data-dir", home.path("data"), "--manifest-file", TARVEN_SAMPLE_FOLDER "/product-list.json",
                                       "--page", "product", "--smoke", home.path("shot.png")},
                                      look);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_GT(look["catalogCount"].toInt(), 0);
    EXPECT_EQ(look["productRow"].toInt(-1), 0);
    EXPECT_EQ(look["albumRow"].toInt(), 3);
    EXPECT_EQ(look["albumSite"].toString(), QUrl::fromLocalFile(home.path("work/rel/site") + "/").toString());
    EXPECT_TRUE(look["albumInsecure"].toBool());
    // The saved image has the size the probe reports for the window.
    EXPECT_EQ(pngSize(home.path("shot.png")), QStringLiteral("%1x%2").arg(look["width"].toInt()).arg(look["height"].toInt()));
    // Neither a thread destroyed while still running nor a script TypeError may show on stderr.
    EXPECT_FALSE(run.err.contains("QThread: Destroyed while thread is still running"));
    EXPECT_FALSE(run.err.contains("TypeError")) << run.err.toStdString();
}

}  // namespace
}  // namespace tarven::qt
