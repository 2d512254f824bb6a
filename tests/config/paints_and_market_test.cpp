/** @file paints_and_market_test.cpp Paint colours and finishes, rarity colours, and market item texts. */
#include <set>

#include "config/configurations_extensions_paints.h"
#include "config/configurations_utils.h"
#include "config/rarity_utils.h"
#include "config_test_support.h"
#include "core/event_manager.h"
#include "state/game_error_event.h"

using engine::Color32;
using nlohmann::json;

namespace {

// The specular colour defaults to empty, which GetSpecColor reads as no colour.
PaintConfig Paint(std::string color, std::string specular = "") {
    PaintConfig p;
    p.id = "p";
    p.color = std::move(color);
    p.specColor = std::move(specular);
    return p;
}

}  // namespace

// Two parsers are compared. ToColor takes exactly six hex digits and answers anything else with a
// substitute colour and an error; GetColor and GetSpecColor also take three, four or eight digits
// and answer bad text with no value.
TEST_F(ConfigTest, PaintColours) {
    using namespace ConfigurationsExtensions;
    EXPECT_EQ(ToColor(Paint("C62828")), (Color32{0xC6, 0x28, 0x28, 255}));
    EXPECT_EQ(ToColor(Paint("c62828")), (Color32{0xC6, 0x28, 0x28, 255}));
    for (const char* bad : {"", "C6282", "C62828FF", "GG0000", "#C62828"}) {
        // Cleared for each text, so the check below means one error per failed call and not a
        // running total.
        Console::Clear();
        EXPECT_EQ(ToColor(Paint(bad)), ConfigurationsUtils::kMissingPaintColor) << bad;
        EXPECT_EQ(Lines(ConsoleLogType::Error).size(), 1u) << bad;
    }
    struct Case {
        const char* text;
        std::optional<Color32> color;
    };
    // In the short forms each digit is doubled: F80 becomes FF 88 00, and the fourth digit of F808
    // becomes an alpha of 88. Without alpha digits the colour is opaque.
    for (const Case& c : {Case{"F80", Color32{0xFF, 0x88, 0x00, 255}}, Case{"F808", Color32{0xFF, 0x88, 0x00, 0x88}},
                          Case{"1565C0", Color32{0x15, 0x65, 0xC0, 255}}, Case{"1565C080", Color32{0x15, 0x65, 0xC0, 0x80}},
                          Case{"", std::nullopt}, Case{"12345", std::nullopt}, Case{"red", std::nullopt},
                          Case{"1565CZ", std::nullopt}}) {
        EXPECT_EQ(GetColor(Paint(c.text)), c.color) << c.text;
        // The body colour is fixed at black, so the expected value can only come from the specular
        // field.
        EXPECT_EQ(GetSpecColor(Paint("000000", c.text)), c.color) << c.text;
    }

    PaintConfig all = Paint("FFFFFF");
    all.type_chrome = all.type_mat = all.type_metall = true;
    using DataModel::PaintType;
    // The result has a fixed order, whatever order the flags were set in.
    EXPECT_EQ(GetAllBodyPaintTypes(all), (std::vector<PaintType>{PaintType::Metallic, PaintType::Matted, PaintType::Chrome}));
    EXPECT_TRUE(GetAllBodyPaintTypes(Paint("FFFFFF")).empty());
}

// Unlike cars and resources, paints may repeat an id; the first record wins, so "Red" gives C62828
// and not black.
TEST_F(ConfigTest, PaintColourById) {
    Use(json{{"Paints", {{{"id", "Red"}, {"color", "C62828"}}, {{"id", "Red"}, {"color", "000000"}}}},
             {"Localization", {{{"id", "error_config_not_found"}, {"eng", "Not found: {0}"}, {"rus", "Нет: {0}"}}}}});
    std::vector<std::string> shown;
    // The listener writes to a local vector through a reference, so it has to be removed before
    // the test ends; otherwise a later error event would write to a destroyed object.
    const auto listener = Events::EventHandler::Keyed(&shown, 0, [&](Events::Event& e) {
        // The cast holds because the listener is registered under GameErrorEvent::ID alone.
        shown.push_back(static_cast<GameErrorEvent&>(e).text);
    });
    EventManager::AddEventListener(GameErrorEvent::ID, listener);
    EXPECT_EQ(ConfigurationsUtils::GetColorByPaintId("Red"), (Color32{0xC6, 0x28, 0x28, 255}));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ConfigurationsUtils::GetColorByPaintId("Teal"), ConfigurationsUtils::kMissingPaintColor);
    EventManager::RemoveEventListener(GameErrorEvent::ID, listener);
    // The placeholder {0} is filled with "color Teal" in the English text. The log entry below
    // carries the localization key instead, so it does not depend on the language.
    EXPECT_EQ(shown, std::vector<std::string>{"Not found: color Teal"});  // the player sees it
    EXPECT_EQ(Count(ConsoleLogType::Error, "error_config_not_found: color Teal"), 1);
}

// A plain TEST without the fixture, because the colours come from a fixed table and need no
// configuration.
TEST(RarityColours, TableAndFallback) {
    using RarityUtils::GetRarityColor;
    EXPECT_EQ(GetRarityColor("money"), (Color32{150, 186, 26, 255}));
    EXPECT_EQ(GetRarityColor("common"), (Color32{161, 176, 200, 255}));
    EXPECT_EQ(GetRarityColor("rare"), (Color32{0, 206, 255, 255}));
    EXPECT_EQ(GetRarityColor("epic"), (Color32{191, 158, 228, 255}));
    EXPECT_EQ(GetRarityColor("legend"), (Color32{236, 184, 0, 255}));
    EXPECT_EQ(GetRarityColor("legend_extra"), (Color32{236, 234, 0, 255}));
    // Names are case-sensitive, and an unknown one gives opaque white.
    EXPECT_EQ(GetRarityColor("Epic"), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(RarityUtils::GetBlueprintRarityColor("rare"), GetRarityColor("rare"));
}

TEST_F(ConfigTest, MarketItems) {
    Use(json{{"Resources", Resources()}});
    using ConfigurationsUtils::ParseMarketItem;
    std::set<std::string> drawn;
    // The resource is drawn at random on each call. At equal odds, 200 draws that all hit the same
    // one of two candidates have a chance of 2 in 2 to the power 200, so the check on the set is
    // stable in practice.
    for (int i = 0; i < 200; ++i) {
        auto item = ParseMarketItem("ucard(3)(rare):gold(40)");
        drawn.insert(item.ResourceId.value_or(""));
        EXPECT_EQ(item.ResourceAmount, 3);
        EXPECT_EQ(item.PriceId, "gold");
        EXPECT_EQ(item.PriceAmount, 40);
    }
    // uc_tyre_epic is a ucard too, but its rarity does not match, so it must not appear.
    EXPECT_EQ(drawn, (std::set<std::string>{"uc_engine_rare", "uc_nitro_rare"}));  // both candidates come up

    // No ucard has this rarity. The result then names silver as the resource and leaves the amount
    // and the price at their defaults.
    auto none = ParseMarketItem("ucard(3)(legend):gold(40)");
    DataModel::MarketItem silverOnly;
    silverOnly.ResourceId = "silver";
    EXPECT_EQ(none, silverOnly);
    EXPECT_EQ(Count(ConsoleLogType::Error, "[ParseMarketItem] error no valid resources for config: ucard(3)(legend):gold(40)"), 1);

    // The id form takes the id as written, known or not.
    auto byId = ParseMarketItem("card_common(5):silver(250)");
    EXPECT_EQ(byId.ResourceId, "card_common");
    EXPECT_EQ(byId.ResourceAmount, 5);
    EXPECT_EQ(byId.PriceId, "silver");
    EXPECT_EQ(byId.PriceAmount, 250);
    EXPECT_EQ(ParseMarketItem("mystery9(1):gold(1)").ResourceId, "mystery9");
    // Blanks are kept, so a blank before the parenthesis leaves the id empty.
    EXPECT_EQ(ParseMarketItem("gold (5):silver(100)").ResourceId, "");

    Console::Clear();
    // An empty or overflowing number on either side discards the whole item, the valid half
    // included, with one error per text.
    for (const char* bad : {"gold():silver(5)", "gold(5):silver()", "gold(99999999999):silver(1)"}) {
        EXPECT_EQ(ParseMarketItem(bad), DataModel::MarketItem{}) << bad;
    }
    EXPECT_EQ(Lines(ConsoleLogType::Error).size(), 3u);
    // Text without an amount in parentheses gives the default item. The error count above was
    // taken before these two calls.
    EXPECT_EQ(ParseMarketItem("silver:500"), DataModel::MarketItem{});
    EXPECT_EQ(ParseMarketItem(""), DataModel::MarketItem{});
}
