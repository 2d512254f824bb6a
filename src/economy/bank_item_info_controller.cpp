/** @file bank_item_info_controller.cpp Filling a bank tile from its row. */
#include "economy/bank_item_info_controller.h"

#include "config/configuration_errors.h"
#include "economy/market/bank_store_manager.h"
#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "engine/ui/graphic.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// Fills a bank tile's labels from the configuration row with its id and passes a purchase on to
// the store. Awake and SetBankItem both lead to Show, which copies the row into config_; Buy works
// from that copy and does not search again. The text accessors go through TextOf and Write, which
// accept an empty handle: reading gives an empty string and writing does nothing.
std::string TextOf(const engine::Handle<engine::ui::Text>& label) {
    const auto* text = label.Get();
    return text ? text->text : std::string();
}

void Write(engine::Handle<engine::ui::Text>& label, const std::string& value) {
    if (auto* text = label.Get()) text->text = value;
}

}  // namespace

void BankItemInfoController::Awake() {
    // A tile created without an id waits for SetBankItem, so no missing row is reported for it.
    if (!bankItemId.empty()) Show();
}

void BankItemInfoController::SetBankItem(const std::string& id) {
    bankItemId = id;
    Show();
}

void BankItemInfoController::Show() {
    // Clearing first keeps a failed search from leaving the previous row for Buy. The loop does
    // not stop at a match, so the last of several rows with the same id wins.
    config_.reset();
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->Bank)
            if (row.id == bankItemId) config_ = row;
    if (!config_) {
        ConfigurationErrors::ReportNotFound(bankItemId);
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(config_->isActive);
    const int amount = config_->mainPrize.empty() ? 0 : ConfigurationsUtils::ParseResource(config_->mainPrize).Amount;
    SetAmount(std::to_string(amount));
    SetPrice(config_->priceDefault);
    // A row without a description is titled with its raw id.
    Write(TitleField, config_->desc.empty() ? config_->id : LocalizationManager::Get(config_->desc));
    SetPriceOld("");
    if (auto* corner = SaleCorner.Get()) corner->SetActive(!PriceOld().empty());
}

void BankItemInfoController::Buy() {
    if (!config_ || !config_->isActive) return;
    if (auto* store = BankStoreManager::InstanceIfAny()) store->Buy(config_->id);
}

std::string BankItemInfoController::Price() const { return TextOf(PriceField); }
void BankItemInfoController::SetPrice(const std::string& text) { Write(PriceField, text); }
std::string BankItemInfoController::Amount() const { return TextOf(AmountField); }
void BankItemInfoController::SetAmount(const std::string& text) { Write(AmountField, text); }
std::string BankItemInfoController::PriceOld() const { return TextOf(PriceOldField); }
void BankItemInfoController::SetPriceOld(const std::string& text) { Write(PriceOldField, text); }
