/** @file championship_leaders_board_dialog_controller.cpp The championship leader board: loading the day's top, the social requests, the timer and the ways on. */
#include "competition/championship/championship_leaders_board_dialog_controller.h"

#include <algorithm>
#include <cmath>

#include "competition/championship/championship_item_controller.h"
#include "competition/championship/championship_rating_item_controller.h"
#include "competition/championship/championship_rules.h"
#include "competition/season_rewards_dialog_controller.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "core/utils/time_utils.h"
#include "engine/ui/rect_transform.h"
#include "profile/data_model_utils_cards.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/lists/infinite_scroller_controller.h"
#include "ui/screen_controller.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using Ids = DataModel::Constants::ResourceIdConstants;

// Shows an event's daily top, of which this many entries are asked for, with the player's own row,
// points and the time to the reset. Initialize sets the header and starts Load, which puts the
// answer into the board accessors and then sizes the scrolling list from it. A second routine
// fetches names and pictures row by row, matched to the entries by index. When the day turns, the
// board stamps the profile, asks for a save and closes.
constexpr int kTopCount = 100;

void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

}  // namespace

// Finds the accessors on first use and keeps a handle. If that component is destroyed the handle
// turns empty and the search runs again. The result can be null, so callers have to test it.
ChampionshipBoardAccessors* ChampionshipLeadersBoardDialogController::Board() {
    if (!board)
        if (auto* accessors = gameObject().GetComponent<ChampionshipBoardAccessors>())
            board = accessors->GetHandle<ChampionshipBoardAccessors>();
    return board.Get();
}

// Shares the lookup above. The cast is needed because a first call may fill the cached `board`
// handle.
const ChampionshipBoardAccessors* ChampionshipLeadersBoardDialogController::Board() const {
    return const_cast<ChampionshipLeadersBoardDialogController*>(this)->Board();
}

void ChampionshipLeadersBoardDialogController::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ChampionshipLeadersBoardDialogController::OnResourcesChanged));
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &ChampionshipLeadersBoardDialogController::OnCloseAllDialogs));
    UpdatePoints();
    timer_ = StartRoutine(TimerRoutine());
}

void ChampionshipLeadersBoardDialogController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ChampionshipLeadersBoardDialogController::OnResourcesChanged));
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &ChampionshipLeadersBoardDialogController::OnCloseAllDialogs));
    StopRoutine(timer_);
}

// Stops further social requests. Those already sent still answer, which is why their callbacks
// capture a handle and the counter but not this dialog.
void ChampionshipLeadersBoardDialogController::OnDestroy() {
    StopRoutine(social_);
    DialogController::OnDestroy();
}

void ChampionshipLeadersBoardDialogController::OnResourcesChanged(Events::Event& e) {
    if (static_cast<ProfileResourcesChangedEvent&>(e).ResourceId() == Ids::CHAMPIONSHIP_POINTS) UpdatePoints();
}

void ChampionshipLeadersBoardDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void ChampionshipLeadersBoardDialogController::UpdatePoints() {
    const auto& user = GlobalData::UserProfile;
    SetText(tournamentPoints, LocalizationManager::Get("championship_points",
                                                       {std::to_string(user ? UserProfileExtensions::GetResource(*user, Ids::CHAMPIONSHIP_POINTS) : 0)}));
}

engine::Routine ChampionshipLeadersBoardDialogController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

// Unlike the championship dialog, which refreshes its cards, this one closes at the reset, because
// the list it shows belongs to the day that has just ended.
void ChampionshipLeadersBoardDialogController::UpdateTimer() {
    const DateTime last = GameDateTime::GetLastDayChampionshipResetTime();
    const DateTime next = GameDateTime::GetNextDayChampionshipResetTime();
    const DateTime now = GameDateTime::UtcNow();
    SetText(timerText, Utils::TimeUtils::ToTimerString(next - now, Utils::TimerFormat::HMS));
    if (auto* bar = timerProgressBar.Get()) bar->SetFillAmount(ChampionshipRules::Fraction(last, next, now));
    const auto& user = GlobalData::UserProfile;
    if (user && user->UserProfileData && user->UserProfileData->ChampionshipLastUpdate.ToUniversalTime() < last) {
        // Stamped before "SAVE_GAME", so that the save can carry it; later ticks then no longer
        // see a new day.
        user->UserProfileData->ChampionshipLastUpdate = now;
        EventManager::DispatchEvent("SAVE_GAME");
        Close(false);
    }
}

// --- the list ---------------------------------------------------------------------------------

std::string ChampionshipLeadersBoardDialogController::BoardId() const {
    return config ? DataModelUtils::GetChampionshipDailyTopId(std::to_string(config->id),
                                                              GameDateTime::GetLastDayChampionshipResetTime())
                  : std::string();
}

// The one source of the list's order: its size gives the number of rows to scroll. Without
// accessors it is the layout of an empty top.
std::vector<ChampionshipBoardLayout::Position> ChampionshipLeadersBoardDialogController::Positions() const {
    const ChampionshipBoardAccessors* b = Board();
    return b ? ChampionshipBoardLayout::Positions(b->GetDBTop100Count(), b->GetPlayerNumber())
             : ChampionshipBoardLayout::Positions(0, 0);
}

// The rows are null without accessors; their index is the entry index, not the list position,
// which also counts titles.
std::vector<DataModel::UserProfileLight>* ChampionshipLeadersBoardDialogController::Users() {
    ChampionshipBoardAccessors* b = Board();
    return b ? &b->users : nullptr;
}

bool ChampionshipLeadersBoardDialogController::IsPreloader() const { return preloader && preloader->activeSelf(); }

void ChampionshipLeadersBoardDialogController::IsPreloader(bool shown) {
    if (auto* object = preloader.Get()) object->SetActive(shown);
}

// May be called again for another event: a load still running is stopped, so its answer can't fill
// the new board. The own row is hidden until an answer shows that the player has an entry.
void ChampionshipLeadersBoardDialogController::Initialize(const ChampionshipConfig& event) {
    // Keeps the configuration alive that `config` points into; `event` has to come from the
    // current one.
    holder_ = GlobalData::Configurations;
    config = &event;
    if (auto* panel = debugPanel.Get()) panel->SetActive(GlobalData::IsDebug);
    std::string title = LocalizationManager::Get(event.title);
    std::replace(title.begin(), title.end(), '\n', ' ');
    SetText(titleText, title);
    if (auto* card = championshipItem.Get()) card->Initialize(event, false);
    if (auto* row = ratingPlayerItem.Get()) row->gameObject().SetActive(false);
    StopRoutine(load_);
    load_ = StartRoutine(Load());
}

engine::Routine ChampionshipLeadersBoardDialogController::Load() {
    if (auto* next = buttonNext.Get()) next->SetActive(true);
    IsPreloader(true);
    auto answer = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    co_yield NetworkUtils::GetTopPlayers(BoardId(), kTopCount, true, answer);
    IsPreloader(false);
    // Fetched after the wait, not before, so that no bare pointer is held while the request is
    // running.
    ChampionshipBoardAccessors* b = Board();
    if (!b) co_return;
    // Offline the server is not asked: that answer holds no list, so it counts as missing.
    if (!*answer || !NetworkUtils::IsOnline()) {
        // Clears what an earlier load left, so that the rows of another event or day are not taken
        // for this one.
        b->data.reset();
        co_return;
    }
    // Has to come before the social routine and the list, since both take their counts from this
    // data.
    b->data = std::move(**answer);
    Console::Log("[Championship] Top 100 count: " + std::to_string(b->GetDBTop100Count()));
    StopRoutine(social_);
    // Any earlier pass was stopped just above, as it would go on with indices of the old list.
    social_ = StartRoutine(RequestSocialProfiles());
    if (auto* list = infiniteScroller.Get()) {
        list->ClearItems();
        // Counts titles and the own row as well as the entries, so it can exceed the number of
        // players. It must be set after ClearItems and before Initialize builds the rows.
        list->countVirtualItems = static_cast<int>(Positions().size());
        list->Initialize(0);
    }
    // Without an own entry there is no place to show and no own row.
    if (auto* row = ratingPlayerItem.Get(); row && b->data->player) {
        row->gameObject().SetActive(true);
        row->PlayerItemInitialize();
    }
}

// Works in two passes: first one row per entry without any wait, then the requests, limited in
// number. Rows can therefore be drawn at once, and names and pictures are added as they arrive.
engine::Routine ChampionshipLeadersBoardDialogController::RequestSocialProfiles() {
    ChampionshipBoardAccessors* b = Board();
    if (!b) co_return;
    b->users.clear();
    const int count = b->GetDBTop100Count();
    for (int i = 0; i < count; ++i) {
        DataModel::UserProfileLight user;
        // An entry without a user ID still gets an empty row. Leaving it out would shift the later
        // rows, and a name would land on the wrong player.
        if (auto social = b->GetUserID(i)) user.SocialProfile = *social;
        b->users.push_back(std::move(user));
    }
    Console::Log("[Championship] users count: " + std::to_string(b->users.size()));
    // The requests and callbacks use this handle in place of the bare pointer, because the
    // component may go while they wait.
    const auto accessors = b->GetHandle<ChampionshipBoardAccessors>();
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        while (inFlight_->load() >= kMaxRequestsInFlight) co_yield nullptr;
        // Checked after each possible wait: the component may be gone or the list shorter by now.
        if (!accessors || i >= accessors->users.size()) co_return;
        const auto id = GameSocialAccountUtils::GetSecondarySocialId(accessors->users[i].SocialProfile);
        // A row without a secondary ID has nothing to ask for, so it is skipped before it takes a
        // request slot.
        if (!id || id->empty()) continue;
        Console::Log("[Championship] Requesting user with ID " + *id + " with index " + std::to_string(i));
        // Counted before the call, in case the callback runs at once. The picture callback alone
        // gives the slot back, so requestUserDetails has to call it exactly once per request, even
        // without a picture; a missed call would keep the slot taken.
        inFlight_->fetch_add(1);
        // The callback holds its own copy of the counter, so a late answer can still lower it when
        // the dialog is gone.
        const auto counter = inFlight_;
        requestUserDetails(
            accessors->users[i].SocialProfile,
            [accessors, i](const std::string& name) {
                if (accessors && i < accessors->users.size()) accessors->users[i].userName = name;
            },
            [accessors, i, counter](std::shared_ptr<engine::Texture2D> picture) {
                if (accessors && i < accessors->users.size()) accessors->users[i].image = std::move(picture);
                counter->fetch_sub(1);
            });
    }
}

void ChampionshipLeadersBoardDialogController::OnClickDebugRefresh() {
    if (!GlobalData::IsDebug || !config) return;
    StopRoutine(debug_);
    debug_ = StartRoutine(DebugRefresh());
}

// Opens the results dialog from the current day's board without waiting for the reset. The
// callback is empty, so no saved entry is erased by it.
engine::Routine ChampionshipLeadersBoardDialogController::DebugRefresh() {
    auto answer = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    co_yield NetworkUtils::GetTopPlayers(BoardId(), 1, true, answer);
    // Besides the answer, `config` is tested again, since it is used after the wait.
    if (!*answer || !NetworkUtils::IsOnline() || !config) co_return;
    const auto shown = OpenChampionshipResults(**answer, *config, {});
    if (!shown) co_return;
    while (shown && shown->IsOpened()) co_yield nullptr;
    EventManager::DispatchEvent("UPDATE_SEASON_OR_CHAMPIONSHIP");
}

// --- the ways on ------------------------------------------------------------------------------

void ChampionshipLeadersBoardDialogController::OnClickNext() {
    // The car selection of the entry chain; it reads the event from the dialog it opens over.
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowDialog(DialogNameConstants::CHAMPIONSHIP_CAR_SELECTION);
}

void ChampionshipLeadersBoardDialogController::OnClickNextExtended() {
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowDialog(DialogNameConstants::CHAMPIONSHIP_CAR_SELECTION_EXTENDED);
}

// Scrolls the list to the player. Nothing happens before a top is loaded or for a place below 1.
void ChampionshipLeadersBoardDialogController::OnClickPlayer() {
    const ChampionshipBoardAccessors* b = Board();
    InfiniteScrollerController* list = infiniteScroller.Get();
    if (!b || !list || !b->data) return;
    const int count = b->GetDBTop100Count();
    // Without an own entry the player is treated as first, which leads to the top of the list.
    const std::int64_t place = b->data->player ? b->data->player->place : 1;
    if (place < 1) return;
    // Places count from 1 and elements from 0: with 100 entries, place 5 asks for element 4. Place
    // 250 is not among the entries and takes the branch for the own row.
    if (place <= count) {
        auto* content = list->content ? list->content->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!content) return;
        const engine::ui::Vector2 at = list->GetPositionElement(static_cast<int>(place - 1));
        engine::ui::Vector2 position = content->anchoredPosition();
        // The sign is dropped because elements lie at negative y below the top, while the content
        // moves up by a positive y to reveal them. x keeps its value.
        position.y = std::abs(at.y);
        content->SetAnchoredPosition(position);
    } else if (ChampionshipBoardLayout::HasOwnRow(count, place)) {
        list->ScrollToPosition(1);
    }
}

void ChampionshipLeadersBoardDialogController::OnClickToMap() {
    UiController* ui = UiController::InstanceIfAny();
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    // Already on the map, closing the dialogs is enough, with no splash or screen change. Any
    // other screen, or none, goes through Home.
    if (top && top->Type == ScreenType::Map) {
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    // Run outside the dialog, because Home closes it with its last step.
    RoutineUtils::Start(Home());
}

// Touches no member of the dialog, so it does not depend on the dialog still being there after the
// splash.
engine::Routine ChampionshipLeadersBoardDialogController::Home() {
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}
