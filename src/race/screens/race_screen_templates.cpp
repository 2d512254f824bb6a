/** @file race_screen_templates.cpp The race dialogs' trees: labels, marks and buttons. */
#include "race/screens/race_screen_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/screens/pause_dialog_controller.h"
#include "race/screens/settings_race_dialog_controller.h"
#include "ui/dialog_close_controller.h"
#include "ui/shell_builder.h"
#include "ui/widgets/progress_bar.h"

namespace RaceScreenTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

template <typename T, typename... Args>
auto Call(engine::Handle<T> self, void (T::*method)(Args...), Args... args) {
    return [self, method, args...]() {
        if (self) (self.Get()->*method)(args...);
    };
}

GameObject& Root(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    return root;
}

void PauseDialog(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<PauseDialogController>();
    root.AddComponent<DialogCloseController>();
    const auto self = dialog.GetHandle<PauseDialogController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "pause_title");
    for (auto [name, key, handler] : {std::tuple{"Resume", "pause_resume", &PauseDialogController::OnResumeClick},
                                      std::tuple{"Leave", "pause_leave", &PauseDialogController::OnLeaveClick},
                                      std::tuple{"Settings", "settings_title", &PauseDialogController::OnSettingsClick}})
        dialog.buttons.push_back(sb::Button(root, name, key, Call(self, handler)).GetHandle<ui::Button>());
}

/// A chosen mark under a choice, shown while it is the chosen one.
engine::Handle<GameObject> Mark(GameObject& parent, const std::string& name) {
    ui::Text& mark = sb::LocalizedLabel(parent, name, "race_settings_chosen");
    return mark.gameObject().GetHandle();
}

void SettingsRaceDialog(GameObject& root) {
    using C = SettingsRaceDialogController;
    Root(root);
    auto& dialog = root.AddComponent<C>();
    root.AddComponent<DialogCloseController>();
    const auto self = dialog.GetHandle<C>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "race_settings_title");

    GameObject& league = ui::AddPanel(root, "League");
    dialog.arenaTitle = ui::AddLabel(league, "ArenaTitle").GetHandle<ui::Text>();
    dialog.currentCups = ui::AddLabel(league, "CurrentCups").GetHandle<ui::Text>();
    GameObject& progress = ui::AddPanel(league, "ArenaProgress");
    GameObject& fill = ui::AddFilledImage(progress, "Fill").gameObject();
    auto& bar = progress.AddComponent<ProgressBarSimple>();
    bar.Filler = fill.GetHandle();
    dialog.arenaProgress = bar.GetHandle<ProgressBarSimple>();
    sb::Button(league, "Leagues", "race_settings_leagues", Call(self, &C::OnClickArenaButton));

    GameObject& types = ui::AddPanel(root, "RaceTypes");
    sb::LocalizedLabel(types, "Heading", "race_settings_type");
    for (auto [name, key, handler] : {std::tuple{"Auto", "race_type_auto", &C::OnClickAutoTypeRace},
                                      std::tuple{"Race", "race_type_crowd", &C::OnClickRace},
                                      std::tuple{"Ghost", "race_type_ghost", &C::OnClickGhostRace},
                                      std::tuple{"TimeTrial", "race_type_time_trial", &C::OnClickTimetrials},
                                      std::tuple{"Drag", "race_type_drag", &C::OnClickDrag},
                                      std::tuple{"MassStart", "race_type_mass_start", &C::OnClickMassStartRace}}) {
        sb::Button(types, name, key, Call(self, handler));
        dialog.typeButtons.push_back(Mark(types, std::string(name) + "Selected"));
    }
    dialog.descrText = ui::AddLabel(types, "Description").GetHandle<ui::Text>();

    GameObject& levels = ui::AddPanel(root, "Complexity");
    sb::LocalizedLabel(levels, "Heading", "race_settings_complexity");
    auto level = [&](const char* name, const char* key, ComplexityType value, engine::Handle<GameObject>& selected,
                     engine::Handle<GameObject>& unselected, engine::Handle<ui::Text>& cups) {
        sb::Button(levels, name, key, Call(self, &C::OnClickComplexity, static_cast<int>(value)));
        GameObject& row = ui::AddPanel(levels, std::string(name) + "Cups");
        sb::LocalizedLabel(row, "Caption", "race_settings_cups");
        cups = ui::AddLabel(row, "Value").GetHandle<ui::Text>();
        selected = Mark(levels, std::string(name) + "Selected");
        unselected = ui::AddPanel(levels, std::string(name) + "Unselected").GetHandle();
    };
    level("ComplexityAuto", "complexity_auto", ComplexityType::AUTO, dialog.autoComplSelected, dialog.autoComp,
          dialog.autoCupValues);
    level("VeryEasy", "complexity_very_easy", ComplexityType::VERY_EASY, dialog.veryEasySelected, dialog.veryEasy,
          dialog.veryEasyCupMult);
    level("Normal", "complexity_normal", ComplexityType::NORMAL, dialog.normalSelected, dialog.normal,
          dialog.normalCupMult);
    level("Hard", "complexity_hard", ComplexityType::HARD, dialog.hardSelected, dialog.hard, dialog.hardCupMult);
    GameObject& bonus = ui::AddPanel(root, "Bonus");
    sb::LocalizedLabel(bonus, "Caption", "race_settings_premium_cups");
    dialog.bonusRatingText = ui::AddLabel(bonus, "Value").GetHandle<ui::Text>();

    sb::Button(root, "Confirm", "race_settings_confirm", Call(self, &C::OnClickConfirm));
    sb::Button(root, "StartRace", "race_settings_start", Call(self, &C::OnClickStartRace));
    sb::Button(root, "Close", "close", Call(self, &C::OnClickToClose));
}

}  // namespace

void Register() {
    ui::RegisterTemplate("Ui/Dialogs/Pause", PauseDialog);
    ui::RegisterTemplate("Ui/Dialogs/SettingsRaceDialog", SettingsRaceDialog);
}

}  // namespace RaceScreenTemplates
