#include "window_probe.hpp"

#include "window_stage.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QAnimationDriver>
#include <QCoreApplication>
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

namespace {

// Animation time that moves only when the test steps it: a spring is then
// seen frame by frame however busy the machine is, and no frame is skipped
// because the test was slow to look.
class SteppedAnimationClock : public QAnimationDriver {
public:
    SteppedAnimationClock() { install(); }
    ~SteppedAnimationClock() override { uninstall(); }
    SteppedAnimationClock(const SteppedAnimationClock&) = delete;
    SteppedAnimationClock& operator=(const SteppedAnimationClock&) = delete;

    void step(int ms) {
        if (!isRunning()) return;
        now_ += ms;
        advance();
    }
    qint64 elapsed() const override { return now_; }

protected:
    void start() override {
        now_ = 0;
        QAnimationDriver::start();
    }

private:
    qint64 now_ = 0;
};

// One frame of a 60 Hz display.
constexpr int frameMs = 16;

}  // namespace

SpringTrace followUntilSettled(const std::function<double()>& value, double target, int timeoutMs,
                               double tolerance) {
    SpringTrace trace;
    const double start = value();
    const double direction = target >= start ? 1.0 : -1.0;
    trace.peak = trace.trough = trace.last = start;
    SteppedAnimationClock clock;
    // Only bounds a wait for an animation that never starts.
    const QDeadlineTimer hangGuard(std::chrono::minutes(1));
    int restingSamples = 0;
    for (int elapsedMs = 0; elapsedMs < timeoutMs && !hangGuard.hasExpired();) {
        if (clock.isRunning()) {
            // What the last frame changed (a polish, a binding) is applied first.
            QCoreApplication::processEvents();
            clock.step(frameMs);
            elapsedMs += frameMs;
        } else {
            // Nothing animates yet, or any more: what starts one (a timer, a
            // polish) comes on the wall clock.
            QTest::qWait(frameMs);
        }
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
