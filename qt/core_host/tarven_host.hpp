// The desktop host's owner of the tarven core: it builds the Linux host
// services, creates the core context over them once, and frees both when it
// goes. The services record it hands the core points into the object itself,
// so a TarvenHost is neither copied nor moved; keep it on the heap.
#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include <tarven/tarven.h>

#include "qt/host/linux_host.hpp"

namespace tarven::qt {

class TarvenHost {
public:
    // `caBundlePath` empty keeps libcurl's own trust settings. A context that
    // the core refuses to create is not an exception: context() is then NULL
    // and startError() says why.
    explicit TarvenHost(const QByteArray& caBundlePath);
    ~TarvenHost();
    TarvenHost(const TarvenHost&) = delete;
    TarvenHost& operator=(const TarvenHost&) = delete;

    // The run's context; NULL when it could not be created.
    tarven_context* context() const noexcept { return context_; }
    // Empty when the context was created.
    const QString& startError() const noexcept { return startError_; }
    // The Linux services, whose CA bundle path the HTTP exchange reads.
    const host::LinuxHost& linuxHost() const noexcept { return *linuxHost_; }

private:
    std::unique_ptr<host::LinuxHost> linuxHost_;
    // The LinuxHost's record with `crypto` pointing at crypto_.
    tarven_host_services services_;
    tarven_crypto_service crypto_;
    tarven_context* context_ = nullptr;
    QString startError_;
};

}  // namespace tarven::qt
