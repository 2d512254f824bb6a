/** @file hash_md5.h MD5 digests of texts and files (keys of cached car pictures and looks). */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace HashMD5 {
/// 32 lower-case hexadecimal digits of the MD5 of the text's bytes.
std::string Md5Sum(std::string_view text);
/// The MD5 of the file's bytes in Base64; empty when the file does not exist. A read failure throws.
std::string Md5FileBase64(const std::filesystem::path& file);
}  // namespace HashMD5

namespace detail {
/// The raw 16 bytes of the MD5 of the bytes.
std::string Md5Bytes(std::string_view bytes);
std::string Hex(std::string_view bytes, bool upperCase);
}  // namespace detail
