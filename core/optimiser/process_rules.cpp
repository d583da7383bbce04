/*
 * Classifies executables by path and name. app_key_of_path groups an application's processes by a
 * folder ending in .app, a program folder under Windows install roots, or a folder under /opt;
 * is_protected_process marks what must not be stopped or slowed: low pids, this program, an
 * unreadable path, system folders, a Windows system folder, or listed service and compositor
 * names. Comparisons are made after ASCII lowercasing.
 */
#include "optimiser/process_rules.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace tarven {

namespace {

std::string bundle_key(std::string_view path, std::size_t bundle) {
    // The key is the folder name ending at ".app": /x/Foo.app/bin/foo gives Foo.
    const std::string_view before = path.substr(0, bundle);
    const std::size_t slash = before.rfind('/');
    return std::string(slash == std::string_view::npos ? before : before.substr(slash + 1));
}

std::optional<std::string> program_folder_key(std::string_view path) {
    static constexpr std::array<std::string_view, 3> markers = {
        "\\program files (x86)\\", "\\program files\\", "\\appdata\\local\\programs\\"};
    // Lowercased only for the search; ASCII lowering keeps byte positions, so the key is cut from
    // the original path with its case: C:\Program Files\Foo\foo.exe gives Foo.
    const std::string lower = ascii_lower(path);
    for (std::string_view marker : markers) {
        const std::size_t at = lower.find(marker);
        if (at == std::string::npos) continue;
        const std::size_t start = at + marker.size();
        const std::size_t next = lower.find('\\', start);
        // An executable directly under a marker folder gives no key from that marker.
        if (next == std::string::npos) continue;
        return std::string(path.substr(start, next - start));
    }
    return std::nullopt;
}

std::optional<std::string> opt_key(std::string_view path) {
    constexpr std::string_view opt = "/opt/";
    if (!path.starts_with(opt)) return std::nullopt;
    const std::size_t next = path.find('/', opt.size());
    // /opt/foo/bin/foo gives foo; a file directly in /opt gives none.
    if (next == std::string_view::npos) return std::nullopt;
    return std::string(path.substr(opt.size(), next - opt.size()));
}

}  // namespace

std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string app_key_of_path(std::string_view path) {
    const std::size_t bundle = path.find(".app/");
    if (bundle != std::string_view::npos) return bundle_key(path, bundle);
    if (auto key = program_folder_key(path)) return *key;
    if (auto key = opt_key(path)) return *key;
    return {};
}

bool is_protected_process(std::int64_t pid, std::int64_t own_pid, std::string_view name,
                          std::string_view path) {
    // Pids below 2 and this program's own pid are never touched.
    if (pid < 2 || pid == own_pid) return true;
    if (path.empty()) return true;

    static constexpr std::array<std::string_view, 8> system_prefixes = {
        "/system/", "/usr/libexec/", "/usr/sbin/", "/sbin/",
        "/bin/",    "/library/apple/", "/lib/",   "/usr/lib/systemd/"};
    const std::string lower_path = ascii_lower(path);
    for (std::string_view prefix : system_prefixes) {
        if (lower_path.starts_with(prefix)) return true;
    }
    // A drive-letter path such as C:\Windows\x.exe; the letter itself is not checked.
    if (lower_path.size() >= 4 && lower_path[1] == ':' &&
        std::string_view(lower_path).substr(2).starts_with("\\windows\\")) {
        return true;
    }

    static constexpr std::array<std::string_view, 23> service_names = {
        "systemd",     "dbus-daemon", "dbus-broker", "gnome-shell", "kwin_x11",     "kwin_wayland",
        "plasmashell", "xorg",        "xwayland",    "pipewire",    "wireplumber",  "init",
        "csrss",       "winlogon",    "dwm",         "lsass",       "services",     "smss",
        "explorer",    "windowserver", "loginwindow", "dock",       "finder"};
    // Display servers: stopping or slowing one freezes the whole desktop.
    static constexpr std::array<std::string_view, 16> compositor_names = {
        "sway",  "hyprland", "mutter",    "weston",    "labwc",       "river", "wayfire", "niri",
        "cage",  "gamescope", "phoc",     "dwl",       "cosmic-comp", "hikari", "enlightenment",
        "kwin_wayland_wr"};  // kwin_wayland_wrapper, as the kernel cuts its name
    std::string lower_name = ascii_lower(name);
    // A trailing .exe is dropped so names from both platforms match one list; a name that is only
    // ".exe" keeps it.
    if (lower_name.size() > 4 && lower_name.ends_with(".exe")) lower_name.resize(lower_name.size() - 4);
    const auto named = [&lower_name](const auto& names) {
        return std::find(names.begin(), names.end(), lower_name) != names.end();
    };
    // Names match whole only, so "systemd-logind" is not protected by this list.
    return named(service_names) || named(compositor_names);
}

}  // namespace tarven
