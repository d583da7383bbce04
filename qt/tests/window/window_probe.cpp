#include "window_probe.hpp"

#include "window_stage.hpp"

#include <algorithm>
#include <cmath>

#include <QDeadlineTimer>
#include <QTest>

namespace tarven::qt::test {

QString documentType(const QObject* object) {
    const QString name = QString::fromLatin1(object->metaObject()->className());
    const qsizetype cut = name.indexOf("_QMLTYPE_");
    return cut < 0 ? name : name.left(cut);
}

QList<QQuickItem*> labelsOf(QQuickItem* sidebar) {
    QList<QQuickItem*> labels;
    for (int i = 0; i < 11; ++i) {
        QQuickItem* row = findItem(sidebar, "row" + QString::number(i));
        if (!row) continue;
        for (QQuickItem* child : row->childItems())
            if (child->inherits("QQuickText")) labels << child;
    }
    return labels;
}

SpringTrace followUntilSettled(const std::function<double()>& value, double target, int timeoutMs,
                               double tolerance) {
    SpringTrace trace;
    const double start = value();
    const double direction = target >= start ? 1.0 : -1.0;
    trace.peak = trace.trough = trace.last = start;
    QDeadlineTimer deadline(timeoutMs);
    int restingSamples = 0;
    while (!deadline.hasExpired()) {
        QTest::qWait(4);
        const double now = value();
        if (now != trace.last) ++trace.frames;
        if ((now - trace.peak) * direction > 0) trace.peak = now;
        if ((now - trace.trough) * direction < 0) trace.trough = now;
        restingSamples = std::abs(now - target) < tolerance && (tolerance > 0.01 || now == trace.last) ? restingSamples + 1 : 0;
        trace.last = now;
        if (restingSamples >= (tolerance > 0.01 ? 1 : 10)) {
            trace.settled = true;
            break;
        }
    }
    return trace;
}

QImage grabSettled(QQuickWindow* window) {
    QTest::qWait(50);
    return window->grabWindow();
}

bool closeTo(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

double meanLightness(const QImage& image, const QRect& area) {
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++count) sum += double(image.pixelColor(x, y).lightnessF());
    return count ? sum / count : 0;
}

}  // namespace tarven::qt::test
