/** @file save_secrets_header.cpp Build step: scrambles the cipher's pass phrases and salt into a generated header. */
// Usage: save_secrets_header INPUT OUTPUT. INPUT holds lines "name=hex of the clear UTF-8 value"
// for save, salt and config. Nothing of the values is ever printed.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "profile/scramble.h"

namespace {

struct Secret {
    const char* name;        // key in INPUT
    const char* prefix;      // constant names in the header
    std::int16_t shift;
    const char16_t* mixing;  // fixed per build setting: the values differ, the recipe need not
};

constexpr Secret kSecrets[] = {
    {"save", "kSavePassPhrase", 23, u"\u0416\u03b8\u0a8f\u1e9e\u0434\u05d0\u30a2\u0b95\u2603\u0398"
                                    u"\u044f\u0e01\u10d0\u03a9\u0582\u0627\u0915\u00e6\u01b5\u2202"},
    {"salt", "kSalt", -41, u"\u03bb\u0436\u0c05\u1f00\u05e9\u30ab\u0a21\u0416\u0e3f\u01f7"},
    {"config", "kConfigPassPhrase", 37, u"\u0b85\u0439\u03be\u10e8\u05d2\u30b5\u0d15\u00f0\u0271\u2200"
                                        u"\u0444\u0e02\u03c8\u0535"},
};

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

void WriteArray(std::ostringstream& out, const std::string& name, const std::u16string& units) {
    out << "inline constexpr std::array<char16_t, " << units.size() << "> " << name << "{";
    for (std::size_t i = 0; i < units.size(); ++i) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%s0x%04x", i ? ", " : "", static_cast<unsigned>(units[i]));
        out << hex;
    }
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_secrets_header INPUT OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = FromHex(line.substr(eq + 1));
    }

    std::ostringstream out;
    out << "/** @file save_secrets.h Scrambled cipher inputs of this build; generated, do not edit. */\n"
           "#pragma once\n\n#include <array>\n#include <cstdint>\n\nnamespace SaveSecrets {\n\n";
    for (const Secret& secret : kSecrets) {
        const auto it = values.find(secret.name);
        if (it == values.end()) {
            std::fprintf(stderr, "save_secrets_header: no value for \"%s\" in %s\n", secret.name, argv[1]);
            return 1;
        }
        const std::u16string clear = SecurityUtils::ToUtf16(it->second);
        const std::u16string scrambled = SecurityUtils::Change(clear, secret.shift, secret.mixing, true);
        // The wrap by 65535 loses one value in a few; such a value must be chosen otherwise.
        if (SecurityUtils::Change(scrambled, secret.shift, secret.mixing, false) != clear) {
            std::fprintf(stderr, "save_secrets_header: the value for \"%s\" does not survive scrambling; choose another\n",
                         secret.name);
            return 1;
        }
        const std::string prefix = secret.prefix;
        WriteArray(out, prefix, scrambled);
        WriteArray(out, prefix + "Mixing", secret.mixing);
        out << "inline constexpr std::int16_t " << prefix << "Shift = " << secret.shift << ";\n\n";
    }
    out << "}  // namespace SaveSecrets\n";

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out.str();
    return file ? 0 : 1;
}
