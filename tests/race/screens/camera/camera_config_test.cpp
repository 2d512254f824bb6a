/** @file camera_config_test.cpp The camera configuration: built-in file, bad input, deep copies. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/engine_fixture.h"
#include "race/screens/camera/race_camera_config_reader.h"

namespace {

// A file that cannot be opened gives an empty string and no failure at this point; the tests that
// read the text then fail.
std::string BuiltInText() {
    std::ifstream in(testing_support::AssetsFolder() / "Race/CameraConfig.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CameraConfigTest, TheBuiltInFileReadsCleanlyWithEveryEntryTheCameraNeeds) {
    const auto result = RaceCameraConfigReader::Read(BuiltInText(), "Race/CameraConfig");
    // Each reader error becomes a failure of its own, so one run lists everything wrong in the
    // file.
    for (const auto& e : result.errors) ADD_FAILURE() << e;
    const auto& a = result.asset;
    // Three views times three car sizes make nine required entries. Further entries are allowed,
    // and their order does not matter.
    for (const char* name : {"race_regular", "race_drift", "race_on_hood"})
        for (const char* size : {"small", "medium", "large"}) {
            bool found = false;
            for (const auto& s : a.raceSettings) found |= s->name == name && s->carSize == size;
            EXPECT_TRUE(found) << name << " " << size;
        }
    // A lane needs a start cutscene for the rival and one for the player; having only one of them
    // fails.
    for (const char* lane : {"lane_1", "lane_2", "lane_3", "lane_4"}) {
        bool rival = false, player = false;
        for (const auto& r : a.rivalsStartCutscenes) rival |= r.trajectory == lane;
        for (const auto& p : a.playerStartCutscenes) player |= p.trajectory == lane;
        EXPECT_TRUE(rival && player) << lane;
    }
}

TEST(CameraConfigTest, BadValuesAreNamedAndKeepTheirDefaults) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    const RaceCameraConfigAsset defaults;
    // Each text has one fault, and the message must name the place. 1e39 is a valid double but
    // above the largest float of about 3.4e38, so its field is named. 1e400 does not even fit a
    // double, so the message carries the number itself. In the curve case the second key's time
    // 0.5 comes after 1, so keys[1] is blamed.
    for (const Case& c : {
             Case{"[1, 2]", "not a JSON object"},
             Case{"{\"finishCutscene\": {\"fov\": \"wide\"}}", "finishCutscene.fov"},
             Case{"{\"finishCutscene\": {\"fov\": 1e39}}", "finishCutscene.fov"},
             Case{"{\"finishCutscene\": {\"fov\": 1e400}}", "1e400"},
             Case{"{\"raceSettingsBrake\": {\"minDistance\": -1}}", "raceSettingsBrake.minDistance"},
             Case{"{\"pvpDragCutscene\": {\"firstAnimationTime\": -2}}", "pvpDragCutscene.firstAnimationTime"},
             Case{"{\"raceSettingsDrag\": {\"xAngle\": {\"keys\": [{\"time\": 1, \"value\": 0}, {\"time\": 0.5, \"value\": 1}]}}}",
                  "raceSettingsDrag.xAngle.keys[1].time"},
             Case{"{\"rivalsStartCutscenes\": [{\"trajectory\": \"lane_1\"}]}", "rivalsStartCutscenes"},
             Case{"{\"raceSettings\": [{\"name\": \"race_sideways\"}]}", "race_sideways"},
             Case{"{\"finishCutscene\": ", "not JSON"},
         }) {
        const auto result = RaceCameraConfigReader::Read(c.text, "cam.json");
        // Has to stop the test on failure, as the lines below call front(), which is undefined on
        // an empty list.
        ASSERT_FALSE(result.errors.empty()) << c.text;
        EXPECT_NE(result.errors.front().find("cam.json"), std::string::npos);
        EXPECT_NE(result.errors.front().find(c.mentions), std::string::npos) << result.errors.front();
        EXPECT_EQ(result.asset.finishCutscene, defaults.finishCutscene);
        EXPECT_EQ(result.asset.raceSettingsDrag, defaults.raceSettingsDrag);
        // Compared through the pointers, because the two assets hold separate objects with equal
        // content.
        EXPECT_EQ(*result.asset.raceSettingsBrake, *defaults.raceSettingsBrake);
        // One of the texts supplies a list with a single lane. That list must not replace the
        // defaults, so at least four entries remain.
        EXPECT_GE(result.asset.rivalsStartCutscenes.size(), 4u);
    }
    const auto noKeys = RaceCameraConfigReader::Read("{\"raceSettingsDrag\": {\"yAngle\": {}}}", "cam.json");
    // Missing keys are not an error, unlike keys in the wrong order.
    EXPECT_TRUE(noKeys.errors.empty());
    EXPECT_EQ(noKeys.asset.raceSettingsDrag.yAngle.Evaluate(0.5f), 0) << "a curve without keys reads 0";
}

TEST(CameraConfigTest, AWorkingCopySharesNothingWithItsSource) {
    auto source = RaceCameraConfigReader::Read(BuiltInText(), "Race/CameraConfig").asset;
    RaceCameraConfigAsset copy;
    // The copy is filled with defaults before it takes over the source, so UpdateFrom has to
    // replace existing entries and not add to them; the size check below would notice leftovers.
    copy.Initialize();
    copy.UpdateFrom(source);
    ASSERT_EQ(copy.raceSettings.size(), source.raceSettings.size());
    for (std::size_t i = 0; i < copy.raceSettings.size(); ++i) {
        // Different addresses with equal contents: the settings are held by pointer, so copying
        // the list alone would leave both assets editing the same objects.
        EXPECT_NE(copy.raceSettings[i].get(), source.raceSettings[i].get());
        EXPECT_EQ(*copy.raceSettings[i], *source.raceSettings[i]);
    }
    EXPECT_NE(copy.raceSettingsBrake.get(), source.raceSettingsBrake.get());
    // Writes into the copy at three kinds of depth: an element of a list, a member nested in a
    // plain struct, and an object behind a pointer. The source must not change through any of
    // them.
    copy.rivalsStartCutscenes[0].first.fov = 99;
    copy.pvpDragCutscene.second[1].offset.x = 42;
    copy.raceSettings[0]->reachTargetCurve = engine::KeyframeCurve::Linear(0, 5, 1, 5);
    EXPECT_NE(source.rivalsStartCutscenes[0].first.fov, 99);
    EXPECT_NE(source.pvpDragCutscene.second[1].offset.x, 42);
    EXPECT_NE(source.raceSettings[0]->reachTargetCurve.Evaluate(0), 5);

    // A second Initialize must drop what was copied and edited. The list is back to its six
    // default settings, and the first rival cutscene loses the 99 written above.
    copy.Initialize();
    ASSERT_EQ(copy.raceSettings.size(), 6u);
    EXPECT_EQ(copy.raceSettings[0]->carSize, "medium");
    EXPECT_EQ(copy.raceSettings[5]->name, "race_drift");
    EXPECT_EQ(copy.rivalsStartCutscenes[0], RivalStartCareerCutscene{});
}

}  // namespace
