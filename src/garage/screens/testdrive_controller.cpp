/** @file testdrive_controller.cpp The test drive's show routine, prize rows, recharge timer, lights and race. */
#include "garage/screens/testdrive_controller.h"

#include <algorithm>
#include <cstdio>

#include "audio/audio_controller.h"
#include "audio/audio_controller_idle_loops.h"
#include "car/look/car_events.h"
#include "car/look/places/menu_scene.h"
#include "car/look/places/test_drive_car_place_controller.h"
#include "config/resource_constants.h"
#include "core/composite_format.h"
#include "core/console.h"
#include "core/date_time.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/utils/time_utils.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Drives the test-drive screen from set-up to the start of a race. Initialize repairs the stored
// progress, builds the race for the current row, wires the two commands and starts ShowRoutine,
// which later enablings run again. ShowRoutine prepares the scene, rebuilds the prize rows and,
// when no ticket is left, starts a timer that calls UpdateTimer once a second. OnStart checks the
// race and the ticket before RaceRoutine takes the ticket and changes the screen. The price and
// race set in Initialize are what the later steps read, so it has to run first.
engine::Routine ShowSplash(SplashScreenType type, bool forced, std::any data = {}) {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(type, forced, std::move(data));
}

}  // namespace

engine::Routine TestdriveController::Open() {
    co_yield ShowSplash(SplashScreenType::DEFAULT, false);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Testdrive, {}, true);
}

// With progress 3 and 20 rows, rows 3 to 12 always show and 13 to 19 only with an important prize.
// Progress past the end gives an empty list. A negative one starts at row 0 but still counts the
// window from its own value, so -2 covers rows 0 to 7.
std::vector<int> TestdriveController::RowsShown(const std::vector<TestDriveConfig>& rows, int progress) {
    std::vector<int> shown;
    for (int i = std::max(progress, 0); i < static_cast<int>(rows.size()); ++i)
        if (i < progress + kRowsAhead || !rows[static_cast<std::size_t>(i)].importantPrize.empty()) shown.push_back(i);
    return shown;
}

void TestdriveController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    UserData* user = GlobalData::UserProfile.get();
    const auto& config = GlobalData::Configurations;
    // Taking the view model already on this object makes the controller write to the one the
    // screen's bindings read. Without one, a fresh context keeps the code below from meeting null.
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<TestdriveContext>();
    if (!context) context = std::make_shared<TestdriveContext>();
    if (user && user->UserProfileData && config) {
        // A reference, so the reset goes straight into the profile and the save event follows.
        // With 12 rows, a progress of 12 wraps to 0. An empty table also gives 0, which is why the
        // row lookup below tests for emptiness again.
        int& progress = user->UserProfileData->TestDriveProgress;
        // A negative index is as far off the table as one past its end.
        if (progress >= static_cast<int>(config->TestDrive.size()) || progress < 0) {
            progress = 0;
            EventManager::DispatchEvent("SAVE_GAME");
        }
    }
    price = DataModel::Constants::ResourceItem(std::string(DataModel::Constants::ResourceIdConstants::TESTDRIVE_TICKET), 1);
    // Cleared first, so a repeated set-up that builds no race cannot keep the previous one.
    raceData.reset();
    if (user && user->UserProfileData && config && !config->TestDrive.empty()) {
        const TestDriveConfig& row = config->TestDrive[static_cast<std::size_t>(user->UserProfileData->TestDriveProgress)];
        // The generator would answer an unknown car with an empty race: none is built instead.
        if (config->Cars_dic.count(row.car)) {
            // With no builder set, the race stays null and nothing is logged here; Start is
            // disabled just as for an unknown car.
            if (GenerateRace) raceData = GenerateRace(row);
        } else {
            Console::Error("[TestdriveController] test-drive row " + std::to_string(user->UserProfileData->TestDriveProgress) +
                           " names the unknown car \"" + row.car + "\": no race, Start refused");
        }
    }
    auto self = GetHandle<TestdriveController>();
    context->Start.SetAction([self] {
        if (self) self->OnStart();
    });
    context->Start.SetCanExecute(static_cast<bool>(raceData));
    context->ToMap.SetAction([self] {
        if (self) self->OnToMap();
    });
    // Started last because the routine reads the context and the price set above.
    StartRoutine(ShowRoutine());
}

void TestdriveController::OnEnable() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::Menu);
    // An enabling before set-up starts nothing, as the context does not exist yet; Initialize
    // starts the routine itself.
    if (isInited) StartRoutine(ShowRoutine());
}

void TestdriveController::OnDisable() {
    if (timer_.value) StopRoutine(timer_);
    // An empty id means that no timer is running, which is what ShowRoutine tests before it stops
    // an old one.
    timer_ = {};
}

void TestdriveController::OnDestroy() {
    if (TestDriveCarPlaceController::IsInstantiated()) TestDriveCarPlaceController::Instance()->Clear();
}

void TestdriveController::RebuildPrizes() {
    context->Prizes.clear();
    UserData* user = GlobalData::UserProfile.get();
    const auto& config = GlobalData::Configurations;
    if (user && user->UserProfileData && config) {
        for (int i : RowsShown(config->TestDrive, user->UserProfileData->TestDriveProgress)) {
            const TestDriveConfig& row = config->TestDrive[static_cast<std::size_t>(i)];
            auto item = std::make_shared<TestdrivePrizeItemContext>();
            item->WinNeeded = row.nWin;
            // A row whose picture name fails the path check still gets its place in the list, only
            // without an image.
            if (ResourcesManager::detail::SafePath("Sprites/{0}", {row.prizeImg}))
                item->Image = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {row.prizeImg});
            context->Prizes.push_back(item);
        }
    }
    // The list starts at the current progress whenever that is within the table, so the front item
    // is the current row.
    if (!context->Prizes.empty()) context->Prizes.front()->IsSelected = true;
    // Raised for an empty list too, so that listeners drop the rows they showed before.
    context->PrizesChanged.Invoke();
}

engine::Routine TestdriveController::ShowRoutine() {
    const double started = engine::Time::RealtimeSinceStartup();
    auto self = GetHandle<TestdriveController>();
    if (!UiController::IsSceneLoaded(MenuScene::kName)) co_yield UiController::LoadScene(MenuScene::kName, true);
    // Loading the scene can take many frames and this object may be destroyed meanwhile. The
    // handle is a local of the routine, so it can be tested before any member is touched.
    if (!self) co_return;
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::TESTDRIVE);
    if (AudioControllerTestdriveCar::IsInstantiated()) {
        AudioControllerTestdriveCar* idle = AudioControllerTestdriveCar::Instance();
        idle->IsEnabled = true;
        idle->PlaySounds();
    }
    if (TestDriveCarPlaceController::IsInstantiated()) {
        TestDriveCarPlaceController* place = TestDriveCarPlaceController::Instance();
        // A car still standing from an earlier showing is kept; OnDestroy is what clears the
        // place.
        if (!place->car) place->Spawn();
    }
    RebuildPrizes();
    UserData* user = GlobalData::UserProfile.get();
    // A missing profile counts as having no ticket.
    context->IsRegenerating = !(user && UserProfileExtensions::IsEnoughResources(*user, price, 1));
    context->Progress = user && user->UserProfileData ? user->UserProfileData->TestDriveProgress : 0;
    if (context->IsRegenerating.Get()) {
        rechargeConfig = nullptr;
        if (GlobalData::Configurations)
            for (const auto& row : GlobalData::Configurations->ResourcesRecharge)
                if (row.resource == price.Id) {
                    rechargeConfig = &row;
                    break;
                }
        // The routine can run again while a timer is active; stopping the old one keeps a single
        // countdown going.
        if (timer_.value) StopRoutine(timer_);
        timer_ = StartRoutine(TimerRoutine());
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", engine::Time::RealtimeSinceStartup() - started);
    Console::Info(std::string("TestDrive Show(): ") + seconds);
    // Hidden only at the end, so the splash covers the loading and the rebuilding of the rows.
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        co_yield SplashScreenController::Instance()->Hide();
}

engine::Routine TestdriveController::TimerRoutine() {
    while (true) {
        // Updating before the first wait fills the timer text at once instead of a second later.
        // The loop has no exit of its own and is ended through timer_.
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

void TestdriveController::UpdateTimer() {
    UserData* user = GlobalData::UserProfile.get();
    if (!user) return;
    const auto due = UserProfileExtensions::GetResourceCooldownTimer(*user, price.Id);
    // No due time gives a zero span, which is handled below like a recharge that has ended.
    const TimeSpan left = due ? DateTime::FromTimePoint(*due) - GameDateTime::UtcNow() : TimeSpan{};
    int state;
    if (left.Ticks > 0) {
        state = 0;
        std::string format = LocalizationManager::Get(kRechargeKey);
        // Getting the key itself back is taken as a missing translation.
        if (format == kRechargeKey) format = kRechargeFallback;
        const std::string timer = Utils::TimeUtils::ToTimerString(left, Utils::TimerFormat::HMS);
        // If the pattern cannot be filled in, the bare time is shown.
        context->Timer = CompositeFormat(format, {timer}).value_or(timer);
    } else {
        // The end of the countdown does not by itself prove that a ticket arrived, so the profile
        // is asked again.
        context->IsRegenerating = !UserProfileExtensions::IsEnoughResources(*user, price, 1);
        state = 1;
    }
    // The car gets events only when the state changes. The initial -1 equals neither state, so the
    // first update always calls the switch.
    if (state != testDriveState) SwitchLights(state);
    testDriveState = state;
}

// Static, so the alert can use it without a controller; it therefore names the ticket resource
// itself instead of reading price. It tells apart no due time, a due time already reached and one
// still ahead.
std::string TestdriveController::NextTicketLine() {
    UserData* user = GlobalData::UserProfile.get();
    const auto due = user ? UserProfileExtensions::GetResourceCooldownTimer(*user, DataModel::Constants::ResourceIdConstants::TESTDRIVE_TICKET)
                          : std::nullopt;
    const TimeSpan left = due ? DateTime::FromTimePoint(*due) - GameDateTime::UtcNow() : TimeSpan{};
    if (!due) return "A test drive takes a ticket, and none is left.";
    if (left.Ticks <= 0) return "A test drive takes a ticket; the next one is on its way.";
    return "A test drive takes a ticket; the next one comes in " +
           Utils::TimeUtils::ToTimerString(left, Utils::TimerFormat::HMS) + ".";
}

void TestdriveController::SwitchLights(int state) {
    if (!TestDriveCarPlaceController::IsInstantiated()) return;
    const auto& car = TestDriveCarPlaceController::Instance()->car;
    if (!car) return;
    const bool on = state == 1;
    FrontLightEvent front(on);
    car->Dispatch(front);
    BrakeLightEvent brake(on);
    car->Dispatch(brake);
    IdleSmokeActiveEvent smoke(on);
    car->Dispatch(smoke);
}

void TestdriveController::OnStart() {
    if (starting_) return;
    if (!raceData) {
        Console::Error("[TestdriveController] no race was built for this test drive: nothing started");
        return;
    }
    UserData* user = GlobalData::UserProfile.get();
    if (user && UserProfileExtensions::IsEnoughResources(*user, price, 1)) {
        // Set before the routine starts, so a second press during the splash cannot take another
        // ticket.
        starting_ = true;
        StartRoutine(RaceRoutine());
    } else if (UiController::IsInstantiated()) {
        UiController::Instance()->ShowDialog(DialogNameConstants::ALERT_TESTDRIVE_TICKET);
    }
}

engine::Routine TestdriveController::RaceRoutine() {
    if (UserData* user = GlobalData::UserProfile.get())
        UserProfileExtensions::RemoveResources(*user, "na", "race", {price});
    // The save is requested right after the ticket is removed and before the wait, so the payment
    // does not depend on the race screen opening.
    EventManager::DispatchEvent("SAVE_GAME");
    // A local copy keeps the race alive across the wait, and the splash and the screen receive the
    // same object.
    auto race = raceData;
    co_yield ShowSplash(SplashScreenType::DEFAULT, true, race);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Race, race, true);
}

void TestdriveController::OnToMap() { StartRoutine(MapRoutine()); }

engine::Routine TestdriveController::MapRoutine() {
    // Leaving for the map takes no ticket, and the screen changes only once the splash step has
    // finished.
    co_yield ShowSplash(SplashScreenType::BLACK, false);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, false);
}
