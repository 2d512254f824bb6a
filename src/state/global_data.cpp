/** @file global_data.cpp The user settings file and the clearing of the data folder. */
#include "state/global_data.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "config/configuration_sprite_names.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/file_utils.h"
#include "state/game_error_event.h"
#include "state/game_settings.h"
#include "state/global_settings.h"
#include "state/localization_manager.h"

namespace {

constexpr const char* kSettingsName = "settings";
constexpr const char* kCorruptSuffix = ".corrupt";

void RaiseFileError(const char* key, const std::string& name, const std::string& detail) {
    GameErrorEvent error(LocalizationManager::Get(key, {name}), detail);
    EventManager::DispatchEvent(error);
}

// Relies on the result that `GlobalSettings::Initialize` stored and does not test the folder
// again; a folder that fails later shows up as a write error instead.
bool DataFolderUsable() {
    if (GlobalSettings::DataFolderError().empty()) return true;
    Console::Warning("[GlobalData] not saved: the data folder cannot be used (" + GlobalSettings::DataFolderError() + ")");
    return false;
}

// Pictures are looked up by the names of the configuration in force, from the library's loading on.
// The names are gathered once per configuration.
[[maybe_unused]] const bool kSpriteNamesChecked = [] {
    ResourcesManager::SetSpriteNameCheck([](std::string_view name) {
        // Weak, so the cache does not keep a replaced configuration alive. Once that one is gone
        // `lock` gives null, which differs from the configuration in use, and the names are
        // gathered again.
        static std::weak_ptr<const Configurations> gathered;
        static std::set<std::string, std::less<>> names;
        const auto configuration = GlobalData::Configurations;
        if (!configuration) return false;
        if (configuration != gathered.lock()) {
            names = ConfigurationSpriteNames::Of(*configuration);
            // Recorded only after the names are in, so a gathering that throws is tried again at
            // the next check.
            gathered = configuration;
        }
        return names.contains(name);
    });
    return true;
}();

}  // namespace

void GlobalData::LoadSettings() {
    // Emptied first, so that the null test further down tells whether the file gave usable
    // settings.
    GameSettings.reset();
    std::error_code ec;
    if (std::filesystem::exists(GlobalSettings::PATH_SETTINGS, ec)) {
        try {
            auto text = engine::ReadFile(GlobalSettings::PATH_SETTINGS);
            if (!text) throw std::runtime_error("the file cannot be read");
            if (!text->empty()) {
                // Filled apart and published only when whole: a wrong type halfway through throws,
                // and the half-read object is dropped for plain defaults.
                auto settings = std::make_shared<::GameSettings>();
                nlohmann::json::parse(*text).get_to(*settings);
                GameSettings = std::move(settings);
            }
        } catch (const std::exception& e) {
            RaiseFileError("error_read_file", kSettingsName,
                           "[GlobalData] " + GlobalSettings::PATH_SETTINGS + ": " + e.what());
        }
    }
    if (!GameSettings) GameSettings = std::make_shared<::GameSettings>();

    // The flag is stored in the file, so the display's width picks the level only once. Defaults
    // carry it as false, so a missing, empty or damaged file leads to the first choice below and
    // is written anew.
    if (GameSettings->GraphicsQualityApplyed) {
        GameSettings->ApplyQuality();
        return;
    }
    GameSettings->GraphicsQuality =
        ::GameSettings::FirstQualityForWidth(engine::Engine::Current().device().nativeDisplayWidth);
    // Set before the save, or the next start would pick the level again over the player's own
    // choice.
    GameSettings->GraphicsQualityApplyed = true;
    GameSettings->ApplyQuality();
    SaveSettings();
}

void GlobalData::SaveSettings() {
    if (!GameSettings || !DataFolderUsable()) return;
    std::string text;
    try {
        // The text is complete before the file is touched, so a failure here leaves the old
        // settings in place.
        text = nlohmann::ordered_json(*GameSettings).dump(2);
    } catch (const std::exception& e) {
        RaiseFileError("error_save_file", kSettingsName, std::string("[GlobalData] ") + e.what());
        return;
    }
    if (!engine::WriteFileAtomic(GlobalSettings::PATH_SETTINGS, text))
        RaiseFileError("error_save_file", kSettingsName,
                       "[GlobalData] " + GlobalSettings::PATH_SETTINGS + " cannot be written");
}

namespace {
bool Kept(const std::filesystem::path& file) {
    return std::any_of(GlobalData::keptOnClear.begin(), GlobalData::keptOnClear.end(), [&file](const auto& kept) {
        std::error_code ec;
        // Compares the files on disk, not the spelling of the paths, so a relative and an absolute
        // path to one file match. A path that does not exist sets `ec` and counts as no match.
        return std::filesystem::equivalent(file, kept, ec);
    });
}
}  // namespace

void GlobalData::ClearSaveFolder() {
    auto& engine = engine::Engine::Current();
    const std::filesystem::path folder = engine.paths().persistentDataPath;
    // The engine keeps its preferences here too; they are not the game's save.
    const std::filesystem::path preferences = engine.preferences().file();
    std::error_code ec;
    // Entries are gathered first and deleted afterwards, because deleting during the walk leaves
    // it open what the iterator still visits. For example, "profile.save" and "settings" are
    // listed, while "profile.save.corrupt" is passed over.
    std::vector<std::filesystem::path> files, folders;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code typeError;
        if (entry.is_directory(typeError)) {
            folders.push_back(entry.path());
        } else if (!entry.path().filename().string().ends_with(kCorruptSuffix) &&
                   !entry.path().filename().string().ends_with(kReplacedSuffix) && entry.path() != preferences &&
                   !Kept(entry.path())) {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) {
        std::error_code removeError;
        // `remove` also returns false for a file that is already gone; only a set error code is a
        // failure worth reporting.
        if (!std::filesystem::remove(file, removeError) && removeError)
            RaiseFileError("error_delete_file", file.filename().string(),
                           "[GlobalData] " + file.string() + ": " + removeError.message());
    }
    for (const auto& sub : folders) {
        std::error_code removeError;
        std::filesystem::remove_all(sub, removeError);
        if (removeError)
            RaiseFileError("error_delete_folder", sub.filename().string(),
                           "[GlobalData] " + sub.string() + ": " + removeError.message());
    }
}

void GlobalData::ClearAllCarCacheData() {
    std::error_code ec;
    // The test is false for a missing folder and for a path not yet set, so both do nothing. The
    // folder itself goes too, not just its contents, and a failed deletion is not reported.
    if (std::filesystem::is_directory(GlobalSettings::PATH_CACHE_VISUAL, ec))
        std::filesystem::remove_all(GlobalSettings::PATH_CACHE_VISUAL, ec);
}
