/*
 * Turns the optional core result into the store's outcome, with a fallback for each missing field.
 */
#include "qt/store/install_outcome.hpp"

namespace tarven::qt {

InstallOutcome installOutcome(const std::optional<QJsonObject>& result, const QString& unreadMessage,
                              const QString& noMessage) {
    const QJsonObject object = result.value_or(QJsonObject());
    InstallOutcome outcome;
    outcome.ok = object.value("ok").toBool(false);
    // With no result the unread message is used; a result that was read but has no string message
    // gets noMessage.
    outcome.message = object.value("message").toString(result ? noMessage : unreadMessage);
    outcome.kind = outcome.ok ? QStringLiteral("DONE")
                              : object.value("kind").toString(QStringLiteral("INSTALL"));
    return outcome;
}

}  // namespace tarven::qt
