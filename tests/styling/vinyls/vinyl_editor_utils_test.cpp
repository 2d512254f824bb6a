/** @file vinyl_editor_utils_test.cpp View presets by position, moves by camera, the rotation circle, drop places and layer order. */
#include "styling/vinyls/vinyl_editor_utils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using DataModel::VinylItem;
using DataModel::VinylSideType;
namespace U = VinylEditorUtils;

// Y is tested before X, so (-2000, -2000) gives preset 0 and not 2. The limits themselves still
// belong to the middle: y = 675.84 gives 4, while 676 gives 1. The limits in x are not symmetric,
// 327.68 on one side and -307.2 on the other.
TEST(VinylEditorUtilsTest, APresetIsChosenByTheBandTheVinylLiesIn) {
    struct Case {
        float x, y;
        int preset;
    };
    for (const Case& c : {Case{0, -675.84f, 4}, Case{0, -676, 0}, Case{0, 675.84f, 4}, Case{0, 676, 1},
                          Case{327.68f, 0, 4}, Case{328, 0, 3}, Case{-307.2f, 0, 4}, Case{-308, 0, 2},
                          Case{-2000, -2000, 0}, Case{2000, 2000, 1}})
        EXPECT_EQ(U::PresetByPosition(c.x, c.y), c.preset) << c.x << ", " << c.y;
}

// The yaw decides how the drag (10, 3) is turned. From 215 to 325, ends included, both parts are
// subtracted, giving (90, 197); from 35 to 145 both are added. Elsewhere the axes swap: around 180
// the result is (100 + 3, 200 - 10), and around 0 it is (100 - 3, 200 + 10).
TEST(VinylEditorUtilsTest, ADragMovesByTheFirstRowOfTheYawTableThatMatches) {
    struct Case {
        float yaw, x, y;
    };
    // From (100, 200) by (10, 3).
    for (const Case& c : {Case{215, 90, 197}, Case{325, 90, 197}, Case{270, 90, 197}, Case{35, 110, 203},
                          Case{145, 110, 203}, Case{90, 110, 203}, Case{0, 97, 210}, Case{350, 97, 210},
                          Case{20, 97, 210}, Case{325.5f, 97, 210}, Case{180, 103, 190}, Case{145.5f, 103, 190}}) {
        // MoveByYaw adds to the position the item already has, so each case needs a new one.
        VinylItem vinyl;
        vinyl.X = 100;
        vinyl.Y = 200;
        U::MoveByYaw(vinyl, c.yaw, 10, 3);
        EXPECT_FLOAT_EQ(vinyl.X, c.x) << "yaw " << c.yaw;
        EXPECT_FLOAT_EQ(vinyl.Y, c.y) << "yaw " << c.yaw;
    }
}

// The turn runs from 0 down towards -360: a finger along +y is at 90 degrees, given as 90 - 360 =
// -270. EulerZ brings that back into the positive range, again 90, and the vinyl then gets -90.
TEST(VinylEditorUtilsTest, TheRotationCircleFollowsTheFingerAroundTheHandle) {
    struct Case {
        float fx, fy, turn, euler;
    };
    const engine::ui::Vector2 handle{960, 540};
    for (const Case& c : {Case{1160, 540, 0, 0}, Case{760, 540, -180, 180}, Case{960, 740, -270, 90}}) {
        const float turn = U::RotationCircleTurn(handle, {c.fx, c.fy});
        EXPECT_NEAR(turn, c.turn, 1e-3) << c.fx << ", " << c.fy;
        EXPECT_NEAR(U::EulerZ(turn), c.euler, 1e-3) << "the vinyl's Angle is minus this";
    }
}

TEST(VinylEditorUtilsTest, RowsThatNameNoWrapModeOrPresetGetClampAndTheMiddle) {
    EXPECT_EQ(U::WrapModeFromName("Repeat", "r"), engine::TextureWrapMode::Repeat);
    EXPECT_EQ(U::WrapModeFromName("Clamp", "r"), engine::TextureWrapMode::Clamp);
    // A lower-case name gives the same mode as the fallback, so this does not show that case is
    // ignored.
    EXPECT_EQ(U::WrapModeFromName("clamp", "r"), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(U::WrapModeFromName("", "r"), engine::TextureWrapMode::Clamp);
    for (int preset : {0, 2, 4}) EXPECT_EQ(U::DefaultPreset(preset, "r"), preset);
    // Presets run from 0 to 4; numbers below or above them fall back to the middle instead of
    // being clamped to the nearest one.
    for (int preset : {-1, 5, 99}) EXPECT_EQ(U::DefaultPreset(preset, "r"), U::kMiddlePreset);
    EXPECT_EQ(U::ToggledWrap(engine::TextureWrapMode::Clamp), engine::TextureWrapMode::Repeat);
    EXPECT_EQ(U::ToggledWrap(engine::TextureWrapMode::Repeat), engine::TextureWrapMode::Clamp);
    // The toggle does not simply swap two modes: Mirror also goes to Clamp, so a second click is
    // needed to reach Repeat.
    EXPECT_EQ(U::ToggledWrap(engine::TextureWrapMode::Mirror), engine::TextureWrapMode::Clamp);
}

// Only finiteness is checked, not the range, so a position far off the texture and a negative
// scale both survive. The item is changed in place, each bad field on its own.
TEST(VinylEditorUtilsTest, SavedNumbersAreKeptWhenFiniteAndReadAsZeroWhenNot) {
    VinylItem vinyl;
    vinyl.X = 1e6f;  // off the texture, kept
    vinyl.Y = std::numeric_limits<float>::quiet_NaN();
    vinyl.Scale = -3;
    vinyl.Angle = std::numeric_limits<float>::infinity();
    U::ZeroNonFinite(vinyl, "hatch_gt");
    EXPECT_FLOAT_EQ(vinyl.X, 1e6f);
    EXPECT_FLOAT_EQ(vinyl.Y, 0);
    EXPECT_FLOAT_EQ(vinyl.Scale, -3);
    EXPECT_FLOAT_EQ(vinyl.Angle, 0);
}

// The position counts among the items left once the lifted one is out. Moving from 2 to 0 lands
// behind that place, at 1. Moving from 0 to 1 also gives 1, since taking the item out has already
// shifted the others down. A place of 7 is held to the count, 2.
TEST(VinylEditorUtilsTest, ADroppedItemGoesAfterThePlaceOrFirstWhenBothPlacesAreZero) {
    struct Case {
        int index, drop, prew, count, position;
    };
    // Three items, one lifted: two left in the list.
    for (const Case& c : {Case{2, 0, 0, 2, 0}, Case{2, 0, 1, 2, 1}, Case{0, 2, 2, 2, 2}, Case{1, 2, 0, 2, 2},
                          Case{0, 1, 2, 2, 1}, Case{2, 7, 0, 2, 2}})
        EXPECT_EQ(U::DropPosition(c.index, c.drop, c.prew, c.count), c.position)
            << c.index << " to " << c.drop << " after " << c.prew;
}

// The order lists old indexes in their new sequence, so {2, 0, 3, 1} puts v2 at the bottom. With
// {3, 1}, v0 and v2 are not listed and come first, followed by v3 and v1.
TEST(VinylEditorUtilsTest, TheCarsVinylsTakeTheListsOrderStablyAndUnnamedOnesFirst) {
    std::vector<VinylItem> vinyls(4);
    for (int i = 0; i < 4; ++i) vinyls[static_cast<std::size_t>(i)].Id = "v" + std::to_string(i);
    auto ids = [](const std::vector<VinylItem>& list) {
        std::string out;
        for (const auto& v : list) out += *v.Id + " ";
        return out;
    };
    EXPECT_EQ(ids(U::SortedByOrder(vinyls, {2, 0, 3, 1})), "v2 v0 v3 v1 ");
    EXPECT_EQ(ids(U::SortedByOrder(vinyls, {3, 1})), "v0 v2 v3 v1 ") << "not named: first, in their order";
    EXPECT_EQ(ids(U::SortedByOrder(vinyls, {})), "v0 v1 v2 v3 ");
}

// Near 180 degrees the vinyl starts on the negative x side, and near 0 on the positive side turned
// by 180. In between it starts in the centre, and 155 still counts as between. Glass uses a
// quarter of the body's offset: 870.4 / 4 = 217.6.
TEST(VinylEditorUtilsTest, ANewPanelVinylIsPlacedByTheCameraAngleToTheCar) {
    struct Case {
        float angle;
        DataModel::VinylTargetType target;
        float x, rotation;
    };
    using DataModel::VinylTargetType;
    for (const Case& c : {Case{170, VinylTargetType::Body, -870.4f, 0}, Case{10, VinylTargetType::Body, 870.4f, 180},
                          Case{90, VinylTargetType::Body, 0, 0}, Case{170, VinylTargetType::Glass, -217.6f, 0},
                          Case{155, VinylTargetType::Body, 0, 0}}) {
        VinylItem vinyl;
        vinyl.TargetType = c.target;
        U::PlaceNewPanelVinyl(vinyl, c.angle, {});
        EXPECT_NEAR(vinyl.X, c.x, 1e-3) << c.angle;
        EXPECT_FLOAT_EQ(vinyl.Angle, c.rotation) << c.angle;
        EXPECT_FLOAT_EQ(vinyl.Y, 0);
    }
}

// Angles here are signed: 170 and -170 move alike, while 90 and -90 move in opposite directions.
// An angle of 45 goes with -90, so the sign alone does not choose the row.
TEST(VinylEditorUtilsTest, APanelDragMovesByTheCarAngleTable) {
    struct Case {
        float angle, x, y;
    };
    for (const Case& c : {Case{90, 90, 197}, Case{-170, 103, 190}, Case{170, 103, 190}, Case{0, 97, 210},
                          Case{-90, 110, 203}, Case{45, 110, 203}}) {
        VinylItem vinyl;
        vinyl.X = 100;
        vinyl.Y = 200;
        U::MoveByCarAngle(vinyl, c.angle, 25, 10, 3);
        EXPECT_FLOAT_EQ(vinyl.X, c.x) << c.angle;
        EXPECT_FLOAT_EQ(vinyl.Y, c.y) << c.angle;
    }
}

// The copy swaps left and right, negates Y and sets Flip, so 300 becomes -300 on the other side.
TEST(VinylEditorUtilsTest, AMirroredCopyGoesToTheOtherSideFlipped) {
    VinylItem left;
    left.SideType = VinylSideType::Left;
    left.Y = 300;
    const auto right = U::MirroredCopy(left, VinylSideType::Left);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->SideType, VinylSideType::Right);
    EXPECT_FLOAT_EQ(right->Y, -300);
    EXPECT_TRUE(right->Flip);
    EXPECT_EQ(U::MirroredCopy(*right, VinylSideType::Right)->SideType, VinylSideType::Left);
    // The side passed in decides, not the item's own: the item is still a left one here, but Full
    // and Top have no opposite, so no copy comes back.
    EXPECT_FALSE(U::MirroredCopy(left, VinylSideType::Full));
    EXPECT_FALSE(U::MirroredCopy(left, VinylSideType::Top));
}

}  // namespace
