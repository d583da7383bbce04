/*
 * Tests shared controls one at a time. make() sets the store's appearance, wraps a QML declaration
 * in a 400 by 200 Window built by the stage's engine, waits until the window is exposed and
 * polished, and returns the item named "control". Each test then checks geometry, outline points,
 * colours, springs traced frame by frame, or how the control answers the mouse, the keys and
 * accessibility. holder owns the window, and each make() replaces the previous one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <QAccessible>
#include <QDeadlineTimer>
#include <QImage>
#include <QFont>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include "page_probe.hpp"
#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

// Puts one shared control, made from `declaration`, into a window of its own.
class Controls : public ::testing::Test {
protected:
    // The 1 px "before" item is the first Tab stop, so a Tab from it reaches the control. It
    // returns null and reports the component's errors when creation fails or the root is not a
    // QQuickWindow. Waiting for polish lets implicit sizes and layouts settle before the test
    // reads them.
    QQuickItem* make(const QString& declaration, const QString& appearance = "dark") {
        stage.store().setAppearance(appearance);
        QQmlComponent component(&stage.engine());
        component.setData(("import QtQuick\nimport Tarven.Store\nWindow {\n width: 400; height: 200; visible: true\n"
                           " Item { objectName: \"before\"; activeFocusOnTab: true; width: 1; height: 1 }\n" +
                           declaration + "\n}\n")
                              .toUtf8(),
                          QUrl("qrc:/controls_test/Stage.qml"));
        // reset() deletes any window left from an earlier make(). qobject_cast yields null if the
        // root is not a QQuickWindow.
        holder.reset(qobject_cast<QQuickWindow*>(component.create()));
        EXPECT_NE(holder, nullptr) << component.errorString();
        if (!holder) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(holder.get()));
        QQuickTest::qWaitForPolish(holder.get());
        return findItem(holder->contentItem(), "control");
    }

    // Calls the squircle's outline() method and turns the returned list into points; a missing
    // method leaves the list empty.
    static QList<QPointF> outlineOf(QQuickItem* squircle) {
        QVariant points;
        QMetaObject::invokeMethod(squircle, "outline", Q_RETURN_ARG(QVariant, points));
        QList<QPointF> outline;
        for (const QVariant& point : points.toList()) outline << point.toPointF();
        return outline;
    }

    WindowStage stage;
    std::unique_ptr<QQuickWindow> holder;
};

// Compares each axis on its own, so the tolerance bounds a square around the point rather than a
// distance.
bool near(const QPointF& a, const QPointF& b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// The outline has 4 corners of 19 points each, plus a copy of the first point that closes it: 77
// points. With a width of 100, a radius of 14 and a 0.5 inset from the stroke, it starts at 100 −
// 0.5 − 14 = 85.5 on the top edge, y = 0.5.
TEST_F(Controls, SquircleOutlineFollowsTheSuperellipse) {
    QQuickItem* squircle = make("Squircle { objectName: \"control\"; width: 100; height: 36; cornerRadius: 14 }");
    ASSERT_NE(squircle, nullptr);
    QList<QPointF> outline = outlineOf(squircle);
    ASSERT_EQ(outline.size(), 77);
    EXPECT_TRUE(near(outline.first(), QPointF(85.5, 0.5), 1e-5)) << outline.first().x() << "," << outline.first().y();
    EXPECT_EQ(outline.last(), outline.first());

    // Too small for its radius: the radius shrinks to half the inner side.
    squircle->setSize(QSizeF(20, 20));
    squircle->setProperty("cornerRadius", 24);
    outline = outlineOf(squircle);
    EXPECT_TRUE(near(outline[0], QPointF(10, 0.5), 1e-5));
    EXPECT_TRUE(near(outline[18], QPointF(19.5, 10), 1e-9));

    // A negative radius gives square corners.
    squircle->setSize(QSizeF(100, 36));
    squircle->setProperty("cornerRadius", -3);
    // The corners run clockwise from the top right. With no radius, all 19 points of a corner
    // collapse onto its corner point.
    const QList<QPointF> corners = {{99.5, 0.5}, {99.5, 35.5}, {0.5, 35.5}, {0.5, 0.5}};
    outline = outlineOf(squircle);
    for (int i = 0; i < 76; ++i) EXPECT_TRUE(near(outline[i], corners[i / 19], 1e-9)) << i;

    // Exponent 2 draws circular arcs around each corner's centre.
    squircle->setProperty("cornerRadius", 14);
    squircle->setProperty("exponent", 2);
    // Each centre is 14 in from its corner along both axes, for example (99.5 − 14, 0.5 + 14) =
    // (85.5, 14.5). With exponent 2 every point of a corner lies exactly 14 from it.
    const QList<QPointF> centres = {{85.5, 14.5}, {85.5, 21.5}, {14.5, 21.5}, {14.5, 14.5}};
    outline = outlineOf(squircle);
    ASSERT_EQ(outline.size(), 77);
    for (int i = 0; i < 76; ++i) EXPECT_NEAR(QLineF(centres[i / 19], outline[i]).length(), 14.0, 1e-9) << i;

    // Without a stroke the outline lies on the bounds.
    squircle->setProperty("exponent", 5);
    squircle->setProperty("strokeWidth", 0);
    // With no stroke the 0.5 inset disappears, so the first point moves from 85.5 to 100 − 14 = 86
    // and sits on y = 0.
    EXPECT_TRUE(near(outlineOf(squircle).first(), QPointF(86, 0), 1e-5));
}

// In light mode the panel shows a shadow 2 px below it and no sheen; in dark mode the two swap,
// and the change takes effect without waiting. A child declared inside the panel is moved into its
// "holder" item and fills the full 200 by 100.
TEST_F(Controls, GlassPanelSwapsShadowAndSheenWithTheMode) {
    QQuickItem* panel = make("GlassPanel { objectName: \"control\"; width: 200; height: 100\n"
                             " Item { objectName: \"child\"; anchors.fill: parent } }",
                             "light");
    ASSERT_NE(panel, nullptr);
    QQuickItem* shadow = findItem(panel, "shadow");
    QQuickItem* sheen = findItem(panel, "sheen");
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(shadow->y(), 2.0);
    EXPECT_FALSE(sheen->isVisible());
    stage.store().setAppearance("dark");
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_TRUE(sheen->isVisible());

    QQuickItem* child = findItem(panel, "child");
    EXPECT_EQ(child->parentItem(), findItem(panel, "holder"));
    EXPECT_EQ(child->size(), QSizeF(200, 100));
}

// The button is 36 high and never narrower than 96. A long label makes it its label's implicit
// width plus 36.
TEST_F(Controls, ButtonIsAtLeast96WideAndGrowsWithItsLabel) {
    QQuickItem* button = make("TarvenButton { objectName: \"control\" }");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->implicitHeight(), 36.0);
    for (const char* text : {"", "Cancel"}) {
        button->setProperty("text", text);
        EXPECT_EQ(button->implicitWidth(), 96.0) << text;
    }
    button->setProperty("text", "Open the Minecraft Launcher now");
    const QQuickItem* label = findItem(button, "label");
    EXPECT_GT(label->implicitWidth(), 60.0);
    EXPECT_EQ(button->implicitWidth(), label->implicitWidth() + 36);
}

// pressAll sends a mouse click, Space, Return, keypad Enter and an accessible press action. The
// keypad Enter is sent too, but it is not among the four expected clicks. When disabled, the
// button drops to opacity 0.38, and none of the five paths emits clicked.
TEST_F(Controls, ButtonAnswersClickSpaceReturnAndAccessiblePressOnlyWhenEnabled) {
    QQuickItem* button = make("TarvenButton { objectName: \"control\"; text: \"Update\"; filled: true }");
    ASSERT_NE(button, nullptr);
    QSignalSpy clicks(button, SIGNAL(clicked()));
    auto pressAll = [&] {
        QTest::mouseClick(holder.get(), Qt::LeftButton, {}, centreOf(button));
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(holder.get(), Qt::Key_Space);
        QTest::keyClick(holder.get(), Qt::Key_Return);
        QTest::keyClick(holder.get(), Qt::Key_Enter, Qt::KeypadModifier);
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button))
            if (QAccessibleActionInterface* actions = accessible->actionInterface())
                actions->doAction(QAccessibleActionInterface::pressAction());
    };
    pressAll();
    EXPECT_EQ(clicks.count(), 4);  // click, Space, Return, accessible press

    clicks.clear();
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->opacity(), 0.38);
    pressAll();
    EXPECT_EQ(clicks.count(), 0);
}

// The filled button's colour changes at once on press, while its scale springs to 0.97 and back to
// 1 on release. Each trace may pass its target by no more than 0.01. A spy on the background's
// polyline checks that pressing never rebuilds the outline.
TEST_F(Controls, ButtonPressSpringsToItsScaleAndColour) {
    QQuickItem* button = make("TarvenButton { objectName: \"control\"; text: \"Update\"; filled: true }");
    ASSERT_NE(button, nullptr);
    QQuickItem* background = button->childItems().first();
    EXPECT_EQ(background->property("fillColor").value<QColor>(), QColor("#0071E3"));

    // The press is a transform: the outline is not computed again.
    QObject* polyline = nullptr;
    // The last QQuickPathPolyline found among the background's descendants is the one watched.
    for (QObject* object : background->findChildren<QObject*>())
        if (object->inherits("QQuickPathPolyline")) polyline = object;
    ASSERT_NE(polyline, nullptr);
    QSignalSpy outlineChanges(polyline, SIGNAL(pathChanged()));
    ASSERT_TRUE(outlineChanges.isValid());

    QTest::mousePress(holder.get(), Qt::LeftButton, {}, centreOf(button));
    EXPECT_EQ(background->property("fillColor").value<QColor>(), QColor("#0062C4"));
    const SpringTrace press = followUntilSettled([&] { return button->scale(); }, 0.97);
    EXPECT_TRUE(press.settled) << press.last;
    EXPECT_GT(press.frames, 3);
    EXPECT_GT(press.peak, 0.97 - 0.01) << "no more than a small overshoot";

    QTest::mouseRelease(holder.get(), Qt::LeftButton, {}, centreOf(button));
    const SpringTrace release = followUntilSettled([&] { return button->scale(); }, 1.0);
    EXPECT_TRUE(release.settled) << release.last;
    EXPECT_LT(release.peak, 1.01);
    EXPECT_EQ(outlineChanges.count(), 0);
}

// The toggle is 28 high with a 22 by 22 box. A click turns it on and emits toggled with the new
// value, true, and the check mark shows. Space turns it off and emits false. Return neither
// toggles nor emits, so the count stays at 2.
TEST_F(Controls, ToggleFlipsThenTells) {
    QQuickItem* toggle = make("TarvenToggle { objectName: \"control\"; text: \"Update automatically\" }");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->implicitHeight(), 28.0);
    EXPECT_EQ(findItem(toggle, "box")->size(), QSizeF(22, 22));

    QSignalSpy told(toggle, SIGNAL(toggled(bool)));
    QTest::mouseClick(holder.get(), Qt::LeftButton, {}, centreOf(toggle));
    ASSERT_EQ(told.count(), 1);
    EXPECT_TRUE(told.at(0).at(0).toBool());
    EXPECT_TRUE(toggle->property("checked").toBool());
    EXPECT_TRUE(findItem(toggle, "mark")->isVisible());

    toggle->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(holder.get(), Qt::Key_Space);
    ASSERT_EQ(told.count(), 2);
    EXPECT_FALSE(told.at(1).at(0).toBool());
    QTest::keyClick(holder.get(), Qt::Key_Return);
    EXPECT_EQ(told.count(), 2);
    EXPECT_FALSE(toggle->property("checked").toBool());
}

// A value of −0.5 clamps to an empty bar, and 1.7 clamps to the full 200. A value of 0.5 springs
// to 100 over more than 5 frames without dipping below 100 − 4. In indeterminate mode the bar
// hides and a 50 px sweep moves along the line. The sweep animation runs only while the line is
// shown and indeterminate: hiding the enclosing row stops it, showing it again restarts it.
TEST_F(Controls, ProgressLineClampsSpringsAndSweepsOnlyWhileShown) {
    QQuickItem* line = make("Item { objectName: \"row\"; width: 200; height: 4\n"
                            " ProgressLine { objectName: \"control\"; width: 200; value: -0.5 } }");
    ASSERT_NE(line, nullptr);
    QQuickItem* bar = findItem(line, "bar");
    EXPECT_EQ(line->implicitHeight(), 4.0);
    EXPECT_EQ(bar->width(), 0.0);

    line->setProperty("value", 1.7);
    EXPECT_TRUE(followUntilSettled([&] { return bar->width(); }, 200.0).settled);
    line->setProperty("value", 0.5);
    const SpringTrace half = followUntilSettled([&] { return bar->width(); }, 100.0);
    EXPECT_TRUE(half.settled) << half.last;
    EXPECT_GT(half.frames, 5) << "the bar jumped instead of moving";
    EXPECT_GT(half.peak, 100.0 - 200.0 * 0.02) << "damping 0.87 overshoots by a fraction of a percent at most";

    line->setProperty("indeterminate", true);
    QQuickItem* sweep = findItem(line, "sweep");
    QObject* motion = sweep->findChild<QObject*>("sweepMotion");
    ASSERT_NE(motion, nullptr);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(sweep->width(), 50.0);
    EXPECT_TRUE(motion->property("running").toBool());
    EXPECT_TRUE(waitUntil([&] { return sweep->x() > 100; }));
    findItem(holder->contentItem(), "row")->setVisible(false);
    EXPECT_FALSE(motion->property("running").toBool());
    findItem(holder->contentItem(), "row")->setVisible(true);
    EXPECT_TRUE(motion->property("running").toBool());
    line->setProperty("indeterminate", false);
    EXPECT_FALSE(motion->property("running").toBool());
}

// The sweep can stand past the line's end: when the line narrows under it
// (a Cancel button appears beside it) or its spring overshoots. What lies
// past the ends is not drawn.
TEST_F(Controls, ProgressLineSweepIsDrawnOnlyOnItsTrack) {
    // The canvas rectangle gives a known background colour. The line sits at x 50, y 98, so after
    // it narrows to 150 its track spans x 50 to 199.
    QQuickItem* line = make("Rectangle { anchors.fill: parent; color: Theme.canvas }\n"
                            "ProgressLine { objectName: \"control\"; x: 50; y: 98; width: 300; indeterminate: true }");
    ASSERT_NE(line, nullptr);
    QQuickItem* sweep = findItem(line, "sweep");
    // The sweep is left to travel past x 180 first, so that narrowing the line to 150 leaves the
    // sweep standing beyond the line's new end.
    ASSERT_TRUE(waitUntil([&] { return sweep->x() > 180; }));
    line->setWidth(150);
    const QColor accent = stage.token("accentFill").value<QColor>();
    const QImage image = holder->grabWindow();
    EXPECT_GT(sweep->x() + sweep->width(), line->width()) << "the bar is on the track, so this shows nothing";
    int drawnOutside = 0;
    // Scans every column outside the track over rows 96 to 103, a band 2 px wider than the 4 px
    // line on each side, and counts pixels close to the accent colour. There must be none.
    for (int x = 0; x < image.width(); ++x) {
        if (x >= 50 && x < 200) continue;
        for (int y = 96; y < 104; ++y) drawnOutside += closeTo(image.pixelColor(x, y), accent, 48) ? 1 : 0;
    }
    EXPECT_EQ(drawnOutside, 0);
}

// HeroText is 56 px and bold. Its letter spacing scales with size at −0.035 per pixel: −0.035 × 56
// = −1.96, and −0.035 × 40 = −1.4 once heroSize is set to 40.
TEST_F(Controls, HeroTextSpacingFollowsItsSize) {
    QQuickItem* hero = make("HeroText { objectName: \"control\"; text: \"Up to date\" }");
    ASSERT_NE(hero, nullptr);
    QFont font = hero->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 56);
    EXPECT_EQ(font.weight(), QFont::Bold);
    // Fonts keep letter spacing in 1/64 pixel steps.
    EXPECT_NEAR(font.letterSpacing(), -1.96, 1.0 / 64);
    hero->setProperty("heroSize", 40);
    font = hero->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 40);
    EXPECT_NEAR(font.letterSpacing(), -1.4, 1.0 / 64);
}

// A ChoiceRow is 260 by 40. A mouse click emits chosen but shows no focus ring, and the check mark
// stays hidden until the row is selected. Tab from "before" focuses the row and shows the ring.
// After the click and the three key presses, the count is 3. Setting selected shows the mark and a
// DemiBold label, and it emits no chosen signal.
TEST_F(Controls, ChoiceRowShowsItsRingOnlyAfterTab) {
    QQuickItem* row = make("ChoiceRow { objectName: \"control\"; y: 20; text: \"English\" }");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->size(), QSizeF(260, 40));
    QQuickItem* ring = findItem(row, "focusRing");
    QSignalSpy chosen(row, SIGNAL(chosen()));

    QTest::mouseClick(holder.get(), Qt::LeftButton, {}, centreOf(row));
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(findItem(row, "mark")->isVisible());

    findItem(holder->contentItem(), "before")->forceActiveFocus();
    QTest::keyClick(holder.get(), Qt::Key_Tab);
    EXPECT_TRUE(row->hasActiveFocus());
    EXPECT_TRUE(ring->isVisible());
    QTest::keyClick(holder.get(), Qt::Key_Space);
    QTest::keyClick(holder.get(), Qt::Key_Return);
    QTest::keyClick(holder.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(chosen.count(), 3);

    row->setProperty("selected", true);
    EXPECT_TRUE(findItem(row, "mark")->isVisible());
    EXPECT_EQ(findItem(row, "label")->property("font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_EQ(chosen.count(), 3);
}

}  // namespace
}  // namespace tarven::qt::test
