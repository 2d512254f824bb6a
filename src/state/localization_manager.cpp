/** @file localization_manager.cpp Text lookup through the cache, the configuration and the fallback texts. */
#include "state/localization_manager.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/composite_format.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "state/global_data.h"

namespace {

// Turns a text key into the English or Russian text shown to the user. Get tries the cached rows,
// then the configuration, then the fallback rows parsed by Awake, and ends with the key itself;
// the row that supplied a text is copied into the cache. SetCurrentLanguage empties that cache
// before announcing the change, so a listener that calls Get at once looks its text up afresh. Any
// language other than Russian reads the English column.
const std::string& Column(const LocalizationConfig& row) {
    return LocalizationManager::CurrentLanguage() == engine::SystemLanguage::Russian ? row.rus : row.eng;
}

// Replaces a backslash followed by n with one line break; a backslash before any other character,
// or at the very end, is kept.
void ReplaceEscapedLineBreaks(std::string& text) {
    std::string replaced;
    replaced.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            replaced += '\n';
            ++i;
        } else {
            replaced += text[i];
        }
    }
    text = std::move(replaced);
}

}  // namespace

void from_json(const nlohmann::json& j, LocalizationManager::SystemMessagesConfig& config) {
    config.SystemMessages.clear();
    if (auto it = j.find("SystemMessages"); it != j.end() && !it->is_null())
        config.SystemMessages = it->get<std::vector<LocalizationConfig>>();
}

void LocalizationManager::Awake() {
    // Assigned directly rather than through SetCurrentLanguage, so waking announces no change.
    currentLanguage = SupportedLanguages.front();
    cache.clear();
    LocalizationStandby.clear();
    if (!SystemMessages) {
        Console::Warning("[LocalizationManager] no system messages are set; texts missing from the configuration show their keys");
        return;
    }
    // The fallback list was emptied above, so an unreadable document leaves it empty and startup
    // goes on.
    try {
        LocalizationStandby = nlohmann::json::parse(SystemMessages->text).get<SystemMessagesConfig>().SystemMessages;
    } catch (const std::exception& e) {
        Console::Error("[LocalizationManager] the system messages \"" + SystemMessages->name +
                       "\" cannot be read: " + e.what());
    }
}

std::string LocalizationManager::Get(const std::string& key, const std::vector<std::string>& args) {
    if (key.empty()) return {};
    const std::string k = NormalizeLocalizationKey(key);
    if (k.empty()) return {};

    const LocalizationConfig* row = nullptr;
    if (auto it = cache.find(k); it != cache.end()) {
        row = &it->second;
    } else if (const auto& configuration = GlobalData::Configurations) {
        if (auto found = configuration->Localization_dic.find(k); found != configuration->Localization_dic.end())
            row = found->second;
    }
    std::string text = row ? Column(*row) : std::string();
    // An empty column counts as missing: a configured row without a Russian text falls through to
    // the fallback rows.
    if (text.empty()) {
        auto standby = std::find_if(LocalizationStandby.begin(), LocalizationStandby.end(),
                                    [&](const LocalizationConfig& r) { return r.id == k; });
        if (standby != LocalizationStandby.end()) {
            text = Column(*standby);
            cache[k] = *standby;
        }
    } else if (auto it = cache.find(k); it == cache.end() || &it->second != row) {
        // A row from the cache already is its own entry, so only a configuration row gets here.
        cache[k] = *row;
    }
    if (text.empty()) text = key;

    // Done before formatting, so a backslash and n inside an argument stay as they are.
    ReplaceEscapedLineBreaks(text);
    if (args.empty()) return text;
    if (auto formatted = CompositeFormat(text, args)) return *formatted;
    Console::Error("[LocalizationManager] the text of \"" + key + "\" does not fit its " + std::to_string(args.size()) +
                   " argument(s); shown unformatted: " + text);
    return text;
}

engine::SystemLanguage LocalizationManager::ValidateLanguage(engine::SystemLanguage language) {
    return std::find(SupportedLanguages.begin(), SupportedLanguages.end(), language) != SupportedLanguages.end()
               ? language
               : SupportedLanguages.front();
}

void LocalizationManager::Initialize(engine::SystemLanguage language) { SetCurrentLanguage(ValidateLanguage(language)); }

void LocalizationManager::SetCurrentLanguage(engine::SystemLanguage language) {
    if (language == currentLanguage) return;
    currentLanguage = language;
    // A cached fallback row may only fill a gap in the old language; kept, it would hide the
    // configured text of the new one.
    ClearCache();
    EventManager::DispatchEvent(CHANGED_EVENT);
}

// The cached rows are copies, so texts of a replaced configuration stay in use until this runs.
void LocalizationManager::ClearCache() { cache.clear(); }
