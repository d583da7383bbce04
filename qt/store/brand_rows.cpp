/*
 * Builds the string-keyed maps that the brand model reads. brandStateRow maps the core's state
 * object onto row keys with defaults, and brandRow adds the product-list facts on top of such a
 * state row.
 */
#include "qt/store/brand_rows.hpp"

#include <cmath>

#include "qt/models/brand_row_keys.hpp"

namespace tarven::qt {

qint64 fileSizeOf(const QJsonValue& value) {
    // Above 2^53 a double skips odd integers, so a size such as 2^53 + 1 cannot be told apart from
    // its neighbours.
    constexpr double largestExact = 9007199254740992.0;  // 2^53
    const double size = value.toDouble(0);
    // NaN fails every comparison, so isfinite is what rejects it; a size of 1.9 becomes 1 through
    // the cast.
    if (!std::isfinite(size) || size < 0 || size > largestExact) return 0;
    return static_cast<qint64>(size);
}

QVariantMap brandStateRow(const QJsonObject& state) {
    const QString stateName = state.value("state").toString();
    return {
        {brand_row::state, stateName.isEmpty() ? QStringLiteral("UNAVAILABLE") : stateName},
        {brand_row::installedVersion, state.value("installed_version").toString()},
        {brand_row::availableVersion, state.value("available_version").toString()},
        {brand_row::installedJar, state.value("installed_jar").toString()},
        {brand_row::isUpdate, state.value("is_update").toBool(false)},
        {brand_row::firstInstallOffer, state.value("first_install_offer").toBool(false)},
        {brand_row::thirdParty, state.value("third_party").toBool(false)},
        {brand_row::clientOnly, state.value("client_only").toBool(false)},
        {brand_row::needsFabricApi, state.value("needs_fabric_api").toBool(false)},
        {brand_row::retired, state.value("retired").toBool(false)},
    };
}

QVariantMap brandRow(const QJsonObject& brand, QVariantMap state) {
    // insert replaces any same key already in `state`, so on a clash the product-list value wins.
    state.insert(brand_row::block, brand.value("block").toString());
    state.insert(brand_row::modId, brand.value("mod_id").toString());
    state.insert(brand_row::latest, brand.value("latest").toString());
    state.insert(brand_row::fileName, brand.value("file_name").toString());
    state.insert(brand_row::fileSize, fileSizeOf(brand.value("file_size")));
    state.insert(brand_row::projectUrl, brand.value("project_url").toString());
    state.insert(brand_row::license, brand.value("license").toString());
    return state;
}

}  // namespace tarven::qt
