// Finding a page's items by name, reading them and aiming pointer input at
// them.
#pragma once

#include <QList>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

namespace tarven::qt::test {

// The window point at the centre of `item`.
inline QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

inline void clickAt(QQuickWindow* window, const QPoint& point) {
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
}

// A left click in the middle of `item`, through the window.
inline void clickOn(QQuickWindow* window, const QQuickItem* item) { clickAt(window, centreOf(item)); }

// The `text` property of an item, or empty when there is none.
inline QString textOf(const QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

// Every item under `root` with this objectName, in tree order.
inline QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& objectName) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName) found << child;
        found << itemsNamed(child, objectName);
    }
    return found;
}

}  // namespace tarven::qt::test
