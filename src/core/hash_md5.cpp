/** @file hash_md5.cpp MD5 through OpenSSL's digests. */
#include "core/hash_md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/file_utils.h"

namespace detail {

// Computes MD5 digests in memory and writes them as text: hexadecimal for a string, Base64 for a
// file's contents. Both public functions get the raw digest here, and a digest failure throws.
std::string Md5Bytes(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("[HashMD5] MD5 digest failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Hex(std::string_view bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type keeps the index in 0 to 15 for bytes of 128 and more; 0x3f gives digits 3
    // and f.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace detail

namespace HashMD5 {

std::string Md5Sum(std::string_view text) { return detail::Hex(detail::Md5Bytes(text), false); }

std::string Md5FileBase64(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return "";
    auto bytes = engine::ReadFile(file);
    // A file that exists but can't be read throws, so an empty result means only that it was
    // absent.
    if (!bytes) throw std::runtime_error("[HashMD5] cannot read " + file.string());
    const std::string digest = detail::Md5Bytes(*bytes);
    // Base64 turns each started group of 3 bytes into 4 characters: 16 bytes make 4 * 6 = 24.
    // EVP_EncodeBlock also writes a final zero, which lands on the string's own terminator.
    std::string out(4 * ((digest.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(digest.data()), static_cast<int>(digest.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace HashMD5
