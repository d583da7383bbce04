// Hand-written process reports through the bridge: rows, apps and the work.
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

#include "qt/tests/album/qstring_printer.hpp"
#include "qt/optimiser/core_reports.hpp"
#include "qt/optimiser/optimize_bridge.hpp"

namespace {

using tarven::qt::OptimizeBridge;

// A row as "id|name|app|pids|rss|paused".
QString rowText(const QVariant& entry) {
    // Every pid must come through as a qlonglong, or the row text would hide a type change.
    const QVariantMap row = entry.toMap();
    QStringList pids;
    for (const QVariant& pid : row.value("pids").toList()) {
        EXPECT_EQ(pid.metaType(), QMetaType::fromType<qlonglong>());
        pids << QString::number(pid.toLongLong());
    }
    // QVariantMap keys come back sorted, hence the alphabetical list; any missing or extra key
    // fails the check.
    EXPECT_EQ(row.keys(), QStringList({"app", "id", "name", "paused", "pids", "rss"}));
    EXPECT_EQ(row.value("rss").metaType(), QMetaType::fromType<qlonglong>());
    // A row with any paused pid shows "P", otherwise "-". A group without any measured rss shows
    // -1.
    return QStringList({row.value("id").toString(), row.value("name").toString(), row.value("app").toString(),
                        pids.join(u','), QString::number(row.value("rss").toLongLong()),
                        row.value("paused").toBool() ? "P" : "-"})
        .join(u'|');
}

// An app as "app=pid".
QString appText(const QVariant& entry) {
    const QVariantMap app = entry.toMap();
    EXPECT_EQ(app.keys(), QStringList({"app", "pid"}));
    return app.value("app").toString() + "=" + QString::number(app.value("pid").toLongLong());
}

// One hand-written report and everything the bridge must show after it. A chosen value of -2 means
// chooseWork is not called; a workPid of -1 means no work.
struct Case {
    const char* name;
    QByteArray report;
    qlonglong chosen;  // given to chooseWork unless -2
    QStringList rows;
    QStringList apps;
    qlonglong workPid;
    QString workName;
    bool focusing;
};

// Groups g1 to g30 have pids 1 to 30 and rss 100 to 129; pid 99 has a null rss and so no
// measurement.
QByteArray manyGroups() {
    // 30 measured groups and one without any measurement.
    QByteArray text = R"({"processes":[)";
    for (int i = 0; i < 30; ++i) text += QStringLiteral(R"({"pid":%1,"app":"g%1","rss":%2},)").arg(i + 1).arg(100 + i).toUtf8();
    text += R"({"pid":99,"app":"unmeasured","rss":null}],"paused":[],"front":null,"focus":null})";
    return text;
}

// Largest rss first, so g30 (129) leads down to g1 (100). The unmeasured group sorts last and
// falls past the 30-row cut, so it is missing here.
QStringList manyRows() {
    QStringList rows;
    for (int i = 29; i >= 0; --i) rows << QStringLiteral("g%1|g%1|g%1|%1|%2|-").arg(i + 1).arg(100 + i);
    return rows;
}

// Apps keep all 31 groups, none cut, sorted by QMap in code-unit order: g1, g10 to g19, g2, g20
// and so on, with unmeasured last.
QStringList manyApps() {
    QMap<QString, int> byKey;  // code-unit order of the keys
    for (int i = 0; i < 30; ++i) byKey.insert(QStringLiteral("g%1").arg(i + 1), i + 1);
    byKey.insert("unmeasured", 99);
    QStringList apps;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) apps << it.key() + "=" + QString::number(it.value());
    return apps;
}

// What the cases pin down. Rows are sorted by rss, largest first (Y 1000 before X 100+200), and
// one paused pid marks its row. A null or missing rss is left out of the sum; with none measured
// the row shows -1, after 0. A process without an app gets the id "#pid" and no app entry, and a
// missing pid reads as 0. The front application is left out of the rows but is in the apps and
// becomes the work, unless a choice exists. A focus pid outranks both, but only if apps shows that
// pid. A chosen pid absent from apps gives no work, rather than falling back to the front.
const QList<Case> cases = {
    {"failed report", "{}", -2, {}, {}, -1, "", false},
    {"no processes", R"({"processes":[],"paused":[],"front":null,"focus":null})", -2, {}, {}, -1, "", false},
    {"grouping, sums and paused",
     R"({"processes":[{"pid":10,"name":"x","app":"X","rss":100},{"pid":12,"name":"y","app":"Y","rss":1000},)"
     R"({"pid":11,"name":"x2","app":"X","rss":200}],"paused":[11],"front":null,"focus":null})",
     -2, {"Y|Y|Y|12|1000|-", "X|X|X|10,11|300|P"}, {"X=10", "Y=12"}, -1, "", false},
    {"null and missing rss",
     R"({"processes":[{"pid":20,"app":"Z","rss":null},{"pid":21,"app":"Z","rss":1000},)"
     R"({"pid":22,"app":"W","rss":null},{"pid":23,"app":"W"}],"paused":[],"front":null,"focus":null})",
     -2, {"Z|Z|Z|20,21|1000|-", "W|W|W|22,23|-1|-"}, {"W=22", "Z=20"}, -1, "", false},
    {"rows without an application",
     R"({"processes":[{"pid":4242,"name":"helper","rss":5},{"pid":7,"name":"tool","app":"","rss":9},)"
     R"({"name":"nobody","rss":1}],"paused":[4242],"front":null,"focus":null})",
     -2, {"#7|tool||7|9|-", "#4242|helper||4242|5|P", "#0|nobody||0|1|-"}, {}, -1, "", false},
    {"31 groups give 30 rows", manyGroups(), -2, manyRows(), manyApps(), -1, "", false},
    {"0 before -1",
     R"({"processes":[{"pid":1,"app":"none"},{"pid":2,"app":"zero","rss":0}],"paused":[],"front":null,"focus":null})",
     -2, {"zero|zero|zero|2|0|-", "none|none|none|1|-1|-"}, {"none=1", "zero=2"}, -1, "", false},
    {"front application out of rows, in apps, and the work",
     R"({"processes":[{"pid":30,"app":"A","rss":1},{"pid":31,"app":"A","rss":1},{"pid":32,"app":"B","rss":1}],)"
     R"("paused":[],"front":30,"focus":null})",
     -2, {"B|B|B|32|1|-"}, {"A=30", "B=32"}, 30, "A", false},
    {"apps in code-unit order, first pid wins",
     R"({"processes":[{"pid":1,"app":"b"},{"pid":2,"app":"Zed"},{"pid":3,"app":"a"},{"pid":4,"app":"b"},)"
     R"({"pid":5,"app":"\u00e9"}],"paused":[],"front":null,"focus":null})",
     -2, {"Zed|Zed|Zed|2|-1|-", "a|a|a|3|-1|-", "b|b|b|1,4|-1|-", "\u00e9|\u00e9|\u00e9|5|-1|-"},
     {"Zed=2", "a=3", "b=1", "\u00e9=5"}, -1, "", false},
    {"focus comes first",
     R"({"processes":[{"pid":40,"app":"A"},{"pid":41,"app":"B"}],"paused":[],"front":40,"focus":41})",
     40, {"B|B|B|41|-1|-"}, {"A=40", "B=41"}, 41, "B", true},
    {"focus not the pid apps shows: no work",
     R"({"processes":[{"pid":50,"app":"A"},{"pid":51,"app":"A"}],"paused":[],"front":null,"focus":51})",
     50, {"A|A|A|50,51|-1|-"}, {"A=50"}, -1, "", true},
    {"chosen before front",
     R"({"processes":[{"pid":60,"app":"A"},{"pid":61,"app":"B"}],"paused":[],"front":60,"focus":null})",
     61, {"B|B|B|61|-1|-"}, {"A=60", "B=61"}, 61, "B", false},
    {"chosen not in apps: no falling through to front",
     R"({"processes":[{"pid":70,"app":"A"},{"pid":71,"app":"B"}],"paused":[],"front":70,"focus":null})",
     99, {"B|B|B|71|-1|-"}, {"A=70", "B=71"}, -1, "", false},
};

// Each case gets a fresh bridge. chooseWork announces processesChanged itself, which is why a case
// with a choice sees two signals.
TEST(ProcessRows, ReportsThroughTheBridge) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptimizeBridge bridge;
        QSignalSpy changed(&bridge, &OptimizeBridge::processesChanged);
        if (c.chosen != -2) bridge.chooseWork(c.chosen);
        bridge.applyProcesses(QJsonDocument::fromJson(c.report).object());
        EXPECT_EQ(changed.count(), c.chosen != -2 ? 2 : 1);

        QStringList rows;
        for (const QVariant& row : bridge.rows()) rows << rowText(row);
        QStringList apps;
        for (const QVariant& app : bridge.apps()) apps << appText(app);
        // Equal sizes share no order; the cases above have none.
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(apps, c.apps);
        EXPECT_EQ(bridge.workPid(), c.workPid);
        EXPECT_EQ(bridge.workName(), c.workName);
        EXPECT_EQ(bridge.focusing(), c.focusing);
    }
}

// The choice of pid 80 outlives an empty report, which clears rows, apps and focus and leaves no
// work. It comes back as the work once pid 80 is among the apps again.
TEST(ProcessRows, ANewReportReplacesTheOldOneButKeepsTheChoice) {
    OptimizeBridge bridge;
    bridge.chooseWork(80);
    bridge.applyProcesses(QJsonDocument::fromJson(
        R"({"processes":[{"pid":80,"app":"A"}],"paused":[80],"front":null,"focus":80})").object());
    EXPECT_EQ(bridge.rows().size(), 1);
    EXPECT_TRUE(bridge.focusing());
    bridge.applyProcesses({});
    EXPECT_TRUE(bridge.rows().isEmpty());
    EXPECT_TRUE(bridge.apps().isEmpty());
    EXPECT_FALSE(bridge.focusing());
    EXPECT_EQ(bridge.workPid(), -1);
    // A report without paused, front or focus keys is taken as having none of them.
    bridge.applyProcesses(QJsonDocument::fromJson(R"({"processes":[{"pid":80,"app":"A"}]})").object());
    EXPECT_EQ(bridge.workPid(), 80);
}

}  // namespace

namespace {

// jsonInteger: the integer 2^53+1 must come through exactly, not rounded as a double would be.
// Values beyond qint64 clamp to its limits. Null, a missing key or text all give 0.
TEST(ProcessRows, ReportNumbersAsIntegers) {
    const QJsonObject numbers = QJsonDocument::fromJson(
        R"({"small":5,"exact":9007199254740993,"huge":1e300,"tiny":-1e300,"null":null,"text":"7"})").object();
    using tarven::qt::jsonInteger;
    EXPECT_EQ(jsonInteger(numbers.value("small")), 5);
    EXPECT_EQ(jsonInteger(numbers.value("exact")), 9007199254740993LL);
    EXPECT_EQ(jsonInteger(numbers.value("huge")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(jsonInteger(numbers.value("tiny")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(jsonInteger(numbers.value("null")), 0);
    EXPECT_EQ(jsonInteger(numbers.value("missing")), 0);
    EXPECT_EQ(jsonInteger(numbers.value("text")), 0);
}

}  // namespace
