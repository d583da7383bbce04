#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <QVariantMap>

#include "page_stage.hpp"

namespace tarven::qt::test {
namespace {

// Position of the Optimize page in the page stack; it must match the stack's page order or every
// lookup lands on another page.
constexpr int optimizeIndex = 5;

// A process row as the page's list reads it; an rss of -1 shows as "Unmeasured" in the row's size.
QVariantMap row(const QString& id, const QString& name, const QString& app, QVariantList pids, qlonglong rss,
                bool paused) {
    return {{"id", id}, {"name", name}, {"app", app}, {"pids", pids}, {"rss", rss}, {"paused", paused}};
}

class OptimizePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.store().setAppearance("dark");
        window = stage.load();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The page is taken before it is opened, so the first test can check it reads nothing
        // while it is not the current page.
        page = stage.page(optimizeIndex);
        ASSERT_NE(page, nullptr);
    }

    void open() {
        stage.showPage("optimize");
        stage.settle();
    }
    QQuickItem* find(const QString& name) const { return findItem(page, name); }
    QQuickItem* tab(int index) const { return find(QStringLiteral("tab%1").arg(index)); }
    StandInOptimize& optimize() { return stage.optimize(); }
    // Clicking the tab goes the way a user does, so the page's own tab-change handling and its
    // reads run.
    void showTab(int index) {
        clickOn(window, tab(index));
        stage.settle();
    }
    // std::exchange hands back the recorded calls and leaves the list empty.
    QStringList takeCalls() { return std::exchange(optimize().calls, {}); }

    WindowStage stage;
    QQuickWindow* window = nullptr;
    QQuickItem* page = nullptr;
};

// Only the open page reads, only for the tab on show, and a known scratch
// reading is kept.
TEST_F(OptimizePageTest, ReadsOnlyWhileOpenAndOnlyForTheTabShown) {
    // The memory poll repeats every 2000 ms and runs only while tab 0 of the open page is on show.
    QObject* timer = page->findChild<QObject*>("memoryTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->property("interval").toInt(), 2000);
    EXPECT_TRUE(timer->property("repeat").toBool());
    EXPECT_TRUE(takeCalls().isEmpty()) << "not current";
    EXPECT_FALSE(timer->property("running").toBool());

    // Steps run in order and build on each other: each names exactly the read calls it should
    // cause and whether the memory timer then runs. Showing the tab already on show reads nothing.
    const struct Step {
        const char* what;
        std::function<void()> act;
        QStringList calls;
        bool timerRunning;
    } steps[] = {
        {"open on tab 0", [&] { open(); }, {"readMemory"}, true},
        {"tab 1", [&] { showTab(1); }, {"readProcesses"}, false},
        {"tab 1 again", [&] { showTab(1); }, {}, false},
        {"tab 2", [&] { showTab(2); }, {"readProcesses"}, false},
        {"tab 3 unread", [&] { showTab(3); }, {"readScratch"}, false},
        {"tab 0", [&] { showTab(0); }, {"readMemory"}, true},
        {"tab 3 read",
         [&] {
             // Once a scratch size is known and announced, tab 3 shows it without asking for
             // readScratch again.
             optimize().scratchBytes = 4096;
             optimize().announce();
             showTab(3);
         },
         {}, false},
        {"back to tab 0", [&] { showTab(0); }, {"readMemory"}, true},
        {"leave", [&] { stage.showPage("discover"); }, {}, false},
        {"return", [&] { open(); }, {"readMemory"}, true},
        {"leave on tab 3",
         [&] {
             showTab(3);
             stage.showPage("discover");
             // A scratch size of -1 counts as not known, so returning to tab 3 asks for it again.
             optimize().scratchBytes = -1;
             optimize().announce();
         },
         {}, false},
        {"return to tab 3 failed", [&] { open(); }, {"readScratch"}, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(takeCalls(), step.calls) << step.what;
        EXPECT_EQ(timer->property("running").toBool(), step.timerRunning) << step.what;
    }
    // The tab on show is at full opacity and the others at 0.62.
    EXPECT_EQ(tab(3)->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(tab(0)->opacity(), 0.62);
}

TEST_F(OptimizePageTest, EveryNumberNotReadIsUnmeasuredAndBusyDisablesBothActions) {
    open();
    EXPECT_EQ(textOf(find("memoryValue")), "Unmeasured");
    EXPECT_EQ(textOf(find("freedLine")), "Memory freed: Unmeasured");
    EXPECT_EQ(textOf(find("scratchValue")), "Unmeasured");
    EXPECT_EQ(textOf(find("oldLine")), "Unused for 7 days: Unmeasured");
    QQuickItem* tidy = find("tidyButton");
    QQuickItem* clean = find("cleanButton");
    EXPECT_EQ(textOf(tidy), "Tidy Up Memory");
    EXPECT_TRUE(tidy->isEnabled());
    EXPECT_FALSE(clean->isEnabled()) << "no old files";

    // While busy, both buttons change their words to progress words and turn off, and the scratch
    // value reads "Checking".
    optimize().busy = true;
    optimize().announce();
    EXPECT_EQ(textOf(tidy), "Tidying up");
    EXPECT_EQ(textOf(clean), "Checking");
    EXPECT_FALSE(tidy->isEnabled());
    EXPECT_FALSE(clean->isEnabled());
    EXPECT_EQ(textOf(find("scratchValue")), "Checking");

    optimize().busy = false;
    optimize().available = 2048;
    // A freed amount of 0 is a reading and shows as "0 B", not "Unmeasured".
    optimize().freed = 0;
    optimize().scratchBytes = 900;
    optimize().oldBytes = 300;
    optimize().oldFiles = 0;
    optimize().announce();
    EXPECT_EQ(textOf(find("memoryValue")), "2048 B");
    EXPECT_EQ(textOf(find("freedLine")), "Memory freed: 0 B");
    EXPECT_EQ(textOf(find("scratchValue")), "900 B");
    EXPECT_EQ(textOf(find("oldLine")), "Unused for 7 days: 300 B");
    // Clean Up needs a count of old files above zero; a known old size alone does not enable it.
    EXPECT_FALSE(clean->isEnabled()) << "a known size without old files";
    optimize().oldFiles = 2;
    optimize().announce();
    EXPECT_TRUE(clean->isEnabled());
    showTab(3);
    clickOn(window, clean);
    clickOn(window, find("tab0"));
    clickOn(window, tidy);
    // Tab switches add reads before these clicks, so only the last three calls are compared;
    // clicking tab 0 adds the readMemory in between.
    const QStringList calls = takeCalls();
    EXPECT_EQ(calls.mid(calls.size() - 3), QStringList({"cleanUp", "readMemory", "tidyMemory"}));
}

// Each outcome word maps to one sentence; an empty or unknown word leaves the line empty and
// hidden, and the moved count goes into the sentence even when it is 0.
TEST_F(OptimizePageTest, WordsEveryOutcomeOnEveryTab) {
    open();
    QQuickItem* line = find("outcomeLine");
    const struct {
        const char* word;
        int moved;
        const char* sentence;
    } cases[] = {
        {"done", 0, "All done."},
        {"needs", 0, "Permission was not given, so it did not run."},
        {"unsupported", 0, "This does not work on this computer yet."},
        {"failed", 0, "That did not work."},
        {"moved", 3, "Moved 3 files to the Trash. Empty the Trash to get the space back."},
        {"moved", 0, "Moved 0 files to the Trash. Empty the Trash to get the space back."},
        {"", 0, ""},
        {"other", 0, ""},
    };
    // Both tab 0 and tab 2 show the outcome line, so each is checked with every case.
    for (int tabIndex : {0, 2}) {
        showTab(tabIndex);
        for (const auto& c : cases) {
            optimize().outcome = c.word;
            optimize().movedCount = c.moved;
            optimize().announce();
            EXPECT_EQ(textOf(line), c.sentence) << c.word;
            EXPECT_EQ(shows(line), QString(c.sentence) != "") << c.word;
        }
    }
}

TEST_F(OptimizePageTest, PicksPauseAndResumeRows) {
    // Alpha is a plain row; #42 has no app, markup in its name and an unmeasured size; Gamma is
    // already paused.
    optimize().rows = {row("Alpha", "Alpha", "Alpha", {11, 12}, 5000, false),
                       row("#42", "<b>x</b>", "", {42}, -1, false),
                       row("Gamma", "Gamma", "Gamma", {7, 8}, 100, true)};
    optimize().announce();
    open();
    showTab(1);
    takeCalls();
    QQuickItem* pauseButton = find("pauseButton");
    QQuickItem* alpha = find("row:Alpha");
    QQuickItem* plain = find("row:#42");
    QQuickItem* gamma = find("row:Gamma");
    ASSERT_TRUE(alpha && plain && gamma);
    EXPECT_FALSE(pauseButton->isEnabled());

    EXPECT_EQ(textOf(findItem(alpha, "rowNote")), "Alpha and its helpers");
    EXPECT_EQ(textOf(findItem(alpha, "rowSize")), "5000 B");
    EXPECT_EQ(textOf(findItem(plain, "rowNote")), "We cannot tell what this one does yet");
    EXPECT_EQ(textOf(findItem(plain, "rowSize")), "Unmeasured");
    QQuickItem* literal = findItem(plain, "rowName");
    EXPECT_EQ(textOf(literal), "<b>x</b>");
    // 0 is the value of Text.PlainText, so the markup in the name shows as literal characters.
    EXPECT_EQ(literal->property("textFormat").toInt(), 0) << "Text.PlainText";
    EXPECT_EQ(textOf(findItem(gamma, "rowNote")), "Paused");
    // A paused row offers no pick box and no size, only its Resume button.
    EXPECT_FALSE(shows(findItem(gamma, "pick")));
    EXPECT_FALSE(shows(findItem(gamma, "rowSize")));
    ASSERT_TRUE(shows(findItem(gamma, "resumeButton")));
    EXPECT_FALSE(shows(findItem(alpha, "resumeButton")));

    QQuickItem* box = findItem(alpha, "pick");
    clickOn(window, box);
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_TRUE(pauseButton->isEnabled());
    // A second click unticks the box, leaving only Alpha picked.
    clickOn(window, findItem(plain, "pick"));
    clickOn(window, findItem(plain, "pick"));
    EXPECT_FALSE(findItem(plain, "pick")->property("checked").toBool());

    // Pause sends each picked row's id, then clears the picks at once and leaves the button off
    // before the bridge answers.
    clickOn(window, pauseButton);
    EXPECT_EQ(takeCalls(), QStringList({"pause Alpha"}));
    EXPECT_FALSE(box->property("checked").toBool()) << "the box follows the emptied picks";
    EXPECT_FALSE(pauseButton->isEnabled()) << "before any answer";

    clickOn(window, findItem(gamma, "resumeButton"));
    // Resume sends the row's pids joined by commas rather than its id.
    EXPECT_EQ(takeCalls(), QStringList({"resume 7,8"}));
}

TEST_F(OptimizePageTest, ChooserAndFocusToggleFollowTheBridge) {
    optimize().apps = {QVariantMap{{"app", "Editor"}, {"pid", qlonglong(100)}},
                       QVariantMap{{"app", "Game"}, {"pid", qlonglong(200)}}};
    optimize().workPid = 100;
    optimize().workName = "Editor";
    optimize().announce();
    open();
    showTab(2);
    takeCalls();
    QQuickItem* chooser = find("workChooser");
    QQuickItem* toggle = find("focusToggle");
    EXPECT_EQ(textOf(find("workTitle")), "Editor");
    EXPECT_EQ(chooser->property("currentIndex").toInt(), 0);

    // The user picks the second entry; until the bridge answers the
    // selection stays on the bridge's choice, and then follows it.
    chooser->forceActiveFocus();
    // Down on the focused chooser asks the bridge for pid 200, but the shown choice moves only
    // when the bridge announces the new work.
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(takeCalls(), QStringList({"chooseWork 200"}));
    EXPECT_EQ(chooser->property("currentIndex").toInt(), 0);
    optimize().workPid = 200;
    optimize().announce();
    EXPECT_EQ(chooser->property("currentIndex").toInt(), 1);
    // A work pid of -1 clears the selection to index -1 and the title falls back to "Choose your
    // work".
    optimize().workPid = -1;
    optimize().workName = "";
    optimize().announce();
    EXPECT_EQ(chooser->property("currentIndex").toInt(), -1);
    EXPECT_EQ(textOf(find("workTitle")), "Choose your work");

    const struct {
        bool focusing;
        qlonglong workPid;
        bool enabled;
    } states[] = {{false, -1, false}, {false, 100, true}, {true, -1, true}, {true, 100, true}};
    for (const auto& s : states) {
        optimize().focusing = s.focusing;
        optimize().workPid = s.workPid;
        optimize().announce();
        EXPECT_EQ(toggle->isEnabled(), s.enabled) << s.focusing << " " << s.workPid;
        EXPECT_EQ(toggle->property("checked").toBool(), s.focusing);
        EXPECT_EQ(chooser->isEnabled(), !s.focusing);
        EXPECT_EQ(textOf(toggle), s.focusing ? "Prioritised" : "Prioritise This Work");
    }

    optimize().focusing = false;
    optimize().workPid = 100;
    optimize().announce();
    // Clicking only asks the bridge; checked keeps the bridge's focusing value either way.
    clickOn(window, toggle);
    EXPECT_EQ(takeCalls(), QStringList({"toggleFocus"}));
    EXPECT_FALSE(toggle->property("checked").toBool()) << "a focus change the bridge did not make";
    optimize().focusing = true;
    optimize().announce();
    EXPECT_TRUE(toggle->property("checked").toBool());
    clickOn(window, toggle);
    EXPECT_EQ(takeCalls(), QStringList({"toggleFocus"}));
    EXPECT_TRUE(toggle->property("checked").toBool());
}

}  // namespace
}  // namespace tarven::qt::test
