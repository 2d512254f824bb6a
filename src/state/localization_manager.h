/** @file localization_manager.h Every user-visible text by key, in English or Russian, with the built-in fallback texts. */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/text_records.h"
#include "engine/asset.h"
#include "engine/component.h"
#include "engine/system_language.h"

/// A scene component whose state is the process's: it must wake before the user settings are
/// applied, since waking resets the language to English. Main thread only.
class LocalizationManager : public engine::Component {
public:
    static constexpr const char* CHANGED_EVENT = "LOCALIZATION_CHANGED";
    static constexpr const char* SYSTEM_MESSAGES_PATH = "Localization/SystemMessages";

    /// The fallback document: {"SystemMessages": [{"id", "rus", "eng"}, ...]}.
    struct SystemMessagesConfig {
        std::vector<LocalizationConfig> SystemMessages;
    };

    /// English first: it is the language of every unsupported one.
    static inline const std::vector<engine::SystemLanguage> SupportedLanguages{engine::SystemLanguage::English,
                                                                               engine::SystemLanguage::Russian};
    /// The fallback texts, read when the manager wakes.
    static inline std::vector<LocalizationConfig> LocalizationStandby;

    /// The fallback document; set by the scene.
    std::shared_ptr<engine::TextAsset> SystemMessages;

    /// The text of the key in the current language, formatted with the arguments when there are
    /// any. A key found nowhere gives the key as passed; a text whose placeholders do not fit the
    /// arguments is given unformatted, and logged.
    static std::string Get(const std::string& key, const std::vector<std::string>& args = {});

    /// Makes the language current if it is supported, else English; a change clears the cache
    /// and announces "LOCALIZATION_CHANGED".
    static void Initialize(engine::SystemLanguage language);
    static engine::SystemLanguage ValidateLanguage(engine::SystemLanguage language);
    static void ClearCache();

    static engine::SystemLanguage CurrentLanguage() { return currentLanguage; }
    /// As `Initialize`, but takes the language as it is.
    static void SetCurrentLanguage(engine::SystemLanguage language);

protected:
    void Awake() override;

private:
    static inline engine::SystemLanguage currentLanguage = engine::SystemLanguage::English;
    /// Rows already looked up, copied, so a configuration replaced meanwhile leaves none dangling.
    static inline std::unordered_map<std::string, LocalizationConfig> cache;
};

void from_json(const nlohmann::json& j, LocalizationManager::SystemMessagesConfig& config);
