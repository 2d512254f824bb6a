/** @file race_generators_config.cpp Races from configuration rows (tour, career, tutorial, mono series, championship, test drive) and from the profile (brake, donuts, debug, duel). */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "engine/log.h"
#include "engine/random.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_look.h"
#include "profile/car_data_extensions_params.h"
#include "race/car_data_extensions_race.h"
#include "race/generation/generator_support.h"
#include "race/generation/race_generators.h"
#include "race/generation/replay_utils.h"
#include "race/generation/series_utils_race.h"
#include "race/track/track_utility.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace RaceGenerators {

using namespace Support;

namespace {

// Linear search by exact id; the result points into the shared configuration, so it must not be
// kept past a reload of the rows. Null means no such row.
const BotConfig* FindBot(std::string_view id) {
    for (const auto& row : GlobalData::Configurations->Bots)
        if (row.id == id) return &row;
    return nullptr;
}

// Names the row in Fault messages: chapter 2, number 5 reads "2-5".
std::string TourRowName(const TourConfig& c) { return std::to_string(c.chapter) + "-" + std::to_string(c.number); }

// One rival's columns gathered under its number. The strings are references into the TourConfig,
// so a TourRival must not outlive that row, and the reference members also make it copyable but
// not assignable: a vector of them can grow but cannot be sorted.
struct TourRival {
    int n;
    const std::string& bot;
    const std::string& cog;
    const std::string& lane;
    const std::string& startTime;
    const std::string& replay;
};

// Turns the three parallel column groups into a list so that they can be checked and applied in
// one loop. Empty groups are included; the caller decides what they mean.
std::vector<TourRival> TourRivals(const TourConfig& c) {
    return {{1, c.rival1, c.rival1cog, c.rival1Trajectory, c.rival1StartTime, c.rival1Replay},
            {2, c.rival2, c.rival2cog, c.rival2Trajectory, c.rival2StartTime, c.rival2Replay},
            {3, c.rival3, c.rival3cog, c.rival3Trajectory, c.rival3StartTime, c.rival3Replay}};
}

// A cell holding nothing but blanks counts as empty, in line with the trimming done before the
// numbers are parsed.
bool Filled(const std::string& text) { return !ConfigText::Trim(text).empty(); }

/// Held to the int range: a configured cog may be any whole number.
int RoundHalfEven(double v) {
    // Under the default rounding mode a tie goes to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4. The clamp has to come before the cast, since converting an out-of-range double to
    // int is undefined.
    return static_cast<int>(std::clamp(std::nearbyint(v), static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// Without a player, PlayerMember is not created here. The generators below that write to
// PlayerMember straight after this call therefore need a non-null player.
std::shared_ptr<RaceData> NewRace(RaceOrigin origin, std::shared_ptr<DataModel::CarData> player) {
    auto race = std::make_shared<RaceData>();
    race->Origin = origin;
    if (player) race->PlayerMember = std::make_shared<RaceMember>(std::move(player), RaceMemberType::Player);
    return race;
}

/// The title text of a row, on one line in upper case: it is stored ready to show.
std::string OneLineTitle(const std::string& key) {
    // The result is translated text, not a key, although callers store it in TitleKey. Each
    // line-break character becomes one space, so a "\r\n" pair leaves two.
    std::string text = LocalizationManager::Get(key);
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return ToUpperText(text);
}

}  // namespace

// Works in two passes: the first validates the row and collects the filled rivals, the second
// makes a car for each and hands out the settings. A null result means the race was refused; no
// half-built race is returned.
std::shared_ptr<RaceData> GenerateRace(const TourConfig& c, std::shared_ptr<DataModel::CarData> player) {
    const std::string name = TourRowName(c);
    // Rival n's settings go to bot n - 1, so the rivals fill from the first; check it all before
    // anything is drawn.
    std::vector<TourRival> rivals;
    // Remembers that an empty cog was seen. Rivals 1 and 2 filled with 3 empty is accepted, as is
    // a row with no rivals at all, but an empty rival 1 followed by a filled rival 2 is refused.
    bool gap = false;
    for (const auto& rival : TourRivals(c)) {
        const std::string field = "rival" + std::to_string(rival.n);
        if (!Filled(rival.cog)) {
            gap = true;
            continue;
        }
        if (gap) {
            Fault("Tour", name, field + "cog", "set while an earlier rival's cog is empty");
            return nullptr;
        }
        // This check and the bot lookup below it are what allow the second pass to dereference the
        // parsed cog and the FindBot result without testing them again.
        if (!ConfigText::ParseInt(ConfigText::Trim(rival.cog))) {
            Fault("Tour", name, field + "cog", "'" + rival.cog + "' is no whole number");
            return nullptr;
        }
        if (!FindBot(rival.bot)) {
            Fault("Tour", name, field, "no Bots row '" + rival.bot + "'");
            return nullptr;
        }
        rivals.push_back(rival);
    }
    const auto start = StartType(c.startType, "Tour", name);
    if (!start) return nullptr;
    // The number is cast straight to CarVisualMode further down, so it has to be within the enum's
    // range before that.
    if (c.rivalsMode < 0 || c.rivalsMode > static_cast<int>(CarVisualMode::INVISIBLE_GHOTS)) {
        Fault("Tour", name, "rivalsMode", std::to_string(c.rivalsMode) + " is no car look (0 to 3)");
        return nullptr;
    }
    auto track = GenerateTrackData(c.trackId);
    if (!track) return nullptr;

    // The player is copied here rather than moved because the rival cars below are still generated
    // from it.
    auto race = NewRace(RaceOrigin::Tour, player);
    race->prerenderSettings = c.prerender;
    race->DescriptionKey = c.desc;
    race->TitleKey = c.title;
    // Any text other than "drag" or "drift", including an empty cell, gives a regular race.
    race->Type = c.raceType == "drag" ? RaceType::Drag : c.raceType == "drift" ? RaceType::Drift : RaceType::Regular;
    race->Track = track;
    track->ObstaclesSet = c.obstaclesSet;
    track->ObstaclesDensity = c.obstaclesDensity;
    track->TrafficSet = c.trafficSet;
    track->TrafficLanesData = GenerateTrafficUsingLanes(c.trafficLanesDensity);
    track->BotParametersTrigger = c.botTrigger == 1;
    race->MetaData = RowJson(c);
    race->StartType = *start;
    GenerateNitroLanes(*race, c.nitroLanesAmount, 1, 20);
    GenerateBonusPrizes(*race, c.prizesAmount);
    race->Goal = GenerateRaceGoal(c.goal);
    // Takes the goal built on the line before and the track, so both must exist by now.
    ApplyGoalCheckpointSet(race->Goal, *track);
    race->PlayerMember->TrajectoryId = c.playerTrajectory;
    race->PlayerMember->TimeOffset = c.startTime;

    Rivals bots;
    for (const auto& rival : rivals) {
        const int cog = *ConfigText::ParseInt(ConfigText::Trim(rival.cog));
        // The rival's car is asked for within five percent either side of the configured cog: 1000
        // gives 950 to 1050, and 250 gives 238 to 262 because both ends are ties that round to
        // even.
        const int low = RoundHalfEven(cog * 0.95);
        const int high = RoundHalfEven(cog * 1.05);
        // One car is requested per rival, each with its own window. A single empty result abandons
        // the whole race, which keeps bots and rivals the same length for the pairing below.
        auto made = SeriesUtils::GenerateRangeRivals(player, low, high, 1);
        if (made.empty()) {
            Fault("Tour", name, "rival" + std::to_string(rival.n) + "cog", "no rival car could be made");
            return nullptr;
        }
        engine::Log::Info("TOUR GEN BOT: [" + std::to_string(low) + ".." + std::to_string(cog) + ".." +
                          std::to_string(high) + "] final: " + std::to_string(CarDataExtensions::GetCog(*made.front())));
        bots.push_back(made.front());
    }
    // Orders the cars from highest to lowest cog, so the settings of rival 1 go to the strongest
    // car whichever column it was made for. With cars of 300, 400 and 350, rival 1's lane, replay
    // and name land on the 400 car. Equal cogs keep their column order.
    std::stable_sort(bots.begin(), bots.end(), [](const auto& a, const auto& b) {
        return CarDataExtensions::GetCog(*a) > CarDataExtensions::GetCog(*b);
    });
    // Pairs by position: both lists have one entry per filled rival, and the order of bots is now
    // by strength.
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        const TourRival& rival = rivals[i];
        RaceMember& bot = *bots[i];
        bot.TrajectoryId = rival.lane;
        bot.IsGhost = static_cast<CarVisualMode>(c.rivalsMode);
        // "auto" is a marker, not a replay name: it sets IsAuto and leaves Replay untouched. Any
        // other text is stored as the replay.
        if (rival.replay == "auto") bot.IsAuto = true;
        else bot.Replay = rival.replay;
        // An empty or unreadable start time counts as 0 and does not stop the race.
        bot.TimeOffset = ConfigText::ParseFloat(ConfigText::Trim(rival.startTime)).value_or(0.0f);
        // The Bots row supplies the name, avatar and look, while the car's strength stays that of
        // the generated car. If the row has no filename or its car cannot be read, the generated
        // look is kept.
        const BotConfig& row = *FindBot(rival.bot);
        if (bot.Info) bot.Info->Nickname = row.name;
        SetAvatar(bot, row.icon);
        if (!row.filename.empty() && bot.CarData())
            if (auto look = ConfigurationsExtensions::ToCarData(row, kRaceCarTime)) CarDataExtensions::CopyVisuals(*bot.CarData(), *look);
        race->BotMembers.push_back(bots[i]);
    }
    return race;
}

// Builds the race without opponents; BotMembers stays unfilled here, and the career rivals come
// from GenerateRivals for the caller to add, as GenerateRaceTutorial does.
std::shared_ptr<RaceData> GenerateRace(const CareerConfig& c, std::shared_ptr<DataModel::CarData> player) {
    const std::string name = std::to_string(c.number);
    // Each step runs only if the one before gave a value, so a set start implies that traffic and
    // obstacles are set too. That is why the single test below is enough before both are
    // dereferenced.
    const auto traffic = Draw(c.trafficSet, "Career", name, "trafficSet");
    const auto obstacles = traffic ? Draw(c.obstaclesSet, "Career", name, "obstaclesSet") : std::nullopt;
    const auto start = obstacles ? StartType(c.startType, "Career", name) : std::nullopt;
    if (!start) return nullptr;
    auto track = GenerateTrackData(c.trackId);
    if (!track) return nullptr;
    auto race = NewRace(RaceOrigin::Career, std::move(player));
    race->StartType = *start;
    race->MetaData = RowJson(c);
    race->TitleKey = c.title;
    race->DescriptionKey = c.text;
    race->PlayerMember->TimeOffset = c.startTime;
    race->PlayerMember->TrajectoryId = c.playerTrajectory;
    race->Track = track;
    SetTrafficOnAllLanes(*track, *traffic);
    track->ObstaclesSet = *obstacles;
    // The jammer needs at least two police entries, the second being its charge speed. With one
    // entry or none it is off and the speed is 0; an unreadable second entry leaves it on with
    // speed 0.
    track->Jammer = c.police.size() > 1;
    track->JammerChargeSpeed = track->Jammer ? ConfigText::ParseFloat(ConfigText::Trim(c.police[1])).value_or(0.0f) : 0.0f;
    track->TimesOfDay = c.timesOfDay;
    track->BotParametersTrigger = false;
    race->Goal = GenerateRaceGoal(c.goal);
    ApplyGoalCheckpointSet(race->Goal, *track);
    return race;
}

// Makes one bot per configured rival. An empty list means the row has no rivals, while nullopt
// means a rival was refused, so callers have to tell the two apart.
std::optional<Rivals> GenerateRivals(const CareerConfig& c, const std::shared_ptr<DataModel::CarData>& player) {
    const std::string name = std::to_string(c.number);
    Rivals rivals;
    int n = 0;
    for (const RivalConfig& r : c.GetAllRivalsConfig()) {
        // Counted from 1 so that the field named in a fault matches the rival's number.
        const std::string field = "rival" + std::to_string(++n);
        const BotConfig* row = FindBot(r.botId);
        if (!row) {
            Fault("Career", name, field, "no Bots row '" + r.botId + "'");
            return std::nullopt;
        }
        // The first two numbers are read by index below, so a shorter list is refused; further
        // entries are ignored.
        if (r.parameters.size() < 2) {
            Fault("Career", name, field + "Params", "two numbers (power side, weight) are needed");
            return std::nullopt;
        }
        auto car = ConfigurationsExtensions::ToCarData(*row, kRaceCarTime);
        if (!car) {
            Fault("Bots", row->id, "filename", "the bot's car cannot be read");
            return std::nullopt;
        }
        // Generated bot details serve as the base, then the nickname and avatar are replaced with
        // those of the row.
        auto info = std::make_shared<RaceMemberInfo>(RaceMemberInfo::GenerateBot());
        info->Nickname = row->name;
        auto member = std::make_shared<RaceMember>(car, RaceMemberType::Bot, info);
        member->TimeOffset = r.startTime;
        member->TrajectoryId = r.trajectoryName;
        member->Replay = r.replay;
        SetAvatar(*member, row->icon);
        // The parameters are built from the player's car, not from the bot's own car, so the rival
        // is measured against the player. Without a player the default parameters are used.
        member->Parameters = player ? std::make_shared<RaceMemberParameters>(*player) : std::make_shared<RaceMemberParameters>();
        auto& p = *member->Parameters;
        // One number drives the four performance coefficients and the other the weight: {0.9, 1.1}
        // sets power, nitro, grip and gearbox to 0.9 and weight to 1.1.
        p.PowerCoeff = p.NitroCoeff = p.GripCoeff = p.GearboxCoeff = r.parameters[0];
        p.WeightCoeff = r.parameters[1];
        rivals.push_back(std::move(member));
    }
    return rivals;
}

std::shared_ptr<RaceData> GenerateRaceTutorial(std::shared_ptr<DataModel::CarData> player) {
    const auto& rows = GlobalData::Configurations->Career;
    if (rows.empty()) {
        Fault("Career", "1", "number", "no row for the tutorial race");
        return nullptr;
    }
    // The tutorial is the first Career row by position; its number is not looked at.
    const CareerConfig& c = rows.front();
    // Must come before GenerateRace, which takes the player by move and leaves this pointer empty.
    auto rivals = GenerateRivals(c, player);
    if (!rivals) return nullptr;
    auto race = GenerateRace(c, std::move(player));
    if (!race) return nullptr;
    // These settings have to follow GenerateRace, because it writes the start type, the bot
    // trigger and the traffic from the row and would otherwise overwrite the tutorial's own.
    race->IsTutorialEnabled = true;
    race->StartType = RaceStartType::CameraOnTail;
    race->PlayerMember->Replay = std::string(ReplayUtils::kTutorialReplay);
    race->Track->BotParametersTrigger = true;
    for (auto& rival : *rivals) race->BotMembers.push_back(rival);
    SetTrafficOnAllLanes(*race->Track, "tutorial");
    race->prerenderSettings = "CrowdRaces4";
    return race;
}

// The rival is made by the caller and changed in place here, so anyone else holding the same
// member sees its new lane, start time and replay.
std::shared_ptr<RaceData> GenerateRace(const MonoSeriesConfig& c, std::shared_ptr<DataModel::CarData> player,
                                       std::shared_ptr<RaceMember> rival) {
    const std::string name = std::to_string(c.id);
    if (!rival) {
        Fault("MonoSeries", name, "rivalTrajectory", "no rival was prepared for the race");
        return nullptr;
    }
    // The same chain as for a career race: a value in start stands for all four draws before it,
    // which are then dereferenced without further tests.
    const auto trackId = Draw(c.track, "MonoSeries", name, "track");
    const auto traffic = trackId ? Draw(c.trafficSet, "MonoSeries", name, "trafficSet") : std::nullopt;
    const auto obstacles = traffic ? Draw(c.obstaclesSet, "MonoSeries", name, "obstaclesSet") : std::nullopt;
    const auto replay = obstacles ? Draw(c.rivalReplay, "MonoSeries", name, "rivalReplay") : std::nullopt;
    const auto start = replay ? StartType(c.startType, "MonoSeries", name) : std::nullopt;
    if (!start) return nullptr;
    auto track = GenerateTrackData(*trackId);
    if (!track) return nullptr;
    auto race = NewRace(RaceOrigin::MonoSeries, std::move(player));
    race->StartType = *start;
    race->Track = track;
    race->PlayerMember->TrajectoryId = c.playerTrajectory;
    race->PlayerMember->TimeOffset = c.playerStartTime;
    race->Goal = RaceGoal();
    race->DescriptionKey = "monoseries_race_description";
    race->TitleKey = OneLineTitle(c.title);
    SetTrafficOnAllLanes(*track, *traffic);
    track->ObstaclesSet = *obstacles;
    // Sets the type and the prerender per kind. A raceType outside these three leaves Type,
    // prerenderSettings and StartMinigame at the defaults of RaceData.
    if (c.raceType == "drag") {
        race->Type = RaceType::Drag;
        race->prerenderSettings = "DragRacers2";
    } else if (c.raceType == "crowdrace") {
        race->Type = RaceType::Regular;
        race->prerenderSettings = "CrowdRaces2";
    } else if (c.raceType == "dragnrace") {
        race->Type = RaceType::Regular;
        race->prerenderSettings = "DriftTrains2F";
    }
    if (c.raceType == "drag" || c.raceType == "crowdrace" || c.raceType == "dragnrace") race->StartMinigame = false;
    // The rival is written to only after the last early return, so a refused race leaves the
    // caller's member as it was.
    rival->TrajectoryId = c.rivalTrajectory;
    rival->TimeOffset = c.rivalStartTime;
    rival->Replay = *replay;
    race->BotMembers.push_back(std::move(rival));
    return race;
}

// Fills in the track, player and texts but adds no opponent and sets no goal; whoever needs them
// must add them to the result.
std::shared_ptr<RaceData> GenerateChampionshipRace(const ChampionshipConfig& c, std::shared_ptr<DataModel::CarData> player) {
    const std::string name = std::to_string(c.id);
    const auto traffic = Draw(c.trafficSet, "Championship", name, "trafficSet");
    const auto obstacles = traffic ? Draw(c.obstaclesSet, "Championship", name, "obstaclesSet") : std::nullopt;
    const auto start = obstacles ? StartType(c.startType, "Championship", name) : std::nullopt;
    if (!start) return nullptr;
    auto track = GenerateTrackData(c.track);
    if (!track) return nullptr;
    auto race = NewRace(RaceOrigin::Championship, std::move(player));
    race->StartType = *start;
    race->Track = track;
    race->PlayerMember->TrajectoryId = c.playerTrajectory;
    race->PlayerMember->TimeOffset = c.startTime;
    race->DescriptionKey = "championship_race_description";
    race->TitleKey = OneLineTitle(c.title);
    SetTrafficOnAllLanes(*track, *traffic);
    track->ObstaclesSet = *obstacles;
    // Unlike the mono series, the three kinds share one prerender setting, and only "drag" changes
    // the type to Drag. Other kinds keep the defaults.
    if (c.raceType == "drag" || c.raceType == "crowdrace" || c.raceType == "dragnrace") {
        race->Type = c.raceType == "drag" ? RaceType::Drag : RaceType::Regular;
        race->StartMinigame = false;
        race->prerenderSettings = "TimeLimit";
    }
    return race;
}

// An unknown car is reported through an error event and gives a default RaceData instead of null,
// so a null test does not tell the caller that this happened.
std::shared_ptr<RaceData> GenerateRace(const TestDriveConfig& c) {
    const auto& config = GlobalData::Configurations;
    const auto model = config->Cars_dic.find(c.car);
    if (model == config->Cars_dic.end()) {
        GameErrorEvent error(LocalizationManager::Get("error_config_not_found", {"car " + c.car}));
        EventManager::DispatchEvent(error);
        return std::make_shared<RaceData>();
    }
    auto car = ConfigurationsExtensions::ToCarData(*model->second, kRaceCarTime);
    car->Id = model->second->id;  // a car on loan, under its model's name
    // The loaned car gets the least experience of the level row with index 50 as its FinishCount.
    // If that row is absent the error is dispatched, but the race is still built with the count
    // the car already had.
    const auto level = std::find_if(config->CarLevels.begin(), config->CarLevels.end(),
                                    [](const CarLevelConfig& row) { return row.index == 50; });
    if (level != config->CarLevels.end()) {
        car->FinishCount = level->minExp;
    } else {
        GameErrorEvent error(LocalizationManager::Get("error_config_not_found", {"level 50 for test drive " + c.car}));
        EventManager::DispatchEvent(error);
    }
    car->Stars = 5;
    // Stars and FinishCount were just changed directly, so cached values are cleared before the
    // car is used or copied.
    car->ClearCache();

    auto race = NewRace(RaceOrigin::TestDrive, car);
    race->PlayerMember->TrajectoryId = "lane_4";
    // Copied after the level and stars are set, so the opponent drives an equal car. It is a
    // separate object, which lets it take the id "bot" without renaming the player's car.
    auto botCar = std::make_shared<DataModel::CarData>(*car);
    botCar->Id = "bot";
    auto bot = std::make_shared<RaceMember>(botCar, RaceMemberType::Bot);
    bot->TrajectoryId = "lane_3";
    bot->Replay = "lane_4_to_34_01";
    race->BotMembers.push_back(bot);
    race->StartType = RaceStartType::Standing;
    race->MetaData = RowJson(c);
    race->Track = GenerateTrackData(std::string());
    SetTrafficOnAllLanes(*race->Track, "all_lanes_00");
    race->Track->BotParametersTrigger = false;
    return race;
}

std::shared_ptr<RaceData> GenerateRaceBrake(std::shared_ptr<DataModel::CarData> player) {
    auto track = GenerateTrackData(TrackUtility::GetTrack(RaceOrigin::BrakeRaces));
    if (!track) return nullptr;
    auto race = NewRace(RaceOrigin::BrakeRaces, std::move(player));
    race->StartType = RaceStartType::Standing;
    race->Type = RaceType::Brake;
    race->Track = track;
    const DataModel::ProfileData* profile = GlobalData::Profile();
    // For brake races the metadata is the number of wins so far, not a configuration row; without
    // a profile it is 0.
    race->MetaData = profile ? profile->SeriesBrakeRaces.Wins : 0;
    return race;
}

std::optional<DonutsData> GenerateRaceDonuts() {
    const auto& rows = GlobalData::Configurations->Donuts;
    if (rows.empty()) {
        Fault("Donuts", "-", "id", "no rows");
        return std::nullopt;
    }
    const DataModel::ProfileData* profile = GlobalData::Profile();
    // The row wanted is the one after the wins: 3 wins ask for id 4, and no profile asks for id 1.
    // When that id does not exist, as after the last stage, the last row is used again.
    const int wanted = (profile ? profile->SeriesDonuts.Wins : 0) + 1;
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const DonutsConfig& r) { return r.id == wanted; });
    const DonutsConfig& row = found != rows.end() ? *found : rows.back();
    DonutsData data;
    // "OnePoint" and an empty cell keep the default type of DonutsData. An unknown text does the
    // same but is reported, and the race still goes ahead.
    if (row.type == "TwoPoints") data.type = DonutsType::TwoPoints;
    else if (!row.type.empty() && row.type != "OnePoint")
        Fault("Donuts", std::to_string(row.id), "type", "'" + row.type + "' is neither OnePoint nor TwoPoints");
    data.toWin = row.nDonut;
    return data;
}

// Offers the models of the player's active cars, leaving out event cars, and starts the race once
// one is chosen.
CarFilter GenerateFilterDonuts(std::function<void(std::shared_ptr<DataModel::CarData>, const DonutsData&)> start) {
    CarFilter filter;
    const auto& user = GlobalData::UserProfile;
    if (user)
        for (const auto& car : user->Cars) {
            if (!car || !car->IsActive || !car->Model) continue;
            // A car with no stock configuration stays in the list, since it is dropped only when a
            // configuration is found and marks it as an event car.
            const CarConfig* model = ConfigurationsExtensions::GetStockConfiguration(*car);
            if (model && ConfigurationsExtensions::IsEventCar(*model)) continue;
            filter.models.push_back(*car->Model);
        }
    // The callback captures nothing but start and reads the profile again when a model is picked,
    // so it does not depend on pointers that were valid when the filter was built.
    filter.onSelected = [start = std::move(start)](const std::string& model) {
        if (model.empty() || !start) return;
        const auto& user = GlobalData::UserProfile;
        if (!user) return;
        for (const auto& car : user->Cars)
            if (car && car->Model == model) {
                // The donuts data is made at the moment of choice and so reflects the wins at that
                // time. If there is none, start is not called. The first car with the chosen model
                // is taken and the search ends.
                if (const auto data = GenerateRaceDonuts()) start(car, *data);
                return;
            }
    };
    return filter;
}

std::shared_ptr<RaceData> GenerateDebugRace(const std::string& trackId, std::shared_ptr<DataModel::CarData> player,
                                            const std::vector<std::string>& botIds) {
    auto track = GenerateTrackData(trackId);
    if (!track) return nullptr;
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    auto race = NewRace(RaceOrigin::Random, player);
    race->StartType = RaceStartType::Standing;
    race->Track = track;
    race->PlayerMember->TrajectoryId = "lane_1";
    for (const auto& id : botIds) {
        std::shared_ptr<DataModel::CarData> car;
        if (const BotConfig* row = FindBot(id)) car = ConfigurationsExtensions::ToCarData(*row, kRaceCarTime);
        // An unknown id or an unreadable bot car falls back to the first car in the garage, then
        // to the player's car. With neither, that bot is left out and the race goes on.
        if (!car) {
            // The stand-in is a copy: the saved car keeps its own identifier.
            const auto& first = user && !user->Cars.empty() && user->Cars.front() ? user->Cars.front() : player;
            if (!first) continue;
            car = std::make_shared<DataModel::CarData>(*first);
        }
        car->Id = car->Model.value_or("");
        auto info = std::make_shared<RaceMemberInfo>(RaceMemberInfo::GenerateBot());
        // Shown over the bot's car: its model's name, not its id.
        info->Nickname = LocalizationManager::Get("car_" + car->Model.value_or(""));
        auto member = std::make_shared<RaceMember>(car, RaceMemberType::Bot, info);
        member->TrajectoryId = "lane_1";
        // The avatar is drawn at random from the rival bots and need not belong to the bot that
        // was asked for.
        if (const auto rows = ConfigurationsExtensions::RivalBots(*config); !rows.empty())
            SetAvatar(*member, Extensions::GetRandom(rows).icon);
        race->BotMembers.push_back(std::move(member));
    }
    race->TitleKey = "randomrace_title_debug";
    race->DescriptionKey = "randomrace_text_debug";
    return race;
}

namespace {

// Returns the garage's own car, not a copy, or null when there is no profile or no car.
std::shared_ptr<DataModel::CarData> StrongestCar() {
    const auto& user = GlobalData::UserProfile;
    std::shared_ptr<DataModel::CarData> best;
    int bestCog = 0;
    if (!user) return best;
    for (const auto& car : user->Cars) {
        if (!car) continue;
        const int cog = CarDataExtensions::GetCog(car.get(), false, true);
        // The test for an empty best lets the first car in whatever its cog, even 0. The strict
        // comparison means the earlier of two equal cars wins.
        if (!best || cog > bestCog) {
            best = car;
            bestCog = cog;
        }
    }
    return best;
}

}  // namespace

// Makes a random bot whose parameters are built from the player's strongest car and then varied
// within the configured ranges.
std::shared_ptr<RaceMember> GenerateDuelRival() {
    const auto reference = StrongestCar();
    if (!reference) {
        Console::Error("[RaceGenerators] GenerateDuelRival: the player has no car");
        return nullptr;
    }
    std::vector<float> stats;
    bool malformed = false;
    for (const auto& part : ConfigurationsExtensions::GetConstantArray("raceRegularRivalStats")) {
        if (const auto v = ConfigText::ParseFloat(ConfigText::Trim(part))) stats.push_back(*v);
        else malformed = true;
    }
    // One unreadable part is enough to refuse the constant, even if four others were read, because
    // skipping it would shift the later numbers into the wrong range. Parts after the fourth have
    // no effect.
    if (malformed || stats.size() < 4) {
        Fault("Constants", "raceRegularRivalStats", "value", "four numbers (power side min, max, weight min, max)");
        return nullptr;
    }
    const auto bots = ConfigurationsExtensions::RivalBots(*GlobalData::Configurations);
    if (bots.empty()) {
        Fault("Bots", "-", "id", "no bot to race a duel");
        return nullptr;
    }
    const BotConfig row = Extensions::GetRandom(bots);
    auto car = ConfigurationsExtensions::ToCarData(row, kRaceCarTime);
    if (!car) {
        Fault("Bots", row.id, "filename", "the bot's car cannot be read");
        return nullptr;
    }
    auto rival = std::make_shared<RaceMember>(car, RaceMemberType::Bot);
    rival->TrajectoryId = "lane_3";
    rival->Parameters = std::make_shared<RaceMemberParameters>(*reference);
    auto& p = *rival->Parameters;
    // A single draw is shared by the four coefficients, so the rival is better or worse in all of
    // them together; weight gets its own draw. With 0.9 and 1.0 as the first pair, a draw of 0.95
    // goes to all four.
    p.PowerCoeff = p.NitroCoeff = p.GripCoeff = p.GearboxCoeff = engine::Random::Range(stats[0], stats[1]);
    p.WeightCoeff = engine::Random::Range(stats[2], stats[3]);
    return rival;
}

std::shared_ptr<RaceData> GenerateDuelRace() {
    // The player races the same car that GenerateDuelRival measures the rival against, as both
    // calls pick it from the garage in the same way.
    auto reference = StrongestCar();
    if (!reference) {
        Console::Error("[RaceGenerators] GenerateDuelRace: the player has no car");
        return nullptr;
    }
    auto rival = GenerateDuelRival();
    if (!rival) return nullptr;
    auto race = NewRace(RaceOrigin::Duel, reference);
    race->StartType = RaceStartType::Moving;
    race->Track = GenerateTrackData(std::string());
    race->Goal = RaceGoal();
    race->PlayerMember->TrajectoryId = "lane_2";
    race->BotMembers.push_back(rival);
    race->TitleKey = "duel_title";
    race->DescriptionKey = "duel_race_description";
    return race;
}

}  // namespace RaceGenerators
