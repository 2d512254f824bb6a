/** @file generation_fixture.h The race tests' small configuration with street tracks, three rivals and a counter of saves. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "race/generation/race_generators.h"
#include "race/race_fixture.h"

namespace generation_test {

inline TrackConfig StreetTrack(const std::string& id, int column) {
    TrackConfig t;
    t.id = id;
    t.scene = "Track_" + id;
    t.road = "road_" + id;
    t.race = t.ghostrun = t.timestrial = t.drag = t.dragnrace = t.drift = column;
    t.maxTime = 50;
    t.driftPoints = 1000;
    return t;
}

/// Two tracks for every street kind ("north" first in the table, "south" first in rotation).
class GenerationTest : public race_test::RaceTest {
protected:
    GenerationTest() {
        config->Tracks = {StreetTrack("north", 2), StreetTrack("south", 1)};
        for (int i = 0; i < 3; ++i) rivals.push_back(Rival());
        EventManager::AddEventListener("SAVE_GAME", SaveHandler());
    }
    ~GenerationTest() override { EventManager::RemoveEventListener("SAVE_GAME", SaveHandler()); }

    std::shared_ptr<RaceMember> Rival() const { return std::make_shared<RaceMember>(Car(), RaceMemberType::Bot); }
    RaceGenerators::Rivals NewRivals() const { return {Rival(), Rival(), Rival()}; }

    DataModel::ProfileData& profile() { return *user->UserProfileData; }

    Events::EventHandler SaveHandler() { return Events::EventHandler::Bind(this, &GenerationTest::OnSave); }
    void OnSave(Events::Event&) { ++saves; }

    std::shared_ptr<DataModel::CarData> player = Car(3);
    RaceGenerators::Rivals rivals;
    int saves = 0;
};

}  // namespace generation_test
