#include "layout_probe.hpp"

#include <algorithm>

#include <QVariant>

#include "window_probe.hpp"

namespace tarven::qt::test {
namespace {

// A pixel of slack for fractional layouts.
constexpr double slack = 1.0;

// The module's own controls; inside them the texts are their business.
bool isOwnControl(const QString& type) {
    return type == QLatin1String("TarvenButton") || type == QLatin1String("TarvenToggle") ||
           type == QLatin1String("ChoiceRow");
}

bool isControl(const QQuickItem* item) {
    if (isOwnControl(documentType(item))) return true;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) return true;
    // Panes (a ScrollView among them) hold content; scroll bars lie over it by design.
    return item->inherits("QQuickControl") && !item->inherits("QQuickPane") && !item->inherits("QQuickScrollBar") &&
           !item->inherits("QQuickScrollIndicator");
}

bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }

bool isFlickable(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

QQuickItem* contentItemOf(const QQuickItem* flickable) {
    return flickable->property("contentItem").value<QQuickItem*>();
}

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item) {
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p == ancestor) return true;
    return false;
}

struct Leaf {
    QQuickItem* item = nullptr;
    QString name;
    QRectF drawn;    // what it paints, in scene coordinates
    QRectF visible;  // the part of it its clipping ancestors let through
    const QQuickItem* scroller = nullptr;  // the nearest flickable whose content holds it
};

QString nameOf(const QQuickItem* item) {
    const QString type = documentType(item);
    if (!item->objectName().isEmpty()) return type + "#" + item->objectName();
    const QString text = item->property("text").toString().left(24);
    return text.isEmpty() ? type : type + " \"" + text + "\"";
}

// What a text paints: its laid-out lines placed by its alignment.
QRectF drawnText(const QQuickItem* text) {
    const double width = text->width(), height = text->height();
    const double contentWidth = text->property("contentWidth").toReal();
    const double contentHeight = text->property("contentHeight").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const double x = horizontal & Qt::AlignRight     ? width - contentWidth
                     : horizontal & Qt::AlignHCenter ? (width - contentWidth) / 2
                                                     : 0;
    const double y = vertical & Qt::AlignBottom    ? height - contentHeight
                     : vertical & Qt::AlignVCenter ? (height - contentHeight) / 2
                                                   : 0;
    return text->mapRectToScene(QRectF(x, y, contentWidth, contentHeight));
}

bool inside(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
           inner.top() >= outer.top() - slack && inner.bottom() <= outer.bottom() + slack;
}

bool overlaps(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > slack && common.height() > slack;
}

bool insidePanel(const QQuickItem* item) {
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (documentType(p) == QLatin1String("GlassPanel")) return true;
    return false;
}

// Content that scrolls runs to the region's bottom edge rather than ending
// in a hard edge above it; a scroller inside a card keeps to its card.
void collectShortScrollers(QQuickItem* item, const QRectF& viewport, QStringList& problems) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) continue;
        if (isFlickable(child) && child->clip() && child->property("interactive").toBool() && !insidePanel(child)) {
            const double extent = child->property("contentHeight").toReal() + child->property("topMargin").toReal() +
                                  child->property("bottomMargin").toReal();
            if (extent > child->height() + slack && sceneBox(child).bottom() < viewport.bottom() - slack)
                problems << nameOf(child) + " scrolls but stops short of the bottom edge";
        }
        collectShortScrollers(child, viewport, problems);
    }
}

// A delegate that a view keeps for reuse is culled: not drawn, though it
// reads as visible.
bool pooled(const QQuickItem* parent, QQuickItem* child) {
    QQuickItem* view = parent->parentItem();
    if (!view || !view->inherits("QQuickItemView") || contentItemOf(view) != parent) return false;
    const QVariant index = child->property("index");
    if (!index.isValid()) return false;
    QQuickItem* shown = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, index.toInt()));
    return shown != child;
}

void collect(QQuickItem* item, QList<Leaf>& leaves) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0 || child->width() <= 0 || child->height() <= 0) continue;
        if (pooled(item, child)) continue;
        if (isControl(child) || (isText(child) && !child->property("text").toString().isEmpty())) {
            Leaf leaf;
            leaf.item = child;
            leaf.name = nameOf(child);
            leaf.drawn = isText(child) ? drawnText(child) : sceneBox(child);
            leaves << leaf;
            continue;
        }
        collect(child, leaves);
    }
}

// Why a text is cut, or empty.
QString cutOf(const Leaf& leaf, const LayoutRules& rules) {
    const QQuickItem* text = leaf.item;
    if (text->property("contentWidth").toReal() > text->width() + slack) return "runs past its box";
    if (!text->property("truncated").toBool()) return {};
    if (text->property("elide").toInt() == 0) return "loses lines";
    if (rules.mustNotElide.contains(text->objectName())) return "is elided";
    return {};
}

// Follows the leaf up to the region: every flickable must hold it in the
// content it can scroll to, every other clip must hold it whole, and the
// region's viewport must hold whatever finally carries it. Fills in what the
// clips let through and the scroller. Returns why it cannot be reached, or
// empty.
QString reachOf(Leaf& leaf, const QQuickItem* region, const QRectF& viewport) {
    QRectF carried = leaf.drawn;
    leaf.visible = leaf.drawn;
    for (const QQuickItem* p = leaf.item->parentItem(); p && p != region->parentItem(); p = p->parentItem()) {
        const QRectF box = sceneBox(p);
        const QQuickItem* content = isFlickable(p) ? contentItemOf(p) : nullptr;
        if (content && isAncestor(content, leaf.item)) {
            if (!leaf.scroller) leaf.scroller = p;
            const QRectF local = content->mapRectFromScene(carried);
            const double originX = p->property("originX").toReal(), originY = p->property("originY").toReal();
            const double top = originY - p->property("topMargin").toReal();
            const double bottom = originY + p->property("contentHeight").toReal() + p->property("bottomMargin").toReal();
            const double left = originX - p->property("leftMargin").toReal();
            const double right = originX + std::max(p->property("contentWidth").toReal(), p->width()) +
                                 p->property("rightMargin").toReal();
            if (local.top() < top - slack || local.bottom() > bottom + slack || local.left() < left - slack ||
                local.right() > right + slack)
                return "lies beyond what " + nameOf(p) + " scrolls to";
            if (p->clip()) leaf.visible = leaf.visible.intersected(box);
            // From here up the flickable's own box carries it.
            carried = box;
            continue;
        }
        if (p->clip()) {
            if (!inside(carried, box)) return "is cut by " + nameOf(p);
            leaf.visible = leaf.visible.intersected(box);
        }
        if (documentType(p) == QLatin1String("GlassPanel") && !inside(carried, box))
            return "runs out of its panel " + nameOf(p);
    }
    if (!inside(carried, viewport)) return "lies outside the window";
    return {};
}

}  // namespace

QRectF sceneBox(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QStringList layoutProblems(QQuickItem* region, const QRectF& viewport, const LayoutRules& rules) {
    QStringList problems;
    collectShortScrollers(region, viewport, problems);
    QList<Leaf> leaves;
    collect(region, leaves);
    for (Leaf& leaf : leaves) {
        if (isText(leaf.item)) {
            const QString cut = cutOf(leaf, rules);
            if (!cut.isEmpty()) problems << leaf.name + " " + cut;
        } else if (isOwnControl(documentType(leaf.item)) &&
                   leaf.item->width() + slack < leaf.item->implicitWidth()) {
            problems << leaf.name + " is squeezed below its width";
        }
        const QString reach = reachOf(leaf, region, viewport);
        if (!reach.isEmpty()) problems << leaf.name + " " + reach;
    }
    for (int i = 0; i < leaves.size(); ++i) {
        for (int j = i + 1; j < leaves.size(); ++j) {
            const Leaf& a = leaves[i];
            const Leaf& b = leaves[j];
            // Texts that scroll together keep their places; others meet only where both show.
            const bool together = a.scroller == b.scroller;
            if (overlaps(together ? a.drawn : a.visible, together ? b.drawn : b.visible))
                problems << a.name + " and " + b.name + " overlap";
        }
    }
    return problems;
}

}  // namespace tarven::qt::test
