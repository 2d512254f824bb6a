/** @file security_utils.cpp The save cipher: gzip, then AES and PBKDF2 on OpenSSL EVP, with the cipher cached per pass phrase. */
#include "profile/security_utils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <system_error>

#include "core/console.h"
#include "engine/file_utils.h"
#include "profile/gzip.h"
#include "save_secrets.h"

namespace SecurityUtils {
namespace {

// Turns save text into enciphered bytes and back: compress then encipher on the way out, decipher
// then decompress on the way in. `EncryptSave` and `DecryptSave` add the file and the save pass
// phrase around `Encrypt` and `Decrypt`, which get a cached `AesCipher` from `GetEncryptor`.
// Failures are logged and, if the caller gave an `error` string, described there. The iteration
// count, hash, salt and pass phrase all shape the key, so changing one makes existing saves
// undecipherable.
constexpr int kIterations = 1000;
constexpr std::size_t kBlock = 16;

// Returns false so that a function with a bool result can report and leave in one statement;
// `error` may be null.
bool Fail(const std::string& message, std::string* error) {
    Console::Error("[SecurityUtils] " + message);
    if (error) *error = message;
    return false;
}

// Rounds down: 1.5 MiB prints as "1 MiB", so use it for limits that are whole mebibytes.
std::string Megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

/// Fetched once: an implicit fetch on every call would search the provider each time.
const EVP_CIPHER* Aes256Cbc() {
    static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

// Lets the context be freed on every return path, the failing ones included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The lengths come from the array types and not from a terminator, so a zero unit inside the data
// does not cut the text short.
template <std::size_t N, std::size_t M>
std::string Unscramble(const std::array<char16_t, N>& text, std::int16_t shift, const std::array<char16_t, M>& mixing) {
    return ToUtf8(Change(std::u16string_view(text.data(), N), shift, std::u16string_view(mixing.data(), M), false));
}

}  // namespace

// Key and IV are cut from one PBKDF2 output, key first. The same pass phrase and salt give the
// same pair again, which is what lets a later run read the file. AES-256-CBC takes 32 bytes of key
// and 16 of IV.
AesCipher::AesCipher(std::string_view passPhrase, std::string_view salt) {
    unsigned char derived[sizeof key_ + sizeof iv_];
    PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kIterations,
                      EVP_sha1(), static_cast<int>(sizeof derived), derived);
    std::copy(derived, derived + sizeof key_, key_);
    std::copy(derived + sizeof key_, derived + sizeof derived, iv_);
    // Unlike a plain `memset` before the end of a function, `OPENSSL_cleanse` is not optimized
    // away.
    OPENSSL_cleanse(derived, sizeof derived);
}

AesCipher::~AesCipher() {
    OPENSSL_cleanse(key_, sizeof key_);
    OPENSSL_cleanse(iv_, sizeof iv_);
}

std::optional<std::string> AesCipher::Encrypt(std::string_view plain, std::string* error) const {
    Context context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes: 20 bytes become 32, and 32 become 48. One extra block is
    // therefore always enough.
    std::string out(plain.size() + kBlock, '\0');
    int written = 0, last = 0;
    if (!context || !EVP_EncryptInit_ex2(context.get(), Aes256Cbc(), key_, iv_, nullptr) ||
        !EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                           reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) ||
        !EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last)) {
        Fail("Cannot encipher: the AES cipher failed", error);
        return std::nullopt;
    }
    // Cuts the buffer to the bytes really produced; the last block was written right after the
    // first `written` bytes.
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::optional<std::string> AesCipher::Decrypt(std::string_view cipher, std::string* error) const {
    // Padding makes even an empty text one block long, so zero bytes cannot be a valid result of
    // `Encrypt`.
    if (cipher.empty() || cipher.size() % kBlock != 0) {
        Fail("Cannot decipher: " + std::to_string(cipher.size()) +
                 " bytes is not a whole number of 16-byte blocks (not an enciphered file, or cut short)",
             error);
        return std::nullopt;
    }
    Context context(EVP_CIPHER_CTX_new());
    std::string out(cipher.size() + kBlock, '\0');
    int written = 0, last = 0;
    if (!context || !EVP_DecryptInit_ex2(context.get(), Aes256Cbc(), key_, iv_, nullptr) ||
        !EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                           reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()))) {
        Fail("Cannot decipher: the AES cipher failed", error);
        return std::nullopt;
    }
    // Kept apart from the calls above so the message can point to the pass phrase. The check looks
    // at the padding at the end only, so passing it does not prove the phrase right.
    if (!EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last)) {
        Fail("Cannot decipher: the padding does not check (wrong pass phrase or damaged bytes)", error);
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// Deriving a key costs 1000 iterations, so it is done once per pass phrase and the cipher is kept
// until the program ends. The lock is held during derivation: two threads asking for one phrase do
// not both derive it, but a thread asking for another phrase waits too.
std::shared_ptr<const AesCipher> GetEncryptor(std::string_view passPhrase) {
    static std::mutex mutex;
    // `std::less<>` allows the lookup by `string_view` without building a string first.
    static std::map<std::string, std::shared_ptr<const AesCipher>, std::less<>> algorithmsCache;
    std::lock_guard lock(mutex);
    if (auto it = algorithmsCache.find(passPhrase); it != algorithmsCache.end()) return it->second;
    auto cipher = std::make_shared<const AesCipher>(passPhrase, Salt());
    algorithmsCache.emplace(std::string(passPhrase), cipher);
    return cipher;
}

std::optional<std::string> Encrypt(std::string_view bytes, std::string_view passPhrase, std::string* error) {
    if (passPhrase.empty()) {
        Console::Error("Trying to save with NULL encryption key. Check the code.");
        if (error) *error = "no pass phrase";
        return std::nullopt;
    }
    // Measured before compression, against the same bound that `Decrypt` sets for the unpacked
    // text.
    if (bytes.size() > kMaxDocumentBytes) {
        Fail("Cannot encipher: the text is longer than " + Megabytes(kMaxDocumentBytes), error);
        return std::nullopt;
    }
    std::string reason;
    // Compression has to come first, since enciphered bytes have no patterns left to compress.
    const std::optional<std::string> packed = Gzip::Compress(bytes, &reason);
    if (!packed) {
        Fail("Cannot compress: " + reason, error);
        return std::nullopt;
    }
    return GetEncryptor(passPhrase)->Encrypt(*packed, error);
}

std::optional<std::string> Decrypt(std::string_view bytes, std::string_view passPhrase, std::string* error) {
    if (passPhrase.empty()) {
        Console::Error("Trying to load with NULL decryption key. Check the code.");
        if (error) *error = "no pass phrase";
        return std::nullopt;
    }
    if (bytes.size() > kMaxDocumentBytes) {
        Fail("Cannot decipher: " + std::to_string(bytes.size()) + " bytes is more than the " +
                 Megabytes(kMaxDocumentBytes) + " a document may have",
             error);
        return std::nullopt;
    }
    const std::optional<std::string> packed = GetEncryptor(passPhrase)->Decrypt(bytes, error);
    if (!packed) return std::nullopt;
    std::string reason;
    // The limit applies a second time because a small packed input can expand to far more than its
    // own size.
    std::optional<std::string> text = Gzip::Decompress(*packed, kMaxDocumentBytes, &reason);
    // Reports and falls through: `text` is already null, so the return below signals the failure.
    if (!text) Fail("Cannot decipher: " + reason, error);
    return text;
}

bool EncryptSave(const std::filesystem::path& path, std::string_view text, std::string* error) {
    // Enciphering is finished before the file is touched, so a failure here leaves the existing
    // save as it was.
    const std::optional<std::string> bytes = Encrypt(text, SavePassPhrase(), error);
    if (!bytes) return false;
    if (!engine::WriteFileAtomic(path, *bytes)) return Fail("Cannot write " + path.string(), error);
    return true;
}

// A missing file gives an empty string, while null means the save could not be read. Callers must
// keep the two apart, or a damaged save would look like a first start. A file of 0 bytes counts as
// damaged, as `Decrypt` refuses it.
std::optional<std::string> DecryptSave(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::string();
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Fail("Cannot read " + path.string() + ": " + ec.message(), error);
        return std::nullopt;
    }
    // Checked from the file size, before the content is loaded into memory.
    if (size > kMaxDocumentBytes) {
        Fail("Cannot read " + path.string() + ": " + std::to_string(size) + " bytes is more than the " +
                 Megabytes(kMaxDocumentBytes) + " a save may have",
             error);
        return std::nullopt;
    }
    const std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes) {
        Fail("Cannot read " + path.string(), error);
        return std::nullopt;
    }
    return Decrypt(*bytes, SavePassPhrase(), error);
}

// Rebuilt on each call. Text, shift and mixing belong together; replacing one of the three alone
// yields another phrase.
std::string SavePassPhrase() {
    return Unscramble(SaveSecrets::kSavePassPhrase, SaveSecrets::kSavePassPhraseShift,
                      SaveSecrets::kSavePassPhraseMixing);
}

// Shared by all pass phrases, as `GetEncryptor` uses it for each cipher it makes.
std::string Salt() { return Unscramble(SaveSecrets::kSalt, SaveSecrets::kSaltShift, SaveSecrets::kSaltMixing); }

// For callers that pass a phrase to `Encrypt` or `Decrypt` themselves; the two save functions use
// `SavePassPhrase`.
std::string ConfigPassPhrase() {
    return Unscramble(SaveSecrets::kConfigPassPhrase, SaveSecrets::kConfigPassPhraseShift,
                      SaveSecrets::kConfigPassPhraseMixing);
}

}  // namespace SecurityUtils
