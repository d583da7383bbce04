#include <gtest/gtest.h>

#include <memory>

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QTest>

#include "page_probe.hpp"
#include "real_store.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

// The window over the real store bridge started on the sample product list,
// or over the stand-in where a test must steer what the real one cannot:
// a task that stays busy, cancellable or not.
class FrameTest : public ::testing::Test {
protected:
    // Sets the dark appearance before loading, so the first frame already uses it. An ASSERT here
    // ends only open(), and gtest then skips the test body because SetUp failed fatally.
    void open(bool realStore) {
        if (realStore) {
            real = std::make_unique<RealStore>();
            ASSERT_TRUE(real->started()) << "the real store did not load its product list";
            real->bridge().setAppearance("dark");
            stage.publishStore(&real->bridge());
        } else {
            stage.store().setAppearance("dark");
        }
        window = stage.load();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        stage.settle();
        stack = stage.item("pageStack");
        sidebar = stage.item("sidebar");
        ASSERT_NE(stack, nullptr);
        ASSERT_NE(sidebar, nullptr);
    }

    int currentPage() const { return stack->property("currentIndex").toInt(); }

    // Declared before the stage: the bridge outlives the engine that shows it.
    std::unique_ptr<RealStore> real;
    WindowStage stage;
    QQuickWindow* window = nullptr;
    QQuickItem* stack = nullptr;
    QQuickItem* sidebar = nullptr;
};

class Frame : public FrameTest {
protected:
    void SetUp() override { open(true); }
};

class FrameOverStandIn : public FrameTest {
protected:
    void SetUp() override { open(false); }
};

TEST_F(Frame, OpensTheWindowWithElevenPagesInSidebarOrder) {
    EXPECT_EQ(window->size(), QSize(1000, 660));
    EXPECT_EQ(window->minimumSize(), QSize(760, 520));
    EXPECT_EQ(window->title(), "Pelmont");
    EXPECT_EQ(window->color(), stage.token("canvas").value<QColor>());
    EXPECT_EQ(stack->property("count").toInt(), 11);
    EXPECT_EQ(currentPage(), 0);

    // Table index i is the sidebar order; an empty objectName means that page sets none.
    const struct {
        const char* type;
        const char* objectName;
    } pages[] = {{"DiscoverPage", "discoverPage"}, {"ArcadePage", "arcadePage"}, {"LibraryPage", ""},
                 {"UpdatesPage", ""}, {"ToolsPage", ""}, {"OptimizePage", ""}, {"AlbumPage", "albumPage"},
                 {"BrandsPage", ""}, {"AgentPage", "agentPage"}, {"StudioPage", "studioPage"},
                 {"SettingsPage", "settingsPage"}};
    ASSERT_EQ(stack->childItems().size(), 11);
    for (int i = 0; i < 11; ++i) {
        QQuickItem* page = stage.page(i);
        ASSERT_NE(page, nullptr) << i;
        EXPECT_EQ(documentType(page), pages[i].type) << i;
        EXPECT_EQ(page->objectName(), pages[i].objectName) << i;
        // Built in the background, each fills the stack once shown.
        stack->setProperty("currentIndex", i);
        stage.settle();
        // Pages fill 800 of the 1000-pixel width and the full 660 height while no task bar shows.
        EXPECT_EQ(page->size(), QSizeF(800, 660)) << i;
    }
    // Only the settings page is required to scroll as a whole.
    EXPECT_TRUE(stage.item("settingsPage")->inherits("QQuickFlickable"));
}

TEST(FrameStart, BuildsOnlyThePageOnShowBeforeTheFirstFrameAndAnotherAtOnceWhenShown) {
    WindowStage stage;
    stage.store().setAppearance("dark");
    // beginLoad, unlike load, leaves the event loop unrun, so only page 0 exists at this point.
    QQuickWindow* window = stage.beginLoad();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(stage.page(0), nullptr);
    for (int i = 1; i < 11; ++i) EXPECT_EQ(stage.page(i), nullptr) << i;

    // As the program's --page does before its event loop runs.
    stage.showPage("settings");
    // showPage builds the settings page at once instead of waiting for the background build.
    ASSERT_NE(stage.page(10), nullptr);
    EXPECT_EQ(stage.page(10)->objectName(), "settingsPage");
    EXPECT_TRUE(stage.page(10)->isVisible());

    // The rest follow once the first frame is out.
    EXPECT_TRUE(waitUntil([&] {
        for (int i = 0; i < 11; ++i)
            if (!stage.page(i)) return false;
        return true;
    }));
}

TEST_F(Frame, FindsPagesByExactKey) {
    const struct {
        const char* key;
        int index;
    } cases[] = {{"discover", 0}, {"brands", 7}, {"studio", 9}, {"settings", 10},
                 {"Studio", -1}, {"", -1}, {"product", -1}, {"Models", -1}};
    for (const auto& c : cases) {
        QVariant index;
        QMetaObject::invokeMethod(sidebar, "indexOfKey", Q_RETURN_ARG(QVariant, index),
                                  Q_ARG(QVariant, QVariant(QString::fromUtf8(c.key))));
        EXPECT_EQ(index.toInt(), c.index) << c.key;
    }
}

TEST_F(Frame, ShowPageSpringsThePillToItsRowAndMarksOneLabel) {
    QQuickItem* pill = findItem(sidebar, "pill");
    ASSERT_NE(pill, nullptr);
    // The pill starts on row 0 at y 0; studio is row 9, and its target y of 396 means a 44-pixel
    // row pitch.
    EXPECT_EQ(pill->y(), 0.0);

    stage.showPage("studio");
    EXPECT_EQ(currentPage(), 9);
    const SpringTrace trace = followUntilSettled([&] { return pill->y(); }, 396.0);
    EXPECT_TRUE(trace.settled) << "last y " << trace.last;
    // A spring with damping ratio 0.76 overshoots by about 2.5 %.
    EXPECT_GT(trace.peak, 396.0);
    EXPECT_LT(trace.peak, 396.0 * 1.05);
    EXPECT_GT(trace.frames, 5) << "the pill jumped instead of moving";

    const QStringList labels = sidebar->property("labels").toStringList();
    // Every label reading Server, the row shown for the studio page, must be DemiBold in the text
    // colour; all others must be Normal in textSecondary.
    for (QQuickItem* label : labelsOf(sidebar)) {
        const bool isServer = label->property("text").toString() == "Server";
        const QFont font = label->property("font").value<QFont>();
        EXPECT_EQ(font.weight(), isServer ? QFont::DemiBold : QFont::Normal) << label->property("text").toString();
        EXPECT_EQ(label->property("color").value<QColor>(),
                  stage.token(isServer ? "text" : "textSecondary").value<QColor>());
    }
    // Keys that indexOfKey rejects leave the studio page in place.
    for (const char* key : {"Studio", "product", ""}) {
        stage.showPage(key);
        EXPECT_EQ(currentPage(), 9) << key;
    }
}

TEST_F(Frame, RowsLeadToTheirPageByClickSpaceAndReturnButNotKeypadEnter) {
    QQuickItem* row2 = findItem(sidebar, "row2");
    ASSERT_NE(row2, nullptr);
    // (60, 19) is a point inside row2, mapped to scene coordinates for the click.
    QTest::mouseClick(window, Qt::LeftButton, {}, row2->mapToScene(QPointF(60, 19)).toPoint());
    EXPECT_EQ(currentPage(), 2);

    const struct {
        const char* row;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } keys[] = {{"row4", Qt::Key_Space, {}, 4}, {"row5", Qt::Key_Return, {}, 5},
                {"row6", Qt::Key_Enter, Qt::KeypadModifier, 5}};
    for (const auto& k : keys) {
        QQuickItem* row = findItem(sidebar, k.row);
        // TabFocusReason gives the row focus as keyboard navigation would, and the assert keeps
        // the key press from landing elsewhere.
        row->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(row->hasActiveFocus()) << k.row;
        QTest::keyClick(window, k.key, k.modifiers);
        EXPECT_EQ(currentPage(), k.expected) << k.row;
    }
}

TEST_F(Frame, TabWalksTheRowsInOrder) {
    // Focus starts on row0, and each of the ten Tab presses must land on the next row, ending on
    // row10.
    findItem(sidebar, "row0")->forceActiveFocus(Qt::TabFocusReason);
    for (int i = 1; i < 11; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        EXPECT_TRUE(findItem(sidebar, "row" + QString::number(i))->hasActiveFocus()) << i;
    }
    EXPECT_EQ(currentPage(), 0) << "focus alone changes no page";
}

TEST_F(Frame, OpenSettingsLeadsToTheLastPage) {
    stage.showPage("agent");
    QQuickItem* button = stage.item("openSettingsButton");
    ASSERT_NE(button, nullptr);
    // (20, 18) lies inside the button on the agent page shown just before.
    QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene(QPointF(20, 18)).toPoint());
    EXPECT_EQ(currentPage(), 10);
}

// What the task bar shows of the store's state.
struct TaskBarView {
    bool shown;
    QString text;
    bool cancelShown;
};

// Checks the layout the bar forces: when shown, it is 48 high at scene y 612 and the page stack
// shrinks from 660 to 612; when hidden, the stack keeps the full height. Text format, the 13-pixel
// font and the exact text are checked in both states.
void expectTaskBar(WindowStage& stage, const TaskBarView& wanted) {
    QQuickItem* bar = stage.item("taskBar");
    QQuickItem* text = stage.item("taskText");
    QQuickItem* cancel = stage.item("cancelButton");
    // An ASSERT inside a void helper ends only this helper, and the caller's later checks still
    // run.
    ASSERT_TRUE(bar && text && cancel);
    EXPECT_EQ(bar->isVisible(), wanted.shown);
    EXPECT_EQ(stage.item("pageStack")->height(), wanted.shown ? 612.0 : 660.0);
    if (wanted.shown) {
        EXPECT_EQ(bar->height(), 48.0);
        EXPECT_EQ(bar->mapToScene(QPointF(0, 0)).y(), 612.0);
        EXPECT_EQ(bar->property("color").value<QColor>(), stage.token("glassTint").value<QColor>());
    }
    EXPECT_EQ(text->property("text").toString(), wanted.text);
    EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 13);
    EXPECT_EQ(cancel->isVisible(), wanted.cancelShown);
}

TEST_F(Frame, TaskBarShowsTheStoresStatusSentenceLiterally) {
    // Waits out any task the real store is running, so the bar starts hidden.
    ASSERT_TRUE(real->waitIdle());
    {
        SCOPED_TRACE("idle");
        expectTaskBar(stage, {false, "", false});
    }

    // Its sentence quotes what it was given, markup and all.
    real->bridge().update("<b>Not</b> bold &amp;");
    ASSERT_TRUE(real->waitIdle());
    stage.settle();
    {
        SCOPED_TRACE("status with markup");
        expectTaskBar(stage, {true, "Nothing installed to update for <b>Not</b> bold &amp;.", false});
    }

    real->bridge().updateAll();
    ASSERT_TRUE(real->waitIdle());
    stage.settle();
    SCOPED_TRACE("status");
    expectTaskBar(stage, {true, "Everything is up to date.", false});
}

TEST_F(FrameOverStandIn, TaskBarShowsTheBusyTextOnlyWhileBusyAndCancelOnlyWhenAvailable) {
    const struct {
        const char* status;
        bool busy;
        const char* busyText;
        bool cancelAvailable;
        bool barShown;
        const char* shownText;
    } cases[] = {
        {"", false, "", false, false, ""},
        {"Saved.", true, "Installing merrin", true, true, "Installing merrin"},
        {"Saved.", true, "Installing merrin", false, true, "Installing merrin"},
        {"", true, "", false, true, ""},
        {"Saved.", false, "", true, true, "Saved."},
    };
    // Each case sets the status, then the busy state, then settles. The bar shows when busy or
    // when a status is set. While busy, the busy text replaces the status, even when it is empty.
    // Cancel shows only when the bar does and the store offers it, so the last case shows cancel
    // while not busy.
    for (const auto& c : cases) {
        stage.store().setStatusLine(c.status);
        stage.store().setBusy(c.busy, c.busyText, c.cancelAvailable);
        stage.settle();
        SCOPED_TRACE(c.status + std::string(" / ") + c.busyText);
        expectTaskBar(stage, {c.barShown, QString::fromUtf8(c.shownText), c.barShown && c.cancelAvailable});
    }
}

TEST_F(FrameOverStandIn, CancelCallsTheStoreOncePerClick) {
    stage.store().setBusy(true, "Installing merrin", true);
    stage.settle();
    QQuickItem* cancel = stage.item("cancelButton");
    // Each click must reach the store once; a second click on the same button counts again.
    clickOn(window, cancel);
    EXPECT_EQ(stage.store().cancelCalls(), 1);
    clickOn(window, cancel);
    EXPECT_EQ(stage.store().cancelCalls(), 2);
}

TEST_F(FrameOverStandIn, ConsentNeededOpensTheDialogWithItsBlock) {
    QObject* dialog = nullptr;
    // Searches every QObject under the window by QML document type; if several match, the last one
    // found is kept.
    for (QObject* object : window->findChildren<QObject*>())
        if (documentType(object) == "ConsentDialog") dialog = object;
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->property("opened").toBool());
    // Emitting the store's signal directly stands in for the store asking; the dialog must take
    // the block and become visible.
    emit stage.store().consentNeeded("vobble");
    EXPECT_EQ(dialog->property("block").toString(), "vobble");
    EXPECT_TRUE(dialog->property("visible").toBool());
}

TEST_F(Frame, DarkIdleWindowShowsTheCanvasAndTheFirstLight) {
    const QImage image = grabSettled(window);
    ASSERT_EQ(image.size(), QSize(1000, 660));
    // Pixel (4, 656) must be within 6 of the dark canvas colour, and its name is printed on
    // failure.
    EXPECT_TRUE(closeTo(image.pixelColor(4, 656), QColor("#030305"), 6)) << image.pixelColor(4, 656).name().toStdString();
    // The top-left 100-pixel square must be lighter on average than the top-right one.
    EXPECT_GT(meanLightness(image, QRect(0, 0, 100, 100)), meanLightness(image, QRect(900, 0, 100, 100)));
}

}  // namespace
}  // namespace tarven::qt::test
