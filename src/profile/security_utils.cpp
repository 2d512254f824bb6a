/** @file security_utils.cpp Gzip on zlib, AES and PBKDF2 on OpenSSL EVP, and the per-pass-phrase cipher cache. */
#include "profile/security_utils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <system_error>

#include "app/console.h"
#include "engine/file_utils.h"
#include "save_secrets.h"

namespace SecurityUtils {
namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kBlock = 16;

bool Fail(const std::string& message, std::string* error) {
    Console::Error("[SecurityUtils] " + message);
    if (error) *error = message;
    return false;
}

std::string Megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

/// Fetched once: an implicit fetch on every call would search the provider each time.
const EVP_CIPHER* Aes256Cbc() {
    static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::optional<std::string> Gzip(std::string_view plain, std::string* error) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        Fail("Cannot compress: zlib did not start", error);
        return std::nullopt;
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(plain.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        Fail("Cannot compress: zlib stopped with code " + std::to_string(result), error);
        return std::nullopt;
    }
    return out;
}

bool IsGzipStart(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

/// Members written one after another read as one text, as gunzip reads them.
std::optional<std::string> Gunzip(std::string_view packed, std::string* error) {
    if (!IsGzipStart(packed)) {
        Fail("Cannot decipher: the deciphered bytes are not a gzip stream (wrong pass phrase or damaged bytes)",
             error);
        return std::nullopt;
    }
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        Fail("Cannot decompress: zlib did not start", error);
        return std::nullopt;
    }
    std::string out(std::min(kMaxDocumentBytes, std::max<std::size_t>(packed.size() * 4, 64 << 10)), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    std::optional<std::string> failure;
    while (true) {
        if (stream.avail_out == 0) {
            if (out.size() >= kMaxDocumentBytes) {
                failure = "Cannot decompress: the text is longer than " + Megabytes(kMaxDocumentBytes);
                break;
            }
            const std::size_t used = out.size();
            out.resize(std::min(kMaxDocumentBytes, used * 2));
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
            stream.avail_out = static_cast<uInt>(out.size() - used);
        }
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0) break;
            const std::string_view rest(reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
            if (!IsGzipStart(rest)) {
                failure = "Cannot decompress: " + std::to_string(rest.size()) +
                          " bytes follow the end of the gzip stream (damaged bytes)";
                break;
            }
            inflateReset(&stream);
        } else if (result == Z_BUF_ERROR && stream.avail_in == 0) {
            failure = std::string("Cannot decompress: the gzip stream is cut short");
            break;
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            failure = std::string("Cannot decompress: the gzip stream is damaged (") +
                      (stream.msg ? stream.msg : "zlib code " + std::to_string(result)) + ")";
            break;
        }
    }
    out.resize(out.size() - stream.avail_out);
    inflateEnd(&stream);
    if (failure) {
        Fail(*failure, error);
        return std::nullopt;
    }
    return out;
}

template <std::size_t N, std::size_t M>
std::string Unscramble(const std::array<char16_t, N>& text, std::int16_t shift, const std::array<char16_t, M>& mixing) {
    return ToUtf8(Change(std::u16string_view(text.data(), N), shift, std::u16string_view(mixing.data(), M), false));
}

}  // namespace

AesCipher::AesCipher(std::string_view passPhrase, std::string_view salt) {
    unsigned char derived[sizeof key_ + sizeof iv_];
    PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kIterations,
                      EVP_sha1(), static_cast<int>(sizeof derived), derived);
    std::copy(derived, derived + sizeof key_, key_);
    std::copy(derived + sizeof key_, derived + sizeof derived, iv_);
    OPENSSL_cleanse(derived, sizeof derived);
}

AesCipher::~AesCipher() {
    OPENSSL_cleanse(key_, sizeof key_);
    OPENSSL_cleanse(iv_, sizeof iv_);
}

std::optional<std::string> AesCipher::Encrypt(std::string_view plain, std::string* error) const {
    Context context(EVP_CIPHER_CTX_new());
    std::string out(plain.size() + kBlock, '\0');
    int written = 0, last = 0;
    if (!context || !EVP_EncryptInit_ex2(context.get(), Aes256Cbc(), key_, iv_, nullptr) ||
        !EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                           reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) ||
        !EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last)) {
        Fail("Cannot encipher: the AES cipher failed", error);
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::optional<std::string> AesCipher::Decrypt(std::string_view cipher, std::string* error) const {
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
    if (!EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last)) {
        Fail("Cannot decipher: the padding does not check (wrong pass phrase or damaged bytes)", error);
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::shared_ptr<const AesCipher> GetEncryptor(std::string_view passPhrase) {
    static std::mutex mutex;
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
    if (bytes.size() > kMaxDocumentBytes) {
        Fail("Cannot encipher: the text is longer than " + Megabytes(kMaxDocumentBytes), error);
        return std::nullopt;
    }
    std::optional<std::string> packed = Gzip(bytes, error);
    if (!packed) return std::nullopt;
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
    std::optional<std::string> packed = GetEncryptor(passPhrase)->Decrypt(bytes, error);
    if (!packed) return std::nullopt;
    return Gunzip(*packed, error);
}

bool EncryptSave(const std::filesystem::path& path, std::string_view text, std::string* error) {
    const std::optional<std::string> bytes = Encrypt(text, SavePassPhrase(), error);
    if (!bytes) return false;
    if (!engine::WriteFileAtomic(path, *bytes)) return Fail("Cannot write " + path.string(), error);
    return true;
}

std::optional<std::string> DecryptSave(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::string();
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Fail("Cannot read " + path.string() + ": " + ec.message(), error);
        return std::nullopt;
    }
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

std::string SavePassPhrase() {
    return Unscramble(SaveSecrets::kSavePassPhrase, SaveSecrets::kSavePassPhraseShift,
                      SaveSecrets::kSavePassPhraseMixing);
}

std::string Salt() { return Unscramble(SaveSecrets::kSalt, SaveSecrets::kSaltShift, SaveSecrets::kSaltMixing); }

std::string ConfigPassPhrase() {
    return Unscramble(SaveSecrets::kConfigPassPhrase, SaveSecrets::kConfigPassPhraseShift,
                      SaveSecrets::kConfigPassPhraseMixing);
}

}  // namespace SecurityUtils
