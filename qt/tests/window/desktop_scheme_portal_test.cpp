// The desktop scheme against a stand-in appearance portal on a private
// session bus (run under dbus-run-session): the portal's answer decides,
// its change signal is followed, and "no preference" leaves it to the
// palette. The window's "system" appearance follows all of it.
#include <gtest/gtest.h>

#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include "qt/qml/desktop_scheme.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

constexpr char portalPath[] = "/org/freedesktop/portal/desktop";
constexpr char settingsInterface[] = "org.freedesktop.portal.Settings";

// Answers Read for the appearance's colour scheme, as the portal does, with
// the value wrapped in a second variant.
class StandInPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit StandInPortal(uint preference) : preference_(preference) {}

    void change(uint preference) {
        preference_ = preference;
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface, "SettingChanged");
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(preference));
        bus().send(signal);
    }

    static QDBusConnection bus() {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in-portal"));
    }

public slots:
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group != "org.freedesktop.appearance" || key != "color-scheme") return QDBusVariant(QVariant(0u));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(preference_)));
    }

private:
    uint preference_;
};

class Portal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        QDBusConnection bus = StandInPortal::bus();
        ASSERT_TRUE(bus.registerService("org.freedesktop.portal.Desktop"));
        ASSERT_TRUE(bus.registerObject(portalPath, &portal, QDBusConnection::ExportAllSlots));
        // The first signal sent on the stand-in's fresh connection does not
        // reach a listener here, so one goes out before anyone listens.
        portal.change(1);
    }
    void TearDown() override {
        QDBusConnection bus = StandInPortal::bus();
        bus.unregisterObject(portalPath);
        bus.unregisterService("org.freedesktop.portal.Desktop");
        QGuiApplication::setPalette(QPalette());
    }

    StandInPortal portal{1};
};

TEST_F(Portal, ItsPreferenceDecidesAndItsChangesAreFollowed) {
    DesktopScheme scheme;
    EXPECT_TRUE(waitUntil([&] { return scheme.dark(); })) << "the portal prefers dark";
    portal.change(2);
    EXPECT_TRUE(waitUntil([&] { return !scheme.dark(); })) << "the portal prefers light";

    // With no preference the palette decides; a light portal wins over it.
    QPalette darkDesktop;
    darkDesktop.setColor(QPalette::Window, QColor("#1e1e1e"));
    QGuiApplication::setPalette(darkDesktop);
    EXPECT_FALSE(scheme.dark());
    portal.change(0);
    EXPECT_TRUE(waitUntil([&] { return scheme.dark(); }));
}

TEST_F(Portal, TheSystemAppearanceFollowsThePortal) {
    portal.change(2);
    WindowStage stage;
    QQuickWindow* window = stage.load();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(waitUntil([&] { return window->color() == QColor("#F4F4F7"); }));
    portal.change(1);
    EXPECT_TRUE(waitUntil([&] { return window->color() == QColor("#030305"); }));
}

}  // namespace
}  // namespace tarven::qt::test

#include "desktop_scheme_portal_test.moc"
