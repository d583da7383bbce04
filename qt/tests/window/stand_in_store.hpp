// A stand-in for the store bridge with just what the window frame binds to,
// names and change signals as the real bridge has them. Tests set its state
// directly and read back the calls the window made.
#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QTranslator>

namespace tarven::qt::test {

class StandInStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString busyText READ busyText NOTIFY busyChanged)
    Q_PROPERTY(double progress READ progress NOTIFY busyChanged)
    Q_PROPERTY(bool cancelAvailable READ cancelAvailable NOTIFY busyChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY languageChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString appearance READ appearance NOTIFY appearanceChanged)

public:
    explicit StandInStore(QObject* parent = nullptr);
    ~StandInStore() override;

    bool busy() const { return busy_; }
    QString busyText() const { return busyText_; }
    double progress() const { return 0.0; }
    bool cancelAvailable() const { return cancelAvailable_; }
    QString statusLine() const { return statusLine_; }
    bool rtl() const { return rtl_; }
    QString language() const { return language_; }
    QString appearance() const { return appearance_; }

    void setBusy(bool busy, const QString& text, bool cancelAvailable);
    void setStatusLine(const QString& line);
    void setAppearance(const QString& appearance);
    // Installs the window catalogue of `code` from the resources, as the
    // bridge does, and marks Arabic right-to-left. False when none loaded.
    bool applyLanguage(const QString& code);

    int cancelCalls() const { return cancelCalls_; }

public slots:
    void cancel() { ++cancelCalls_; }

signals:
    void busyChanged();
    void statusChanged();
    void languageChanged();
    void appearanceChanged();
    void consentNeeded(const QString& block);

private:
    bool busy_ = false;
    QString busyText_;
    bool cancelAvailable_ = false;
    QString statusLine_;
    bool rtl_ = false;
    QString language_ = QStringLiteral("en");
    QString appearance_ = QStringLiteral("system");
    std::unique_ptr<QTranslator> translator_;
    int cancelCalls_ = 0;
};

}  // namespace tarven::qt::test
