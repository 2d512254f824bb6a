/** @file championship_board_accessors.cpp A daily top's row accessors. */
#include "competition/championship/championship_board_accessors.h"

#include <algorithm>
#include <limits>

#include "competition/championship/championship_rules.h"
#include "competition/leader_item_controllers.h"
#include "config/configurations_extensions_queries.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Turns a daily top's answer into the values of its rows, with a default wherever something is
// missing. Entry resolves an index to a row of data, and Light decodes that row's light_data; the
// getters by index build on these two. Nothing is cached, so reading name, level, flag and car of
// one row decodes it four times. Pointers from Entry lead into data and must not be kept once it
// is replaced.
const ResponseTopData* ChampionshipBoardAccessors::Entry(std::int64_t index) const {
    if (!data) return nullptr;
    if (index == -1) return data->player ? &*data->player : nullptr;
    if (index < 0 || index >= static_cast<std::int64_t>(data->top.size())) return nullptr;
    return &data->top[static_cast<std::size_t>(index)];
}

std::optional<ChampionshipDailyTopLightData> ChampionshipBoardAccessors::Light(std::int64_t index) const {
    const ResponseTopData* entry = Entry(index);
    // An entry without light data counts as having none, so the empty text never reaches the
    // deserializer.
    if (!entry || entry->light_data.empty()) return std::nullopt;
    return SerializeExtensions::Deserialize<ChampionshipDailyTopLightData>(entry->light_data);
}

int ChampionshipBoardAccessors::GetDBTop100Count() const { return data ? static_cast<int>(data->top.size()) : 0; }

// 0 means no place, and ChampionshipBoardLayout::HasOwnRow gives no own row for it, since a place
// must exceed the row count.
std::int64_t ChampionshipBoardAccessors::GetPlayerNumber() const { return data && data->player ? data->player->place : 0; }

std::optional<DataModel::SocialAccountsData> ChampionshipBoardAccessors::GetUserID(std::int64_t index) const {
    const auto light = Light(index);
    return light ? std::optional(light->sn_account) : std::nullopt;
}

std::string ChampionshipBoardAccessors::GetDBUID(std::int64_t index) const {
    const ResponseTopData* entry = Entry(index);
    return entry ? entry->uid : std::string();
}

std::string ChampionshipBoardAccessors::GetDBLevel(std::int64_t index) const {
    const auto light = Light(index);
    if (!light) return "1";
    // A negative experience is raised to 0 before the lookup, so -5 reads the same level as 0.
    const PlayerLevelConfig* level = ConfigurationsExtensions::GetLevelCurrent(std::max(light->experience, 0));
    return level ? std::to_string(level->index) : "1";
}

std::string ChampionshipBoardAccessors::GetDBUserName(std::int64_t index) const {
    // The own row takes the name from the answer first and then from the local profile; the
    // placeholder is left for when both are missing.
    if (data && index == -1) {
        const auto light = Light(-1);
        if (light && light->nickname) return LeaderItems::CutName(*light->nickname);
        const auto* own = GlobalData::Profile();
        return own ? own->Nickname : "UserName";
    }
    if (!Entry(index)) return "UserName";
    const auto light = Light(index);
    return light && light->nickname ? LeaderItems::CutName(*light->nickname) : "UserName";
}

std::optional<std::string> ChampionshipBoardAccessors::GetDBUserFlag(std::int64_t index) const {
    if (data && index == -1) {
        // Once the own light data decodes, its flag is final: an unset one is returned as it is,
        // without asking the profile.
        if (const auto light = Light(-1)) return light->flag;
        const auto* own = GlobalData::Profile();
        return own ? own->Flag : std::nullopt;
    }
    const auto light = Light(index);
    return light ? light->flag : std::nullopt;
}

std::string ChampionshipBoardAccessors::GetDBTime(std::int64_t index) const {
    const ResponseTopData* entry = Entry(index);
    if (!entry) return "0";
    // Divided as a double to keep the fraction: 83450 becomes 83.45, where integer division would
    // give 83.
    return ChampionshipRules::FormatTime(static_cast<double>(entry->value) / 1000.0, LocalizationManager::Get("sec"));
}

CarDataBestShortInfo ChampionshipBoardAccessors::GetDBCarDataInfo(std::int64_t index) const {
    if (const auto light = Light(index)) return light->car_short_info;
    CarDataBestShortInfo fallback;
    const auto& config = GlobalData::Configurations;
    // Without light data the row shows the first configured car; without a configuration the
    // fallback stays as constructed.
    if (const CarConfig* first = config ? ConfigurationsExtensions::GetFirstCarConfig(config->Cars) : nullptr) {
        fallback.model = first->id;
        fallback.cclass = first->carClass;
    }
    return fallback;
}
