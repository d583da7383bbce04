// A stand-in for the album bridge with the members the Album page binds to,
// named and announced as the real bridge's are, and no tiles unless a test
// gives it some. Tests set its state directly and read back the calls the
// page made, in order.
#pragma once

#include <QObject>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace tarven::qt::test {

class StandInAlbum : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ getState NOTIFY stateChanged)
    Q_PROPERTY(QObject* cards READ cards CONSTANT)
    Q_PROPERTY(QVariantList chips READ getChips NOTIFY chipsChanged)
    Q_PROPERTY(int activeCategory READ getActiveCategory NOTIFY filterChanged)
    Q_PROPERTY(QString query READ getQuery NOTIFY filterChanged)
    Q_PROPERTY(int count READ getCount NOTIFY filterChanged)
    Q_PROPERTY(bool hasRecipes READ getHasRecipes NOTIFY stateChanged)
    Q_PROPERTY(int selectedCard READ getSelectedCard NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap selected READ getSelected NOTIFY selectionChanged)

public:
    using QObject::QObject;

    QObject* cards() { return tiles_.rowCount() > 0 ? &tiles_ : nullptr; }
    // Gives the grid one tile per texture, named after it, without pictures;
    // call before the window loads.
    void setTiles(const QStringList& textures);
    // Shows `card` as the chosen recipe (selectedCard 0).
    void choose(const QVariantMap& card);
    void announce();

    // One line per call: "start", "setQuery ab", "setCategory -1", "select 3".
    QStringList calls;

    // The state a test sets (then announce()); the window reads it through
    // the getters, read-only as on the real bridge.
    QString state = QStringLiteral("idle");
    QVariantList chips;
    int activeCategory = -1;
    QString query;
    int count = 0;
    bool hasRecipes = false;
    int selectedCard = -1;
    QVariantMap selected;

    QString getState() const { return state; }
    QVariantList getChips() const { return chips; }
    int getActiveCategory() const { return activeCategory; }
    QString getQuery() const { return query; }
    int getCount() const { return count; }
    bool getHasRecipes() const { return hasRecipes; }
    int getSelectedCard() const { return selectedCard; }
    QVariantMap getSelected() const { return selected; }

    Q_INVOKABLE void start() { calls << QStringLiteral("start"); }
    Q_INVOKABLE void cancel() { calls << QStringLiteral("cancel"); }
    Q_INVOKABLE void setLanguage(const QString& code) { calls << QStringLiteral("setLanguage ") + code; }
    Q_INVOKABLE void setQuery(const QString& text) { calls << QStringLiteral("setQuery ") + text; }
    Q_INVOKABLE void setCategory(int category) { calls << QStringLiteral("setCategory %1").arg(category); }
    Q_INVOKABLE void select(int row) { calls << QStringLiteral("select %1").arg(row); }
    Q_INVOKABLE void clearSelection() { calls << QStringLiteral("clearSelection"); }
    Q_INVOKABLE void requestPicture(const QString& texture) { calls << QStringLiteral("requestPicture ") + texture; }

signals:
    void stateChanged();
    void chipsChanged();
    void filterChanged();
    void selectionChanged();
    // The real bridge's requests to its worker; never emitted here.
    void loadRequested(int generation, QString language);
    void pictureRequested(QString texture);
    void cancelRequested();

private:
    QStandardItemModel tiles_;
};

}  // namespace tarven::qt::test
