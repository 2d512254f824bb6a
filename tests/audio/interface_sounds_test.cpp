/** @file interface_sounds_test.cpp Button, scroll and swipe sounds, and the defaults on the controls of built screens. */
#include <gtest/gtest.h>

#include "audio/audio_fixture.h"
#include "audio/button_sound_controller.h"
#include "audio/interface_sounds.h"
#include "audio/scroller_sound_controller.h"
#include "audio/swipe_sound_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"
#include "ui/ui_sound.h"
#include "ui/widgets/always_interactable_button.h"

namespace {

namespace ui = engine::ui;

// Drives the button, scroller and swipe sound components on controls built under one canvas, then
// judges them by the clips the mixer log says were started. Input is simulated by direct calls:
// OnSubmit for a click, OnScroll for a list and FingerSwipe::Raise for a swipe. The log grows
// through a test, so later expectations include the earlier starts, and an unchanged count means
// silence. The tests also check which controls UiSound::AddControlSounds equips when an audio
// manager exists and when it does not.
class InterfaceSoundsTest : public testing_support::AudioTest {
protected:
    InterfaceSoundsTest() {
        Clips({"UI/2790", "UI/2774", "UI/2928", "UI/1826", "UI/2911", "UI/1345"}, 0.3f);
        canvas = &engine().CreateObject("Canvas");
    }
    /// The clip names started, in order.
    std::vector<std::string> Started() const {
        // A matching log line begins with the six characters "start ", and the clip name runs from
        // there to the next space. With no further space the count becomes huge and substr takes
        // the rest of the line.
        std::vector<std::string> names;
        for (const auto& line : log)
            if (line.rfind("start ", 0) == 0) names.push_back(line.substr(6, line.find(' ', 6) - 6));
        return names;
    }
    engine::GameObject* canvas;
};

TEST_F(InterfaceSoundsTest, EachButtonSoundTypeHasItsClip) {
    // The empty id means no sound. The last row casts 9, which the other rows do not cover, to
    // check that such a value also gives the empty id and not some clip.
    const std::pair<ButtonSoundType, const char*> table[] = {
        {ButtonSoundType::NONE, ""},          {ButtonSoundType::INACTIVE, "UI/2790"}, {ButtonSoundType::COMMON, "UI/2774"},
        {ButtonSoundType::UPGRADE, "UI/2928"}, {ButtonSoundType::COMPONENT_SLOT, "UI/1826"}, {ButtonSoundType::TAB, "UI/2911"},
        {ButtonSoundType::SPECIAL, "UI/2928"}, {static_cast<ButtonSoundType>(9), ""}};
    for (const auto& [type, clip] : table) EXPECT_EQ(ButtonSoundController::GetSoundID(type), clip) << static_cast<int>(type);
    EXPECT_EQ(ScrollerSoundController::GetSoundID(ScrollerSoundType::COMMON), "UI/1345");
    EXPECT_EQ(ScrollerSoundController::GetSoundID(ScrollerSoundType::SPECIAL), "UI/1345");
    EXPECT_EQ(ScrollerSoundController::GetSoundID(ScrollerSoundType::NONE), "");
}

TEST_F(InterfaceSoundsTest, AnAlwaysPressableButtonSoundsActiveOrInactiveAndASilentTypeStaysSilent) {
    auto& object = ui::AddPanel(*canvas, "Upgrade");
    auto& button = object.AddComponent<AlwaysInteractableButton>();
    object.AddComponent<ButtonSoundController>();
    button.OnSubmit();
    // This kind of button still reacts to a press while interactable is false, so the second
    // submit reaches the sound controller and picks the inactive clip.
    button.interactable = false;
    button.OnSubmit();
    auto& plain = ui::AddButton(*canvas, "Plain", "Plain");
    plain.gameObject().AddComponent<ButtonSoundController>().soundActive = ButtonSoundType::NONE;
    plain.OnSubmit();
    EXPECT_EQ(Started(), (std::vector<std::string>{"UI/2774", "UI/2790"}));
    GlobalData::GameSettings->MuteSounds = true;
    // Made active again, so the mute is the one thing left that can keep this third press silent.
    button.interactable = true;
    button.OnSubmit();
    EXPECT_EQ(Started().size(), 2u) << "muted sounds skip the click";
}

TEST_F(InterfaceSoundsTest, BuiltControlsGetTheDefaultsThroughTheInterfaceHookUnlessTheTemplateSetOne) {
    auto& root = ui::AddPanel(*canvas, "Screen");
    ui::AddButton(root, "Plain", "Plain");
    auto& tab = ui::AddButton(root, "Tab", "Tab");
    // Added before the hook runs, as a template would do it, so the hook meets a control that
    // already has its sound.
    tab.gameObject().AddComponent<ButtonSoundController>().soundActive = ButtonSoundType::TAB;
    // Hidden before the hook runs, so the scroller sound can arrive only if the search goes into
    // inactive objects.
    ui::AddScrollView(root, "List").gameObject().SetActive(false);
    UiSound::AddControlSounds(root);
    EXPECT_NE(root.GetComponentInChildren<ScrollerSoundController>(), nullptr) << "hidden objects count too";
    int buttons = 0;
    // Counts direct children that carry a controller, not the controllers themselves: Plain got
    // one from the hook and Tab had its own, which makes two.
    for (auto* child : root.children()) buttons += child->GetComponent<ButtonSoundController>() != nullptr;
    EXPECT_EQ(buttons, 2);
    tab.OnSubmit();
    // The exact list settles that Tab kept one controller with its own type: an overwritten type
    // would start UI/2774, and a second controller would add a second start.
    EXPECT_EQ(Started(), std::vector<std::string>{"UI/2911"});
    // The frame after this lets the destruction take effect before the hook is tried again.
    engine().Destroy(audio->gameObject());
    Frames(1);
    auto& later = ui::AddButton(*canvas, "Later", "Later");
    UiSound::AddControlSounds(later.gameObject());
    EXPECT_EQ(later.gameObject().GetComponent<ButtonSoundController>(), nullptr) << "no audio manager, no hook";
}

TEST_F(InterfaceSoundsTest, AScrollSoundsLouderTheBiggerTheChangeAndStopsInTheFirstStillFrame) {
    ui::ScrollRect& view = ui::AddScrollView(*canvas, "List");
    view.movementType = ui::ScrollRect::MovementType::Unrestricted;  // the content stays where it is put
    auto& sound = view.gameObject().AddComponent<ScrollerSoundController>();
    auto* content = view.content.Get()->GetComponent<ui::RectTransform>();
    ASSERT_NE(content, nullptr);
    struct Case {
        float move, value, volume;
    };
    // Each case moves the content by the same 100, so the change of the scroll value alone sets
    // the volume. A change of 0.25 gives 0.5, while the tiny 0.001 still gives about 0.1 and does
    // not fade to nothing.
    for (const Case& c : {Case{100, 0.25f, 0.5f}, Case{100, 0.001f, 0.1f}}) {
        SCOPED_TRACE(c.value);
        // Sets the value that the next call is measured from: 1 to 0.75 in the first case, 1 to
        // 0.999 in the second.
        sound.OnScroll({0, 1});
        content->SetAnchoredPosition({0, content->anchoredPosition().y + c.move});
        sound.OnScroll({0, 1 - c.value});
        ASSERT_NE(sound.source(), nullptr);
        // The first frame still counts as moving and applies the volume. The source survives it
        // and goes in the next frame, when nothing has changed.
        Frames(1);
        ASSERT_NE(sound.source(), nullptr);
        EXPECT_NEAR(sound.source()->volume, c.volume, 0.002);
        Frames(1);
        EXPECT_EQ(sound.source(), nullptr) << "no change this frame: the sound stops";
    }
    // A move within `ignoreDeltaMoving` starts nothing.
    sound.OnScroll({0, 0.5f});
    // The distance moved by the content decides here, not the scroll value: the value changes by
    // 0.1, far more than the 0.001 that sounded above, yet 0.5 of movement is too little.
    content->SetAnchoredPosition({0, content->anchoredPosition().y + 0.5f});
    sound.OnScroll({0, 0.4f});
    EXPECT_EQ(sound.source(), nullptr);
}

TEST_F(InterfaceSoundsTest, SwipesSoundByDirectionAndNotUnderADialog) {
    auto& screenObject = ui::AddPanel(*canvas, "Screen");
    screenObject.AddComponent<ScreenController>();
    auto& swipe = screenObject.AddComponent<SwipeSoundController>();
    swipe.type = SwipeType::Horizontal;
    engine::FingerSwipe::Raise({0, {0, 300}});
    EXPECT_TRUE(Started().empty()) << "a vertical swipe on a horizontal sound";
    engine::FingerSwipe::Raise({0, {-300, 0}});
    // With equal parts of 200 neither direction wins, and the tie counts as horizontal.
    engine::FingerSwipe::Raise({0, {200, 200}});
    EXPECT_EQ(Started().size(), 2u) << "horizontal and exactly diagonal";
    swipe.canStartOverGUI = false;
    // The third field marks a swipe that began over the interface, which canStartOverGUI now
    // refuses although its direction fits.
    engine::FingerSwipe::Raise({0, {-300, 0}, true});
    // Both directions are allowed from here on, so a silent swipe can no longer be explained by
    // its direction, just by the open dialog under the screen.
    swipe.type = SwipeType::Both;
    ui::AddPanel(screenObject, "Dialog").AddComponent<DialogController>();
    engine::FingerSwipe::Raise({0, {-300, 0}});
    engine::FingerSwipe::Raise({0, {0, 300}});
    EXPECT_EQ(Started().size(), 2u);
}

}  // namespace
