// Small stand-ins for the album and optimiser bridges, holding the place of
// the real ones until they join the program: the album bridge keeps the
// language and the row it is given, the optimiser has nothing to resume.
#pragma once

#include <QObject>
#include <QString>

#include "app/album_site.hpp"

namespace tarven::qt {

class AlbumBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(int selectedCard READ selectedCard NOTIFY selectionChanged)
    Q_PROPERTY(QString state READ state CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    AlbumBridge(const QString& dataFolder, album::AlbumSite site, QObject* parent = nullptr);

    QString language() const { return language_; }
    int selectedCard() const { return selectedCard_; }
    QString state() const { return QStringLiteral("idle"); }
    int count() const { return 0; }
    const album::AlbumSite& site() const { return site_; }
    const QString& dataFolder() const { return dataFolder_; }

    // An empty code or the code in use changes nothing.
    Q_INVOKABLE void setLanguage(const QString& code);
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void start() {}

signals:
    void languageChanged();
    void selectionChanged();

private:
    QString dataFolder_;
    album::AlbumSite site_;
    QString language_ = QStringLiteral("en");
    int selectedCard_ = -1;
};

class OptimizeBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy CONSTANT)

public:
    explicit OptimizeBridge(QObject* parent = nullptr) : QObject(parent) {}
    bool busy() const { return false; }
};

}  // namespace tarven::qt
