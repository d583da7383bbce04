/*
 * Drives the running program through its window. Items are looked up by objectName under the
 * window's content item, input goes to the window, and the waits poll the store's state until a
 * condition holds or the timeout passes.
 */
#include "journey_steps.hpp"

#include <QProcess>
#include <QTest>


namespace tarven::qt::journey {

QQuickWindow* windowOf(const StartedProgram& program) { return qobject_cast<QQuickWindow*>(program.window); }

QQuickItem* item(const StartedProgram& program, const QString& objectName) {
    QQuickWindow* window = windowOf(program);
    return window ? findItem(window->contentItem(), objectName) : nullptr;
}

QQuickItem* waitForItem(const StartedProgram& program, const QString& objectName, int timeoutMs) {
    QQuickItem* found = nullptr;
    // The lambda stores each lookup in `found`, so the item seen on the last poll is the one
    // returned.
    waitUntil([&] { return (found = item(program, objectName)) && found->isVisible(); }, timeoutMs);
    // Visibility is checked again because the wait's own result is ignored: an item that exists
    // but never showed gives null.
    return found && found->isVisible() ? found : nullptr;
}

void click(const StartedProgram& program, const QQuickItem* target) { test::clickOn(windowOf(program), target); }

void press(const StartedProgram& program, Qt::Key key) { QTest::keyClick(windowOf(program), key); }

bool waitForIdleStore(const StartedProgram& program, int timeoutMs) {
    const StoreBridge& store = program.store;
    // Both parts are needed: a store that is not busy may still not have read its product list.
    return waitUntil([&] { return store.brandListLoaded() && !store.busy(); }, timeoutMs);
}

QString sha256sum(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    // Allows up to 30 seconds. A timeout or a non-zero exit gives an empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    // `sha256sum` prints the hash, then spaces, then the path, so the first space-separated field
    // is the hash.
    return QString::fromLatin1(process.readAllStandardOutput()).section(u' ', 0, 0);
}

}  // namespace tarven::qt::journey
