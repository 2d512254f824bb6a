/** @file resource_container.cpp Filling resource and prize views. */
#include "economy/resource_container.h"

#include <cmath>
#include <string>

#include "config/configurations.h"
#include "core/resources_manager.h"
#include "economy/resource_price_container.h"
#include "economy/resource_prize_container.h"
#include "engine/ui/graphic.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

const ResourceConfig* Record(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Resources)
        if (row.id == id) return &row;
    return nullptr;
}

void Fill(ResourceContainer& view, const DataModel::Constants::ResourceItem& item, bool withAmount) {
    const ResourceConfig* record = Record(item.Id);
    if (auto* title = view.title.Get()) title->text = record ? LocalizationManager::Get(item.Id) : item.Id;
    if (record) {
        if (auto* icon = view.icon.Get(); icon && !record->image.empty())
            icon->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/" + record->image);
        if (auto* type = view.typeImage.Get(); type && !record->imageType.empty())
            type->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/" + record->imageType);
    }
    if (withAmount)
        if (auto* amount = view.amount.Get()) amount->text = "+" + std::to_string(item.Amount);
}

}  // namespace

void ResourceContainer::UpdateWith(const DataModel::Constants::ResourceItem& item) {
    item_ = item;
    Fill(*this, item, true);
}

void ResourcePriceContainer::UpdateWith(const DataModel::Constants::ResourceItem& item) {
    item_ = item;
    Fill(*this, item, false);
    if (auto* label = amount.Get()) label->text = std::to_string(item.Amount);
}

void ResourcePrizeContainer::UpdateWith(const DataModel::Constants::ResourceItem& item) {
    item_ = item;
    Fill(*this, item, false);
    pending_ = true;
    if (gameObject().activeInHierarchy()) Show();
}

void ResourcePrizeContainer::OnEnable() {
    if (pending_) Show();
}

void ResourcePrizeContainer::Show() {
    pending_ = false;
    shown_ = item_.Amount;
    if (auto* amount = this->amount.Get()) amount->text = "+" + std::to_string(shown_);
}

void ResourcePrizeContainer::ShowAdsButton(bool show) {
    if (auto* layout = adsLayout.Get()) layout->SetActive(show);
}

bool ResourcePrizeContainer::IsAdsButtonShown() const {
    const auto* layout = adsLayout.Get();
    return layout && layout->activeSelf();
}

void ResourcePrizeContainer::OnAdsButtonClick() {
    if (OnAdsClick) OnAdsClick(*this);
}

void ResourcePrizeContainer::AnimateAmount(int value) {
    namespace ui = engine::ui;
    if (animation_) animation_->Kill();
    auto* label = amount.Get();
    if (!label) {
        shown_ = value;
        return;
    }
    const auto self = GetHandle<ResourcePrizeContainer>();
    const auto text = label->GetHandle<ui::Text>();
    const int from = shown_;
    const engine::ui::Color orange{1.0f, 0.6f, 0.0f, 1.0f};
    const engine::ui::Color white{1, 1, 1, 1};
    auto count = ui::Tweens::To<float>(
        [self, text, from, value](const float& t) {
            const int now = from + static_cast<int>(std::lround((value - from) * t));
            if (self) self->shown_ = now;
            if (text) text->text = "+" + std::to_string(now);
        },
        0.0f, 1.0f, kCountSeconds);
    auto sequence = ui::Tweens::NewSequence();
    sequence->Append(ui::Tweens::ScaleTo(label->gameObject(), kScaleUp, kScaleSeconds));
    sequence->Join(ui::Tweens::ColorTo(*label, orange, kScaleSeconds));
    sequence->Append(count);
    sequence->Append(ui::Tweens::ScaleTo(label->gameObject(), 1.0f, kScaleSeconds));
    sequence->Join(ui::Tweens::ColorTo(*label, white, kScaleSeconds));
    sequence->SetTarget(gameObject().GetHandle());
    animation_ = sequence;
}
