/*
 * Maps an agent call's failure word to the window's sentence through a chain of exact,
 * case-sensitive comparisons, where the first match returns.
 */
#include "qt/store/agent_failure_text.hpp"

#include <QObject>

namespace tarven::qt {

QString agentFailureText(const QString& failure) {
    // A null string, so the window shows no failure at all.
    if (failure == QLatin1String("NONE")) return QString();
    if (failure == QLatin1String("NOT_RUNNING")) return QObject::tr("Pelmont Agent is not running.");
    if (failure == QLatin1String("NO_API")) return QObject::tr("Pelmont Agent is not set up in this folder.");
    if (failure == QLatin1String("UNAUTHORISED"))
        return QObject::tr("Pelmont Agent refused the connection. Check the Pelmont Agent folder.");
    if (failure == QLatin1String("BUSY")) return QObject::tr("Pelmont Agent is busy. Try again in a moment.");
    if (failure == QLatin1String("LOCKED")) return QObject::tr("Pelmont Agent is locked by another action.");
    if (failure == QLatin1String("NOT_CONFIRMED")) return QObject::tr("The action was not confirmed.");
    if (failure == QLatin1String("CANCELLED")) return QObject::tr("Stopped.");
    if (failure == QLatin1String("PORT_TAKEN"))
        return QObject::tr("Another program holds Pelmont Agent's port, so Pelmont sent it nothing.");
    if (failure == QLatin1String("CONFIG_NOT_TRUSTED"))
        return QObject::tr(
            "The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not "
            "read it.");
    // Any word not matched above lands here, such as "UNEXPECTED" or "busy" in lower case.
    return QObject::tr("Pelmont Agent answered in a way Pelmont does not understand.");
}

}  // namespace tarven::qt
