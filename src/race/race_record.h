/** @file race_record.h The race record file: a race description as JSON a person can write by hand. */
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "race/race_data.h"

/// Keys are the field names; an absent key keeps the field's default; enumerations by name
/// (numbers also read). See docs/race_record.md.
namespace RaceRecord {

inline constexpr int kVersion = 1;
inline constexpr std::size_t kMaxBytes = 1024 * 1024;
inline constexpr std::size_t kMaxMembers = 16;

/// One fault of a record: what() names the file, the path inside it and the value.
class RaceRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every field, so the text reads back as the same race.
std::string Write(const RaceData& race);
/// A whole race or a `RaceRecordError`; members without parameters get them from the profile
/// in use, bots without a card get a generated one.
std::shared_ptr<RaceData> Read(std::string_view text, const std::string& fileName);
std::shared_ptr<RaceData> ReadFile(const std::filesystem::path& file);

/// Field by field, avatars aside.
bool SameRace(const RaceData& a, const RaceData& b);

}  // namespace RaceRecord
