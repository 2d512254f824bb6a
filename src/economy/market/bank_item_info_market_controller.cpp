/** @file bank_item_info_market_controller.cpp Listing a bank item's goods. */
#include "economy/market/bank_item_info_market_controller.h"

#include <vector>

#include "config/configurations_utils.h"
#include "economy/dialog_back_key.h"
#include "economy/market/market_views.h"
#include "economy/resource_price_container.h"
#include "engine/engine.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

// Shows the contents of either a single video reward or a bank item, and both Initialize overloads
// end in Fill. Whether bankConfig holds a value selects the form, so this overload clears it
// before filling. Fill sets the texts, rebuilds the rows and starts the delayed Nudge of the list.
void BankItemInfoMarketController::Initialize(const DataModel::Constants::ResourceItem& _prize) {
    bankConfig.reset();
    prize = _prize;
    Fill();
}

// The config is kept in a member because Fill reads it from there, and the price arrives already
// formatted for the button.
void BankItemInfoMarketController::Initialize(const BankConfig& config, const std::string& price) {
    bankConfig = config;
    localizedPrice = price;
    Fill();
}

void BankItemInfoMarketController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnClickCloseFalse();
}

// Fill locks horizontal scrolling, and this routine unlocks it after the delay. Only x is moved; y
// keeps its value.
engine::Routine BankItemInfoMarketController::Nudge() {
    co_yield engine::WaitForSeconds(kNudgeDelay);
    auto* scroll = scrollView.Get();
    if (!scroll) co_return;
    scroll->horizontal = true;
    auto* content = scroll->content.Get();
    if (auto* rect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({kNudgeX, rect->anchoredPosition().y});
}

void BankItemInfoMarketController::Fill() {
    using namespace MarketViews;
    SetText(title, bankConfig ? ResourceName(bankConfig->id) : LocalizationManager::Get("for_ads"));
    SetText(buttonLabel, bankConfig ? localizedPrice : LocalizationManager::Get("watch_ad_reward_button"));
    if (auto* scroll = scrollView.Get()) scroll->horizontal = false;
    // Ends a nudge still waiting from an earlier Fill, so that two never run at once when the
    // dialog is filled again within the delay.
    StopRoutine(nudging_);
    nudging_ = StartRoutine(Nudge());
    auto* parent = itemParent.Get();
    if (!parent) return;
    // Rows of the previous contents go first, or a second Initialize would add to them.
    for (engine::GameObject* row : parent->children()) engine::Engine::Current().DestroyImmediate(*row);
    std::vector<DataModel::Constants::ResourceItem> items;
    if (bankConfig) {
        // The main prize leads the list, and an empty one is skipped rather than parsed.
        if (!bankConfig->mainPrize.empty()) items.push_back(ConfigurationsUtils::ParseResource(bankConfig->mainPrize));
        for (const auto& item : ConfigurationsUtils::ParseResources(bankConfig->otherPrizes)) items.push_back(item);
    } else {
        items.push_back(prize);
    }
    for (const auto& item : items) {
        engine::GameObject& holder = engine::ui::AddPanel(*parent, "Item");
        auto& view = holder.AddComponent<ResourcePriceContainer>();
        view.title = engine::ui::AddLabel(holder, "Title").GetHandle<engine::ui::Text>();
        view.amount = engine::ui::AddLabel(holder, "Amount").GetHandle<engine::ui::Text>();
        view.UpdateWith(item);
    }
}
