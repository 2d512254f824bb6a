/** @file tutorial_templates.cpp The first-car claim screen: one panel per step with its swatches, the step buttons and Race. */
#include "tutorial/tutorial_templates.h"

#include <string>

#include <functional>
#include <memory>

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "tutorial/color_item.h"
#include "tutorial/dialogs/tutorial_dialog_templates.h"
#include "tutorial/tutorial_first_claim_car_screen_controller.h"
#include "tutorial/tutorial_ui.h"
#include "ui/shell_builder.h"

namespace TutorialTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;
using Screen = TutorialFirstClaimCarScreenController;

// One step: its title, its swatches and the buttons that move the highlight.
engine::Handle<GameObject> StepPanel(GameObject& root, Screen& screen, const char* name, const char* flag,
                                     const char* titleKey, const char* prevKey, const char* nextKey,
                                     void (Screen::*prev)(), void (Screen::*next)()) {
    // ShowWhile takes a pair, the host and the object inside it that the flag shows or hides, so
    // each panel gets a host of its own. The Prev and Next buttons below are wrapped the same way.
    GameObject& host = ui::AddPanel(root, std::string(name) + "Host");
    GameObject& panel = ui::AddPanel(host, name);
    sb::ShowWhile(host, panel, flag);
    sb::LocalizedLabel(panel, "Title", titleKey);
    // Left empty here; the controller's list builders fill it. They destroy every child of this
    // container first, so the title and the arrow buttons must stay outside it, in the panel.
    GameObject& swatches = ui::AddPanel(panel, "Swatches");
    sb::Button(panel, "PrevSwatch", prevKey, sb::Call(screen, prev));
    sb::Button(panel, "NextSwatch", nextKey, sb::Call(screen, next));
    // A handle, because the screen keeps it in one of its parent fields and resolves it again at
    // each use.
    return swatches.GetHandle();
}

void FirstClaimScreen(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& screen = root.AddComponent<Screen>();
    // Sits on the same object as the screen, since the controller's Context() looks for the
    // DataContext on its own game object.
    root.AddComponent<ui::DataContext>(std::make_shared<TutorialFirstClaimCarScreenContext>());
    // The flag string has to match the name its ObservableProperty is given in the context, here
    // "StepBodyColors"; the same holds for the two panels below.
    screen.previewColorsParent = StepPanel(root, screen, "BodyColors", "StepBodyColors", "first_claim_colors",
                                           "first_claim_prev_color", "first_claim_next_color", &Screen::OnClickPrevColor,
                                           &Screen::OnClickNextColor);
    screen.previewParentWheels = StepPanel(root, screen, "Wheels", "StepWheels", "first_claim_wheels",
                                           "first_claim_prev_wheels", "first_claim_next_wheels", &Screen::OnClickPrevWheels,
                                           &Screen::OnClickNextWheels);
    screen.previewParentVinyls = StepPanel(root, screen, "Vinyls", "StepVinyls", "first_claim_vinyls",
                                           "first_claim_prev_vinyl", "first_claim_next_vinyl", &Screen::OnClickPrevVinyls,
                                           &Screen::OnClickNextVinyls);
    // The steps run from colours to vinyls: the screen offers no step before the first or after
    // the last, where no panel shows.
    GameObject& prevHost = ui::AddPanel(root, "PrevHost");
    // The final `true` turns the condition round: the button is hidden while the flag is set. On
    // BodyColors only Next shows, on Wheels both do, on Vinyls only Prev, and this keeps the
    // controller's unchecked step between 0 and 2.
    sb::ShowWhile(prevHost, sb::Button(prevHost, "Prev", "first_claim_prev_step", sb::Call(screen, &Screen::OnClickPrev)).gameObject(),
                  "StepBodyColors", true);
    GameObject& nextHost = ui::AddPanel(root, "NextHost");
    sb::ShowWhile(nextHost, sb::Button(nextHost, "Next", "first_claim_next_step", sb::Call(screen, &Screen::OnClickNext)).gameObject(),
                  "StepVinyls", true);
    // Placed on the root and not in a step panel, so the race can be started from any step, even
    // with nothing chosen.
    sb::Button(root, "Race", "first_claim_race", sb::Call(screen, &Screen::OnClickRace));
}

// A prompt over the race: its text, faded in and out by its group. The text names the control
// that answers it: the key where keys drive, else the race HUD's button.
template <typename Prompt>
void RegisterPrompt(const std::string& name, const char* textKey, bool isLeft) {
    // The builder runs later, after this function has returned, so it captures by value. `textKey`
    // is copied as a pointer only and must outlive the registration, as the string literals passed
    // below do.
    ui::RegisterTemplate("Ui/Tutorial/" + name, [textKey, isLeft](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        // Starts fully transparent, so the prompt is not seen before it is faded in.
        root.AddComponent<ui::CanvasGroup>().alpha = 0;
        auto& prompt = root.AddComponent<Prompt>();
        prompt.isLeft = isLeft;
        // The control scheme is asked for when the prompt is built, not when it is registered:
        // "tutorial_prompt_nitro" becomes "tutorial_prompt_nitro_key" if keys are named at that
        // moment.
        sb::LocalizedLabel(root, "Prompt", std::string(textKey) + (TutorialUi::NamesKeys() ? "_key" : ""));
    });
}

}  // namespace

void RegisterPrompts() {
    // One prompt class can serve several templates that differ in path, text and side:
    // DriftHoldTutorial stands behind both hold prompts and the zigzag one.
    RegisterPrompt<NitroTutorial>("NitroTutorial", "tutorial_prompt_nitro", false);
    RegisterPrompt<DriftTutorial>("DriftTutorialLeft", "tutorial_prompt_drift_left", true);
    RegisterPrompt<DriftTutorial>("DriftTutorialRight", "tutorial_prompt_drift_right", false);
    RegisterPrompt<DriftHoldTutorial>("DriftHoldRightTutorial", "tutorial_prompt_hold_right", false);
    RegisterPrompt<DriftHoldTutorial>("DriftHoldLeftTutorial", "tutorial_prompt_hold_left", true);
    RegisterPrompt<DriftHoldTutorial>("DriftZigZagRightTutorial", "tutorial_prompt_zigzag_right", false);
    RegisterPrompt<LeftTurnTutorial>("LeftTurnTutorial", "tutorial_prompt_turn_left", true);
    RegisterPrompt<RightTurnTutorial>("RightTurnTutorial", "tutorial_prompt_turn_right", false);
    RegisterPrompt<RaceTutorial1>("RaceTutorial1", "tutorial_prompt_race", false);
}

// Has to run before any of these templates is instantiated by its path. ColorItem's is among them
// because the claim screen creates its swatches from it.
void Register() {
    RegisterPrompts();
    ColorItem::RegisterTemplate();
    ui::RegisterTemplate("Ui/Screens/TutorialFirstClaimCar", FirstClaimScreen);
    TutorialDialogTemplates::Register();
}

}  // namespace TutorialTemplates
