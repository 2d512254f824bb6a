/** @file street_race_names_test.cpp The names the street race factories give on the built-in tracks are exactly the published list. */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "engine/random.h"
#include "profile/user_data.h"
#include "race/generation/race_generators.h"
#include "race/generation/street_race_names.h"

namespace {

using Names = std::set<std::string>;

// The factories read the configurations and the profile through GlobalData, so both are set up
// before any race is built.
class StreetRaceNamesTest : public testing_support::GlobalsTest {
protected:
    StreetRaceNamesTest() {
        GlobalData::LoadConfigurations(true, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
    }
    // The profile is global, so it is dropped here to keep it from reaching the next test.
    ~StreetRaceNamesTest() override { GlobalData::UserProfile.reset(); }

    // Gives the track's table value for a kind. The test treats a value above 0 as "this track
    // runs that kind". Any kind without a case of its own reads the drift column.
    static int Column(const TrackConfig& track, RaceOrigin kind) {
        switch (kind) {
            case RaceOrigin::CrowdRaces: return track.race;
            case RaceOrigin::GhostRaces: return track.ghostrun;
            case RaceOrigin::TimeTrials: return track.timestrial;
            case RaceOrigin::DragRacers: return track.drag;
            case RaceOrigin::DragNRace: return track.dragnrace;
            default: return track.drift;
        }
    }

    // Builds one race through the factory of the given kind. The drift factory takes no track, so
    // the track argument has no effect there.
    std::shared_ptr<RaceData> Generate(RaceOrigin kind, ComplexityType complexity, const std::string& track) {
        const auto& config = *GlobalData::Configurations;
        auto player = ConfigurationsExtensions::ToCarData(config.Cars.front());
        RaceGenerators::Rivals rivals;
        // Three rivals cover the largest field, and they are made anew on each call because the
        // factories write lanes and replays into the members they get.
        for (int i = 0; i < 3; ++i)
            rivals.push_back(std::make_shared<RaceMember>(ConfigurationsExtensions::ToCarData(config.Cars.front()),
                                                          RaceMemberType::Bot));
        using namespace RaceGenerators;
        switch (kind) {
            case RaceOrigin::CrowdRaces: return GenerateRaceCrowdRaces(player, rivals, complexity, false, track);
            case RaceOrigin::GhostRaces: return GenerateGhostRun(player, rivals, complexity, false, track);
            case RaceOrigin::TimeTrials: return GenerateRaceTimeTrials(player, rivals, complexity, false, track);
            case RaceOrigin::DragRacers: return GenerateRaceDragRacers(player, rivals, complexity, false, track);
            case RaceOrigin::DragNRace: return GenerateDragNRace(player, rivals, complexity, false, track);
            default: return GenerateRaceDriftTrains(player, rivals, complexity, false);
        }
    }
};

// Names are gathered over all tracks, difficulties and seeds of a kind and then compared as whole
// sets. The test therefore fails both when a factory gives an unlisted name and when a listed name
// does not turn up.
TEST_F(StreetRaceNamesTest, EveryKindOnEveryTrackOfItsKindGivesExactlyItsListedNames) {
    ASSERT_TRUE(GlobalData::Configurations);
    for (const auto& listed : StreetRaceNames::All()) {
        const std::string kind = ConvertUtils::ConvertToString(listed.kind);
        int tracks = 0;
        Names replays, traffic, obstacles, presets;
        for (const auto& row : GlobalData::Configurations->Tracks) {
            // A track that does not run this kind would add names that do not belong to it.
            if (Column(row, listed.kind) <= 0) continue;
            ++tracks;
            for (ComplexityType complexity : RaceGenerators::Complexities) {
                // The names are random picks, so a single seed would miss some and the set
                // comparison would fail for lack of draws.
                for (unsigned seed = 1; seed <= 30; ++seed) {
                    engine::Random::Seed(seed);
                    // Drift trains go by the rotation alone, which walks every drift track in turn.
                    const auto race = Generate(listed.kind, complexity, row.id);
                    ASSERT_TRUE(race) << kind << " on " << row.id;
                    if (listed.kind != RaceOrigin::DriftTrains) {
                        EXPECT_EQ(race->Track->Id, row.id);
                    }
                    // A drift race may be on another track than the row of the loop, so the track
                    // really raced is looked up by id and its own column is checked.
                    const auto raced = std::find_if(GlobalData::Configurations->Tracks.begin(),
                                                    GlobalData::Configurations->Tracks.end(),
                                                    [&](const TrackConfig& t) { return t.id == race->Track->Id; });
                    ASSERT_NE(raced, GlobalData::Configurations->Tracks.end()) << race->Track->Id;
                    EXPECT_GT(Column(*raced, listed.kind), 0) << kind << " raced on " << race->Track->Id;
                    for (const auto& bot : race->BotMembers) replays.insert(bot->Replay);
                    // Traffic and obstacle sets are optional, and an empty one is not collected. A
                    // missing preset is collected as "", so it would have to be listed to pass.
                    if (!race->Track->TrafficSet.empty()) traffic.insert(race->Track->TrafficSet);
                    if (!race->Track->ObstaclesSet.empty()) obstacles.insert(race->Track->ObstaclesSet);
                    presets.insert(race->prerenderSettings.value_or(""));
                }
            }
        }
        // If no track ran the kind, the four sets would be empty and would match empty lists
        // without testing anything.
        EXPECT_GT(tracks, 0) << "no built-in track runs " << kind;
        EXPECT_EQ(replays, Names(listed.replays.begin(), listed.replays.end())) << kind;
        EXPECT_EQ(traffic, Names(listed.trafficSets.begin(), listed.trafficSets.end())) << kind;
        EXPECT_EQ(obstacles, Names(listed.obstacleSets.begin(), listed.obstacleSets.end())) << kind;
        EXPECT_EQ(presets, Names(listed.presets.begin(), listed.presets.end())) << kind;
    }
    EXPECT_TRUE(errors.entries.empty());
}

}  // namespace
