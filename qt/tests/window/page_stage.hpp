// The window loaded offscreen with one page opened, and the few ways the
// page tests reach into it: find a descendant, read a text, click as a
// person would.
#pragma once

#include <QQuickItem>
#include <QString>
#include <QTest>

#include "window_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {

// The page of the window's stack at `index`.
inline QQuickItem* pageAt(WindowStage& stage, int index) {
    QQuickItem* stack = stage.item(QStringLiteral("pageStack"));
    return stack && index < stack->childItems().size() ? stack->childItems().at(index) : nullptr;
}

inline QString textOf(const QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

// True while the item and all its ancestors are visible.
inline bool shows(const QQuickItem* item) { return item && item->isVisible(); }

// A left click in the middle of the item, through the window.
inline void click(QQuickWindow* window, QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

}  // namespace tarven::qt::test
