/** @file base64.cpp Base64 through OpenSSL's block coder. */
#include "profile/base64.h"

#include <openssl/evp.h>

namespace Base64 {

std::string Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the terminator that
    // EVP_EncodeBlock writes after the text. Four bytes need 4 * 2 + 1 = 9 here, and the resize
    // below cuts that to the 8 characters reported.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact.push_back(c);
    }
    if (compact.size() % 4 != 0) return std::nullopt;
    // Text of nothing but white space decodes to an empty string, which is a success and not the
    // none of a failure.
    if (compact.empty()) return std::string();
    // Padding only closes the text; the block coder would take it elsewhere too.
    const std::size_t pad = compact.find('=');
    // "QQ==" has its first '=' at 2 and passes, since 2 + 2 is not below 4. "Q===" fails the first
    // test and "QQ=A" the second.
    if (pad != std::string::npos && (pad + 2 < compact.size() || compact.find_first_not_of('=', pad) != std::string::npos))
        return std::nullopt;
    std::string bytes(compact.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    if (length < 0) return std::nullopt;
    // The block coder counts padding as zero bytes.
    std::size_t padding = 0;
    if (compact.back() == '=') ++padding;
    if (compact.size() >= 2 && compact[compact.size() - 2] == '=') ++padding;
    // "QQ==" comes back as three bytes; two are padding, so one remains.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace Base64
