// Whether the window can have a display, decided before any Qt GUI object
// exists: without one, Qt's platform plug-in would end the program with an
// abort and a core dump instead of a word to the user.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tarven::qt {

// True when a platform was named (QT_QPA_PLATFORM, or -platform among the
// arguments) or a display is set (DISPLAY, WAYLAND_DISPLAY), so that Qt may
// open the window.
bool displayNamed(const QStringList& arguments, const QProcessEnvironment& environment);

// The one sentence for a start without a display, naming `program`.
QString noDisplaySentence(const QString& program);

// While it lives, a fatal Qt message (a display that was named but cannot be
// reached, a platform plug-in that cannot be loaded) ends the program with
// status 1 and the sentence above, where Qt would abort.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const QString& program);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

}  // namespace tarven::qt
