// The shape shared by every operation that a host drives step by step: the
// stepping entry points reach any operation through these virtual functions
// without knowing its kind.
#pragma once

#include <tarven/tarven.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarven {

// A call of the stepping protocol made out of order; the entry points report
// it as TARVEN_E_STATE with this sentence.
class StateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~StateError() override;
};

// The abstract operation. It is made on the heap by a factory, owned by the
// host through a `tarven_op` handle and destroyed through its virtual
// destructor. Nothing here blocks, starts a thread or touches the network.
class Operation {
public:
    virtual ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    // Fills `step`, a zeroed record whose struct_size is TARVEN_STEP_SIZE, with
    // the next step.
    virtual void next(tarven_step& step) = 0;
    // The head of the open exchange's response; returns a `tarven_flow`.
    virtual int http_head(int status, const tarven_http_header* headers, std::size_t count) = 0;
    // The next body chunk; returns a `tarven_flow`.
    virtual int http_data(std::string_view chunk) = 0;
    // The end of the open exchange with its `tarven_transfer_result`.
    virtual void http_end(int result, std::string_view reason) = 0;
    // Hands over a manifest result; a non-zero status comes with `message`.
    virtual int manifest_result(tarven_manifest** out_manifest, int* out_not_modified,
                                tarven_view* out_etag, std::string& message) = 0;
    // The install result JSON, when there is one.
    virtual bool install_result(std::string& json);
    // The result JSON, when there is one.
    virtual bool result_json(std::string& json);
    // True once an install has passed its commit point.
    virtual bool past_commit() const;
    // The HTTP status of the last response head; 0 before any.
    virtual int http_status() const;

    // Sets the cancel flag, which the operation reads at its next call. Safe
    // from inside the operation's own progress callback.
    void cancel() noexcept { cancel_flag_ = 1; }
    bool cancel_requested() const noexcept { return cancel_flag_ != 0; }

protected:
    Operation() = default;

private:
    unsigned char cancel_flag_ = 0;
};

}  // namespace tarven
