#include <gtest/gtest.h>

#include "page_stage.hpp"

namespace tarven::qt::test {
namespace {

// A QVariant holding nullptr is valid yet isNull. That separates a member given as null from a
// missing member, which is an invalid QVariant().
const QVariant null = QVariant::fromValue(nullptr);

// Builds one backup with a fixed size of 1024 bytes. The id may be null or empty to test the
// disabled Restore button.
QVariantMap backup(const QVariant& id, qint64 epochSeconds) {
    return {{"id", id}, {"made_at", QVariantMap{{"epoch_seconds", epochSeconds}, {"nano", 0}}}, {"bytes", 1024}};
}

// A running status whose last_backup defaults to null; the page then reads "No backup yet".
QVariantMap running(const QVariant& lastBackup = null) {
    return {{"server_state", "RUNNING"}, {"players", 3}, {"last_backup", lastBackup}, {"agent_version", "2.1"}};
}

// Both helpers dereference part() directly, so the named part must exist.
bool shown(PageStage& stage, const char* name) { return stage.part(name)->isVisible(); }
bool enabled(PageStage& stage, const char* name) { return stage.part(name)->isEnabled(); }

// One row per state: the expected hero text and whether the start, stop and restart buttons show.
struct StateCase {
    bool connected;
    QVariant state;  // invalid: no such member
    const char* hero;
    bool start, stop, restart;
};

// Only RUNNING shows stop and restart, and start shows only for STOPPED and CRASHED. When
// disconnected, the hero reads "Agent not running" whatever the state says.
const StateCase stateCases[] = {
    {true, "RUNNING", "Running", false, true, true},
    {true, "STARTING", "Starting", false, false, false},
    {true, "UPDATING", "Updating", false, false, false},
    {true, "STOPPED", "Stopped", true, false, false},
    {true, "STOPPING", "Stopping", false, false, false},
    {true, "CRASHED", "Crashed", true, false, false},
    {true, "EXTERNAL", "Running outside Pelmont Agent", false, false, false},
    {true, "UNKNOWN", "Unknown", false, false, false},
    {false, "RUNNING", "Agent not running", false, false, false},
    // A state given as null reads as no state at all.
    {true, null, "Unknown", false, false, false},
    {true, QVariant(), "Unknown", false, false, false},
};

TEST(StudioPage, StateChoosesTheHeroAndTheButtons) {
    PageStage stage("studio");
    ASSERT_TRUE(stage.ready());
    for (const StateCase& c : stateCases) {
        QVariantMap status;
        // An invalid state leaves the key out entirely, so the "missing" case differs from the
        // "null" case.
        if (c.state.isValid()) status.insert("server_state", c.state);
        stage.store().setAgent(c.connected, status, {}, {}, "");
        stage.settle();
        const std::string label =
            !c.state.isValid() ? "missing" : c.state.isNull() ? "null" : c.state.toString().toStdString();
        // serverState is expected to be the lowercased state only when connected and the state is
        // a string. A null or missing state, or a disconnected agent, gives "".
        const QString word = c.connected && c.state.typeId() == QMetaType::QString ? c.state.toString().toLower() : "";
        EXPECT_EQ(stage.page()->property("serverState").toString(), word) << label;
        EXPECT_EQ(stage.text("hero"), c.hero) << label;
        EXPECT_EQ(shown(stage, "startButton"), c.start) << label;
        EXPECT_EQ(shown(stage, "stopButton"), c.stop) << label;
        EXPECT_EQ(shown(stage, "restartButton"), c.restart) << label;
        EXPECT_TRUE(shown(stage, "backupButton"));
        EXPECT_EQ(enabled(stage, "backupButton"), c.connected) << label;
    }
    // The last table row is connected, so the button being disabled here comes from the busy task
    // alone.
    stage.store().setBusy(true, "Saving", false);
    stage.settle();
    EXPECT_FALSE(enabled(stage, "backupButton"));
}

TEST(StudioPage, ButtonsSendTheirActions) {
    PageStage stage("studio");
    ASSERT_TRUE(stage.ready());
    stage.store().setAgent(true, running(), {}, {}, "");
    stage.settle();
    stage.store().clearCalls();
    // The start button is hidden while running, so only the three shown buttons are clicked.
    for (const char* button : {"stopButton", "restartButton", "backupButton"}) stage.click(stage.part(button));
    EXPECT_EQ(stage.calls(), "runAgentAction(stop) runAgentAction(restart) runAgentAction(backup)");
}

TEST(StudioPage, PlayersLineShowsZeroAndHidesNull) {
    PageStage stage("studio");
    ASSERT_TRUE(stage.ready());
    stage.store().setAgent(true, {{"server_state", "RUNNING"}, {"players", 0}}, {}, {}, "");
    stage.settle();
    EXPECT_TRUE(shown(stage, "playersLine"));
    EXPECT_EQ(stage.text("playersLine"), "0 online");
    // A players value of 0 still shows "0 online", while null hides the line.
    stage.store().setAgent(true, {{"server_state", "RUNNING"}, {"players", null}}, {}, {}, "");
    stage.settle();
    EXPECT_FALSE(shown(stage, "playersLine"));
}

TEST(StudioPage, ReadsAtOnceWhenShownOrIdleAndNeverOtherwise) {
    PageStage stage("discover");
    ASSERT_TRUE(stage.ready());
    // While another page shows, nothing is read. Showing the studio page reads once at once, and a
    // repeating five-second timer reads after that.
    EXPECT_EQ(stage.calls(), "");
    stage.stage().showPage("studio");
    stage.settle();
    EXPECT_EQ(stage.calls(), "refreshAgent()");
    QObject* timer = stage.stage().item("studioPage")->findChild<QObject*>("readTimer");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->property("interval").toInt(), 5000);
    EXPECT_TRUE(timer->property("repeat").toBool());

    stage.store().setBusy(true, "Saving", false);
    stage.settle();
    // A busy task stops the timer, and its end reads at once, which gives the second call.
    EXPECT_FALSE(timer->property("running").toBool());
    stage.store().setBusy(false, "", false);
    stage.settle();
    EXPECT_EQ(stage.calls(), "refreshAgent() refreshAgent()") << "a task's end reads at once";

    stage.stage().showPage("settings");
    stage.settle();
    // Away from the studio page the timer stays stopped, and a task's end triggers no read.
    EXPECT_FALSE(timer->property("running").toBool());
    stage.store().setBusy(true, "Saving", false);
    stage.store().setBusy(false, "", false);
    stage.settle();
    EXPECT_EQ(stage.calls(), "refreshAgent() refreshAgent()") << "nothing while another page shows";
}

TEST(StudioPage, RestoreSendsTheBackupShownAtTheFirstPress) {
    PageStage stage("studio");
    ASSERT_TRUE(stage.ready());
    // A null or an empty id keeps the Restore start button visible but disabled.
    for (const QVariant& id : {null, QVariant("")}) {
        stage.store().setAgent(true, running(backup(id, 1700000000)), {}, {}, "");
        stage.settle();
        EXPECT_TRUE(shown(stage, "restoreStartButton"));
        EXPECT_FALSE(enabled(stage, "restoreStartButton"));
    }
    stage.store().setAgent(true, running(backup("b-1", 1700000000)), {}, {}, "");
    stage.settle();
    const QString firstLine = stage.text("lastBackupLine");
    // "Last backup " is 12 characters, so a longer line means a date follows. mid(12) takes that
    // date, which the confirmation must repeat.
    EXPECT_TRUE(firstLine.startsWith("Last backup ") && firstLine.size() > 12) << qPrintable(firstLine);
    stage.store().clearCalls();
    stage.click(stage.part("restoreStartButton"));
    stage.settle();
    EXPECT_FALSE(shown(stage, "restoreStartButton"));
    EXPECT_TRUE(shown(stage, "restoreConfirmation"));
    const QString consequence = stage.text("restoreConsequence");
    EXPECT_TRUE(consequence.endsWith(firstLine.mid(12) + ".")) << qPrintable(consequence);

    // A newer backup changes the line but not what the confirmation holds.
    stage.store().setAgent(true, running(backup("b-2", 1800000000)), {}, {}, "");
    stage.settle();
    EXPECT_NE(stage.text("lastBackupLine"), firstLine);
    EXPECT_EQ(stage.text("restoreConsequence"), consequence);

    // It stays open across another page and a disconnect, "Restore" disabled.
    stage.stage().showPage("settings");
    stage.settle();
    // The disconnect arrives while the settings page shows; the open confirmation must survive it.
    stage.store().setAgent(false, {}, {}, {}, "Pelmont Agent is not running.");
    stage.stage().showPage("studio");
    stage.settle();
    EXPECT_TRUE(shown(stage, "restoreConfirmation"));
    EXPECT_FALSE(enabled(stage, "restoreButton"));
    stage.click(stage.part("restoreCancelButton"));
    stage.settle();
    EXPECT_FALSE(shown(stage, "restoreConfirmation"));
    EXPECT_FALSE(stage.calls().contains("restoreAgentBackup")) << qPrintable(stage.calls());

    stage.store().setAgent(true, running(backup("b-3", 1800000000)), {}, {}, "");
    stage.settle();
    stage.click(stage.part("restoreStartButton"));
    stage.settle();
    // b-4 arrives after the press that captured b-3, yet the restore sent is still b-3. The
    // confirmation holds the id seen at the first press.
    stage.store().setAgent(true, running(backup("b-4", 1900000000)), {}, {}, "");
    stage.settle();
    stage.store().clearCalls();
    stage.click(stage.part("restoreButton"));
    stage.settle();
    EXPECT_EQ(stage.calls(), "restoreAgentBackup(b-3,true)");
    EXPECT_FALSE(shown(stage, "restoreConfirmation"));
}

TEST(StudioPage, BackupWithoutATimeReadsAsAnEmptyDate) {
    PageStage stage("studio");
    ASSERT_TRUE(stage.ready());
    stage.store().setAgent(true, running(QVariantMap{{"id", "b-1"}, {"made_at", null}}), {}, {}, "");
    stage.settle();
    EXPECT_EQ(stage.text("lastBackupLine"), "Last backup ");
    // Nor a time given as null: never the first second of 1970.
    stage.store().setAgent(true, running(QVariantMap{{"id", "b-1"}, {"made_at", QVariantMap{{"epoch_seconds", null}}}}),
                           {}, {}, "");
    stage.settle();
    EXPECT_EQ(stage.text("lastBackupLine"), "Last backup ");
    stage.store().setAgent(true, running(), {}, {}, "");
    stage.settle();
    EXPECT_EQ(stage.text("lastBackupLine"), "No backup yet");
    EXPECT_FALSE(shown(stage, "restoreStartButton"));
}

TEST(StudioPage, ShowsTheLastEightEventsNewestFirstAndTheLastFortyLogLines) {
    PageStage stage("studio");
    ASSERT_TRUE(stage.ready());
    EXPECT_TRUE(shown(stage, "noEventsLine"));
    EXPECT_TRUE(shown(stage, "noLogsLine"));

    QVariantList events;
    for (int i = 1; i <= 12; ++i)
        events << QVariantMap{{"sentence", i == 10 ? QString() : QString("<b>Event %1</b>").arg(i)}};
    QStringList logs;
    // Here the seconds are not padded; only the trailing line number matters.
    for (int i = 1; i <= 80; ++i) logs << QString("[12:00:%1] line %2").arg(i % 60).arg(i);
    // The read failure contains markup and must show as literal text. The empty action failure
    // keeps its line hidden.
    stage.store().setAgent(true, running(), events, logs, "<i>read failed</i>", "");
    stage.settle();

    QStringList shownEvents;
    for (QQuickItem* row : stage.parts("eventRow"))
        if (row->isVisible()) shownEvents << row->property("text").toString();
    EXPECT_EQ(shownEvents.join(","), "<b>Event 12</b>,<b>Event 11</b>,<b>Event 9</b>,<b>Event 8</b>,"
                                     "<b>Event 7</b>,<b>Event 6</b>,<b>Event 5</b>");
    EXPECT_EQ(stage.part("eventRow")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_FALSE(shown(stage, "noEventsLine"));
    EXPECT_EQ(stage.text("readFailureLine"), "<i>read failed</i>");
    EXPECT_EQ(stage.part("readFailureLine")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_FALSE(shown(stage, "actionFailureLine"));

    const QList<QQuickItem*> lines = stage.parts("logLine");
    ASSERT_EQ(lines.size(), 40);
    EXPECT_TRUE(lines.first()->property("text").toString().endsWith(" line 41"));
    EXPECT_TRUE(lines.last()->property("text").toString().endsWith(" line 80"));
    EXPECT_EQ(lines.first()->property("font").value<QFont>().family(), "monospace");
    // A wrapMode of 0 is no wrapping, so each log line stays on one row.
    EXPECT_EQ(lines.first()->property("wrapMode").toInt(), 0);
    EXPECT_FALSE(shown(stage, "noLogsLine"));
}

// Right to left the lines of the page keep to the start edge, the right,
// the empty log line among them.
TEST(StudioPage, ArabicPutsTheEmptyLogLineAtTheRight) {
    // The setup callback switches the store to Arabic, so the page lays out right to left.
    PageStage stage("studio", [](StandInStore& store) { store.applyLanguage("ar"); });
    ASSERT_TRUE(stage.ready());
    stage.store().setAgent(false, {}, {}, {}, "");
    stage.settle();
    QQuickItem* line = stage.part("noLogsLine");
    ASSERT_TRUE(shows(line));
    QQuickItem* panel = stage.part("logsPanel");
    // Maps the line's right edge into panel coordinates. It expects that edge 12 px inside the
    // panel's right side within 1 px, and the text to begin in the panel's right half.
    const double lineRight = line->mapToItem(panel, QPointF(line->width(), 0)).x();
    const double textLeft = lineRight - line->property("contentWidth").toReal();
    EXPECT_EQ(line->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    EXPECT_NEAR(lineRight, panel->width() - 12, 1);
    EXPECT_GT(textLeft, panel->width() / 2);
}

}  // namespace
}  // namespace tarven::qt::test
