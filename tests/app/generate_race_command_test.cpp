/** @file generate_race_command_test.cpp `nightlane --generate-race`: printed records, the race button's walk through saved profiles, and refused arguments. */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/generate_race_command.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_save.h"
#include "race/race_record.h"

namespace {

/// Options as typed: an empty text is an option left out.
GenerateRaceCommand::Options Args(std::string kind, std::string complexity = "", std::string track = "",
                                  std::string car = "", std::optional<std::uint64_t> seed = std::nullopt) {
    // An empty text becomes nullopt here, so Args("auto") leaves out complexity, track and car,
    // while Args("GhostRaces", "", "", other, 1) gives a car but no difficulty or track.
    auto given = [](std::string text) { return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text)); };
    // The values are given by position: kind, complexity, track, car, seed. The seed passes
    // through unchanged, so 0 counts as given.
    return {std::move(kind), given(std::move(complexity)), given(std::move(track)), given(std::move(car)), seed};
}

// The command runs inside the test process, so a test can check the exit code, both texts and the
// profile left in the data folder.
class GenerateRace : public testing_support::GlobalsTest {
protected:
    // The profile is held by a global that outlives the test. This body runs before the destructor
    // of GlobalsTest, so the profile is let go while the base fixture still stands.
    ~GenerateRace() override { GlobalData::UserProfile.reset(); }

    struct Outcome {
        int code;
        std::string out, err;
    };
    // Printed text and error text go to separate streams, which lets a test require that a refused
    // call leaves the first one empty.
    Outcome Run(GenerateRaceCommand::Options options) {
        std::ostringstream out, err;
        const int code = GenerateRaceCommand::Run(options, out, err);
        return {code, out.str(), err.str()};
    }
    /// What the next run will load from the data folder.
    std::shared_ptr<UserData> Saved() {
        // The error text is dropped: a null result is all the tests look at, and it fails their
        // ASSERT_TRUE(saved) or meets the EXPECT_FALSE after the refusals.
        std::string error;
        return GlobalData::LoadProfile(error);
    }
};

TEST_F(GenerateRace, PrintsARecordThatReadsBackAsTheSameRace) {
    const auto run = Run(Args("CrowdRaces", "NORMAL", "", "", 7));
    ASSERT_EQ(run.code, 0) << run.err;
    const auto race = RaceRecord::Read(run.out, "stdout");
    // Comparing with == inside EXPECT_TRUE keeps a failure short. EXPECT_EQ would print both
    // records in full.
    EXPECT_TRUE(RaceRecord::Write(*race) == run.out) << "the record written again differs from the one printed";
    EXPECT_EQ(race->Origin, RaceOrigin::CrowdRaces);
    EXPECT_EQ(race->complexity, ComplexityType::NORMAL);
    EXPECT_EQ(race->BotMembers.size(), 2u);
    ASSERT_TRUE(race->PlayerMember);

    // The track rotation moved on and was saved.
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    // This was the first run on this data folder, so the list holds one entry, the track of the
    // race just printed.
    EXPECT_EQ(saved->UserProfileData->TracksRace, (std::vector<std::string>{race->Track->Id}));
}

TEST_F(GenerateRace, EveryKindAndDifficultyPrintsAReadableRecord) {
    // Six kinds with three difficulties make 18 runs on one data folder. The seed is the same
    // throughout, so a failing pair can be run again from the kind and difficulty in its message.
    for (const char* kind : {"CrowdRaces", "GhostRaces", "TimeTrials", "DragRacers", "DragNRace", "DriftTrains"}) {
        for (const char* complexity : {"VERY_EASY", "NORMAL", "HARD"}) {
            const auto run = Run(Args(kind, complexity, "", "", 3));
            ASSERT_EQ(run.code, 0) << kind << " " << complexity << ": " << run.err;
            const auto race = RaceRecord::Read(run.out, "stdout");
            EXPECT_EQ(ConvertUtils::ConvertToString(race->Origin), kind);
            // The table pairs each value with its name, and the search goes from name to value. A
            // name that is not in the table gives end(), which the assertion below stops before it
            // is dereferenced.
            const auto named = std::find_if(kComplexityTypeNames.begin(), kComplexityTypeNames.end(),
                                            [&](const auto& entry) { return entry.second == complexity; });
            ASSERT_NE(named, kComplexityTypeNames.end());
            EXPECT_EQ(race->complexity, named->first);
        }
    }
}

TEST_F(GenerateRace, TheCarAndTheTrackAreThoseAskedFor) {
    auto run = Run(Args("GhostRaces", "", "highway", "", 1));
    ASSERT_EQ(run.code, 0) << run.err;
    auto race = RaceRecord::Read(run.out, "stdout");
    EXPECT_EQ(race->Track->Id, "highway");
    EXPECT_EQ(race->complexity, ComplexityType::NORMAL) << "the default difficulty";
    // This run named no car, so the model is the command's own choice. It is kept to compare with
    // the car asked for next.
    const std::string first = race->PlayerMember->CarData()->Model.value_or("");

    const std::string other = GlobalData::Configurations->Cars.back().id;
    // Without this guard the second half could pass for the wrong reason: if the car chosen by
    // default were also the last in the configuration, the option could be ignored unnoticed.
    ASSERT_NE(other, first);
    run = Run(Args("GhostRaces", "", "", other, 1));
    ASSERT_EQ(run.code, 0) << run.err;
    race = RaceRecord::Read(run.out, "stdout");
    EXPECT_EQ(race->PlayerMember->CarData()->Model, other);
}

TEST_F(GenerateRace, AutoWalksTheRaceButtonsRoundRobinAcrossRuns) {
    // A player past the tutorial, saved as the game would have left it.
    ASSERT_TRUE(GlobalData::LoadConfigurations(true, true));
    GlobalSettings::Initialize();
    auto profile = std::make_shared<UserData>();
    profile->UserProfileData->TutorialProgress = TutorialStage::COMPLETED;
    // SaveProfile gives a result that tests false when the save went well. The runs below depend
    // on this file, since it carries the completed tutorial.
    ASSERT_FALSE(UserProfileExtensions::SaveProfile(profile));

    std::vector<std::pair<RaceOrigin, ComplexityType>> starts;
    for (int i = 0; i < 6; ++i) {
        // Each run gets another seed, 0 to 5, yet the expected order is fixed: the walk comes from
        // the counters saved in the profile, not from chance.
        const auto run = Run(Args("auto", "", "", "", static_cast<std::uint64_t>(i)));
        ASSERT_EQ(run.code, 0) << run.err;
        const auto race = RaceRecord::Read(run.out, "stdout");
        starts.emplace_back(race->Origin, race->complexity);
    }
    using O = RaceOrigin;
    const auto VE = ComplexityType::VERY_EASY;
    // The first five starts go through five kinds at VERY_EASY. The sixth comes back to CrowdRaces
    // and moves the difficulty on to NORMAL. DriftTrains has no place in this walk, although it
    // can be asked for by name.
    EXPECT_EQ(starts, (std::vector<std::pair<RaceOrigin, ComplexityType>>{{O::CrowdRaces, VE},
                                                                          {O::GhostRaces, VE},
                                                                          {O::TimeTrials, VE},
                                                                          {O::DragNRace, VE},
                                                                          {O::DragRacers, VE},
                                                                          {O::CrowdRaces, ComplexityType::NORMAL}}));
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    // The counter grows by one per run. The two indexes describe the last start: after kinds 0 to
    // 4 at difficulty 0, the sixth start is kind 0 at difficulty 1.
    EXPECT_EQ(saved->UserProfileData->SettingsRaceButtonStartCounter, 6);
    EXPECT_EQ(saved->UserProfileData->SettingsAutoLastRaceOriginIndex, 0);
    EXPECT_EQ(saved->UserProfileData->SettingsAutoLastComplexityIndex, 1);
}

TEST_F(GenerateRace, BadArgumentsAreRefusedWithExitCode2) {
    struct Case {
        // What is passed to the command, and below it the part of the error text that must name
        // the refused value or option.
        GenerateRaceCommand::Options options;
        const char* named;
    };
    // Names must match in full, so "Crowd" does not stand for CrowdRaces. The other rows cover
    // options that are valid alone but not with the chosen kind, such as a difficulty with auto or
    // a track with DriftTrains.
    const std::vector<Case> cases{
        {Args("Crowd"), "unknown race kind 'Crowd'"},
        {Args("BrakeRaces"), "unknown race kind 'BrakeRaces'"},
        {Args("CrowdRaces", "EASY"), "unknown difficulty 'EASY'"},
        {Args("CrowdRaces", "AUTO"), "unknown difficulty 'AUTO'"},
        {Args("auto", "HARD"), "--complexity cannot be used with auto"},
        {Args("DriftTrains", "", "highway"), "--track cannot be used with DriftTrains"},
        {Args("TimeTrials", "", "", "no_such_car"), "unknown car model 'no_such_car'"},
    };
    for (const auto& c : cases) {
        const auto run = Run(c.options);
        EXPECT_EQ(run.code, 2) << c.named;
        EXPECT_TRUE(run.out.empty()) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // The first line break must be the last character, which means one line, properly ended.
        // An empty text would also satisfy this comparison, because npos equals size() - 1 for
        // size 0, but the check above already fails on it.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
    // Checked once after all the cases, so a single refusal that wrote a profile would show here.
    EXPECT_FALSE(Saved()) << "nothing was saved";
}

TEST_F(GenerateRace, AnUnknownTrackPrintsNothingAndExits1) {
    const auto run = Run(Args("CrowdRaces", "", "nowhere"));
    // An unknown track ends with 1, unlike an unknown car model, which is refused with 2 like the
    // other bad arguments.
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(LocalizationManager::Get("error_config_not_found", {"track nowhere"})), std::string::npos)
        << run.err;
}

}  // namespace
