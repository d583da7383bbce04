// What a journey's steps do in the running program: find items by objectName
// anywhere in the window (popups included), click and press keys as a person
// would, wait for the store, and read files with outside programs.
//
// Steps that connect to the store's or the window's signals give the
// connection a context object declared in the steps after what the slot
// uses: the store goes on signalling while the program winds down, also
// after a failed ASSERT has left the steps early.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include "qt/app/program.hpp"
#include "qt/store/store_bridge.hpp"
#include "qt/tests/window/page_probe.hpp"    // clickOn, textOf
#include "qt/tests/window/window_stage.hpp"  // findItem, waitUntil

namespace tarven::qt::journey {

using test::findItem;
using test::textOf;
using test::waitUntil;

QQuickWindow* windowOf(const StartedProgram& program);
// The first item with this objectName in the whole window, or null.
QQuickItem* item(const StartedProgram& program, const QString& objectName);
// Waits up to `timeoutMs` for the item to exist and be visible; null if not.
QQuickItem* waitForItem(const StartedProgram& program, const QString& objectName, int timeoutMs = test::hangGuardMs);
// A left click in the middle of `target`, through the window.
void click(const StartedProgram& program, const QQuickItem* target);
// A key pressed and released in the window.
void press(const StartedProgram& program, Qt::Key key);

// Waits until the store has read its product list and finished every task.
bool waitForIdleStore(const StartedProgram& program, int timeoutMs = test::hangGuardMs);

// The first word of `sha256sum`'s output for the file; empty when it failed.
QString sha256sum(const QString& path);

}  // namespace tarven::qt::journey
