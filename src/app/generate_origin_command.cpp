/** @file generate_origin_command.cpp The origin race factories and the reward rules, called from the command line. */
#include "app/generate_origin_command.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "app/command_session.h"
#include "competition/pvp_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/text_parse.h"
#include "core/event_manager.h"
#include "engine/random.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "race/generation/race_generators.h"
#include "race/generation/race_reward_generators.h"
#include "race/generation/series_utils_race.h"
#include "race/race_record.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/global_settings.h"

namespace GenerateOriginCommand {

namespace {

// Builds one race or one set of prizes from command-line options with the game's own generators
// and prints it to the output stream, while messages go to the error stream. RunRace and
// RunRewards first check the options, then seed the random numbers, load configuration and
// profile, and open a CommandSession that gathers the errors raised by the generators. RunRace
// also needs a player car and saves the profile if that was asked for; RunRewards never saves.
// They return 0 on success, 1 when loading, building or saving fails, and 2 for a wrong option or
// row.
constexpr std::array<std::string_view, 11> kKinds{"Tour",      "Career", "Tutorial", "MonoSeries", "Championship", "TestDrive",
                                                  "Brake",     "Debug",  "Duel",     "PVP",        "Tournament"};

/// The built-in configuration and the data folder's profile (a new one when there is none).
std::shared_ptr<UserData> Load(std::ostream& err) {
    if (!GlobalData::LoadConfigurations(true, true) || !GlobalData::Configurations) {
        err << "nightlane: the built-in configuration cannot be read\n";
        return nullptr;
    }
    GlobalSettings::Initialize();
    std::string loadError;
    std::shared_ptr<UserData> profile = GlobalData::LoadProfile(loadError);
    // A missing profile with an empty loadError is the ordinary first run and passes silently;
    // with a text it is reported. In both cases the command goes on with a new profile.
    if (!profile) {
        if (!loadError.empty()) err << "nightlane: " << loadError << "; a new profile is used\n";
        profile = CommandSession::NewProfile();
    }
    // The global and the returned pointer share one object. Generators that take no profile
    // argument read the global, so changes made through either are seen by both.
    GlobalData::UserProfile = profile;
    return profile;
}

// A default time_point is the clock's epoch, so a car built with it does not depend on when the
// command runs.
constexpr std::chrono::system_clock::time_point kStandInTime{};

/// The chosen model (the player's car of it, else a stand-in under the model's name), the active
/// car, else the first configured car. A player without cars gets the stand-in into the garage
/// while the command runs (`lent`), as the races from the profile need one.
std::shared_ptr<DataModel::CarData> PlayerCar(UserData& profile, const std::optional<std::string>& modelId,
                                              std::ostream& err, int& code, bool& lent) {
    const auto& config = *GlobalData::Configurations;
    const CarConfig* model = nullptr;
    if (modelId) {
        const auto found = config.Cars_dic.find(*modelId);
        // A configured model with active below 1 is treated like an unknown one, so a model that
        // is switched off cannot be raced by naming it.
        if (found == config.Cars_dic.end() || found->second->active < 1) {
            err << "nightlane: unknown car model '" << *modelId << "'\n";
            code = 2;
            return nullptr;
        }
        model = found->second;
        // An owned car of the model wins over a newly built one, so its own state enters the race.
        // With several of the same model, the first in the garage is taken.
        for (const auto& car : profile.Cars)
            if (car && car->Model == model->id) return car;
    } else if (auto active = UserProfileExtensions::GetActiveCar(profile)) {
        return active;
    }
    if (!model) {
        // Reached when no model was named and the player has no active car; the first active row
        // in table order is used.
        for (const auto& row : config.Cars)
            if (row.active >= 1) {
                model = &row;
                break;
            }
    }
    if (!model) {
        err << "nightlane: the configuration has no car for the player\n";
        code = 1;
        return nullptr;
    }
    auto car = ConfigurationsExtensions::ToCarData(*model, kStandInTime);
    car->Id = model->id;
    car->IsActive = true;
    // Lending depends on the garage, not on the choice: a player with two cars who names a third
    // model gets that car for the race, but it is not put into the garage and lent stays false.
    // The caller must remove a lent car before the profile is saved.
    lent = profile.Cars.empty();
    if (lent) profile.Cars.push_back(car);
    return car;
}

// Finds a row by the text that the id function makes from it. Without a wanted id the first row is
// the default; an unknown id or an empty table gives null. The pointer leads into the table
// itself, so it lasts only as long as the table is not changed.
template <typename Row, typename Id>
const Row* FindRow(const std::vector<Row>& rows, const std::optional<std::string>& wanted, Id id) {
    if (rows.empty()) return nullptr;
    if (!wanted) return &rows.front();
    for (const auto& row : rows)
        if (id(row) == *wanted) return &row;
    return nullptr;
}

// Splits at commas, trims each part and drops empty ones: "a, b,,c" gives a, b and c. A text of
// blanks and commas gives an empty list.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // For the last part comma is npos, which makes the length huge, and substr cuts it to the
        // end of the text. After a trailing comma start equals the size, which substr still
        // accepts and answers with an empty view.
        const std::string id(ConfigText::Trim(std::string_view(text).substr(start, comma - start)));
        if (!id.empty()) ids.push_back(id);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// The errors gathered from the generators say more than the caller's general text, which is
// printed only when there are none. Returns 1, so callers can return the result directly.
int Failed(const CommandSession& listener, std::ostream& err, const std::string& what) {
    for (const auto& text : listener.errors) err << "nightlane: " << text << '\n';
    if (listener.errors.empty()) err << "nightlane: " << what << '\n';
    return 1;
}

// Writes the profile only if something asked for it during the session. 0 means saved or nothing
// to save; another value is the exit code.
int Saved(const CommandSession& listener, const std::shared_ptr<UserData>& profile, std::ostream& err) {
    if (!listener.saveAsked) return 0;
    if (const auto failure = UserProfileExtensions::SaveProfile(profile)) {
        err << "nightlane: the profile cannot be saved: " << *failure << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

// The comparison is exact, so "PVP" is a kind and "pvp" is not. A kind added to the table also
// needs its branch in RunRace, otherwise no race is built and the command reports a failure.
bool IsOriginKind(std::string_view kind) { return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end(); }

std::string OriginKinds() {
    std::string list;
    for (auto kind : kKinds) list += (list.empty() ? "" : ", ") + std::string(kind);
    return list;
}

int RunRace(const RaceOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& kind = options.kind;
    if (!IsOriginKind(kind)) {
        err << "nightlane: unknown race kind '" << kind << "'\n";
        return 2;
    }
    if (options.progress && kind != "Tournament") {
        err << "nightlane: --progress goes with the kind Tournament\n";
        return 2;
    }
    if (options.progress && *options.progress < 0) {
        err << "nightlane: --progress needs a step of 0 or more\n";
        return 2;
    }
    if (options.track && kind != "Debug") {
        err << "nightlane: --track goes with the kinds of the street races and Debug\n";
        return 2;
    }
    // Seeding comes before loading and choosing the car, so random draws made in those steps
    // repeat with the same seed too.
    if (options.seed) engine::Random::Seed(*options.seed);
    auto profile = Load(err);
    if (!profile) return 1;
    const auto& config = *GlobalData::Configurations;
    int code = 0;
    bool lent = false;
    auto player = PlayerCar(*profile, options.car, err, code, lent);
    if (!player) return code;

    // Must exist before any generator runs, because errors and save requests raised before it
    // would not be gathered.
    CommandSession listener;
    using namespace RaceGenerators;
    std::shared_ptr<RaceData> race;
    // Reports the missing row and yields the exit code in one go. Without --row the name is
    // printed empty, which happens when the table itself has no rows.
    const auto noRow = [&](const char* table) {
        err << "nightlane: the table " << table << " has no row '" << options.row.value_or("") << "'\n";
        return 2;
    };
    if (kind == "Tour") {
        const auto* row = FindRow(config.Tour, options.row, [](const TourConfig& r) {
            return std::to_string(r.chapter) + "-" + std::to_string(r.number);
        });
        if (!row) return noRow("Tour (rows are chapter-number, as 1-3)");
        race = GenerateRace(*row, player);
    } else if (kind == "Career") {
        const auto* row = FindRow(config.Career, options.row, [](const CareerConfig& r) { return std::to_string(r.number); });
        if (!row) return noRow("Career");
        race = GenerateRace(*row, player);
        if (race) {
            // Career rivals come from a second generator and are appended to the race. If that one
            // fails, the whole race is dropped rather than written without them.
            const auto rivals = GenerateRivals(*row, player);
            if (!rivals) race = nullptr;
            else race->BotMembers.insert(race->BotMembers.end(), rivals->begin(), rivals->end());
        }
    } else if (kind == "Tutorial") {
        race = GenerateRaceTutorial(player);
    } else if (kind == "MonoSeries") {
        const auto* row = FindRow(config.MonoSeries, options.row, [](const MonoSeriesConfig& r) { return std::to_string(r.id); });
        if (!row) return noRow("MonoSeries");
        // The mono-series dialog prepares the rival at the series' first strength.
        const int cog = row->cog.empty() ? 100 : row->cog.front();
        // The rival may be up to 5 percent weaker or stronger, in whole numbers rounded down: a
        // cog of 250 gives the range 237 to 262. A series without strengths uses 100, hence 95 to
        // 105.
        const auto rivals = SeriesUtils::GenerateRangeRivals(player, cog * 95 / 100, cog * 105 / 100, 1);
        race = GenerateRace(*row, player, rivals.empty() ? nullptr : rivals.front());
    } else if (kind == "Championship") {
        const auto* row =
            FindRow(config.Championship, options.row, [](const ChampionshipConfig& r) { return std::to_string(r.id); });
        if (!row) return noRow("Championship");
        race = GenerateChampionshipRace(*row, player);
    } else if (kind == "TestDrive") {
        const auto* row = FindRow(config.TestDrive, options.row, [](const TestDriveConfig& r) { return std::to_string(r.nWin); });
        if (!row) return noRow("TestDrive (rows are nWin)");
        race = GenerateRace(*row);
        // This generator is not given the player's car, so it must supply one from the row; a race
        // without a player member counts as failed.
        if (race && !race->PlayerMember) race = nullptr;
    } else if (kind == "Brake") {
        race = GenerateRaceBrake(player);
    } else if (kind == "Debug") {
        // For this kind --row is a comma-separated list of bot ids instead of a table row. Without
        // it the first three configured bots are used, or fewer if the table is shorter.
        std::vector<std::string> bots = options.row ? SplitIds(*options.row) : std::vector<std::string>{};
        if (!options.row)
            for (std::size_t i = 0; i < 3 && i < config.Bots.size(); ++i) bots.push_back(config.Bots[i].id);
        race = GenerateDebugRace(options.track.value_or(config.Tracks.empty() ? "" : config.Tracks.front().id), player, bots);
    } else if (kind == "Duel") {
        race = GenerateDuelRace();
    } else if (kind == "PVP") {
        const auto number = ConfigText::ParseInt(options.row.value_or("1"));
        if (!number || *number < 1 || *number > 3) {
            err << "nightlane: a PvP slot is 1, 2 or 3, not '" << options.row.value_or("") << "'\n";
            return 2;
        }
        // Slots count from 1 on the command line and from 0 in the enum, so slot 3 becomes value
        // 2. The range check above keeps the cast within the three slots.
        const auto which = static_cast<PvpSlotEnum>(*number - 1);
        auto& slots = profile->UserProfileData->PvpSlots;
        auto found = std::find_if(slots.begin(), slots.end(), [&](const PvpSlot& s) { return s.slot == which; });
        if (found == slots.end()) {
            slots.push_back(PvpUtils::GetPvpRival(which));
            // push_back may move the vector's storage and leave found dangling, so it is taken
            // anew from the end.
            found = slots.end() - 1;
            // Asks for a save so that the new rival stays in its slot and the next run meets the
            // same one.
            EventManager::DispatchEvent("SAVE_GAME");
        }
        race = GeneratePvpRace(*found, player);
        if (race) {
            // The race keeps its slot for the reward, as a race started from the PvP dialog does.
            profile->UserProfileData->PvpLastSlot = std::make_shared<PvpSlot>(*found);
            EventManager::DispatchEvent("SAVE_GAME");
        }
    } else if (kind == "Tournament") {
        const auto* row = FindRow(config.Tournament, options.row, [](const TournamentConfig& r) { return std::to_string(r.id); });
        if (!row) return noRow("Tournament");
        // The rivals read the current tournament record: it is set to the step asked for, and put
        // back afterwards, so the player's own tournament is not moved.
        auto& data = *profile->UserProfileData;
        const auto keptId = data.CurrentTournamentID;
        const auto keptList = data.SeriesTournaments;
        data.CurrentTournamentID = std::to_string(row->id);
        const auto record = UserProfileExtensions::GetCurrentTournamentData(data, std::string(), 0);
        if (options.progress) record->Progress = *options.progress;
        // A copy taken after the step is set, so the generator receives the record with the
        // requested progress.
        const DataModel::TournamentData used = *record;
        race = GenerateRace(*row, used, player);
        // Restored before the save further down, which could otherwise write the borrowed
        // tournament id into the player's profile.
        data.CurrentTournamentID = keptId;
        data.SeriesTournaments = keptList;
    }
    // The stand-in never joins the saved garage.
    if (lent) std::erase(profile->Cars, player);
    if (!race) return Failed(listener, err, "no " + kind + " race could be built");
    // Saving precedes the output, so a run that fails to save prints no race and a caller never
    // reads a record together with exit code 1.
    if (const int saved = Saved(listener, profile, err)) return saved;
    std::string record = RaceRecord::Write(*race);
    // Makes sure that the record ends with a line break, without doubling one that is already
    // there.
    if (record.empty() || record.back() != '\n') record += '\n';
    out << record;
    out.flush();
    return 0;
}

int RunRewards(const RewardOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& origin = options.origin;
    if (origin != "Tour" && origin != "Tournament" && origin != "PVP" && origin != "League") {
        err << "nightlane: unknown reward origin '" << origin << "' (one of Tour, Tournament, PVP, League)\n";
        return 2;
    }
    if (options.result != "win" && options.result != "loss") {
        err << "nightlane: --result is win or loss, not '" << options.result << "'\n";
        return 2;
    }
    const bool won = options.result == "win";
    // Past this check the tour branches may dereference row, place and cars freely; the next check
    // refuses these options for the other origins instead of ignoring them.
    if (origin == "Tour" && (!options.row || !options.place || !options.cars)) {
        err << "nightlane: a tour reward needs --row CHAPTER-NUMBER, --place P and --cars N\n";
        return 2;
    }
    if (origin != "Tour" && (options.row || options.place || options.cars)) {
        err << "nightlane: --row, --place and --cars go with the origin Tour\n";
        return 2;
    }
    if (options.complexity && origin != "League") {
        err << "nightlane: --complexity goes with the origin League\n";
        return 2;
    }
    // With 2 cars, place 3 is refused and place 2 passes.
    if (origin == "Tour" && (*options.place < 1 || *options.cars < 0 || (*options.cars > 0 && *options.place > *options.cars))) {
        err << "nightlane: --place counts from 1 and is at most --cars (0 cars reads as four)\n";
        return 2;
    }
    ComplexityType complexity = ComplexityType::NORMAL;
    if (options.complexity) {
        // The flag is needed because complexity already holds NORMAL as the default, so its value
        // alone cannot show whether the name was found.
        bool known = false;
        for (const auto& [value, name] : kComplexityTypeNames)
            if (name == *options.complexity) {
                complexity = value;
                known = true;
            }
        if (!known) {
            err << "nightlane: unknown difficulty '" << *options.complexity << "' (one of VERY_EASY, NORMAL, HARD, AUTO)\n";
            return 2;
        }
    }
    if (options.seed) engine::Random::Seed(*options.seed);
    auto profile = Load(err);
    if (!profile) return 1;
    CommandSession listener;
    RaceRewardGenerators::Prizes prizes;
    // Filled only by the tour rules, which separate the prizes of a first completion; the other
    // origins leave it empty and it is not printed for them.
    RaceRewardGenerators::Prizes firstTime;
    if (origin == "Tour") {
        const auto* row = FindRow(GlobalData::Configurations->Tour, options.row, [](const TourConfig& r) {
            return std::to_string(r.chapter) + "-" + std::to_string(r.number);
        });
        if (!row) {
            err << "nightlane: the table Tour has no row '" << *options.row << "' (rows are chapter-number, as 1-3)\n";
            return 2;
        }
        RaceRewardGenerators::GenerateReward(prizes, firstTime, *row, *options.place, *options.cars);
    } else if (origin == "Tournament") {
        RaceRewardGenerators::GenerateRewardTournament(prizes, won);
    } else if (origin == "PVP") {
        RaceRewardGenerators::GenerateRewardPVP(prizes, won);
    } else {
        // Taken from the loaded profile, so the same options can pay differently for a player who
        // is still at the first race.
        const bool tutorial = profile->UserProfileData->TutorialProgress == TutorialStage::FIRST_RACE;
        if (complexity == ComplexityType::AUTO) {
            // As the post-race sequence: the race's own difficulty was resolved when it started.
            err << "nightlane: an AUTO race pays no cups; the map's preview for the next win: "
                << RaceGenerators::GetPrizeCupForNextWin(false, ComplexityType::AUTO) << '\n';
        }
        RaceRewardGenerators::GenerateRewardLeague(prizes, won, complexity, tutorial);
    }
    // Errors are shown but do not change the exit code here, unlike in RunRace, and the prizes
    // gathered so far are still printed.
    for (const auto& text : listener.errors) err << "nightlane: " << text << '\n';
    // Nothing is kept: what the rules note in the profile (a booster's daily use, the tutorial's
    // crate slot) belongs to a race that was not run.
    out << "prizes:\n";
    for (const auto& item : prizes) out << "  " << item.Id << ' ' << item.Amount << '\n';
    // For a tour the second heading is printed even when its list is empty, so the output keeps
    // the same shape.
    if (origin == "Tour") {
        out << "first-time prizes:\n";
        for (const auto& item : firstTime) out << "  " << item.Id << ' ' << item.Amount << '\n';
    }
    out.flush();
    return 0;
}

}  // namespace GenerateOriginCommand
