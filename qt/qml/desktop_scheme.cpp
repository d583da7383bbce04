/*
 * Follows the desktop's dark preference from two sources. The constructor seeds dark_ from the
 * palette, filters the application's palette changes, and starts an asynchronous portal Read
 * together with a SettingChanged subscription. Each portal answer goes through portalPreference
 * into portal_. Every path ends in update(), which recomputes the value and emits darkChanged only
 * when it flips.
 */
#include "desktop_scheme.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

namespace tarven::qt {

namespace {

constexpr char portalService[] = "org.freedesktop.portal.Desktop";
constexpr char portalPath[] = "/org/freedesktop/portal/desktop";
constexpr char settingsInterface[] = "org.freedesktop.portal.Settings";
constexpr char appearanceGroup[] = "org.freedesktop.appearance";
constexpr char schemeKey[] = "color-scheme";

// Lightness runs 0–255, so a window colour of lightness 48 counts as dark and one of 200 as light.
bool paletteIsDark() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

// The portal wraps its answer in one or two variants depending on the call.
QVariant unwrap(QVariant value) {
    // Peels one QDBusVariant per pass, so a Read reply of a variant inside a variant takes two
    // passes.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

DesktopScheme::DesktopScheme(QObject* parent) : QObject(parent), dark_(paletteIsDark()) {
    if (qApp) qApp->installEventFilter(this);
    askPortal();
}

void DesktopScheme::registerInModule() {
    qmlRegisterSingletonType<DesktopScheme>("Tarven.Store", 1, 0, "DesktopScheme",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new DesktopScheme; });
}

int DesktopScheme::portalPreference(const QVariant& value) {
    bool ok = false;
    const uint preference = unwrap(value).toUInt(&ok);
    // Only 1 and 2 pass through; 0, 3 or a non-numeric value give 0.
    return ok && (preference == 1 || preference == 2) ? int(preference) : 0;
}

void DesktopScheme::askPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // The subscription is made before the Read is sent, so a change while the Read is in flight
    // still arrives.
    bus.connect(portalService, portalPath, settingsInterface, "SettingChanged", this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
    read << QString::fromLatin1(appearanceGroup) << QString::fromLatin1(schemeKey);
    // Asked without waiting: a missing portal must not hold up the window.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // On an error, such as no portal or the 2000 ms timeout, portal_ stays as it was and the
        // palette keeps deciding.
        if (!reply.isError()) applyPortal(reply.value().variant());
        call->deleteLater();
    });
}

void DesktopScheme::portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group == QLatin1String(appearanceGroup) && key == QLatin1String(schemeKey)) applyPortal(value.variant());
}

void DesktopScheme::applyPortal(const QVariant& value) {
    portal_ = portalPreference(value);
    update();
}

bool DesktopScheme::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) update();
    // The event is always passed on; the filter only watches.
    return QObject::eventFilter(watched, event);
}

void DesktopScheme::update() {
    // A portal value of 1 forces dark and 2 forces light; 0 leaves the palette to decide.
    const bool dark = portal_ == 1 || (portal_ == 0 && paletteIsDark());
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
}

}  // namespace tarven::qt
