/** @file race_screen_finished_next.cpp The post-race sequence: judge, reward, move progress, save, show the results, leave. */
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/look/car.h"
#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "core/service_locator.h"
#include "garage/state/car_context_manager.h"
#include "profile/data_model_utils_cards.h"
#include "profile/data_model_utils_race_quests.h"
#include "profile/first_time_prizes.h"
#include "profile/profile_data.h"
#include "profile/pvp_slot.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_save.h"
#include "race/generation/race_generators.h"
#include "race/generation/race_reward_generators.h"
#include "race/generation/series_utils_race.h"
#include "race/i_race_result_source.h"
#include "race/race_controller.h"
#include "race/screens/post_race_rules.h"
#include "race/screens/race_screen_controller.h"
#include "race/screens/results/championship_result_dialog.h"
#include "race/screens/results/first_time_rewards_dialog.h"
#include "race/screens/results/race_loose_controller.h"
#include "race/screens/results/race_rewards_league_controller.h"
#include "race/screens/results/race_rewards_tournament_controller.h"
#include "race/screens/results/race_win_controller.h"
#include "race/track/triggers_controller.h"
#include "server/network_utils.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "tutorial/tutorial_extensions.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using DataModel::Constants::ResourceItem;
using Prizes = std::vector<ResourceItem>;

// The table is taken by value and moved into the event, so a caller can pass a braced list in
// place or hand over a table it has filled step by step, as the championship case does.
void Send(LogAppEventType type, LogAppBasicEvent::Table parameters) {
    LogAppBasicEvent e(type, std::nullopt, std::move(parameters));
    EventManager::DispatchEvent(e);
}

// Goes from the enum to its string and from there to the text used in events, so the analytics
// wording is decided in RaceGenerators and not here.
std::string OriginText(RaceOrigin origin) {
    return RaceGenerators::GetRaceOriginTextFromString(ConvertUtils::ConvertToString(origin));
}

const char* ResultText(bool won) {
    return won ? "win" : "loose";
}

/// The player's progress between the start and the finish trigger, 0 to 1.
float TriggerProgress(const RaceController& race) {
    const auto* triggers = TriggersController::Instance();
    if (!triggers) return 0;
    const float start = triggers->triggersData.startRoadTrigger.time;
    const float finish = triggers->triggersData.finishRoadTrigger.time;
    // Equal trigger times would divide by zero below. That case counts as no progress, as does a
    // track without a triggers controller.
    if (finish == start) return 0;
    // With the start at 0.1 and the finish at 0.9, a player at 0.5 gives (0.5 - 0.1) / 0.8 = 0.5.
    // The clamp keeps a car short of the start at 0 and one past the finish at 1.
    return std::clamp((race.PlayerFinishedTrackProgress() - start) / (finish - start), 0.0f, 1.0f);
}

// Sorts a copy of the car list by finish time and returns the player's 1-based position. Times of
// 62.0, 58.5 (player) and 60.1 give place 1. The sort is stable, so cars with equal times keep
// their order in the list.
int TourPlaceByTime(const RaceController& race) {
    std::vector<Car*> cars = race.CarsList();
    std::stable_sort(cars.begin(), cars.end(), [](const Car* a, const Car* b) {
        // Null cars and cars without a control component take kNotFinished. Both sides of the
        // comparison use the same fallback, which keeps the ordering consistent for
        // std::stable_sort.
        const float ta = a && a->controlComp ? a->controlComp->finishElapsedTime : CarControl::kNotFinished;
        const float tb = b && b->controlComp ? b->controlComp->finishElapsedTime : CarControl::kNotFinished;
        return ta < tb;
    });
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (cars[i] && dynamic_cast<PlayerCarControl*>(cars[i]->controlComp)) return static_cast<int>(i) + 1;
    // With no player car in the list the result is the last place, or 0 when the list is empty.
    return static_cast<int>(cars.size());
}

// Returns null when there is no UI controller, so callers test the pointer and skip that dialog's
// wait, and the sequence goes on without it.
template <typename Dialog>
Dialog* Open(const char* name) {
    UiController* ui = UiController::Instance();
    return ui ? ui->ShowDialog<Dialog>(name) : nullptr;
}

}  // namespace

// A coroutine that changes and saves the profile first and waits on dialogs afterwards. The first
// co_yield comes after the explicit profile save, so quitting on a dialog does not lose the
// result. What the later steps need is held in locals, because the wait for the player has no set
// length.
engine::Routine RaceScreenController::FinishedNext() {
    // The screen is reached through this handle later on, and the handle is tested before use. The
    // other members are copied into locals here.
    const auto self = GetHandle<RaceScreenController>();
    const std::shared_ptr<RaceData> race = race_;
    const bool aborted = isAbortRace;
    // Merged into the prizes after the origin's own rewards and before the league cup cap, so cups
    // picked up on the road go through the cap as well.
    const Prizes picked = additionalPrizesCollected;
    const auto user = GlobalData::UserProfile;
    // Nothing has been changed or sent at this point, so leaving here has no side effects. It also
    // means that no next screen is opened.
    if (!race || !user || !user->UserProfileData) co_return;
    auto& p = *user->UserProfileData;
    const RaceOrigin origin = race->Origin;

    // 1. The result.
    IRaceResultSource* source = ServiceLocator::Resolve<IRaceResultSource>();
    // Without a result source the race counts as lost.
    const bool result = source && source->CheckRaceResult();
    p.LastRaceMapResult = result;
    // Shared because the league rewards dialog is given the pointer itself. The steps below edit
    // this one list in place until it is credited.
    auto prizes = std::make_shared<Prizes>();
    Prizes firstTime;
    // Filled for series origins alone; other origins hand 0 to the lose dialog.
    int winsBefore = 0;
    RaceController* controller = RaceController::Instance();

    // 2. The bots' zone factors are undone.
    if (controller)
        for (BotCar* bot : controller->BotCars())
            if (bot && bot->controlComp) bot->controlComp->RecalculateParams(1, 1, 1, 1, 1);

    // 3. Rewards by origin.
    const bool tutorialCompleted = p.TutorialProgress == TutorialStage::COMPLETED;
    // Stays empty for other origins, and for a tour race whose metadata cannot be read as a
    // TourConfig. In that last case no tour reward or win is counted and the routine ends on the
    // map instead of a tour screen.
    std::optional<TourConfig> tourRow;
    if (origin == RaceOrigin::Tour) {
        try {
            tourRow = race->MetaData.get<TourConfig>();
        } catch (const std::exception& e) {
            Console::Error(std::string("[RaceScreenController] the tour race carries no tour row: ") + e.what());
        }
    }
    switch (origin) {
        case RaceOrigin::Tour:
            if (tourRow && controller) {
                int place = TourPlaceByTime(*controller);
                // A time-limited goal is not ranked by finish order alone: the result and the
                // distance covered between the triggers go into the place too.
                if (race->Goal.Type == RaceGoalType::TimeLimit)
                    place = PostRaceRules::TimeLimitTourPlace(result, TriggerProgress(*controller), place);
                // Runs for lost races as well, since the reward depends on the place. That is why
                // the lose branch further down can still have tour prizes to show.
                RaceRewardGenerators::GenerateReward(*prizes, firstTime, *tourRow, place,
                                                     static_cast<int>(controller->CarsList().size()));
            }
            break;
        case RaceOrigin::Tournament: RaceRewardGenerators::GenerateRewardTournament(*prizes, result); break;
        case RaceOrigin::Championship: {
            // The generator adds no prizes for a championship; this case just reports the end of
            // the race.
            prizes->clear();
            LogAppBasicEvent::Table parameters{{"Status", "ended"}};
            if (GlobalData::Configurations)
                for (const auto& row : GlobalData::Configurations->Championship)
                    if (p.ChampionshipLastID && std::to_string(row.id) == *p.ChampionshipLastID) {
                        parameters["Id"] = row.id;
                        parameters["Slot"] = row.slot;
                        // Leaves the loop over the rows, not the switch; the event is still sent
                        // below.
                        break;
                    }
            Send(LogAppEventType::Tournament, std::move(parameters));
            break;
        }
        case RaceOrigin::MonoSeries: {
            auto car = race->PlayerMember ? race->PlayerMember->CarData() : nullptr;
            DataModel::MonoSeriesProgressData* progress = nullptr;
            for (auto& entry : p.MonoSeriesData)
                if (car && car->Model && entry.carModel == car->Model) progress = &entry;
            // A car without a progress entry counts as having finished stage 0, so its first stage
            // is looked up and reported as 1.
            const int finished = progress ? progress->finishedId : 0;
            const auto& config = GlobalData::Configurations;
            const auto next = config ? PostRaceRules::MonoSeriesStage(config->MonoSeries, finished) : std::nullopt;
            // Reports the stage just driven, finished + 1: with finishedId 3 the event says 4, win
            // or lose. The local copy is used, so the update below does not affect it.
            Send(LogAppEventType::Monoseries, {{"Id", finished + 1},
                                               {"CarModel", car && car->Model ? *car->Model : ""},
                                               {"Status", "ended"},
                                               {"RaceType", next ? RaceGenerators::GetRaceOriginTextFromString(next->raceType) : ""},
                                               {"Result", ResultText(result)}});
            if (result) {
                // Takes the id from the stage's row when there is one, and otherwise counts up by
                // one, so 3 becomes 4.
                if (progress) progress->finishedId = next ? next->id : finished + 1;
                if (next) {
                    Prizes parsed;
                    ConfigurationsUtils::ParseResource(next->prize, &parsed);
                    // A prize text that yields no resource is logged and skipped, because front()
                    // on an empty list is undefined. From a longer result the first item is used.
                    if (parsed.empty())
                        Console::Error("[RaceScreenController] the prize of mono series row " + std::to_string(next->id) +
                                       " is no resource; it is left out");
                    else
                        prizes->push_back(parsed.front());
                }
                if (car && car->Model && CarContextManager::IsInstantiated()) CarContextManager::Instance()->UpdatePropertiesCar(*car->Model);
            }
            break;
        }
        case RaceOrigin::PVP: {
            RaceRewardGenerators::GenerateRewardPVP(*prizes, result);
            // The slot is optional, and so are its car data and race type. Gaps are reported as
            // empty text or 0, and a race type that does not convert falls back to auto_ before it
            // is turned into text.
            const auto& slot = p.PvpLastSlot;
            Send(LogAppEventType::Pvp, {{"CarModel", slot && slot->carData && slot->carData->Model ? *slot->carData->Model : ""},
                                        {"Prize", slot ? slot->rate.Id : ""},
                                        {"PrizeAmount", slot ? slot->rate.Amount : 0},
                                        {"Status", "ended"},
                                        {"RaceType", slot && slot->raceType ? OriginText(ConvertUtils::ConvertToEnum<RaceOrigin>(*slot->raceType).value_or(RaceOrigin::auto_)) : ""},
                                        {"Result", ResultText(result)}});
            break;
        }
        default:
            // A tutorial race replayed after the tutorial is done gives no league reward and sends
            // no event. The later steps still run for it.
            if (race->IsTutorialEnabled && tutorialCompleted) break;
            // The last argument is true while the profile is still at the first tutorial race,
            // which holds here because the stage is moved on after the dialogs.
            RaceRewardGenerators::GenerateRewardLeague(*prizes, result, race->complexity,
                                                       p.TutorialProgress == TutorialStage::FIRST_RACE);
            if (result && !race->IsTutorialEnabled) PostRaceRules::AddQueueCrate(p, *prizes);
            if (race->IsTutorialEnabled) {
                Send(LogAppEventType::TutorialRace, {{"Status", "ended"}, {"Result", ResultText(result)}});
                // Set on the user object, not in its profile data, and for tutorial races whether
                // won or lost.
                user->NeedSendToD2DTutorialFinish = true;
            } else {
                Send(LogAppEventType::Race, {{"RaceType", OriginText(origin)},
                                             {"Status", "ended"},
                                             {"Result", ResultText(result)},
                                             {"Complexity", static_cast<int>(race->complexity)},
                                             {"LaunchRaceType", p.SettingsRaceOrigin == "auto" ? "random" : "selected"},
                                             {"LaunchComplexityType", p.SettingsComplexity == "AUTO" ? "adaptive" : "selected"}});
            }
            break;
    }

    // 4. Progress by origin.
    if (origin == RaceOrigin::Tour && result && tourRow && GlobalData::Configurations) {
        // The number of missions in this mission's chapter. Rows with chapters 1, 1, 1, 2 and a
        // mission of chapter 1 give 3.
        const int rows = static_cast<int>(std::count_if(GlobalData::Configurations->Tour.begin(), GlobalData::Configurations->Tour.end(),
                                                        [&](const TourConfig& row) { return row.chapter == tourRow->chapter; }));
        PostRaceRules::CountTourWin(p, *tourRow, rows);
        // The saves that mark the mission won hold its one-time prize too: its dialog waits for
        // the player and pays out of this record, and a start finds what a quit left unpaid.
        FirstTimePrizes::Reserve(p, firstTime);
    } else if (origin == RaceOrigin::Tournament) {
        // A null result, when there is no current tournament data, leaves the tournament progress
        // as it was.
        if (auto data = UserProfileExtensions::GetCurrentTournamentData(p, "", 0)) {
            auto car = race->PlayerMember ? race->PlayerMember->CarData() : nullptr;
            const std::string model = car && car->Model ? *car->Model : "";
            if (result) {
                data->Progress += 1;
            } else {
                data->Lose += 1;
                // The search keeps a model from being listed twice when the same car loses again.
                if (std::find(data->UsedCars.begin(), data->UsedCars.end(), model) == data->UsedCars.end()) data->UsedCars.push_back(model);
            }
            // Written after a win and after a loss, replacing what was stored for this model.
            // Without a last set, an empty one is stored.
            data->UsedUCards[model] = data->lastUCardsSet.value_or(DataModel::CardSet{});
        }
    } else if (origin == RaceOrigin::PVP) {
        // A streak, not a total: 3 becomes 4 on a win and 0 on a loss.
        p.PvpWins = result ? p.PvpWins + 1 : 0;
    } else if (DataModel::SeriesProgressData* series = PostRaceRules::SeriesOf(p, origin)) {
        // Taken before CountWin can change the series, for the lose dialog to show.
        winsBefore = series->Wins;
        if (result) SeriesUtils::CountWin(*series);
    }

    // 5. What was picked up on the road.
    for (const auto& item : picked) DataModelUtils::AddOrUpdate(*prizes, item);

    // 6. League cups from the pool.
    if (PostRaceRules::CapLeaguePrize(*prizes, p.raceLeagueCupsValue, aborted)) Send(LogAppEventType::RaceLeagueCupsZero, {});

    // 7. Quests and missions.
    controller = RaceController::Instance();
    // Fetched step by step, as the controller, the car or its control may be absent. The drift,
    // nitro, distance and jump figures then count as 0.
    PlayerCar* playerCar = controller ? controller->GetPlayerCar() : nullptr;
    PlayerCarControl* player = playerCar ? playerCar->playerControl() : nullptr;
    const bool finished = controller && controller->IsPlayerFinishedRace();
    const float drift = player ? player->drifMetersTotal : 0;
    // Whole seconds go to the quests and sponsored missions: 3.6 is passed as 4.
    const float nitro = player ? std::round(player->totalNitroSeconds) : 0;
    auto playerCarData = race->PlayerMember ? race->PlayerMember->CarData() : nullptr;
    if (playerCarData)
        DataModelUtils::UpdateRaceResultQuestsAndMissions(result, finished, *playerCarData, origin, drift, nitro,
                                                          player ? player->totalMeters : 0,
                                                          player ? static_cast<float>(player->jumpCount) : 0);

    // 8. Car experience.
    const int finishDelta = PostRaceRules::AddCarExperience(*prizes, finished, result, tutorialCompleted);

    // 9, 10. Daily wins, saved.
    if (origin != RaceOrigin::Championship) p.DailyWinsTotal += result ? 1 : 0;
    // Covers series progress, quests and daily wins. The prizes are not credited yet; a second
    // save follows once they are.
    EventManager::DispatchEvent("SAVE_GAME");

    // 11. Sponsored missions.
    const int damage = controller ? controller->PlayerDamage() : 0;
    // One call per action. "win" and "win_in_a_row" pass a delta of 0, as the outcome itself
    // travels in the result argument.
    for (auto [action, delta] : {std::pair<const char*, float>{"finish", static_cast<float>(finishDelta)}, {"drift", drift},
                                 {"nitro", nitro}, {"no_collision", static_cast<float>(damage)}, {"win", 0.0f},
                                 {"win_in_a_row", 0.0f}})
        UserProfileExtensions::UpdateMissionSponsoredDeltaProgress(p, origin, result, action, delta);

    // 12. A time trial's record.
    if (origin == RaceOrigin::TimeTrials && result && race->Track && player) {
        DataModel::TrackRecordData* record = nullptr;
        for (auto& entry : p.TrackRecord)
            if (entry.Id == race->Track->Id) record = &entry;
        if (!record) {
            p.TrackRecord.push_back({});
            // The pointer is taken after push_back, which may move the vector's entries and would
            // leave an earlier pointer dangling.
            record = &p.TrackRecord.back();
            record->Id = race->Track->Id;
        }
        // Bonus seconds are taken off the measured time: 75 with a bonus of 5 is stored as 70.
        record->Time = player->finishElapsedTime - (controller ? controller->BonusTime() : 0);
    }

    // 13, 14. Credited or reserved; the result counted; saved.
    PostRaceRules::Credit(*user, origin, *prizes, playerCarData.get());
    // Must precede the rate-us check after the dialogs, which reads these counters and is meant to
    // see this race in them.
    p.Analytics.AddResults(result);
    EventManager::DispatchEvent("SAVE_GAME");
    // What the start paid (a PvP stake is written at once; fuel and tickets may be) is settled by
    // this result: it is written now, not with a later save that a kill on the dialogs would miss.
    if (const auto failure = UserProfileExtensions::SaveProfile(user))
        Console::Error("[RaceScreenController] the race's result was not saved: " + *failure);

    // 15. The grey backdrop.
    if (self && self->finishGrayBackground) self->finishGrayBackground->SetActive(true);

    // 16, 17. The result and reward dialogs.
    std::vector<Car*> cars = controller ? controller->CarsList() : std::vector<Car*>{};
    if (origin == RaceOrigin::Championship) {
        if (result && player && player->finishElapsedTime > 0 && p.ChampionshipLastID)
            NetworkUtils::UpdateTopPlayerChampTime(*p.ChampionshipLastID, player->finishElapsedTime, playerCarData);
        if (auto* championship = Open<IChampionshipResultDialog>(DialogNameConstants::CHAMPIONSHIP_RESULT)) {
            championship->Initialize(result, *race, cars);
            // The championship dialog is opened through its interface, which is cast to
            // DialogController to get something to wait on. If the cast fails, the sequence
            // continues at once.
            if (auto* dialog = dynamic_cast<DialogController*>(championship)) co_yield dialog->Wait();
        }
    } else if (result) {
        if (auto* dialog = Open<RaceWinController>(DialogNameConstants::RACE_WIN)) {
            dialog->Initialize(*race, cars);
            co_yield dialog->Wait();
        }
        if (origin == RaceOrigin::Tournament && !prizes->empty()) {
            if (auto* dialog = Open<RaceRewardsTournamentController>(DialogNameConstants::RACE_REWARDS_TOURNAMENT)) {
                dialog->Initialize(*prizes);
                co_yield dialog->Wait();
            }
        } else if (!prizes->empty()) {
            if (auto* dialog = Open<RaceRewardsLeagueController>(DialogNameConstants::RACE_REWARDS_LEAGUE)) {
                dialog->Initialize(prizes, result);
                co_yield dialog->Wait();
            }
        }
        // Filled by the tour generator alone. The items were already reserved in the profile
        // before the save, so this dialog comes last without putting them at risk.
        if (!firstTime.empty())
            if (auto* dialog = Open<DialogController>(DialogNameConstants::RACE_REWARDS_FIRST_TIME_PRIZES)) {
                if (auto* prizesDialog = dynamic_cast<IFirstTimeRewardsDialog*>(dialog)) prizesDialog->Initialize(firstTime);
                co_yield dialog->Wait();
            }
    } else {
        // A lost race may lower the adaptive difficulty. The profile was saved before this point,
        // so a change asks for another save.
        if (PostRaceRules::LowerAdaptiveComplexity(p, origin)) EventManager::DispatchEvent("SAVE_GAME");
        if (auto* dialog = Open<RaceLooseController>(DialogNameConstants::RACE_LOOSE)) {
            dialog->Initialize(*race, cars, winsBefore, nullptr);
            co_yield dialog->Wait();
        }
        if (origin == RaceOrigin::Tour && !prizes->empty())
            if (auto* dialog = Open<RaceRewardsLeagueController>(DialogNameConstants::RACE_REWARDS_LEAGUE)) {
                dialog->Initialize(*race, prizes, result);
                co_yield dialog->Wait();
            }
    }

    // 18. Rate us.
    if (!p.dontShowRateUsDialogs && PostRaceRules::RaisesRateUs(p.Analytics.CurrentSessionRaceResults, p.Analytics.RaceResults, result))
        user->needShowRateUsDialog = true;

    // 19. The tutorial moves on.
    const char* tutorialLine = nullptr;
    // The stage moves on after a lost race as well, since the result is not consulted. A null line
    // means the profile is in none of these four stages, and then nothing is logged or saved.
    switch (p.TutorialProgress) {
        case TutorialStage::FIRST_RACE: tutorialLine = "[RaceScreenController] Tutorial completed"; break;
        case TutorialStage::SECOND_RACE: tutorialLine = "[RaceScreenController] Tutorial second race completed"; break;
        case TutorialStage::THIRD_RACE: tutorialLine = "[RaceScreenController] Tutorial thrid race completed"; break;
        case TutorialStage::FOURTH_RACE: tutorialLine = "[RaceScreenController] Tutorial fourth race completed"; break;
        default: break;
    }
    if (tutorialLine) {
        Console::Log(tutorialLine, ConsoleChannelType::Default);
        p.TutorialProgress = TutorialExtensions::GetNext(p.TutorialProgress);
        EventManager::DispatchEvent("SAVE_GAME");
    }

    // 20 to 22. Splash, silence, the next screen.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (AudioController::IsInstantiated()) {
        AudioController::Instance()->StopAll();
        AudioController::Instance()->AudioListenerSetActive(true);
    }
    // Runs behind the splash shown above, so the player does not see the track disappear. The UI
    // controller is fetched again afterwards, as it may be gone once the wait is over.
    co_yield UiController::UnloadScenes();
    UiController* ui = UiController::Instance();
    if (!ui) co_return;
    if (origin == RaceOrigin::Tour && tourRow) {
        // A won mission that leaves TourLastMission at 0 leads to the chapter list. Otherwise the
        // player returns to the missions of the chapter just driven.
        if (result && p.TourLastMission == 0) {
            ui->ShowScreen(ScreenType::TourChaptersScreen, {}, false);
        } else {
            // Stays empty when no chapter row matches, and the missions screen is then opened with
            // an empty value.
            std::any chapter;
            if (GlobalData::Configurations)
                for (const auto& row : GlobalData::Configurations->TourChapters)
                    if (row.chapter == tourRow->chapter) chapter = row;
            ui->ShowScreen(ScreenType::TourMissionsScreen, chapter, false);
        }
        co_return;
    }
    // Reached by the other origins and by a tour race without a readable row.
    ui->ShowScreen(ScreenType::Map, {}, false);
}
