// The shape of every install operation: local checks, one or two verified
// downloads, local work on what arrived, one JSON result. A ComposedOp drives
// at most one child Download at a time and passes its HTTP and wait steps to
// the host unchanged; between children it runs the subclass's stages
// synchronously inside `next`. The host never sees the children.
//
// A subclass keeps its own stage counter and implements three hooks:
//
//   class ToyInstallOp final : public ComposedOp {
//   public:
//       ToyInstallOp(const tarven_context& ctx, const toy_params& p)
//           : ComposedOp(ctx, p.progress, p.user) {}
//   private:
//       void start_stage() override {
//           if (stage_ == 0) {
//               // Start the child first, then advance: a throw leaves the
//               // operation where it was.
//               start_child_download(url_, path_, size_, sha256_, std::nullopt, agent_,
//                                    progress_phase::package_download);
//               stage_ = 1;
//               return;
//           }
//           ... local work on path_ ...
//           record_success(R"({"ok":true,"operation":"toy_install"})");
//       }
//       void on_download_done() override {}  // the loop goes on with stage 1
//       void on_download_failed(int code, const std::string& message) override {
//           record_failure(code, "DOWNLOAD", "The toy could not be installed: " + message,
//                          message);
//       }
//       std::uint32_t stage_ = 0;
//   };
//
// Every call of `start_stage` must start a child, record the outcome or
// advance the subclass's stage. Exceptions are not caught here: one that
// leaves a stage or hook leaves `tarven_op_next` as a status, and the
// operation stays unfinished (then it has no install result).
#pragma once

#include <tarven/tarven.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ops/operation.hpp"

namespace tarven {

// The phases of `tarven_progress_fn`.
namespace progress_phase {
inline constexpr std::uint32_t fabric_api_download = 1;
inline constexpr std::uint32_t package_download = 2;
inline constexpr std::uint32_t package_check = 3;
inline constexpr std::uint32_t unpack = 4;
inline constexpr std::uint32_t commit = 5;
inline constexpr std::uint32_t backup = 6;
inline constexpr std::uint32_t apply_update = 7;
inline constexpr std::uint32_t finish = 8;
}  // namespace progress_phase

// The failure codes that composed operations set themselves, named as the
// public header numbers them; a child download's own codes
// (TARVEN_HTTP_FAIL_*) are passed on beside them.
namespace install_failure {
inline constexpr int in_use = TARVEN_INSTALL_FAIL_IN_USE;  // also "DOWNLOAD" for an agent set-up I/O failure
inline constexpr int cancelled = TARVEN_INSTALL_FAIL_CANCELLED;
inline constexpr int refused = TARVEN_INSTALL_FAIL_REFUSED;  // also "FOLDER_MISSING", "NOT_SERVER_FOLDER"
inline constexpr int verification = TARVEN_INSTALL_FAIL_VERIFICATION;  // also "CHECK_FAILED"
inline constexpr int conflict = TARVEN_INSTALL_FAIL_CONFLICT;
inline constexpr int locked = TARVEN_INSTALL_FAIL_LOCKED;
inline constexpr int fabric_api = TARVEN_INSTALL_FAIL_FABRIC_API;
inline constexpr int install = TARVEN_INSTALL_FAIL_INSTALL;  // also "FAILED"
}  // namespace install_failure

// How a composed operation ended.
struct OperationOutcome {
    bool ok = false;
    int code = 0;                         // the failed step's failure_code; 0 on success
    std::string kind;                     // e.g. "DOWNLOAD"; empty on success
    std::optional<std::string> refusal;   // only for the kind "REFUSED"
    std::string message;                  // for the user
    std::string detail;                   // the child's or the exception's own text
    std::string result;                   // the subclass's JSON on success
};

class ComposedOp : public Operation {
public:
    ~ComposedOp() override;

    // Runs stages and children until a child needs the host (its HTTP or wait
    // step is returned as it is) or the operation is finished (done or
    // failed, repeated on every later call with the same message view).
    void next(tarven_step& step) final;
    // Forwarded to the current child, after handing it a pending cancel;
    // without a child: StateError "no HTTP exchange is expected right now".
    int http_head(int status, const tarven_http_header* headers, std::size_t count) final;
    int http_data(std::string_view chunk) final;
    void http_end(int result, std::string_view reason) final;
    // Status 13, "this operation does not produce a manifest".
    int manifest_result(tarven_manifest** out_manifest, int* out_not_modified,
                        tarven_view* out_etag, std::string& message) final;
    // Once finished: the subclass's JSON or the failure JSON, either way with
    // ,"past_commit":true|false inserted before its closing brace.
    bool install_result(std::string& json) final;
    bool past_commit() const final { return past_commit_; }

protected:
    // `progress` may be null. `context` must outlive the operation.
    ComposedOp(const tarven_context& context, tarven_progress_fn progress, void* progress_user);

    // Runs the subclass's next stage (see the header comment).
    virtual void start_stage() = 0;
    // The current child finished with its file verified in place.
    virtual void on_download_done() = 0;
    // The current child failed with its own failure code and sentence; the
    // subclass records a failure (or starts another child).
    virtual void on_download_failed(int code, const std::string& message) = 0;

    // Makes a Download of `url` into `dest_path` the current child, reporting
    // its bytes under `phase`. It takes this operation's verify_restarts and
    // download_flags. The factory's std::invalid_argument passes (an empty
    // destination, a size not above zero, a malformed digest, a bad user
    // agent); nothing changes then.
    void start_child_download(std::string_view url, std::string_view dest_path,
                              std::int64_t expected_size, std::string_view sha256_hex,
                              const std::optional<std::string>& sha512_hex,
                              std::string_view user_agent, std::uint32_t phase);

    // Records a failure: code 11, kind "REFUSED", the refusal code of
    // `refusal` (0 and above 4 "CONSENT_REQUIRED", 1 "THIRD_PARTY_NOTICE",
    // 2 "CLIENT_ONLY", 3 "NO_MANIFEST_BLOCK", 4 "NO_PACK_FOLDER"), message and
    // detail both `text`.
    void set_refusal(std::uint32_t refusal, std::string_view text);
    // Records the outcome of a failed operation; it is then finished.
    void record_failure(int code, std::string kind, std::string message, std::string detail);
    // Records the subclass's result JSON (a compact object, without
    // "past_commit"), then reports phase 8 once.
    void record_success(std::string result_json);

    // Calls the host's progress callback, when there is one.
    void report_progress(std::uint32_t phase, std::uint64_t done = 0, std::uint64_t total = 0) const;
    // Marks the commit point; never undone.
    void mark_past_commit() noexcept { past_commit_ = true; }

    // Child defaults: how often a child may start over after its finished
    // file failed its check (1 unless set), and its `flags`
    // (TARVEN_DOWNLOAD_REMOVE_PART_ON_CANCEL; 0 unless set).
    void set_verify_restarts(std::uint32_t restarts) noexcept { verify_restarts_ = restarts; }
    void set_download_flags(std::uint32_t flags) noexcept { download_flags_ = flags; }

    const tarven_context& context() const noexcept { return context_; }
    bool finished() const noexcept { return finished_; }
    const OperationOutcome& outcome() const noexcept { return outcome_; }
    // The HTTP status of the last finished child's last response, 0 when it
    // had none. Not reported to the host.
    int child_http_status() const noexcept { return http_status_; }

private:
    static void relay_progress(void* self, std::uint64_t done, std::uint64_t total);
    void drive_child(tarven_step& step, bool& handed_to_host);
    void write_final_step(tarven_step& step);
    void finish_failed(OperationOutcome failure);
    Operation& current_child();

    bool past_commit_ = false;
    const tarven_context& context_;
    std::unique_ptr<Operation> child_;
    bool finished_ = false;
    OperationOutcome outcome_;
    std::string step_message_;
    tarven_progress_fn progress_;
    void* progress_user_;
    std::uint32_t phase_ = 0;
    std::uint32_t verify_restarts_ = 1;
    std::uint32_t download_flags_ = 0;
    int http_status_ = 0;
};

// The refusal code of a refusal number (see ComposedOp::set_refusal).
std::string_view refusal_code(std::uint32_t refusal) noexcept;

}  // namespace tarven
