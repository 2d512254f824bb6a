/** @file save_decrypt.cpp Fuzz target: arbitrary bytes to the save cipher, and arbitrary text to the profile reader. */
// Random bytes rarely pass the padding check, so each input also goes in as the plaintext of a
// correctly enciphered file (reaching gunzip) and as a gzip stream of its own (reaching the JSON
// reader through the whole pipeline).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "profile/gzip.h"
#include "profile/security_utils.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"

namespace {

constexpr const char* kPassPhrase = "fuzzing pass phrase";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto cipher = SecurityUtils::GetEncryptor(kPassPhrase);

    SecurityUtils::Decrypt(input, kPassPhrase);
    SecurityUtils::Decrypt(*cipher->Encrypt(input), kPassPhrase);

    if (auto text = SecurityUtils::Decrypt(*cipher->Encrypt(*Gzip::Compress(input)), kPassPhrase)) {
        if (auto save = SerializeExtensions::Deserialize<UserSaveData>(*text)) {
            // Whatever was read must write and read back to the same document.
            const std::string again = SerializeExtensions::Serialize(*save);
            const auto reread = SerializeExtensions::Deserialize<UserSaveData>(again);
            if (!reread || SerializeExtensions::Serialize(*reread) != again) __builtin_trap();
        }
    }
    SerializeExtensions::Deserialize<DataModel::CarData>(input);

    engine::Mesh mesh;
    BinaryReader reader(input);
    SerializeExtensions::DeserializeFromBytes(mesh, reader);
    return 0;
}
