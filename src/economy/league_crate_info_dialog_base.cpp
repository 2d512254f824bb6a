/** @file league_crate_info_dialog_base.cpp The parts both league crate info dialogs build and do alike. */
#include "economy/league_crate_info_dialog_base.h"

#include <memory>

#include "economy/crate_chance_info_dialog_controller.h"
#include "economy/dialog_back_key.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the parts and stores their handles in contents; no crate is read here, as
// LeagueCrateContents::Fill writes the values later and can do so repeatedly on the same tree.
GameObject& LeagueCrateInfoDialogBase::AddContents(GameObject& root,
                                                   const std::function<void(GameObject&)>& underPicture) {
    auto& c = contents;
    c.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    c.arena = ui::AddLabel(root, "Arena").GetHandle<ui::Text>();
    // Sits beside the contents panel, not in it, because Fill shows one exactly when it hides the
    // other.
    c.noCrate = sb::LocalizedLabel(root, "NoCrate", "crate_none").gameObject().GetHandle();
    GameObject& body = ui::AddPanel(root, "Contents");
    c.contents = body.GetHandle();
    c.crateImg = ui::AddImage(body, "CrateImage", false).GetHandle<ui::Image>();
    // The default argument is an empty function, and calling one throws.
    if (underPicture) underPicture(body);
    c.prizeSilver = ui::AddLabel(body, "Silver").GetHandle<ui::Text>();
    c.prizeCards = ui::AddLabel(body, "Cards").GetHandle<ui::Text>();
    GameObject& guaranty = ui::AddPanel(body, "Guaranty");
    c.guarantyPanel = guaranty.GetHandle();
    // Rows have a panel of their own since Fill destroys every child of guarantyParent; anything
    // else placed in "Guaranty" survives.
    c.guarantyParent = ui::AddPanel(guaranty, "Rows").GetHandle();
    return body;
}

// The template overload wraps the method in a check of the dialog's handle and ends here, so this
// one calls whatever it is given.
void LeagueCrateInfoDialogBase::AddButton(GameObject& parent, const std::string& name, const std::string& key,
                                          std::function<void()> onClick) {
    sb::Button(parent, name, key, std::move(onClick));
}

void LeagueCrateInfoDialogBase::Show(const engine::Handle<GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void LeagueCrateInfoDialogBase::SetText(const engine::Handle<ui::Text>& field, const std::string& text) {
    if (auto* label = field.Get()) label->text = text;
}

// Without a crate row in the league shown there are no chances to show, and the press does
// nothing.
void LeagueCrateInfoDialogBase::OnClickChanceInfo() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui || !config) return;
    if (auto* dialog = ui->ShowDialog<CrateChanceInfoDialogController>(DialogNameConstants::CRATE_CHANCE_INFO_DIALOG))
        dialog->Initialize(*config);
}

// The back key takes the same way out as the close button. The open check stands first so that a
// closed dialog does not use up the press.
void LeagueCrateInfoDialogBase::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnClickClose();
}
