/*
 * agent_call.h -- one call to the dedicated-server agent running on this
 * computer. Include <tarven/tarven.h> rather than this file.
 *
 * The agent listens on 127.0.0.1 at the port of its configuration file
 * `tarven-agent.json` ("listenPort", 8931 when absent) and accepts requests
 * carrying the file's "token" as a bearer token. The host reads the file's
 * bytes and hands them over in `agent_config`; the core never opens it.
 *
 * A call is an operation driven with the stepping entries of operations.h.
 * It asks for at most one HTTP step: plain http to 127.0.0.1 under
 * "/api/v5/", with the headers Authorization, Accept, Content-Type (only
 * when a body is sent), User-Agent, Accept-Encoding and Accept-Language, in
 * this order, and the body in `tarven_step.http_body` for PUT and POST. The
 * host must follow no redirect and use no proxy. The answer is read up to
 * 4194304 bytes; past that the call stops the transfer.
 *
 * The call never fails for a bad answer. It ends with TARVEN_STEP_DONE, and
 * `tarven_op_result_json` then gives one compact, pure ASCII JSON object
 *   {"failure":"NONE","http_status":200,"value":{...}}
 * where "failure" is one of the words below, "http_status" is the answer's
 * status (0 when no request was sent or no usable answer arrived) and
 * "value" is the converted answer when "failure" is "NONE", else null:
 *   "NONE"           a 2xx answer
 *   "NOT_RUNNING"    nothing answered: refused, timed out or cut off
 *   "NO_API"         the configuration has no usable port and token; nothing
 *                    was sent
 *   "UNAUTHORISED"   status 401
 *   "BUSY"           status 409
 *   "LOCKED"         status 423
 *   "NOT_CONFIRMED"  a restore without confirmation or id, or an action
 *                    named "restore"; nothing was sent
 *   "UNEXPECTED"     any other status, an answer that is not UTF-8 JSON or
 *                    is over the cap, or a settings change with nothing to
 *                    change (nothing was sent)
 * Converted answers use snake_case keys in a fixed order with a default for
 * every missing member.
 *
 * The only failed step is a cancel: failure code 10, "The request was
 * cancelled.".
 */
#ifndef TARVEN_AGENT_CALL_H
#define TARVEN_AGENT_CALL_H

#include <stddef.h>
#include <stdint.h>

#include <tarven/operations.h>
#include <tarven/tarven_base.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Which call (`tarven_agent_call_params.call`). Paths are below "/api/v5/";
 * N is the decimal text of `number`. */
typedef enum tarven_agent_call_kind {
    /* GET "status": the agent's and the server's state. */
    TARVEN_AGENT_STATUS = 1,
    /* GET "events?limit=N", then "&after=" and the percent-encoded `arg_a`
     * unless `arg_a` is blank. */
    TARVEN_AGENT_EVENTS = 2,
    /* GET "logs?source=" and the percent-encoded `arg_a`, then "&lines=N". */
    TARVEN_AGENT_LOGS = 3,
    /* GET "settings". */
    TARVEN_AGENT_GET_SETTINGS = 4,
    /* PUT "settings" with `json` written back compactly; an empty object
     * sends nothing and ends with "UNEXPECTED". */
    TARVEN_AGENT_PUT_SETTINGS = 5,
    /* PUT "settings" with {"viewDistance":N}. */
    TARVEN_AGENT_SET_VIEW_DISTANCE = 6,
    /* PUT "settings" with {"creatureSpawns":{<arg_a>:<flag>}}. */
    TARVEN_AGENT_SET_CREATURE_SPAWN = 7,
    /* PUT "settings" with {"difficulty":<arg_a>}. */
    TARVEN_AGENT_SET_DIFFICULTY = 8,
    /* PUT "settings" with {"strength":<arg_a>,"spawnRate":<arg_b>}. */
    TARVEN_AGENT_SET_STRENGTH = 9,
    /* POST "actions/<arg_a>" with {}; the name "restore" sends nothing and
     * ends with "NOT_CONFIRMED". */
    TARVEN_AGENT_ACTION = 10,
    /* POST "actions/restore" with {"id":<arg_a>,"confirm":true}; sent only
     * when `flag` is non-zero and `arg_a` is not blank, else "NOT_CONFIRMED". */
    TARVEN_AGENT_RESTORE = 11
} tarven_agent_call_kind;

/* The parameters of an agent call. 112 bytes. */
typedef struct tarven_agent_call_params {
    uint32_t struct_size;
    /* A `tarven_agent_call_kind`. */
    uint32_t call;
    /* The bytes of the server folder's tarven-agent.json. */
    tarven_view agent_config;
    /* First text: events cursor, log source, creature, difficulty tier,
     * strength, action name or backup id, by call. */
    tarven_view arg_a;
    /* Second text: the spawn rate of TARVEN_AGENT_SET_STRENGTH. */
    tarven_view arg_b;
    /* Events limit, log line count or view distance, by call. */
    int64_t number;
    /* Non-zero is yes: creature spawning allowed, restore confirmed. */
    uint32_t flag;
    /* The settings JSON of TARVEN_AGENT_PUT_SETTINGS. */
    tarven_view json;
    /* Empty for the default. */
    tarven_view user_agent;
    /* The limit for connecting and for a stall, in milliseconds; the whole
     * exchange may take the larger of this and 15000. 0: 2000 for connecting
     * and for a stall, 15000 for the whole. */
    uint32_t timeout_ms;
    uint32_t reserved;
} tarven_agent_call_params;

#define TARVEN_AGENT_CALL_PARAMS_SIZE 112

/* Creates an agent call. The context is not used but must be given.
 * Refusals, in this order, with TARVEN_E_INVALID_ARGUMENT and *out untouched:
 * the common ones of operations.h; "call must be one of TARVEN_AGENT_*";
 * "user_agent must be printable ASCII of at most 128 characters"; and, only
 * when the configuration is usable, "an action name is letters, digits, '_'
 * and '-'" (TARVEN_AGENT_ACTION) and "the JSON is not valid: " with the
 * reader's sentence (TARVEN_AGENT_PUT_SETTINGS). A call that must not be sent
 * is created already done: its first step is TARVEN_STEP_DONE. */
TARVEN_API int tarven_op_agent_call(tarven_context* ctx, const tarven_agent_call_params* params,
                                    tarven_op** out, tarven_error* error);

#ifdef __cplusplus
}
#endif

#if UINTPTR_MAX == UINT64_MAX
TARVEN_STATIC_ASSERT(sizeof(tarven_agent_call_params) == TARVEN_AGENT_CALL_PARAMS_SIZE,
                     "tarven_agent_call_params is 112 bytes");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, call) == 4, "ac.call at 4");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, agent_config) == 8,
                     "ac.agent_config at 8");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, arg_a) == 24, "ac.arg_a at 24");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, arg_b) == 40, "ac.arg_b at 40");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, number) == 56, "ac.number at 56");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, flag) == 64, "ac.flag at 64");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, json) == 72, "ac.json at 72");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, user_agent) == 88,
                     "ac.user_agent at 88");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, timeout_ms) == 104,
                     "ac.timeout_ms at 104");
TARVEN_STATIC_ASSERT(offsetof(tarven_agent_call_params, reserved) == 108,
                     "ac.reserved at 108");
#endif

#endif /* TARVEN_AGENT_CALL_H */
