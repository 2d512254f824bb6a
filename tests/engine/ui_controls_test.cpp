/** @file ui_controls_test.cpp Controls, canvas groups, raycasts and templates of the UI layer. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/input.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"

namespace {

using namespace engine::ui;
using testing_support::EngineTest;

class UiControlsTest : public EngineTest {
protected:
    // The engine owns the object, so the returned reference is good for the length of a test.
    engine::GameObject& MakeCanvas() {
        auto& root = engine().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        return root;
    }
};

TEST_F(UiControlsTest, ButtonClicksOnlyWhenActiveAndInteractable) {
    auto& canvas = MakeCanvas();
    Button& button = AddButton(canvas, "Ok", "OK");
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    Pointer::Tap(button.gameObject());
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Pointer::Tap(button.gameObject());
    EXPECT_FALSE(button.IsPressable());
    button.interactable = true;

    // The group sits on the parent while the button's own flag is true again. IsInteractable has
    // to combine both, so a group can switch off everything below it.
    auto& group = canvas.AddComponent<CanvasGroup>();
    group.interactable = false;
    Pointer::Tap(button.gameObject());
    EXPECT_FALSE(button.IsInteractable());
    group.interactable = true;

    button.gameObject().SetActive(false);
    Pointer::Tap(button.gameObject());
    // Still 1 after three further taps: one on the disabled button, one under the disabled group
    // and one on the inactive object.
    EXPECT_EQ(clicks, 1);

    button.gameObject().SetActive(true);
    Pointer::Click(button.gameObject(), {PointerEventData::Button::Right, {}, {}});
    EXPECT_EQ(clicks, 1) << "only the primary button presses";
    // Submit presses the button without any pointer position and counts as a click.
    Pointer::Submit(button.gameObject());
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiControlsTest, ValueControlsKeepTheirLimitsAndAnnounceOnlyChanges) {
    auto& canvas = MakeCanvas();

    Toggle& toggle = AddToggle(canvas, "Sound", "Sound", false);
    std::vector<bool> toggled;
    toggle.onValueChanged.AddListener([&](bool on) { toggled.push_back(on); });
    Pointer::Tap(toggle.gameObject());
    // The tap has already turned the toggle on, so this sets the same value and must not raise a
    // second event.
    toggle.SetIsOn(true);
    EXPECT_EQ(toggled, std::vector<bool>{true});

    Slider& slider = AddSlider(canvas, "Volume", "Volume", 0, 10, 0);
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider.SetValue(3.6f);
    slider.SetValue(4.2f);
    slider.SetValue(25);
    slider.SetValue(-1);
    // 3.6 rounds to 4; 4.2 also rounds to 4 and stays silent because nothing changed; 25 is held
    // to 10 and -1 to 0. Comparing before rounding would announce 4 twice.
    EXPECT_EQ(values, (std::vector<float>{4, 10, 0}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);

    Image& image = AddFilledImage(canvas, "Bar");
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.fillAmount(), 0);

    InputField& field = AddInputField(canvas, "Name", "Name");
    field.characterLimit = 3;
    // The limit counts characters, not bytes. The three that are kept take five bytes, and a cut
    // after three bytes would lose part of the text.
    field.SetText("\xC3\xA9t\xC3\xA9s");  // four characters, six bytes
    EXPECT_EQ(field.text(), "\xC3\xA9t\xC3\xA9");

    ScrollRect& scroll = AddScrollView(canvas, "List");
    ASSERT_TRUE(scroll.content);
    // The x part is dropped because the list scrolls only vertically, and the y of 2 is held to 1.
    scroll.SetNormalizedPosition({0.5f, 2});
    EXPECT_EQ(scroll.normalizedPosition(), (Vector2{0, 1})) << "horizontal scrolling is off";
}

TEST_F(UiControlsTest, SilentSettersMoveSlidersWithoutAnnouncing) {
    auto& canvas = MakeCanvas();
    Slider& slider = AddSlider(canvas, "Hue", "Hue", 0, 1, 0);
    int announced = 0;
    slider.onValueChanged.AddListener([&](float) { ++announced; });
    slider.SetValueWithoutNotify(1.5f);
    EXPECT_EQ(slider.value(), 1) << "kept within the limits";
    // The silent call already stored 1, clamped from 1.5, so setting 1 again is no change. Had it
    // moved only the picture, this line would raise an event.
    slider.SetValue(1);
    EXPECT_EQ(announced, 0) << "the value shown silently is the value held";
    slider.SetValue(0.25f);
    EXPECT_EQ(announced, 1);

    BoxSlider& box = AddBoxSlider(canvas, "Square", "Saturation and value");
    std::vector<Vector2> moves;
    box.onValueChanged.AddListener([&](float x, float y) { moves.push_back({x, y}); });
    box.SetValueWithoutNotify(0.4f, 0.7f);
    EXPECT_EQ(box.x(), 0.4f);
    EXPECT_EQ(box.y(), 0.7f);
    box.SetValue(0.4f, 0.7f);
    // Clamping turns {2, -1} into {1, 0}. The next call changes only y, yet its event carries both
    // axes.
    box.SetValue(2, -1);
    box.SetValue(1, 0.5f);
    EXPECT_EQ(moves, (std::vector<Vector2>{{1, 0}, {1, 0.5f}})) << "one event per change, both axes clamped to 0..1";
}

TEST_F(UiControlsTest, RaycastFindsTopmostTargetsInsideTheirRectangles) {
    auto& canvas = MakeCanvas();
    auto& raycaster = canvas.AddComponent<GraphicRaycaster>();
    Image& background = AddImage(canvas, "Background");
    Button& left = AddButton(canvas, "Left", "Left");
    auto& leftRect = *left.gameObject().GetComponent<RectTransform>();
    leftRect.anchorMin = {0, 0};
    leftRect.anchorMax = {0.5f, 1};
    // With both offsets at zero the rectangle is exactly its anchors, the left half of the canvas.
    leftRect.offsetMin = leftRect.offsetMax = {0, 0};
    Text& label = AddLabel(canvas, "Caption", "over everything");

    // Hits are listed from the top down, and later siblings lie above earlier ones, so the button
    // comes before the background.
    auto hits = raycaster.Raycast({100, 100});
    ASSERT_EQ(hits.size(), 2u) << "labels let touches through";
    EXPECT_EQ(hits[0]->gameObject().name(), "Left");
    EXPECT_EQ(hits[1], &background);

    // This point is right of the button's half but still on the canvas, so only the background is
    // hit.
    hits = raycaster.Raycast({1000, 100});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], &background);

    left.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    background.gameObject().SetActive(false);
    // Each object fails for its own reason: the button's group lets rays through, the background
    // is inactive and the label is not a raycast target. Turning on the label's flag is then
    // enough to be hit.
    EXPECT_FALSE(raycaster.IsPointerOverControl({100, 100}));
    label.raycastTarget = true;
    EXPECT_TRUE(raycaster.IsPointerOverControl({100, 100}));
    EXPECT_FALSE(raycaster.IsPointerOverControl({2000, 100})) << "outside the canvas";
}

TEST_F(UiControlsTest, TemplatesAreBuiltByTheirRegisteredFactory) {
    int built = 0;
    // The factory counts through a reference to a local, so it may only be run while this test is.
    RegisterTemplate("Ui/Test", [&](engine::GameObject& root) {
        ++built;
        AddLabel(root, "Title", "first");
    });
    // The path is already taken, so this factory is dropped and the label below still reads
    // "first". A replacement would show "second" and leave the count at 0.
    RegisterTemplateIfMissing("Ui/Test",
                              [](engine::GameObject& root) { AddLabel(root, "Title", "second"); });

    auto& canvas = MakeCanvas();
    engine::GameObject* made = InstantiateTemplate("Ui/Test", &canvas);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), &canvas);
    EXPECT_EQ(LabelOf(*made)->text, "first");
    EXPECT_EQ(built, 1);

    EXPECT_EQ(InstantiateTemplate("Ui/Missing", &canvas), nullptr);
    // A path that climbs out of its folder gives null just like an unknown one, so callers have
    // one failure to check for.
    EXPECT_EQ(InstantiateTemplate("../Ui/Test", &canvas), nullptr);
    EXPECT_FALSE(HasTemplate("Ui/Missing"));
}

TEST_F(UiControlsTest, KeyTapIsSeenDuringTheNextFrameOnly) {
    // Adds 1 for each frame in which the key counts as released, so a release that lasted longer
    // than a frame would be counted more than once.
    struct Watcher : engine::Component {
        int seen = 0;
        void Update() override { seen += engine::Input::GetKeyUp(engine::KeyCode::Escape); }
    };
    auto& watcher = engine().CreateObject("w").AddComponent<Watcher>();
    Frames(1);
    engine::Input::Tap(engine::KeyCode::Escape);
    // The tap is held back until the next frame begins, so each component sees it for a whole
    // frame whatever the order of updates. Three frames then count it once.
    EXPECT_FALSE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
    Frames(3);
    EXPECT_EQ(watcher.seen, 1);
}

}  // namespace
