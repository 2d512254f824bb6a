/** @file quick_race_launcher.cpp The launch routine, the retries and the pre-start picture. */
#include "race/quick_race_launcher.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "car/look/places/prerender_race_car_place_controller.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "profile/car_data_extensions_params.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/car_data_extensions_race.h"
#include "race/generation/race_generators.h"
#include "race/generation/series_utils_race.h"
#include "race/kinds/brake_races_data.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace QuickRaceLauncher {

namespace {

// Turns a choice of race into an opened race screen, through routines that wait on splashes, rival
// generation and the pre-start picture. Launch builds a new race and stores it in the user's
// LastRaceData; the two retries reuse that same object, so they clear its bonus prizes before
// running it again. Flags on the user record mark a pending retry or next race and are cleared
// once served. The brake, donuts and free ride starts are shorter: a splash, then their screen.
bool AtFirstRace() {
    const auto* p = GlobalData::Profile();
    return p && p->TutorialProgress == TutorialStage::FIRST_RACE;
}

// A value without an entry in the name table becomes its number as text, so the comparison with
// the stored setting still has something to compare.
std::string ComplexityName(ComplexityType type) {
    for (const auto& [value, name] : kComplexityTypeNames)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<int>(type));
}

void RaceLoadingMusic() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::RaceLoading, false);
}

// With no splash controller the routine ends at once, and the caller's wait passes without a
// panel.
engine::Routine ShowSplash(SplashScreenType type, bool forced, std::any data = {}) {
    if (auto* splash = SplashScreenController::Instance()) co_yield splash->ShowByType(type, forced, std::move(data));
}

void Report(LogAppEventType type, LogAppBasicEvent::Table arguments) {
    LogAppBasicEvent report(type, std::nullopt, {}, std::move(arguments));
    EventManager::DispatchEvent(report);
}

void OpenRace(const std::shared_ptr<RaceData>& race) {
    if (auto* ui = UiController::Instance()) ui->ShowScreen(ScreenType::Race, race, true);
}

}  // namespace

SplashScreenType SplashOf(RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::TimeTrials: return SplashScreenType::RACE_TIMETRIALS_SERIES;
        case RaceOrigin::CrowdRaces: return SplashScreenType::RACE_CROWD_SERIES;
        case RaceOrigin::GhostRaces: return SplashScreenType::RACE_GHOSTRACE_SERIES;
        case RaceOrigin::DragRacers: return SplashScreenType::RACE_DRAG_SERIES;
        case RaceOrigin::DriftTrains: return SplashScreenType::RACE_DRIFT_SERIES;
        case RaceOrigin::DragNRace: return SplashScreenType::RACE_DRAGNRACE_SERIES;
        default: return SplashScreenType::DEFAULT;
    }
}

std::shared_ptr<RaceData> BuildRace(RaceOrigin origin, std::shared_ptr<DataModel::CarData> player,
                                    const std::vector<std::shared_ptr<RaceMember>>& rivals, ComplexityType complexity,
                                    const QuickRaceLaunchCopy& copy) {
    using namespace RaceGenerators;
    std::shared_ptr<RaceData> race;
    switch (origin) {
        case RaceOrigin::TimeTrials: race = GenerateRaceTimeTrials(player, rivals, complexity, false, copy.track); break;
        case RaceOrigin::CrowdRaces: race = GenerateRaceCrowdRaces(player, rivals, complexity, false, copy.track); break;
        case RaceOrigin::GhostRaces: race = GenerateGhostRun(player, rivals, complexity, false, copy.track); break;
        case RaceOrigin::DragRacers: race = GenerateRaceDragRacers(player, rivals, complexity, false, copy.track); break;
        case RaceOrigin::DragNRace: race = GenerateDragNRace(player, rivals, complexity, false, copy.track); break;
        case RaceOrigin::DriftTrains:
            // This generator takes no track, so copy.track has no effect on a drift race. With
            // buildsDrift off the race stays null and the empty race is returned.
            if (copy.buildsDrift) race = GenerateRaceDriftTrains(player, rivals, complexity, false);
            break;
        default: break;
    }
    // A generator that cannot build its race has said why; the race screen gets an empty race.
    return race ? race : std::make_shared<RaceData>();
}

LogAppBasicEvent::Table LaunchParameters(const std::string& raceTypeText, const RaceData& race,
                                         const QuickRaceLaunchCopy& copy) {
    const auto* p = GlobalData::Profile();
    // An unset setting reads as an empty string, which does not match the name of the automatic
    // choice, so it is reported as "selected". The same holds when there is no profile.
    const bool randomOrigin = p && p->SettingsRaceOrigin.value_or("") == ConvertUtils::ConvertToString(RaceOrigin::auto_);
    const bool adaptive = p && p->SettingsComplexity.value_or("") == ComplexityName(ComplexityType::AUTO);
    // The two launch types are judged separately: with a fixed race kind and automatic complexity
    // in the settings, the report says "selected" and "adaptive". launchTypesSelected overrides
    // both.
    return {
        {"RaceType", RaceGenerators::GetRaceOriginTextFromString(raceTypeText)},
        {"Status", "launched"},
        {"Complexity", static_cast<int>(race.complexity)},
        {"LaunchRaceType", !copy.launchTypesSelected && randomOrigin ? "random" : "selected"},
        {"LaunchComplexityType", !copy.launchTypesSelected && adaptive ? "adaptive" : "selected"},
    };
}

// This only raises the flag on the series record; the wins are not touched here. DriftTrains falls
// under the default and marks nothing.
void MarkSeries(RaceOrigin origin) {
    auto* p = GlobalData::Profile();
    if (!p) return;
    switch (origin) {
        case RaceOrigin::TimeTrials: p->SeriesTimeRaces.ResetWins = true; break;
        case RaceOrigin::CrowdRaces: p->SeriesCrowdRaces.ResetWins = true; break;
        case RaceOrigin::GhostRaces: p->SeriesGhostRaces.ResetWins = true; break;
        case RaceOrigin::DragRacers: p->SeriesDragRaces.ResetWins = true; break;
        case RaceOrigin::DragNRace: p->SeriesDragNRace.ResetWins = true; break;
        default: break;
    }
}

// The copy and the callback are taken by value because the routine outlives the call that started
// it; references to the caller's temporaries would dangle after the first wait.
engine::Routine Launch(RaceOrigin origin, ComplexityType complexity, QuickRaceLaunchCopy copy,
                       std::function<void()> afterOpen) {
    const auto& user = GlobalData::UserProfile;
    if (!user) co_return;
    std::shared_ptr<DataModel::CarData> playerCar;
    // The moment of this read decides which car races if the active car changes while the rivals
    // splash is coming up: here the earlier one, below the later one.
    if (copy.takesCarFirst) playerCar = UserProfileExtensions::GetActiveCar(*user);
    RaceLoadingMusic();
    co_yield ShowSplash(SplashScreenType::RIVALS_LOAD, true);
    if (!copy.takesCarFirst) playerCar = UserProfileExtensions::GetActiveCar(*user);

    // Shared ownership lets the rival routine fill the list while this one is suspended.
    auto rivals = std::make_shared<SeriesUtils::SeriesRivals>();
    if (copy.onlineRivals) {
        co_yield SeriesUtils::GenerateSeriesRivalsOfflineOnline(origin, rivals);
        std::string cogs;
        // Logs at most three cogs separated by spaces, and an empty line when no rivals came.
        for (std::size_t i = 0; i < rivals->size() && i < 3; ++i) {
            if (i) cogs += ' ';
            cogs += std::to_string(CarDataExtensions::GetCog(*(*rivals)[i]));
        }
        Console::Log(cogs);
    } else {
        *rivals = SeriesUtils::GenerateSeriesRivals(origin, 3);
    }

    // Read once, before the save event goes out, so the race, its splash and the report type
    // follow the same answer.
    const bool tutorial = AtFirstRace();
    std::shared_ptr<RaceData> race;
    SplashScreenType splash = SplashScreenType::DEFAULT;
    if (tutorial) {
        race = RaceGenerators::GenerateRaceTutorial(playerCar);
        // The report below dereferences the race, so a failed tutorial build is replaced by an
        // empty one.
        if (!race) race = std::make_shared<RaceData>();
        splash = SplashScreenType::RACE_CROWD_SERIES;
    } else {
        race = BuildRace(origin, playerCar, *rivals, complexity, copy);
        // A copy that builds no drift race gets the default panel, since the drift panel would
        // announce a race that was not made.
        splash = origin == RaceOrigin::DriftTrains && !copy.buildsDrift ? SplashScreenType::DEFAULT : SplashOf(origin);
    }
    EventManager::DispatchEvent("SAVE_GAME");
    Report(tutorial && copy.reportsTutorialRace ? LogAppEventType::TutorialRace : LogAppEventType::Race,
           LaunchParameters(copy.raceTypeText.value_or(ConvertUtils::ConvertToString(origin)), *race, copy));

    // The picture is made before the loading splash is shown with this race.
    co_yield ApplyScreenshotForPreloader(race);
    // Either flag means the launch follows on from another race, so its scenes are unloaded first.
    // Both flags are cleared together; one left set would make the next launch unload scenes
    // again.
    if (user->LoadNextRace || user->RetryCurrentRace) {
        co_yield UiController::UnloadScenes();
        user->LoadNextRace = false;
        user->RetryCurrentRace = false;
        race->ClearBonusPrizes();
    }
    if (!copy.logBeforeLoadingSplash.empty()) Console::Log(copy.logBeforeLoadingSplash);
    co_yield ShowSplash(splash, true, race);
    // Stored before the screen opens, because this is the object that RetryLastRace and
    // RetryLastChampionship repeat.
    user->LastRaceData = race;
    OpenRace(race);
    // Runs even when there was no UI controller to open the screen, so a dialog waiting on it
    // still gets its call.
    if (afterOpen) afterOpen();
}

engine::Routine RetryLastRace(bool monoSeries) {
    const auto& user = GlobalData::UserProfile;
    if (!user) co_return;
    RaceLoadingMusic();
    co_yield ShowSplash(SplashScreenType::DEFAULT, true);
    // This copy of the pointer keeps the race alive across the waits below, even if LastRaceData
    // is replaced meanwhile.
    auto race = user->LastRaceData;
    if (!race) {
        Console::Warning("[MapScreen] a race retry without a last race: nothing to repeat");
        co_return;
    }
    // The race object is reused rather than rebuilt, so prizes from its previous run would
    // otherwise carry over.
    race->ClearBonusPrizes();
    SplashScreenType splash = SplashScreenType::RACE_CROWD_SERIES;
    if (monoSeries && race->Origin == RaceOrigin::MonoSeries) {
        // The last race's rivals stay; the series picks only the panel and the report.
        const auto* p = GlobalData::Profile();
        const std::string model = race->PlayerMember && race->PlayerMember->CarData()
                                      ? race->PlayerMember->CarData()->Model.value_or("")
                                      : std::string();
        // Stays 0 when the profile has no entry for this car model, which makes the first row with
        // a positive id the next one. If several entries match, the last one counts.
        int finished = 0;
        if (p)
            for (const auto& mono : p->MonoSeriesData)
                if (mono.carModel.value_or("") == model) finished = mono.finishedId;
        // Takes the first row in table order whose id is above the finished one, not the smallest
        // such id: with 4 finished, rows 3, 5, 6 give 5, but rows 3, 6, 5 give 6. It stays null
        // when the series is complete.
        const MonoSeriesConfig* series = nullptr;
        if (const auto& config = GlobalData::Configurations)
            for (const auto& row : config->MonoSeries)
                if (row.id > finished) {
                    series = &row;
                    break;
                }
        const std::string raceType = series ? series->raceType : std::string();
        Report(LogAppEventType::Monoseries, {{"Id", finished + 1},
                                             {"CarModel", model},
                                             {"Status", "launched"},
                                             {"RaceType", RaceGenerators::GetRaceOriginTextFromString(raceType)}});
        co_yield ApplyScreenshotForPreloader(race);
        // An unknown or empty race type, including the case of no remaining row, falls back to the
        // crowd panel.
        splash = raceType == "drag"        ? SplashScreenType::RACE_DRAG_SERIES
                 : raceType == "dragnrace" ? SplashScreenType::RACE_DRAGNRACE_SERIES
                                           : SplashScreenType::RACE_CROWD_SERIES;
    } else {
        // The hub's settings copy leaves launchTypesSelected off, so the report takes "random" and
        // "adaptive" from the player's stored settings.
        Report(AtFirstRace() ? LogAppEventType::TutorialRace : LogAppEventType::Race,
               LaunchParameters(ConvertUtils::ConvertToString(race->Origin), *race, QuickRaceLaunchCopy::HubSettings()));
        auto rivals = std::make_shared<SeriesUtils::SeriesRivals>();
        co_yield SeriesUtils::GenerateSeriesRivalsOfflineOnline(race->Origin, rivals);
        // Swaps the rivals inside the stored race, so later retries see the new ones too. A time
        // trial keeps its members, though the wait for rivals still happens.
        if (race->Origin != RaceOrigin::TimeTrials) RaceGenerators::ReplaceBotMembers(*race, *rivals);
        co_yield ApplyScreenshotForPreloader(race);
        splash = AtFirstRace() ? SplashScreenType::RACE_CROWD_SERIES : SplashOf(race->Origin);
    }
    co_yield ShowSplash(splash, true, race);
    // Unlike in Launch, the scenes go after the loading splash has been shown, and the retry flag
    // is cleared only once they are gone.
    co_yield UiController::UnloadScenes();
    user->RetryCurrentRace = false;
    OpenRace(race);
}

bool RetryUsable(bool championship) {
    const auto& user = GlobalData::UserProfile;
    const auto* p = GlobalData::Profile();
    const auto& config = GlobalData::Configurations;
    // A last race is required for the championship case as well, because both retries replay that
    // object.
    if (!user || !p || !config || !user->LastRaceData) return false;
    // Ids are compared as text. An unset last id reads as an empty string, which no number
    // converts to, so it never matches a row.
    if (championship)
        return std::any_of(config->Championship.begin(), config->Championship.end(), [&](const auto& row) {
            return std::to_string(row.id) == p->ChampionshipLastID.value_or("");
        });
    const RaceData& race = *user->LastRaceData;
    // Other origins need no table row to be repeated, so the last race alone is enough.
    if (race.Origin != RaceOrigin::MonoSeries) return true;
    const std::string model =
        race.PlayerMember && race.PlayerMember->CarData() ? race.PlayerMember->CarData()->Model.value_or("") : "";
    int finished = 0;
    for (const auto& mono : p->MonoSeriesData)
        if (mono.carModel.value_or("") == model) finished = mono.finishedId;
    // This is the same test RetryLastRace uses to find its next series row; the two must change
    // together, or a retry could be judged usable with no row to run.
    return std::any_of(config->MonoSeries.begin(), config->MonoSeries.end(),
                       [finished](const auto& row) { return row.id > finished; });
}

engine::Routine RetryLastChampionship() {
    const auto& user = GlobalData::UserProfile;
    const auto* p = GlobalData::Profile();
    if (!user || !p) co_return;
    if (!RetryUsable(true)) {
        // Checked before any splash, so a dropped retry leaves the hub as it was.
        user->RetryCurrentChampionship = false;
        Console::Warning("[MapScreen] championship retry dropped: no last race or no championship row to repeat");
        co_return;
    }
    // Without a break the last row with a matching id wins. The row feeds just the report; the
    // race itself comes from LastRaceData.
    const ChampionshipConfig* championship = nullptr;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->Championship)
            if (std::to_string(row.id) == p->ChampionshipLastID.value_or("")) championship = &row;
    if (championship)
        Report(LogAppEventType::Tournament,
               {{"Id", championship->id}, {"Slot", championship->slot}, {"Status", "launched"}});
    RaceLoadingMusic();
    co_yield ShowSplash(SplashScreenType::DEFAULT, true);
    // Cleared before the last race is checked again, so the early return below leaves no retry
    // pending.
    user->RetryCurrentChampionship = false;
    auto race = user->LastRaceData;
    if (!race) co_return;
    race->ClearBonusPrizes();
    co_yield ApplyScreenshotForPreloader(race);
    // Any type other than Regular gets the drag panel.
    const SplashScreenType splash =
        race->Type == RaceType::Regular ? SplashScreenType::RACE_CROWD_SERIES : SplashScreenType::RACE_DRAG_SERIES;
    co_yield ShowSplash(splash, true, race);
    co_yield UiController::UnloadScenes();
    user->RetryCurrentChampionship = false;
    OpenRace(race);
}

// Taking the pointer by value keeps the race alive while the shot is being made. A null race, or a
// template without the place component, ends the routine with no picture, and the caller carries
// on.
engine::Routine ApplyScreenshotForPreloader(std::shared_ptr<RaceData> race) {
    if (!race) co_return;
    engine::GameObject* stage = ResourcesManager::InstantiateTemplate(
        nullptr, PrerenderRaceCarPlaceController::kTemplatePath, {PrerenderRaceCarPlaceController::kTemplateName});
    auto* place = stage ? stage->GetComponent<PrerenderRaceCarPlaceController>() : nullptr;
    if (!place) {
        // The template may have been made without the needed component; its object must still be
        // removed, or it would stay in the scene.
        if (stage) engine::Engine::Current().Destroy(*stage);
        co_return;
    }
    // Done only after the stage is known to be usable, so the failure paths above leave the main
    // camera on.
    if (engine::GameObject* camera = engine::Engine::Current().Find("MainCamera")) camera->SetActive(false);
    // The stage can be destroyed during the wait, for instance by a scene change, so it is looked
    // up again through the handle instead of through the raw pointer, which could dangle.
    auto handle = stage->GetHandle();
    co_yield place->Shot(race->PrerenderCars(), race->prerenderSettings.value_or(""));
    if (engine::GameObject* object = handle.Get()) engine::Engine::Current().Destroy(*object);
}

engine::Routine StartBrakeRace(std::function<void()> close) {
    // The splash is not forced here, unlike in the race launches and retries.
    co_yield ShowSplash(SplashScreenType::DEFAULT, false);
    if (auto* ui = UiController::Instance()) ui->ShowScreen(ScreenType::BrakeMinigame, {}, true);
    // Called after the screen has been asked for, and also when there is no UI controller, so the
    // dialog closes either way.
    if (close) close();
}

engine::Routine StartBrakeChallenge(int id, float toWin) {
    co_yield ShowSplash(SplashScreenType::DEFAULT, false);
    BrakeRacesData data;
    data.id = id;
    data.toWin = toWin;
    // This record sets a challenge apart from the plain brake race, which opens the same screen
    // with no data.
    data.isChallenge = true;
    if (auto* ui = UiController::Instance()) ui->ShowScreen(ScreenType::BrakeMinigame, data, true);
}

engine::Routine StartDonuts(DonutsData data, std::function<void()> close) {
    co_yield ShowSplash(SplashScreenType::DEFAULT, false);
    if (auto* ui = UiController::Instance()) ui->ShowScreen(ScreenType::Donuts, data, true);
    // The default callback is empty, and calling an empty std::function throws, hence the check.
    if (close) close();
}

engine::Routine StartFreeRide() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::RaceLoading);
    co_yield ShowSplash(SplashScreenType::DEFAULT, false);
    // The ride's data is generated after the splash wait, and only if there is a UI controller to
    // receive it.
    if (auto* ui = UiController::Instance()) ui->ShowScreen(ScreenType::RaceFreeRide, RaceGenerators::GetFreeRideData(), true);
}

}  // namespace QuickRaceLauncher
