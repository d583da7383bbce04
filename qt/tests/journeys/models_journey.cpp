/*
 * Helpers for the Models-page journeys. They build the steady fixtures with a Python script before
 * the program starts, record the store's busy texts through a signal connection that lives as long
 * as the recorder, and reach pages by their sidebar key and parts by objectName. Most lookups
 * return null or empty for a null root instead of failing, so a missing item shows up as a failed
 * expectation.
 */
#include "models_journey.hpp"

#include <cstdlib>

#include <QQmlProperty>
#include <QTest>
#include <QVariant>

#include "qt/tests/window/page_probe.hpp"

namespace tarven::qt::journey {

void ModelsJourney::useSteadyFixtures() {
    const QString notes = home() + QStringLiteral("/release-notes");
    // The two macros are string literals joined at compile time around the quotes. The script gets
    // four single-quoted arguments: the base manifest, the server's files folder, the server's
    // https root, and the release notes folder.
    const std::string command = "/usr/bin/python3 '" TARVEN_MODELS_JOURNEY_FIXTURES "' '" TARVEN_BASE_MANIFEST "' '" +
                                server().folder() + "/files' '" + server().https("") + "' '" + notes.toStdString() +
                                "'";
    // ASSERT inside a void helper only returns from the helper. On failure the environment
    // variable below is never set.
    ASSERT_EQ(std::system(command.c_str()), 0) << "the update journey's fixtures could not be built";
    qputenv("TARVEN_CHANGELOG_FIXTURE", notes.toLocal8Bit());
}

int ModelsJourney::runWatched(const QString& productList, const JourneySteps& firstLook, const JourneySteps& steps) {
    // No extra program arguments. `firstLook` goes in as the hook that runs before the event loop
    // turns.
    return runProgram(productList, steps, {}, firstLook);
}

BusyTexts::BusyTexts(const StoreBridge& store) {
    // The connection has no context object, so the destructor must disconnect it before `this` and
    // `store` go away. busyChanged also fires for progress, so a text is kept only the first time
    // it is seen while busy.
    connection_ = QObject::connect(&store, &StoreBridge::busyChanged, [this, &store] {
        if (store.busy() && !seen_.contains(store.busyText())) seen_ << store.busyText();
    });
}

BusyTexts::~BusyTexts() { QObject::disconnect(connection_); }

QQuickItem* pageOf(const StartedProgram& program, const QString& key) {
    QQuickItem* stack = item(program, QStringLiteral("pageStack"));
    // A key missing from the sidebar keys gives index -1.
    const int index = test::pageKeys().indexOf(key);
    return test::pageOfStack(stack, index);
}

QQuickItem* showPage(const StartedProgram& program, const QString& key) {
    // Called through the meta-object because showPage is defined on the QML window, with the key
    // wrapped as a QVariant.
    QMetaObject::invokeMethod(program.window, "showPage", Q_ARG(QVariant, QVariant(key)));
    QQuickItem* page = pageOf(program, key);
    // With a null page the condition never holds and the wait runs to its limit.
    waitUntil([page] { return page && page->isVisible(); });
    settle();
    return page;
}

QQuickItem* part(QQuickItem* root, const QString& objectName) { return root ? findItem(root, objectName) : nullptr; }

QList<QQuickItem*> parts(QQuickItem* root, const QString& objectName) {
    return root ? test::itemsNamed(root, objectName) : QList<QQuickItem*>();
}

QString textOf(QQuickItem* root, const QString& objectName) { return journey::textOf(part(root, objectName)); }

bool usable(QQuickItem* root, const QString& objectName) {
    const QQuickItem* found = part(root, objectName);
    return found && found->isVisible() && found->isEnabled();
}

// Spins the event loop for 50 ms.
void settle() { QTest::qWait(50); }

}  // namespace tarven::qt::journey
