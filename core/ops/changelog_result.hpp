// The result JSON of a release-notes fetch, in its four shapes. Each is one
// compact ASCII object; the host reads it with tarven_op_result_json.
#pragma once

#include <string>
#include <string_view>

#include "changelog/brand_list.hpp"
#include "changelog/feed.hpp"

namespace tarven {

// {"ok":true,"kind":"feed","feed":<feed JSON>}
std::string changelog_feed_result(const changelog::ChangelogFeed& feed);

// {"ok":true,"kind":"brands","brands":<brand-list JSON>,"note":null}
std::string changelog_brands_result(const changelog::ChangelogBrandList& list);

// The built-in brand list in the brands shape, with a note that says why the
// real one could not be had.
std::string changelog_fallback_brands_result(std::string_view reason);

// {"ok":false,"message":<reason>}
std::string changelog_failure_result(std::string_view reason);

}  // namespace tarven
