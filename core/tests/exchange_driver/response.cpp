/*
 * Builds scripted responses. `ok` sets Content-Length and splits the body into chunks, `partial`
 * turns that into a 206 over a suffix, `no_answer` delivers no head, and `cut_after` truncates the
 * chunks and sets a new ending.
 */
#include "exchange_driver/response.hpp"

#include <algorithm>

namespace tarven::test {

Response Response::ok(std::string_view body, std::size_t chunk_size) {
    Response response;
    response.header("Content-Length", std::to_string(body.size()));
    response.body(body, chunk_size);
    return response;
}

Response Response::partial(std::string_view whole, std::size_t from, std::size_t chunk_size) {
    Response response = ok(whole.substr(from), chunk_size);
    response.status = 206;
    // For a 10-byte whole from 4, the body holds 6 bytes and the header reads "bytes 4-9/10".
    response.header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                         std::to_string(whole.size() - 1) + "/" +
                                         std::to_string(whole.size()));
    return response;
}

Response Response::status_only(int status) {
    Response response;
    response.status = status;
    return response;
}

Response Response::no_answer(int outcome, std::string reason) {
    Response response;
    response.has_head = false;
    response.outcome = outcome;
    response.reason = std::move(reason);
    return response;
}

Response& Response::header(std::string name, std::string value) {
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

Response& Response::body(std::string_view bytes, std::size_t chunk_size) {
    chunks.clear();
    // A chunk size of 0 means one chunk holding the whole body; an empty body yields no chunks.
    if (chunk_size == 0) chunk_size = std::max<std::size_t>(bytes.size(), 1);
    // "hello" with chunk size 2 gives "he", "ll" and "o".
    for (std::size_t at = 0; at < bytes.size(); at += chunk_size) {
        chunks.emplace_back(bytes.substr(at, chunk_size));
    }
    return *this;
}

Response& Response::cut_after(std::size_t bytes, int cut_outcome, std::string cut_reason) {
    std::vector<std::string> kept;
    for (const std::string& chunk : chunks) {
        // For those chunks, cut_after(3) keeps "he" and "l".
        if (bytes == 0) break;
        kept.push_back(chunk.substr(0, std::min(bytes, chunk.size())));
        bytes -= kept.back().size();
    }
    chunks = std::move(kept);
    outcome = cut_outcome;
    reason = std::move(cut_reason);
    return *this;
}

}  // namespace tarven::test
