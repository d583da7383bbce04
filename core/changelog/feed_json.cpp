/*
 * Serialises a ChangelogFeed into one compact JSON object for the host. feed_json writes the
 * top-level texts and a computed release_count, then passes each group to append_group, which
 * passes releases to append_release, which passes sections to append_section. All of them rely on
 * two helpers that own comma placement, and every object opens with a member written with first
 * set to true.
 */
#include <string>

#include "changelog/feed.hpp"
#include "json/json_writer.hpp"

namespace tarven::changelog {
namespace {

// Appends "name":"text" with a comma before it unless it is the first member.
void append_text_member(std::string& out, std::string_view name, std::string_view text, bool first = false) {
    // Only the caller knows whether this member opens its object, so the flag decides the comma; a
    // wrong flag would yield "{," or two members with no comma between them.
    if (!first) out.push_back(',');
    json_append_string_member(out, name, text);
}

// Appends ,"name":[…] with one element per item, written by `write`.
template <typename Item, typename Write>
void append_array_member(std::string& out, std::string_view name, const std::vector<Item>& items, Write write) {
    // The comma is written unconditionally, so this may only follow a member already written, as
    // it does in every caller here.
    out.push_back(',');
    json_append_key(out, name);
    out.push_back('[');
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comma goes before every element but the first, so an empty vector prints as [].
        if (i > 0) out.push_back(',');
        write(items[i]);
    }
    out.push_back(']');
}

void append_section(std::string& out, const ReleaseSection& section) {
    out.push_back('{');
    append_text_member(out, "title", section.title, true);
    append_array_member(out, "items", section.items, [&](const std::string& item) { json_append_string(out, item); });
    out.push_back('}');
}

void append_release(std::string& out, const Release& release) {
    out.push_back('{');
    append_text_member(out, "version", release.version, true);
    append_text_member(out, "date", release.date);
    append_text_member(out, "type", release.type);
    append_text_member(out, "title", release.title);
    append_text_member(out, "summary", release.summary);
    append_array_member(out, "sections", release.sections,
                        [&](const ReleaseSection& section) { append_section(out, section); });
    out.push_back('}');
}

void append_group(std::string& out, const ReleaseGroup& group) {
    out.push_back('{');
    append_text_member(out, "label", group.label, true);
    append_text_member(out, "summary", group.summary);
    append_array_member(out, "releases", group.releases, [&](const Release& release) { append_release(out, release); });
    out.push_back('}');
}

}  // namespace

std::string feed_json(const ChangelogFeed& feed) {
    std::string out = "{";
    append_text_member(out, "lang", feed.lang, true);
    append_text_member(out, "updated", feed.updated);
    append_text_member(out, "title", feed.title);
    append_text_member(out, "updated_label", feed.updated_label);
    append_text_member(out, "note", feed.note);
    append_text_member(out, "brand", feed.brand);
    append_text_member(out, "message", feed.message);
    out.push_back(',');
    json_append_key(out, "release_count");
    // Written as a bare integer, not a string: two groups of 3 and 1 releases give
    // "release_count":4.
    out += std::to_string(count_releases(feed));
    append_array_member(out, "groups", feed.groups, [&](const ReleaseGroup& group) { append_group(out, group); });
    out.push_back('}');
    return out;
}

}  // namespace tarven::changelog
