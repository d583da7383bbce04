// The download: "<dest>.part" is written as the body arrives, resumed with a
// Range request after a cut, checked for size, SHA-256 and SHA-512 and only
// then renamed onto the destination, so the destination never holds a partial
// file. Bytes on disk are dropped only when they cannot be trusted.
#include "ops/download.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "capi/context.hpp"
#include "hash/hex.hpp"
#include "hash/sha256.hpp"
#include "hash/sha512.hpp"
#include "ops/download_settings.hpp"
#include "ops/host_file.hpp"
#include "ops/http_operation.hpp"
#include "ops/user_agent.hpp"

namespace tarven {
namespace {

// What the read-back of a finished part file found.
enum class Verdict { match, sha256_mismatch, sha512_mismatch, unreadable };

// Allocated on the first read-back and reused by later verifications.
constexpr std::size_t read_back_buffer_bytes = 262144;

// Takes the part after the last separator of either kind: "mods\\a/b.jar" gives "b.jar", and a
// path with no separator is returned whole.
std::string_view file_name_of(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// An HttpOperation whose hooks stream the body into the part file, retry retryable failures with a
// delay, and verify the part before renaming it.
class Download final : public HttpOperation {
public:
    // The base is built from settings.url before settings_ moves it in. Members are initialised in
    // declaration order, so part_path_ reads settings_.dest_path after the move.
    Download(const tarven_context& context, DownloadSettings settings)
        : HttpOperation(context, settings.url, settings.user_agent, settings.limits),
          settings_(std::move(settings)),
          part_path_(settings_.dest_path + ".part"),
          files_(*fs_service(&context)),
          part_file_(*fs_service(&context)) {}

private:
    void start() override;
    int on_status(const ResponseHead& head) override;
    int on_body(std::string_view chunk) override;
    void on_transport_end(int result, std::string_view reason) override;
    std::string describe() const override { return "Download from " + url(); }
    std::string cancel_text() const override { return "Download cancelled"; }
    void abandon_file() override;
    // Only closes the handle; abandon_file may also remove the part.
    void close_file() override { part_file_.close(); }

    // Creates the destination's folder; false when the download failed.
    bool make_folder();
    // The bytes of the part file worth keeping at a start; none when the
    // download settled instead.
    std::optional<std::int64_t> inspect_part_file();
    // Removes the part file; one that stays fails the download, naming it.
    bool remove_part_file();
    bool enough_free_space(std::int64_t on_disk);
    Verdict verify_part_file();
    void settle_verdict(Verdict verdict);
    void move_into_place();
    void fail_size_mismatch(std::int64_t size_found);
    void retry_or_fail(int failure_code, const std::string& reason, std::int64_t retry_after_ms,
                       std::optional<std::string> give_up_message);
    void report_progress(std::int64_t done);
    bool progress_due() const;

    std::string status_message(int status) const {
        return "Download from " + url() + " returned HTTP " + std::to_string(status);
    }

    DownloadSettings settings_;
    std::string part_path_;
    HostFiles files_;
    HostFile part_file_;
    // Counts retryable failures over the whole download, across restarts, and is compared with
    // max_tries.
    std::uint32_t tries_ = 0;
    bool space_checked_ = false;
    // The bytes on disk when the request was made; on_status checks a 206 answer against this
    // value.
    std::int64_t resume_offset_ = 0;
    std::int64_t written_ = 0;
    std::int64_t last_reported_ = 0;
    // -1 means no report time is known, which turns off the time-based progress trigger.
    std::int64_t last_report_ms_ = -1;
    std::vector<unsigned char> read_buffer_;
};

// The https check comes first. The folder and free-space checks run only until space_checked_ is
// set, while the part file is inspected on every start.
void Download::start() {
    if (!is_https()) {
        return fail(TARVEN_HTTP_FAIL_REFUSED, "Refusing to download over non-HTTPS URL: " + url() +
                                                  " (only https:// is allowed)");
    }
    if (!space_checked_ && !make_folder()) return;
    const std::optional<std::int64_t> on_disk = inspect_part_file();
    if (!on_disk) return;
    if (!space_checked_) {
        space_checked_ = true;
        if (!enough_free_space(*on_disk)) return;
    }
    resume_offset_ = *on_disk;
    std::vector<HttpHeader> extra;
    // A Range header is sent only when bytes are on disk: 1000 bytes of a 5000-byte file ask for
    // "bytes=1000-".
    if (*on_disk >= 1) extra.push_back({"Range", "bytes=" + std::to_string(*on_disk) + "-"});
    request_from_origin(std::move(extra));
}

// With no separator, or only a leading one as in "/x.jar", there is no folder to make;
// "mods/x.jar" makes "mods".
bool Download::make_folder() {
    const std::size_t slash = settings_.dest_path.find_last_of("/\\");
    if (slash == std::string::npos || slash == 0) return true;
    const std::string folder = settings_.dest_path.substr(0, slash);
    if (files_.make_dirs(folder) == TARVEN_SERVICE_OK) return true;
    fail(TARVEN_HTTP_FAIL_FILE, "The folder " + folder + " could not be created.");
    return false;
}

// An empty optional means the download has already settled (finished or failed). A missing part
// gives 0, a larger one is removed and gives 0, and a smaller one gives its size to resume from. A
// part of exactly the expected size is verified with no request: a match moves it into place and a
// mismatch removes it and loops.
std::optional<std::int64_t> Download::inspect_part_file() {
    for (;;) {
        std::uint64_t size = 0;
        const int status = files_.file_size(part_path_, size);
        if (status == TARVEN_SERVICE_NOT_FOUND) return 0;
        if (status != TARVEN_SERVICE_OK) {
            fail(TARVEN_HTTP_FAIL_FILE,
                 "The partial file " + part_path_ + " could not be inspected.");
            return std::nullopt;
        }
        // The cast relies on expected_size being above zero.
        const auto expected = static_cast<std::uint64_t>(settings_.expected_size);
        if (size > expected) {
            if (!remove_part_file()) return std::nullopt;
            return 0;
        }
        if (size < expected) return static_cast<std::int64_t>(size);
        // A finished file from an earlier run: check it without any request.
        const Verdict verdict = verify_part_file();
        if (verdict == Verdict::match) {
            move_into_place();
            return std::nullopt;
        }
        if (verdict == Verdict::unreadable) {
            fail(TARVEN_HTTP_FAIL_FILE, "The partial file " + part_path_ + " could not be read.");
            return std::nullopt;
        }
        // Looked at again only once it is gone, so this loop cannot spin.
        if (!remove_part_file()) return std::nullopt;
    }
}

bool Download::remove_part_file() {
    if (files_.remove(part_path_) == TARVEN_SERVICE_OK) return true;
    fail(TARVEN_HTTP_FAIL_FILE, "The partial file " + part_path_ + " could not be removed.");
    return false;
}

// When free space cannot be read, the download goes ahead. Only the missing bytes count: 5000
// expected with 1000 on disk needs 4000.
bool Download::enough_free_space(std::int64_t on_disk) {
    std::uint64_t free_bytes = 0;
    if (files_.free_space(part_path_, free_bytes) != TARVEN_SERVICE_OK) return true;
    const auto needed = static_cast<std::uint64_t>(settings_.expected_size - on_disk);
    if (free_bytes >= needed) return true;
    fail(TARVEN_HTTP_FAIL_NO_SPACE, "Not enough free disk space: " + std::to_string(needed) +
                                        " bytes are needed, " + std::to_string(free_bytes) +
                                        " are free");
    return false;
}

int Download::on_status(const ResponseHead& head) {
    std::int64_t offset = resume_offset_;
    const int status = head.status;
    // The part is removed, so the retry starts from byte 0; this still counts against max_tries.
    if (status == 416 && offset > 0) {
        if (!remove_part_file()) return TARVEN_FLOW_STOP;
        retry_or_fail(TARVEN_HTTP_FAIL_TRANSPORT,
                      "The server refused the range; the part will restart", -1, std::nullopt);
        return TARVEN_FLOW_STOP;
    }
    // The server's Retry-After goes into the delay. If the tries run out, the message is the plain
    // status sentence rather than "Gave up".
    if (status == 429 || status >= 500) {
        retry_or_fail(TARVEN_HTTP_FAIL_STATUS, "HTTP " + std::to_string(status),
                      head.retry_after_ms, status_message(status));
        return TARVEN_FLOW_STOP;
    }
    std::uint32_t mode = 0;
    // The answer must continue the bytes on disk exactly: with offset 1000 and 5000 expected, only
    // "bytes 1000-4999" with a total of 5000 or none is accepted. A 206 when no range was asked
    // for reaches the last branch and fails.
    if (status == 206 && offset > 0) {
        const bool continues =
            head.range_valid && head.range_first == offset &&
            head.range_last == settings_.expected_size - 1 &&
            (!head.range_total_known || head.range_total == settings_.expected_size);
        if (!continues) {
            if (!remove_part_file()) return TARVEN_FLOW_STOP;
            retry_or_fail(TARVEN_HTTP_FAIL_TRANSPORT,
                          "The server's partial answer does not continue the bytes on disk", -1,
                          std::nullopt);
            return TARVEN_FLOW_STOP;
        }
        mode = TARVEN_OPEN_APPEND;
    } else if (status == 200) {
        offset = 0;
        mode = TARVEN_OPEN_WRITE;
    } else {
        fail(TARVEN_HTTP_FAIL_STATUS, status_message(status));
        return TARVEN_FLOW_STOP;
    }
    // A negative content length means unknown and is not checked. With offset 1000 and 5000
    // expected it must be 4000, and the mismatch reports offset plus length.
    if (head.content_length >= 0 && head.content_length != settings_.expected_size - offset) {
        fail_size_mismatch(offset + head.content_length);
        return TARVEN_FLOW_STOP;
    }
    const int opened = part_file_.open(part_path_, mode);
    if (opened == TARVEN_SERVICE_NO_SPACE) {
        fail(TARVEN_HTTP_FAIL_NO_SPACE, "The disk is full; the download is kept for later");
        return TARVEN_FLOW_STOP;
    }
    if (opened != TARVEN_SERVICE_OK) {
        fail(TARVEN_HTTP_FAIL_FILE, "The file " + part_path_ + " could not be opened for writing.");
        return TARVEN_FLOW_STOP;
    }
    // Counting starts at the offset, so progress and size checks cover the whole file and not just
    // this response.
    written_ = offset;
    if (settings_.progress != nullptr) report_progress(written_);
    return TARVEN_FLOW_CONTINUE;
}

int Download::on_body(std::string_view chunk) {
    if (chunk.empty()) return TARVEN_FLOW_CONTINUE;
    const auto length = static_cast<std::int64_t>(chunk.size());
    // Checked before writing, so the part never grows past the expected size.
    if (written_ + length > settings_.expected_size) {
        fail_size_mismatch(written_ + length);
        return TARVEN_FLOW_STOP;
    }
    const int status = part_file_.write(chunk);
    if (status != TARVEN_SERVICE_OK) {
        // The bytes already written are synced and kept, so a later start can resume from them.
        part_file_.sync();
        part_file_.close();
        if (status == TARVEN_SERVICE_NO_SPACE) {
            fail(TARVEN_HTTP_FAIL_NO_SPACE, "The disk is full; the download is kept for later");
        } else {
            fail(TARVEN_HTTP_FAIL_FILE, "The file could not be written: " + part_path_);
        }
        return TARVEN_FLOW_STOP;
    }
    written_ += length;
    if (settings_.progress != nullptr && progress_due()) report_progress(written_);
    return TARVEN_FLOW_CONTINUE;
}

// The part is synced and closed before anything else. A cut transfer is retried and keeps its
// bytes, so the next start resumes from them. A completed transfer must leave exactly the expected
// size.
void Download::on_transport_end(int result, std::string_view reason) {
    if (part_file_.is_open()) {
        const int synced = part_file_.sync();
        const int closed = part_file_.close();
        if (synced != TARVEN_SERVICE_OK || closed != TARVEN_SERVICE_OK) {
            return fail(TARVEN_HTTP_FAIL_FILE,
                        "The file " + part_path_ + " could not be flushed to disk.");
        }
    }
    if (result != TARVEN_TRANSFER_COMPLETED) {
        return retry_or_fail(TARVEN_HTTP_FAIL_TRANSPORT, transport_failure_text(result, reason), -1,
                             std::nullopt);
    }
    std::uint64_t size = 0;
    if (files_.file_size(part_path_, size) != TARVEN_SERVICE_OK) {
        return fail(TARVEN_HTTP_FAIL_FILE, "The file " + part_path_ + " could not be inspected.");
    }
    if (size != static_cast<std::uint64_t>(settings_.expected_size)) {
        return fail_size_mismatch(static_cast<std::int64_t>(size));
    }
    settle_verdict(verify_part_file());
}

void Download::settle_verdict(Verdict verdict) {
    switch (verdict) {
    case Verdict::match:
        return move_into_place();
    case Verdict::unreadable:
        return fail(TARVEN_HTTP_FAIL_FILE,
                    "The file " + part_path_ + " could not be read back for verification.");
    case Verdict::sha256_mismatch:
    case Verdict::sha512_mismatch:
        break;
    }
    // A digest mismatch always removes the part. While verify_retries lasts, the file is fetched
    // again at once, and this does not count against tries_.
    if (!remove_part_file()) return;
    if (settings_.verify_retries > 0) {
        --settings_.verify_retries;
        return wait(0);  // fetch it again from the first byte, at once
    }
    const bool sha256_side = verdict == Verdict::sha256_mismatch;
    fail(TARVEN_HTTP_FAIL_DIGEST,
         std::string(sha256_side ? "SHA-256" : "SHA-512") + " mismatch for " +
             std::string(file_name_of(settings_.dest_path)) + " (expected " +
             (sha256_side ? settings_.sha256_hex : settings_.sha512_hex) +
             "); the download was deleted and nothing was installed.");
}

// Each digest is computed only when its hex is given; with neither, only the byte count is
// compared. A wrong count is reported as a mismatch of the first digest asked for.
Verdict Download::verify_part_file() {
    HostFile file(files_.service());
    if (file.open(part_path_, TARVEN_OPEN_READ) != TARVEN_SERVICE_OK) return Verdict::unreadable;
    read_buffer_.resize(read_back_buffer_bytes);
    const bool want_sha256 = !settings_.sha256_hex.empty();
    const bool want_sha512 = !settings_.sha512_hex.empty();
    Sha256State sha256;
    Sha512State sha512;
    sha256_init(sha256);
    sha512_init(sha512);
    std::uint64_t total = 0;
    for (;;) {
        std::size_t count = 0;
        if (file.read(read_buffer_.data(), read_buffer_.size(), count) != TARVEN_SERVICE_OK) {
            return Verdict::unreadable;
        }
        if (count == 0) break;
        if (want_sha256) sha256_update(sha256, read_buffer_.data(), count);
        if (want_sha512) sha512_update(sha512, read_buffer_.data(), count);
        total += count;
    }
    file.close();
    const Verdict first_side = want_sha256 ? Verdict::sha256_mismatch : Verdict::sha512_mismatch;
    if (total != static_cast<std::uint64_t>(settings_.expected_size)) return first_side;
    if (want_sha256 && to_hex(sha256_final(sha256)) != settings_.sha256_hex) {
        return Verdict::sha256_mismatch;
    }
    if (want_sha512 && to_hex(sha512_final(sha512)) != settings_.sha512_hex) {
        return Verdict::sha512_mismatch;
    }
    return Verdict::match;
}

void Download::move_into_place() {
    // rename_replacing puts the verified file onto the destination in a single step, so the
    // destination never holds a partial file.
    if (files_.rename_replacing(part_path_, settings_.dest_path) != TARVEN_SERVICE_OK) {
        return fail(TARVEN_HTTP_FAIL_FILE,
                    "The verified download could not be moved to " + settings_.dest_path + ".");
    }
    // The final report names the full size, even when the bytes came from an earlier run.
    if (settings_.progress != nullptr) report_progress(settings_.expected_size);
    finish();
}

// The bytes cannot be trusted, so the part is closed and removed; the removal's status is not
// checked.
void Download::fail_size_mismatch(std::int64_t size_found) {
    part_file_.close();
    files_.remove(part_path_);
    fail(TARVEN_HTTP_FAIL_SIZE, "The download from " + url() + " is " + std::to_string(size_found) +
                                    " bytes, but " + std::to_string(settings_.expected_size) +
                                    " bytes were expected; nothing was installed.");
}

// tries_ is increased first, so with max_tries 3 the first two failures wait and the third fails
// with "Gave up on <url> after 3 tries: <reason>". A retry_after_ms of -1 passes no server delay.
void Download::retry_or_fail(int failure_code, const std::string& reason,
                             std::int64_t retry_after_ms,
                             std::optional<std::string> give_up_message) {
    ++tries_;
    if (tries_ < settings_.max_tries) {
        return wait(retry_delay_ms(settings_.backoff_ms, tries_, retry_after_ms));
    }
    fail(failure_code, give_up_message ? std::move(*give_up_message)
                                       : "Gave up on " + url() + " after " +
                                             std::to_string(tries_) + " tries: " + reason);
}

// On cancel the part is synced and kept for a later resume, unless remove_part_on_cancel is set.
void Download::abandon_file() {
    if (part_file_.is_open()) {
        part_file_.sync();
        part_file_.close();
    }
    if (settings_.remove_part_on_cancel) files_.remove(part_path_);
}

// The byte threshold is checked first. Otherwise a report is due only once progress_interval_ms
// has passed, which needs a clock, a previous report time and new bytes since then.
bool Download::progress_due() const {
    if (written_ - last_reported_ >= static_cast<std::int64_t>(settings_.progress_bytes))
        return true;
    const std::optional<std::uint64_t> now = host_monotonic_ms(&context());
    if (!now || last_report_ms_ < 0 || written_ <= last_reported_) return false;
    return static_cast<std::int64_t>(*now) - last_report_ms_ >=
           static_cast<std::int64_t>(settings_.progress_interval_ms);
}

// The time is recorded together with the bytes, so both thresholds count from this report.
void Download::report_progress(std::int64_t done) {
    const std::optional<std::uint64_t> now = host_monotonic_ms(&context());
    last_reported_ = done;
    last_report_ms_ = now ? static_cast<std::int64_t>(*now) : -1;
    settings_.progress(settings_.progress_user, static_cast<std::uint64_t>(done),
                       static_cast<std::uint64_t>(settings_.expected_size));
}

}  // namespace

// Checks run before anything is built: reading the settings, then the user agent, then
// check_download_settings, any of which may throw std::invalid_argument.
std::unique_ptr<Operation> make_download(const tarven_context& context,
                                         const tarven_download_params& params) {
    DownloadSettings settings = read_download_settings(params);
    checked_user_agent(settings.user_agent);  // refused before anything else
    check_download_settings(context, settings);
    return std::make_unique<Download>(context, std::move(settings));
}

}  // namespace tarven
