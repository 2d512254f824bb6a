/** @file quick_race_launcher.h The one routine that turns a quick-race choice into a running race, and the retries. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine.h"
#include "garage/screens/donuts_data.h"
#include "profile/race_origin.h"
#include "race/complexity_type.h"
#include "race/race_data.h"
#include "services/log_app_basic_event.h"
#include "ui/splash_screen_type.h"

/// What one owner's launch does differently from the hub's settings race (its row of the table
/// of copies).
struct QuickRaceLaunchCopy {
    /// Matchmade rivals when the game allows them (waited for, cogs logged), else offline at once.
    bool onlineRivals = true;
    /// At the first tutorial race the launch reports `TutorialRace`; else always `Race`.
    bool reportsTutorialRace = true;
    /// The active car is taken before the rivals splash.
    bool takesCarFirst = false;
    /// Written on the Default channel before the loading splash; none when empty.
    std::string logBeforeLoadingSplash;
    /// The generators' track; empty lets them choose.
    std::string track;
    /// "RaceType" is normalised from this text instead of the origin's name.
    std::optional<std::string> raceTypeText;
    /// "LaunchRaceType" and "LaunchComplexityType" are always "selected".
    bool launchTypesSelected = false;
    /// Whether `DriftTrains` builds a drift race (the racing map's copy builds none).
    bool buildsDrift = true;

    /// The hub's `OnClickStartSettingsRace` (the reference) and `OnClickStartSelectedRace`.
    static QuickRaceLaunchCopy HubSettings() { return {}; }
    static QuickRaceLaunchCopy HubSelected() {
        QuickRaceLaunchCopy copy;
        copy.onlineRivals = false;
        copy.reportsTutorialRace = false;
        return copy;
    }
    /// The racing map's token: its track, "RaceType" from the token's kind text, launch types
    /// "selected", no drift race.
    static QuickRaceLaunchCopy RacingMap(std::string trackId, std::string raceTypeText) {
        QuickRaceLaunchCopy copy;
        copy.track = std::move(trackId);
        copy.raceTypeText = std::move(raceTypeText);
        copy.launchTypesSelected = true;
        copy.buildsDrift = false;
        return copy;
    }
};

namespace QuickRaceLauncher {

/// The loading splash of a race kind: the six series panels, `DEFAULT` for every other origin.
SplashScreenType SplashOf(RaceOrigin origin);
/// The race of the kind, or an empty race for an origin no street generator builds.
std::shared_ptr<RaceData> BuildRace(RaceOrigin origin, std::shared_ptr<DataModel::CarData> player,
                                    const std::vector<std::shared_ptr<RaceMember>>& rivals, ComplexityType complexity,
                                    const QuickRaceLaunchCopy& copy);
/// The argument parameters of a launch report.
LogAppBasicEvent::Table LaunchParameters(const std::string& raceTypeText, const RaceData& race,
                                         const QuickRaceLaunchCopy& copy);

/// The launch: rivals splash, rivals, the race (the tutorial race at the first tutorial stage),
/// save, report, picture, pending scene unload, loading splash, then the race screen with
/// history. `afterOpen` runs once the race screen is open (a dialog closes there).
engine::Routine Launch(RaceOrigin origin, ComplexityType complexity, QuickRaceLaunchCopy copy,
                       std::function<void()> afterOpen = {});
/// The last race again, with new rivals unless it was a time trial. Without `monoSeries` a mono
/// series race is repeated like any other (the league start button's copy).
engine::Routine RetryLastRace(bool monoSeries = true);
/// Whether a retry can run: the last race, and the championship row of `ChampionshipLastID` or
/// (for a mono series race) a series row after the finished one.
bool RetryUsable(bool championship);
/// The last championship run again. Without a usable retry the flag is cleared and logged, and
/// no splash is shown.
engine::Routine RetryLastChampionship();
/// The pre-start picture of the race, left in the cache under "SplashScreenshot". The main
/// camera stays off: the race's scene load unloads the menu.
engine::Routine ApplyScreenshotForPreloader(std::shared_ptr<RaceData> race);
/// The brake race and donuts starts of the race selection dialogs.
engine::Routine StartBrakeRace(std::function<void()> close);
/// A brake race challenge: the challenge's id and its time limit in seconds.
engine::Routine StartBrakeChallenge(int id, float toWin);
/// The donuts screen with the record (a plain start: the defaults).
engine::Routine StartDonuts(DonutsData data = {}, std::function<void()> close = {});
/// The hub's free ride: the race-loading music, the `DEFAULT` splash, then the free ride screen
/// with the launchers' record and history.
engine::Routine StartFreeRide();

/// Marks the series of a street kind as started (`ResetWins`); other origins mark nothing.
void MarkSeries(RaceOrigin origin);

}  // namespace QuickRaceLauncher
