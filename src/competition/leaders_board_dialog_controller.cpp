/** @file leaders_board_dialog_controller.cpp The season tops: tabs, seasons, rows, accessors and the tab loading. */
#include "competition/leaders_board_dialog_controller.h"

#include <algorithm>
#include <cmath>

#include "competition/leader_item_controllers.h"
#include "competition/leaders_board_layout.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "core/utils/time_utils.h"
#include "engine/ui/graphic.h"
#include "profile/car_data_extensions.h"
#include "profile/data_model_utils_cards.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/serialize_extensions.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/lists/infinite_scroller_controller.h"
#include "ui/screen_controller.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using Ids = DataModel::Constants::ResourceIdConstants;

// The number of places LoadTab asks the server for; what is kept of the answer is bounded
// separately by LeadersBoardLayout::kMaxEntries.
constexpr int kTopCount = 100;
// RequestSocialProfiles pauses once this many pictures are awaited, so a run does not fire its
// whole batch of requests at once.
constexpr int kMaxPicturesOutstanding = 5;

// Gives the name used in the LoadTab log line and nothing else; a value outside the enum gives an
// empty string.
const char* TopLogName(EnumLeadersTab tab) {
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return "LeaguePoints";
        case EnumLeadersTab::Cars: return "Cars";
        case EnumLeadersTab::PlayersExp: return "Experience";
        case EnumLeadersTab::TournamentPoints: return "Tournament";
        case EnumLeadersTab::GarageCarsCOG: return "Garage COG";
        case EnumLeadersTab::PVP: return "PVP COG";
    }
    return "";
}

// Tabs arrive as plain ints from the button handlers and serve as vector indices, so the range is
// checked before the cast to the enum is relied on.
bool ValidTab(int tab) { return tab >= 0 && tab < kLeadersTabCount; }

// Reads the local player's own balance of a resource, or 0 while no profile is loaded.
std::int64_t Resource(std::string_view id) {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, id) : 0;
}

// Turns experience into the level text. The value is clamped before the narrowing cast: -5 becomes
// 0 and anything above the int maximum becomes that maximum, instead of wrapping round. When no
// level configuration matches, the text is "1".
std::string LevelOf(std::int64_t experience) {
    const PlayerLevelConfig* level = ConfigurationsExtensions::GetLevelCurrent(static_cast<int>(
        std::clamp<std::int64_t>(experience, 0, std::numeric_limits<int>::max())));
    return level ? std::to_string(level->index) : "1";
}

}  // namespace

const std::map<EnumLeadersTab, std::string> LeadersBoardDialogController::TabTypes{
    {EnumLeadersTab::LeaguePoints, "racing"},     {EnumLeadersTab::Cars, "topCars"},
    {EnumLeadersTab::PlayersExp, "experience"},   {EnumLeadersTab::TournamentPoints, "tournament"},
    {EnumLeadersTab::GarageCarsCOG, "topGarage"}, {EnumLeadersTab::PVP, "pvp"},
};

// --- life cycle ---------------------------------------------------------------------------------

void LeadersBoardDialogController::Start() {
    for (auto& item : debugItems)
        if (item) item->SetActive(GlobalData::IsDebug);
    started_ = true;
}

// Pairs with OnDisable: the listener and the timer routine live as long as the dialog is enabled.
// A maxSeason of 0 means the season has not been read yet, so enabling the dialog again keeps the
// seasons it already holds.
void LeadersBoardDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &LeadersBoardDialogController::OnCloseAllDialogs));
    // The season in force is read when the dialog opens, before its first tab loads.
    if (maxSeason == 0) {
        currentSeason = maxSeason = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
        if (auto* title = dialogTitle.Get())
            title->text = LocalizationManager::Get("season_title", {std::to_string(currentSeason)});
    }
    timerRoutine_ = StartRoutine(TimerRoutine());
}

void LeadersBoardDialogController::OnDisable() {
    // Must name the same object and method as the registration in OnEnable, since the handler is
    // built anew here instead of being stored.
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &LeadersBoardDialogController::OnCloseAllDialogs));
    StopRoutine(timerRoutine_);
}

void LeadersBoardDialogController::OnDestroy() {
    // Stops the profile requests before the base class tears down. Answers already on their way
    // are handled by the callbacks, which check their handle to the dialog.
    StopRoutine(socialRoutine_);
    DialogController::OnDestroy();
}

void LeadersBoardDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

// Loops without an end of its own and runs until OnDisable stops it. The update comes before the
// wait, so the timer text is right at once and not a second after opening.
engine::Routine LeadersBoardDialogController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

// --- operations -----------------------------------------------------------------------------

void LeadersBoardDialogController::Initialize(EnumLeadersTab tab) {
    currentTab = tab;
    ShowItems(tab);
}

// The single way to (re)load a tab: the opening, a tab press and a season change all end here. It
// resets the view synchronously, then leaves the fetching and filling to LoadTab.
void LeadersBoardDialogController::ShowItems(EnumLeadersTab tab) {
    if (auto* title = dialogTitle.Get())
        title->text = LocalizationManager::Get("season_title", {std::to_string(currentSeason)});
    if (!ValidTab(static_cast<int>(tab))) {
        Console::Warning("[LeaderBoard] No tab " + std::to_string(static_cast<int>(tab)) + ": nothing to show");
        return;
    }
    // Set before UpdateTabs, which picks the highlighted button and the visible scroller from
    // currentTab.
    currentTab = tab;
    UpdateTabs();
    // The previous load and its profile requests are stopped before the new ones start; otherwise
    // an answer for the tab or season just left could still fill the lists and hide the preloader.
    StopRoutine(loadRoutine_);
    StopRoutine(socialRoutine_);
    IsPreloader(true);
    Users(tab).clear();
    loadRoutine_ = StartRoutine(LoadTab(tab));
}

void LeadersBoardDialogController::OnTab(int tab) {
    if (!ValidTab(tab)) {
        Console::Warning("[LeaderBoard] No tab " + std::to_string(tab) + ": the press is ignored");
        return;
    }
    // A press on the open tab does nothing, so a past season being browsed stays. Moving to
    // another tab returns to the season in force.
    if (static_cast<EnumLeadersTab>(tab) == currentTab) return;
    currentSeason = maxSeason;
    currentTab = static_cast<EnumLeadersTab>(tab);
    ShowItems(currentTab);
}

void LeadersBoardDialogController::OnClicPrevSeason() {
    // The season stays within minSeason and maxSeason, both included; at a limit the press does
    // not reload.
    if (currentSeason <= minSeason) return;
    --currentSeason;
    ShowItems(currentTab);
}

void LeadersBoardDialogController::OnClickNextSeason() {
    if (currentSeason >= maxSeason) return;
    ++currentSeason;
    ShowItems(currentTab);
}

// Scrolls the list to the player's own row. Places count from 1 and 0 means the player has no
// entry, so there is nowhere to scroll. A place within the loaded entries moves the content
// directly; a place beyond them is handled through the extra row the layout adds.
void LeadersBoardDialogController::OnClickPlayer(int tab) {
    if (!ValidTab(tab)) return;
    const auto t = static_cast<EnumLeadersTab>(tab);
    const std::int64_t place = GetPlayerNumber(t);
    if (place < 1) return;
    auto* list = static_cast<std::size_t>(tab) < infiniteScrollers.size() ? infiniteScrollers[static_cast<std::size_t>(tab)].Get()
                                                                           : nullptr;
    if (!list) return;
    const int count = GetDBTop100Count(t);
    if (place <= count) {
        auto* content = list->content ? list->content->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!content) return;
        // The entry's list row: the rows before place p hold p − 1 entries and the titles above them.
        int row = 0;
        const auto rows = LeadersBoardLayout::Rows(count, place);
        // Entries are stored from 0 while places start at 1, and title rows shift the list
        // further. For place 5 the loop looks for the non-title row whose user is 4 and takes that
        // row's index, which is larger than 4 by the number of titles above it.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].isTitle && rows[i].user == place - 1) row = static_cast<int>(i);
        const engine::ui::Vector2 at = list->GetPositionElement(row);
        engine::ui::Vector2 position = content->anchoredPosition();
        // Only the vertical offset changes; the horizontal position is kept. The row's offset is
        // taken as a magnitude because the content moves the opposite way to the row's place
        // inside it.
        position.y = std::abs(at.y);
        content->SetAnchoredPosition(position);
    } else if (GetPlayerOutsideIndex(t) > 0) {
        list->ScrollToPosition(1);
    }
}

void LeadersBoardDialogController::OnClickToMap() {
    UiController* ui = UiController::InstanceIfAny();
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    // On the map there is no screen to change, so closing the dialogs is enough. Elsewhere Home
    // has to switch the screen first.
    if (top && top->Type == ScreenType::Map) {
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    // Home ends by dispatching the event that closes this dialog, so it is started through
    // RoutineUtils and not as one of this component's own routines.
    RoutineUtils::Start(Home());
}

engine::Routine LeadersBoardDialogController::Home() {
    // The order matters: the black splash is awaited first so that it covers the change of screen,
    // then the map is shown, and the dialogs close last.
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

// Debug helper: marks the player as a participant of maxSeason on the six boards, then opens the
// prize dialog. The profile's lists are changed in place.
void LeadersBoardDialogController::OnClickDebugComplete() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    auto& r = user->UserProfileData->SeasonRecords;
    for (auto* list : {&r.LeaguePointsParticipated, &r.CarCogParticipated, &r.ExperienceParticipated,
                       &r.ChampPointsParticipated, &r.GarageCogParticipated, &r.PvpParticipated})
        if (std::find(list->begin(), list->end(), maxSeason) == list->end()) list->push_back(maxSeason);
    StartRoutine(ShowPrizeDialog(false));
}

bool LeadersBoardDialogController::IsPreloader() const { return preloader && preloader->activeSelf(); }

void LeadersBoardDialogController::IsPreloader(bool shown) {
    if (auto* object = preloader.Get()) object->SetActive(shown);
}

// Refreshes the progress bar and the time left. Both ends of the season are read afresh on each
// tick, so the display follows the clock without stored state.
void LeadersBoardDialogController::UpdateTimer() {
    const DateTime start = GameDateTime::GetSeasonStartTime(true);
    const DateTime end = GameDateTime::GetSeasonEndTime(true);
    const DateTime now = GameDateTime::UtcNow();
    // The integer division drops the started minute, so the bar moves in whole-minute steps.
    const auto minutes = [](TimeSpan span) { return static_cast<double>(span.Ticks / TimeSpan::TicksPerMinute); };
    const double total = minutes(end - start);
    const double elapsed = minutes(now - start);
    // With a span of 1000 minutes and 250 elapsed the bar is filled to 0.25. The clamp holds it
    // between empty and full when the clock lies outside the season, and a span of zero or less
    // gives an empty bar instead of a division by zero.
    if (auto* bar = progressBar.Get())
        bar->SetFillAmount(total > 0 ? static_cast<float>(std::clamp(elapsed / total, 0.0, 1.0)) : 0.0f);
    const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("day"), LocalizationManager::Get("hour"),
                                                LocalizationManager::Get("minute"), LocalizationManager::Get("second")};
    // The season the title names, told from the weekly series the hub counts down.
    if (auto* text = timer.Get()) text->text = LocalizationManager::Get("season_timer", {Utils::TimeUtils::ToLowString(end - now, units)});
}

// Sets the buttons' state from currentTab and the participation lists: a tab shows either its
// active or its disabled look, and the prize and marker objects appear together when a finished
// season awaits.
void LeadersBoardDialogController::UpdateButtons() {
    auto show = [](std::vector<engine::Handle<engine::GameObject>>& list, std::size_t i, bool on) {
        // The object lists may be shorter than the number of tabs or hold empty handles; such
        // places are skipped.
        if (i < list.size() && list[i]) list[i]->SetActive(on);
    };
    for (int i = 0; i < kLeadersTabCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const bool current = static_cast<EnumLeadersTab>(i) == currentTab;
        const bool prizes = CheckFinishedSeasons(static_cast<EnumLeadersTab>(i));
        show(disableTabs, index, !current);
        show(activeTabs, index, current);
        show(prizeTabs, index, prizes);
        show(markerTabs, index, prizes);
    }
}

// Brings the dialog to a blank state for currentTab. The lists and pinned rows of the other tabs
// are cleared and hidden too, because LoadTab later fills and shows just those of the tab it
// loaded.
void LeadersBoardDialogController::UpdateTabs() {
    UpdateButtons();
    for (std::size_t i = 0; i < scrollers.size(); ++i)
        if (scrollers[i]) scrollers[i]->SetActive(static_cast<int>(i) == static_cast<int>(currentTab));
    for (auto& list : infiniteScrollers)
        if (list) list->ClearItems();
    for (auto& item : playerItems)
        if (item) item->gameObject().SetActive(false);
}

// True when the player took part in a season before the present one. With season 5 in force, a
// list of 3 and 5 gives true through the 3, while a list holding just 5 gives false. No profile or
// no list for the tab gives false.
bool LeadersBoardDialogController::CheckFinishedSeasons(EnumLeadersTab tab) const {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return false;
    const std::vector<int>* list = LeaderItems::Participation(user->UserProfileData->SeasonRecords, tab);
    if (!list) return false;
    const int season = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    // A season listed twice is one season; one after the season in force has not finished.
    return std::any_of(list->begin(), list->end(), [season](int s) { return s < season; });
}

int LeadersBoardDialogController::GetPlayerOutsideIndex(EnumLeadersTab tab) const {
    return LeadersBoardLayout::GetPlayerOutsideIndex(GetDBTop100Count(tab), GetPlayerNumber(tab));
}

// Counts titles as well as entries. The list size and the row lookups below must come from the
// same Rows call with the same count and place, or rows would show the wrong entry.
int LeadersBoardDialogController::RowCount(EnumLeadersTab tab) const {
    return static_cast<int>(LeadersBoardLayout::Rows(GetDBTop100Count(tab), GetPlayerNumber(tab)).size());
}

bool LeadersBoardDialogController::CheckToTitleItem(EnumLeadersTab tab, int row) const {
    const auto rows = LeadersBoardLayout::Rows(GetDBTop100Count(tab), GetPlayerNumber(tab));
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() && rows[static_cast<std::size_t>(row)].isTitle;
}

// Returns 0 for a row outside the layout, which happens when a row is asked about before its tab
// has data.
std::int64_t LeadersBoardDialogController::GetTitleItemNumber(EnumLeadersTab tab, int row) const {
    const auto rows = LeadersBoardLayout::Rows(GetDBTop100Count(tab), GetPlayerNumber(tab));
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)].title : 0;
}

std::int64_t LeadersBoardDialogController::GetUserIndex(int row) const { return GetUserIndex(currentTab, row); }

// Maps a list row to the index that the GetDB accessors take. A row outside the layout gives 0,
// which is also the index of the first entry, so callers should pass a row below RowCount.
std::int64_t LeadersBoardDialogController::GetUserIndex(EnumLeadersTab tab, int row) const {
    const auto rows = LeadersBoardLayout::Rows(GetDBTop100Count(tab), GetPlayerNumber(tab));
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)].user : 0;
}

std::string LeadersBoardDialogController::GetTabSeasonId(int season) const {
    return LeaderItems::BoardId(currentTab, season);
}

// --- data of the tabs ---------------------------------------------------------------------

std::optional<ResponseTopPlayers>& LeadersBoardDialogController::Data(EnumLeadersTab tab) {
    // Reuses the const overload's switch. Dropping const is sound because the members belong to
    // this non-const object, but that holds just for the six real tabs: another value yields the
    // shared constant below, which must not be written to.
    return const_cast<std::optional<ResponseTopPlayers>&>(std::as_const(*this).Data(tab));
}

const std::optional<ResponseTopPlayers>& LeadersBoardDialogController::Data(EnumLeadersTab tab) const {
    static const std::optional<ResponseTopPlayers> none;
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return dataLeaguePoints;
        case EnumLeadersTab::Cars: return dataCars;
        case EnumLeadersTab::PlayersExp: return dataExp;
        case EnumLeadersTab::TournamentPoints: return dataTournament;
        case EnumLeadersTab::GarageCarsCOG: return dataGarage;
        case EnumLeadersTab::PVP: return dataPvp;
    }
    return none;
}

std::vector<DataModel::UserProfileLight>& LeadersBoardDialogController::Users(EnumLeadersTab tab) {
    return const_cast<std::vector<DataModel::UserProfileLight>&>(std::as_const(*this).Users(tab));
}

const std::vector<DataModel::UserProfileLight>& LeadersBoardDialogController::Users(EnumLeadersTab tab) const {
    switch (tab) {
        case EnumLeadersTab::LeaguePoints: return usersLeaguePoints;
        case EnumLeadersTab::Cars: return usersCars;
        case EnumLeadersTab::PlayersExp: return usersExp;
        case EnumLeadersTab::TournamentPoints: return usersTournament;
        case EnumLeadersTab::GarageCarsCOG: return usersGarage;
        case EnumLeadersTab::PVP: return usersPvp;
    }
    // The reference must bind to something, so an unlisted tab shares the league points list.
    return usersLeaguePoints;
}

// Bounds-checked access by entry index from 0. The pointer refers into the tab's stored answer and
// dangles once LoadTab replaces or resets it, so it should not be kept across a yield.
const ResponseTopData* LeadersBoardDialogController::Entry(EnumLeadersTab tab, std::int64_t index) const {
    const auto& data = Data(tab);
    if (!data || index < 0 || index >= GetDBTop100Count(tab)) return nullptr;
    return &data->top[static_cast<std::size_t>(index)];
}

// The player's own entry comes separately from the top list, so it is available even when the
// player's place lies below the loaded entries.
const ResponseTopData* LeadersBoardDialogController::PlayerEntry(EnumLeadersTab tab) const {
    const auto& data = Data(tab);
    return data && data->player ? &*data->player : nullptr;
}

// Index -1 stands for the local player throughout these accessors; other values go through Entry.
// The light data is stored serialized and is parsed again on each call, so a caller needing
// several fields should keep the result.
std::optional<SeasonDefaultTopLightData> LeadersBoardDialogController::Light(EnumLeadersTab tab, std::int64_t index) const {
    const ResponseTopData* entry = index == -1 ? PlayerEntry(tab) : Entry(tab, index);
    if (!entry) return std::nullopt;
    return SerializeExtensions::Deserialize<SeasonDefaultTopLightData>(entry->light_data);
}

// --- row accessors --------------------------------------------------------------------------

std::string LeadersBoardDialogController::GetDBUID(EnumLeadersTab tab, std::int64_t index) const {
    // An index without an entry, -1 included, falls back to the player's uid, and to an empty
    // string when the answer holds no player.
    if (const ResponseTopData* entry = Entry(tab, index)) return entry->uid;
    const ResponseTopData* player = PlayerEntry(tab);
    return player ? player->uid : std::string();
}

std::int64_t LeadersBoardDialogController::GetPlayerNumber(EnumLeadersTab tab) const {
    const ResponseTopData* player = PlayerEntry(tab);
    return player ? player->place : 0;
}

std::string LeadersBoardDialogController::GetDBLevel(EnumLeadersTab tab, std::int64_t index) const {
    // The player's level comes from the live profile, not from the board's answer, so it is
    // current even if the board was filled earlier.
    if (index == -1) return LevelOf(Resource(Ids::EXPERIENCE));
    const auto light = Entry(tab, index) ? Light(tab, index) : std::nullopt;
    return light ? LevelOf(light->experience) : "1";
}

std::string LeadersBoardDialogController::GetDBUserName(EnumLeadersTab tab, std::int64_t index) const {
    if (index == -1) {
        const auto& user = GlobalData::UserProfile;
        // The player's own nickname is shown in full; the names of others are cut to fit the row.
        return user && user->UserProfileData ? user->UserProfileData->Nickname : "UserName";
    }
    const auto light = Entry(tab, index) ? Light(tab, index) : std::nullopt;
    return light && light->nickname ? LeaderItems::CutName(*light->nickname) : "UserName";
}

std::optional<std::string> LeadersBoardDialogController::GetDBUserFlag(EnumLeadersTab tab, std::int64_t index) const {
    if (index == -1) {
        const auto& user = GlobalData::UserProfile;
        return user && user->UserProfileData ? user->UserProfileData->Flag : std::nullopt;
    }
    const auto light = Entry(tab, index) ? Light(tab, index) : std::nullopt;
    return light ? light->flag : std::nullopt;
}

// For the player the best car is worked out from the live profile; for others it is read from the
// light data. If neither is available, the first configured car stands in, so the row still has a
// model and class to draw.
CarDataBestShortInfo LeadersBoardDialogController::GetDBCarDataInfo(EnumLeadersTab tab, std::int64_t index) const {
    if (index == -1) {
        const auto& user = GlobalData::UserProfile;
        if (user)
            if (auto best = NetworkUtils::BestCar(*user)) {
                const CarClassConfig* carClass = ConfigurationsExtensions::GetClassConfiguration(*best);
                return CarDataBestShortInfo(*best, CarDataExtensions::GetCog(best.get(), false, true),
                                            carClass ? std::optional<std::string>(carClass->id) : std::nullopt);
            }
    } else if (Entry(tab, index)) {
        if (const auto light = Light(tab, index)) return light->car_short_info;
    }
    CarDataBestShortInfo fallback;
    const auto& config = GlobalData::Configurations;
    if (const CarConfig* first = config ? ConfigurationsExtensions::GetFirstCarConfig(config->Cars) : nullptr) {
        fallback.model = first->id;
        fallback.cclass = first->carClass;
    }
    return fallback;
}

// Here -1 reads the account from the player's entry in the answer and not from the profile, so it
// gives nothing until the board is loaded.
std::optional<DataModel::SocialAccountsData> LeadersBoardDialogController::GetUserID(EnumLeadersTab tab,
                                                                                     std::int64_t index) const {
    if (index != -1 && !Entry(tab, index)) return std::nullopt;
    const auto light = Light(tab, index);
    return light ? std::optional(light->sn_account) : std::nullopt;
}

std::string LeadersBoardDialogController::GetDBLeaguePoints(EnumLeadersTab tab, std::int64_t index) const {
    // The board's ranking value, for the player too: unlike tournament points and experience, it
    // is not taken from the profile's resources.
    if (const ResponseTopData* entry = index == -1 ? PlayerEntry(tab) : Entry(tab, index)) return std::to_string(entry->value);
    return "0";
}

std::string LeadersBoardDialogController::GetDBGarageCOG(EnumLeadersTab tab, std::int64_t index) const {
    // The value field holds whatever the tab's board ranks by, so the same lookup serves here.
    return GetDBLeaguePoints(tab, index);
}

std::string LeadersBoardDialogController::GetDBTournamentPoints(EnumLeadersTab tab, std::int64_t index) const {
    if (index == -1) return std::to_string(Resource(Ids::CHAMPIONSHIP_POINTS));
    if (const ResponseTopData* entry = Entry(tab, index)) return std::to_string(entry->value);
    return "0";
}

std::string LeadersBoardDialogController::GetDBExp(EnumLeadersTab tab, std::int64_t index) const {
    if (index == -1) return std::to_string(Resource(Ids::EXPERIENCE));
    const auto light = Entry(tab, index) ? Light(tab, index) : std::nullopt;
    // For others the experience comes from the light data and not from the entry's ranking value,
    // so it can be shown on any board.
    return light ? std::to_string(light->experience) : "0";
}

// The number of entries shown, capped at the layout's maximum, and 0 while the tab has no data.
// Entry, the row layout and the profile requests all take their bounds from it.
int LeadersBoardDialogController::GetDBTop100Count(EnumLeadersTab tab) const {
    const auto& data = Data(tab);
    return data ? static_cast<int>(std::min<std::size_t>(data->top.size(), LeadersBoardLayout::kMaxEntries)) : 0;
}

std::string LeadersBoardDialogController::GetDBCarImage(EnumLeadersTab tab, std::int64_t index) const {
    const CarDataBestShortInfo info = GetDBCarDataInfo(tab, index);
    const auto& config = GlobalData::Configurations;
    // A model that the configuration does not list leaves the loop without a match and yields the
    // folder prefix alone.
    if (config)
        for (const auto& car : config->Cars)
            if (car.id == info.model.value_or("")) return "Sprites/CarLocked/" + car.unclaimedSkin;
    return "Sprites/CarLocked/";
}

// --- social profiles ------------------------------------------------------------------------

void LeadersBoardDialogController::SocialProfileNameCallback(EnumLeadersTab tab, std::size_t user, const std::string& name) {
    auto& users = Users(tab);
    // The answer may arrive after ShowItems has emptied the list, so the index is checked again
    // here.
    if (user < users.size()) users[user].userName = LeaderItems::CutName(name);
}

void LeadersBoardDialogController::SocialProfilePicCallback(EnumLeadersTab tab, std::size_t user,
                                                            const std::shared_ptr<std::atomic<int>>& counter,
                                                            std::shared_ptr<engine::Texture2D> picture) {
    auto& users = Users(tab);
    if (user < users.size()) users[user].image = std::move(picture);
    // The count goes down even when the picture has no slot to go to; otherwise
    // RequestSocialProfiles would wait for it forever.
    if (counter) counter->fetch_sub(1);
}

// Builds one profile slot per entry, then requests the names and pictures while holding back on
// the number in flight. It runs beside LoadTab, so the rows can appear before the pictures arrive.
engine::Routine LeadersBoardDialogController::RequestSocialProfiles(EnumLeadersTab tab) {
    auto& users = Users(tab);
    users.clear();
    const int count = GetDBTop100Count(tab);
    for (int i = 0; i < count; ++i) {
        DataModel::UserProfileLight user;
        // An entry without an account still gets an empty slot, which keeps users[i] in line with
        // entry i for the callbacks and rows.
        if (auto social = GetUserID(tab, i)) user.SocialProfile = *social;
        users.push_back(std::move(user));
    }
    for (std::size_t i = 0; i < users.size(); ++i) {
        const auto id = GameSocialAccountUtils::GetSecondarySocialId(users[i].SocialProfile);
        // Skipped before the counter is raised, since no callback would come to lower it again.
        if (!id || id->empty()) continue;
        Console::Log("[LeaderBoard] Requesting user with ID " + *id + " with index " + std::to_string(i));
        picturesOutstanding_->fetch_add(1);
        // The callbacks can outlive the dialog. They hold a handle that tests false once it is
        // gone, and their own share of the counter, which can therefore still be lowered.
        const auto self = GetHandle<LeadersBoardDialogController>();
        const auto counter = picturesOutstanding_;
        GameSocialAccountUtils::RequestPublicUserDetails(
            users[i].SocialProfile,
            [self, tab, i](const std::string& name) {
                if (self) self->SocialProfileNameCallback(tab, i, name);
            },
            [self, tab, i, counter](std::shared_ptr<engine::Texture2D> picture) {
                if (self) self->SocialProfilePicCallback(tab, i, counter, std::move(picture));
                else counter->fetch_sub(1);
            });
        while (picturesOutstanding_->load() >= kMaxPicturesOutstanding) co_yield nullptr;
    }
    Console::Log("[LeaderBoard] All user profile requets finished");
}

// --- the tab loading --------------------------------------------------------------------------

engine::Routine LeadersBoardDialogController::LoadTab(EnumLeadersTab tab) {
    if (CheckFinishedSeasons(tab)) {
        // Waits for the prize dialog of a finished season before the board is requested, then
        // pauses briefly.
        co_yield ShowPrizeDialog(true);
        co_yield engine::WaitForSeconds(pauseRequest);
    }
    auto answer = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    co_yield NetworkUtils::GetTopPlayers(LeaderItems::BoardId(tab, currentSeason), kTopCount, false, answer);
    // Offline the server is not asked: that answer holds no list, so it counts as missing.
    if (!*answer || !NetworkUtils::IsOnline()) {
        // Drops the answer of an earlier load, so the accessors do not report another season's
        // entries. The rows were already cleared by UpdateTabs.
        Data(tab).reset();
        IsPreloader(false);
        co_return;
    }
    if ((*answer)->top.size() > static_cast<std::size_t>(LeadersBoardLayout::kMaxEntries))
        (*answer)->top.resize(LeadersBoardLayout::kMaxEntries);
    // Stored before anything below runs: the log, the profile requests, the row count and the
    // pinned row read it through the accessors.
    Data(tab) = std::move(**answer);
    Console::Log("[LeaderBoard] Top 100 " + std::string(TopLogName(tab)) + " count: " + std::to_string(GetDBTop100Count(tab)));
    StopRoutine(socialRoutine_);
    socialRoutine_ = StartRoutine(RequestSocialProfiles(tab));
    co_yield engine::WaitForSeconds(pausePreloader);
    IsPreloader(false);
    const auto index = static_cast<std::size_t>(tab);
    if (index < infiniteScrollers.size())
        if (auto* list = infiniteScrollers[index].Get()) {
            // The count includes the title rows and is set before Initialize, which builds the
            // list from it.
            list->countVirtualItems = RowCount(tab);
            list->Initialize(0);
        }
    if (index < playerItems.size())
        if (auto* item = playerItems[index].Get()) {
            item->gameObject().SetActive(true);
            item->PlayerItemInitialize();
        }
}
