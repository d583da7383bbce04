// Whether the desktop prefers a dark scheme, for the window's "system"
// appearance. Qt 6.4 has no colour-scheme hint, so the answer comes from the
// desktop portal's appearance setting where a portal answers on the session
// bus, else from the lightness of the application palette's window colour.
// Both are followed while the program runs.
#pragma once

#include <QDBusVariant>
#include <QObject>

namespace tarven::qt {

class DesktopScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    explicit DesktopScheme(QObject* parent = nullptr);

    bool dark() const { return dark_; }

    // Registers the scheme as the singleton `DesktopScheme` of the module
    // `Tarven.Store` 1.0; call once before the window's documents load.
    static void registerInModule();

    // The portal's "color-scheme" value: 1 prefers dark, 2 prefers light,
    // anything else states no preference (the palette decides).
    static int portalPreference(const QVariant& value);

signals:
    void darkChanged();

private slots:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askPortal();
    void applyPortal(const QVariant& value);
    void update();

    int portal_ = 0;
    bool dark_ = false;
};

}  // namespace tarven::qt
