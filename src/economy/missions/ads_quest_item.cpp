/** @file ads_quest_item.cpp A ladder step's look for its state. */
#include "economy/missions/ads_quest_item.h"

#include <string>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Draws one ladder step from its index, its configuration row and its state. Init stores the first
// two and redraws, while the state setter redraws only on a change. A new item is already Normal,
// so setting Normal on it draws nothing and Init has to make the first draw. Both paths end in
// RefreshUI, which rebuilds the whole look from the stored fields.
void AdsQuestItem::State(StateTypes value) {
    if (value == state_) return;
    state_ = value;
    RefreshUI();
}

void AdsQuestItem::Init(int index, const ResourceConfig& row) {
    Index = index;
    RewardConfig = row;
    RefreshUI();
}

void AdsQuestItem::RefreshUI() {
    const auto payment = ConfigurationsUtils::ParseResource(RewardConfig.price);
    std::string paymentType;
    // The price names a resource and the picture belongs to that resource's row, so the id is
    // looked up here. Without a table or row the name stays empty.
    if (GlobalData::Configurations)
        if (const auto it = GlobalData::Configurations->Resources_dic.find(payment.Id);
            it != GlobalData::Configurations->Resources_dic.end())
            paymentType = it->second->imageType;
    if (auto* o = disableLayout.Get()) o->SetActive(state_ == StateTypes::Disable);
    if (auto* o = normalLayout.Get()) o->SetActive(state_ == StateTypes::Normal);
    if (auto* o = selectedLayout.Get()) o->SetActive(state_ == StateTypes::Selected);
    if (auto* group = contentCanvasGroup.Get()) group->alpha = state_ == StateTypes::Disable ? kCollectedAlpha : 1.0f;
    // Index counts from zero and the label from one: index 0 reads "1".
    if (auto* label = indexLabel.Get()) label->text = std::to_string(Index + 1);
    if (auto* image = rewardImage.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {RewardConfig.image});
    if (auto* label = priceLabel.Get()) label->text = std::to_string(payment.Amount);
    if (auto* label = priceNameLabel.Get()) label->text = LocalizationManager::Get(payment.Id);
    if (auto* image = priceImage.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {paymentType});
}
