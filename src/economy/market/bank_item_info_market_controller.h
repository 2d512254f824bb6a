/** @file bank_item_info_market_controller.h "BankItemInfoMarket": what one bank item or one video reward holds. */
#pragma once

#include <optional>
#include <string>

#include "config/shop_records.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class ScrollRect;
class Text;
}

class BankItemInfoMarketController : public DialogController {
public:
    inline static constexpr const char* kName = "BankItemInfoMarket";

    engine::Handle<engine::ui::Text> title, buttonLabel;
    engine::Handle<engine::GameObject> itemParent;
    /// The horizontal list of the goods: still at first, then nudged to hint that it scrolls.
    engine::Handle<engine::ui::ScrollRect> scrollView;
    static constexpr float kNudgeDelay = 0.1f, kNudgeX = 128;
    std::optional<BankConfig> bankConfig;
    std::string localizedPrice;
    DataModel::Constants::ResourceItem prize;

    /// The video-reward form.
    void Initialize(const DataModel::Constants::ResourceItem& _prize);
    /// The bank-item form.
    void Initialize(const BankConfig& config, const std::string& price);
    void OnClickCloseFalse() { OnClose(); }
    void OnClose() { Close(false); }

protected:
    void Update() override;

private:
    void Fill();
    engine::Routine Nudge();

    engine::RoutineId nudging_{};
};
