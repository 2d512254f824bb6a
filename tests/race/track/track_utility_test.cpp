/** @file track_utility_test.cpp Track rotation by column and counter, and decor per track. */
#include <gtest/gtest.h>

#include "core/service_locator.h"
#include "race/race_data.h"
#include "race/race_fixture.h"
#include "race/track/track_decor_controller.h"
#include "race/track/track_utility.h"

using namespace race_test;

namespace {

// Counts SAVE_GAME events for the whole life of a test, so a test that cares about one call alone
// sets saves back to 0 first.
class Rotation : public RaceTest {
protected:
    Rotation() { EventManager::AddEventListener("SAVE_GAME", Handler()); }
    ~Rotation() override { EventManager::RemoveEventListener("SAVE_GAME", Handler()); }
    // Binds a new handler on each call, so the removal in the destructor relies on two handlers
    // for the same object and method counting as equal. Without that removal the event manager
    // would keep a pointer to a destroyed fixture.
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &Rotation::OnSave); }
    void OnSave(Events::Event&) { ++saves; }
    // Matches any part of a message, but only on the TrackUtility channel.
    int CountLogged(const std::string& part) const {
        int n = 0;
        for (const auto& e : Console::GetFullConsoleLog())
            n += e.Text.find(part) != std::string::npos && e.Channel == ConsoleChannelType::TrackUtility;
        return n;
    }
    int saves = 0;
};

TEST_F(Rotation, CrowdRacesCycleInColumnOrder) {
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        order.push_back(TrackUtility::GetTrack(RaceOrigin::CrowdRaces).id);
        // All three tracks are used by now, yet the list still stands: the clear waits for the
        // next request.
        if (i == 2) {
            EXPECT_EQ(user->UserProfileData->TracksRace, (std::vector<std::string>{"t2", "t1", "t3"}));
            EXPECT_EQ(CountLogged("The Tracks-list is cleared."), 0);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"t2", "t1", "t3", "t2"}));
    EXPECT_EQ(user->UserProfileData->TracksRace, (std::vector<std::string>{"t2"}));
    EXPECT_EQ(user->UserProfileData->TracksRaceCounter, 1);
    EXPECT_EQ(CountLogged("[TrackUtility] The Tracks-list is cleared."), 1);
    // The first and the fourth call both log this line, because the clear brings the count back to
    // 1/3.
    EXPECT_EQ(CountLogged("[TrackUtility] NEW track. Already used: 1/3. Current track: t2"), 2);
    // Nine saves: two for each of the four calls and one more for the single clear.
    EXPECT_EQ(saves, 4 * 2 + 1);
}

TEST_F(Rotation, OtherOriginsGetTheFirstTrackAndKeepNoState) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TrackUtility::GetTrack(RaceOrigin::BrakeRaces).id, "t1");
    EXPECT_EQ(TrackUtility::GetUsedTracksCounter(RaceOrigin::BrakeRaces), 0);
    EXPECT_TRUE(TrackUtility::GetUsedTracks(RaceOrigin::BrakeRaces).empty());
    // Drops whatever the GetTrack calls raised. SaveCounter then raises exactly one save, even for
    // an origin whose counter reads 0 after three picks.
    saves = 0;
    TrackUtility::SaveCounter(RaceOrigin::BrakeRaces, 5);
    EXPECT_EQ(saves, 1);
}

TEST_F(Rotation, ACounterBeyondAShrunkenListRestarts) {
    // With three candidates both 7 and, further down, -3 are out of range. Either one makes the
    // rotation start again at t2, and the stale id "gone" leaves the list.
    user->UserProfileData->TracksRaceCounter = 7;
    user->UserProfileData->TracksRace = {"gone"};
    EXPECT_EQ(TrackUtility::GetTrack(RaceOrigin::CrowdRaces).id, "t2");
    EXPECT_EQ(user->UserProfileData->TracksRace, (std::vector<std::string>{"t2"}));
    user->UserProfileData->TracksRaceCounter = -3;
    EXPECT_EQ(TrackUtility::GetTrack(RaceOrigin::CrowdRaces).id, "t2");
}

TEST_F(Rotation, NoCandidateGivesAnEmptyRowAndCountsNothing) {
    saves = 0;
    EXPECT_EQ(TrackUtility::GetTrack(RaceOrigin::DriftTrains).id, "");
    EXPECT_EQ(user->UserProfileData->TracksDriftCounter, 0);
    // One save here, against two for a normal pick.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(CountLogged("NEW track. Already used: 0/0. Current track: "), 1);
}

TEST_F(Rotation, DecorFollowsTheTrackRow) {
    auto& object = engine().CreateObject("Decor");
    auto& decor = object.AddComponent<TrackDecorController>();
    EXPECT_EQ(ServiceLocator::Resolve<TrackDecorController>(), &decor);
    engine().resources().RegisterTemplate("Prefabs/decor_t1", [](engine::GameObject& root) { root.SetName("Decor1"); });
    RaceData race;
    race.Track = std::make_shared<TrackData>();
    race.Track->Id = "t1";
    decor.Init(race);
    ASSERT_EQ(object.children().size(), 1u);
    EXPECT_EQ(object.children()[0]->name(), "Decor1");

    race.Track->Id = "t2";  // a row whose decor has no template
    decor.Init(race);
    // Gives the removal of Decor1 a frame to take effect before the children are counted.
    Frames(1);
    EXPECT_TRUE(object.children().empty());
    race.Track->Id = "nowhere";
    decor.Init(race);
    EXPECT_TRUE(Logged("No track row \"nowhere\""));

    // The built-in tracks bring their own decor.
    GlobalData::Configurations = nullptr;
    auto builtIn = std::make_shared<Configurations>();
    TrackConfig docks;
    docks.id = "docks";
    docks.decor = "decor_docks";
    builtIn->Tracks.push_back(docks);
    // Filled first and published last, as GlobalData holds the configuration through a pointer to
    // const.
    GlobalData::Configurations = builtIn;
    race.Track->Id = "docks";
    decor.Init(race);
    ASSERT_EQ(object.children().size(), 1u);
    EXPECT_EQ(object.children()[0]->name(), "decor_docks");
    // No template is registered for decor_docks, so a filled object shows that this decor does not
    // depend on one.
    EXPECT_FALSE(object.children()[0]->children().empty());
}

}  // namespace
