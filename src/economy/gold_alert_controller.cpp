/** @file gold_alert_controller.cpp Choosing the bank pack of the gold alert. */
#include "economy/gold_alert_controller.h"

#include <string>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/utils/color_utils.h"
#include "economy/bank_item_info_controller.h"
#include "economy/dialog_back_key.h"
#include "economy/market_controller.h"
#include "economy/resource_container.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Takes the colour from the "gold" resource row; without the label or the row the label keeps the
// colour it was built with.
void GoldAlertController::Awake() {
    if (auto* label = Amount.Get())
        if (const ResourceConfig* gold = ResourceContainer::FindResource("gold"))
            label->color = Utils::ColorUtils::HexToColorRGB(gold->fontColor);
}

// The number is written even when the configuration or the tile is missing. Packs are tried in the
// order of ids, not by size, and the comparison is strict: with packs of 100 and 500 and a need of
// 100, the tile ends on 500.
void GoldAlertController::Initialize(int _need) {
    need = _need;
    if (auto* label = Amount.Get()) label->text = std::to_string(need);
    const auto& config = GlobalData::Configurations;
    auto* tile = bankItem.Get();
    if (!config || !tile) return;
    for (const char* id : ids) {
        const BankConfig* row = nullptr;
        for (const auto& candidate : config->Bank)
            if (candidate.id == id) row = &candidate;
        // An id without a bank row is skipped, and the tile keeps the last pack set.
        if (!row) continue;
        tile->SetBankItem(id);
        if (need < ConfigurationsUtils::ParseResource(row->mainPrize).Amount) break;
    }
}

// Reuses a market that already exists before asking for a new one, and closes the alert even if
// neither is available.
void GoldAlertController::OnNextBtnHandler() {
    MarketController* market = engine::Engine::Current().FindObjectOfType<MarketController>();
    if (!market)
        if (UiController* ui = UiController::InstanceIfAny())
            market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    if (market) market->Initialize(MarketControllerTab::Gold);
    Close(true);
}

// IsOpened comes first, since Pressed uses up the frame's press when it succeeds.
void GoldAlertController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}
