/*
 * Reads and writes little-endian fields in a zip's bytes, and locates records by walking from the
 * last end-of-central-directory record to entry index's central header, local header and data.
 * Each step reads an offset or length from the record before it, so a patched field changes what
 * later lookups find. Every access goes through at(), which throws std::out_of_range past the end.
 */
#include "archive_bytes.hpp"

#include <stdexcept>

namespace tarven::ziptest {

// Low byte first: bytes 0x34 0x12 give 0x1234. The unsigned char casts keep bytes of 0x80 and up
// from sign-extending.
std::uint16_t get_u16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                      static_cast<unsigned char>(bytes.at(at + 1)) << 8);
}

std::uint32_t get_u32(std::string_view bytes, std::size_t at) {
    return get_u16(bytes, at) | static_cast<std::uint32_t>(get_u16(bytes, at + 2)) << 16;
}

void put_u16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes.at(at) = static_cast<char>(value & 0xFF);
    bytes.at(at + 1) = static_cast<char>(value >> 8);
}

void put_u32(std::string& bytes, std::size_t at, std::uint32_t value) {
    put_u16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
    put_u16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::size_t end_record_at(std::string_view zip) {
    const std::size_t at = zip.rfind(std::string_view("PK\x05\x06", 4));
    if (at == std::string_view::npos) {
        throw std::runtime_error("no end record in the test archive");
    }
    return at;
}

// Each central header is 46 fixed bytes, then the name, the extra field (length at offset 30) and
// the comment (length at offset 32). A header with a 7-byte name and neither of the others is 53
// bytes long.
std::size_t central_header_at(std::string_view zip, std::size_t index) {
    std::size_t at = get_u32(zip, end_record_at(zip) + end_field::directory_offset);
    for (std::size_t i = 0; i < index; ++i) {
        at += 46 + get_u16(zip, at + central_field::name_length) + get_u16(zip, at + 30) + get_u16(zip, at + 32);
    }
    return at;
}

std::size_t local_header_at(std::string_view zip, std::size_t index) {
    return get_u32(zip, central_header_at(zip, index) + central_field::local_offset);
}

// A local header is 30 fixed bytes followed by its own name and extra field, whose lengths need
// not match the central header's.
std::size_t entry_data_at(std::string_view zip, std::size_t index) {
    const std::size_t local = local_header_at(zip, index);
    return local + 30 + get_u16(zip, local + local_field::name_length) + get_u16(zip, local + local_field::extra_length);
}

}  // namespace tarven::ziptest
