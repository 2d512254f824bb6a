/** @file vinyls_panel_controller_test.cpp The vinyl panel's new slot vinyls, images, copy, states and live edit. */
#include "styling/vinyls/vinyls_panel_controller.h"

#include <gtest/gtest.h>

#include "car/look/places/car_place_controller.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "engine/camera.h"
#include "engine/quaternion.h"

namespace {

using DataModel::VinylItem;
using DataModel::VinylSideType;
using DataModel::VinylTargetType;
using Kind = VinylSlotItemContext::SlotItemTypes;

// Drives the vinyl panel against a configured car and reads the outcome from three places: the
// panel's context, the car's vinyl list and the live-edit state of the car place. The fixture
// turns the first configured car into car data, builds it in the garage place and adds a camera. A
// test turns the camera with LookFrom before it calls Open, then hands the panel a slot from
// EmptySlot. Panel and place are given the same car pointer, so what the panel adds is checked
// through car->Vinyls.
class VinylsPanelTest : public testing_support::GlobalsTest {
protected:
    VinylsPanelTest() {
        GlobalData::LoadConfigurations(false, true);
        car = ConfigurationsExtensions::ToCarData(GlobalData::Configurations->Cars.front());
        place = &engine().CreateObject("GarageCarPlace").AddComponent<CarPlaceController>();
        place->CreateCarSynchronously(car);
        camera = &engine().CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>();
    }
    VinylsPanelController& Open(VinylSideType side, VinylTargetType target = VinylTargetType::Body) {
        auto& panel = engine().CreateObject("VinylsPanel").AddComponent<VinylsPanelController>();
        panel.Initialize(car, side, target, {}, "vinyls_view", "vinyls_edit");
        Frames(1);
        return panel;
    }
    void LookFrom(float yaw) { camera->transform().localRotation = engine::Quaternion::Euler(0, yaw, 0); }
    // The slot needs no click action of its own, because the tests call OnSelectSlotClick on the
    // panel directly.
    static std::shared_ptr<VinylSlotItemContext> EmptySlot() {
        return std::make_shared<VinylSlotItemContext>(std::nullopt, Kind::VINYL, VinylSlotItemContext::ClickAction{}, -1);
    }

    std::shared_ptr<DataModel::CarData> car;
    CarPlaceController* place = nullptr;
    engine::GameObject* camera = nullptr;
};

TEST_F(VinylsPanelTest, ANewSlotVinylIsPlacedByWhereTheCameraLooksFrom) {
    struct Case {
        float yaw;
        VinylSideType side;
        VinylTargetType target;
        float x, angle;
        VinylSideType sideType;
        bool flip;
    };
    // On the left side the sign of X and the angle follow the yaw: 170 gives -870.4 at angle 0, 10
    // gives 870.4 turned by 180. At yaw 90 X is 0. The last two rows differ in the target alone:
    // Body keeps the side Right, Glass turns it into Full.
    for (const Case& c : {Case{170, VinylSideType::Left, VinylTargetType::Body, -870.4f, 0, VinylSideType::Left, false},
                          Case{10, VinylSideType::Left, VinylTargetType::Body, 870.4f, 180, VinylSideType::Left, false},
                          Case{90, VinylSideType::Right, VinylTargetType::Body, 0, 0, VinylSideType::Right, true},
                          Case{90, VinylSideType::Right, VinylTargetType::Glass, 0, 0, VinylSideType::Full, true}}) {
        LookFrom(c.yaw);
        auto& panel = Open(c.side, c.target);
        auto slot = EmptySlot();
        panel.OnSelectSlotClick(slot);
        EXPECT_EQ(panel.context->PanelState.Get(), 1);
        ASSERT_TRUE(slot->Vinyl.Get());
        EXPECT_NEAR(slot->Vinyl.Get()->X, c.x, 0.01) << c.yaw;
        EXPECT_FLOAT_EQ(slot->Vinyl.Get()->Angle, c.angle) << c.yaw;
        EXPECT_EQ(slot->Vinyl.Get()->SideType, c.sideType);
        EXPECT_EQ(slot->Vinyl.Get()->Flip, c.flip);
        // Destroyed at once, so that the next row starts without this row's panel.
        engine().DestroyImmediate(panel.gameObject());
    }
}

TEST_F(VinylsPanelTest, AnImageJoinsTheCarAndACopyGoesToTheOtherSideMirrored) {
    LookFrom(90);
    auto& panel = Open(VinylSideType::Left);
    std::vector<std::string> categories;
    for (const auto& c : panel.context->Categories) categories.push_back(c->Source.Get());
    EXPECT_EQ(categories, (std::vector<std::string>{"classic", "shapes", "premium"}));
    auto slot = EmptySlot();
    slot->Side = VinylSideType::Left;
    panel.OnSelectSlotClick(slot);
    auto classic = panel.context->Categories.front();
    panel.FilterItems(*classic);
    EXPECT_EQ(panel.context->PanelState.Get(), 2);
    ASSERT_FALSE(panel.context->Items.empty());
    auto flame = panel.context->Items.front();
    panel.OnSelectVinylClick(*flame);
    ASSERT_EQ(car->Vinyls.size(), 1u);
    EXPECT_EQ(car->Vinyls[0].Id, flame->Id.Get());
    EXPECT_TRUE(place->editState()) << "the image starts the live edit";

    // A nonzero Y makes the mirroring visible: 300 has to come back as -300, while 0 would equal
    // its own negation.
    car->Vinyls[0].Y = 300;
    panel.CopyVinyl();
    ASSERT_EQ(car->Vinyls.size(), 2u);
    EXPECT_EQ(car->Vinyls[1].SideType, VinylSideType::Right);
    EXPECT_FLOAT_EQ(car->Vinyls[1].Y, -300);
    EXPECT_NE(car->Vinyls[1].Flip, car->Vinyls[0].Flip);

    // State 1 is the open slot, 2 the image list and 3 the colour list. The colour list was
    // entered from 1 after the image was chosen, so the first Return leads to 1 and the second to
    // the slot list, 0.
    panel.SelectColor();
    EXPECT_EQ(panel.context->PanelState.Get(), 3);
    EXPECT_TRUE(panel.context->IsActiveColor.Get());
    EXPECT_FALSE(panel.context->IsActiveForm.Get());
    panel.Return();
    EXPECT_EQ(panel.context->PanelState.Get(), 1) << "from the colour list to the open slot";
    panel.Return();
    EXPECT_EQ(panel.context->PanelState.Get(), 0);
    EXPECT_FALSE(place->editState()) << "back at the slot list the live edit ends";
}

}  // namespace
