#include "qt/store/core_handles.hpp"

#include <QJsonDocument>

namespace tarven::qt {

tarven_view viewOf(const QByteArray& bytes) noexcept {
    // constData() of an empty QByteArray points at a static empty text.
    return {bytes.constData(), static_cast<std::uint64_t>(bytes.size())};
}

tarven_error freshError() noexcept {
    tarven_error error;
    tarven_error_init(&error);
    return error;
}

QJsonObject jsonObjectOf(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }

}  // namespace tarven::qt
