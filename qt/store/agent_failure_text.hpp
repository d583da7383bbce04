// The sentence that the window shows for the failure word of an agent call.
#pragma once

#include <QString>

namespace tarven::qt {

// "NONE" gives an empty text; every word outside the known ones, "UNEXPECTED"
// included, the sentence of an answer not understood. Besides the core's
// words the worker adds "CANCELLED", "PORT_TAKEN" (a program of another
// user listens on the agent's port) and "CONFIG_NOT_TRUSTED" (the agent's
// configuration file is a link or another user's, so it was not read). The
// words are compared exactly. Worded in the context "QObject".
QString agentFailureText(const QString& failure);

}  // namespace tarven::qt
