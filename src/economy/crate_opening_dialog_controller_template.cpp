/** @file crate_opening_dialog_controller_template.cpp The crate opening dialog's tree and its offer item. */
#include <memory>
#include <string>

#include "economy/ads_card_crate_dialog_item.h"
#include "economy/crate_opening_dialog_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/global_data.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;
using engine::Handle;

// Builds the object trees of the crate opening dialog and of its watch-a-video item, and registers
// both as templates. While building, it stores handles to the panels in the controller's fields,
// which is how the controller reaches them later. Texts and visibility are instead bound by
// property name to the LeagueCrateOpeningDialogContext on the root, so those names have to match
// the context's properties. Buttons lead back to the controller through a handle.
GameObject& Group(GameObject& parent, const std::string& name) {
    GameObject& group = ui::AddPanel(parent, name);
    group.AddComponent<ui::CanvasGroup>();
    return group;
}

// An empty panel that only marks a position, for the controller to use as the start or end of a
// movement.
Handle<GameObject> Anchor(GameObject& parent, const std::string& name, engine::Vector3 at) {
    GameObject& anchor = ui::AddPanel(parent, name);
    anchor.transform().localPosition = at;
    return anchor.GetHandle();
}

void CrateOpeningDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<LeagueCrateOpeningDialogContext>());
    auto& dialog = root.AddComponent<CrateOpeningDialogController>();
    const auto self = dialog.GetHandle<CrateOpeningDialogController>();
    ui::AddBlocker(root);
    for (auto* curve : {&dialog.seq1Config, &dialog.seq2Config, &dialog.seq3Config, &dialog.seq4Config}) {
        // The index is the distance of the field from seq1Config, so &seq3Config gives 2 and
        // "CrateOpening/Seq3". This needs the four fields to stay adjacent and in this order in
        // the class.
        static const char* paths[] = {"CrateOpening/Seq1", "CrateOpening/Seq2", "CrateOpening/Seq3", "CrateOpening/Seq4"};
        *curve = LeagueCrateOpeningAnimationConfig::BuiltIn(paths[curve - &dialog.seq1Config]);
    }
    // The S1 and S2Show pairs span 400 units along y; the S2Rotation and S3 pairs start and end at
    // the same point.
    dialog.s1StartPos = Anchor(root, "S1Start", {0, -400, 0});
    dialog.s1EndPos = Anchor(root, "S1End", {0, 0, 0});
    dialog.s2StartPosShow = Anchor(root, "S2StartShow", {0, -400, 0});
    dialog.s2EndPosShow = Anchor(root, "S2EndShow", {0, 0, 0});
    dialog.s2StartPosRotation = Anchor(root, "S2StartRotation", {0, 0, 0});
    dialog.s2EndPosRotation = Anchor(root, "S2EndRotation", {0, 0, 0});
    dialog.s3StartPos = Anchor(root, "S3Start", {0, 0, 0});
    dialog.s3EndPos = Anchor(root, "S3End", {0, 0, 0});

    // No picture is drawn: the crate is its name.
    GameObject& crate = Group(root, "Crate");
    // The alpha handles here and below refer to panels made by Group, whose CanvasGroup lets a
    // panel and its children fade as one.
    dialog.crateAlpha = crate.GetHandle();
    dialog.crateName = ui::AddLabel(crate, "Name").GetHandle<ui::Text>();
    GameObject& counter = ui::AddPanel(crate, "Counter");
    sb::BoundLabel(counter, "Cards", "CardsCounter");
    sb::ShowWhile(crate, counter, "IsShowCardsCounter");

    GameObject& shirt = Group(root, "ShirtCard");
    dialog.shirtCardAlpha = shirt.GetHandle();

    GameObject& card = Group(root, "Card");
    dialog.cardAlpha = card.GetHandle();
    // The blocks nested in the card have flags of their own, so one is visible only while
    // IsSequence4 and its own flag both hold.
    sb::ShowWhile(root, card, "IsSequence4");
    GameObject& title = Group(card, "TitleBlock");
    dialog.titleAlpha = title.GetHandle();
    sb::BoundLabel(title, "Title", "Title");
    sb::ShowWhile(card, title, "IsShowTitle");
    GameObject& rarity = Group(card, "RarityBlock");
    dialog.rarityAlpha = rarity.GetHandle();
    sb::BoundLabel(rarity, "Rarity", "Rarity");
    sb::ShowWhile(card, rarity, "IsShowRarity");
    GameObject& amount = Group(card, "AmountBlock");
    dialog.amountAlpha = amount.GetHandle();
    sb::BoundLabel(amount, "Amount", "TotalAmount");
    GameObject& bar = ui::AddPanel(amount, "Progress");
    sb::BoundBar(bar, "Bar", "UpgradeProgress");
    // The final true inverts the test: the upgrade bar shows for anything that is not money.
    sb::ShowWhile(amount, bar, "IsMoney", true);
    GameObject& level = ui::AddPanel(amount, "Level");
    sb::BoundLabel(level, "Value", "CardLevel");
    sb::ShowWhile(amount, level, "IsCardPart");
    sb::ShowWhile(card, amount, "IsShowAmount");
    GameObject& holder = ui::AddPanel(card, "Resource");
    // Left empty here; the controller receives it as the place for the card's resource.
    dialog.resourceParent = holder.GetHandle();

    GameObject& summary = ui::AddPanel(root, "Summary");
    // ExtraCardsRoutine puts its offer in Middle for fewer than five prizes and in Bottom
    // otherwise, so both rows must exist.
    dialog.itemsTopParent = ui::AddPanel(summary, "Top").GetHandle();
    dialog.itemsMiddleParent = ui::AddPanel(summary, "Middle").GetHandle();
    dialog.itemsBottomParent = ui::AddPanel(summary, "Bottom").GetHandle();
    sb::ShowWhile(root, summary, "IsSequenceN");

    // One Continue a card at a time, one in the summary: never both at once.
    GameObject& next = sb::Button(root, "Continue", "crate_continue", sb::Call(self, &CrateOpeningDialogController::OnClickTap)).gameObject();
    sb::ShowWhile(root, next, "CanTap");
    // Shares OnClickTap and its label with Continue, so the handler must tell the two situations
    // apart by the dialog's state.
    GameObject& close = sb::Button(root, "Done", "crate_continue", sb::Call(self, &CrateOpeningDialogController::OnClickTap)).gameObject();
    sb::ShowWhile(root, close, "IsSequenceN");
    GameObject& skip = sb::Button(root, "Skip", "crate_skip", sb::Call(self, &CrateOpeningDialogController::OnClickSkip)).gameObject();
    sb::ShowWhile(root, skip, "CanSkip");
    // Tested while the tree is built, so changing IsDebug later does not add the button to a
    // dialog that exists.
    if (GlobalData::IsDebug)
        sb::Button(root, "DebugOpen", "crate_debug_open", sb::Call(self, &CrateOpeningDialogController::DebugOnClickOpen));
}

void OfferItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // ExtraCardsRoutine looks for this component on the instantiated root and sets its
    // OnClickAction, so it has to stay on the root and not on a child.
    auto& item = root.AddComponent<AdsCardCrateDialogItem>();
    sb::Button(root, "Watch", "crate_extra_card", sb::Call(item.GetHandle<AdsCardCrateDialogItem>(), &AdsCardCrateDialogItem::OnClickBtnHandler));
}

}  // namespace

// The builders are passed as functions, so no tree is made here; registration has to come before
// either template is asked for by name.
void CrateOpeningDialogController::RegisterTemplates() {
    ui::RegisterTemplate(kTemplate, CrateOpeningDialog);
    ui::RegisterTemplate(kOfferItemTemplate, OfferItem);
}
