/** @file buy_crate_keys_dialog.cpp The key seller's dialog and its tree. */
#include "economy/market/buy_crate_keys_dialog.h"

#include <memory>
#include <string>

#include "economy/dialog_back_key.h"
#include "economy/market/bank_key_for_gold_controller.h"
#include "economy/resource_container_updater.h"
#include "economy/resource_price_container.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the tree of the "BuyCrateKeys" dialog in code and closes it on the Back key.
// RegisterTemplates files Dialog as the builder under the "Ui/Dialogs/" path, and a run of it puts
// the component, the held amounts, the seller's tile and Close on one root. The buttons reach the
// components through handles, and the purchase itself stays with the seller component.
engine::Handle<ResourceContainer> AmountView(GameObject& parent, const std::string& name) {
    GameObject& holder = ui::AddPanel(parent, name);
    auto& view = holder.AddComponent<ResourcePriceContainer>();
    view.title = ui::AddLabel(holder, "Title").GetHandle<ui::Text>();
    view.amount = ui::AddLabel(holder, "Amount").GetHandle<ui::Text>();
    return view.GetHandle<ResourceContainer>();
}

// What the player holds of one resource, kept up to date as it changes.
void Held(GameObject& parent, const std::string& name, const std::string& resourceId) {
    GameObject& row = ui::AddPanel(parent, name);
    sb::LocalizedLabel(row, "Caption", "held");
    const auto view = AmountView(row, "Amount");
    // The updater goes on the very object that carries the price container made by AmountView, and
    // it gets its resource id straight after being added.
    view.Get()->gameObject().AddComponent<ResourceProfileAmountUpdater>().resourceId = resourceId;
}

void Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<BuyCrateKeysDialog>();
    // The Close listener keeps this handle instead of a reference, so a click that comes after the
    // component is gone does nothing.
    const auto self = dialog.GetHandle<BuyCrateKeysDialog>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "crate4keys_buy_keys");
    Held(root, "Keys", "key_for_crate");
    Held(root, "Gold", "gold");
    GameObject& tile = ui::AddPanel(root, "KeyForGold");
    auto& seller = tile.AddComponent<BankKeyForGoldController>();
    seller.mainItem = AmountView(tile, "Goods");
    const auto sellerSelf = seller.GetHandle<BankKeyForGoldController>();
    // The caption is put together once, while the tree is built, from the seller's own amount and
    // the localized name of its currency.
    const std::string price = std::to_string(seller.priceAmount) + " " + LocalizationManager::Get(seller.idPrice);
    ui::AddButton(tile, "BuyKey", price).onClick.AddListener([sellerSelf] {
        if (sellerSelf) sellerSelf->OnClick();
    });
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

}  // namespace

void BuyCrateKeysDialog::Update() {
    // IsOpened is tested first, so a dialog that is not open does not ask for the key at all.
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

void BuyCrateKeysDialog::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::BUT_CRATE_KEYS, Dialog);
}
