/** @file championship_rating_item_controller.cpp A championship leader board row: title or entry, its social details and its showcase. */
#include "competition/championship/championship_rating_item_controller.h"

#include <algorithm>

#include "competition/championship/championship_leaders_board_dialog_controller.h"
#include "competition/championship/championship_rules.h"
#include "competition/season_prizes.h"
#include "config/configurations.h"
#include "config/rarity_utils.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "garage/screens/showcase_leaderboard_data.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Fills one leader board row and opens the showcase of its player. A list row is refilled at each
// position the scroller reports: `Changed` asks the dialog for that position and shows either a
// section title with prizes or an entry read through the board accessors. Row index −1 stands for
// the player, both in `Fill` and in the showcase request. All data comes through the dialog, found
// by climbing the parents and held as a handle. Names that arrive later are polled by a routine on
// the row, while the showcase request runs on the dialog.
void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// False while no configurations are loaded. `Fill` then hides the flag instead of printing a name
// the avatars don't list.
bool KnownFlag(const std::string& flag) {
    const auto& config = GlobalData::Configurations;
    return config && std::any_of(config->Avatars.begin(), config->Avatars.end(),
                                 [&flag](const AvatarConfig& a) { return a.name == flag; });
}

}  // namespace

void ChampionshipRatingItemController::Awake() {
    // Called only to store the handle; the result isn't needed yet.
    Dialog();
    if (auto* item = gameObject().GetComponent<InfiniteScrollerItem>()) itemController = item->GetHandle<InfiniteScrollerItem>();
}

// Climbs from the parent, not from the row itself, and stops at the first dialog. Once the handle
// is set the loop ends at once, so calling this often is cheap. Null when no ancestor carries the
// dialog, which callers have to check.
ChampionshipLeadersBoardDialogController* ChampionshipRatingItemController::Dialog() {
    for (engine::GameObject* at = gameObject().parent(); at && !dialogController; at = at->parent())
        if (auto* dialog = at->GetComponent<ChampionshipLeadersBoardDialogController>())
            dialogController = dialog->GetHandle<ChampionshipLeadersBoardDialogController>();
    return dialogController.Get();
}

void ChampionshipRatingItemController::Start() {
    // The pinned row follows no list position; `PlayerItemInitialize` fills it instead.
    if (isPinned) return;
    if (auto* item = itemController.Get()) {
        const auto self = GetHandle<ChampionshipRatingItemController>();
        // The listener holds a handle rather than `this`, so a call arriving after the row is gone
        // does nothing.
        item->OnChanged.AddListener([self](int position) {
            if (self) self->Changed(position);
        });
        // The item may have received its index before the listener was added, so that index is
        // applied by hand.
        Changed(item->index);
    }
}

void ChampionshipRatingItemController::OnDestroy() { StopAllRoutines(); }

void ChampionshipRatingItemController::Changed(int position) {
    // Ends the polling begun for the former position. `ApplyUserInfo` reads `indexUser` afresh on
    // each pass, so an old routine would run on beside the new one, or keep writing under a title.
    StopAllRoutines();
    indexItem = position;
    ChampionshipLeadersBoardDialogController* dialog = Dialog();
    if (!dialog) return;
    const auto positions = dialog->Positions();
    // The list may have become shorter than the position asked for; the row then keeps its former
    // content.
    if (position < 0 || static_cast<std::size_t>(position) >= positions.size()) return;
    const ChampionshipBoardLayout::Position& at = positions[static_cast<std::size_t>(position)];
    isTitleItem = at.isTitle;
    Show(titleParent, isTitleItem);
    Show(contentParent, !isTitleItem);
    if (isTitleItem) {
        SetText(titleText, LocalizationManager::Get("top") + " " + std::to_string(at.title) + " " +
                               LocalizationManager::Get("prizes") + ":");
        ShowPrizes(at.title);
        return;
    }
    indexUser = at.user;
    // Entries at or past the top's count belong to the player. With a count of 100, index 99 is
    // read from the top and index 100 becomes row −1, which needs no social polling.
    const bool own = !dialog->Board() || indexUser >= dialog->Board()->GetDBTop100Count();
    Fill(own ? -1 : indexUser);
    if (!own) StartRoutine(ApplyUserInfo());
}

void ChampionshipRatingItemController::PlayerItemInitialize() {
    ChampionshipLeadersBoardDialogController* dialog = Dialog();
    // The player's number counts from 1 and `indexUser` from 0, so number 37 gives 36.
    indexUser = dialog && dialog->Board() ? dialog->Board()->GetPlayerNumber() - 1 : 0;
    Show(titleParent, false);
    Show(contentParent, true);
    Fill(-1);
}

void ChampionshipRatingItemController::ShowPrizes(std::int64_t section) {
    engine::GameObject* parent = prizesParent.Get();
    ChampionshipLeadersBoardDialogController* dialog = Dialog();
    if (!parent || !dialog || !dialog->GetConfig()) return;
    // Clears the recycled row before the lookup, so a section without prizes doesn't keep those of
    // the section shown before.
    for (engine::GameObject* child : parent->children()) engine::Engine::Current().Destroy(*child);
    const std::vector<std::string>* texts = ChampionshipRules::PrizesForSection(*dialog->GetConfig(), section);
    if (!texts) return;
    int n = 0;
    for (const auto& prize : SeasonPrizes::Parse(*texts)) {
        engine::GameObject* item = ResourcesManager::InstantiateTemplate(parent, RewardsController::kItemTemplate);
        // An item that can't be created is skipped before the counter moves, so the names run
        // "Prize1", "Prize2" without gaps.
        if (!item) continue;
        item->SetName("Prize" + std::to_string(++n));
        if (auto* view = item->GetComponent<ResourceContainer>()) view->UpdateWith(prize);
    }
}

// Reads everything through the accessors, which take −1 for the player. Without a board it returns
// early and leaves the texts as they were. Since rows are recycled, a field with no value has to
// be cleared or hidden here, or the former entry's would remain.
void ChampionshipRatingItemController::Fill(std::int64_t row) {
    ChampionshipLeadersBoardDialogController* dialog = Dialog();
    const ChampionshipBoardAccessors* b = dialog ? dialog->Board() : nullptr;
    if (!b) return;
    SetText(debugUID, GlobalData::IsDebug ? b->GetDBUID(row) : std::string());
    // Index 0 shows as place 1; the player's row has no index in the top, so its number comes from
    // the board.
    SetText(countText, std::to_string(row == -1 ? b->GetPlayerNumber() : row + 1));
    SetText(levelText, LocalizationManager::Get("championship_level", {b->GetDBLevel(row)}));
    SetText(nameText, b->GetDBUserName(row));
    const auto flagId = b->GetDBUserFlag(row);
    const bool flagShown = flagId && KnownFlag(*flagId);
    Show(flag, flagShown);
    if (flagShown) SetText(flagText, *flagId);

    const CarDataBestShortInfo info = b->GetDBCarDataInfo(row);
    const auto& configs = GlobalData::Configurations;
    const CarClassConfig* classRow = nullptr;
    const ResourceConfig* blueprint = nullptr;
    if (configs) {
        for (const auto& c : configs->CarClasses)
            if (info.cclass && c.id == *info.cclass) classRow = &c;
        // The blueprint, and with it the rarity, is reached from the model by way of the car's
        // configuration; a miss at either step leaves it null.
        if (info.model)
            if (auto car = configs->Cars_dic.find(*info.model); car != configs->Cars_dic.end())
                if (auto it = configs->Resources_dic.find(car->second->blueprintId); it != configs->Resources_dic.end())
                    blueprint = it->second;
    }
    // An unknown model or class shows no class icon and white stars.
    engine::ui::Color colour{1, 1, 1, 1};
    if (blueprint && classRow) {
        const engine::Color32 c = RarityUtils::GetRarityColor(blueprint->rarity);
        // Turns channels of 0 to 255 into 0 to 1, so 51 becomes 0.2.
        colour = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    if (auto* icon = carClass.Get()) {
        icon->sprite = classRow && blueprint ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {classRow->icon}) : nullptr;
        icon->color = colour;
    }
    SetText(cogText, std::to_string(info.cog));
    SetText(rankText, std::to_string(info.experience));
    // With 3 stars the images 0, 1 and 2 take the rarity colour and the rest `starDisableColor`.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].Get()) star->color = info.stars > static_cast<int>(i) ? colour : starDisableColor;
    SetText(timeText, b->GetDBTime(row));
}

// Looks every 0.1 seconds whether the user's name and picture have both arrived, and ends once
// they have. If one never comes, it goes on until `Changed` or `OnDestroy` stops it or the
// dialog's list is no longer there.
engine::Routine ChampionshipRatingItemController::ApplyUserInfo() {
    Dialog();
    const auto dialog = dialogController;
    if (!dialog) co_return;
    dialog->IsPreloader(false);
    const auto* users = dialog->Users();
    if (!users || indexUser < 0 || static_cast<std::size_t>(indexUser) >= users->size()) co_return;
    Console::Log("[ApplyUserInfo] Start for index: " + std::to_string(indexUser));
    for (;;) {
        // Fetched again after each wait, as the dialog may have closed or its list changed
        // meanwhile. The reference taken below must not be kept across the yield for the same
        // reason.
        users = dialog ? dialog->Users() : nullptr;
        if (!users || static_cast<std::size_t>(indexUser) >= users->size()) co_return;
        const DataModel::UserProfileLight& user = (*users)[static_cast<std::size_t>(indexUser)];
        // An empty name leaves the one `Fill` wrote in place.
        if (!user.userName.empty()) SetText(nameText, user.userName.substr(0, 32));
        if (user.image) Console::Log("User image: " + std::to_string(user.image->width) + "*" + std::to_string(user.image->height));
        if (!user.userName.empty() && user.image) co_return;
        co_yield engine::WaitForSeconds(0.1f);
    }
}

void ChampionshipRatingItemController::OnClickToShowCase() {
    ChampionshipLeadersBoardDialogController* dialog = Dialog();
    const ChampionshipBoardAccessors* b = dialog ? dialog->Board() : nullptr;
    if (!b) return;
    // The same test as in `Changed`, with the pinned row added, so a click asks for the entry the
    // row displays.
    const bool own = isPinned || indexUser >= b->GetDBTop100Count();
    const std::int64_t index = own ? -1 : indexUser;
    const std::string uid = b->GetDBUID(index);
    const auto social = b->GetUserID(index).value_or(DataModel::SocialAccountsData{});
    Console::Log("[Championship] Showcase request for UID: " + uid + " / GPGS: " + social.GPGsId.value_or("") +
                 " / Facebook: " + social.FacebookId.value_or("") + " / IOS: " + social.AppleStoreId.value_or(""));
    // The own row without an own entry has no uid to ask for.
    if (uid.empty()) return;
    // Stays shown until `ShowCase` hides it, on failure as well as before the screen opens.
    dialog->IsPreloader(true);
    // The request outlives a recycled row: the dialog holds it.
    dialog->StartRoutine(ShowCase(dialogController, index, uid));
}

// Takes the handle, index and uid by value and reads no field of the row, which may show another
// entry by the time the answer comes.
engine::Routine ChampionshipRatingItemController::ShowCase(engine::Handle<ChampionshipLeadersBoardDialogController> dialog,
                                                           std::int64_t index, std::string uid) {
    auto record = NetworkUtils::MakeRoutineValue<ChampionshipDailyTopHeavyData>();
    co_yield NetworkUtils::GetTopPlayerHeavyData<ChampionshipDailyTopHeavyData>(dialog ? dialog->BoardId() : std::string(),
                                                                                 uid, record);
    // The dialog may have closed while the request was under way.
    if (!dialog) co_return;
    // `*record` is empty when no data came back; only after that test may `**record` be read.
    if (!*record || !ShowcaseLeaderboardData::Accepts(**record)) {
        Console::Warning("[Championship] The details of " + uid + " hold no car the showcase can show");
        dialog->IsPreloader(false);
        co_return;
    }
    // Built while the dialog is known to be there, because the splash below is another wait it may
    // not survive. The record is moved from and must not be used afterwards.
    ShowcaseLeaderboardData data(dialog->Board(), index, std::move(**record));
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    // Checked again after the splash; the screen opens even if the dialog has closed by now.
    if (dialog) dialog->IsPreloader(false);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::ShowcaseLeaderboard, data, true);
}
