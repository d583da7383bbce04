/*
 * i18n.h -- the supported languages and `.properties` message catalogues.
 * Include <tarven/tarven.h> rather than this file.
 *
 * None of these entry points takes a context or touches a file: the host
 * reads catalogue files itself and passes their bytes. The language table is
 * built once, thread-safely, and never changes, so `tarven_i18n_languages`
 * and `tarven_i18n_resolve_language` are safe on any thread while other core
 * calls run elsewhere. A message set never changes after it is loaded: any
 * number of threads may look up, test and format in one set at once, but
 * `tarven_i18n_free` must not run while another call uses it.
 *
 * Texts are pointer and length; NULL with length 0 is accepted (the empty
 * text, or for the language arguments no value at all), NULL with a length is
 * refused with TARVEN_E_INVALID_ARGUMENT. Running out of memory is
 * TARVEN_E_NO_MEMORY, "out of memory" (no message when only the result
 * buffer could not be allocated). After a failure no out value is written.
 */
#ifndef TARVEN_I18N_H
#define TARVEN_I18N_H

#include <stdint.h>

#include <tarven/tarven.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A loaded message set: one language's catalogue and the English one. */
typedef struct tarven_messages tarven_messages;

/* The 13 supported languages as a JSON array, in the order the language
 * chooser shows them (ja, en, es, fr, zh, ko, pt-br, it, ar, ru, id, de, tr),
 * each {"code":...,"native_name":...,"rtl":true|false}; only "ar" is right
 * to left. Pure ASCII: the native names come as \u escapes. No error record:
 * TARVEN_E_INVALID_ARGUMENT when `out_json` is NULL, TARVEN_E_NO_MEMORY. */
TARVEN_API int tarven_i18n_languages(tarven_buffer* out_json);

/* The code of the language to use, such as "pt-br", in `out_code`: the
 * user's `choice` when, trimmed and lower-cased, it is a supported code; else
 * the language of the system's tag `system_locale` (lower-cased; "in", "iw"
 * and "ji" read as "id", "he" and "yi", a bare "pt" as "pt-br"); else "en".
 * Refusal: "the views and out_code are required". */
TARVEN_API int tarven_i18n_resolve_language(const char* choice, uint64_t choice_length,
                                            const char* system_locale,
                                            uint64_t system_locale_length,
                                            tarven_buffer* out_code, tarven_error* error);

/* Loads a message set for `language_code` (trimmed, lower-cased, one of the
 * 13 codes) from the bytes of its `.properties` catalogue and of the English
 * one (UTF-8). For "en" an empty own bundle means the English one; for any
 * other language an empty own bundle leaves every lookup to English. On
 * success *out holds the set; free it with `tarven_i18n_free`.
 * Refusals, all TARVEN_E_INVALID_ARGUMENT:
 *   "language_code, the bundles and out are required"
 *   "language_code is not one of the 13 supported languages"
 *   "<english_bundle|own_bundle> is not valid UTF-8"
 *   "<english_bundle|own_bundle>: Malformed \uxxxx encoding." */
TARVEN_API int tarven_i18n_load(const char* language_code, uint64_t language_code_length,
                                const char* own_bundle, uint64_t own_bundle_length,
                                const char* english_bundle, uint64_t english_bundle_length,
                                tarven_messages** out, tarven_error* error);

/* The message for `key` in `out`: from the language's catalogue, else the
 * English one, else the key between U+2039 and U+203A.
 * Refusal: "messages, key and out are required". */
TARVEN_API int tarven_i18n_message(const tarven_messages* messages, const char* key,
                                   uint64_t key_length, tarven_buffer* out, tarven_error* error);

/* *out_has = 1 when either catalogue holds `key`, else 0.
 * Refusal: "messages, key and out_has are required". */
TARVEN_API int tarven_i18n_has(const tarven_messages* messages, const char* key,
                               uint64_t key_length, int32_t* out_has, tarven_error* error);

/* The message for `key` with each placeholder {0}, {1}, ... replaced by the
 * argument of that index (an argument with a NULL pointer is the empty text);
 * a placeholder without an argument stays as written, and what an argument
 * brings in is not read again. `args` may be NULL when `arg_count` is 0.
 * Refusal: "messages, key, args and out are required". */
TARVEN_API int tarven_i18n_format(const tarven_messages* messages, const char* key,
                                  uint64_t key_length, const tarven_view* args,
                                  uint64_t arg_count, tarven_buffer* out, tarven_error* error);

/* Frees a message set; NULL is ignored. */
TARVEN_API void tarven_i18n_free(tarven_messages* messages);

#ifdef __cplusplus
}
#endif

#endif /* TARVEN_I18N_H */
