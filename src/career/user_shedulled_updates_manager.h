/** @file user_shedulled_updates_manager.h Keeps the loaded profile up to date as game time passes, and reacts to every change of a resource amount. */
#pragma once

#include <functional>
#include <vector>

#include "core/date_time.h"
#include "core/singleton.h"

namespace Events {
class Event;
}
struct ResourceRechargeConfig;

/// A manager of the start-up scene. `StartUpdating` (after the load and after a resume, once the
/// profile and the configuration are in `GlobalData`) validates the profile and starts the
/// steps; every frame then runs the per-second steps and whatever daily or season step has come
/// due on the game clock (`GameDateTime`). The steps work from elapsed game time, so a long
/// absence or a jump of the clock is caught up in a single step; a clock that goes back grants
/// nothing and is logged.
class UserShedulledUpdatesManager : public Singleton<UserShedulledUpdatesManager> {
public:
    void StartUpdating();
    /// Cancels every timer; the steps rest until the next `StartUpdating`.
    void StopUpdating();
    bool IsUpdating() const { return updating_; }

    void RegenResourcesFirstTime();
    void RegenResourcesEachSecond();
    void TryRegenResource(const ResourceRechargeConfig& record);
    void TryRestoreResource(const ResourceRechargeConfig& record);
    void RefreshLeague();
    void RestartTimeSlotsTasks();
    void RestartTimeTasks();
    void ValidateAchievements();
    void RefreshMarket();
    void RefreshSeasonRankings();
    void RefreshLuckyChips();
    void CheckAdvertisement();
    void DispatchNewDayEvent();

    void OnNewDayStarted(Events::Event& e);
    void OnProfileResourceChanged(Events::Event& e);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    using Step = void (UserShedulledUpdatesManager::*)();
    struct Timer {
        DateTime due;
        Step step;
    };
    /// Armed only when the instant lies after the game clock's now; one timer per step.
    void ArmAt(DateTime utc, Step step);
    void RunDueSteps();

    std::vector<Timer> timers_;
    bool updating_ = false;
    DateTime lastSecond_;  ///< the game clock at the last per-second run
    DateTime lastSeen_;    ///< the game clock of the previous frame, to see it go back
};
