#include "store/brand_rows.hpp"

#include <cmath>

namespace tarven::qt {

qint64 fileSizeOf(const QJsonValue& value) {
    constexpr double largestExact = 9007199254740992.0;  // 2^53
    const double size = value.toDouble(0);
    if (!std::isfinite(size) || size < 0 || size > largestExact) return 0;
    return static_cast<qint64>(size);
}

QVariantMap brandStateRow(const QJsonObject& state) {
    const QString stateName = state.value("state").toString();
    return {
        {"state", stateName.isEmpty() ? QStringLiteral("UNAVAILABLE") : stateName},
        {"installedVersion", state.value("installed_version").toString()},
        {"availableVersion", state.value("available_version").toString()},
        {"installedJar", state.value("installed_jar").toString()},
        {"isUpdate", state.value("is_update").toBool(false)},
        {"firstInstallOffer", state.value("first_install_offer").toBool(false)},
        {"thirdParty", state.value("third_party").toBool(false)},
        {"clientOnly", state.value("client_only").toBool(false)},
        {"needsFabricApi", state.value("needs_fabric_api").toBool(false)},
        {"retired", state.value("retired").toBool(false)},
    };
}

QVariantMap brandRow(const QJsonObject& brand, QVariantMap state) {
    state.insert("block", brand.value("block").toString());
    state.insert("modId", brand.value("mod_id").toString());
    state.insert("latest", brand.value("latest").toString());
    state.insert("fileName", brand.value("file_name").toString());
    state.insert("fileSize", fileSizeOf(brand.value("file_size")));
    state.insert("projectUrl", brand.value("project_url").toString());
    state.insert("license", brand.value("license").toString());
    return state;
}

}  // namespace tarven::qt
