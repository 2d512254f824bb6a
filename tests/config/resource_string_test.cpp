/** @file resource_string_test.cpp Resource strings, prices, weighted prizes and paints. */
#include "config/configurations_utils.h"
#include "config/rarity_utils.h"
#include "config/resource_string.h"
#include "config_test_support.h"

using DataModel::Constants::ResourceItem;
using namespace ConfigurationsUtils;
using nlohmann::json;

namespace {
using Items = std::vector<ResourceItem>;
}

// Turns the short texts that name resources into item lists, then checks the prices, random draws
// and paint lists built in a similar way. ParseResourceString hands its fault back to the caller,
// while ParseResource logs an error and answers with a substitute item. Tests that look up
// resources or paints first install a small table with Use. The draws are random, so that test
// compares shares over many rounds and not single results.
TEST_F(ConfigTest, ResourceStringForms) {
    const auto& c = Use(json{{"Resources", Resources()}});
    struct Case {
        const char* text;
        Items items;
        ResourceStringFault fault;
    };
    // An id with an amount gives one item, and a bare id counts as one piece. A group word such as
    // ucard or currency gives an item for each match, each with the full amount: currency(7) is 7
    // silver and 7 gold, not a split of 7. The amount 2147483648 is one above the largest signed
    // 32-bit value and must be refused, not wrapped.
    const Case cases[] = {
        {"silver:500", {{"silver", 500}}, ResourceStringFault::None},
        {"silver : 500", {{"silver", 500}}, ResourceStringFault::None},
        {"gold(20)", {{"gold", 20}}, ResourceStringFault::None},
        {"card_common(2)", {{"card_common", 2}}, ResourceStringFault::None},
        {"ucard(3)(rare)", {{"uc_engine_rare", 3}, {"uc_nitro_rare", 3}}, ResourceStringFault::None},
        {"blueprint(epic)", {{"bp_car1", 1}, {"bp_car2", 1}}, ResourceStringFault::None},
        {"currency(7)", {{"silver", 7}, {"gold", 7}}, ResourceStringFault::None},
        {"crate_gold", {{"crate_gold", 1}}, ResourceStringFault::None},
        {"ucard(3)(legend)", {}, ResourceStringFault::NotFound},
        {"rocket(3)", {}, ResourceStringFault::NotFound},
        {"blueprint(rare)", {}, ResourceStringFault::NotFound},
        {"platinum:5", {}, ResourceStringFault::NotFound},
        {"gold()", {}, ResourceStringFault::BadAmount},
        {"gold:", {}, ResourceStringFault::BadAmount},
        {"gold:2147483648", {}, ResourceStringFault::BadAmount},
        {"gold(99999999999)", {}, ResourceStringFault::BadAmount},
        {"nonsense", {}, ResourceStringFault::Invalid},
        {"", {}, ResourceStringFault::Invalid},
    };
    for (const auto& k : cases) {
        auto r = ParseResourceString(c, k.text);
        EXPECT_EQ(r.items, k.items) << k.text;
        EXPECT_EQ(r.fault, k.fault) << k.text;
    }
    // The argument tells which look-up failed: "resources" for a group word and "resource" for a
    // single id.
    EXPECT_EQ(ParseResourceString(c, "rocket(3)").argument, "resources rocket");
    EXPECT_EQ(ParseResourceString(c, "platinum:5").argument, "resource platinum");
    // The space after ucard is gone from the reported text.
    EXPECT_EQ(ParseResourceString(c, "ucard (3)(legend)").argument, "ucard(3)(legend)");
}

TEST_F(ConfigTest, ParseResourceReportsFailuresAndGoesOn) {
    Use(json{{"Resources", Resources()}});
    EXPECT_EQ(ParseResource("gold(20)"), ResourceItem("gold", 20));
    // The substitute for a failed parse is silver with an amount of 0, so callers get an item even
    // after an error.
    EXPECT_EQ(ParseResource("nonsense"), ResourceItem("silver", 0));
    EXPECT_EQ(Count(ConsoleLogType::Error, "Invalid prize description: nonsense"), 1);
    EXPECT_EQ(ParseResource("platinum:5"), ResourceItem("silver", 0));
    EXPECT_EQ(Count(ConsoleLogType::Error, "resource platinum"), 1);
    EXPECT_EQ(ParseResource("gold:2147483648"), ResourceItem("silver", 0));

    Items all;
    // The return value is the first match only; the list receives both.
    EXPECT_EQ(ParseResource("ucard(3)(rare)", &all), ResourceItem("uc_engine_rare", 3));
    // When a list is passed and the text fails, the list keeps its two earlier entries and its
    // first one is returned, not the silver substitute.
    EXPECT_EQ(ParseResource("nonsense", &all), ResourceItem("uc_engine_rare", 3));
    EXPECT_EQ(all.size(), 2u);

    // Blank and bad texts are left out, so positions in the result need not match positions in the
    // input.
    EXPECT_EQ(ParseResources({"", "silver:1", "nonsense", "gold:2"}),
              (Items{{"silver", 1}, {"gold", 2}}));
}

TEST_F(ConfigTest, PricesWithDiscount) {
    // A quarter off 3 is 2.25, which rounds to 2.
    EXPECT_EQ(ParsePrice({"gold:3"}, 25), (Items{{"gold", 2}}));
    EXPECT_EQ(ParsePrice({"gold:10", "", "key"}, 0), (Items{{"gold", 10}, {"key", 1}}));
    EXPECT_EQ(ParsePrice({"gold:5"}, 50), (Items{{"gold", 2}}));  // 2.5 rounds to the even 2
    EXPECT_EQ(ParsePrice({"gold:7"}, 50), (Items{{"gold", 4}}));  // 3.5 rounds to the even 4
    // An entry with an unreadable amount is dropped, which leaves no price at all here.
    EXPECT_EQ(ParsePrice({"gold:x"}, 0), Items{});
}

TEST_F(ConfigTest, RandomPrizeFollowsChances) {
    Use(json{{"Resources", Resources()}});
    EXPECT_EQ(GetRandomPrize(std::vector<std::string>{"xp:5"}), ResourceItem("xp", 5));  // no chance read
    // With nothing to draw from, the prize is 100 silver. The logged text joins the entries with
    // commas, so the blank first entry shows as a leading comma.
    EXPECT_EQ(GetRandomPrize(std::vector<std::string>{"", "nonsense"}), ResourceItem("silver", 100));
    EXPECT_EQ(Count(ConsoleLogType::Error, "[GetRandomPrize] resulted in 0 prizes for str: ,nonsense"), 1);

    int silver = 0, gold = 0, other = 0;
    for (int i = 0; i < 4000; ++i) {
        // The amounts are all 1, so the difference in frequency comes from the chances in the
        // resource table. A share of 0.75 means silver weighs three times as much as gold.
        auto p = GetRandomPrize(Items{{"silver", 1}, {"gold", 1}, {"xp", 1}, {"unknown", 1}});
        (p.Id == "silver" ? silver : p.Id == "gold" ? gold : other)++;
    }
    EXPECT_EQ(other, 0);  // weight 0 and unknown resources are never drawn
    // For 4000 draws the standard deviation of the share is about 0.007, so a tolerance of 0.04
    // makes a chance failure very unlikely.
    EXPECT_NEAR(silver / 4000.0, 0.75, 0.04);
    EXPECT_EQ(GetRandomPrize(Items{}), ResourceItem());
}

TEST_F(ConfigTest, PaintConfigsWithPlaceholders) {
    // Two paints share the id Red, and the look-up must return the first.
    Use(json{{"Paints", {{{"id", "Red"}, {"color", "FF0000"}}, {{"id", "Red"}, {"color", "000000"}}}}});
    auto paints = GetPaintConfigs({"Red", "", "Nope"});
    // Each requested id yields one entry, so indexes line up with the request: a blank id gives
    // the "noname" paint and an unknown id one coloured FF00FF.
    ASSERT_EQ(paints.size(), 3u);
    EXPECT_EQ(paints[0].color, "FF0000");
    EXPECT_EQ(paints[1].id, "noname");
    EXPECT_EQ(paints[2].color, "FF00FF");
    EXPECT_TRUE(GetPaintConfigs({}).empty());
}

TEST(RarityUtilsTest, SortingIndexes) {
    EXPECT_EQ(RarityUtils::GetRaritySortingIndex("common"), 1);
    EXPECT_EQ(RarityUtils::GetRaritySortingIndex("legend"), 4);
    // An unknown rarity sorts as 0, below common at 1. In the other direction an unknown index
    // gives common, so the two functions do not undo each other for bad input.
    EXPECT_EQ(RarityUtils::GetRaritySortingIndex("legendary"), 0);
    EXPECT_EQ(RarityUtils::GetRarityBySortingIndex(1), "common");
    EXPECT_EQ(RarityUtils::GetRarityBySortingIndex(9), "common");
    EXPECT_EQ(RarityUtils::GetRarityBySortingIndex(3), "epic");
}
