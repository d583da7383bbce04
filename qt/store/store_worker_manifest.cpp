// The product list: fetched over https or read from a file, and what the
// store shows of it: the catalogue and the brand rows.
#include <QJsonArray>

#include "qt/core_host/core_results.hpp"
#include "qt/host/operation_runner.hpp"
#include "qt/models/brand_row_keys.hpp"
#include "qt/store/brand_rows.hpp"
#include "qt/store/regular_file.hpp"
#include "qt/store/store_worker.hpp"
#include "qt/store/task_kinds.hpp"

namespace tarven::qt {
namespace {

// The largest product list that is read, the same as the fetch's own cap.
constexpr std::int64_t maxProductListBytes = 8388608;

}  // namespace

// The old manifest is freed when `old` goes out of scope, after manifest_ already holds the new
// one, so manifest_ never holds a handle while it is being released.
void StoreWorker::setManifest(ManifestHandle handle) {
    // The new handle is in place before the old one is released.
    ManifestHandle old = std::exchange(manifest_, std::move(handle));
}

void StoreWorker::fetchManifest(QString url) {
    // Sent if an exception escapes the body, so the owner still hears that this load failed.
    const auto unusable = [this] { emit failed(task_kind::manifest, tr("The product list could not be used")); };
    runTask(task_kind::manifest, [&] {
        if (!coreRunning()) {
            emit failed(task_kind::manifest, tr("Tarven.Core is not running"));
            return;
        }
        const QByteArray address = url.toUtf8();
        tarven_manifest_fetch_params params{};
        params.struct_size = TARVEN_MANIFEST_FETCH_PARAMS_SIZE;
        // The view points into address, which lives until the body returns.
        params.url = viewOf(address);
        tarven_error error = freshError();
        tarven_op* raw = nullptr;
        if (tarven_op_manifest_fetch(context(), &params, &raw, &error) != TARVEN_OK) {
            emit failed(task_kind::manifest, coreErrorText(error, tr("The product list request could not start")));
            return;
        }
        OperationHandle operation(raw);
        const host::OperationResult run = host::run_operation(host_->linuxHost(), raw, &cancelFlag);
        // A run that did not reach done is reported with the runner's message; the catalogue and
        // rows are not resent on this path.
        if (run.kind != TARVEN_STEP_DONE) {
            operation.reset();
            emit failed(task_kind::manifest, QString::fromStdString(run.message));
            return;
        }
        tarven_manifest* fetched = nullptr;
        std::int32_t notModified = 0;
        tarven_view etag{};
        error = freshError();
        const int status = tarven_op_manifest_result(raw, &fetched, &notModified, &etag, &error);
        operation.reset();
        if (status != TARVEN_OK) {
            emit failed(task_kind::manifest, coreErrorText(error, tr("The product list could not be used")));
        } else if (fetched != nullptr) {
            setManifest(ManifestHandle(fetched));
        }
        // Reached after a good or a failed result, so the owner redraws from whichever manifest is
        // now current.
        emitCatalog();
        scanBrandRows();
    }, unusable);
}

void StoreWorker::loadManifestFile(QString path) {
    const auto unusable = [this] { emit failed(task_kind::manifest, tr("The product list could not be used")); };
    runTask(task_kind::manifest, [&] {
        // The file is read up to 8388608 bytes, 8 × 1024 × 1024; only unopened and too large files
        // stop here, and the bytes of any other read go to the parser.
        const RegularFileRead file = readRegularFile(path, maxProductListBytes);
        if (file.status == RegularFileRead::Status::NotOpened) {
            emit failed(task_kind::manifest, tr("The product list file cannot be opened: %1").arg(path));
            return;
        }
        if (file.status == RegularFileRead::Status::TooLarge) {
            emit failed(task_kind::manifest, tr("The product list file is too large: %1").arg(path));
            return;
        }
        tarven_manifest* parsed = nullptr;
        tarven_error error = freshError();
        if (tarven_manifest_parse(context(), file.bytes.constData(), static_cast<std::uint64_t>(file.bytes.size()),
                                  &parsed, &error) != TARVEN_OK) {
            // A file that does not parse leaves the previous manifest in place.
            emit failed(task_kind::manifest, coreErrorText(error, tr("The product list could not be used")));
        } else {
            setManifest(ManifestHandle(parsed));
        }
        emitCatalog();
        scanBrandRows();
    }, unusable);
}

void StoreWorker::emitCatalog() {
    QVariantList apps;
    QVariantMap agent;
    tarven_buffer buffer{};
    tarven_error error = freshError();
    // When the core cannot build the catalogue, empty apps and an empty agent map are still sent.
    if (tarven_catalog_json(manifest_.get(), &buffer, &error) == TARVEN_OK) {
        const QJsonObject catalog = jsonObjectOf(takeCoreBuffer(buffer));
        // An entry that is not an object becomes an empty map, as QJsonValue::toObject gives an
        // empty object for it.
        for (const QJsonValue app : catalog.value("apps").toArray()) apps.append(app.toObject().toVariantMap());
        agent = catalog.value("agent").toObject().toVariantMap();
    }
    emit catalogReady(apps, agent);
}

// A brand that the core cannot check gets an UNAVAILABLE row with the core's reason instead of
// ending the scan.
QVariantMap StoreWorker::brandState(const QString& root, const QString& block) {
    const QByteArray rootBytes = root.toUtf8();
    const QByteArray blockBytes = block.toUtf8();
    tarven_buffer buffer{};
    tarven_error error = freshError();
    if (tarven_brand_state(context(), rootBytes.constData(), static_cast<std::uint64_t>(rootBytes.size()),
                           manifest_.get(), blockBytes.constData(), static_cast<std::uint64_t>(blockBytes.size()),
                           &buffer, &error) != TARVEN_OK) {
        return {{brand_row::state, QStringLiteral("UNAVAILABLE")},
                {brand_row::stateMessage, coreErrorText(error, tr("This product cannot be checked"))}};
    }
    return brandStateRow(jsonObjectOf(takeCoreBuffer(buffer)));
}

void StoreWorker::scanBrandRows() {
    QVariantList rows;
    QString packLatest;
    tarven_buffer buffer{};
    // With no manifest or no running core, brandsReady still goes out with no rows and an empty
    // latest pack version.
    if (manifest_ && coreRunning() && tarven_manifest_to_json(manifest_.get(), 1, &buffer) == TARVEN_OK) {
        QJsonObject object = jsonObjectOf(takeCoreBuffer(buffer));
        // The core's JSON may wrap the manifest under a manifest key; both shapes are read alike.
        if (object.contains("manifest")) object = object.value("manifest").toObject();
        packLatest = object.value("pack").toObject().value("latest").toString();
        for (const QJsonValue entry : object.value("brands").toArray()) {
            const QJsonObject brand = entry.toObject();
            // Each brand's state is checked against packRoot_, the folder from the last
            // scanBrands, not the root that an install was given.
            rows.append(brandRow(brand, brandState(packRoot_, brand.value("block").toString())));
        }
    }
    emit brandsReady(rows, packLatest, packRoot_);
}

}  // namespace tarven::qt
