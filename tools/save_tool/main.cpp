/** @file main.cpp Support tool: deciphers a save or configuration file to JSON and enciphers JSON back with the game's own code. */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "profile/base64.h"
#include "profile/security_utils.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"

namespace {

// Turns saves and configuration files into JSON and back through four commands. The entry point
// sorts the arguments into one Options value, finds the command in a table, checks the number of
// files and runs its handler. Each handler goes read, convert, write, and stops at the first step
// that fails. Helpers report through an empty optional and an error text, which the handler turns
// into a message on standard error and the exit status. Saves and configurations differ in that
// only the latter are wrapped in Base64 and accept another pass phrase.
constexpr const char* kHelp = R"(usage: save_tool COMMAND ARGUMENTS [OPTIONS]

Deciphers the game's enciphered files to JSON and enciphers JSON back, with the game's own code
and this build's pass phrases and salt. A FILE of "-" is standard input or output.

commands:
  decipher-save SAVE [OUT.json]     profile.save (or its .backup) to the JSON document
  encipher-save IN.json SAVE        a JSON profile document to a save file; the document must
                                    read as a profile, and is written as the game writes it
  decipher-config IN [OUT.json]     a configuration file (Base64 text of the enciphered
                                    document: the resource "Configs/Config" or the file "config")
                                    to the JSON document
  encipher-config IN.json OUT       a JSON configuration document to Base64 text of its
                                    enciphered bytes, as the resource "Configs/Config" holds it;
                                    the document text is kept as given. The output depends only
                                    on the input and the build's settings, so builds repeat.

options:
  --indent                   decipher commands: write the JSON indented
  --pass-phrase-file FILE    config commands: the pass phrase on the first line of FILE, in place
                             of the built-in configuration's (a downloaded "config" file uses
                             the key the server sent)
  --help                     this text

exit status: 0 done, 1 the input could not be read, deciphered or written, 2 wrong usage.
)";

// Filled by main and only read by the handlers. The files keep their order on the command line:
// input first, then output.
struct Options {
    std::string command;
    std::vector<std::string> files;
    bool indent = false;
    std::optional<std::string> passPhraseFile;
};

// Returns the status so that a caller can print and leave in one statement; 2 is for a wrong call,
// Failure's 1 for a call that was right but could not be carried out.
int Usage(const std::string& message) {
    std::cerr << "save_tool: " << message << "\n(save_tool --help tells how to call it)\n";
    return 2;
}

int Failure(const std::string& message) {
    std::cerr << "save_tool: " << message << "\n";
    return 1;
}

// Standard input is read to its end, byte for byte with no skipping of white space. An empty
// optional means the file could not be read, which is different from an empty file.
std::optional<std::string> ReadInput(const std::string& file) {
    if (file == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    return engine::ReadFile(file);
}

bool WriteOutput(const std::string& file, const std::string& bytes) {
    if (file == "-") {
        std::cout << bytes;
        // The flush comes before the stream is tested, because buffered output may fail only when
        // it is really written, for example into a full disk.
        return static_cast<bool>(std::cout.flush());
    }
    return engine::WriteFileAtomic(file, bytes);
}

std::optional<std::string> PassPhrase(const Options& options, std::string& error) {
    if (!options.passPhraseFile) return SecurityUtils::ConfigPassPhrase();
    std::ifstream in(*options.passPhraseFile);
    std::string line;
    // An empty file has no first line and is an error here, just like a file that cannot be
    // opened.
    if (!in || !std::getline(in, line)) {
        error = "cannot read a pass phrase from " + *options.passPhraseFile;
        return std::nullopt;
    }
    // getline drops the line feed but leaves the carriage return of a Windows line end, which
    // would otherwise become part of the pass phrase and change the key. Other white space, such
    // as a trailing blank, is kept and counts.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

/// The text as stored, or indented when asked (which needs it to be JSON).
std::optional<std::string> Present(const std::string& text, bool indent, std::string& error) {
    // Without indenting, the text goes out byte for byte, with no line feed added and no check
    // that it is JSON.
    if (!indent) return text;
    auto json = SerializeExtensions::ParseDocument(text, &error);
    if (!json) return std::nullopt;
    return SerializeExtensions::Dump(*json, true) + "\n";
}

int DecipherSave(const Options& o) {
    const std::string& in = o.files[0];
    std::error_code ec;
    // The error_code form does not throw: a path that cannot be examined is reported as missing,
    // too.
    if (!std::filesystem::exists(in, ec)) return Failure(in + ": no such file");
    std::string error;
    const auto text = SecurityUtils::DecryptSave(in, &error);
    if (!text) return Failure(in + ": " + error);
    const auto out = Present(*text, o.indent, error);
    if (!out) return Failure(in + ": " + error);
    // With no second file the JSON goes to standard output; messages go to standard error, so the
    // two do not mix in a pipe.
    const std::string target = o.files.size() > 1 ? o.files[1] : "-";
    return WriteOutput(target, *out) ? 0 : Failure("cannot write " + target);
}

int EncipherSave(const Options& o) {
    const auto json = ReadInput(o.files[0]);
    if (!json) return Failure("cannot read " + o.files[0]);
    std::string error;
    // The document goes through the typed profile and is serialized afresh, so the layout of the
    // input is not kept, unlike in EncipherConfig.
    const auto save = SerializeExtensions::Deserialize<UserSaveData>(*json, &error);
    if (!save) return Failure(o.files[0] + ": " + error);
    // A document can read as a profile and still lack one of these parts, so both are tested
    // before anything is enciphered or written.
    if (!save->UserProfileData || !save->Cars)
        return Failure(o.files[0] + ": a profile document needs both \"UserProfileData\" and \"Cars\"");
    const auto bytes = SecurityUtils::Encrypt(SerializeExtensions::Serialize(*save), SecurityUtils::SavePassPhrase(), &error);
    if (!bytes) return Failure(error);
    return WriteOutput(o.files[1], *bytes) ? 0 : Failure("cannot write " + o.files[1]);
}

// Undoes EncipherConfig in reverse order: first the Base64 layer, then the cipher. Base64 is
// decoded before the pass phrase is fetched, so a file of the wrong kind is reported as such and
// not as a wrong key.
int DecipherConfig(const Options& o) {
    const auto text = ReadInput(o.files[0]);
    if (!text) return Failure("cannot read " + o.files[0]);
    const auto bytes = Base64::Decode(*text);
    if (!bytes) return Failure(o.files[0] + ": not Base64 text");
    std::string error;
    const auto passPhrase = PassPhrase(o, error);
    if (!passPhrase) return Failure(error);
    const auto json = SecurityUtils::Decrypt(*bytes, *passPhrase, &error);
    if (!json) return Failure(o.files[0] + ": " + error);
    const auto out = Present(*json, o.indent, error);
    if (!out) return Failure(o.files[0] + ": " + error);
    const std::string target = o.files.size() > 1 ? o.files[1] : "-";
    return WriteOutput(target, *out) ? 0 : Failure("cannot write " + target);
}

int EncipherConfig(const Options& o) {
    const auto json = ReadInput(o.files[0]);
    if (!json) return Failure("cannot read " + o.files[0]);
    std::string error;
    // The parse is only a check and its result is dropped. The text itself is enciphered below,
    // which keeps its spacing and key order.
    if (!SerializeExtensions::ParseDocument(*json, &error)) return Failure(o.files[0] + ": " + error);
    const auto passPhrase = PassPhrase(o, error);
    if (!passPhrase) return Failure(error);
    const auto bytes = SecurityUtils::Encrypt(*json, *passPhrase, &error);
    if (!bytes) return Failure(error);
    return WriteOutput(o.files[1], Base64::Encode(*bytes)) ? 0 : Failure("cannot write " + o.files[1]);
}

}  // namespace

// Options may stand before, between or after the other words. Arguments are handled from left to
// right, so --help wins over anything behind it but not over a wrong option in front of it.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 0;
        } else if (arg == "--indent") {
            options.indent = true;
        } else if (arg == "--pass-phrase-file") {
            // The increment takes the next argument as the value whatever it looks like, even if
            // it begins with "--".
            if (++i == argc) return Usage("--pass-phrase-file needs a file");
            options.passPhraseFile = argv[i];
        } else if (arg.size() > 1 && arg.rfind("--", 0) == 0) {
            // Only words with two leading dashes count as options, so a lone "-" gets through to
            // the file list.
            return Usage("unknown option " + arg);
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.files.push_back(arg);
        }
    }
    // The handlers index the file list without checking its size, so minFiles has to cover each
    // index a handler uses unconditionally.
    struct Command {
        const char* name;
        std::size_t minFiles, maxFiles;
        int (*run)(const Options&);
    };
    // The encipher commands need both files, since they always write to the second; the decipher
    // commands can do without it.
    static constexpr Command kCommands[] = {
        {"decipher-save", 1, 2, DecipherSave},
        {"encipher-save", 2, 2, EncipherSave},
        {"decipher-config", 1, 2, DecipherConfig},
        {"encipher-config", 2, 2, EncipherConfig},
    };
    if (options.command.empty()) return Usage("no command");
    for (const Command& c : kCommands) {
        if (options.command != c.name) continue;
        if (options.files.size() < c.minFiles || options.files.size() > c.maxFiles)
            return Usage(std::string(c.name) + " takes " + std::to_string(c.minFiles) +
                         (c.minFiles == c.maxFiles ? "" : " or " + std::to_string(c.maxFiles)) + " files");
        // The test goes by the command's name: a new command that takes a pass phrase file must
        // have "config" in its name or be refused here.
        if (options.passPhraseFile && options.command.find("config") == std::string::npos)
            return Usage("--pass-phrase-file is for the config commands");
        return c.run(options);
    }
    return Usage("unknown command " + options.command);
}
