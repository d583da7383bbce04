/*
 * Checks for a display before Qt starts and, while a DisplayFailureGuard lives, turns a fatal Qt
 * message into a one-line exit. The guard's sentence and the handler it replaced are kept in
 * file-level variables that the handler reads.
 */
#include "qt/app/window_display.hpp"

#include <cstdio>
#include <cstdlib>

#include <QtGlobal>

namespace tarven::qt {
namespace {

QtMessageHandler previousHandler = nullptr;
QByteArray guardedSentence;

void endInsteadOfAborting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The previous handler still gets the message first, so it is logged as usual. _Exit then ends
    // the process before Qt's own abort, skipping destructors and atexit handlers.
    if (previousHandler) previousHandler(type, context, message);
    if (type != QtFatalMsg) return;
    std::fputs(guardedSentence.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

bool displayNamed(const QStringList& arguments, const QProcessEnvironment& environment) {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!environment.value(QString::fromLatin1(variable)).isEmpty()) return true;
    }
    // Qt takes "-platform NAME" (or "--platform NAME") from the arguments.
    for (qsizetype at = 1; at + 1 < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if ((argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) &&
            !arguments[at + 1].isEmpty())
            return true;
    }
    return false;
}

QString noDisplaySentence(const QString& program) {
    return QStringLiteral("%1: no display is available for the window; to draw its first frame without one, run "
                          "it with --smoke FILE.png and QT_QPA_PLATFORM=offscreen (the offscreen platform).")
        .arg(program);
}

DisplayFailureGuard::DisplayFailureGuard(const QString& program) {
    guardedSentence = noDisplaySentence(program).toLocal8Bit() + '\n';
    previousHandler = qInstallMessageHandler(endInsteadOfAborting);
}

DisplayFailureGuard::~DisplayFailureGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace tarven::qt
