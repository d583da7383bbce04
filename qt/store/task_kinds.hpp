// The kinds of the store worker's tasks, as taskFinished(kind) and
// failed(kind, message) name them to the bridge.
#pragma once

namespace tarven::qt::task_kind {

inline constexpr char start[] = "start";
inline constexpr char find[] = "find";
inline constexpr char scan[] = "scan";
inline constexpr char catalog[] = "catalog";
inline constexpr char config[] = "config";
inline constexpr char manifest[] = "manifest";
inline constexpr char install[] = "install";
// Background jobs: the bridge never counts them as busy.
inline constexpr char changelog[] = "changelog";
inline constexpr char agentRead[] = "agent-read";
inline constexpr char agent[] = "agent";

}  // namespace tarven::qt::task_kind
