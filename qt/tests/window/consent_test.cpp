/*
 * Checks the install consent dialog inside a full LineUpWindow. The Consent fixture finds
 * consentDialog once, and ask() opens it through the store's consentNeeded signal. The tests cover
 * the notice text for each product, that Continue records the acceptance before the install, that
 * Cancel, Escape and outside presses start nothing, that a busy task blocks or takes back the
 * acceptance, the narrow and Arabic layouts, and the path from Discover's Get button to Open.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "line_up_fixture.hpp"
#include "line_up_window.hpp"
#include "page_probe.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

// The notice texts are compared exactly. The long notice and the extra line apply only to vobble;
// other products get the short notice.
const char* const vobbleNotice =
    "A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from "
    "Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. "
    "Client-side only.";
const char* const shortNotice = "A product by its own authors, not made by Pelmont Developer Program.";
const char* const fabricApiLine =
    "Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth "
    "as well, and checks it before anything is installed.";

class Consent : public LineUpWindow {
protected:
    // The base SetUp may have failed fatally without a window, so the dialog is looked up only
    // when it did not.
    void SetUp() override {
        LineUpWindow::SetUp();
        if (HasFatalFailure()) return;
        dialog = window->findChild<QObject*>("consentDialog");
        ASSERT_NE(dialog, nullptr);
    }

    // Clearing calls first means calls() later holds only what the dialog triggered. settle()
    // after opening lays the content out before any text or size is read.
    void ask(const QString& block) {
        stage.store().clearCalls();
        emit stage.store().consentNeeded(block);
        ASSERT_TRUE(waitUntil([&] { return isOpen(); }));
        stage.settle();
    }
    // "opened" turns true only once opening has finished, while closes() waits for "visible" to
    // turn false, which happens after any exit transition.
    bool isOpen() const { return dialog->property("opened").toBool(); }
    bool closes() const { return waitUntil([&] { return !dialog->property("visible").toBool(); }); }
    // The dialog's parts live under its contentItem, not under the window's item tree, so they are
    // searched there.
    QQuickItem* item(const char* name) const {
        return findItem(dialog->property("contentItem").value<QQuickItem*>(), name);
    }
    QString text(const char* name) const { return item(name)->property("text").toString(); }

    QObject* dialog = nullptr;
};

// vobble gets a 440 px wide dialog with a background radius of 18, the long notice and the extra
// line. Escape closes it. Then merrin gets the short notice and no extra line.
TEST_F(Consent, VobbleGetsTheLongNoticeAndTheFabricApiLine) {
    ask("vobble");
    EXPECT_EQ(dialog->property("block").toString(), "vobble");
    EXPECT_EQ(dialog->property("width").toReal(), 440);
    EXPECT_EQ(dialog->property("background").value<QQuickItem*>()->property("radius").toReal(), 18);
    EXPECT_EQ(text("consentTitle"), "Install this product?");
    EXPECT_EQ(text("consentNotice"), vobbleNotice);
    EXPECT_TRUE(item("fabricApiLine")->isVisible());
    EXPECT_EQ(text("fabricApiLine"), fabricApiLine);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(closes());

    ask("merrin");
    EXPECT_EQ(text("consentNotice"), shortNotice);
    EXPECT_FALSE(item("fabricApiLine")->isVisible());
}

// Continue records the acceptance before the install, in that order. Once the dialog has closed,
// the acceptance reads false again and the task bar names the install.
TEST_F(Consent, ContinueAcceptsThenInstallsThenCloses) {
    ask("vobble");
    clickOn(window, item("continueConsent"));
    ASSERT_TRUE(closes());
    EXPECT_EQ(stage.store().calls(), QStringList({"noticeAccepted=true", "install(vobble)"}));
    EXPECT_FALSE(stage.store().noticeAccepted());
    EXPECT_EQ(stage.item("taskText")->property("text").toString(), "Installing vobble");
}

// A press near the window's corner falls outside the dialog and leaves it open; the 50 ms wait
// gives a close time to start. Cancel and Escape both close it. Neither records a call, and no
// acceptance remains.
TEST_F(Consent, CancelEscapeAndOutsidePressStartNothing) {
    ask("vobble");
    clickAt(window, QPoint(5, 5));
    QTest::qWait(50);
    EXPECT_TRUE(isOpen());
    clickOn(window, item("cancelConsent"));
    ASSERT_TRUE(closes());

    ask("vobble");
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(closes());
    EXPECT_TRUE(stage.store().calls().isEmpty());
    EXPECT_FALSE(stage.store().noticeAccepted());
}

// While the store is busy, Continue is disabled and a click on it records nothing. Emitting
// clicked directly gets past the disabled state. The handler then sets the acceptance, sees that
// no install could start and sets it back, so both calls appear and the acceptance ends false.
TEST_F(Consent, NoAcceptanceOutlivesAnInstallThatDidNotStart) {
    ask("vobble");
    stage.store().setBusy(true, "Reading the product list", false);
    EXPECT_FALSE(item("continueConsent")->isEnabled());
    clickOn(window, item("continueConsent"));
    EXPECT_TRUE(stage.store().calls().isEmpty());

    // Should the store ignore the install anyway, the yes is taken back.
    stage.store().setBusy(false, "", false);
    ASSERT_TRUE(item("continueConsent")->isEnabled());
    stage.store().setBusy(true, "Reading the product list", false);
    QMetaObject::invokeMethod(item("continueConsent"), "clicked");
    EXPECT_EQ(stage.store().calls(), QStringList({"noticeAccepted=true", "noticeAccepted=false"}));
    EXPECT_FALSE(stage.store().noticeAccepted());
}

// Clearing the minimum size lets the window shrink to 480 px. The dialog then narrows to 432 px,
// 48 less than the window, instead of its usual 440. In Arabic the title is aligned right and the
// buttons are mirrored, so Cancel lies to the right of Continue.
TEST_F(Consent, NarrowWindowAndArabic) {
    window->setMinimumSize(QSize(0, 0));
    window->resize(480, 660);
    ASSERT_TRUE(waitUntil([&] { return window->width() == 480; }));
    ask("merrin");
    EXPECT_EQ(dialog->property("width").toReal(), 432);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(closes());

    stage.store().applyLanguage("ar");
    ask("merrin");
    EXPECT_EQ(text("consentTitle"), QString::fromUtf8("هل تريد تثبيت هذا المنتج؟"));
    EXPECT_EQ(item("consentTitle")->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    EXPECT_GT(item("cancelConsent")->mapToScene(QPointF(0, 0)).x(),
              item("continueConsent")->mapToScene(QPointF(0, 0)).x());
}

// Discover's openApp takes a QVariant. Its action button reads "Get" and opens consent for vobble.
// Cancelling leaves no acceptance, and continuing records the acceptance and the install. The
// button is disabled while busy. When the task ends and the brand rows report vobble installed,
// the label becomes "Open" and the button is enabled again, without a settle().
TEST_F(Consent, TheInstallRoadFromGetToOpen) {
    QQuickItem* discover = stage.item("discoverPage");
    QMetaObject::invokeMethod(discover, "openApp", Q_ARG(QVariant, QVariant("vobble")));
    stage.settle();
    QQuickItem* action = findItem(discover, "actionButton");
    QQuickItem* verb = findItem(action, "label");
    EXPECT_EQ(verb->property("text").toString(), "Get");

    clickOn(window, action);
    ASSERT_TRUE(waitUntil([&] { return isOpen(); }));
    EXPECT_EQ(dialog->property("block").toString(), "vobble");
    clickOn(window, item("cancelConsent"));
    ASSERT_TRUE(closes());
    EXPECT_FALSE(stage.store().noticeAccepted());

    clickOn(window, action);
    ASSERT_TRUE(waitUntil([&] { return isOpen(); }));
    stage.settle();
    clickOn(window, item("continueConsent"));
    ASSERT_TRUE(closes());
    EXPECT_EQ(stage.store().calls(), QStringList({"noticeAccepted=true", "install(vobble)"}));
    EXPECT_EQ(stage.item("taskText")->property("text").toString(), "Installing vobble");
    EXPECT_FALSE(action->isEnabled());

    // The task ends and the scan finds the jar.
    stage.store().setBusy(false, "", false);
    stage.store().brands()->setRows({brandRow("vobble", "UP_TO_DATE", {{"installedJar", "vobble-0.9.jar"}})});
    EXPECT_EQ(verb->property("text").toString(), "Open");
    EXPECT_TRUE(action->isEnabled());
}

}  // namespace
}  // namespace tarven::qt::test
