/** @file cipher_test.cpp The enciphered save: its exact format against the OpenSSL command line, its failures and its cache. */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/console_capture.h"
#include "common/engine_fixture.h"
#include "engine/file_utils.h"
#include "profile/gzip.h"
#include "profile/security_utils.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"
#include "sample_profile.h"

namespace {

using testing_support::ConsoleCapture;
using testing_support::TempFolder;

// The result is dereferenced unchecked, so this is for inputs whose compression is expected to
// succeed.
std::string Packed(std::string_view text) { return *Gzip::Compress(text); }

// The loop variable is unsigned so that bytes from 0x80 up shift to an index of 8 to 15 instead of
// a negative one. The byte 0xaf gives "af".
std::string Hex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) hex += {kHex[c >> 4], kHex[c & 15]};
    return hex;
}

// Returns what the command printed, or an empty text if it could not start or ended with a
// non-zero status. Callers therefore need only test for empty output.
std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        // The exit status is known only once the pipe is closed, and partial output of a failed
        // command is thrown away here.
        if (pclose(pipe) != 0) out.clear();
    }
    return out;
}

/// The key and IV as the OpenSSL command line derives them from the build's pass phrase and salt.
struct CommandLineKey {
    // Both are hex text, 64 digits for the 32-byte key and 32 digits for the 16-byte IV, the form
    // that openssl enc takes after -K and -iv.
    std::string key, iv;
};

// Derives 48 bytes with PBKDF2 over SHA-1 in 1000 rounds and splits them into key and IV. The
// length, digest, rounds and salt must match those of SecurityUtils, or the two command line tests
// below cannot read each other's files.
CommandLineKey DeriveWithCommandLine(const std::string& passPhrase) {
    // The pass phrase and salt are handed over in hex, so no byte in them can be taken for shell
    // syntax.
    std::string hex = Run("openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:" + Hex(passPhrase) +
                          " -kdfopt hexsalt:" + Hex(SecurityUtils::Salt()) + " -kdfopt iter:1000 PBKDF2");
    // The tool prints hex pairs parted by colons and ends with a newline. Without these, 48 bytes
    // are exactly 96 digits; other lengths give an empty key, which the callers assert against.
    std::erase_if(hex, [](char c) { return c == ':' || c == '\n'; });
    if (hex.size() != 96) return {};
    return {hex.substr(0, 64), hex.substr(64)};
}

TEST(Change, WrapsBy65535AndUndoesItself) {
    using SecurityUtils::Change;
    // A sum above 65535 has 65535 taken off, not 65536: 0xFFFF + 1 is 65536 and becomes 1, while
    // 0xFFFE + 1 still fits and stays 0xFFFF.
    EXPECT_EQ(Change(u"\uFFFF", 1, u"", true), u"\u0001");
    EXPECT_EQ(Change(u"\uFFFE", 1, u"", true), u"\uFFFF");
    // Going back, a negative result has 65535 added: 0 - 1 becomes 65534, which is 0xFFFE. The
    // view is given its length because a lone zero character would otherwise read as an empty
    // text.
    EXPECT_EQ(Change(std::u16string_view(u"\0", 1), 1, u"", false), u"\uFFFE");
    // A negative shift can fall below zero while going forward too: 5 - 7 is -2, which becomes
    // 65533, or 0xFFFD.
    EXPECT_EQ(Change(u"\u0005", -7, u"", true), u"\uFFFD");
    // With no shift only the XOR with the mixing text is left: 0x41 ^ 1 and 0x42 ^ 2 are both
    // 0x40, the character @.
    EXPECT_EQ(Change(u"AB", 0, u"\u0001\u0002", true), u"@@");
    // The mixing text restarts when the text is longer than it.
    EXPECT_EQ(Change(u"AAA", 0, u"\u0001\u0002", true), u"@C@");
    // Includes both ends of the 16-bit range, where arithmetic kept in 16 bits would overflow.
    for (const std::int16_t shift : {std::int16_t{23}, std::int16_t{-41}, std::int16_t{32767}, std::int16_t{-32768}}) {
        const std::u16string text = u"pass phrase \u00e9\u4e2d";
        const std::u16string mixing = u"\u0416\u03b8\u0a8f";
        EXPECT_EQ(Change(Change(text, shift, mixing, true), shift, mixing, false), text) << shift;
    }
}

TEST(Cipher, RoundTripsText) {
    for (const std::string& text : {std::string(), std::string("{}"), std::string("Grüße 🚗"), std::string(1 << 20, 'x')}) {
        const auto bytes = SecurityUtils::Encrypt(text, "test pass phrase");
        ASSERT_TRUE(bytes);
        // AES in CBC mode with padding yields whole 16-byte blocks, for the empty text as well.
        EXPECT_EQ(bytes->size() % 16, 0u);
        EXPECT_EQ(SecurityUtils::Decrypt(*bytes, "test pass phrase"), text);
    }
}

// Reads a save with tools that share no code with the program, which pins the format: gzip data
// inside AES-256-CBC, with nothing before the first block.
TEST(Cipher, SaveDeciphersWithTheOpenSslCommandLineAndGunzip) {
    const TempFolder folder;
    const auto save = folder.path() / "profile.save";
    const std::string document = SerializeExtensions::Serialize(testing_support::SampleSave());
    ASSERT_TRUE(SecurityUtils::EncryptSave(save, document));

    const CommandLineKey k = DeriveWithCommandLine(SecurityUtils::SavePassPhrase());
    ASSERT_FALSE(k.key.empty()) << "openssl kdf failed";
    const auto plain = folder.path() / "plain.json";
    // The shell reports the status of the last command in the pipe, here gunzip. It checks the
    // stream's checksum, so a badly deciphered file would not pass as success.
    const int status = std::system(("openssl enc -d -aes-256-cbc -K " + k.key + " -iv " + k.iv + " -in " +
                                    save.string() + " | gunzip > " + plain.string())
                                       .c_str());
    ASSERT_EQ(status, 0);
    EXPECT_EQ(engine::ReadFile(plain), document);
}

// The opposite direction: a save built by gzip and openssl must be accepted by DecryptSave and
// parse into the same records.
TEST(Cipher, FileEncipheredByTheCommandLineReadsBack) {
    const TempFolder folder;
    const std::string document = SerializeExtensions::Serialize(testing_support::SampleSave());
    const auto plain = folder.path() / "plain.json";
    const auto save = folder.path() / "profile.save";
    ASSERT_TRUE(engine::WriteFileAtomic(plain, document));
    const CommandLineKey k = DeriveWithCommandLine(SecurityUtils::SavePassPhrase());
    ASSERT_FALSE(k.key.empty());
    ASSERT_EQ(std::system(("gzip -c " + plain.string() + " | openssl enc -aes-256-cbc -K " + k.key + " -iv " + k.iv +
                           " > " + save.string())
                              .c_str()),
              0);
    const auto text = SecurityUtils::DecryptSave(save);
    ASSERT_TRUE(text);
    const auto read = SerializeExtensions::Deserialize<UserSaveData>(*text);
    ASSERT_TRUE(read);
    EXPECT_EQ(SerializeExtensions::Serialize(*read), document);
}

TEST(Cipher, BadInputFailsNamingTheFault) {
    const std::string pass = "test pass phrase";
    // The encryptor works on raw bytes without compressing them, so the test can encipher gzip
    // data that it has damaged itself.
    const auto aes = SecurityUtils::GetEncryptor(pass);
    std::string text;
    // Varied numbers, starting "0,7919,5831,", keep the compressed data many blocks long, so
    // damage at the front and at the end falls in different blocks.
    for (int i = 0; i < 2000; ++i) text += std::to_string(i * 7919 % 10007) + ",";
    const std::string packed = Packed(text);
    std::string badCrc = packed;
    // A gzip stream ends with a four-byte checksum and a four-byte length, so the eighth byte from
    // the end belongs to the checksum.
    badCrc[badCrc.size() - 8] ^= 0x01;
    const std::string good = *aes->Encrypt(packed);
    std::string firstBlock = good;
    // In CBC a changed cipher byte garbles its own block and flips the same bit in the next. The
    // gzip header in the first block is lost, while the padding at the far end still checks.
    firstBlock[3] ^= 0x10;
    std::string badPadding = good;
    // This is the last byte of the block before the final one. CBC carries the flipped bit into
    // the final byte of the text, the padding count, which then exceeds 16: a count of 5 would
    // become 133.
    badPadding[badPadding.size() - 17] ^= static_cast<char>(0x80);
    struct Case {
        const char* name;
        std::string bytes;
        std::string passPhrase;
        const char* error;
    };
    // Each row is built to pass the checks before the one it names. The absurd size is 64 MiB plus
    // a whole block, so its length is still a multiple of 16, and the last row is small when
    // enciphered but unpacks to one byte over the limit. The cut stream loses its eight-byte
    // trailer and two bytes of data.
    const std::vector<Case> cases = {
        {"wrong pass phrase", *SecurityUtils::Encrypt(std::string(100, 'z'), "other"), pass, "wrong pass phrase"},
        {"damaged first block", firstBlock, pass, "not a gzip stream"},
        {"damaged padding", badPadding, pass, "padding does not check"},
        {"damaged gzip data", *aes->Encrypt(badCrc), pass, "gzip stream is damaged"},
        {"cut gzip stream", *aes->Encrypt(packed.substr(0, packed.size() - 10)), pass, "cut short"},
        {"bytes after the stream", *aes->Encrypt(packed + "junk"), pass, "follow the end of the gzip stream"},
        {"not whole blocks", good.substr(0, good.size() - 1), pass, "not a whole number of 16-byte blocks"},
        {"no bytes", "", pass, "not a whole number of 16-byte blocks"},
        {"absurd size", std::string((64u << 20) + 16, '\0'), pass, "more than the 64 MiB"},
        {"too long when unpacked", *aes->Encrypt(Packed(std::string((64u << 20) + 1, '\0'))), pass, "longer than 64 MiB"},
    };
    const ConsoleCapture console;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SecurityUtils::Decrypt(c.bytes, c.passPhrase, &error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << " gave: " << error;
    }
    const auto errors = console.Errors();
    // One failed call logs one error, no more and no fewer.
    ASSERT_EQ(errors.size(), cases.size());
    for (const std::string& e : errors) EXPECT_EQ(e.rfind("[SecurityUtils] ", 0), 0u) << e;
    // Several gzip members read as one text, as gunzip reads them.
    EXPECT_EQ(SecurityUtils::Decrypt(*aes->Encrypt(Packed("ab") + Packed("cd")), pass), "abcd");
}

TEST(Cipher, EmptyPassPhraseLogsAndGivesNothing) {
    const ConsoleCapture console;
    // An empty pass phrase is refused with a log line of its own for each direction. The input to
    // Decrypt is one whole block, so its length is not at fault.
    EXPECT_FALSE(SecurityUtils::Encrypt("text", ""));
    EXPECT_FALSE(SecurityUtils::Decrypt("0123456789abcdef", ""));
    EXPECT_EQ(console.Errors(), (std::vector<std::string>{"Trying to save with NULL encryption key. Check the code.",
                                                          "Trying to load with NULL decryption key. Check the code."}));
}

TEST(Cipher, SaveFiles) {
    const TempFolder folder;
    const ConsoleCapture console;
    // A missing save is no failure: it gives an empty text and logs nothing, so callers can tell
    // it from a save that could not be read, which gives no value.
    EXPECT_EQ(SecurityUtils::DecryptSave(folder.path() / "missing.save"), "");
    EXPECT_TRUE(console.Errors().empty());

    const auto save = folder.path() / "profile.save";
    ASSERT_TRUE(SecurityUtils::EncryptSave(save, "{\"Cars\":[]}"));
    EXPECT_EQ(SecurityUtils::DecryptSave(save), "{\"Cars\":[]}");

    std::string error;
    // The target is the folder itself, which cannot be written as a file.
    EXPECT_FALSE(SecurityUtils::EncryptSave(folder.path(), "{}", &error));
    EXPECT_NE(error.find("Cannot write"), std::string::npos) << error;

    // Grows the save to 67108865 bytes, one more than allowed.
    std::filesystem::resize_file(save, (64u << 20) + 1);
    EXPECT_FALSE(SecurityUtils::DecryptSave(save, &error));
    EXPECT_NE(error.find("a save may have"), std::string::npos) << error;
}

TEST(Cipher, NoSecretReachesTheLog) {
    const TempFolder folder;
    const ConsoleCapture console;
    const auto save = folder.path() / "profile.save";
    // 48 bytes are three whole blocks, so the length check passes and the failure comes from
    // deciphering with the real pass phrase.
    ASSERT_TRUE(engine::WriteFileAtomic(save, std::string(48, 'x')));
    EXPECT_FALSE(SecurityUtils::DecryptSave(save));
    EXPECT_FALSE(SecurityUtils::Decrypt(*SecurityUtils::Encrypt("x", "another"), SecurityUtils::ConfigPassPhrase()));
    EXPECT_FALSE(SecurityUtils::EncryptSave(folder.path(), "{}"));
    const std::string log = console.AllText();
    // Without this, the search below would also succeed if nothing had been logged.
    EXPECT_FALSE(log.empty());
    for (const std::string& secret :
         {SecurityUtils::SavePassPhrase(), SecurityUtils::Salt(), SecurityUtils::ConfigPassPhrase()}) {
        // An empty text is found in every string, so an empty secret would make the next check
        // fail for the wrong reason.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(log.find(secret), std::string::npos);
    }
}

TEST(Cipher, OneDerivationPerPassPhraseSharedAcrossThreads) {
    // Compares the pointers, so the second call must hand back the cached object and not merely an
    // equal one.
    EXPECT_EQ(SecurityUtils::GetEncryptor("alpha"), SecurityUtils::GetEncryptor("alpha"));
    EXPECT_NE(SecurityUtils::GetEncryptor("alpha"), SecurityUtils::GetEncryptor("beta"));
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so the counts need no lock, and they are read only
    // after the joins. Odd threads use one pass phrase and even ones the other, so both cache
    // entries are shared by four threads.
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            const std::string pass = t % 2 ? "gamma" : "delta";
            for (int i = 0; i < 20; ++i) {
                const std::string text = "thread " + std::to_string(t) + " round " + std::to_string(i);
                const auto bytes = SecurityUtils::Encrypt(text, pass);
                if (!bytes || SecurityUtils::Decrypt(*bytes, pass) != text) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(8, 0));
}

}  // namespace
