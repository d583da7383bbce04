/*
 * Maps an install-state name to translated display text with a linear search of a fixed table. The
 * table's strings are only marked for translation and are translated when the function is called.
 */
#include "qt/models/install_state_text.hpp"

#include <QCoreApplication>

namespace tarven::qt {

namespace {

struct StateWords {
    const char* state;
    const char* text;
};

constexpr StateWords stateWords[] = {
    {"NOT_INSTALLED", QT_TRANSLATE_NOOP("BrandModel", "Not installed")},
    {"UP_TO_DATE", QT_TRANSLATE_NOOP("BrandModel", "Up to date")},
    {"UPDATE_AVAILABLE", QT_TRANSLATE_NOOP("BrandModel", "Update available")},
    {"INSTALLED_VERSION_UNCLEAR", QT_TRANSLATE_NOOP("BrandModel", "Installed, version unclear")},
};

}  // namespace

QString installStateText(const QString& state) {
    // The fallback for a name not in the table, which includes the empty name.
    const char* text = QT_TRANSLATE_NOOP("BrandModel", "Unavailable");
    for (const StateWords& words : stateWords) {
        // Only the first equal entry counts; the names are compared exactly, so "up_to_date" reads
        // "Unavailable".
        if (state == QLatin1String(words.state)) {
            text = words.text;
            break;
        }
    }
    // QT_TRANSLATE_NOOP leaves the source text unchanged, so the lookup happens here under the
    // same context.
    return QCoreApplication::translate("BrandModel", text);
}

}  // namespace tarven::qt
