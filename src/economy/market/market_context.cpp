/** @file market_context.cpp The market's marks and coloured currency amounts. */
#include "economy/market/market_context.h"

#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "engine/ui/graphic.h"
#include "state/global_data.h"

// Carries out the market's header setters: one helper switches an object on or off, the other
// turns a currency amount into coloured text through its resource row. Both are static and keep no
// state.
void MarketContext::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void MarketContext::Write(const engine::Handle<engine::ui::Text>& label, std::string_view resourceId, int amount) {
    auto* text = label.Get();
    const auto& config = GlobalData::Configurations;
    // Without a configuration the label keeps its previous text.
    if (!text || !config) return;
    const auto row = config->Resources_dic.find(std::string(resourceId));
    if (row == config->Resources_dic.end()) return;
    text->text = ConfigurationsExtensions::GetColorAmount(*row->second, amount);
}
