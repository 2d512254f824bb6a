/** @file generate_race_command.cpp Loading what a street race factory needs, calling it and printing its record. */
#include "app/generate_race_command.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/command_session.h"
#include "app/generate_origin_command.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "engine/random.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "race/generation/race_generators.h"
#include "race/race_record.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/global_settings.h"

namespace GenerateRaceCommand {

namespace {

// Builds one street race from a seed and prints its record. Run checks the options, seeds, loads
// the configuration and profile into GlobalData, picks the player's car and three rivals,
// generates, saves if needed and prints last. The helpers read the configuration from GlobalData,
// so it has to be loaded before they are called. This array is the single list of accepted kinds:
// the error text, the name lookup and the check on the automatic choice are built on it.
constexpr std::array<RaceOrigin, 6> kStreetKinds{RaceOrigin::CrowdRaces, RaceOrigin::GhostRaces, RaceOrigin::TimeTrials,
                                                 RaceOrigin::DragRacers, RaceOrigin::DragNRace, RaceOrigin::DriftTrains};

// Every kind brings its own trailing separator, so "auto" can be appended directly.
std::string KindList() {
    std::string list;
    for (RaceOrigin kind : kStreetKinds) list += ConvertUtils::ConvertToString(kind) + ", ";
    return list + "auto";
}

// The match is exact, including case. "auto" gives none just as an unknown name does, which is why
// Run tests for it separately.
std::optional<RaceOrigin> StreetKind(std::string_view name) {
    for (RaceOrigin kind : kStreetKinds)
        if (ConvertUtils::ConvertToString(kind) == name) return kind;
    return std::nullopt;
}

/// Only the difficulties a factory takes: `AUTO` is the race button's to resolve.
std::optional<ComplexityType> RaceComplexity(std::string_view name) {
    for (const auto& [value, text] : kComplexityTypeNames)
        if (text == name && value != ComplexityType::AUTO) return value;
    return std::nullopt;
}

/// Cars the command makes up are stamped at a fixed time, so the same seed and profile print the
/// same record whenever they run.
constexpr std::chrono::system_clock::time_point kStandInTime{};

/// A car the player does not own stands in under its model's name, not a fresh identifier.
std::shared_ptr<DataModel::CarData> StandInCar(const CarConfig& model) {
    auto car = ConfigurationsExtensions::ToCarData(model, kStandInTime);
    // The conversion can give null, so the identifier is replaced only on a car that exists.
    if (car) car->Id = model.id;
    return car;
}

std::shared_ptr<DataModel::CarData> PlayerCar(const UserData& profile, const CarConfig* model) {
    if (model) {
        // The first owned car of the model wins when the player has several; empty entries are
        // skipped.
        for (const auto& car : profile.Cars)
            if (car && car->Model == model->id) return car;
        return StandInCar(*model);
    }
    if (auto active = UserProfileExtensions::GetActiveCar(profile)) return active;
    const auto& cars = GlobalData::Configurations->Cars;
    return cars.empty() ? nullptr : StandInCar(cars.front());
}

/// Stand-ins for the rivals a launcher prepares.
std::optional<RaceGenerators::Rivals> MakeRivals(std::ostream& err) {
    const auto bots = ConfigurationsExtensions::RivalBots(*GlobalData::Configurations);
    if (bots.empty()) {
        err << "nightlane: the configuration has no bots to race against\n";
        return std::nullopt;
    }
    RaceGenerators::Rivals rivals;
    // The draws are separate and the list is not reduced, so one bot can appear more than once.
    // With a single bot in the list, all three rivals are that bot.
    for (int i = 0; i < 3; ++i) {
        const BotConfig bot = Extensions::GetRandom(bots);
        auto car = ConfigurationsExtensions::ToCarData(bot, kStandInTime);
        // One unreadable car fails the whole set, so a returned set has exactly three rivals.
        if (!car) {
            err << "nightlane: the car of bot '" << bot.id << "' cannot be read\n";
            return std::nullopt;
        }
        rivals.push_back(std::make_shared<RaceMember>(car, RaceMemberType::Bot));
    }
    return rivals;
}

std::shared_ptr<RaceData> Generate(RaceOrigin kind, std::shared_ptr<DataModel::CarData> player,
                                   const RaceGenerators::Rivals& rivals, ComplexityType complexity,
                                   const std::string& track) {
    using namespace RaceGenerators;
    // As the map's launchers call them: never as an automatic race.
    switch (kind) {
        case RaceOrigin::CrowdRaces: return GenerateRaceCrowdRaces(std::move(player), rivals, complexity, false, track);
        case RaceOrigin::GhostRaces: return GenerateGhostRun(std::move(player), rivals, complexity, false, track);
        case RaceOrigin::TimeTrials: return GenerateRaceTimeTrials(std::move(player), rivals, complexity, false, track);
        case RaceOrigin::DragRacers: return GenerateRaceDragRacers(std::move(player), rivals, complexity, false, track);
        case RaceOrigin::DragNRace: return GenerateDragNRace(std::move(player), rivals, complexity, false, track);
        // This factory takes no track, hence the refusal of --track for DriftTrains in Run.
        case RaceOrigin::DriftTrains: return GenerateRaceDriftTrains(std::move(player), rivals, complexity, false);
        // Not reached for a kind from kStreetKinds; Run reports the null as a race that could not
        // be built.
        default: return nullptr;
    }
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) {
    const bool automatic = options.kind == "auto";
    const std::optional<RaceOrigin> fixedKind = StreetKind(options.kind);
    if (!automatic && !fixedKind) {
        err << "nightlane: unknown race kind '" << options.kind << "' (one of " << KindList() << ", "
            << GenerateOriginCommand::OriginKinds() << ")\n";
        return 2;
    }
    ComplexityType complexity = ComplexityType::NORMAL;
    if (options.complexity) {
        if (automatic) {
            err << "nightlane: --complexity cannot be used with auto: the race button chooses the difficulty\n";
            return 2;
        }
        const auto chosen = RaceComplexity(*options.complexity);
        if (!chosen) {
            err << "nightlane: unknown difficulty '" << *options.complexity << "' (one of VERY_EASY, NORMAL, HARD)\n";
            return 2;
        }
        complexity = *chosen;
    }
    // Comparing the optional with a kind is false while it is empty, so "auto" with a track passes
    // this check.
    if (options.track && fixedKind == RaceOrigin::DriftTrains) {
        err << "nightlane: --track cannot be used with DriftTrains: drift trains choose their own track\n";
        return 2;
    }
    // Seeded before the load and the rival draws, so that whatever is drawn from here on follows
    // from the seed. Without the option the generator is left as it stands.
    if (options.seed) engine::Random::Seed(*options.seed);

    // The pointer is tested as well as the result, because everything below dereferences it.
    if (!GlobalData::LoadConfigurations(true, true) || !GlobalData::Configurations) {
        err << "nightlane: the built-in configuration cannot be read\n";
        return 1;
    }
    const CarConfig* model = nullptr;
    if (options.car) {
        // This check returns 2 like the other option errors but has to wait for the configuration,
        // which holds the known models.
        const auto& cars = GlobalData::Configurations->Cars_dic;
        const auto found = cars.find(*options.car);
        if (found == cars.end()) {
            err << "nightlane: unknown car model '" << *options.car << "'\n";
            return 2;
        }
        model = found->second;
    }

    // The file paths are set before the profile is read from the data folder.
    GlobalSettings::Initialize();
    std::string loadError;
    std::shared_ptr<UserData> profile = GlobalData::LoadProfile(loadError);
    if (!profile) {
        // An empty error text with no profile means there was nothing to report, so the new
        // profile is used without a message.
        if (!loadError.empty()) err << "nightlane: " << loadError << "; a new profile is used\n";
        profile = CommandSession::NewProfile();
    }
    GlobalData::UserProfile = profile;

    // Has to exist before the generators run: it gathers the errors and the save request that are
    // read further down.
    CommandSession listener;
    // CrowdRaces only fills the variable for "auto"; the branch below replaces it.
    RaceOrigin kind = fixedKind.value_or(RaceOrigin::CrowdRaces);
    if (automatic) {
        // The counter moves before the kind and difficulty are asked for. It changes only in
        // memory here; the save near the end keeps it, so a run that fails before that does not
        // use up a turn.
        profile->UserProfileData->SettingsRaceButtonStartCounter += 1;
        kind = RaceGenerators::GetSettingsRaceOrigin();
        complexity = RaceGenerators::GetSettingsRaceComplexity();
        // Turning the kind into text and back serves as a membership test against kStreetKinds.
        if (!StreetKind(ConvertUtils::ConvertToString(kind))) {
            err << "nightlane: the race settings fix the kind '" << ConvertUtils::ConvertToString(kind)
                << "', which is no street race\n";
            return 1;
        }
    }

    auto player = PlayerCar(*profile, model);
    if (!player) {
        err << "nightlane: the configuration has no car for the player\n";
        return 1;
    }
    const auto rivals = MakeRivals(err);
    if (!rivals) return 1;

    // A track that was not given is passed on as the empty text.
    const auto race = Generate(kind, player, *rivals, complexity, options.track.value_or(std::string()));
    if (!race) {
        // Reasons gathered during generation come first; the general message is used only when
        // there are none.
        for (const auto& text : listener.errors) err << "nightlane: " << text << '\n';
        if (listener.errors.empty())
            err << "nightlane: no " << ConvertUtils::ConvertToString(kind) << " race could be built\n";
        return 1;
    }

    // The round robin and the track rotation moved on and are saved at once, as the game saves
    // on each change, so a reader that stops early does not cost the next run its turn.
    if (listener.saveAsked || automatic) {
        // Saving comes before printing, so a failed save returns 1 with nothing on the output.
        if (const auto failure = UserProfileExtensions::SaveProfile(profile)) {
            err << "nightlane: the profile cannot be saved: " << *failure << '\n';
            return 1;
        }
    }
    std::string record = RaceRecord::Write(*race);
    // The emptiness test comes first because back() on an empty string is undefined.
    if (record.empty() || record.back() != '\n') record += '\n';
    out << record;
    out.flush();
    return 0;
}

}  // namespace GenerateRaceCommand
