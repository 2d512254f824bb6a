/** @file file_utils.h Whole-file reads and crash-safe whole-file writes. */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the target, flushes to disk and renames into place, so a crash at any moment
/// leaves either the old or the new content. Creates missing folders. False on failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
