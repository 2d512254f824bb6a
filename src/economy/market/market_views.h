/** @file market_views.h Writing to the market's labels and groups through handles that may be empty. */
#pragma once

#include <functional>
#include <string>

#include "config/configurations.h"
#include "engine/color32.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace MarketViews {

inline void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}

inline engine::ui::Color Colour(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

/// The localised name of a resource, or its id when the table has no text for it.
inline std::string ResourceName(const std::string& id) {
    const std::string text = LocalizationManager::Get(id);
    return text.empty() ? id : text;
}

/// The localised name of the price currency: the terminal shows no price icons.
inline std::string PriceName(const std::string& priceId) { return ResourceName(priceId); }

/// Shows the resource as the garage's card widget in the holder; set by the garage at start
/// (unset: the holder stays empty).
inline std::function<void(engine::GameObject& holder, const std::string& resourceId)> ShowCard;

inline void ShowCardIn(const engine::Handle<engine::GameObject>& holder, const std::string& resourceId) {
    if (auto* h = holder.Get(); h && ShowCard) ShowCard(*h, resourceId);
}

}  // namespace MarketViews
