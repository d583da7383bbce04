// The stand-ins must not drift from the classes they stand for: a document
// that binds to a name the real object lacks, or a test that passes because
// a stand-in announces a change the real object never does, is caught here
// from the meta-objects alone.
//
// A bridge's stand-in matches when its properties (name, type, notify
// signal, constant, writable) and its public methods (signals, slots and
// invokables, by signature and return type) are exactly those of the real
// bridge: a document that writes a property the real bridge only reads must
// fail against the stand-in too. The worker relay matches when it emits
// exactly the worker's signals in the worker's order: it receives them, so
// the worker's slots are none of its business.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "qt/album/album_bridge.hpp"
#include "qt/optimiser/optimize_bridge.hpp"
#include "stand_in_album.hpp"
#include "stand_in_optimize.hpp"
#include "stand_in_store.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/store/store_worker.hpp"
#include "qt/tests/support/worker_relay.hpp"

namespace tarven::qt::test {
namespace {

enum class Surface { Bridge, RelayedSignals };

const char* kindOf(QMetaMethod::MethodType type) {
    switch (type) {
        case QMetaMethod::Signal: return "signal";
        case QMetaMethod::Slot: return "slot";
        case QMetaMethod::Constructor: return "constructor";
        default: return "invokable";
    }
}

// What a class declares itself (QObject's own members left out), one line
// per member, in declaration order.
std::vector<std::string> surfaceOf(const QMetaObject& meta, Surface surface) {
    std::vector<std::string> lines;
    if (surface == Surface::Bridge) {
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            std::string line = std::string("property ") + property.typeName() + " " + property.name();
            if (property.hasNotifySignal()) line += " notify " + property.notifySignal().name().toStdString();
            if (property.isConstant()) line += " constant";
            if (property.isWritable()) line += " writable";
            lines.push_back(line);
        }
    }
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.access() != QMetaMethod::Public) continue;
        if (surface == Surface::RelayedSignals && method.methodType() != QMetaMethod::Signal) continue;
        lines.push_back(std::string(kindOf(method.methodType())) + " " + method.typeName() + " " +
                        method.methodSignature().toStdString());
    }
    return lines;
}

std::vector<std::string> missingFrom(std::vector<std::string> wanted, std::vector<std::string> present) {
    std::sort(wanted.begin(), wanted.end());
    std::sort(present.begin(), present.end());
    std::vector<std::string> missing;
    std::set_difference(wanted.begin(), wanted.end(), present.begin(), present.end(), std::back_inserter(missing));
    return missing;
}

struct Pair {
    const char* name;
    const QMetaObject* real;
    const QMetaObject* standIn;
    Surface surface;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

class StandInMatch : public ::testing::TestWithParam<Pair> {};

TEST_P(StandInMatch, HasExactlyTheRealClassSurface) {
    const Pair& pair = GetParam();
    const std::vector<std::string> real = surfaceOf(*pair.real, pair.surface);
    const std::vector<std::string> standIn = surfaceOf(*pair.standIn, pair.surface);
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(missingFrom(real, standIn), std::vector<std::string>{})
        << pair.standIn->className() << " lacks these members of " << pair.real->className();
    EXPECT_EQ(missingFrom(standIn, real), std::vector<std::string>{})
        << pair.standIn->className() << " has these members that " << pair.real->className() << " lacks";
    // A relay logs events in the order they are declared; keep them in step.
    if (pair.surface == Surface::RelayedSignals) {
        EXPECT_EQ(standIn, real);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, StandInMatch,
    ::testing::Values(Pair{"Store", &StoreBridge::staticMetaObject, &StandInStore::staticMetaObject, Surface::Bridge},
                      Pair{"Album", &AlbumBridge::staticMetaObject, &StandInAlbum::staticMetaObject, Surface::Bridge},
                      Pair{"Optimize", &OptimizeBridge::staticMetaObject, &StandInOptimize::staticMetaObject,
                           Surface::Bridge},
                      Pair{"WorkerRelay", &StoreWorker::staticMetaObject, &tarven::test::WorkerRelay::staticMetaObject,
                           Surface::RelayedSignals}),
    [](const ::testing::TestParamInfo<Pair>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace tarven::qt::test
