// Owning handles for the core objects that the store keeps or drives, and
// the small conversions between Qt texts and the core's UTF-8 views.
#pragma once

#include <memory>

#include <QByteArray>
#include <QJsonObject>

#include <tarven/tarven.h>

namespace tarven::qt {

struct ManifestDeleter {
    void operator()(tarven_manifest* manifest) const noexcept { tarven_manifest_free(manifest); }
};
using ManifestHandle = std::unique_ptr<tarven_manifest, ManifestDeleter>;

struct OperationDeleter {
    void operator()(tarven_op* operation) const noexcept { tarven_op_free(operation); }
};
using OperationHandle = std::unique_ptr<tarven_op, OperationDeleter>;

// A view of `bytes`; an empty array gives a zero-length view on an empty
// text, never a NULL pointer.
tarven_view viewOf(const QByteArray& bytes) noexcept;

// A fresh error record.
tarven_error freshError() noexcept;

// The object of a JSON document's bytes; anything else gives an empty object.
QJsonObject jsonObjectOf(const QByteArray& bytes);

}  // namespace tarven::qt
