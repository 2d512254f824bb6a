/** @file configurations_utils.cpp Resource strings of the configuration in use. */
#include "config/configurations_utils.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <regex>

#include "config/configuration_errors.h"
#include "config/configurations.h"
#include "config/resource_string.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "engine/random.h"
#include "state/global_data.h"

namespace {

// Turns resource texts into items, prices, market offers and paints, and draws random prizes by
// weight. ParseResource reports faults and collects items for ParseResources, ParseSalePrice and
// the text form of GetRandomPrize, while ParsePrice and ParseMarketItem read their own formats.
// The random picks share the engine's generator, so adding, dropping or reordering a draw changes
// the later ones under a fixed seed. Each call reads GlobalData::Configurations afresh, with an
// empty configuration in place of null.
const Configurations& Current() {
    static const Configurations empty;
    return GlobalData::Configurations ? *GlobalData::Configurations : empty;
}

// The engine's generator, so a fixed seed replays the draws.
std::mt19937_64& Random() { return engine::Random::Generator(); }

// The first index whose share of the weights holds a draw in [0, sum); 0 when all weigh nothing.
std::size_t IndexByChance(const std::vector<int>& weights) {
    std::int64_t sum = 0;
    // Negative weights count as 0 here and in the loop below; the two must agree or the ranges
    // would not add up to the sum. The 64-bit total keeps large weights from overflowing.
    for (int w : weights) sum += std::max(w, 0);
    if (sum <= 0) return 0;
    std::uniform_int_distribution<std::int64_t> draw(0, 30 * sum - 1);
    // The draw spans a whole multiple of sum, so each remainder comes from exactly 30 values and
    // stays equally likely.
    std::int64_t r = draw(Random()) % sum;
    std::int64_t below = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        std::int64_t w = std::max(weights[i], 0);
        // Weights 10, 0, 30 sum to 40: r from 0 to 9 picks index 0 and 10 to 39 picks index 2. A
        // zero weight has an empty range and cannot be picked.
        if (r >= below && r < below + w) return i;
        below += w;
    }
    return 0;
}

}  // namespace

namespace ConfigurationsUtils {

ResourceItem ParseResource(std::string_view str, std::vector<ResourceItem>* allResults) {
    auto result = ParseResourceString(Current(), str);
    switch (result.fault) {
        case ResourceStringFault::None:
            break;
        case ResourceStringFault::NotFound:
            ConfigurationErrors::ReportNotFound(result.argument);
            break;
        case ResourceStringFault::Invalid:
            ConfigurationErrors::ReportInvalidPrize(result.argument);
            break;
        case ResourceStringFault::BadAmount:
            ConfigurationErrors::ReportInvalidPrize(result.argument, "the amount is empty or beyond 32 bits");
            break;
    }
    if (allResults) {
        // Items are appended without clearing, which lets callers collect several texts in one
        // list. The item returned may therefore come from an earlier text.
        allResults->insert(allResults->end(), result.items.begin(), result.items.end());
        if (!allResults->empty()) return allResults->front();
    } else if (!result.items.empty()) {
        return result.items.front();
    }
    return ResourceItem("silver", 0);
}

std::optional<ResourceItem> ParseSalePrice(std::string_view str, std::string_view what) {
    // Success is judged by this fresh list, not by the returned item: a failed text returns silver
    // with amount 0, which would read as a price of nothing.
    std::vector<ResourceItem> parsed;
    ParseResource(str, &parsed);
    if (!parsed.empty() && !parsed.front().Id.empty()) return parsed.front();
    Console::Warning("[ConfigurationsUtils] the price \"" + std::string(str) + "\" of " + std::string(what) +
                     " does not read: it is not sold");
    return std::nullopt;
}

std::vector<ResourceItem> ParseResources(const std::vector<std::string>& desc) {
    std::vector<ResourceItem> items;
    // One text may add several items or none, so results do not line up with desc by index.
    for (const auto& text : desc)
        if (!text.empty()) ParseResource(text, &items);
    return items;
}

std::vector<ResourceItem> ParsePrice(const std::vector<std::string>& prices, int discount) {
    std::vector<ResourceItem> items;
    for (const auto& text : prices) {
        if (text.empty()) continue;
        auto colon = text.find(':');
        int amount = 1;
        if (colon != std::string::npos) {
            auto end = text.find(':', colon + 1);
            // Only the part between the first and second colon is the amount; with no second
            // colon, substr clips the count to the end of the text.
            auto parsed = ConfigText::ParseInt(std::string_view(text).substr(colon + 1, end - colon - 1));
            if (!parsed) {
                Console::Error("[ConfigurationsUtils] price without an integer amount: " + text);
                continue;
            }
            amount = *parsed;
        }
        if (amount < 0) {
            Console::Error("[ConfigurationsUtils] price below 0: " + text);
            continue;
        }
        // At a discount of 50, an amount of 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4.
        double cut = std::nearbyint((100.0 - discount) * amount * 0.01);  // the default rounding is half to even
        // A negative discount raises the price, so the result can leave the int range: 2000000000
        // at -100 doubles to 4000000000. Casting such a double to int is undefined, hence the
        // clamp first.
        cut = std::clamp(cut, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        items.emplace_back(text.substr(0, colon), static_cast<int>(cut));
    }
    return items;
}

DataModel::MarketItem ParseMarketItem(std::string_view itemConfig) {
    // The range A-z also takes in the characters between Z and a, underscore among them, so an id
    // such as "car_part" matches whole; a hyphen does not. Both patterns are static so that they
    // are compiled once.
    static const std::regex byType(R"(([A-z]*)\(([0-9]*)\)\(([A-z]*)\):([A-z]*)\(([0-9]*)\))");
    static const std::regex byId(R"(([A-z0-9]*)\(([0-9]*)\):([A-z]*)\(([0-9]*)\))");
    const std::string text(itemConfig);
    DataModel::MarketItem item;
    std::smatch m;
    // The typed form must be tried first: in "crate(1)():gold(5)" the other pattern would also
    // match, from "()" on, with an empty id and amount. Searching lets either form sit inside a
    // longer text.
    const bool typed = std::regex_search(text, m, byType);
    if (!typed && !std::regex_search(text, m, byId)) return item;
    // The typed pattern has an extra group for the rarity, which moves the price id from group 3
    // to 4 and its amount from 4 to 5.
    const std::size_t price = typed ? 4 : 3;
    const auto amount = ConfigText::ParseInt(m[2].str());
    const auto priceAmount = ConfigText::ParseInt(m[price + 1].str());
    if (!amount || !priceAmount) {
        Console::Error("[ParseMarketItem] the amounts must be whole numbers of 32 bits: " + text);
        return item;
    }
    if (typed) {
        std::vector<const ResourceConfig*> candidates;
        for (const auto& r : Current().Resources)
            if (r.type == m[1].str() && r.rarity == m[3].str()) candidates.push_back(&r);
        if (candidates.empty()) {
            Console::Error("[ParseMarketItem] error no valid resources for config: " + text);
            item.ResourceId = "silver";
            return item;
        }
        // Both bounds are inclusive, and the empty case has to return above or size() - 1 would
        // wrap around. Candidates are equally likely; their chance plays no part here.
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        item.ResourceId = candidates[pick(Random())]->id;
    } else {
        item.ResourceId = m[1].str();
    }
    item.ResourceAmount = *amount;
    item.PriceId = m[price].str();
    item.PriceAmount = *priceAmount;
    return item;
}

ResourceItem GetRandomPrize(const std::vector<std::string>& prizes) {
    std::vector<ResourceItem> items;
    for (const auto& text : prizes)
        if (!text.empty()) ParseResource(text, &items);
    // A lone item skips the weights, so it is given even when its chance is 0, and the generator
    // does not advance.
    if (items.size() == 1) return items.front();
    if (items.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < prizes.size(); ++i) joined += (i ? "," : "") + prizes[i];
        Console::Error("[GetRandomPrize] resulted in 0 prizes for str: " + joined);
        return ResourceItem("silver", 100);
    }
    return GetRandomPrize(items);
}

ResourceItem GetRandomPrize(const std::vector<ResourceItem>& items) {
    if (items.empty()) {
        Console::Error("[GetRandomPrize] no items to draw from");
        return {};
    }
    std::vector<int> weights;
    weights.reserve(items.size());
    for (const auto& item : items) {
        const auto* config = ConfigurationsExtensions::GetConfiguration(item);
        if (!config) ConfigurationErrors::ReportNotFound("resource " + item.Id);
        // An unknown resource keeps its place with weight 0, so weights and items share their
        // indexes. If every weight is 0, the first item is returned.
        weights.push_back(config ? config->chance : 0);
    }
    return items[IndexByChance(weights)];
}

std::vector<PaintConfig> GetPaintConfigs(const std::vector<std::string>& paintIds) {
    std::vector<PaintConfig> paints;
    const auto& c = Current();
    for (const auto& id : paintIds) {
        const PaintConfig* found = nullptr;
        if (!id.empty())
            for (const auto& p : c.Paints)
                if (p.id == id) {
                    found = &p;
                    break;
                }
        if (found) {
            paints.push_back(*found);
        } else {
            // The placeholder keeps the result as long as paintIds and in the same order, so
            // callers can pair them by index.
            PaintConfig placeholder;
            placeholder.id = "noname";
            placeholder.color = "FF00FF";
            placeholder.specColor = "FF00FF";
            paints.push_back(placeholder);
        }
    }
    return paints;
}

}  // namespace ConfigurationsUtils

namespace ConfigurationsExtensions {

const ResourceConfig* GetConfiguration(const DataModel::Constants::ResourceItem& item) {
    // Searches the index Resources_dic, not the Resources list, so a resource absent from the
    // index gives null and weighs 0 in GetRandomPrize.
    const auto& index = Current().Resources_dic;
    auto it = index.find(item.Id);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace ConfigurationsExtensions
