/** @file security_utils.h The cipher of the save and the configuration: gzip, then AES-256-CBC under a key derived from a pass phrase. */
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "profile/scramble.h"

namespace SecurityUtils {

/// A document (or its compressed, enciphered bytes) larger than this is refused, so a damaged
/// or hostile file cannot make the game allocate without bound.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{64} << 20;

/// AES-256-CBC with PKCS#7 padding under a key and IV derived once from a pass phrase:
/// PBKDF2-HMAC-SHA1, 1000 iterations, the first 32 bytes the key, the next 16 the IV.
/// Every call makes its own cipher context, so one object serves any number of threads.
class AesCipher {
public:
    AesCipher(std::string_view passPhrase, std::string_view salt);
    ~AesCipher();
    AesCipher(const AesCipher&) = delete;
    AesCipher& operator=(const AesCipher&) = delete;

    std::optional<std::string> Encrypt(std::string_view plain, std::string* error = nullptr) const;
    std::optional<std::string> Decrypt(std::string_view cipher, std::string* error = nullptr) const;

private:
    unsigned char key_[32];
    unsigned char iv_[16];
};

/// The cipher of a pass phrase, derived on first use and kept for the process. Safe from any thread.
std::shared_ptr<const AesCipher> GetEncryptor(std::string_view passPhrase);

/// Gzip (one stream, default level) and then AES. None, with the fault logged and given in
/// `error`, for an empty pass phrase or an over-long input.
std::optional<std::string> Encrypt(std::string_view bytes, std::string_view passPhrase, std::string* error = nullptr);
/// AES and then gunzip, as UTF-8 text. None, with the fault logged and given in `error`, for an
/// empty or wrong pass phrase, damaged or cut bytes, a damaged gzip stream or an absurd size.
std::optional<std::string> Decrypt(std::string_view bytes, std::string_view passPhrase, std::string* error = nullptr);

/// Writes the enciphered document under the save pass phrase, replacing the file atomically.
/// False, with nothing written, when enciphering or writing fails.
bool EncryptSave(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
/// The document text; the empty string when the file does not exist; none when it cannot be read
/// or deciphered.
std::optional<std::string> DecryptSave(const std::filesystem::path& path, std::string* error = nullptr);

/// The clear values of this build's settings, unscrambled on each call. Never log them.
std::string SavePassPhrase();
std::string Salt();
std::string ConfigPassPhrase();

}  // namespace SecurityUtils
