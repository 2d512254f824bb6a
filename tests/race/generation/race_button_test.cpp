/** @file race_button_test.cpp The race button's round robin of street kinds and its climbing difficulty. */
#include <gtest/gtest.h>

#include "generation_fixture.h"
#include "profile/tutorial_stage.h"

using namespace generation_test;
using namespace RaceGenerators;

namespace {

// The tests set up a stored profile, start races through Press and compare the answered kinds and
// difficulties with what the settings call for. Three profile values carry over from start to
// start: the start counter, the index of the last kind and the index of the last difficulty. In
// automatic play the kind index runs from 0 to 4 and wraps, and the difficulty climbs when a new
// round begins. The inherited save counter shows whether an ask wrote the profile.
class RaceButton : public GenerationTest {
protected:
    struct Start {
        RaceOrigin origin;
        ComplexityType complexity;
        ComplexityType preview;
    };

    /// One start as a launcher makes it: the preview shown before, the count, then the two asks.
    Start Press() {
        // The preview has to be asked before the counter moves, because it answers for a start
        // that is not counted yet.
        const ComplexityType preview = GetNextComplexity();
        profile().SettingsRaceButtonStartCounter += 1;
        // The kind is asked before the difficulty. The expected lists hold for this order, since a
        // climb goes with the start of a new round.
        const RaceOrigin origin = GetSettingsRaceOrigin();
        return {origin, GetSettingsRaceComplexity(), preview};
    }
    // The starts build on the profile left by the ones before, so Press(7) followed by Press(6) is
    // one series of thirteen.
    std::vector<Start> Press(int times) {
        std::vector<Start> starts;
        for (int i = 0; i < times; ++i) starts.push_back(Press());
        return starts;
    }
    static std::vector<ComplexityType> Difficulties(const std::vector<Start>& starts) {
        std::vector<ComplexityType> list;
        for (const auto& s : starts) list.push_back(s.complexity);
        return list;
    }
    static void ExpectPreviewsHold(const std::vector<Start>& starts) {
        for (std::size_t i = 0; i < starts.size(); ++i)
            EXPECT_EQ(starts[i].preview, starts[i].complexity) << "start " << i + 1;
    }
};

// Difficulty indexes 0, 1 and 2 stand for these three in turn, and index 3 still answers hard.
const auto VE = ComplexityType::VERY_EASY;
const auto N = ComplexityType::NORMAL;
const auto H = ComplexityType::HARD;

TEST_F(RaceButton, ANewPlayerGoesRoundTheKindsAndClimbsOneStepPerRound) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    // Eleven starts are two rounds of five and the first start of a third, so the difficulty
    // climbs at starts 6 and 11. This leaves kind index 0 and difficulty index 2.
    const auto starts = Press(11);
    const std::vector<RaceOrigin> kinds{RaceOrigin::CrowdRaces, RaceOrigin::GhostRaces, RaceOrigin::TimeTrials,
                                        RaceOrigin::DragNRace,  RaceOrigin::DragRacers, RaceOrigin::CrowdRaces};
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(starts[i].origin, kinds[i]) << "start " << i + 1;
    EXPECT_EQ(Difficulties(starts), (std::vector<ComplexityType>{VE, VE, VE, VE, VE, N, N, N, N, N, H}));
    ExpectPreviewsHold(starts);
    EXPECT_EQ(profile().SettingsAutoLastRaceOriginIndex, 0);
    EXPECT_EQ(profile().SettingsAutoLastComplexityIndex, 2);
    // Eleven starts with two asks each make 22, so the previews must not save.
    EXPECT_EQ(saves, 22) << "each ask saves once";
}

TEST_F(RaceButton, AFixedKindClimbsOneStepPerRaceUpToHard) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    profile().SettingsRaceOrigin = "DragRacers";
    const auto starts = Press(4);
    for (const auto& s : starts) EXPECT_EQ(s.origin, RaceOrigin::DragRacers);
    // With no round to complete, the index moves 0, 1, 2, 3 over the four starts, while the
    // difficulty stops at hard from index 2 on.
    EXPECT_EQ(Difficulties(starts), (std::vector<ComplexityType>{VE, N, H, H}));
    ExpectPreviewsHold(starts);
    EXPECT_EQ(profile().SettingsAutoLastComplexityIndex, 3);
    EXPECT_EQ(profile().SettingsAutoLastRaceOriginIndex, -1) << "a fixed kind leaves the round robin";
    EXPECT_EQ(saves, 4) << "only the difficulty is saved";
}

TEST_F(RaceButton, AFixedDifficultyAlwaysAnswersAndSavesNothing) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    profile().SettingsComplexity = "HARD";
    profile().SettingsRaceOrigin = "TimeTrials";
    // An index of 0 would give an automatic race an easier answer than hard, so the list below
    // shows that the fixed text wins and leaves the index alone.
    profile().SettingsAutoLastComplexityIndex = 0;
    const auto starts = Press(3);
    EXPECT_EQ(Difficulties(starts), (std::vector<ComplexityType>{H, H, H}));
    ExpectPreviewsHold(starts);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(profile().SettingsAutoLastComplexityIndex, 0);
}

TEST_F(RaceButton, BeforeTheTutorialEndsTheDifficultyStaysAtTheStoredIndex) {
    profile().TutorialProgress = TutorialStage::FIRST_RACE;
    // Seven starts pass the wrap at start 6, where a player past the tutorial climbs to normal.
    auto starts = Press(7);
    EXPECT_EQ(Difficulties(starts), (std::vector<ComplexityType>(7, VE)));
    ExpectPreviewsHold(starts);

    // The stored index is still obeyed, it only does not move. Six starts are more than one round,
    // so a wrap falls among them again.
    profile().SettingsAutoLastComplexityIndex = 1;
    starts = Press(6);
    EXPECT_EQ(Difficulties(starts), (std::vector<ComplexityType>(6, N)));
    ExpectPreviewsHold(starts);
}

TEST_F(RaceButton, AutoAndEmptyTextsFixNothing) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    for (const char* origin : {"", "auto"}) {
        for (const char* complexity : {"", "AUTO"}) {
            profile().SettingsRaceOrigin = origin;
            profile().SettingsComplexity = complexity;
            // Both indexes are set again in each pass because Press moves them. Kind index 1 is
            // followed by 2, the time trials, and the difficulty index goes from -1 to 0.
            profile().SettingsAutoLastRaceOriginIndex = 1;
            profile().SettingsAutoLastComplexityIndex = -1;
            EXPECT_EQ(Press().origin, RaceOrigin::TimeTrials) << origin << "/" << complexity;
            EXPECT_EQ(profile().SettingsAutoLastComplexityIndex, 0) << origin << "/" << complexity;
        }
    }
    EXPECT_FALSE(Logged("names no value"));
}

TEST_F(RaceButton, TextsThatNameNoValueCountAsUnsetAndAreLoggedOnce) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    // This differs from the valid "DragRacers" only in the case of one letter, so the match is
    // case-sensitive.
    profile().SettingsRaceOrigin = "Dragracers";
    profile().SettingsComplexity = "EXTREME";
    const auto starts = Press(3);
    EXPECT_EQ(starts[0].origin, RaceOrigin::CrowdRaces);
    EXPECT_EQ(starts[2].origin, RaceOrigin::TimeTrials);
    ExpectPreviewsHold(starts);
    int origins = 0, complexities = 0;
    for (const auto& e : Console::GetFullConsoleLog()) {
        // The comparison adds 1 for each log entry that holds the text. Three starts ask several
        // times, yet the sum must be 1.
        origins += e.Text.find("SettingsRaceOrigin 'Dragracers' names no value") != std::string::npos;
        complexities += e.Text.find("SettingsComplexity 'EXTREME' names no value") != std::string::npos;
    }
    EXPECT_EQ(origins, 1);
    EXPECT_EQ(complexities, 1);
}

TEST_F(RaceButton, AStoredIndexOutsideTheRoundRobinStartsItOver) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    // The five kinds use indexes 0 to 4, so 5 and -2 test values close to the range and 17 and
    // -100 values far from it.
    for (int stored : {5, 17, -2, -100}) {
        profile().SettingsAutoLastRaceOriginIndex = stored;
        // The press makes this the fifth start, which does not climb in an ordinary first round.
        // The step from index 0 to 1 therefore comes from the restarted round.
        profile().SettingsRaceButtonStartCounter = 4;
        profile().SettingsAutoLastComplexityIndex = 0;
        const Start start = Press();
        EXPECT_EQ(start.origin, RaceOrigin::CrowdRaces) << stored;
        EXPECT_EQ(profile().SettingsAutoLastRaceOriginIndex, 0) << stored;
        EXPECT_EQ(start.complexity, N) << stored << ": a new round begins";
        EXPECT_EQ(start.preview, start.complexity) << stored;
    }
}

TEST_F(RaceButton, ThePreviewCountsTheStartItIsShownBefore) {
    // One start counted, the round robin at its last kind: the next start is the second and begins
    // a round, so it climbs; the preview must say so although the counter still reads 1.
    profile().TutorialProgress = TutorialStage::COMPLETED;
    profile().SettingsRaceButtonStartCounter = 1;
    profile().SettingsAutoLastRaceOriginIndex = 4;
    profile().SettingsAutoLastComplexityIndex = 0;
    const Start start = Press();
    EXPECT_EQ(start.complexity, N);
    EXPECT_EQ(start.preview, N);
}

TEST_F(RaceButton, WithoutAProfileTheFirstKindAndDifficulty) {
    // The three functions are called directly here, because Press would write the start counter
    // through the fixture's profile.
    GlobalData::UserProfile.reset();
    EXPECT_EQ(GetSettingsRaceOrigin(), RaceOrigin::CrowdRaces);
    EXPECT_EQ(GetSettingsRaceComplexity(), VE);
    EXPECT_EQ(GetNextComplexity(), VE);
    EXPECT_EQ(saves, 0);
}

}  // namespace
