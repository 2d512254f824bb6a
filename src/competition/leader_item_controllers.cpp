/** @file leader_item_controllers.cpp A season top's row: its title with prizes, or its entry with the car. */
#include "competition/leader_item_controllers.h"

#include <algorithm>

#include "competition/season_prizes.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "garage/screens/best_car_badge.h"
#include "garage/screens/showcase_leaderboard_data.h"
#include "profile/data_model_utils_cards.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace LeaderItems {

// Fills one row of a season top, either a section title with prizes or a player's entry, and opens
// that player's car showcase. The tab functions in LeaderItems map a tab to its ids, keys, icons
// and lists, with an empty string or null for a value outside the enum. A scrolled row finds its
// dialog in Awake, listens to the scroller from Start and rebuilds itself in Changed; a pinned row
// is filled by PlayerItemInitialize. Both ways meet in ApplyDefault, which hands the tab's own
// values to ApplyValues. Index -1 stands for the player's own entry.
std::string BoardId(EnumLeadersTab tab, int season) {
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return DataModelUtils::GetLeaguePointsTopId(season);
        case EnumLeadersTab::Cars: return DataModelUtils::GetCarCogTopId(season);
        case EnumLeadersTab::PlayersExp: return DataModelUtils::GetExperienceTopId(season);
        case EnumLeadersTab::TournamentPoints: return DataModelUtils::GetChampionshipPointsAccTopId(season);
        case EnumLeadersTab::GarageCarsCOG: return DataModelUtils::GetGarageCogTopId(season);
        case EnumLeadersTab::PVP: return DataModelUtils::GetPvpTopId(season);
    }
    return {};
}

// GetConfig looks up the board's prize row by this id, so the strings have to match the ids of the
// season prize table and are not interchangeable with the board ids above.
std::string RewardRowId(EnumLeadersTab tab) {
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return "series_rating_points";
        case EnumLeadersTab::Cars: return "carCog";
        case EnumLeadersTab::PlayersExp: return "userXp";
        case EnumLeadersTab::TournamentPoints: return "tournament_points";
        case EnumLeadersTab::GarageCarsCOG: return "garageCog";
        case EnumLeadersTab::PVP: return "pvp_points";
    }
    return {};
}

std::vector<int>* Participation(DataModel::SeasonRecordsData& records, EnumLeadersTab tab) {
    // std::as_const selects the const overload; without it this function would call itself
    // endlessly. Casting the const away again is valid because the caller passed records it may
    // change.
    return const_cast<std::vector<int>*>(Participation(std::as_const(records), tab));
}

const std::vector<int>* Participation(const DataModel::SeasonRecordsData& records, EnumLeadersTab tab) {
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return &records.LeaguePointsParticipated;
        case EnumLeadersTab::Cars: return &records.CarCogParticipated;
        case EnumLeadersTab::PlayersExp: return &records.ExperienceParticipated;
        case EnumLeadersTab::TournamentPoints: return &records.ChampPointsParticipated;
        case EnumLeadersTab::GarageCarsCOG: return &records.GarageCogParticipated;
        case EnumLeadersTab::PVP: return &records.PvpParticipated;
    }
    return nullptr;
}

std::string SubtitleKey(EnumLeadersTab tab) {
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return "leaders_league_points";
        case EnumLeadersTab::Cars: return "leaders_cars";
        case EnumLeadersTab::PlayersExp: return "leaders_exp";
        case EnumLeadersTab::TournamentPoints: return "leaders_tournament";
        case EnumLeadersTab::GarageCarsCOG: return "leaders_garage_cog";
        case EnumLeadersTab::PVP: return "leaders_pvp";
    }
    return {};
}

std::string ResultIcon(EnumLeadersTab tab) {
    // Reads one string field of a resource row, chosen by a pointer to member, since some tabs use
    // image and others imageType. Without a configuration, a row or its record the result is
    // empty.
    auto field = [](const char* id, std::string ResourceConfig::*member) -> std::string {
        const auto& config = GlobalData::Configurations;
        if (!config) return {};
        auto it = config->Resources_dic.find(id);
        return it != config->Resources_dic.end() && it->second ? (*it->second).*member : std::string();
    };
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return field("league_rating_points", &ResourceConfig::imageType);
        case EnumLeadersTab::PlayersExp: return field("xp", &ResourceConfig::image);
        case EnumLeadersTab::TournamentPoints: return field("tournament_points", &ResourceConfig::imageType);
        case EnumLeadersTab::Cars:
        case EnumLeadersTab::GarageCarsCOG:
        case EnumLeadersTab::PVP: return "i_settings";
    }
    return {};
}

// Cuts by UTF-8 characters, not bytes, so a multi-byte letter is never split. A name of up to
// kMaxNameLength characters comes back whole.
std::string CutName(const std::string& name) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < name.size() && characters < kMaxNameLength; ++characters) {
        // Takes the first byte of a character, then the continuation bytes, those of the form
        // 10xxxxxx. For the two bytes C3 A9 the step takes C3 and the loop A9, and both count as
        // one character.
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
    }
    return name.substr(0, at);
}

std::string ItemTemplate(EnumLeadersTab tab) {
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return "Ui/Items/LeaderLeaguePointsItem";
        case EnumLeadersTab::Cars: return "Ui/Items/LeaderCarsItem";
        case EnumLeadersTab::PlayersExp: return "Ui/Items/LeaderExpItem";
        case EnumLeadersTab::TournamentPoints: return "Ui/Items/LeaderTournamentPointsItem";
        case EnumLeadersTab::GarageCarsCOG: return "Ui/Items/LeaderGarageCogItem";
        case EnumLeadersTab::PVP: return "Ui/Items/LeaderPvpItem";
    }
    return {};
}

}  // namespace LeaderItems

namespace {

void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Tells whether the configuration's avatars include this name. Without a configuration no flag is
// known, so ApplyDefault hides the flag.
bool KnownFlag(const std::string& flag) {
    const auto& config = GlobalData::Configurations;
    return config && std::any_of(config->Avatars.begin(), config->Avatars.end(),
                                 [&flag](const AvatarConfig& a) { return a.name == flag; });
}

}  // namespace

// --- life cycle ---------------------------------------------------------------------------------

void LeaderLeaguePointsItemController::Awake() {
    // Climbs from the row's parent and stops at the nearest dialog. If none is found the handle
    // stays empty, and the methods below fall back to defaults or return.
    for (engine::GameObject* at = gameObject().parent(); at && !dialogController; at = at->parent())
        if (auto* dialog = at->GetComponent<LeadersBoardDialogController>())
            dialogController = dialog->GetHandle<LeadersBoardDialogController>();
    if (auto* item = gameObject().GetComponent<InfiniteScrollerItem>()) itemController = item->GetHandle<InfiniteScrollerItem>();
    GetConfig();
}

void LeaderLeaguePointsItemController::Start() {
    // A pinned row does not follow the scroller. The flag has to be set before Start runs, or the
    // row would subscribe and be rebuilt as a scrolled one.
    if (isPinned) return;
    if (auto* item = itemController.Get()) {
        const auto self = GetHandle<LeaderLeaguePointsItemController>();
        item->OnChanged.AddListener([self](int row) {
            if (self) self->Changed(row);
        });
        subscribed_ = true;
        // The listener hears only later changes, so the index the scroller item already holds is
        // applied by hand.
        Changed(item->index);
    }
}

void LeaderLeaguePointsItemController::OnDestroy() { StopAllRoutines(); }

void LeaderLeaguePointsItemController::GetConfig() {
    // The configuration may be replaced while the row lives: it reads the one in use again.
    configHolder_ = GlobalData::Configurations;
    // Kept together with configHolder_, which shows the configuration this row was taken from;
    // ShowPrizes compares the two and looks the row up again after a replacement.
    config = SeasonPrizes::FindRow(LeaderItems::RewardRowId(Tab()));
}

bool LeaderLeaguePointsItemController::CheckToTitle() const {
    return dialogController && dialogController->CheckToTitleItem(Tab(), index);
}

std::int64_t LeaderLeaguePointsItemController::GetTitleItemNumber() const {
    return dialogController ? dialogController->GetTitleItemNumber(Tab(), index) : 0;
}

std::size_t LeaderLeaguePointsItemController::GetSocialUsersLength() const {
    return dialogController ? dialogController->Users(Tab()).size() : 0;
}

// Null for the player's own row (index -1), for an index past the loaded users and without a
// dialog. The pointer leads into the dialog's list, so fetch it anew after a wait instead of
// keeping it.
const DataModel::UserProfileLight* LeaderLeaguePointsItemController::GetSocialUser() const {
    if (!dialogController || indexUser < 0 || static_cast<std::size_t>(indexUser) >= GetSocialUsersLength()) return nullptr;
    return &dialogController->Users(Tab())[static_cast<std::size_t>(indexUser)];
}

// --- refresh ------------------------------------------------------------------------------------

void LeaderLeaguePointsItemController::Changed(int row) {
    // Rows are recycled: the polling started for the previous entry would otherwise go on beside
    // the new one, or keep writing a name under a title.
    StopAllRoutines();
    index = row;
    isTitleItem = CheckToTitle();
    Show(titleParent, isTitleItem);
    Show(contentParent, !isTitleItem);
    if (isTitleItem) {
        // The section number serves twice, in the title and as the place whose prizes are listed.
        // A section of 10 gives the localised words for "top 10 prizes:" and the prizes of place
        // 10.
        const std::int64_t section = GetTitleItemNumber();
        SetText(titleText, LocalizationManager::Get("top") + " " + std::to_string(section) + " " +
                               LocalizationManager::Get("prizes") + ":");
        ShowPrizes(section);
        return;
    }
    // Scroller rows include titles, so a row number is not a place in the top. The dialog converts
    // it to a zero-based user index.
    indexUser = dialogController ? dialogController->GetUserIndex(Tab(), row) : 0;
    // The first three backgrounds belong to one place each, the rest to all later places. Index 1
    // shows only bgs[1]; index 7 hides the first three and shows those from bgs[3] on.
    for (std::size_t i = 0; i < bgs.size(); ++i)
        Show(bgs[i], i < 3 ? indexUser == static_cast<std::int64_t>(i) : indexUser > 2);
    // An index at or past the number of top entries is the player's own row. With 100 entries, 0
    // to 99 are read from the top and 100 is the player.
    const bool player = !dialogController || indexUser >= dialogController->GetDBTop100Count(Tab());
    ApplyDefault(player);
    if (player) {
        const auto self = GetHandle<LeaderLeaguePointsItemController>();
        GameSocialAccountUtils::RequestPublicUserPicture([self](std::shared_ptr<engine::Texture2D> picture) {
            if (self) self->AvatarUpdated(std::move(picture));
        });
    } else {
        userInfo_ = StartRoutine(ApplyUserInfo());
    }
}

void LeaderLeaguePointsItemController::ShowPrizes(std::int64_t section) {
    engine::GameObject* parent = prizesParent.Get();
    if (!parent) return;
    // Has to come before config is read below: after a configuration change the stored row belongs
    // to the old one.
    if (configHolder_ != GlobalData::Configurations) GetConfig();
    // The old prizes go before any early return on missing texts, so a recycled title without
    // prizes does not keep those of its previous section.
    for (engine::GameObject* child : parent->children()) engine::Engine::Current().Destroy(*child);
    const std::vector<std::string>* texts = config ? SeasonPrizes::ForPlace(*config, section) : nullptr;
    if (!texts) return;
    int n = 0;
    for (const auto& prize : SeasonPrizes::Parse(*texts)) {
        engine::GameObject* item = ResourcesManager::InstantiateTemplate(parent, RewardsController::kItemTemplate);
        // A prize whose template cannot be created is skipped without using up a number, so the
        // names stay consecutive.
        if (!item) continue;
        item->SetName("Prize" + std::to_string(++n));
        if (auto* view = item->GetComponent<ResourceContainer>()) view->UpdateWith(prize);
    }
}

void LeaderLeaguePointsItemController::ApplyDefault(bool player) {
    // The dialog's getters take -1 for the player's own entry. Any other index is a zero-based
    // position in the top.
    const std::int64_t idx = player ? -1 : indexUser;
    const EnumLeadersTab tab = Tab();
    LeadersBoardDialogController* dialog = dialogController.Get();
    if (!dialog) return;
    SetText(debugUID, GlobalData::IsDebug ? dialog->GetDBUID(tab, idx) : std::string());
    // Places are shown from 1, so index 0 reads "1". The player's place comes from the dialog, as
    // the row's index does not tell it.
    SetText(countText, std::to_string(player ? dialog->GetPlayerNumber(tab) : indexUser + 1));
    SetText(levelText, dialog->GetDBLevel(tab, idx));
    SetText(nameText, dialog->GetDBUserName(tab, idx));
    const auto flagId = dialog->GetDBUserFlag(tab, idx);
    const bool flagShown = flagId && !flagId->empty() && KnownFlag(*flagId);
    // Hidden explicitly when missing or unknown, because a recycled row may still show the
    // previous player's flag.
    Show(flag, flagShown);
    if (flagShown) SetText(flagText, *flagId);
    ApplyValues(idx);
}

// This and the ApplyValues of the other rows use dialogController without a check. ApplyDefault
// has already returned if there is no dialog, so call them only through it.
void LeaderLeaguePointsItemController::ApplyValues(std::int64_t idx) {
    ApplyCarBlock(idx);
    SetText(rankText, std::to_string(dialogController->GetDBCarDataInfo(Tab(), idx).experience));
    SetText(ratingText, dialogController->GetDBLeaguePoints(Tab(), idx));
}

void LeaderLeaguePointsItemController::ApplyCarBlock(std::int64_t idx) {
    // Switched on again explicitly; the experience, tournament, garage and PvP rows switch the
    // same two objects off.
    Show(carBlock, true);
    Show(showcaseButton, true);
    const CarDataBestShortInfo info = dialogController->GetDBCarDataInfo(Tab(), idx);
    const BestCarBadge badge = BestCarBadge::Of(info);
    badge.PaintClassIcon(carClass.Get());
    SetText(cogText, std::to_string(info.cog));
    // Star i is lit when the car has at least i + 1 stars: with 3 stars, views 0 to 2 take the
    // badge colour and later ones the disabled colour.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].Get()) star->color = info.stars >= static_cast<int>(i) + 1 ? badge.colour : starDisableColor;
}

void LeaderCarsItemController::ApplyValues(std::int64_t idx) { ApplyCarBlock(idx); }

void LeaderExpItemController::ApplyValues(std::int64_t idx) {
    Show(carBlock, false);
    Show(showcaseButton, false);
    SetText(ratingText, dialogController->GetDBExp(Tab(), idx));
}

void LeaderTournamentPointsItemController::ApplyValues(std::int64_t idx) {
    Show(carBlock, false);
    Show(showcaseButton, false);
    SetText(ratingText, dialogController->GetDBTournamentPoints(Tab(), idx));
}

void LeaderGarageCogItemController::ApplyValues(std::int64_t idx) {
    Show(carBlock, false);
    Show(showcaseButton, false);
    SetText(ratingText, dialogController->GetDBGarageCOG(Tab(), idx));
}

void LeaderPvpItemController::ApplyValues(std::int64_t idx) {
    Show(carBlock, false);
    Show(showcaseButton, false);
    // PvP points come through the league points getter; the tab passed in selects the board they
    // are read from.
    SetText(ratingText, dialogController->GetDBLeaguePoints(EnumLeadersTab::PVP, idx));
}

// Fills the row that shows the player's own entry outside the scroller. It does the work of
// Changed without a row number: no title, index -1 and no place background. It does not set
// isPinned, which Start and ShowCase read.
void LeaderLeaguePointsItemController::PlayerItemInitialize() {
    StopAllRoutines();
    isTitleItem = false;
    Show(titleParent, false);
    Show(contentParent, true);
    indexUser = -1;
    for (auto& bg : bgs) Show(bg, false);
    ApplyDefault(true);
    const auto self = GetHandle<LeaderLeaguePointsItemController>();
    GameSocialAccountUtils::RequestPublicUserPicture([self](std::shared_ptr<engine::Texture2D> picture) {
        if (self) self->AvatarUpdated(std::move(picture));
    });
}

void LeaderLeaguePointsItemController::AvatarUpdated(std::shared_ptr<engine::Texture2D>) {
    // The rows show no picture in this build: the avatar has no view to take it.
}

// Waits for the name and picture of a user whose data arrives later. The name is written as soon
// as it is there, and the loop ends once both have come, the user is no longer in the list, or
// StopAllRoutines cancels it.
engine::Routine LeaderLeaguePointsItemController::ApplyUserInfo() {
    if (!dialogController) co_return;
    dialogController->IsPreloader(false);
    if (indexUser < 0 || static_cast<std::size_t>(indexUser) >= GetSocialUsersLength()) co_return;
    for (;;) {
        // Looked up on every pass, since the dialog's list may change during the wait.
        const DataModel::UserProfileLight* user = GetSocialUser();
        if (!user) co_return;
        if (!user->userName.empty()) SetText(nameText, user->userName);
        if (user->image)
            Console::Log("User image: " + std::to_string(user->image->width) + "*" + std::to_string(user->image->height));
        if (!user->userName.empty() && user->image) {
            Console::Log("Done name: " + user->userName);
            co_return;
        }
        co_yield engine::WaitForSeconds(0.1f);
    }
}

// --- showcase -----------------------------------------------------------------------------------

void LeaderLeaguePointsItemController::OnClickToShowCase() {
    LeadersBoardDialogController* dialog = dialogController.Get();
    if (!dialog) return;
    // ShowCase switches the preloader off on each way out while the dialog exists. A new early
    // return there has to do the same, or the dialog stays covered.
    dialog->IsPreloader(true);
    // The request outlives a recycled row: the dialog holds it.
    dialog->StartRoutine(ShowCase());
}

engine::Routine LeaderLeaguePointsItemController::ShowCase() {
    // The dialog, tab, index and uid are copied into locals before the first wait, and no member
    // of the row is read after it. By then the row may show another player or be gone, so keep it
    // that way when adding steps.
    const auto dialog = dialogController;
    const EnumLeadersTab tab = Tab();
    if (!dialog) co_return;
    // The pinned row and an index past the top entries both mean the player. With 100 entries,
    // index 100 becomes -1 and the uid comes from the board's player record instead of the list.
    const bool outside = isPinned || indexUser >= dialog->GetDBTop100Count(tab);
    const std::int64_t idx = outside ? -1 : indexUser;
    // The own row stands for the player's entry: without one there is no uid to ask for.
    const std::string uid = outside ? (dialog->Data(tab) && dialog->Data(tab)->player ? dialog->Data(tab)->player->uid : "")
                                    : dialog->GetDBUID(tab, idx);
    const auto social = dialog->GetUserID(tab, idx).value_or(DataModel::SocialAccountsData{});
    Console::Log("[LeaderBoardItem] Startc request GetPlayerBestCar for UID: " + uid + " / GPGS: " +
                 social.GPGsId.value_or("") + ":" + social.GPGsNickname.value_or("") + " / Facebook: " +
                 social.FacebookId.value_or("") + ":" + social.FacebookNickname.value_or("") +
                 " / IOS: " + social.AppleStoreId.value_or(""));
    if (uid.empty()) {
        Console::Warning("[LeaderBoardItem] No uid for the showcase: nothing is asked");
        dialog->IsPreloader(false);
        co_return;
    }
    // Shared with the request, which fills it while this routine waits. It is still empty
    // afterwards if no data came, and that is checked before use.
    auto record = NetworkUtils::MakeRoutineValue<SeasonDefaultTopHeavyData>();
    co_yield NetworkUtils::GetTopPlayerHeavyData<SeasonDefaultTopHeavyData>(LeaderItems::BoardId(tab, dialog->currentSeason),
                                                                            uid, record);
    Console::Log("[LeaderBoardItem] Complete request GetPlayerBestCar for UID: " + uid);
    // The dialog may have been destroyed during the request; then there is neither a preloader to
    // switch off nor a showcase to open.
    if (!dialog) co_return;
    // No record and a record without a car to show end the same way, but only the second is logged
    // as a warning.
    if (!*record || !ShowcaseLeaderboardData::Accepts(**record)) {
        if (*record) Console::Warning("[LeaderBoardItem] The details of " + uid + " hold no car the showcase can show");
        dialog->IsPreloader(false);
        co_return;
    }
    // The record is moved out, so it must not be read below this line.
    ShowcaseLeaderboardData data(dialog.Get(), tab, idx, std::move(**record));
    // The black splash is awaited before the screen changes, so the switch happens behind it.
    // Without a splash controller the screen opens directly.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    if (dialog) dialog->IsPreloader(false);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::ShowcaseLeaderboard, data, true);
}
