/*
 * Builds the launcher address, hands it to the opener once, and picks one of two translated status
 * texts according to its answer. An empty opener given to the constructor falls back to the
 * desktop's URL handler.
 */
#include "qt/launch/launch_service.hpp"

#include <utility>

#include <QDesktopServices>

namespace tarven::qt {

LaunchService::LaunchService(Opener opener)
    : opener_(opener ? std::move(opener) : Opener(&LaunchService::systemOpener)) {}

LaunchService::Result LaunchService::open() const {
    const QUrl url(QString::fromLatin1(launcherUrl), QUrl::TolerantMode);
    Result result;
    result.opened = opener_(url);
    result.message = result.opened
                         ? tr("The Minecraft Launcher is open. Choose your Fabric profile and press Play.")
                         : tr("The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.");
    return result;
}

bool LaunchService::systemOpener(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace tarven::qt
