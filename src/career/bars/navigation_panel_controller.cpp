/** @file navigation_panel_controller.cpp The navigation bar's toggles, markers and timer. */
#include "career/bars/navigation_panel_controller.h"

#include <algorithm>
#include <cmath>

#include "career/bars/level_progress.h"
#include "career/series_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/tween.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_manager.h"
#include "profile/data_model_utils_cards.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Runs the hub's button bar: presses and events open, switch or close one tracked dialog, and
// profile changes are written to the bindable context as markers and texts. Awake has to supply
// the context before the update methods write to it; OnEnable then subscribes, fills the values
// and starts the one-second timer, and OnDisable undoes this. The handle `dialog` and the text
// `dialogName` belong together and decide which selection image is lit. The names below are both
// passed to ShowDialog and compared with dialogName.
constexpr const char* kCarList = "CarList";
constexpr const char* kMarket = "Market";
constexpr const char* kQuestMissions = "QuestMissions";
constexpr const char* kUserProfile = "UserProfile";

engine::Routine ShowDefaultSplash() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
}

// A timed task is ready once it has a car, is not consumed and its configured minutes are over.
bool TimedTaskReady(const DataModel::TimeSlotsTasksData& task, DateTime now) {
    // The order of the tests matters: front() is valid only once the list is known to exist and to
    // hold something. An empty first entry counts as no car.
    if (!task.Cars || task.Cars->empty() || task.Cars->front().empty() || task.IsConsumed) return false;
    const TimeSlotsTasksConfig* record = DataModelUtils::GetConfig(task);
    if (!record) return false;
    // Scaled as a double and rounded to whole ticks, so a fraction of a minute would survive: 1.5
    // gives one and a half times TicksPerMinute.
    const TimeSpan duration{std::llround(static_cast<double>(record->time) * TimeSpan::TicksPerMinute)};
    // Strictly earlier: a task updated at 12:00 with 30 minutes is not ready at 12:30 exactly,
    // only after it.
    return task.Updated + duration < now;
}

// Resolves the handle on each call, because a tween calls this repeatedly and the area may be
// destroyed in between. The x and z scales are set to 1 as well.
void SetVerticalScale(const engine::Handle<engine::ui::RectTransform>& area, float y) {
    if (engine::ui::RectTransform* rect = area.Get()) rect->gameObject().transform().localScale = {1, y, 1};
}

// Ends the tween when the routine waiting for it is stopped.
struct TweenGuard {
    engine::ui::TweenPtr tween;
    ~TweenGuard() {
        if (tween) tween->Kill();
    }
};

// Negative input becomes zero and longer numbers stay whole: 5 gives "05", 42 gives "42", -3 gives
// "00".
std::string TwoDigits(long long value) {
    const std::string digits = std::to_string(std::max(0LL, value));
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

// Prefers the view model of the data context it finds, so that the view and this controller share
// one. The fallback instance spares the update methods a null check on context.
void NavigationPanelController::Awake() {
    if (auto* holder = engine::ui::FindDataContext(gameObject())) context = holder->GetViewModelAs<NavigationPanelContext>();
    if (!context) context = std::make_shared<NavigationPanelContext>();
}

// The single list of subscriptions, used by OnEnable and OnDisable so that the two cannot drift
// apart. Each call binds new handlers, so removal depends on handlers with the same object and
// method being taken as equal.
template <typename F>
void NavigationPanelController::ForEachListener(F&& f) {
    using Self = NavigationPanelController;
    f("AVATAR_CHANGED", Events::EventHandler::Bind(this, &Self::OnAvatarChanged));
    f("NICKNAME_CHANGED", Events::EventHandler::Bind(this, &Self::OnNicknameChanged));
    f(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(this, &Self::OnResourcesChanged));
    f("ACHIEVEMENT_UPDATED", Events::EventHandler::Bind(this, &Self::OnAchievementUpdated));
    f("MARKET_REFRESHED", Events::EventHandler::Bind(this, &Self::OnMarketsChanged));
    f("CAR_TECH_UPDATED", Events::EventHandler::Bind(this, &Self::OnMarketsChanged));
    f("ACTIVE_CAR_MODEL_CHANGED", Events::EventHandler::Bind(this, &Self::OnActiveCarChanged));
    f(NavigationPanelMarketEvent::ID, Events::EventHandler::Bind(this, &Self::OnMarketEvent));
    f("NAVIGATION_PANEL_CARS", Events::EventHandler::Bind(this, &Self::OnCarsEvent));
    f("NAVIGATION_PANEL_RACES_NEED", Events::EventHandler::Bind(this, &Self::OnRacesNeedEvent));
    f("NAVIGATION_PANEL_CLOSE_CURRENT", Events::EventHandler::Bind(this, &Self::OnCloseCurrentEvent));
}

void NavigationPanelController::OnEnable() {
    ForEachListener([](const char* name, Events::EventHandler handler) { EventManager::AddEventListener(name, handler); });
    // Must precede UpdateExperience, which prefers the index of this cached record to the freshly
    // computed level.
    if (UserData* profile = GlobalData::UserProfile.get())
        levelConfig = ConfigurationsExtensions::GetLevelCurrent(*profile);
    UpdateVipStatus();
    UpdateNickname();
    UpdateExperience();
    UpdateAvatar();
    UpdateUpgradeMarker();
    UpdateMissionsMarker();
    UpdateMarketsMarker();
    UpdateRacesMarker();
    UpdateUserProfileMarker();
    if (engine::GameObject* parent = gameObject().parent()) parent->SetAsLastSibling();
    timer_ = StartRoutine(TimerRoutine());
}

void NavigationPanelController::Start() {
    InvalidateSelections();
}

void NavigationPanelController::OnDisable() {
    // Unsubscribing comes first, so nothing raised while the dialog closes comes back to this bar.
    ForEachListener(
        [](const char* name, Events::EventHandler handler) { EventManager::RemoveEventListener(name, handler); });
    CloseCurrentDialog();
    StopAllRoutines();
    timer_ = {};
}

engine::Routine NavigationPanelController::TimerRoutine() {
    for (;;) {
        UpdateTimers();
        co_yield engine::WaitForSeconds{1};
    }
}

// --- selection images ------------------------------------------------------------------------

void NavigationPanelController::Show(const engine::Handle<engine::GameObject>& image, bool shown) {
    if (engine::GameObject* object = image.Get()) object->SetActive(shown);
}

bool NavigationPanelController::Shown(const engine::Handle<engine::GameObject>& image) {
    return image && image->activeSelf();
}

// Works out the lit images from the current state. With no dialog the screen decides, and a
// missing screen counts as the map; with a dialog open the screen's images go dark and dialogName
// decides. Call it after both dialog fields are up to date.
void NavigationPanelController::InvalidateSelections() {
    if (!dialog) {
        ScreenController* screen = UiController::IsInstantiated() ? UiController::Instance()->GetCurrentScreen() : nullptr;
        const ScreenType type = screen ? screen->Type : ScreenType::Map;
        Show(racesButton, type == ScreenType::Map);
        Show(carListButton, type == ScreenType::CarUpgradeCards);
    } else {
        Show(racesButton, false);
        Show(carListButton, false);
    }
    if (dialogName == kCarList) Show(carListButton, true);
    Show(dailyMissionButton, dialogName == kQuestMissions);
    Show(marketButton, dialogName == kMarket);
    Show(profileButton, dialogName == kUserProfile);
    // Has to follow the image changes, because the marker is hidden while the races image is lit.
    UpdateRacesMarker();
}

// Leaves none of these images lit and no dialog tracked, even if the dialog has already gone.
// Lighting the right image again is left to the caller, through InvalidateSelections or by opening
// the next dialog.
void NavigationPanelController::CloseCurrentDialog() {
    for (const auto* image : {&racesButton, &carListButton, &dailyMissionButton, &marketButton, &profileButton})
        Show(*image, false);
    if (DialogController* open = dialog.Get()) open->Close(false);
    dialog = {};
    dialogName.clear();
}

// --- buttons ---------------------------------------------------------------------------------

void NavigationPanelController::AfterOpen(engine::GameObject& selection) {
    if (engine::GameObject* parent = gameObject().parent()) parent->SetAsLastSibling();
    selection.SetActive(true);
}

// Works as a switch on the dialog name: the same name closes the dialog, another name replaces it.
// The races and car buttons both use "CarList", so either closes a list that the other opened;
// racesButtonPressed only picks the image to light and whether the marker is hidden.
void NavigationPanelController::Toggle(const std::string& name, bool racesButtonPressed) {
    if (dialog) {
        // Compared before closing, because CloseCurrentDialog clears dialogName.
        const bool same = dialogName == name;
        CloseCurrentDialog();
        if (same) {
            InvalidateSelections();
            return;
        }
    } else {
        // A dialog that went away without this bar can leave its image lit and its name behind.
        CloseCurrentDialog();
    }
    if (!UiController::IsInstantiated()) return;
    DialogController* opened = UiController::Instance()->ShowDialog(name);
    if (!opened) return;
    dialog = opened->GetHandle<DialogController>();
    dialogName = name;
    // The last case catches every other name, so a new dialog needs its own branch here or it
    // lights the profile image.
    const engine::Handle<engine::GameObject>& selection =
        racesButtonPressed           ? racesButton
        : name == kCarList           ? carListButton
        : name == kQuestMissions     ? dailyMissionButton
                                     : profileButton;
    if (engine::GameObject* image = selection.Get()) AfterOpen(*image);
    else if (engine::GameObject* parent = gameObject().parent()) parent->SetAsLastSibling();
    // Only the displayed marker is cleared; racesMarker keeps the computed state, which opening
    // another dialog puts back.
    context->RacesMarker = racesButtonPressed ? false : racesMarker;
}

void NavigationPanelController::MapButtonHandler() {
    // Announced before the toggle, so listeners see the press even when it closes the list.
    EventManager::DispatchEvent("NAVIGATION_PANEL_RACES");
    Toggle(kCarList, true);
}

void NavigationPanelController::SelectCarButtonHandler() {
    Toggle(kCarList, false);
}

// Does its own toggling instead of calling Toggle, because the market also has to be told which
// tab to open.
void NavigationPanelController::MarketButtonHandler() {
    if (dialog) {
        const bool same = dialogName == kMarket;
        CloseCurrentDialog();
        if (same) {
            InvalidateSelections();
            return;
        }
    }
    OpenMarketAt(MarketControllerTab::Crates);
}

void NavigationPanelController::DailyMissionsButtonHandler() {
    Toggle(kQuestMissions, false);
}

void NavigationPanelController::ProfileInfoButtonHandler() {
    Toggle(kUserProfile, false);
}

// Switches the tab in place when the market is already open. Otherwise it takes over `dialog`
// without closing what was there, so callers close any other dialog first, as MarketButtonHandler
// and OnMarketEvent do.
void NavigationPanelController::OpenMarketAt(MarketControllerTab tab) {
    if (dialog && dialogName == kMarket) {
        if (auto* market = dynamic_cast<MarketController*>(dialog.Get())) market->Initialize(tab);
    } else if (UiController::IsInstantiated()) {
        if (DialogController* opened = UiController::Instance()->ShowDialog(kMarket)) {
            dialog = opened->GetHandle<DialogController>();
            dialogName = kMarket;
            if (auto* market = dynamic_cast<MarketController*>(opened)) market->Initialize(tab);
            if (engine::GameObject* parent = gameObject().parent()) parent->SetAsLastSibling();
            Show(marketButton, true);
            // Needs dialog and dialogName already set: it then darkens the screen's images and
            // keeps the market's lit.
            InvalidateSelections();
        }
    }
    context->RacesMarker = racesMarker;
}

engine::Routine NavigationPanelController::ShowMap() {
    UiController* ui = UiController::InstanceIfAny();
    ScreenController* screen = ui ? ui->GetCurrentScreen() : nullptr;
    if (ui && (!screen || screen->Type != ScreenType::Map)) {
        if (SplashScreenController::IsInstantiated())
            co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
        ui->ShowScreen(ScreenType::Map, {}, true);
    }
    CloseCurrentDialog();
    // Comes after CloseCurrentDialog, which darkens this image with the others.
    Show(racesButton, true);
    EventManager::DispatchEvent("NAVIGATION_PANEL_RACES");
}

// The car is taken by value because the coroutine outlives the call: a reference could dangle by
// the time the overlay is up.
engine::Routine NavigationPanelController::ShowShowcase(CarConfig car) {
    co_yield ShowDefaultSplash();
    // Looked up after the wait, since the controller may have gone in the meantime.
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) co_return;
    if (ScreenController* screen = ui->GetCurrentScreen(); screen && screen->Type == ScreenType::Showcase)
        ui->CloseScreen(screen, false);
    ui->ShowScreen(ScreenType::Showcase, car.id, false);
}

engine::Routine NavigationPanelController::ShowCarUpgrade(CarConfig car, bool _canClaim) {
    co_yield ShowDefaultSplash();
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) co_return;
    if (_canClaim) {
        // The claim screen gets the car id and a suffix in one text: "a1" becomes "a1:free".
        ui->ShowScreen(ScreenType::CarClaim, car.id + ":free", false);
        co_return;
    }
    ScreenController* screen = ui->GetCurrentScreen();
    if (!screen || screen->Type != ScreenType::CarUpgradeCards) {
        ui->ShowScreen(ScreenType::CarUpgradeCards, {}, false);
        co_return;
    }
    // With both dialog fields cleared, InvalidateSelections goes by the screen and lights the car
    // image for the upgrade screen.
    if (DialogController* open = dialog.Get()) open->Close(false);
    dialog = {};
    dialogName.clear();
    InvalidateSelections();
    // No screen opens to uncover the overlay: the upgrade screen is already showing.
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        co_yield SplashScreenController::Instance()->Hide();
}

// --- info panels -----------------------------------------------------------------------------

void NavigationPanelController::ShowNextPanel(const std::vector<engine::Handle<engine::ui::RectTransform>>& panels,
                                              int& index) {
    // An empty list leaves the index untouched; otherwise an index out of range starts again at 0.
    // With three panels, index 3 shows panel 0 and leaves 1 for the next call.
    if (panels.empty()) return;
    if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) index = 0;
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (engine::ui::RectTransform* panel = panels[i].Get()) panel->gameObject().SetActive(i == static_cast<std::size_t>(index));
    ++index;
}

// At a speed of 2, folding from 1 to 0 takes 0.5 seconds. The routine lasts until the tween is no
// longer active, so a caller that yields it takes its next step after the fold.
engine::Routine NavigationPanelController::ScaleInfoArea(engine::Handle<engine::ui::RectTransform> area, float from,
                                                         float to) {
    engine::ui::RectTransform* rect = area.Get();
    if (!rect) co_return;
    // A speed of zero or less would never arrive: the step is then made at once.
    const float duration = speedInfoPanels > 0 ? std::abs(to - from) / speedInfoPanels : 0;
    // Every object that owns something is named: GCC 12 destroys such temporaries twice inside
    // a coroutine (in an aggregate initialiser or a co_yield operand).
    const engine::ui::TweenPtr tween =
        engine::ui::Tweens::To<float>([area](const float& y) { SetVerticalScale(area, y); }, from, to, duration);
    tween->SetTarget(rect->gameObject().GetHandle());
    TweenGuard guard{tween};
    engine::WaitWhile running([tween] { return tween->IsActive(); });
    co_yield std::move(running);
}

// The scales go back to 1 first, because a run stopped in the middle of a fold leaves its area
// squashed. The areas then take turns, with one pause per round: at speed 1 and a pause of 0.5,
// the six folds and the pause take about 6.5 seconds.
engine::Routine NavigationPanelController::StartAnimationInfoPanels() {
    for (const auto* area : {&garageInfoTrans, &dailyInfoTrans, &marketInfoTrans, &playerInfoTrans})
        SetVerticalScale(*area, 1);
    ShowNextPanel(garagePanelsInfo, garageCurIndex);
    ShowNextPanel(dailyPanelsInfo, dailyCurIndex);
    ShowNextPanel(marketPanelsInfo, marketCurIndex);
    co_yield engine::WaitForSeconds{pauseInfoPanels};
    for (;;) {
        co_yield ScaleInfoArea(garageInfoTrans, 1, 0);
        // The panel is swapped while the area has no height, so the change is not seen.
        ShowNextPanel(garagePanelsInfo, garageCurIndex);
        co_yield ScaleInfoArea(garageInfoTrans, 0, 1);

        co_yield ScaleInfoArea(dailyInfoTrans, 1, 0);
        ShowNextPanel(dailyPanelsInfo, dailyCurIndex);
        co_yield ScaleInfoArea(dailyInfoTrans, 0, 1);

        co_yield ScaleInfoArea(marketInfoTrans, 1, 0);
        ShowNextPanel(marketPanelsInfo, marketCurIndex);
        co_yield nullptr;
        // Off and on again, so that the area's content starts over.
        if (engine::ui::RectTransform* market = marketInfoTrans.Get()) {
            market->gameObject().SetActive(false);
            market->gameObject().SetActive(true);
        }
        co_yield ScaleInfoArea(marketInfoTrans, 0, 1);
        co_yield engine::WaitForSeconds{pauseInfoPanels};
    }
}

// --- markers ---------------------------------------------------------------------------------

void NavigationPanelController::UpdateExperience() {
    UserData* profile = GlobalData::UserProfile.get();
    if (!profile || !GlobalData::Configurations) return;
    const LevelProgress level = PlayerLevelProgress(*profile);
    context->Experience = levelConfig ? levelConfig->index : level.level;
    context->ExperienceProgress = level.progress;
}

void NavigationPanelController::UpdateNickname() {
    if (UserData* profile = GlobalData::UserProfile.get(); profile && profile->UserProfileData)
        context->Name = profile->UserProfileData->Nickname;
}

void NavigationPanelController::UpdateVipStatus() {
    context->IsVip = true;
}

// Sets the change marker while the player's flag is the first avatar configured in the "flag"
// group; later ones in that group are not compared. Without configurations the marker is off.
void NavigationPanelController::UpdateAvatar() {
    UserData* profile = GlobalData::UserProfile.get();
    if (!profile || !profile->UserProfileData) return;
    const std::string flag = profile->UserProfileData->Flag.value_or("");
    context->Avatar = ResourcesManager::Load<engine::Sprite>("Sprites/Avatars/{0}", {flag});
    bool isDefault = false;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& avatar : config->Avatars)
            if (avatar.group == "flag") {
                isDefault = avatar.name == flag;
                break;
            }
    context->PlayerAvatarChangeMarker = isDefault;
}

void NavigationPanelController::UpdateUpgradeMarker() {
    context->CanUpgrade = CarUtils::GetGarageMarker();
    UserData* profile = GlobalData::UserProfile.get();
    if (!profile) return;
    // Before the car manager exists the total reads 0, as in "3/0".
    const std::size_t known = CarContextManager::IsInstantiated() ? CarContextManager::Instance()->cars.size() : 0;
    context->CarsCount = std::to_string(profile->Cars.size()) + "/" + std::to_string(known);
}

// Something to collect from either source sets the marker: achievements first, then timed tasks.
// The values are reset at the start, so the early return for a missing profile leaves nothing
// stale.
void NavigationPanelController::UpdateMissionsMarker() {
    context->DailyMissionsMarker = false;
    context->DailyCount = "0/0";
    UserData* profile = GlobalData::UserProfile.get();
    const auto& config = GlobalData::Configurations;
    if (!profile || !profile->UserProfileData || !config) return;
    for (const auto& record : config->Achievements) {
        const auto& entries = profile->UserProfileData->Achievements;
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& item) { return item.Id == record.id; });
        // Only the record of the next prize counts: with 2 prizes received that is index 3.
        // Achievements without an entry in the profile are passed over.
        if (entry == entries.end() || record.index != entry->PrizesReceived + 1) continue;
        // The zero test guards the division. With a counterMax of 10, progress 9 does not pass and
        // 10 does.
        if (record.counterMax > 0 && entry->Progress / record.counterMax >= 1) {
            context->DailyMissionsMarker = true;
            return;
        }
    }
    const DateTime now = GameDateTime::UtcNow();
    const auto& tasks = profile->UserProfileData->TimeSlotsTasks;
    context->DailyMissionsMarker =
        std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) { return TimedTaskReady(task, now); });
}

void NavigationPanelController::UpdateMarketsMarker() {
    UserData* profile = GlobalData::UserProfile.get();
    const auto& config = GlobalData::Configurations;
    if (!profile || !config) return;
    auto colored = [&](const char* id) {
        const int amount = UserProfileExtensions::GetResource(*profile, id);
        const auto it = config->Resources_dic.find(id);
        return it != config->Resources_dic.end() ? ConfigurationsExtensions::GetColorAmount(*it->second, amount)
                                                 : std::to_string(amount);
    };
    context->SilverAmount = colored("silver");
    context->GoldAmount = colored("gold");
    bool mark = UserProfileExtensions::GetResource(*profile, "crate_blueprint_free") > 0 ||
                UserProfileExtensions::GetResource(*profile, "crate_part_free") > 0;
    // Looked at only when there is no free crate. The claim time is brought to universal time
    // before it is compared with the last daily reset: a claim one hour before the reset sets the
    // mark, one hour after it does not.
    if (!mark && profile->UserProfileData)
        mark = profile->UserProfileData->Bank.SubscriptionClaimed.ToUniversalTime() < GameDateTime::GetLastDayResetTime();
    context->MarketMark = mark;
}

void NavigationPanelController::UpdateRacesMarker() {
    racesMarker = false;
    context->RatingSeries = 0;
    UserData* profile = GlobalData::UserProfile.get();
    const auto& config = GlobalData::Configurations;
    if (profile && profile->UserProfileData && config) {
        const auto& p = *profile->UserProfileData;
        const int n = static_cast<int>(config->SeriesBots.size());
        // A series counts while it has fewer wins than there are bots: with 10 bots, 9 wins leave
        // 1 and set the marker, 10 wins leave 0.
        for (const auto* series : {&p.SeriesDriftRaces, &p.SeriesCrowdRaces, &p.SeriesDragRaces, &p.SeriesTimeRaces})
            if (n - series->Wins > 0) racesMarker = true;
        if (!racesMarker && n - p.SeriesDonuts.Wins > 0) racesMarker = true;
        // Rewards are searched only when no series has set the marker. A record counts when the
        // first entry with enough finishes does not list its index as claimed.
        if (!racesMarker)
            for (const auto& record : config->CarRacingRewards) {
                const auto entry = std::find_if(p.SeriesCarRewards.begin(), p.SeriesCarRewards.end(),
                                                [&](const auto& r) { return r.FinishCounter >= record.racingPointsMin; });
                if (entry != p.SeriesCarRewards.end() &&
                    std::find(entry->ClaimedRewards.begin(), entry->ClaimedRewards.end(), record.index) ==
                        entry->ClaimedRewards.end()) {
                    racesMarker = true;
                    break;
                }
            }
    }
    // The field keeps the result even while it is hidden, because Toggle and OpenMarketAt copy it
    // to the context later.
    context->RacesMarker = Shown(racesButton) ? false : racesMarker;
}

void NavigationPanelController::UpdateUserProfileMarker() {
    context->PlayerProfileMarker = false;
}

void NavigationPanelController::UpdateEventsMarker() {
    context->EventsMarker = false;
}

void NavigationPanelController::UpdateTimers() {
    const DateTime now = GameDateTime::UtcNow();
    // Once the end has passed, this call only fetches the next end; the text is renewed on the
    // following tick.
    if (now > seriesEndDateTime) {
        seriesEndDateTime = SeriesUtils::GetCurrentSeasonEndTime();
        return;
    }
    // With 90061 seconds left the text gets 1 day and 1 hour, since 25 hours wrap to 1; with 3599
    // seconds it gets 59 and 59.
    const long long seconds = (seriesEndDateTime - now).Ticks / TimeSpan::TicksPerSecond;
    const long long days = seconds / 86400;
    const long long hours = (seconds / 3600) % 24;
    // Days and hours while any hour is left; minutes and seconds only for the last hour.
    context->ProfileTimer = seconds >= 3600
                                ? LocalizationManager::Get("series_season_timer", {std::to_string(days), std::to_string(hours)})
                                : LocalizationManager::Get("series_season_timer2",
                                                           {TwoDigits(seconds / 60), TwoDigits(seconds % 60)});
}

// --- events ----------------------------------------------------------------------------------

void NavigationPanelController::OnAvatarChanged(Events::Event&) {
    UpdateAvatar();
}

void NavigationPanelController::OnNicknameChanged(Events::Event&) {
    UpdateNickname();
}

void NavigationPanelController::OnResourcesChanged(Events::Event& e) {
    const auto* changed = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    // The cached level is looked up again on an experience change, or while there is none. This
    // comes before UpdateExperience, which would otherwise pair an old level number with new
    // progress.
    if ((changed && changed->ResourceId() == "xp") || !levelConfig)
        if (UserData* profile = GlobalData::UserProfile.get())
            levelConfig = ConfigurationsExtensions::GetLevelCurrent(*profile);
    UpdateExperience();
    UpdateRacesMarker();
    UpdateUpgradeMarker();
    UpdateMarketsMarker();
    UpdateUserProfileMarker();
}

void NavigationPanelController::OnAchievementUpdated(Events::Event&) {
    UpdateMissionsMarker();
}

void NavigationPanelController::OnMarketsChanged(Events::Event&) {
    UpdateMarketsMarker();
    UpdateUpgradeMarker();
}

void NavigationPanelController::OnActiveCarChanged(Events::Event&) {
    UpdateUpgradeMarker();
    UpdateRacesMarker();
}

void NavigationPanelController::OnMarketEvent(Events::Event& e) {
    const auto* market = dynamic_cast<NavigationPanelMarketEvent*>(&e);
    if (!market) return;
    // Another dialog is closed, but an open market stays so that OpenMarketAt can switch its tab.
    // Unlike the button, this event does not close the market.
    if (dialog && dialogName != kMarket) CloseCurrentDialog();
    OpenMarketAt(market->Tab);
}

void NavigationPanelController::OnCarsEvent(Events::Event&) {
    SelectCarButtonHandler();
}

// Acts as a press of the races button: it announces NAVIGATION_PANEL_RACES, and it closes the car
// list if that is already open.
void NavigationPanelController::OnRacesNeedEvent(Events::Event&) {
    MapButtonHandler();
}

void NavigationPanelController::OnCloseCurrentEvent(Events::Event&) {
    // The dialog has to be gone before the images are worked out, so that the screen decides them.
    CloseCurrentDialog();
    InvalidateSelections();
}
