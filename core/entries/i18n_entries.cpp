// The language and message entry points over the core's language table and
// `.properties` catalogues.
#include <memory>
#include <string>
#include <vector>

#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "entries/arguments.hpp"
#include "entries/properties_bundle.hpp"
#include "entries/text_entry.hpp"
#include "i18n/language.hpp"
#include "i18n/messages.hpp"
#include "json/json_writer.hpp"

// The handle that tarven_i18n_load returns and tarven_i18n_free deletes. The lookup, has and
// format calls read it only through const pointers.
struct tarven_messages {
    tarven::i18n::MessageSet set;
};

namespace {

// Builds a JSON array with one object per table entry, in table order. Each object has the members
// code, native_name and rtl. The flag first puts a comma before every object except the first, and
// an empty table gives "[]".
std::string languages_json() {
    std::string json = "[";
    bool first = true;
    for (const tarven::i18n::Language& language : tarven::i18n::languages()) {
        if (!first) json += ',';
        first = false;
        json += '{';
        tarven::json_append_string_member(json, "code", language.code);
        json += ',';
        tarven::json_append_string_member(json, "native_name", language.native_name);
        json += ',';
        tarven::json_append_bool_member(json, "rtl", language.rtl);
        json += '}';
    }
    json += ']';
    return json;
}

// Shared precondition of the message, has and format calls. Each call adds its own check of the
// output pointer.
bool lookup_arguments_given(const tarven_messages* messages, const char* key, std::uint64_t key_length) {
    return messages != nullptr && tarven::text_given(key, key_length);
}

}  // namespace

extern "C" {

TARVEN_API int tarven_i18n_languages(tarven_buffer* out_json) {
    // This call takes no error record, so a refusal carries only its status.
    return tarven::run_text_entry(nullptr, [&] {
        if (out_json == nullptr) return int{TARVEN_E_INVALID_ARGUMENT};
        return tarven::copy_out(languages_json(), out_json);
    });
}

TARVEN_API int tarven_i18n_resolve_language(const char* choice, uint64_t choice_length,
                                            const char* system_locale, uint64_t system_locale_length,
                                            tarven_buffer* out_code, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        // Both views must pass text_given, but each then goes to preferred_language as an optional
        // text. The code of the chosen table entry is what gets copied out.
        if (!tarven::text_given(choice, choice_length) ||
            !tarven::text_given(system_locale, system_locale_length) || out_code == nullptr) {
            return tarven::refuse_argument(error, "the views and out_code are required");
        }
        const tarven::i18n::Language& language = tarven::i18n::preferred_language(
            tarven::optional_text_of(choice, choice_length),
            tarven::optional_text_of(system_locale, system_locale_length));
        return tarven::copy_out(language.code, out_code);
    });
}

TARVEN_API int tarven_i18n_load(const char* language_code, uint64_t language_code_length,
                                const char* own_bundle, uint64_t own_bundle_length,
                                const char* english_bundle, uint64_t english_bundle_length,
                                tarven_messages** out, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (!tarven::text_given(language_code, language_code_length) ||
            !tarven::text_given(own_bundle, own_bundle_length) ||
            !tarven::text_given(english_bundle, english_bundle_length) || out == nullptr) {
            return tarven::refuse_argument(error, "language_code, the bundles and out are required");
        }
        // The language must be found before any bundle is parsed, so an unknown code never costs a
        // parse.
        const tarven::i18n::Language* language =
            tarven::i18n::find_language(tarven::optional_text_of(language_code, language_code_length));
        if (language == nullptr) {
            return tarven::refuse_argument(error, "language_code is not one of the 13 supported languages");
        }
        // The English bundle is always parsed, because the message set keeps it beside the
        // language's own catalogue.
        tarven::i18n::MessageCatalog english = tarven::load_properties_bundle(
            tarven::text_of(english_bundle, english_bundle_length), "english_bundle");
        // For English with an empty own bundle, the conditional copies the English catalogue and
        // uses it as the own one. In every other case the own bundle is parsed, even when it is
        // empty.
        tarven::i18n::MessageCatalog own =
            language->code == "en" && own_bundle_length == 0
                ? english
                : tarven::load_properties_bundle(tarven::text_of(own_bundle, own_bundle_length), "own_bundle");
        auto messages = std::make_unique<tarven_messages>(
            tarven_messages{tarven::i18n::MessageSet{*language, std::move(own), std::move(english)}});
        *out = messages.release();
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_i18n_message(const tarven_messages* messages, const char* key, uint64_t key_length,
                                   tarven_buffer* out, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        if (!lookup_arguments_given(messages, key, key_length) || out == nullptr) {
            return tarven::refuse_argument(error, "messages, key and out are required");
        }
        // The text from lookup_message is copied into the caller's buffer.
        return tarven::copy_out(tarven::i18n::lookup_message(messages->set, tarven::text_of(key, key_length)),
                                out);
    });
}

TARVEN_API int tarven_i18n_has(const tarven_messages* messages, const char* key, uint64_t key_length,
                               int32_t* out_has, tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        // out_has is set to 1 or 0 only after every argument has passed.
        if (!lookup_arguments_given(messages, key, key_length) || out_has == nullptr) {
            return tarven::refuse_argument(error, "messages, key and out_has are required");
        }
        *out_has = tarven::i18n::has_message(messages->set, tarven::text_of(key, key_length)) ? 1 : 0;
        return int{TARVEN_OK};
    });
}

TARVEN_API int tarven_i18n_format(const tarven_messages* messages, const char* key, uint64_t key_length,
                                  const tarven_view* args, uint64_t arg_count, tarven_buffer* out,
                                  tarven_error* error) {
    return tarven::run_text_entry(error, [&] {
        // args may be null only when arg_count is 0. The loop then checks each view and stops at
        // the first one that fails, because it tests given first.
        bool given = lookup_arguments_given(messages, key, key_length) && out != nullptr &&
                     (args != nullptr || arg_count == 0);
        for (std::uint64_t i = 0; given && i < arg_count; ++i) {
            given = tarven::text_given(args[i].data, args[i].length);
        }
        if (!given) return tarven::refuse_argument(error, "messages, key, args and out are required");
        // Each argument view is copied into its own string before formatting.
        std::vector<std::string> arguments;
        arguments.reserve(static_cast<std::size_t>(arg_count));
        for (std::uint64_t i = 0; i < arg_count; ++i) {
            arguments.emplace_back(tarven::text_of(args[i].data, args[i].length));
        }
        return tarven::copy_out(
            tarven::i18n::format_message(messages->set, tarven::text_of(key, key_length), arguments), out);
    });
}

// Takes only handles from tarven_i18n_load; null is allowed.
TARVEN_API void tarven_i18n_free(tarven_messages* messages) { delete messages; }

}  // extern "C"
