// What the Models, Updates, Library and Arcade journeys add to the program journey:
// a look at the window before the event loop first turns (while the store
// still starts), the pages found by their sidebar key, their parts by name,
// and a fixture of one brand a version behind with release notes beside it.
#pragma once

#include <functional>

#include <QList>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include "program_journey.hpp"
#include "qt/tests/support/qt_printers.hpp"
#include "journey_steps.hpp"
#include "qt/store/store_bridge.hpp"

namespace tarven::qt::journey {

class ModelsJourney : public ProgramJourney {
protected:
    // Builds steady.json, steady/merrin-1.2.0.jar and -1.3.0.jar on the
    // server and the release notes folder (make_models_journey_fixtures.py),
    // and makes the program read its release notes from that folder.
    void useSteadyFixtures();

    // As runProgram, but `firstLook` sees the window just before the event
    // loop turns, before the store has answered anything.
    int runWatched(const QString& productList, const JourneySteps& firstLook, const JourneySteps& steps);
};

// Every busy text the store shows from now on, each once, in order: a quick
// task may begin and end within one click's event processing.
class BusyTexts {
public:
    explicit BusyTexts(const StoreBridge& store);
    ~BusyTexts();
    BusyTexts(const BusyTexts&) = delete;
    BusyTexts& operator=(const BusyTexts&) = delete;
    QStringList seen() const { return seen_; }

private:
    QMetaObject::Connection connection_;
    QStringList seen_;
};

// The page of the window's stack for this sidebar key, or null.
QQuickItem* pageOf(const StartedProgram& program, const QString& key);
// Shows the page through Main's showPage and lets it lay out; the page.
QQuickItem* showPage(const StartedProgram& program, const QString& key);
// The first item with this objectName under `root`, or null.
QQuickItem* part(QQuickItem* root, const QString& objectName);
// Every item with this objectName under `root`, in tree order.
QList<QQuickItem*> parts(QQuickItem* root, const QString& objectName);
// The text of the named part under `root`; empty when there is none.
QString textOf(QQuickItem* root, const QString& objectName);
// Whether the named part exists, is visible and is enabled.
bool usable(QQuickItem* root, const QString& objectName);
// Lets pending bindings and layouts run.
void settle();

}  // namespace tarven::qt::journey
