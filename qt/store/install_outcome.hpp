// What an install ended with, as the store reports it, from the core's
// install result.
#pragma once

#include <optional>

#include <QJsonObject>
#include <QString>

namespace tarven::qt {

struct InstallOutcome {
    bool ok = false;
    QString message;
    // "DONE" for a success; otherwise the result's failure kind, "INSTALL"
    // when it names none.
    QString kind;
};

// `result` is empty when the install result could not be read; then
// `unreadMessage` is the message. `noMessage` stands in for a result that
// carries no "message".
InstallOutcome installOutcome(const std::optional<QJsonObject>& result, const QString& unreadMessage,
                              const QString& noMessage);

}  // namespace tarven::qt
