/** @file garage_camera_config_test.cpp Reading orbit camera settings, and resolving a name. */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cameras/orbit/garage_camera_config_reader.h"

namespace {

using GarageCameraConfigReader::Read;

// Resolve does not fail on an unknown name. It returns a default item that carries the name asked
// for, so a caller can't tell from the name alone whether the asset held it.
TEST(GarageCameraConfigTest, AMissingNameGivesTheDefaultsUnderThatName) {
    const GarageCameraConfigItem item = GarageCameraConfigAsset{}.Resolve("upgradefalse");
    EXPECT_EQ(item.name, "upgradefalse");
    EXPECT_FLOAT_EQ(item.fov, 40);
    EXPECT_FLOAT_EQ(item.nearClippingPlane, 3);
    EXPECT_FLOAT_EQ(item.farClippingPlane, 1500);
    EXPECT_EQ(item.offset, (engine::Vector2{1, 0.5f}));
    EXPECT_FLOAT_EQ(item.distanceRestraint.Default90, 7);
    EXPECT_FLOAT_EQ(item.distanceRestraint.Default180, 7);
    EXPECT_FALSE(item.autorotate);
    EXPECT_TRUE(item.allowUserRotation && item.allowUserHeight && item.allowUserPinchZoom);
    EXPECT_TRUE(item.FreeOrbit());
}

// Resolve takes the first match, so a later duplicate with fov 50 has no effect and no error is
// reported for it. Case counts: "View" misses the item and gets the default fov of 40 instead of
// 30.
TEST(GarageCameraConfigTest, TheFirstOfTwoItemsOfOneNameWinsAndNamesAreExact) {
    const auto result = Read(R"({"items": [{"name": "view", "fov": 30}, {"name": "view", "fov": 50}]})", "Cameras/A");
    EXPECT_TRUE(result.errors.empty());
    EXPECT_FLOAT_EQ(result.asset.Resolve("view").fov, 30);
    // The cameras lower-case what they are asked; the asset itself does not.
    EXPECT_FLOAT_EQ(result.asset.Resolve("View").fov, 40);
    EXPECT_EQ(GarageCameraConfig::Lower("View"), "view");
}

// The values differ from the defaults where those are known, such as fov 35 against 40 and a far
// plane of 300 against 1500, so a key that is not read shows up as a wrong number.
TEST(GarageCameraConfigTest, EveryFieldReadsUnderItsName) {
    const auto result = Read(R"({"showItemsList": false, "items": [{"name": "disk", "fov": 35, "rotationAutoSpeed": 4,
        "lookAtOffset": 1.5, "nearClippingPlane": 0.5, "farClippingPlane": 300, "offset": {"x": 0, "y": 0.2},
        "distanceRestraint": {"Default180": 3, "Default90": 4, "MinDelta": -1, "MaxDelta": 2},
        "angleXRestraint": {"Min": 0, "Max": 15, "Default": 5}, "angleYRestraint": {"Min": 30, "Max": 40, "Default": 95},
        "allowUserRotation": false, "allowUserHeight": false, "allowUserPinchZoom": false, "autorotate": true}]})",
                             "Cameras/A");
    // The streamed part is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_FALSE(result.asset.showItemsList);
    const GarageCameraConfigItem& i = result.asset.items.at(0);
    EXPECT_FLOAT_EQ(i.fov, 35);
    EXPECT_FLOAT_EQ(i.rotationAutoSpeed, 4);
    EXPECT_FLOAT_EQ(i.lookAtOffset, 1.5f);
    EXPECT_FLOAT_EQ(i.nearClippingPlane, 0.5f);
    EXPECT_FLOAT_EQ(i.farClippingPlane, 300);
    EXPECT_EQ(i.offset, (engine::Vector2{0, 0.2f}));
    EXPECT_FLOAT_EQ(i.distanceRestraint.Default180, 3);
    EXPECT_FLOAT_EQ(i.distanceRestraint.Default90, 4);
    EXPECT_FLOAT_EQ(i.distanceRestraint.MinDelta, -1);
    EXPECT_FLOAT_EQ(i.angleXRestraint.Max, 15);
    EXPECT_FLOAT_EQ(i.angleYRestraint.Default, 95);
    // The yaw limits are spans on either side of the default. Here 95 with 30 and 40 gives an arc
    // from 65 to 135, which is no free orbit.
    EXPECT_FALSE(i.FreeOrbit());
    EXPECT_TRUE(i.autorotate);
    EXPECT_FALSE(i.allowUserRotation || i.allowUserHeight || i.allowUserPinchZoom);
}

// Each row spoils one item and expects one error, which must name both the asset and the path of
// the key. The item itself stays in the asset, with the default in place of the refused value.
TEST(GarageCameraConfigTest, AnUnfitFieldIsNamedAndKeepsItsDefault) {
    struct Case {
        const char* item;
        const char* key;
        // A pointer to member, so that each row can choose the float to compare with the defaults
        // in the shared loop.
        float GarageCameraConfigItem::*field;
    };
    // The rows cover a wrong type, a number too large for a float, negative values and planes in
    // the wrong order. A near plane of 2000 fails against the default far plane of 1500, though
    // the item sets no far plane. Equal planes fail too: with 10 and 10 the error names the near
    // plane, and the row checks that the far plane also went back to 1500.
    const Case cases[] = {
        {R"({"fov": "wide"})", "items[0].fov", &GarageCameraConfigItem::fov},
        {R"({"fov": 1e300})", "items[0].fov", &GarageCameraConfigItem::fov},
        {R"({"fov": -10})", "items[0].fov", &GarageCameraConfigItem::fov},
        {R"({"nearClippingPlane": -1})", "items[0].nearClippingPlane", &GarageCameraConfigItem::nearClippingPlane},
        {R"({"farClippingPlane": -5})", "items[0].farClippingPlane", &GarageCameraConfigItem::farClippingPlane},
        {R"({"nearClippingPlane": 2000})", "items[0].nearClippingPlane", &GarageCameraConfigItem::nearClippingPlane},
        {R"({"nearClippingPlane": 10, "farClippingPlane": 10})", "items[0].nearClippingPlane",
         &GarageCameraConfigItem::farClippingPlane},
        {R"({"lookAtOffset": true})", "items[0].lookAtOffset", &GarageCameraConfigItem::lookAtOffset},
    };
    const GarageCameraConfigItem defaults;
    for (const Case& c : cases) {
        const auto result = Read(std::string(R"({"items": [)") + c.item + "]}", "Cameras/GarageView");
        // Must stop the test on a mismatch, since the next lines index errors[0].
        ASSERT_EQ(result.errors.size(), 1u) << c.item;
        EXPECT_NE(result.errors[0].find("Cameras/GarageView"), std::string::npos) << result.errors[0];
        EXPECT_NE(result.errors[0].find(c.key), std::string::npos) << result.errors[0];
        ASSERT_EQ(result.asset.items.size(), 1u);
        // Exact comparison is right here, because the field should still hold the default and not
        // a computed value.
        EXPECT_EQ(result.asset.items[0].*c.field, defaults.*c.field) << c.item;
    }
}

// Three of the settings are refused, while the negative MinDelta passes because it is a change of
// distance and not a distance.
TEST(GarageCameraConfigTest, BadRestraintsKeepTheRecordDefaults) {
    const auto result = Read(R"({"items": [{"name": "a",
        "distanceRestraint": {"Default90": -1, "Default180": -2, "MinDelta": -3},
        "angleXRestraint": {"Min": 40, "Max": 20, "Default": 30}}]})",
                             "Cameras/A");
    ASSERT_EQ(result.errors.size(), 3u);
    // Errors come in the reader's own order and not in that of the text: Default180 is reported
    // first although Default90 stands before it in the JSON.
    EXPECT_NE(result.errors[0].find("distanceRestraint.Default180 = -2"), std::string::npos) << result.errors[0];
    EXPECT_NE(result.errors[1].find("distanceRestraint.Default90 = -1"), std::string::npos) << result.errors[1];
    EXPECT_NE(result.errors[2].find("angleXRestraint.Min = 40"), std::string::npos) << result.errors[2];
    const GarageCameraConfigItem& i = result.asset.items.at(0);
    EXPECT_FLOAT_EQ(i.distanceRestraint.Default90, 7);
    EXPECT_FLOAT_EQ(i.distanceRestraint.MinDelta, -3);  // a pinch may bring the camera closer
    // Min 40 above Max 20 gives a single error, yet both limits return to 5 and 10. Keeping one of
    // them could leave a mixed range that nobody wrote.
    EXPECT_FLOAT_EQ(i.angleXRestraint.Min, 5);
    EXPECT_FLOAT_EQ(i.angleXRestraint.Max, 10);
}

TEST(GarageCameraConfigTest, AFileThatIsNoObjectGivesAnEmptyAsset) {
    // An empty text, an array, a cut-off object and a bare number. The array and the number are
    // valid JSON, but still no settings object.
    for (const char* text : {"", "[1, 2]", "{\"items\": ", "7"}) {
        const auto result = Read(text, "Cameras/A");
        ASSERT_EQ(result.errors.size(), 1u) << text;
        EXPECT_NE(result.errors[0].find("Cameras/A: not a JSON object"), std::string::npos);
        EXPECT_TRUE(result.asset.items.empty());
    }
    // Inside a valid file a bad entry costs only itself: the 3 gives one error and is dropped, and
    // "b" moves up to index 0.
    const auto items = Read(R"({"items": [3, {"name": "b"}]})", "Cameras/A");
    EXPECT_EQ(items.errors.size(), 1u);
    ASSERT_EQ(items.asset.items.size(), 1u);
    EXPECT_EQ(items.asset.items[0].name, "b");
}

// Reads the real asset files from the source tree, so a change to one of them can fail here
// without any change to code.
TEST(GarageCameraConfigTest, EveryBuiltInAssetReadsCleanlyAndHoldsTheNamesAskedFor) {
    // The names are lower-case because the search below compares them exactly. A name added to
    // this table must be in the file as it is written here.
    const std::pair<const char*, std::vector<const char*>> assets[] = {
        {"GarageView", {"default_view", "view", "upgradefalse", "default"}},
        {"GarageEdit", {"default_edit", "default", "undefined", "disk", "disk_radius", "disk_stance", "vinyls_editor"}},
        {"CarLevelUp", {"default_view", "car_level_up"}},
        {"Showcase", {"default_view", "showcase"}},
        {"Claim", {"default"}},
        {"CrowdRaces", {"default"}}, {"DragRacers", {"default"}}, {"DriftTrains", {"default"}},
        {"TimeTrials", {"default"}}, {"DonutsAutorace", {"default"}},
    };
    for (const auto& [file, names] : assets) {
        // The build has to define the source directory as a string, which makes the test
        // independent of the folder it is run from.
        std::ifstream in(std::string(NIGHTLANE_SOURCE_DIR) + "/assets/Cameras/" + file + ".json");
        ASSERT_TRUE(in) << file;
        // The extra parentheses round the first iterator keep the line from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto result = Read(text, file);
        EXPECT_TRUE(result.errors.empty()) << file;
        for (const char* name : names) {
            // Searches the items directly, because Resolve would answer a missing name with a
            // default item under that same name and hide the gap.
            bool found = false;
            for (const auto& item : result.asset.items) found = found || item.name == name;
            EXPECT_TRUE(found) << file << " lacks " << name;
        }
    }
}

}  // namespace
