/** @file ads_quest_item.h One step of the daily video ladder: collected, later or next. */
#pragma once

#include "config/resource_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

class AdsQuestItem : public engine::Component {
public:
    enum class StateTypes { Disable = 0, Normal = 1, Selected = 2 };
    static constexpr float kCollectedAlpha = 0.5f;

    engine::Handle<engine::ui::CanvasGroup> contentCanvasGroup;
    engine::Handle<engine::ui::Text> indexLabel;
    engine::Handle<engine::ui::Text> priceLabel;
    engine::Handle<engine::ui::Image> rewardImage;
    engine::Handle<engine::ui::Image> priceImage;
    /// The payment's name, which the terminal shows in place of its picture.
    engine::Handle<engine::ui::Text> priceNameLabel;
    engine::Handle<engine::GameObject> disableLayout;
    engine::Handle<engine::GameObject> normalLayout;
    engine::Handle<engine::GameObject> selectedLayout;

    int Index = 0;
    ResourceConfig RewardConfig;

    StateTypes State() const { return state_; }
    /// Refreshes only on a change.
    void State(StateTypes value);
    void Init(int index, const ResourceConfig& row);
    void RefreshUI();

private:
    StateTypes state_ = StateTypes::Normal;
};
