/*
 * Serialises a parsed Manifest back into compact JSON, and wraps parse_manifest so a caller gets
 * either an ok:true document or an ok:false document carrying the refusal sentence. Everything
 * appends to one std::string. Members tracks commas within an object, and key() hands back that
 * same string so the value can be appended to it. Objects therefore nest simply by passing
 * object.key(...) as the output of another writer. write_manifest fixes the key order of the
 * output, and with_sources decides whether brand and Fabric API entries carry their source facts.
 */
#include "manifest/writer.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

#include "json/json_writer.hpp"
#include "manifest/errors.hpp"
#include "manifest/reader.hpp"
#include "time/local_date.hpp"

namespace tarven {
namespace {

// The members of one JSON object being written, each after a comma except
// the first.
class Members {
public:
    // Holds a reference, so the string must outlive the Members; nested Members writing to the
    // same string each keep their own first_ flag.
    explicit Members(std::string& out) : out_(out) {}

    // Writes the comma if needed and the quoted key with its colon, then returns the string, so
    // exactly one value must be appended next; skipping the value would leave invalid JSON.
    std::string& key(std::string_view name) {
        if (!first_) out_ += ',';
        first_ = false;
        write_json_key(out_, name);
        return out_;
    }
    void text(std::string_view name, std::string_view value) { write_json_string(key(name), value); }
    void optional_text(std::string_view name, const std::optional<std::string>& value) {
        if (value) {
            text(name, *value);
        } else {
            // An absent optional is written as an explicit null, so the key is always present.
            key(name) += "null";
        }
    }
    void integer(std::string_view name, std::int64_t value) { write_json_integer(key(name), value); }
    void date(std::string_view name, const java::LocalDate& value) { text(name, java::format_local_date(value)); }
    // Bypasses comma tracking: whatever is appended here must supply its own separators.
    std::string& raw() { return out_; }

private:
    std::string& out_;
    bool first_ = true;
};

// Writes one object whose members `fill` adds.
template <typename Fill>
void write_object(std::string& out, Fill&& fill) {
    out += '{';
    // Each object gets a fresh Members, so its first member carries no leading comma.
    Members members(out);
    fill(members);
    out += '}';
}

// Items are separated by commas; an empty vector gives [].
template <typename Item, typename WriteItem>
void write_array(std::string& out, const std::vector<Item>& items, WriteItem&& write_item) {
    out += '[';
    bool first = true;
    for (const Item& item : items) {
        if (!first) out += ',';
        first = false;
        write_item(out, item);
    }
    out += ']';
}

// An absent record writes null, which keeps the key in the output.
template <typename Record, typename WriteRecord>
void write_optional(std::string& out, const std::optional<Record>& record, WriteRecord&& write_record) {
    if (record) {
        write_record(out, *record);
    } else {
        out += "null";
    }
}

// Fields are written in a fixed order; title is the only one that may be null.
void write_pack(std::string& out, const PackRelease& pack) {
    write_object(out, [&](Members& object) {
        object.text("id", pack.id);
        object.text("latest", pack.latest);
        object.text("published_at", pack.published_at);
        object.optional_text("title", pack.title);
        object.text("summary", pack.summary);
        object.text("download_url", pack.download_url);
        object.text("file_name", pack.file_name);
        object.integer("file_size", pack.file_size);
        object.text("sha256", pack.sha256);
        object.text("changelog_url", pack.changelog_url);
    });
}

void write_launcher(std::string& out, const LauncherRelease& launcher) {
    write_object(out, [&](Members& object) {
        object.text("latest", launcher.latest);
        object.text("download_url", launcher.download_url);
        object.text("file_name", launcher.file_name);
        object.integer("file_size", launcher.file_size);
        object.text("sha256", launcher.sha256);
        object.text("notes", launcher.notes);
        // native becomes an object keyed by platform, which relies on there being at most one
        // build per platform to keep the keys unique; each build writes four fields.
        write_object(object.key("native"), [&](Members& native) {
            for (const NativeBuild& build : launcher.native) {
                write_object(native.key(build.platform), [&](Members& fields) {
                    fields.text("download_url", build.download_url);
                    fields.text("file_name", build.file_name);
                    fields.integer("file_size", build.file_size);
                    fields.text("sha256", build.sha256);
                });
            }
        });
    });
}

void write_tamsel(std::string& out, const TamselRelease& tamsel) {
    write_object(out, [&](Members& object) {
        object.optional_text("mod_id", tamsel.mod_id);
        object.text("latest", tamsel.latest);
        object.text("download_url", tamsel.download_url);
        object.text("file_name", tamsel.file_name);
        object.integer("file_size", tamsel.file_size);
        object.text("sha256", tamsel.sha256);
    });
}

void write_jar(std::string& out, const JarEntry& jar) {
    write_object(out, [&](Members& object) {
        object.text("mod_id", jar.mod_id);
        object.text("path", jar.path);
        object.text("version", jar.version);
        object.integer("file_size", jar.file_size);
        object.text("sha256", jar.sha256);
    });
}

void write_retired(std::string& out, const RetiredInfo& retired) {
    write_object(out, [&](Members& object) {
        object.date("date", retired.date);
        object.date("remove_after", retired.remove_after);
        object.text("notice_url", retired.notice_url);
    });
}

// sha512 and retired are always written and become null when absent; the jars array is always
// written too. Source facts are added only with with_sources.
void write_brand(std::string& out, const BrandInfo& brand, bool with_sources) {
    write_object(out, [&](Members& object) {
        object.text("block", brand.block);
        object.text("mod_id", brand.mod_id);
        object.text("latest", brand.latest);
        object.text("download_url", brand.download_url);
        object.text("file_name", brand.file_name);
        object.integer("file_size", brand.file_size);
        object.text("sha256", brand.sha256);
        object.optional_text("sha512", brand.sha512);
        write_array(object.key("jars"), brand.jars, write_jar);
        write_optional(object.key("retired"), brand.retired, write_retired);
        if (with_sources) {
            // raw() fits here because write_source_fields starts each field with its own comma,
            // and block has already been written as the first member.
            write_source_fields(object.raw(), brand.source, brand.project_url, brand.license, brand.hosted_by_tarven);
        }
    });
}

void write_agent(std::string& out, const AgentRelease& agent) {
    write_object(out, [&](Members& object) {
        object.text("latest", agent.latest);
        object.text("download_url", agent.download_url);
        object.text("file_name", agent.file_name);
        object.integer("file_size", agent.file_size);
        object.text("sha256", agent.sha256);
    });
}

void write_plexor(std::string& out, const PlexorRelease& plexor) {
    write_object(out, [&](Members& object) {
        object.text("mod_id", plexor.mod_id);
        object.text("latest", plexor.latest);
        object.text("download_url", plexor.download_url);
        object.text("file_name", plexor.file_name);
        object.integer("file_size", plexor.file_size);
        object.text("sha256", plexor.sha256);
    });
}

void write_difficulty_lock(std::string& out, const DifficultyLock& lock) {
    write_object(out, [&](Members& object) {
        object.text("level", lock.level);
        object.date("from", lock.from);
        object.date("until", lock.until);
    });
}

void write_spawn_lock(std::string& out, const SpawnLock& lock) {
    write_object(out, [&](Members& object) {
        object.text("model", lock.model);
        object.date("from", lock.from);
        object.date("until", lock.until);
        // Besides the formatted date, until is also written as an integer taken from
        // LocalDate::to_epoch_seconds.
        object.integer("until_epoch_seconds", lock.until.to_epoch_seconds());
    });
}

void write_creature(std::string& out, const CreatureEntry& creature) {
    write_object(out, [&](Members& object) {
        object.text("id", creature.id);
        // Names are written sorted by the bytes of their language keys.
        std::vector<const CreatureName*> names;
        names.reserve(creature.names.size());
        for (const CreatureName& name : creature.names) names.push_back(&name);
        std::sort(names.begin(), names.end(),
                  [](const CreatureName* a, const CreatureName* b) { return a->language < b->language; });
        write_object(object.key("names"), [&](Members& name_members) {
            for (const CreatureName* name : names) name_members.text(name->language, name->name);
        });
        object.text("dimension", creature.dimension);
    });
}

void write_fabric_api(std::string& out, const FabricApiInfo& fabric_api, bool with_sources) {
    write_object(out, [&](Members& object) {
        object.text("mod_id", fabric_api.mod_id);
        object.text("latest", fabric_api.latest);
        object.text("download_url", fabric_api.download_url);
        object.text("file_name", fabric_api.file_name);
        object.integer("file_size", fabric_api.file_size);
        object.text("sha256", fabric_api.sha256);
        object.optional_text("sha512", fabric_api.sha512);
        if (with_sources) {
            const FabricApiSource& facts = fabric_api.source;
            // Written after sha512, so the comma that write_source_fields puts before each field
            // always follows an earlier member.
            write_source_fields(object.raw(), facts.source, facts.project_url, facts.license, facts.hosted_by_tarven);
        }
    });
}

void write_manifest(std::string& out, const Manifest& manifest, bool with_sources) {
    write_object(out, [&](Members& object) {
        write_pack(object.key("pack"), manifest.pack);
        write_optional(object.key("launcher"), manifest.launcher, write_launcher);
        write_optional(object.key("tamsel"), manifest.tamsel, write_tamsel);
        {
            // The tamsel entry (kind 6) is left out: "tamsel" already shows that release.
            std::string& brands = object.key("brands");
            // Built by hand instead of with write_array because entries of kind 6 must be skipped,
            // and the comma flag is set only by entries actually written.
            brands += '[';
            bool first = true;
            for (const BrandInfo& brand : manifest.brands) {
                if (brand.kind == 6) continue;
                if (!first) brands += ',';
                first = false;
                write_brand(brands, brand, with_sources);
            }
            brands += ']';
        }
        // Warnings are plain strings, so each one goes through write_json_string and is escaped
        // when needed.
        write_array(object.key("warnings"), manifest.warnings,
                    [](std::string& warnings, const std::string& warning) { write_json_string(warnings, warning); });
        write_optional(object.key("agent"), manifest.agent, write_agent);
        write_optional(object.key("plexor"), manifest.plexor, write_plexor);
        write_optional(object.key("difficulty_lock"), manifest.difficulty_lock, write_difficulty_lock);
        write_optional(object.key("spawn_lock"), manifest.spawn_lock, write_spawn_lock);
        // Written under the key merrin_creatures as a flat array, although the reader takes them
        // from merrin.creatures.
        write_array(object.key("merrin_creatures"), manifest.creatures, write_creature);
        write_optional(object.key("fabric_api"), manifest.fabric_api,
                       [with_sources](std::string& fabric, const FabricApiInfo& info) {
                           write_fabric_api(fabric, info, with_sources);
                       });
    });
}

}  // namespace

void write_json_string(std::string& out, std::string_view text) {
    // Most manifest texts (keys, addresses, digests) need no escape at all:
    // those are copied whole, the rest go through the shared escaper.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        // Bytes outside 0x20..0x7E fail this test whether char is signed or not, so every control
        // byte and every non-ASCII byte goes to json_append_string.
        return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
    });
    if (!plain) {
        json_append_string(out, text);
        return;
    }
    // For example the key latest is written as "latest" with no escaping.
    out += '"';
    out += text;
    out += '"';
}

void write_json_key(std::string& out, std::string_view name) {
    write_json_string(out, name);
    out += ':';
}

void write_json_integer(std::string& out, std::int64_t value) {
    // An int64 needs at most 20 characters (its minimum, with the minus sign), so 24 always
    // suffices and to_chars cannot run out of room.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void write_source_fields(std::string& out, const std::optional<std::string>& source,
                         const std::optional<std::string>& project_url, const std::optional<std::string>& license,
                         std::optional<bool> hosted_by_tarven) {
    const auto write_text = [&out](std::string_view name, const std::optional<std::string>& value) {
        // Each field begins with a comma, so the object must already hold at least one member.
        out += ',';
        write_json_key(out, name);
        if (value) {
            write_json_string(out, *value);
        } else {
            out += "null";
        }
    };
    write_text("source", source);
    write_text("project_url", project_url);
    write_text("license", license);
    out += ',';
    write_json_key(out, "hosted_by_tarven");
    // Three states: an absent boolean writes null rather than false.
    out += hosted_by_tarven ? (*hosted_by_tarven ? "true" : "false") : "null";
}

std::string manifest_to_json(const Manifest& manifest, bool with_sources) {
    std::string out;
    // Only a capacity hint; larger manifests still grow the string.
    out.reserve(4096);
    // The manifest is wrapped as {"ok":true,"manifest":...}, and the document ends with a newline.
    out += "{\"ok\":true,\"manifest\":";
    write_manifest(out, manifest, with_sources);
    out += "}\n";
    return out;
}

std::string manifest_summary_json(std::string_view manifest_text) {
    Manifest manifest;
    try {
        manifest = parse_manifest(manifest_text);
    } catch (const ManifestError& refusal) {
        std::string out = "{\"ok\":false,\"error\":";
        write_json_string(out, refusal.what());
        out += "}\n";
        return out;
    }
    // The summary never includes source facts.
    return manifest_to_json(manifest, false);
}

}  // namespace tarven
