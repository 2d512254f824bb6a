/** @file track_file_reader.h Checked reading of a track's JSON data files: every fault names the file, key and value. */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/vector3.h"

/// A track data file that cannot be used; the race set-up stops on it.
class TrackFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks one parsed file. Absent keys leave the field as it was; present ones must hold the
/// field's type, so a wrong type never turns silently into a default.
class TrackFileReader {
public:
    using Json = nlohmann::json;

    /// Parses the text; not JSON, or JSON that is not an object, throws.
    TrackFileReader(std::string file, std::string_view text);

    const Json& Root() const { return root_; }
    const std::string& File() const { return file_; }

    [[noreturn]] void Fail(const std::string& path, const Json& value, std::string_view reason) const;

    /// The key's value when the object has it, else none.
    static const Json* Find(const Json& object, const char* key);

    void ReadFloat(const Json& object, const char* key, const std::string& path, float& out) const;
    void ReadInt(const Json& object, const char* key, const std::string& path, int& out) const;
    void ReadBool(const Json& object, const char* key, const std::string& path, bool& out) const;
    void ReadString(const Json& object, const char* key, const std::string& path, std::string& out) const;
    void ReadVector(const Json& object, const char* key, const std::string& path, engine::Vector3& out) const;

    /// The list under the key (none when absent); a present key holding anything else throws.
    const Json* List(const Json& object, const char* key, const std::string& path) const;
    /// An item of a list, which must be an object.
    const Json& Item(const Json& item, const std::string& path) const;

    // Checks on what was read; `path` names the key.
    void CheckTime(const Json& object, const char* key, const std::string& path, float value) const;
    void CheckPositiveSize(const Json& object, const char* key, const std::string& path, const engine::Vector3& size) const;
    /// A name that becomes part of a resource path: no separator and no "..".
    void CheckName(const Json& object, const char* key, const std::string& path, const std::string& value) const;
    void CheckRange(const Json& object, const char* key, const std::string& path, int value, int min, int max) const;

    static std::string Join(const std::string& path, const char* key);
    static std::string Index(const std::string& path, std::size_t index);

private:
    std::string file_;
    Json root_;
};
