/*
 * Builds the Linux host and copies its services record into this object, with `crypto` pointing at
 * a local record filled by fillRandom. It then creates the core context over that copy. A refused
 * start leaves context_ null and an error text in startError_ instead of throwing.
 */
#include "qt/core_host/tarven_host.hpp"

#include <QCoreApplication>

#include "qt/core_host/core_results.hpp"
#include "qt/core_host/fill_random.hpp"

namespace tarven::qt {

TarvenHost::TarvenHost(const QByteArray& caBundlePath)
    : linuxHost_(host::make_linux_host(caBundlePath.toStdString())),
      services_(*linuxHost_->services()),
      crypto_{TARVEN_CRYPTO_SERVICE_SIZE, nullptr, fillRandom} {
    // The context is created over services_ only after this, so the core sees this crypto record
    // and not the Linux host's own.
    services_.crypto = &crypto_;
    tarven_error error;
    tarven_error_init(&error);
    if (tarven_context_new(&services_, &context_, &error) != TARVEN_OK) {
        context_ = nullptr;
        startError_ = coreErrorText(
            error, QCoreApplication::translate("tarven::qt::TarvenHost", "Tarven.Core could not start"));
    }
}

TarvenHost::~TarvenHost() { tarven_context_free(context_); }

}  // namespace tarven::qt
