/** @file brake_race_track_test.cpp Brake track data: the built-in tracks, and files that do not read. */
#include "race/kinds/brake_race_track.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/engine_fixture.h"
#include "engine/game_object.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/ui_templates.h"

namespace {

// A file that cannot be opened gives empty text and no error here; the test then fails where the
// text is read as a track.
std::string File(const std::string& name) {
    std::ifstream in(testing_support::AssetsFolder() / "Race" / "BrakeTracks" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the first zone with that tag, or null. The pointer leads into track.zones, so it is
// valid only while that track lives and its zones are unchanged.
const BrakeRaceTrackData::Zone* ZoneTagged(const BrakeRaceTrackData& track, const std::string& tag) {
    for (const auto& zone : track.zones)
        if (zone.tag == tag) return &zone;
    return nullptr;
}

TEST(BrakeRaceTrackData, EveryBuiltInTrackReadsWithTheZoneAheadOfTheStartAndTheVolumePastIt) {
    for (const std::string& name : BrakeRaceTracks::Names()) {
        const auto result = BrakeRaceTrackData::Read(File(name), name);
        // The first error is put in the failure message; the check for an empty list keeps front()
        // from being called on nothing.
        ASSERT_TRUE(result.data) << name << ": " << (result.errors.empty() ? "" : result.errors.front());
        const BrakeRaceTrackData& track = *result.data;
        // The start is stored as a curve parameter and the zones as positions, so the spline is
        // needed to turn the start into a z that can be compared with them.
        const engine::BezierSpline spline(track.knots, track.loop);
        const float start = spline.GetPoint(track.startPlayerTime).z;
        const auto* finish = ZoneTagged(track, "Finish");
        const auto* past = ZoneTagged(track, "FinishPoint");
        // Both pointers are dereferenced below, so a missing zone must stop the test here.
        ASSERT_TRUE(finish && past) << name;
        // Along the road (+z at the start): start, then the zone, then the volume beyond it.
        EXPECT_LT(start + 10, finish->center.z - finish->size.z / 2) << name;
        // A zone's edges are its centre plus and minus half its size: a zone with centre 28 and
        // size 14 spans 21..35. The two must not touch, or a car could be in both at once.
        EXPECT_LT(finish->center.z + finish->size.z / 2, past->center.z - past->size.z / 2) << name;
        // Half a second within 10 m corresponds to a speed of 20 m/s.
        EXPECT_GE(finish->size.z, 10) << name << ": room for a brake half a second late";
    }
}

TEST(BrakeRaceTrackData, AFileThatDoesNotReadNamesItsFault) {
    // This and the zones below are valid pieces of a track. Each case leaves one out or replaces
    // it, so the fault it expects comes from that single change.
    const std::string knots =
        R"("knots": [{"position": [0,0,0], "handleIn": [0,0,-1], "handleOut": [0,0,1]},
                     {"position": [0,0,9], "handleIn": [0,0,8], "handleOut": [0,0,10]}])";
    const std::string zones =
        R"("zones": [{"tag": "Finish", "center": [0,0,5], "size": [1,1,1]}, {"tag": "FinishPoint", "center": [0,0,8], "size": [1,1,1]}])";
    struct Case {
        std::string text, fault;
    };
    // The cases go from text that is no object at all, through missing and out-of-range values, to
    // wrong types and sizes. Faults inside lists must be reported with their index, as in
    // "zones[0].size", so that an author can find the entry.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {"[]", "not a JSON object"},
        {"{" + knots + ", " + zones + "}", "startPlayerTime"},
        {R"({"startPlayerTime": 1.5, )" + knots + ", " + zones + "}", "startPlayerTime"},
        {R"({"startPlayerTime": 0.1, "knots": [], )" + zones + "}", "knots"},
        {R"({"startPlayerTime": 0.1, "knots": [{"position": [0,0], "handleIn": [0,0,0], "handleOut": [0,0,0]}, 1], )" + zones + "}",
         "knots[0].position"},
        {R"({"startPlayerTime": 0.1, )" + knots + R"(, "zones": [{"tag": "Finish", "center": [0,0,5], "size": [1,1,1]}]})",
         "no zone tagged \"FinishPoint\""},
        {R"({"startPlayerTime": 0.1, )" + knots + R"(, "zones": [{"tag": "Start", "center": [0,0,5], "size": [1,1,1]}]})",
         "zones[0].tag"},
        {R"({"startPlayerTime": 0.1, )" + knots + R"(, "zones": [{"tag": "Finish", "center": [0,0,5], "size": [1,0,1]}]})",
         "zones[0].size"},
        {R"({"startPlayerTime": 0.1, "loop": 3, )" + knots + ", " + zones + "}", "loop"},
    };
    for (const Case& c : cases) {
        const auto result = BrakeRaceTrackData::Read(c.text, "track.json");
        EXPECT_FALSE(result.data) << c.text;
        bool named = false;
        // One message has to hold both the fault and the file name. Other errors may stand beside
        // it, as a file can have several faults, so a single match is enough.
        for (const auto& error : result.errors) named = named || (error.find(c.fault) != std::string::npos && error.find("track.json") != std::string::npos);
        EXPECT_TRUE(named) << c.fault << " in " << c.text;
    }
    // The same pieces put together unbroken must read; without this, a reader that refused
    // everything would pass the loop above.
    EXPECT_TRUE(BrakeRaceTrackData::Read("{\"startPlayerTime\": 0.1, " + knots + ", " + zones + "}", "ok").data);
}

class BrakeRaceTrackBuild : public testing_support::EngineTest {};

TEST_F(BrakeRaceTrackBuild, ATemplateCarriesItsStartItsSplineAndTriggerVolumes) {
    // Registration has to come first, since the next line finds the template by its path.
    BrakeRaceTracks::RegisterTemplates(engine());
    engine::GameObject* root = engine::ui::InstantiateTemplate(BrakeRaceTracks::TemplatePaths().front(), nullptr);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<BrakeRaceTrack>(), nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<BrakeRaceTrack>()->startPlayerTime, 0.05f);
    auto* spline = root->GetComponentInChildren<BrakeRaceTrackSpline>();
    ASSERT_TRUE(spline && spline->spline);
    // The brake race tests turn metres into a curve parameter by dividing by 200, which holds only
    // while this track keeps that length.
    EXPECT_NEAR(spline->spline->Length(), 200, 0.5f);
    int volumes = 0;
    for (engine::GameObject* child : root->children()) {
        // Children with other tags are passed over, so the template may carry more than its
        // volumes.
        if (!child->CompareTag("Finish") && !child->CompareTag("FinishPoint")) continue;
        auto* box = child->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // A trigger reports the car's entry without blocking it; a solid box would stop the car at
        // the zone.
        EXPECT_TRUE(box->isTrigger);
        // The layer is compared by name, so the test does not depend on its number.
        EXPECT_EQ(engine::LayerMask::LayerToName(child->layer()), "Triggers");
        ++volumes;
    }
    // Without this count, a template with no volumes would pass, as the checks in the loop would
    // not run.
    EXPECT_EQ(volumes, 2);
}

}  // namespace
