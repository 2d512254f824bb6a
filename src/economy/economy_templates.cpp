/** @file economy_templates.cpp Factories of the silver and gold alerts, the currency panel, the resource particles and the crate views and dialogs; the level-up dialogs and achievements register theirs. */
#include "economy/economy_templates.h"

#include <memory>
#include <string>

#include "economy/bank_item_info_controller.h"
#include "economy/crate_chance_info_dialog_controller.h"
#include "economy/crate_opening_slot_controller.h"
#include "economy/crate_static_item.h"
#include "economy/currency_panel_controller.h"
#include "economy/gold_alert_controller.h"
#include "economy/league_crate_contents.h"
#include "economy/league_crate_info_dialog_controller.h"
#include "economy/league_crate_static_info_dialog_controller.h"
#include "economy/level_up_rewards_controller.h"
#include "economy/level_up_user_controller.h"
#include "economy/no_free_crate_slots_alert_controller.h"
#include "economy/resource_particle_animation_controller.h"
#include "economy/silver_alert_controller.h"
#include "economy/tasks/achievements_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace EconomyTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// The common start of both currency alerts. It returns the controller so the caller can go on to
// build the labels and store their handles in it. GoldAlertController::Awake skips a label whose
// handle is still empty, so those handles have to be stored before the controller wakes.
template <typename Controller>
Controller& Alert(GameObject& root, const char* title) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    // Built before the controller wakes, so the labels are there to take their colours.
    Controller& controller = root.AddComponent<Controller>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", title);
    return controller;
}

// Adds to the common alert the missing amount, the price group and three buttons. The texts that
// change are kept as handles in the controller; the localized "Price" label is not, since nothing
// here needs it again.
void SilverAlert(GameObject& root) {
    auto& alert = Alert<SilverAlertController>(root, "alert_silver_title");
    const auto self = alert.GetHandle<SilverAlertController>();
    alert.AmountText = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
    sb::LocalizedLabel(root, "Price", "alert_silver_price");
    GameObject& price = ui::AddPanel(root, "GoldPrice");
    alert.BuyText = ui::AddLabel(price, "Buy").GetHandle<ui::Text>();
    alert.GoldText = sb::LocalizedLabel(price, "Gold", "gold").GetHandle<ui::Text>();
    sb::Button(root, "Exchange", "exchange", sb::Call(self, &SilverAlertController::OnNextBtnHandler));
    sb::Button(root, "Market", "to_market", sb::Call(self, &SilverAlertController::OnClickGoToMarket));
    sb::Button(root, "Close", "close", sb::Call(self, &SilverAlertController::OnCloseBtnHandler));
}

// Two labels here are called "Amount": the one under the root is the missing gold, the one under
// the tile belongs to the bank pack. They are told apart by the handles stored in the two
// controllers, not by name.
void GoldAlert(GameObject& root) {
    auto& alert = Alert<GoldAlertController>(root, "alert_gold_title");
    const auto self = alert.GetHandle<GoldAlertController>();
    alert.Amount = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
    GameObject& tile = ui::AddPanel(root, "BankItem");
    auto& bank = tile.AddComponent<BankItemInfoController>();
    bank.TitleField = ui::AddLabel(tile, "Title").GetHandle<ui::Text>();
    bank.AmountField = ui::AddLabel(tile, "Amount").GetHandle<ui::Text>();
    bank.PriceField = ui::AddLabel(tile, "Price").GetHandle<ui::Text>();
    bank.PriceOldField = ui::AddLabel(tile, "PriceOld").GetHandle<ui::Text>();
    // The corner starts hidden. The tile's controller gets a handle to the whole object, not to
    // its text, because it is the object that is switched on and off.
    GameObject& sale = ui::AddLabel(tile, "SaleCorner", "Sale").gameObject();
    sale.SetActive(false);
    bank.SaleCorner = sale.GetHandle();
    // Has to be stored before the "Buy" button is made: that button takes its target from
    // alert.bankItem and would otherwise be given an empty handle. The press goes to the tile's
    // controller, while the two buttons below go to the alert's.
    alert.bankItem = bank.GetHandle<BankItemInfoController>();
    sb::Button(tile, "Buy", "buy", sb::Call(alert.bankItem, &BankItemInfoController::Buy));
    sb::Button(root, "Market", "to_market", sb::Call(self, &GoldAlertController::OnNextBtnHandler));
    sb::Button(root, "Close", "close", sb::Call(self, &GoldAlertController::OnCloseBtnHandler));
}

// Does not go through Alert, as the panel is no dialog: it gets no blocker, no title and no close
// controller.
void CurrencyPanel(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& panel = root.AddComponent<CurrencyPanelController>();
    const auto self = panel.GetHandle<CurrencyPanelController>();
    // The terminal draws no currency pictures: a caption stands before each number.
    const auto number = [&root](const char* name, const char* caption) {
        // The first argument names the group object and the second is the localization key of its
        // caption. Only the handle of the "Value" text is returned, so the controller can change
        // the number but not the caption.
        GameObject& group = ui::AddPanel(root, name);
        sb::LocalizedLabel(group, "Caption", caption);
        return ui::AddLabel(group, "Value").GetHandle<ui::Text>();
    };
    panel.SilverField = number("Silver", "silver");
    panel.GoldField = number("Gold", "gold");
    panel.FuelField = number("Fuel", "fuel");
    // The gold, silver and fuel buttons reuse the localization keys of the captions above, so
    // changing one of those texts changes both places.
    sb::Button(root, "MarketButton", "nav_market", sb::Call(self, &CurrencyPanelController::OnClickMarket));
    sb::Button(root, "GoldButton", "gold", sb::Call(self, &CurrencyPanelController::OnGoldButtonHandler));
    sb::Button(root, "SilverButton", "silver", sb::Call(self, &CurrencyPanelController::OnSilverButtonHandler));
    sb::Button(root, "FuelButton", "fuel", sb::Call(self, &CurrencyPanelController::OnFuelButtonHandler));
}

/// A flying amount: its picture and one text with the sign before the number.
void Particle(GameObject& root) {
    // Both anchors sit on the same corner, so the rectangle does not stretch with its parent and
    // its offsets alone decide its size.
    auto& rect = root.AddComponent<ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.offsetMax = {20, 20};
    root.AddComponent<ui::CanvasGroup>();
    auto& particle = root.AddComponent<ResourceParticleAnimationController>();
    particle.image = ui::AddImage(root, "Image", false).GetHandle<ui::Image>();
    particle.amountText = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
}

}  // namespace

// Only ties template names to their factories; a tree is built when its template is instantiated.
// It therefore has to run before the first dialog, panel or particle of the economy is asked for
// by name.
void Register() {
    // All kinds share one factory, so "Gold" becomes "Ui/Elements/Particles/Gold" with the same
    // tree as "Silver". A new kind needs its name in this list. The std::string around the prefix
    // makes + join text, as two plain character pointers cannot be added.
    for (const char* kind : {"Silver", "Gold", "Exp", "Rating", "Flag", "LeagueCrate", "Chip", "KeyForCrate"})
        ui::RegisterTemplate(std::string("Ui/Elements/Particles/") + kind, Particle);
    CrateOpeningSlotController::RegisterTemplate();
    CrateStaticItem::RegisterTemplate();
    LeagueCrateContents::RegisterTemplate();
    CrateChanceInfoDialogController::RegisterTemplate();
    LeagueCrateInfoDialogController::RegisterTemplate();
    LeagueCrateStaticInfoDialogController::RegisterTemplate();
    NoFreeCrateSlotsAlertController::RegisterTemplate();
    // The path is the dialog folder plus the name constant, the same constant a caller uses to
    // show the dialog, as the gold alert does for the market.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_SILVER, SilverAlert);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_GOLD, GoldAlert);
    ui::RegisterTemplate(CurrencyPanelController::kTemplate, CurrencyPanel);
    LevelUpUserController::RegisterTemplate();
    LevelUpRewardsController::RegisterTemplate();
    AchievementsController::RegisterTemplates();
}

}  // namespace EconomyTemplates
