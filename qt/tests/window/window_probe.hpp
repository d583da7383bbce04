// Small readers of a loaded window for the tests: a document's type, the
// sidebar's labels, a spring followed frame by frame, and image sampling.
#pragma once

#include <functional>
#include <ostream>

#include <QColor>
#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

// Lets test failures print texts.
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

namespace tarven::qt::test {

// The document a QML object was made from ("Sidebar" for Sidebar_QMLTYPE_3).
QString documentType(const QObject* object);

// The sidebar's page labels, in order.
QList<QQuickItem*> labelsOf(QQuickItem* sidebar);

struct SpringTrace {
    bool settled = false;
    int frames = 0;      // distinct values seen on the way
    double peak = 0;     // furthest value in the direction of travel
    double trough = 0;   // furthest value against it
    double last = 0;
};

// Samples `value` frame by frame while the animations run until it rests at
// `target`. The animations' clock moves one frame per sample, whatever the
// wall clock does; `timeoutMs` is animation time. `tolerance` is how near
// counts as resting.
SpringTrace followUntilSettled(const std::function<double()>& value, double target, int timeoutMs = 4000,
                               double tolerance = 0.01);

QImage grabSettled(QQuickWindow* window);
bool closeTo(const QColor& a, const QColor& b, int tolerance);
double meanLightness(const QImage& image, const QRect& area);

}  // namespace tarven::qt::test
