/** @file splash_screen_race_controller.cpp What the generic race panel shows. */
#include "career/splash_screen_race_controller.h"

#include <algorithm>

#include "config/career_records.h"
#include "core/cache_manager.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui/data_binding.h"
#include "profile/car_data_extensions_params.h"
#include "profile/user_data.h"
#include "race/car_data_extensions_race.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Fills the generic race panel's view model from a RaceData. It takes the context already held by
// the object's DataContext, or makes one, writes the texts that depend on the race's origin, then
// a random tip, and last builds one item per participant, strongest car first. Origins other than
// a test drive or a career mission with metadata get only the tip and the items.
void SplashScreenRaceController::Initialize(const RaceData& race) {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<SplashScreenRaceContext>();
    if (!context) context = std::make_shared<SplashScreenRaceContext>();
    if (race.Origin == RaceOrigin::TestDrive) {
        context->Section = LocalizationManager::Get("testdrive");
        context->Background = "Sprites/MapRaceBG/testdrive";
        context->Title = LocalizationManager::Get("testdrive_goal");
        context->Description = LocalizationManager::Get("testdrive_desc");
    } else if (race.Origin == RaceOrigin::Career && race.MetaData.is_object()) {
        // The mission travels as JSON in the race's metadata, hence the is_object test before it
        // is parsed.
        CareerConfig mission;
        from_json(race.MetaData, mission);
        context->Section = LocalizationManager::Get("career_mission") + " " + std::to_string(mission.number);
        context->Title = LocalizationManager::Get(mission.title);
        context->Description = LocalizationManager::Get(mission.text);
        context->IsShowScreenshot = true;
        context->Screenshot = CacheManager::GetObject<engine::Texture2D>("SplashScreenshot");
    }
    context->Tip = LocalizationManager::Get("tip_" + std::to_string(engine::Random::Range(1, 6)));
    // Works on a copy, so adding the player does not change the race's own bot list.
    std::vector<std::shared_ptr<RaceMember>> members = race.BotMembers;
    if (race.PlayerMember) members.push_back(race.PlayerMember);
    std::vector<std::shared_ptr<SplashScreenRaceItemContext>> items;
    const auto& user = GlobalData::UserProfile;
    for (const auto& member : members) {
        if (!member) continue;
        auto item = std::make_shared<SplashScreenRaceItemContext>();
        item->IsDebug = GlobalData::IsDebug;
        item->Tech = CarDataExtensions::GetCog(*member);
        item->Icon = member->Avatar ? member->Avatar->Source : nullptr;
        const bool player = member->MemberType == RaceMemberType::Player;
        // The player's name comes from the loaded profile, a bot's from its member info; whatever
        // is missing leaves the name empty.
        item->Text = player ? (user && user->UserProfileData ? user->UserProfileData->Nickname : std::string())
                            : (member->Info ? member->Info->Nickname.value_or("") : std::string());
        items.push_back(std::move(item));
    }
    // Highest cog first. The sort is stable and the player was added last, so a bot with the same
    // cog stays above the player.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->Tech.Get() > b->Tech.Get(); });
    context->Items = std::move(items);
}
