/** @file preferences.cpp Preferences as one JSON object on disk. */
#include "engine/preferences.h"

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {

// Holds preferences as one JSON object in memory, read once at construction and written out whole
// after every change. Getters answer from memory and give the fallback when a key is missing or
// holds another type. values_ stays an object throughout, which the lookups by key rely on.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    if (auto text = ReadFile(file_)) {
        // With exceptions off, malformed text yields a discarded value, which fails the is_object
        // test below.
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object()) {
            values_ = std::move(parsed);
        } else {
            Log::Warning("Preferences file is not a JSON object, starting empty: " + file_.string());
        }
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    // A value stored by SetFloat, even 3.0, gives the fallback here, while GetFloat accepts
    // integers.
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

void Preferences::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    Save();
}

void Preferences::DeleteAll() {
    values_ = nlohmann::json::object();
    Save();
}

void Preferences::Save() const {
    // A default-constructed instance has no path and lives in memory only.
    if (file_.empty()) return;
    // After a failed write the new values remain in memory, and the next change tries to write
    // them all again.
    if (!WriteFileAtomic(file_, values_.dump(2))) Log::Error("Preferences could not be written: " + file_.string());
}

}  // namespace engine
