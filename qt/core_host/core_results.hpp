// Core results as Qt values.
#pragma once

#include <QByteArray>
#include <QString>

#include <tarven/tarven.h>

namespace tarven::qt {

// The bytes of a buffer that the core filled. The buffer is released with
// tarven_buffer_free in every case; a NULL buffer gives an empty array.
QByteArray takeCoreBuffer(tarven_buffer& buffer);

// The message of a core error record (its text up to the first NUL, or all
// of the field when it holds none), or `fallback` when that is empty.
QString coreErrorText(const tarven_error& error, const QString& fallback);

}  // namespace tarven::qt
