/** @file global_data_profile.cpp The profile files with their backup, and the built-in configuration. */
#include "state/global_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>

#include "config/configurations.h"
#include "core/console.h"
#include "core/do_in_background.h"
#include "core/resources_manager.h"
#include "profile/base64.h"
#include "profile/security_utils.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"
#include "state/global_settings.h"

namespace {

constexpr const char* kNewSuffix = ".new";
constexpr const char* kCorruptSuffix = ".corrupt";

// Set by a load that had to take the backup although the live file was there. The next save
// then must not rotate that file into the backup's place: for a moment the only good copy would
// be gone. The worker's finished flag publishes it; atomic since saves may run on a worker too.
std::atomic<bool> liveFileDamaged{false};

std::optional<UserSaveData> ReadSave(const std::string& path, std::string& why) {
    std::string error;
    const std::optional<std::string> text = SecurityUtils::DecryptSave(path, &error);
    if (!text) {
        why = error;
        return std::nullopt;
    }
    if (text->empty()) {
        why = "the file is gone";
        return std::nullopt;
    }
    // One value that does not fit its field must not cost the player the whole profile.
    std::vector<std::string> repairs;
    auto data = SerializeExtensions::DeserializeLenient<UserSaveData>(*text, repairs, &error);
    if (!data) {
        why = error;
        return data;
    }
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < repairs.size() && i < kShown; ++i)
        Console::Warning("[Global Data] " + path + ": " + repairs[i]);
    if (repairs.size() > kShown)
        Console::Warning("[Global Data] " + path + ": " + std::to_string(repairs.size() - kShown) + " more values repaired");
    return data;
}

bool HoldsProfile(const std::optional<UserSaveData>& data) { return data && data->UserProfileData && data->Cars; }

void Append(std::string& error, const std::string& text) {
    if (!error.empty()) error += '\n';
    error += text;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Keeps a damaged save for recovery by hand, out of reach of the next save's rotation.
void SetAside(const std::string& path, std::string& error) {
    if (!Exists(path)) return;
    std::error_code ec;
    std::filesystem::rename(path, path + kCorruptSuffix, ec);
    if (ec) Append(error, "[Global Data] " + path + " cannot be set aside: " + ec.message());
}

// Makes the renames themselves durable, not only the bytes they point to.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DataModel::ProfileData* GlobalData::Profile() {
    return UserProfile ? UserProfile->UserProfileData.get() : nullptr;
}

std::shared_ptr<UserData> GlobalData::LoadProfile(std::string& error) {
    try {
        const std::string& live = GlobalSettings::PATH_SAVE_PROFILE;
        const std::string& backup = GlobalSettings::PATH_SAVE_PROFILE_BACKUP;
        const bool hasLive = Exists(live);
        const bool hasBackup = Exists(backup);
        if (!hasLive && !hasBackup) return nullptr;

        std::optional<UserSaveData> data;
        if (hasLive) {
            std::string why;
            data = ReadSave(live, why);
            if (!data) Append(error, "[Global Data] load profile failed: " + why);
        }
        liveFileDamaged = hasLive && !HoldsProfile(data);
        if (hasBackup && !HoldsProfile(data)) {
            std::string why;
            data = ReadSave(backup, why);
            if (!data) Append(error, "[Global Data] load profile backup failed: " + why);
        }
        if (!HoldsProfile(data)) {
            SetAside(live, error);
            SetAside(backup, error);
            return nullptr;
        }
        return std::make_shared<UserData>(data->UserProfileData, *data->Cars);
    } catch (const std::exception& e) {
        Append(error, std::string("[Global Data] load profile failed: ") + e.what());
        return nullptr;
    }
}

engine::Routine GlobalData::LoadProfileRoutine(std::shared_ptr<UserData>& result) {
    struct Outcome {
        std::string error;
        std::shared_ptr<UserData> profile;
    };
    result.reset();
    auto outcome = std::make_shared<Outcome>();
    DoInBackground worker([outcome] { outcome->profile = LoadProfile(outcome->error); });
    co_yield worker;
    if (!outcome->error.empty()) Console::Error(outcome->error, ConsoleChannelType::Default);
    result = std::move(outcome->profile);
}

std::optional<LocalizableText> GlobalData::SaveProfile(const std::shared_ptr<UserData>& profile) {
    if (!profile) return std::nullopt;
    const auto& data = profile->UserProfileData;
    const std::string uid = (data && data->IdRelease ? *data->IdRelease : std::string()) + " " +
                            (data && data->IdDebug ? *data->IdDebug : std::string());
    return SaveProfileDocument(SerializeExtensions::Serialize(UserSaveData(*profile)), uid);
}

std::optional<LocalizableText> GlobalData::SaveProfileDocument(const std::string& document, const std::string& uid) {
    if (SecurityUtils::SavePassPhrase().empty()) {
        Console::Error("Trying to save with NULL decryption key. Check the code.", ConsoleChannelType::Default);
        return std::nullopt;
    }
    Console::Log("[GlobalData] save profile for uid " + uid, ConsoleChannelType::Default);
    if (!GlobalSettings::DataFolderError().empty()) {
        Console::Warning("[GlobalData] profile not saved: the data folder cannot be used (" +
                         GlobalSettings::DataFolderError() + ")");
        return std::nullopt;
    }
    const auto failure = [](const std::string& detail) {
        return LocalizableText{"error_save_file", {"profile"}, "[GlobalData] " + detail};
    };
    // A synchronous save (pause, quit) may come while a worker still writes: one at a time, or
    // both would write the same new file and rotate each other's copies away.
    static std::mutex writing;
    std::lock_guard lock(writing);
    try {
        const std::string& live = GlobalSettings::PATH_SAVE_PROFILE;
        const std::string& backup = GlobalSettings::PATH_SAVE_PROFILE_BACKUP;
        const std::string fresh = live + kNewSuffix;
        // The new file is whole and on disk before any good copy moves.
        std::string error;
        if (!SecurityUtils::EncryptSave(fresh, document, &error)) return failure(error);
        std::error_code ec;
        if (Exists(live)) {
            if (liveFileDamaged) {
                // The backup is the good copy; the damaged file goes aside instead.
                std::filesystem::rename(live, live + kCorruptSuffix, ec);
            } else {
                std::filesystem::rename(live, backup, ec);
            }
            if (ec) return failure(live + " cannot make way: " + ec.message());
        }
        std::filesystem::rename(fresh, live, ec);
        if (ec) return failure(fresh + " cannot replace " + live + ": " + ec.message());
        liveFileDamaged = false;
        SyncFolder(std::filesystem::path(live).parent_path());
        return std::nullopt;
    } catch (const std::exception& e) {
        return failure(e.what());
    }
}

bool GlobalData::LoadConfigurations(bool forced, bool loadBuildIn) {
    if (Configurations && !forced) return true;
    std::string text;
    if (loadBuildIn) {
        Console::Info("Load config from <color=#228822><b>RESOURCES FOLDER</b></color>...", ConsoleChannelType::Default);
        if (auto asset = ResourcesManager::Load<engine::TextAsset>(GlobalSettings::PATH_CONFIG_INBUILD)) text = asset->text;
    }
    try {
        const std::optional<std::string> bytes = Base64::Decode(text);
        if (!bytes || bytes->empty()) throw std::runtime_error("the built-in configuration is missing or not Base64 text");
        std::string error;
        const std::optional<std::string> document = SecurityUtils::Decrypt(*bytes, SecurityUtils::ConfigPassPhrase(), &error);
        if (!document) throw std::runtime_error("the built-in configuration cannot be deciphered: " + error);
        Configurations = ::Configurations::Load(*document);
        return true;
    } catch (const std::exception& e) {
        Console::Error(std::string("[GlobalData] ") + e.what(), ConsoleChannelType::Default);
        return false;
    }
}
