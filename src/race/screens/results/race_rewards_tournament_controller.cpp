/** @file race_rewards_tournament_controller.cpp Listing a tournament race's prizes and the stage's gain. */
#include "race/screens/results/race_rewards_tournament_controller.h"

#include "config/configurations.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "core/utils/string_utils.h"
#include "economy/resource_container.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "state/global_data.h"

// Shows a tournament race's prizes one after another, together with the silver and cards of the
// stage reached. Awake takes the view model the labels are bound to, so it has to run before
// Initialize writes the stage texts there. Initialize then finds the tournament's row and the
// player's progress, has StageTexts turn them into two strings and starts ShowPrizes. A missing
// row or a progress outside the tables costs only the texts and a warning, and the prizes are
// still listed.
void RaceRewardsTournamentController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceRewardsTournamentContext>();
    // Keeps Initialize from writing through a null context; no label is bound to this stand-alone
    // one.
    if (!context) context = std::make_shared<RaceRewardsTournamentContext>();
}

bool RaceRewardsTournamentController::StageTexts(const TournamentConfig& row, int progress, std::string& silver,
                                                 std::string& cards) {
    const auto& s = row.prizeSilver;
    const auto& k = row.prizeCardsAmount;
    // Progress counts from 1, so 0, which also stands for no tournament data, fails here before it
    // can become index -1.
    if (progress < 1 || progress > static_cast<int>(s.size()) || progress > static_cast<int>(k.size())) return false;
    const std::size_t at = static_cast<std::size_t>(progress - 1);
    // With silver of 100, 250 and 600, progress 2 gives a gain of 150 and progress 3, the last,
    // the plain total 600. The silver table alone decides which stage is the last.
    if (progress < static_cast<int>(s.size())) {
        const int s0 = progress >= 2 ? s[at - 1] : 0;
        const int k0 = progress >= 2 ? k[at - 1] : 0;
        silver = StringUtils::Prefixed("+", std::to_string(s[at] - s0));
        cards = StringUtils::Prefixed("+", std::to_string(k[at] - k0));
    } else {
        silver = std::to_string(s[at]);
        cards = std::to_string(k[at]);
    }
    return true;
}

void RaceRewardsTournamentController::Initialize(const std::vector<DataModel::Constants::ResourceItem>& given) {
    prizes = given;
    const auto& user = GlobalData::UserProfile;
    const auto& configuration = GlobalData::Configurations;
    config = nullptr;
    if (configuration && user && user->UserProfileData)
        for (const auto& row : configuration->Tournament)
            if (std::to_string(row.id) == user->UserProfileData->CurrentTournamentID) {
                // Points into the Tournament table and is no copy, so it holds only while that
                // table stays as it is.
                config = &row;
                break;
            }
    if (user && user->UserProfileData) data = UserProfileExtensions::GetCurrentTournamentData(*user->UserProfileData, "", 0);
    std::string silver, cards;
    if (!config) {
        Console::Warning("[RaceRewardsTournamentController] no Tournament row for the current tournament");
    } else if (!StageTexts(*config, data ? data->Progress : 0, silver, cards)) {
        Console::Warning("[RaceRewardsTournamentController] tournament progress " + std::to_string(data ? data->Progress : 0) +
                         " is outside its prize tables");
    } else {
        context->NextSilver = silver;
        context->NextCards = cards;
    }
    StartRoutine(ShowPrizes());
}

engine::Routine RaceRewardsTournamentController::ShowPrizes() {
    engine::GameObject* content = scrollerContent ? scrollerContent.Get() : &gameObject();
    // Up to six prizes hang from the middle of the content; from the seventh on it is anchored by
    // its right edge.
    if (auto* rect = content->GetComponent<engine::ui::RectTransform>())
        rect->pivot = prizes.size() > kCentredPrizes ? engine::ui::Vector2{1, 0.5f} : engine::ui::Vector2{0.5f, 0.5f};
    co_yield nullptr;
    // The routine pauses between prizes and Initialize may replace the member meanwhile, so the
    // loop runs over its own copy.
    const auto list = prizes;
    for (const auto& prize : list) {
        if (prize.Id.find("crate") != std::string::npos) continue;
        // Looked up again after each pause, since the content object may be gone by then.
        content = scrollerContent ? scrollerContent.Get() : &gameObject();
        if (auto* view = ResourcesManager::InstantiateTemplate<ResourceContainer>(content, itemPref)) view->UpdateWith(prize);
        co_yield engine::WaitForSeconds(kPrizeSeconds);
    }
}

void RaceRewardsTournamentController::OnClickToNext() {
    if (BlurVig* effect = blur.Get()) effect->BlurSize = 0;
    Close(false);
}
