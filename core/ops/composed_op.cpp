/*
 * Runs the loop shared by install operations. next alternates between the subclass's start_stage
 * and the current child's steps, and returns only when the child needs the host or the operation
 * has finished. When a child ends, its code, message and HTTP status are copied before the child
 * is destroyed, and then on_download_done or on_download_failed is called. Host HTTP callbacks
 * reach the child through current_child, which first passes on a pending cancel. record_success,
 * record_failure and set_refusal all set finished_; install_result then renders outcome_ with
 * past_commit, which relay_progress sets once a commit-phase child reports bytes.
 */
#include "ops/composed_op.hpp"

#include <utility>

#include "json/json_writer.hpp"
#include "ops/download.hpp"

namespace tarven {
namespace {

// The view borrows the text's memory, so that text must outlive every use of the view.
tarven_view view_of(std::string_view text) noexcept {
    return tarven_view{text.data(), text.size()};
}

// A record as `tarven_op_next` hands it over: zeroed but for its size. Each
// child writes only the fields of its own step kind, so nothing of an earlier
// child's step (a failure code, a view into a destroyed child) may survive.
void clear_step(tarven_step& step) noexcept {
    // struct_size survives the reset, so the host's record keeps its declared size.
    const std::uint32_t size = step.struct_size;
    step = tarven_step{};
    step.struct_size = size;
}

}  // namespace

// 0 and any number above 4 fall to the default.
std::string_view refusal_code(std::uint32_t refusal) noexcept {
    switch (refusal) {
        case 1: return "THIRD_PARTY_NOTICE";
        case 2: return "CLIENT_ONLY";
        case 3: return "NO_MANIFEST_BLOCK";
        case 4: return "NO_PACK_FOLDER";
        default: return "CONSENT_REQUIRED";
    }
}

ComposedOp::ComposedOp(const tarven_context& context, tarven_progress_fn progress,
                       void* progress_user)
    : context_(context), progress_(progress), progress_user_(progress_user) {}

ComposedOp::~ComposedOp() = default;

// With no child, start_stage runs; because each call starts a child, records the outcome or
// advances a stage, the loop moves on. Once finished, every call writes the same final step.
void ComposedOp::next(tarven_step& step) {
    while (!finished_) {
        if (child_ == nullptr) {
            start_stage();
            continue;
        }
        bool handed_to_host = false;
        drive_child(step, handed_to_host);
        if (handed_to_host) return;
    }
    write_final_step(step);
}

void ComposedOp::drive_child(tarven_step& step, bool& handed_to_host) {
    // The cancel is passed on before the child's next, so the child can end its own run as
    // cancelled.
    if (cancel_requested()) child_->cancel();
    clear_step(step);
    child_->next(step);
    // HTTP and wait steps go back to the host untouched; their views point into the child, which
    // stays alive until a later call.
    if (step.kind == TARVEN_STEP_HTTP || step.kind == TARVEN_STEP_WAIT) {
        handed_to_host = true;
        return;
    }
    // Code and message are copied now, because the message view points into the child that is
    // about to be destroyed.
    const bool done = step.kind == TARVEN_STEP_DONE;
    const int code = step.failure_code;
    std::string message = step.message.data == nullptr
                               ? std::string()
                               : std::string(step.message.data, step.message.length);
    http_status_ = child_->http_status();
    child_.reset();
    clear_step(step);  // its views pointed into the child
    // The hooks run with child_ already null, so either one may start another child.
    if (done) {
        on_download_done();
    } else {
        on_download_failed(code, message);
    }
}

void ComposedOp::write_final_step(tarven_step& step) {
    clear_step(step);
    // Assigned only when it changes, so a view handed out by an earlier call
    // stays valid while the same finished step is repeated.
    if (outcome_.ok) {
        step_message_.clear();
    } else if (step_message_ != outcome_.message) {
        step_message_ = outcome_.message;
    }
    step.kind = outcome_.ok ? TARVEN_STEP_DONE : TARVEN_STEP_FAILED;
    step.failure_code = outcome_.ok ? 0 : outcome_.code;
    step.message = view_of(step_message_);
}

// Throws StateError when no child exists, e.g. a host HTTP callback arriving after the operation
// has finished.
Operation& ComposedOp::current_child() {
    if (child_ == nullptr) throw StateError("no HTTP exchange is expected right now");
    if (cancel_requested()) child_->cancel();
    return *child_;
}

int ComposedOp::http_head(int status, const tarven_http_header* headers, std::size_t count) {
    return current_child().http_head(status, headers, count);
}

int ComposedOp::http_data(std::string_view chunk) {
    return current_child().http_data(chunk);
}

void ComposedOp::http_end(int result, std::string_view reason) {
    current_child().http_end(result, reason);
}

// Returns the state status and leaves the output pointers untouched.
int ComposedOp::manifest_result(tarven_manifest**, int*, tarven_view*, std::string& message) {
    message = "this operation does not produce a manifest";
    return TARVEN_E_STATE;
}

// A failure renders as {"ok":false,"kind":...,"refusal":...,"message":...,"detail":...}, with the
// refusal written from the optional. Before finishing, the result is false.
bool ComposedOp::install_result(std::string& json) {
    if (!finished_) return false;
    std::string out;
    if (outcome_.ok) {
        out = outcome_.result;
    } else {
        out += '{';
        json_append_key(out, "ok");
        out += "false,";
        json_append_string_member(out, "kind", outcome_.kind);
        out += ',';
        json_append_key(out, "refusal");
        json_append_optional_string(out, outcome_.refusal);
        out += ',';
        json_append_string_member(out, "message", outcome_.message);
        out += ',';
        json_append_string_member(out, "detail", outcome_.detail);
        out += '}';
    }
    // Inserted in front of the last brace, so {"ok":true} becomes {"ok":true,"past_commit":false};
    // an empty result, or one not ending in a brace, is left as it is.
    if (!out.empty() && out.back() == '}') {
        out.insert(out.size() - 1, past_commit_ ? ",\"past_commit\":true" : ",\"past_commit\":false");
    }
    json = std::move(out);
    return true;
}

void ComposedOp::start_child_download(std::string_view url, std::string_view dest_path,
                                      std::int64_t expected_size, std::string_view sha256_hex,
                                      const std::optional<std::string>& sha512_hex,
                                      std::string_view user_agent, std::uint32_t phase) {
    // Zeroed first, so every field not set here keeps its zero default.
    tarven_download_params params{};
    params.struct_size = TARVEN_DOWNLOAD_PARAMS_SIZE;
    params.url = view_of(url);
    params.dest_path = view_of(dest_path);
    params.expected_size = expected_size;
    params.sha256_hex = view_of(sha256_hex);
    params.sha512_hex = sha512_hex ? view_of(*sha512_hex) : tarven_view{};
    params.user_agent = view_of(user_agent);
    params.verify_restarts = verify_restarts_;
    params.flags = download_flags_;
    // The callback gets this operation as its user pointer, so the child's bytes are reported
    // under phase_.
    params.progress = &ComposedOp::relay_progress;
    params.user = this;
    // Made before anything changes, so a refused child leaves the operation
    // exactly where it was.
    std::unique_ptr<Operation> download = make_download(context_, params);
    phase_ = phase;
    child_ = std::move(download);
}

void ComposedOp::relay_progress(void* self, std::uint64_t done, std::uint64_t total) {
    auto& op = *static_cast<ComposedOp*>(self);
    // Becomes true with the first commit-phase report and is never cleared.
    if (op.phase_ == progress_phase::commit) op.past_commit_ = true;
    op.report_progress(op.phase_, done, total);
}

void ComposedOp::report_progress(std::uint32_t phase, std::uint64_t done,
                                 std::uint64_t total) const {
    if (progress_ != nullptr) progress_(progress_user_, phase, done, total);
}

void ComposedOp::set_refusal(std::uint32_t refusal, std::string_view text) {
    OperationOutcome failure;
    failure.code = install_failure::refused;
    failure.kind = "REFUSED";
    failure.refusal = std::string(refusal_code(refusal));
    failure.message = std::string(text);
    failure.detail = std::string(text);
    finish_failed(std::move(failure));
}

void ComposedOp::record_failure(int code, std::string kind, std::string message,
                                std::string detail) {
    OperationOutcome failure;
    failure.code = code;
    failure.kind = std::move(kind);
    failure.message = std::move(message);
    failure.detail = std::move(detail);
    finish_failed(std::move(failure));
}

// ok is forced to false whatever the caller put in the record.
void ComposedOp::finish_failed(OperationOutcome failure) {
    outcome_ = std::move(failure);
    outcome_.ok = false;
    finished_ = true;
}

// Phase 8 is reported with done and total both zero, after finished_ is set.
void ComposedOp::record_success(std::string result_json) {
    outcome_.result = std::move(result_json);
    outcome_.ok = true;
    finished_ = true;
    report_progress(progress_phase::finish);
}

}  // namespace tarven
