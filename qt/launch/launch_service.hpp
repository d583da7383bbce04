// Opens the Minecraft Launcher and words the outcome for the status line.
// The opener is exchangeable so an embedding caller (or a test) decides how
// the launcher address reaches the desktop.
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QString>
#include <QUrl>

namespace tarven::qt {

class LaunchService {
    Q_DECLARE_TR_FUNCTIONS(LaunchService)

public:
    // Takes the launcher address; true when it was handed to the system.
    using Opener = std::function<bool(const QUrl&)>;

    struct Result {
        bool opened = false;
        QString message;
    };

    // The address the desktop's URL handler starts the launcher for.
    static constexpr char launcherUrl[] = "minecraft-launcher:///";

    // An empty opener is replaced by systemOpener.
    explicit LaunchService(Opener opener);

    // Hands the launcher address to the opener once (no retry, no search for
    // the launcher elsewhere) and words its answer.
    Result open() const;

    // Hands `url` to the desktop's URL handler and returns its answer.
    static bool systemOpener(const QUrl& url);

private:
    Opener opener_;
};

}  // namespace tarven::qt
