/** @file car_upgrade_level_panel.cpp Pouring free car experience into the active car, a level's span at a time. */
#include "garage/panels/car_upgrade_level_panel.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "garage/rules/car_data_extensions_validate.h"
#include "profile/car_data_extensions.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_utils.h"
#include "ui/ui_controller.h"

namespace {

// Shows the active car's level and spends free car experience on raising it. The car is cached on
// enabling and on a car change; RefreshLevel then derives the texts, the flags and the bar from
// its FinishCount and three level rows. OnUpgradeLevel changes the data and asks for a save first,
// then LevelUpRoutine plays the fill and dispatches CAR_TECH_UPDATED, whose handler redraws the
// new level. Both fill routines share isAnimated, which keeps a click from spending while one
// runs.
constexpr const char* kFreeXp = "carXP_free";

int FreeXp() { return GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, kFreeXp) : 0; }

struct Rows {
    const CarLevelConfig *current = nullptr, *next = nullptr, *max = nullptr;
    bool Valid() const { return current && next && max; }
    // Experience between the starts of the current and the next level: rows at 100 and 300 give
    // 200. Needs Valid first, as neither pointer is checked here. The floor at 0 keeps the amount
    // to spend from going negative.
    int Span() const { return std::max(0, next->minExp - current->minExp); }
};

// Without a profile the three pointers stay null, so Valid fails and the callers return before
// changing anything.
Rows RowsOf(const DataModel::CarData& car) {
    Rows rows;
    if (!GlobalData::UserProfile) return rows;
    rows.current = ConfigurationsExtensions::GetLevelCurrent(car);
    rows.next = ConfigurationsExtensions::GetLevelNext(*GlobalData::UserProfile, car);
    rows.max = ConfigurationsExtensions::GetLevelMax(*GlobalData::UserProfile, car);
    return rows;
}

}  // namespace

// Uses the view model of the object's DataContext if it has the right type, else its own, so later
// methods can use context unchecked.
void CarUpgradeLevelPanel::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CarUpgradeLevelPanelContext>();
    if (!context) context = std::make_shared<CarUpgradeLevelPanelContext>();
}

void CarUpgradeLevelPanel::OnEnable() {
    EventManager::AddEventListener("CAR_TECH_UPDATED", Events::EventHandler::Bind(this, &CarUpgradeLevelPanel::OnTechUpdated));
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &CarUpgradeLevelPanel::OnResourcesChanged));
    EventManager::AddEventListener("ACTIVE_CAR_MODEL_CHANGED",
                                   Events::EventHandler::Bind(this, &CarUpgradeLevelPanel::OnActiveCarChanged));
    TakeActiveCar();
    // RefreshLevel returns early without a car or valid rows; the bar then stands at 0, not at
    // what it showed before.
    context->LevelProgress = 0;
    RefreshLevel(true);
}

void CarUpgradeLevelPanel::OnDisable() {
    EventManager::RemoveEventListener("CAR_TECH_UPDATED",
                                      Events::EventHandler::Bind(this, &CarUpgradeLevelPanel::OnTechUpdated));
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &CarUpgradeLevelPanel::OnResourcesChanged));
    EventManager::RemoveEventListener("ACTIVE_CAR_MODEL_CHANGED",
                                      Events::EventHandler::Bind(this, &CarUpgradeLevelPanel::OnActiveCarChanged));
}

void CarUpgradeLevelPanel::TakeActiveCar() {
    carData = GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
}

void CarUpgradeLevelPanel::RefreshLevel(bool withAnimate) {
    if (!carData) return;
    const Rows rows = RowsOf(*carData);
    if (!rows.Valid()) return;
    context->Level = rows.current->index;
    context->LevelMax = rows.max->index;
    context->LevelText = std::to_string(rows.current->index) + "/" + std::to_string(rows.max->index);
    const bool top = rows.current->index >= rows.max->index;
    context->IsLevelMaxReached = top;
    const int span = rows.next->minExp - rows.current->minExp;
    // Share of the current level already covered: with rows at 100 and 300 and a FinishCount of
    // 150 it is 50 / 200 = 0.25. The check on the span avoids dividing by zero.
    const float fraction =
        span > 0 ? static_cast<float>(carData->FinishCount - rows.current->minExp) / static_cast<float>(span) : 0.0f;
    if (withAnimate) {
        StartRoutine(FillRoutine(top ? 1.0f : fraction));
    } else {
        // At the top the span is 0 or stale: the bar is full.
        context->LevelProgress = top ? 1.0f : std::clamp(fraction, 0.0f, 1.0f);
    }
    // Free experience against what the next level still needs: 40 free, a FinishCount of 150 and a
    // next level at 300 read "40/150".
    context->CurrentFreeExpCar =
        top ? std::string("MAX")
            : std::to_string(FreeXp()) + "/" + std::to_string(rows.next->minExp - carData->FinishCount);
    context->LevelCanUpgrade = CarDataExtensions::CanLevelUpgrade(*carData);
}

// The speed is in bar lengths per second: at 2.5 a full bar takes 0.4 seconds, after the delay. A
// target of 0 ends right after the delay.
engine::Routine CarUpgradeLevelPanel::FillRoutine(float target) {
    context->LevelProgress = 0;
    isAnimated = true;
    co_yield engine::WaitForSeconds{kShowDelay};
    while (context->LevelProgress.Get() < target) {
        context->LevelProgress = std::min(target, context->LevelProgress.Get() + speedAnimation * engine::Time::DeltaTime());
        co_yield nullptr;
    }
    isAnimated = false;
}

void CarUpgradeLevelPanel::OnUpgradeLevel() {
    if (isAnimated || !carData || !GlobalData::UserProfile) return;
    const Rows rows = RowsOf(*carData);
    if (!rows.Valid()) return;
    // Spends one level's span at most: with a span of 200, a balance of 500 gives 200 and a
    // balance of 120 gives 120.
    const int amount = std::min(FreeXp(), rows.Span());
    carData->FinishCount += amount;
    CarDataExtensions::Validate(*carData);
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, kFreeXp, -amount, "na", "na");
    // Comes after both the car's count and the resource have changed, so a save made on this event
    // holds the two in step.
    EventManager::DispatchEvent("SAVE_GAME");
    // Set before the routine is started, so a second click is refused however soon its body first
    // runs.
    isAnimated = true;
    StartRoutine(LevelUpRoutine());
}

engine::Routine CarUpgradeLevelPanel::LevelUpRoutine() {
    isAnimated = true;
    engine::AudioSource* loop =
        AudioController::IsInstantiated() ? AudioController::Instance()->StartPlay(true, kFillSound, false, 1) : nullptr;
    // The source lives on the audio manager's object: only the source goes.
    engine::Handle<engine::AudioSource> source = loop ? loop->GetHandle<engine::AudioSource>() : engine::Handle<engine::AudioSource>();
    // Climbs from wherever the bar stands. The last step can pass 1, which the assignment after
    // the loop corrects.
    while (context->LevelProgress.Get() < 1) {
        context->LevelProgress = context->LevelProgress.Get() + speedAnimation * engine::Time::DeltaTime();
        co_yield nullptr;
    }
    context->LevelProgress = 1;
    if (source) StartRoutine(DestroyLater(source));
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlay(true, kLevelUpSound, false, 1);
    isAnimated = false;
    // Comes last, with isAnimated already cleared: OnTechUpdated calls RefreshLevel(false), which
    // moves the bar from full to its place in the level now reached.
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
}

engine::Routine CarUpgradeLevelPanel::DestroyLater(engine::Handle<engine::AudioSource> source) {
    co_yield engine::WaitForSeconds{kLoopTail};
    // Resolved again after the wait, since the source may be gone by then.
    if (auto* playing = source.Get()) engine::Engine::Current().Destroy(*playing);
}

void CarUpgradeLevelPanel::OnCantUpgradeLevel() {
    if (!carData) return;
    const Rows rows = RowsOf(*carData);
    if (!rows.Valid()) return;
    // At the top level there is no next span to ask for, so a plain alert replaces the currency
    // dialog.
    if (rows.current->index == rows.max->index) {
        if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog<DialogController>("Alerts/CarLevelAlert");
        return;
    }
    DialogUtils::ShowAlertDialogByCurrency(kFreeXp, rows.Span());
}

void CarUpgradeLevelPanel::OnTechUpdated(Events::Event&) { RefreshLevel(false); }

void CarUpgradeLevelPanel::OnResourcesChanged(Events::Event& e) {
    // The cast holds because OnEnable binds this handler to ProfileResourcesChangedEvent::ID
    // alone.
    const auto& id = static_cast<ProfileResourcesChangedEvent&>(e).ResourceId();
    // Its own resource too, or the panel would keep showing the free experience spent.
    if (id == "silver" || id == "event_currency" || id == kFreeXp) RefreshLevel(false);
}

// The cached car must be replaced before the redraw, or the panel would go on showing the previous
// one.
void CarUpgradeLevelPanel::OnActiveCarChanged(Events::Event&) {
    TakeActiveCar();
    RefreshLevel(true);
}
