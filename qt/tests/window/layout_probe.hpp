// Reads a laid-out region of the window (a page, the sidebar, the task bar)
// the way a person looks at it: every visible text and control must lie in
// the region's viewport or in scrolling content that can bring it there, no
// two may cover each other, and no text may be cut unless it elides by
// design.
#pragma once

#include <QRectF>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tarven::qt::test {

struct LayoutRules {
    // objectNames of eliding texts that must still show their whole text.
    QSet<QString> mustNotElide;
};

// One sentence per fault found in `region`, whose visible part of the window
// is `viewport` (scene coordinates); empty when the region holds.
QStringList layoutProblems(QQuickItem* region, const QRectF& viewport, const LayoutRules& rules = {});

// The region's box in scene coordinates.
QRectF sceneBox(const QQuickItem* item);

}  // namespace tarven::qt::test
