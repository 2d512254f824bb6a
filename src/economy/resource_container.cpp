/** @file resource_container.cpp Filling the resource views and the prize view's amount pulse. */
#include "economy/resource_container.h"

#include <cmath>
#include <string>

#include "config/configurations.h"
#include "config/rarity_utils.h"
#include "core/resources_manager.h"
#include "core/utils/string_utils.h"
#include "economy/resource_offer_prize_container.h"
#include "economy/resource_price_container.h"
#include "economy/resource_prize_container.h"
#include "engine/game_object.h"
#include "engine/ui/color_utility.h"
#include "engine/ui/graphic.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Turns a resource id and amount into the texts and pictures of three kinds of view. UpdateWith
// stores the item with its configuration row, then either calls the view's Refresh at once or
// leaves a flag for OnEnable to act on. The Refresh overrides read only that stored state, and
// unset labels or images are skipped. The prize view can also count its amount label to a new
// value through a tween sequence.
const ResourceConfig* ResourceContainer::FindResource(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    // A filled dictionary has the last word: an id it lacks gives null without a look at the list.
    if (!config->Resources_dic.empty()) {
        const auto it = config->Resources_dic.find(id);
        return it != config->Resources_dic.end() ? it->second : nullptr;
    }
    // Reached only while the dictionary is empty. With duplicate ids the first row wins.
    for (const auto& row : config->Resources)
        if (row.id == id) return &row;
    return nullptr;
}

void ResourceContainer::UpdateWith(const DataModel::Constants::ResourceItem& _resource) {
    item_ = _resource;
    const ResourceConfig* row = FindResource(_resource.Id);
    // The row is copied, so the view does not depend on how long the configuration behind the
    // pointer lives. An unknown id clears the row of the previous item.
    config_ = row ? std::optional<ResourceConfig>(*row) : std::nullopt;
    if (gameObject().activeInHierarchy()) {
        isNeedUpdate_ = false;
        Refresh();
    } else {
        // Several updates while hidden collapse into one refresh that shows the last item.
        isNeedUpdate_ = true;
    }
}

void ResourceContainer::OnEnable() {
    const bool pending = isNeedUpdate_;
    // Cleared before the refresh, so enabling again without a new update does not redraw.
    isNeedUpdate_ = false;
    if (pending) Refresh();
}

void ResourceContainer::ShowPicture(engine::Handle<engine::ui::Image>& image, const std::string& name) {
    auto* target = image.Get();
    if (!target) return;
    target->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
}

std::string ResourceContainer::ResourceName() const {
    return config_ ? LocalizationManager::Get(config_->id) : item_.Id;
}

void ResourcePrizeContainer::Refresh() {
    // Without a row the pictures are left as they were; the title falls back to the id and the
    // amount is still written.
    if (config_) {
        ShowPicture(icon, config_->image);
        ShowPicture(typeImage, config_->imageType);
    }
    if (auto* label = title.Get()) label->text = ResourceName();
    shown_ = item_.Amount;
    if (auto* label = amount.Get()) label->text = std::to_string(item_.Amount);
    if (auto* layout = adsLayout.Get()) layout->SetActive(showAdsButton);
}

void ResourcePrizeContainer::ShowAdsButton(bool show) {
    // An unchanged flag returns early because Refresh also rewrites the amount label and shown_
    // from the stored item.
    if (show == showAdsButton) return;
    showAdsButton = show;
    Refresh();
}

void ResourcePrizeContainer::OnAdsBtnClickHandler() {
    // A copy: a callback may change the list.
    const auto callbacks = OnAdsClick;
    for (const auto& callback : callbacks)
        if (callback) callback(*this);
}

void ResourcePrizeContainer::AnimateAmount(int value) {
    namespace ui = engine::ui;
    // A pulse still running would go on writing the same label and scale as the new one.
    if (animation_) animation_->Kill();
    auto* label = amount.Get();
    if (!label) {
        // With no label there is nothing to animate, so the shown value jumps straight to the
        // target.
        shown_ = value;
        return;
    }
    engine::GameObject* layout = resourceAmountLayout ? resourceAmountLayout.Get() : &label->gameObject();
    // The counting step runs on later frames, so it holds handles and checks them instead of
    // keeping raw pointers to the view and label.
    const auto self = GetHandle<ResourcePrizeContainer>();
    const auto text = label->GetHandle<ui::Text>();
    // The count starts at the stored item's amount: with 100 stored and a value of 150, the label
    // runs from 100 to 150. The stored item itself is not changed.
    const float from = static_cast<float>(item_.Amount);
    const ui::Color white{1, 1, 1, 1};
    auto sequence = ui::Tweens::NewSequence();
    // Append starts a new step and Join runs beside it: grow and tint together, then count, then
    // shrink and return to white. The whole pulse lasts twice kScaleSeconds plus kCountSeconds.
    sequence->Append(ui::Tweens::ScaleTo(*layout, kScaleUp, kScaleSeconds));
    sequence->Join(ui::Tweens::ColorTo(*label, kOrange, kScaleSeconds));
    sequence->Append(ui::Tweens::To<float>(
        [self, text](const float& number) {
            // The default rounding mode sends halves to the even neighbour.
            const int now = static_cast<int>(std::nearbyint(number));
            if (self) self->shown_ = now;
            if (text) text->text = std::to_string(now);
        },
        from, static_cast<float>(value), kCountSeconds));
    sequence->Append(ui::Tweens::ScaleTo(*layout, 1.0f, kScaleSeconds));
    sequence->Join(ui::Tweens::ColorTo(*label, white, kScaleSeconds));
    sequence->SetTarget(gameObject().GetHandle());
    animation_ = sequence;
}

std::string ResourcePriceContainer::Amount() const {
    // An empty result means either a missing label or an empty text; the offer view's optional
    // tells the two apart.
    const auto* label = amount.Get();
    return label ? label->text : std::string();
}

void ResourcePriceContainer::SetAmount(const std::string& text) {
    if (auto* label = amount.Get()) label->text = text;
}

void ResourcePriceContainer::Refresh() {
    if (config_) ShowPicture(typeImage, config_->imageType);
    if (auto* label = title.Get()) label->text = ResourceName();
    SetAmount(std::to_string(item_.Amount));
}

std::optional<std::string> ResourceOfferPrizeContainer::Description() const {
    const auto* label = title.Get();
    return label ? std::optional(label->text) : std::nullopt;
}

void ResourceOfferPrizeContainer::SetDescription(const std::string& text) {
    if (auto* label = title.Get()) label->text = text;
}

std::optional<std::string> ResourceOfferPrizeContainer::Amount() const {
    const auto* label = amount.Get();
    return label ? std::optional(label->text) : std::nullopt;
}

void ResourceOfferPrizeContainer::SetAmount(const std::string& text) {
    if (auto* label = amount.Get()) label->text = text;
}

void ResourceOfferPrizeContainer::Refresh() {
    if (config_) ShowPicture(typeImage, config_->imageType);
    // Localises the item's own id, so this works the same with or without a configuration row.
    SetDescription(LocalizationManager::Get(item_.Id));
    SetAmount(StringUtils::Prefixed("x", std::to_string(item_.Amount)));
}

// Writes straight to the widgets and leaves the stored item alone, so a later Refresh replaces
// both texts but keeps the tint.
void ResourceOfferPrizeContainer::UpdateCarResource(const std::string& rarity) {
    if (auto* image = typeImage.Get()) image->color = engine::ui::ToColor(RarityUtils::GetRarityColor(rarity));
    // Any rarity other than the three named ones, an empty one included, gets the common key.
    const char* key = rarity == "rare"     ? "card_blueprint_rare"
                      : rarity == "epic"   ? "card_blueprint_epic"
                      : rarity == "legend" ? "card_blueprint_legend"
                                           : "card_blueprint_common";
    SetDescription(LocalizationManager::Get(key));
    SetAmount("");
}
