/** @file style_vinils_controller_test.cpp The vinyl editor's views, undo copy, gestures, move handle, reordering and leaving. */
#include "styling/vinyls/style_vinils_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "car/look/places/car_place_controller.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "engine/input.h"
#include "engine/ui/drop_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "styling/vinyls/panel_to_moved_vinyl.h"
#include "styling/vinyls/style_vinils_template.h"
#include "styling/vinyls/vinyl_editor_utils.h"
#include "styling/vinyls/vinyl_slot_item_controller.h"

namespace {

using DataModel::VinylItem;
using DataModel::VinylTargetType;
using engine::Input;
using View = StyleVinilsController::View;

// Coordinates default to zero and every other field keeps VinylItem's own default, so tests can
// compare a car's item with a fresh Vinyl("vinyl_flame") to prove that an edit was fully taken
// back.
VinylItem Vinyl(const std::string& id, float x = 0, float y = 0) {
    VinylItem v;
    v.Id = id;
    v.X = x;
    v.Y = y;
    return v;
}

// Holds one car that the user profile, the car place and the opened editor all share, so an edit
// made through the editor can be read straight from car->Vinyls. A test calls Open first, then
// drives the editor's click handlers or feeds touches and runs frames. The two event counters show
// what was announced on the way.
class StyleVinilsTest : public testing_support::GlobalsTest {
protected:
    // The order matters: the configurations have to be loaded before the first car is taken from
    // them, and the profile needs that car's model to name it as the active one.
    StyleVinilsTest() {
        GlobalData::LoadConfigurations(false, true);
        StyleVinilsTemplate::Register();
        car = ConfigurationsExtensions::ToCarData(GlobalData::Configurations->Cars.front());
        car->Id = "car-1";
        auto profile = std::make_shared<DataModel::ProfileData>();
        profile->ActiveCarModel = car->Model;
        GlobalData::UserProfile = std::make_shared<UserData>(profile, CarList{car});
        place = &engine().CreateObject("GarageCarPlace").AddComponent<CarPlaceController>();
        EventManager::AddEventListener("SAVE_GAME", Events::EventHandler::Bind(this, &StyleVinilsTest::OnSave));
        EventManager::AddEventListener("CarChangedEvent", Events::EventHandler::Bind(this, &StyleVinilsTest::OnChanged));
    }
    // The handlers point at this fixture, so they must be gone before it is destroyed. Removal
    // binds the same object and method again, so a change to either registration has to be
    // repeated here. The profile is global and is reset so that the next test starts without it.
    ~StyleVinilsTest() override {
        EventManager::RemoveEventListener("SAVE_GAME", Events::EventHandler::Bind(this, &StyleVinilsTest::OnSave));
        EventManager::RemoveEventListener("CarChangedEvent", Events::EventHandler::Bind(this, &StyleVinilsTest::OnChanged));
        GlobalData::UserProfile.reset();
    }

    /// The editor opened on the car, as the screen stack would, once the car place holds it.
    StyleVinilsController& Open(std::vector<VinylItem> vinyls = {}) {
        // The list is set before the car place builds the car, so the car is created with these
        // vinyls already on it.
        car->Vinyls = std::move(vinyls);
        place->CreateCarSynchronously(car);
        engine::GameObject* root = engine::ui::InstantiateTemplate(StyleVinilsController::kTemplatePath, nullptr);
        editor = root->GetComponent<StyleVinilsController>();
        // The std::any has to hold exactly a shared_ptr to CarData, because any_cast matches the
        // stored type and does no conversion.
        editor->Initialize(std::any(car));
        Frames(1);
        return *editor;
    }
    /// Clicks the first item of a list called so.
    static void Click(StyleVinilsContext::Slots& slots, const std::string& id) {
        for (const auto& slot : slots)
            if (slot->Vinyl.Get() && slot->Vinyl.Get()->Id == id) {
                // A click can switch views and refill the very list being walked. The copied
                // pointer keeps the item alive through its own callback, and the return leaves the
                // loop before its iterator is used again.
                auto held = slot;
                held->OnSelect();
                return;
            }
        // This failure is not fatal: the test carries on, so a missing item may be followed by
        // further failures caused by it.
        ADD_FAILURE() << "no item " << id;
    }
    // Walks from Add through a category to an image. It ends in the edit view with the image
    // already in car->Vinyls, where Apply keeps it and Return takes it out again.
    void AddImage(const std::string& category, const std::string& id) {
        editor->OnClickAddVinyl();
        Click(editor->context->CategoriesVinyls, category);
        Click(editor->context->NewVinyls, id);
    }
    // The order is that of the layers, the bottom one first. A vinyl without an Id gives an empty
    // string, so the result has as many entries as the car has vinyls.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& v : car->Vinyls) ids.push_back(v.Id.value_or(""));
        return ids;
    }
    // Gives up after 300 frames, ten seconds of game time at a thirtieth each, without reporting
    // it. The caller must check the condition again afterwards.
    void FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) Frames(1);
    }
    /// Frames of a thirtieth of a second each, for that much game time.
    void FramesFor(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 30))); }
    // Gives the handle's centre in screen pixels, from which the touch tests measure their
    // offsets. It needs an opened editor.
    engine::ui::Vector2 HandleAt() const { return editor->moveHandle.Get()->ScreenPosition(); }

    void OnSave(Events::Event&) { ++saves; }
    void OnChanged(Events::Event&) { ++changes; }

    std::shared_ptr<DataModel::CarData> car;
    CarPlaceController* place = nullptr;
    // Null until Open has run; AddImage and HandleAt use it unchecked.
    StyleVinilsController* editor = nullptr;
    int saves = 0, changes = 0;
};

TEST_F(StyleVinilsTest, OpensOnTheCurrentListAndAddsAtMostTheMaximum) {
    auto& e = Open({Vinyl("vinyl_flame"), Vinyl("vinyl_star")});
    EXPECT_EQ(e.view(), View::CurrentVinyls);
    // Two vinyls on the car, over the maximum of twenty from the loaded configuration.
    EXPECT_EQ(e.context->CounterVinyl.Get(), "2/20");
    ASSERT_EQ(e.context->CurrentVinyls.size(), 2u);
    EXPECT_EQ(e.context->CurrentVinyls[1]->indexChield, 1);
    EXPECT_EQ(e.packs.size(), 2u) << "both built-in packs";
    e.OnClickReturn();
    EXPECT_EQ(e.view(), View::CurrentVinyls) << "Return in the current list does nothing";

    e.OnClickAddVinyl();
    EXPECT_EQ(e.view(), View::Categories);
    std::vector<std::string> categories;
    for (const auto& slot : e.context->CategoriesVinyls) categories.push_back(*slot.get()->Vinyl.Get()->Id);
    // Comparing whole vectors checks the order of the categories as well as their number.
    EXPECT_EQ(categories, (std::vector<std::string>{"classic", "shapes", "premium"}));
}

TEST_F(StyleVinilsTest, WithoutTheConstantTenVinylsAreTheMost) {
    // The test's own loaded configuration, without the constant.
    std::const_pointer_cast<Configurations>(GlobalData::Configurations)->Constants_dic.erase("maxVinylsCount");
    // Exactly ten vinyls put the car on the fallback limit, so a count equal to the maximum must
    // already block Add. The constant is erased before Open, so the editor never meets it.
    auto& e = Open(std::vector<VinylItem>(10, Vinyl("vinyl_circle")));
    EXPECT_EQ(e.context->CounterVinyl.Get(), "10/10");
    e.OnClickAddVinyl();
    EXPECT_EQ(e.view(), View::CurrentVinyls) << "Add at the maximum does nothing";
}

TEST_F(StyleVinilsTest, ANewVinylLiesAtItsRowsPresetAndReturnTakesItAwayToItsImages) {
    auto& e = Open();
    AddImage("classic", "vinyl_tribal");
    EXPECT_EQ(e.view(), View::EditVinyl);
    ASSERT_EQ(Ids(), std::vector<std::string>{"vinyl_tribal"});
    // The row's preset is 2, the band left of x = -307.2, and -700 lies well inside it.
    EXPECT_FLOAT_EQ(car->Vinyls[0].X, -700);
    EXPECT_FLOAT_EQ(car->Vinyls[0].Y, 0);
    EXPECT_TRUE(e.context->IsPreset2.Get());
    EXPECT_FALSE(e.context->IsPreset4.Get());
    EXPECT_EQ(car->Vinyls[0].WrapMode, engine::TextureWrapMode::Clamp);
    ASSERT_TRUE(place->editState()) << "the new vinyl is edited live";

    // For a vinyl just added, Return deletes it and goes back one step to the images. For one that
    // was on the car before, it restores the old values and goes to the current list.
    e.OnClickReturn();
    EXPECT_TRUE(car->Vinyls.empty());
    EXPECT_EQ(e.view(), View::NewVinyls);
    EXPECT_FALSE(e.context->NewVinyls.empty()) << "its category's images";
    EXPECT_FALSE(place->editState());

    // This second add starts from the images view that Return left open, not from the current
    // list.
    AddImage("classic", "vinyl_stripes");
    EXPECT_EQ(car->Vinyls[0].WrapMode, engine::TextureWrapMode::Repeat);
    e.OnClickApplyVinylChange();
    EXPECT_EQ(e.view(), View::CurrentVinyls);
    EXPECT_EQ(Ids(), std::vector<std::string>{"vinyl_stripes"}) << "Apply keeps it";
}

TEST_F(StyleVinilsTest, ReturnAfterEditingAVinylOfTheCarBringsItsPlacementTargetAndColourBack) {
    // The values differ from the defaults so that a reset could not pass for a restore. The point
    // (120, -40) lies in the middle band, which is preset 4.
    VinylItem before = Vinyl("vinyl_flame", 120, -40);
    before.Scale = 1.5f;
    before.Angle = 30;
    auto& e = Open({before});
    Click(e.context->CurrentVinyls, "vinyl_flame");
    EXPECT_EQ(e.view(), View::EditVinyl);
    EXPECT_TRUE(e.context->IsPreset4.Get()) << "shown from the band it lies in, and left there";
    // Opening the edit view only marks the matching preset button; it must not snap the vinyl to
    // that preset's position.
    EXPECT_FLOAT_EQ(car->Vinyls[0].X, 120);

    e.MoveVinyl(50, 50);
    e.ZoomVinyl(0.5f);
    e.RotateVinyl(15);
    e.OnClickBodyOrGlass();
    EXPECT_EQ(car->Vinyls[0].TargetType, VinylTargetType::Glass);
    e.OnClickColor();
    EXPECT_EQ(e.view(), View::SelectColor);
    e.OnHSVColorChanged({10, 200, 30, 255});
    // The count is still one after the move, zoom, rotation and target change, so of these edits
    // only the colour has sent CarChangedEvent.
    EXPECT_EQ(changes, 1);
    e.OnClickReturn();
    EXPECT_EQ(e.view(), View::EditVinyl) << "Return from the colour view keeps the colour";
    EXPECT_EQ(car->Vinyls[0].ColorPaint, (engine::Color32{10, 200, 30, 255}));

    // The second Return leaves the edit view and undoes the whole edit, including the colour that
    // the first Return had kept.
    e.OnClickReturn();
    EXPECT_EQ(e.view(), View::CurrentVinyls);
    EXPECT_EQ(car->Vinyls[0], before) << "X, Y, Scale, Angle, target and colour as they were";

    Click(e.context->CurrentVinyls, "vinyl_flame");
    e.OnClickFlipVinylHandler();
    e.OnClickRepeat();
    e.OnClickApplyVinylChange();
    EXPECT_TRUE(car->Vinyls[0].Flip) << "Apply keeps the edit";
    EXPECT_EQ(car->Vinyls[0].WrapMode, engine::TextureWrapMode::Repeat);
}

TEST_F(StyleVinilsTest, RemovingIsNotUndoneAndRemoveAllAsksNothing) {
    auto& e = Open({Vinyl("vinyl_flame"), Vinyl("vinyl_star"), Vinyl("vinyl_circle")});
    Click(e.context->CurrentVinyls, "vinyl_star");
    e.OnClickRemove();
    EXPECT_EQ(e.view(), View::CurrentVinyls);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"vinyl_flame", "vinyl_circle"}));
    EXPECT_EQ(e.context->CounterVinyl.Get(), "2/20");
    // Return in the current list does nothing, so it cannot bring the removed star back.
    e.OnClickReturn();
    EXPECT_EQ(Ids().size(), 2u);
    e.OnClickRemoveAll();
    EXPECT_TRUE(car->Vinyls.empty());
    EXPECT_TRUE(e.context->CurrentVinyls.empty());
    // The two removals account for both events: opening the editor and clicking an item send none.
    EXPECT_EQ(changes, 2);
}

TEST_F(StyleVinilsTest, HomeInTheEditViewSavesTheVinylsAsBeforeThatEdit) {
    // The profile gets its own copy of the car, so the edited car and the saved one are different
    // objects. The vinyls reach the copy only if leaving the screen carries them over.
    auto saved = std::make_shared<DataModel::CarData>(*car);
    GlobalData::UserProfile->Cars = {saved};
    auto& e = Open({Vinyl("vinyl_flame")});
    Click(e.context->CurrentVinyls, "vinyl_flame");
    e.MoveVinyl(300, 0);
    e.OnClickFlipVinylHandler();
    e.OnHome();
    // The save is awaited over several frames; the assertion after it catches both a timeout and a
    // second save.
    FramesUntil([&] { return saves > 0; });
    ASSERT_EQ(saves, 1);
    ASSERT_EQ(saved->Vinyls.size(), 1u) << "the profile's car takes the screen's vinyls";
    // The move by 300 and the flip were never applied, so the saved item equals the untouched one.
    EXPECT_EQ(saved->Vinyls[0], Vinyl("vinyl_flame"));
}

TEST_F(StyleVinilsTest, QuittingRestoresTheUndoCopyIntoTheActiveCar) {
    auto& e = Open({Vinyl("vinyl_flame")});
    Click(e.context->CurrentVinyls, "vinyl_flame");
    e.MoveVinyl(300, 0);
    e.OnClickFlipVinylHandler();
    // No frame runs between the event and the check, so the restore has to happen inside the event
    // handler itself.
    EventManager::DispatchEvent("ON_BEFORE_SAVE_ON_QUIT");
    EXPECT_EQ(car->Vinyls[0], Vinyl("vinyl_flame"));
}

TEST_F(StyleVinilsTest, ATouchOnTheHandleDragsTheVinylByTheCameraYawAndAPinchScalesIt) {
    auto& e = Open({Vinyl("vinyl_flame")});
    Click(e.context->CurrentVinyls, "vinyl_flame");
    PanelToMovedVinyl& handle = *e.moveHandle.Get();
    // A width of 384 reaches 192 pixels to each side of the centre, so the touch at 200 misses and
    // the one at 190 hits.
    EXPECT_FLOAT_EQ(handle.editPanelWidth, 384);
    const auto at = HandleAt();
    Input::SetMultiTouchEnabled(true);
    Input::SetTouch(0, at.x + 200, at.y);
    Frames(2);
    EXPECT_FALSE(handle.isPressed) << "a touch 200 pixels off the centre misses it";
    // The finger is lifted for a frame so that the next position counts as a new touch and not as
    // the missed one sliding in.
    Input::RemoveTouch(0);
    Frames(1);
    Input::SetTouch(0, at.x + 190, at.y);
    Frames(1);
    ASSERT_TRUE(handle.isPressed);
    const float yaw = StyleVinilsController::CameraYaw();
    // The expected place is worked out on a copy with the camera's own yaw. The finger goes from
    // 190 to 230, so the move is 40 pixels across and none up, whatever its distance from the
    // centre.
    VinylItem expected = car->Vinyls[0];
    VinylEditorUtils::MoveByYaw(expected, yaw, 40, 0);
    Input::SetTouch(0, at.x + 230, at.y);
    Frames(1);
    EXPECT_FLOAT_EQ(car->Vinyls[0].X, expected.X);
    EXPECT_FLOAT_EQ(car->Vinyls[0].Y, expected.Y);

    const float scale = car->Vinyls[0].Scale;
    // The second finger lands 330 pixels from the first, which sets the distance to measure from.
    // Moving it to -200 makes that 430, so the scale grows by 100 times zoomTouchSpeed.
    Input::SetTouch(1, at.x - 100, at.y);
    Frames(2);
    EXPECT_FLOAT_EQ(car->Vinyls[0].Scale, scale) << "a pinch that did not change leaves the scale";
    Input::SetTouch(1, at.x - 200, at.y);
    Frames(1);
    EXPECT_NEAR(car->Vinyls[0].Scale, scale + 100 * e.zoomTouchSpeed, 1e-5) << "spreading enlarges";
    Input::RemoveTouch(0);
    Input::RemoveTouch(1);
    Frames(1);
    EXPECT_FALSE(handle.isPressed);
}

TEST_F(StyleVinilsTest, ASecondFingerLandingOnTheHandlePressesItToo) {
    auto& e = Open({Vinyl("vinyl_flame")});
    Click(e.context->CurrentVinyls, "vinyl_flame");
    PanelToMovedVinyl& handle = *e.moveHandle.Get();
    const auto at = HandleAt();
    Input::SetMultiTouchEnabled(true);
    // The first finger stays down well off the handle, so the press can only come from the second
    // one.
    Input::SetTouch(0, at.x + 500, at.y);
    Frames(2);
    ASSERT_FALSE(handle.isPressed);
    Input::SetTouch(1, at.x, at.y + 100);
    Frames(1);
    EXPECT_TRUE(handle.isPressed);
}

TEST_F(StyleVinilsTest, TheRotationCircleTurnsTheVinylAndEachTouchContinuesFromTheLastOne) {
    auto& e = Open({Vinyl("vinyl_flame")});
    Click(e.context->CurrentVinyls, "vinyl_flame");
    PanelToMovedVinyl& handle = *e.moveHandle.Get();
    const auto at = HandleAt();
    struct Case {
        float dx, dy, angle;
    };
    // The cases run in turn on the same vinyl without a reset. The angle is minus the finger's
    // direction around the handle: 0 along +x, -180 along -x and -90 along +y.
    for (const Case& c : {Case{300, 0, 0}, Case{-300, 0, -180}, Case{0, 300, -90}}) {
        // The end of each touch switches the mode off, so it has to be switched on again for every
        // case.
        handle.OnClickButton();
        Input::SetTouch(0, at.x + 10, at.y + 10);
        Frames(1);
        EXPECT_FALSE(handle.isPressed) << "while scale and rotate is on a touch does not start a drag";
        // X is noted to show that turning the vinyl does not drag it as well.
        const float x = car->Vinyls[0].X;
        Input::SetTouch(0, at.x + c.dx, at.y + c.dy);
        Frames(1);
        EXPECT_NEAR(car->Vinyls[0].Angle, c.angle, 1e-3) << c.dx << ", " << c.dy;
        EXPECT_FLOAT_EQ(car->Vinyls[0].X, x);
        Input::RemoveTouch(0);
        Frames(1);
        EXPECT_FLOAT_EQ(e.savedAngleVinyl, c.angle) << "the gesture start is saved at the touch's end";
        EXPECT_FALSE(handle.isUsingScaleAndRotation);
    }
}

TEST_F(StyleVinilsTest, AHeldItemLiftsAndItsDropReordersTheLayersWhileAShortPressNeverLifts) {
    auto& e = Open({Vinyl("vinyl_flame"), Vinyl("vinyl_circle"), Vinyl("vinyl_star")});
    // Reads the children afresh on each call, because lifting an item changes what the list holds.
    auto items = [&] {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* child : e.currentList.Get()->content.Get()->children()) found.push_back(child);
        return found;
    };
    ASSERT_EQ(items().size(), 3u);
    engine::GameObject* first = items()[0];
    auto* controller = first->GetComponent<VinylSlotItemController>();
    ASSERT_TRUE(controller->isCanDrag);

    engine::ui::Pointer::Down(*first);
    Frames(2);
    engine::ui::Pointer::Up(*first);
    // Twelve more frames pass after the release, so a hold timer that kept running would show up
    // here.
    FramesFor(0.4f);
    EXPECT_FALSE(controller->isBeginDrag) << "a press shorter than the hold never lifts";

    e.OnEnterDeleteBtn();
    EXPECT_FALSE(e.IsEnterDeleteBtn) << "no edge scroll without a lifted item";

    engine::ui::Pointer::Down(*first);
    FramesUntil([&] { return controller->isBeginDrag; });
    ASSERT_TRUE(controller->isBeginDrag);
    EXPECT_EQ(e.indexToDrop, 2);
    e.OnEnterDeleteBtn();
    auto* content = e.currentList.Get()->content.Get()->GetComponent<engine::ui::RectTransform>();
    const float before = content->offsetMin.x;
    Frames(1);
    EXPECT_FLOAT_EQ(content->offsetMin.x, before + 10) << "the list scrolls 10 pixels a frame while an item is lifted";
    // Edge scrolling is stopped before the drop, so that the list stays still under the pointer.
    e.OnExitDeleteBtn();
    engine::ui::Pointer::BeginDrag(*first, {});
    // The lifted flame is out of the list, which leaves circle and star; index 1 is therefore the
    // top layer.
    engine::GameObject* top = items()[1];
    // Enter comes before Drop, as with a real pointer, so that the editor knows the place being
    // hovered when the drop arrives.
    engine::ui::Pointer::Enter(*top);
    engine::ui::Pointer::Drop(*top);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"vinyl_circle", "vinyl_star", "vinyl_flame"})) << "the bottom layer on top";
    EXPECT_EQ(e.originalCarVinyls.size(), 3u);
    EXPECT_FALSE(e.itemToDrag);
}

}  // namespace
