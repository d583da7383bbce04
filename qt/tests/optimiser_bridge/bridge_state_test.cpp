// The bridge's face to the page: initial values, the order of its signals and
// properties, when busy and outcome are announced, and byte formatting.
#include <QCoreApplication>
#include <QLocale>
#include <QMetaProperty>
#include <QTest>

#include <gtest/gtest.h>

#include "qt/optimiser/optimize_bridge.hpp"
#include "hang_guard.hpp"
#include "signal_log.hpp"
#include "core/tests/support/sandbox.hpp"

namespace {

using tarven::qt::OptimizeBridge;
using tarven::test::SignalLog;

TEST(BridgeState, InitialValuesAndAnnouncements) {
    OptimizeBridge bridge;
    const QMetaObject* meta = bridge.metaObject();

    // Starting at methodOffset skips QObject's own signals, so only the bridge's signals are
    // listed, in the order they are declared.
    QStringList signalNames;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal) signalNames << QString::fromLatin1(meta->method(i).name());
    }
    EXPECT_EQ(signalNames, QStringList({"memoryChanged", "processesChanged", "scratchChanged", "busyChanged",
                                        "outcomeChanged"}));

    // For each property: its name, its value on a fresh bridge with the exact variant type, and
    // the signal that announces it.
    struct Expected {
        const char* name;
        QVariant value;
        const char* notify;
    };
    // Listed in declaration order, because the loop below reads the properties by index from
    // propertyOffset.
    const QList<Expected> expected = {
        {"available", qlonglong(-1), "memoryChanged"},     {"freed", qlonglong(-1), "memoryChanged"},
        {"rows", QVariantList(), "processesChanged"},      {"apps", QVariantList(), "processesChanged"},
        {"workPid", qlonglong(-1), "processesChanged"},    {"workName", QString(), "processesChanged"},
        {"focusing", false, "processesChanged"},           {"scratchBytes", qlonglong(-1), "scratchChanged"},
        {"oldBytes", qlonglong(-1), "scratchChanged"},     {"oldFiles", qlonglong(-1), "scratchChanged"},
        {"busy", false, "busyChanged"},                    {"outcome", QString(), "outcomeChanged"},
        {"movedCount", 0, "outcomeChanged"},
    };
    // Checked first, so the indexed loop cannot run past the bridge's own properties or leave any
    // of them unchecked.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + static_cast<int>(i));
        EXPECT_STREQ(property.name(), expected[i].name);
        // Every property is read-only to the page; it changes only through the bridge's methods.
        EXPECT_FALSE(property.isWritable()) << property.name();
        EXPECT_EQ(property.notifySignal().name(), QByteArray(expected[i].notify)) << property.name();
        const QVariant value = property.read(&bridge);
        // The type is compared on its own, so an int where a qlonglong is expected fails even if
        // the values compare equal.
        EXPECT_EQ(value.metaType(), expected[i].value.metaType()) << property.name();
        EXPECT_EQ(value, expected[i].value) << property.name();
    }

    // No old paths known: a clean-up does nothing at all.
    SignalLog log(bridge);
    bridge.cleanUp();
    // Anything that cleanUp queued is delivered before the log is checked, so a late signal cannot
    // slip past.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.names.isEmpty()) << log.names.join(u' ').toStdString();
    EXPECT_FALSE(bridge.busy());
}

TEST(BridgeState, BusyOnlyOnChangeAndEveryOutcomeAnnounced) {
    TARVEN_RUN_IN_SANDBOX();
    OptimizeBridge bridge;
    SignalLog log(bridge);

    // The second reading starts while busy is already on, so only one busyChanged appears. The
    // pinned order then has busy going off before both scratch reports are announced.
    bridge.readScratch();
    bridge.readScratch();
    EXPECT_TRUE(bridge.busy());
    EXPECT_EQ(log.names, QStringList({"busyChanged"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("scratchChanged") == 2; }, tarven::test::hangGuardMs));
    EXPECT_FALSE(bridge.busy());
    EXPECT_EQ(log.names, QStringList({"busyChanged", "busyChanged", "scratchChanged", "scratchChanged"}));

    // Two equal outcomes: announced twice, each followed by a fresh report.
    log.names.clear();
    // Pausing a row that does not exist fails. Each call announces its outcome, even when it
    // equals the last one, and each is followed by its own process report.
    bridge.pause({QStringLiteral("nope")});
    bridge.pause({QStringLiteral("nope")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("processesChanged") == 2; }, tarven::test::hangGuardMs));
    EXPECT_EQ(log.count("outcomeChanged"), 2);
    EXPECT_EQ(bridge.outcome(), QStringLiteral("failed"));
    EXPECT_EQ(bridge.movedCount(), 0);
}

TEST(BridgeState, BytesFollowTheSystemLocale) {
    OptimizeBridge bridge;
    const QLocale system = QLocale::system();
    // Covers zero, both sides of 1024, a fraction of a kilobyte, one megabyte, five gigabytes and
    // 2^62.
    for (const qlonglong value : {0LL, 1LL, 512LL, 1023LL, 1024LL, 1536LL, 1048576LL, 5LL << 30, 1LL << 62}) {
        // The bridge must match QLocale's traditional format, based on 1024, with one decimal,
        // whatever the system locale is.
        EXPECT_EQ(bridge.bytes(value), system.formattedDataSize(value, 1, QLocale::DataSizeTraditionalFormat))
            << value;
    }
    if (system.name() != QStringLiteral("C")) GTEST_SKIP() << "the pinned texts hold for the C locale (LC_ALL=C.UTF-8)";
    EXPECT_EQ(bridge.bytes(1536), QStringLiteral("1.5 kB"));
    // Below 1024 the count is shown whole, in bytes, with no decimal.
    EXPECT_EQ(bridge.bytes(512), QStringLiteral("512 bytes"));
}

}  // namespace
