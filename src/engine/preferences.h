/** @file preferences.h Key-value preferences kept in the persistent data folder. */
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// Every change is written at once, beside the old file and renamed into place.
class Preferences {
public:
    Preferences() = default;
    explicit Preferences(std::filesystem::path file);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Where the preferences are kept; empty when they are not.
    const std::filesystem::path& file() const { return file_; }

private:
    void Save() const;
    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
