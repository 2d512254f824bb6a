/** @file widgets_test.cpp Progress bars, setters, animation, press effects and buttons. */
#include <gtest/gtest.h>

#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "ui/splash_screen_controller.h"
#include "ui/widgets/active_setters.h"
#include "ui/widgets/always_interactable_button.h"
#include "ui/widgets/animation_controller.h"
#include "ui/widgets/click_scale.h"
#include "ui/widgets/masked_group_animation.h"
#include "ui/widgets/multi_state_object.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/small_components.h"
#include "ui_fixture.h"

namespace {

using namespace ui_testing;
namespace ui = engine::ui;

// Exercises the UI widgets by building them under one root object, changing what they depend on
// and checking the result. The root carries a canvas and a view model holding a stage and a flag.
// Widgets that bind to it are set up on a sleeping object and then woken, after which a change of
// the view model must reach them. Widgets that work over time are stepped by hand with Frames, so
// the expected values follow from the number of frames times the seconds given.
enum class Stage { Intro, Race, Results };
// Whatever is neither Intro nor Race comes out as "Results", so a further enumerator would need
// its own branch. The enum setter test names its targets with these same texts.
const char* ToString(Stage s) {
    return s == Stage::Intro ? "Intro" : s == Stage::Race ? "Race" : "Results";
}

class StageContext : public ui::ViewModel {
public:
    // The tests rely on the starting values, Intro here and false for Flag: their first checks run
    // before either is assigned.
    ui::ObservableProperty<Stage> Current{this, "Current"};
    ui::ObservableProperty<bool> Flag{this, "Flag"};
};

class WidgetTest : public UiTest {
protected:
    WidgetTest() {
        root.AddComponent<ui::Canvas>();
        root.AddComponent<ui::DataContext>(context);
    }
    // Components bind when enabled: add them to a sleeping object, then wake it.
    template <typename T>
    T& Sleeping(const std::string& name) {
        auto& object = ui::AddPanel(root, name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }
    // Member initialisers run before the constructor body, which already uses both root and
    // context.
    engine::GameObject& root = engine().CreateObject("Root");
    std::shared_ptr<StageContext> context = std::make_shared<StageContext>();
};

TEST_F(WidgetTest, BarsKeepTheirValueWithinZeroAndOne) {
    auto& base = root.AddComponent<ProgressBar>();
    // Fill on the base bar leaves percent at 0; keeping a value is checked on the two kinds below.
    base.Fill(0.7f);
    EXPECT_EQ(base.percent, 0);

    ui::Image& radialImage = ui::AddFilledImage(root, "Radial");
    auto& radial = root.AddComponent<ProgressBarRadial>();
    radial.filler = radialImage.GetHandle<ui::Image>();
    // Values outside the range are clamped, not refused: 1.5 becomes 1 and, below, -0.2 becomes 0.
    radial.Fill(1.5f);
    EXPECT_EQ(radial.percent, 1);
    radial.Fill(-0.2f);
    EXPECT_EQ(radial.percent, 0);

    auto& holder = Sleeping<ProgressBarSimple>("Simple");
    ui::Image& fill = ui::AddImage(holder.gameObject(), "Fill");
    // This bar takes a handle to the fill's game object, where the radial one takes the image
    // itself. It is set before waking because waking is what turns the plain image into a filled
    // one.
    holder.Filler = fill.gameObject().GetHandle();
    holder.gameObject().SetActive(true);
    EXPECT_EQ(fill.type, ui::Image::Type::Filled) << "made a filled image when it woke";
    EXPECT_EQ(fill.gameObject().GetComponent<ui::RectTransform>()->offsetMax, (ui::Vector2{1, 1}));
    holder.Fill(1.5f);
    EXPECT_EQ(holder.percent, 1);
    holder.Fill(0.5f);
    // Fill changes percent at once, but the image is checked only after a frame has passed.
    Frames(1);
    EXPECT_EQ(fill.fillAmount(), 0.5f);
    // Changes the image behind the bar's back while percent stays at 0.5. A bar that wrote its
    // value on each frame would bring 0.5 back.
    fill.SetFillAmount(0.2f);
    Frames(1);
    EXPECT_EQ(fill.fillAmount(), 0.2f) << "an unchanged value leaves the image alone";
}

TEST_F(WidgetTest, GroupSetterSkipsAndReportsAMissingTarget) {
    auto& first = ui::AddPanel(root, "First");
    auto& gone = ui::AddPanel(root, "Gone");
    auto& third = ui::AddPanel(root, "Third");
    auto& group = Sleeping<ActiveSetterGroup>("Group");
    group.path = "Flag";
    // The third entry is inverted. With Flag false the first panel must go off and the third stay
    // on, which also shows that the group carries on past the missing second one.
    group.Targets = {{first.GetHandle()}, {gone.GetHandle()}, {third.GetHandle(), true}};
    // Destroyed only after its handle was stored, so the group wakes holding a handle whose object
    // is gone.
    engine().DestroyImmediate(gone);
    // Emptied here so that the count below covers only what waking the group logs.
    Console::Clear();
    group.gameObject().SetActive(true);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(third.activeSelf());
    const auto log = Console::GetFullConsoleLog();
    // One missing target gives two entries: the plain message, then one with the group's path and
    // the target's index. The index counts from zero, so the second target is 1.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Text, "Target is null!");
    EXPECT_NE(log[1].Text.find("Root/Group"), std::string::npos);
    EXPECT_NE(log[1].Text.find("index: <b>1</b>"), std::string::npos);
}

TEST_F(WidgetTest, EnumSetterActivatesExactlyTheMatchingItems) {
    auto& intro = ui::AddPanel(root, "Intro");
    auto& race = ui::AddPanel(root, "Race");
    auto& notRace = ui::AddPanel(root, "NotRace");
    auto& setter = Sleeping<ActiveSetterEnum>("Setter");
    setter.path = "Current";
    // The last field inverts the match. While the stage is Intro, the plain "Race" target is off
    // and the inverted one is on; several targets may share a name.
    setter.Targets = {{"Intro", intro.GetHandle(), false},
                      {"Race", race.GetHandle(), false},
                      {"Race", notRace.GetHandle(), true}};
    setter.gameObject().SetActive(true);
    EXPECT_TRUE(intro.activeSelf());
    EXPECT_FALSE(race.activeSelf());
    EXPECT_TRUE(notRace.activeSelf());
    // No frame runs between this assignment and the checks, so the setter has to react within the
    // assignment itself.
    context->Current = Stage::Race;
    EXPECT_FALSE(intro.activeSelf());
    EXPECT_TRUE(race.activeSelf());
    EXPECT_FALSE(notRace.activeSelf());
}

TEST_F(WidgetTest, InvertibleSettersAndTheTwoStateObject) {
    auto& panel = ui::AddPanel(root, "Panel");
    auto& active = Sleeping<ActiveSetterWithInvert>("Active");
    active.path = "Flag";
    active.inverted = true;
    active.target = panel.GetHandle();
    ui::Button& button = ui::AddButton(root, "Go", "Go");
    auto& interactable = Sleeping<SelectableInteractableSetterWithInvert>("Interactable");
    interactable.path = "Flag";
    interactable.target = button.GetHandle<ui::Selectable>();
    // Flag is still false: the inverted setter turns that into an active panel, while the one left
    // uninverted makes the button not interactable. Setting Flag to true swaps both.
    active.gameObject().SetActive(true);
    interactable.gameObject().SetActive(true);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(button.interactable);
    context->Flag = true;
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(button.interactable);

    auto& on = ui::AddPanel(root, "On");
    auto& off = ui::AddPanel(root, "Off");
    auto& state = Sleeping<MultiStateObject>("State");
    state.ActiveField = on.GetHandle();
    state.UnactiveField = off.GetHandle();
    // Nothing has called SetIsActive yet, so waking alone must show the inactive side.
    state.gameObject().SetActive(true);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    state.SetIsActive(true);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
}

TEST_F(WidgetTest, PartialAnimationRunsItsShareOfTheTime) {
    auto& animated = root.AddComponent<AnimationController>();
    AnimationInfo info;
    info.Time = 2;
    info.ScaleCurve = ui::AnimationCurve::Linear(0, 1);
    info.XCurve = ui::AnimationCurve::Linear(0, 0.5f);
    info.YCurve = ui::AnimationCurve::Constant(0);
    animated.Animations.push_back(info);
    bool done = false;
    // The routine and the flag are passed as parameters, not captured. A coroutine's parameters
    // live in its frame, while captures would live in the temporary lambda, which is gone before
    // the first frame runs.
    runner->StartRoutine([](engine::Routine animation, bool& done) -> engine::Routine {
        co_yield std::move(animation);
        done = true;
    }(animated.Animate(0, 0.5f, 1.0f), done));
    // Nine frames of 0.1 s make 0.9 s, short of the expected second; two more make 1.1 s, which
    // leaves room for rounding in the summed steps.
    Frames(9, 0.1f);
    EXPECT_FALSE(done);
    Frames(2, 0.1f);
    EXPECT_TRUE(done) << "half of a 2 s animation takes 1 s";
    // Although only half of the time was run, both values must have reached the end of their
    // curves: 1 for the scale and 0.5 for x, the latter counted in canvas widths.
    EXPECT_FLOAT_EQ(root.transform().localScale.x, 1);
    // The curve gives the offset from where the target stood at offset 0.
    EXPECT_FLOAT_EQ(root.transform().localPosition.x, 0.5f * ui::Canvas::kDefaultSize.x);
}

TEST_F(WidgetTest, ClickScaleAnswersOnlyAnInteractableControlAndRunsOnRealTime) {
    ui::Button& button = ui::AddButton(root, "Press", "Press");
    auto& effect = button.gameObject().AddComponent<ClickScale>();
    Frames(1);
    button.interactable = false;
    ui::Pointer::Down(button.gameObject());
    // A press on a control that is not interactable must not even create a tween.
    EXPECT_EQ(effect.tweenScale, nullptr);

    button.interactable = true;
    // With the time scale at 0, a tween on scaled time would never leave 1, so reaching 0.95
    // proves that the effect ignores the scale.
    engine::Time::SetTimeScale(0);
    ui::Pointer::Down(button.gameObject());
    Frames(5);
    EXPECT_FLOAT_EQ(button.gameObject().transform().localScale.x, 0.95f);
    ui::Pointer::Up(button.gameObject());
    Frames(5);
    EXPECT_FLOAT_EQ(button.gameObject().transform().localScale.x, 1);
}

TEST_F(WidgetTest, AlwaysInteractableButtonReportsPressesWhileDisabled) {
    auto& object = ui::AddPanel(root, "Buy");
    auto& button = object.AddComponent<AlwaysInteractableButton>();
    int clicks = 0, inactive = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.OnInactiveClick().AddListener([&] { ++inactive; });
    button.interactable = false;
    EXPECT_TRUE(button.IsPressable());
    // Tap and Submit are separate ways to press, and both must reach the inactive event, hence the
    // count of 2 while onClick stays at 0.
    ui::Pointer::Tap(object);
    ui::Pointer::Submit(object);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(inactive, 2);
    // Even a disabled button shows the pressed look for a moment, so that the player sees a
    // response.
    EXPECT_EQ(button.shownState(), ui::Selectable::SelectionState::Pressed);
    Frames(5);
    EXPECT_EQ(button.shownState(), ui::Selectable::SelectionState::Disabled)
        << "back to its state after the fade";
    button.interactable = true;
    ui::Pointer::Tap(object);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, MaskedGroupRevealsAfterTheOverlayHides) {
    auto* splash = SplashScreenController::Instance();
    // The splash has to be up before the widget wakes, so that it starts out covered.
    splash->ShowByTypeImmidiate(SplashScreenType::DEFAULT);
    auto& masked = Sleeping<MaskedGroupAnimation>("Masked");
    ui::Image& mask = ui::AddFilledImage(masked.gameObject(), "Mask");
    ui::Image& overlay = ui::AddImage(masked.gameObject(), "Overlay");
    masked.mask = mask.GetHandle<ui::Image>();
    masked.overlay = overlay.GetHandle<ui::Image>();
    masked.delayAppear = 0.2f;
    masked.speed = 2;
    masked.gameObject().SetActive(true);
    EXPECT_EQ(mask.fillAmount(), 0);
    // A full second passes, five times the 0.2 s delay. The mask staying empty shows that the
    // delay is not counted while the splash is up.
    Frames(10, 0.1f);
    EXPECT_EQ(mask.fillAmount(), 0) << "covered while the overlay shows";

    splash->HideImmidiately();
    // Only 0.2 s have passed since the splash was hidden, so the mask is still empty; two more
    // frames bring it to 0.4 s and the reveal has begun.
    Frames(2, 0.1f);
    EXPECT_EQ(mask.fillAmount(), 0) << "waits its delay";
    Frames(2, 0.1f);
    EXPECT_GT(mask.fillAmount(), 0);
    Frames(10, 0.1f);
    EXPECT_EQ(mask.fillAmount(), 1);
    EXPECT_EQ(overlay.color.a, 0);
}

TEST_F(WidgetTest, SmallComponentsKeepLastSpinAndSwitchOff) {
    auto& last = ui::AddPanel(root, "Last");
    // This panel is created before Spin and would otherwise stay in front of it in the child list.
    last.AddComponent<AlwaysMoveToEnd>();
    auto& spin = ui::AddPanel(root, "Spin");
    spin.AddComponent<LocalRotate>().fSpeedOfRotation = 90;
    // Two frames of 0.5 s at 90 degrees per second turn the object by 90 degrees, which carries
    // the x axis onto the y axis.
    Frames(2, 0.5f);
    EXPECT_EQ(root.children().back(), &last);
    const engine::Vector3 right = spin.transform().localRotation * engine::Vector3{1, 0, 0};
    EXPECT_NEAR(right.x, 0, 1e-5);
    EXPECT_NEAR(right.y, 1, 1e-5) << "a quarter turn about the forward axis";
    spin.AddComponent<ScriptForAnimators>().OnSelfDisable();
    EXPECT_FALSE(spin.activeSelf());
}

}  // namespace
