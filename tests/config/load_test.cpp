/** @file load_test.cpp Reading a document into the configuration: tables, sorting, indexes and bad input. */
#include "config_test_support.h"

using nlohmann::json;

// Loading accepts a document without any table; an absent table is not the same as a sorted table
// given as null, which is refused.
TEST_F(ConfigTest, EmptyDocumentLoadsWithEmptyTablesAndIndexes) {
    const auto& c = Use(json::object());
    EXPECT_TRUE(c.Cars.empty());
    EXPECT_TRUE(c.Cars_dic.empty());
    EXPECT_TRUE(c.Resources_dic.empty());
    EXPECT_TRUE(c.Localization_dic.empty());
    EXPECT_TRUE(c.Constants_dic.empty());
    EXPECT_FALSE(c.Constants.has_value());
}

// Loading sorts some tables, then builds the lookup maps. The order matters because the maps point
// at records in their final places.
TEST_F(ConfigTest, SortsStablyAndIndexes) {
    // The tables to be sorted are written out of order, and ties carry a second field that shows
    // which record came first.
    json doc = {
        {"CarLevels", {{{"index", 2}, {"minExp", 20}}, {{"index", 1}, {"minExp", 1}}, {{"index", 1}, {"minExp", 2}}}},
        {"Levels", {{{"index", 3}}, {{"index", 1}}}},
        {"Career", {{{"number", 5}, {"title", "b"}}, {{"number", 5}, {"title", "a"}}, {{"number", 1}}}},
        {"CarUpgrade", {{{"stage", 2}}, {{"stage", 1}}}},
        {"Tournament", {{{"id", 9}}, {{"id", 4}}}},
        {"Cars", {{{"id", "a"}}, {{"id", "b"}}}},
        {"Resources", Resources()},
        {"Constants", {{{"id", "dayStartHour"}, {"value", "4"}}}},
        {"Localization", {{{"id", "  Hello "}, {"eng", "first"}}, {{"id", "hello"}, {"eng", "second"}}, {{"id", ""}}}},
        {"Cars_dic", {{"x", {{"id", "x"}}}}},
    };
    const auto& c = Use(doc);
    ASSERT_EQ(c.CarLevels.size(), 3u);
    EXPECT_EQ(c.CarLevels[0].minExp, 1);  // equal keys keep document order
    EXPECT_EQ(c.CarLevels[1].minExp, 2);
    EXPECT_EQ(c.CarLevels[2].index, 2);
    EXPECT_EQ(c.Levels[0].index, 1);
    EXPECT_EQ(c.Career[0].number, 1);
    // Both records have number 5 and "b" comes first in the document, so the title plays no part
    // in the sort.
    EXPECT_EQ(c.Career[1].title, "b");
    EXPECT_EQ(c.CarUpgrade[0].stage, 1);
    EXPECT_EQ(c.Tournament[0].id, 4);
    EXPECT_EQ(c.Cars_dic.size(), 2u);  // what the document held under the index name is discarded
    // The map holds the address of the record inside the vector, so growing or reordering Cars
    // after indexing would leave its pointers wrong.
    EXPECT_EQ(c.Cars_dic.at("b"), &c.Cars[1]);
    EXPECT_EQ(c.Resources_dic.at("gold")->chance, 1);
    // The constants are moved into the map, which leaves the optional list without a value;
    // readers must go through Constants_dic.
    EXPECT_FALSE(c.Constants.has_value());
    EXPECT_EQ(c.Constants_dic.at("dayStartHour"), "4");
    // Ids are trimmed and lower-cased for the map: "  Hello " and "hello" both become "hello", the
    // first record wins, and the record with an empty id gets no entry.
    ASSERT_EQ(c.Localization_dic.size(), 1u);
    EXPECT_EQ(c.Localization_dic.at("hello")->eng, "first");
}

// Values of a neighbouring JSON type are converted where the meaning is clear, and unknown keys
// are skipped. Text that is no number still fails, as the bad documents below show.
TEST_F(ConfigTest, FieldsReadLeniently) {
    json doc = {{"Cars",
                 {{{"id", "a"},
                   {"health", "70"},
                   {"fuel", 5.0},
                   {"mass", {1, "2.5", nullptr}},
                   {"unknownKey", {{"deep", true}}},
                   {"resource", 12}}}},
                {"Vinyls", {{{"id", "v"}, {"type", "SVG"}}, {{"id", "w"}, {"type", 1}}}},
                {"Career", {{{"number", 1}, {"timesOfDay", "Night"}}}},
                {"Paints", {{{"id", "p"}, {"type_metall", 1}, {"type_mat", "TRUE"}}}},
                {"CarClasses", nullptr}};
    const auto& c = Use(doc);
    const auto& car = c.Cars[0];
    EXPECT_EQ(car.health, 70);
    // A whole number written as 5.0 is accepted for an integer field.
    EXPECT_EQ(car.fuel, 5);
    // List items convert one by one: 1 stays 1, "2.5" is parsed, and null becomes 0 without
    // shortening the list.
    EXPECT_EQ(car.mass, (std::vector<float>{1, 2.5f, 0}));
    EXPECT_EQ(car.resource, "12");
    EXPECT_EQ(car.starsMax, 0);  // missing keys keep the zero value
    EXPECT_TRUE(car.wheels.empty());
    EXPECT_EQ(c.Vinyls[0].type, VinylSourceType::SVG);
    // An enum can be given by name or by its number; here 1 and "SVG" give the same value.
    EXPECT_EQ(c.Vinyls[1].type, VinylSourceType::SVG);
    EXPECT_EQ(c.Career[0].timesOfDay, TimesOfDayTypes::Night);
    EXPECT_TRUE(c.Paints[0].type_metall);
    // Flags accept the number 1 as well as the word true in capitals.
    EXPECT_TRUE(c.Paints[0].type_mat);
    // A null table reads as empty here, whereas CarLevels, which has to be sorted, is refused when
    // null.
    EXPECT_TRUE(c.CarClasses.empty());
}

// Each bad document fails with an error naming where it is wrong, logged once.
struct BadDocument {
    // The name also becomes part of the test's name, so it has to stay unique after its
    // punctuation is replaced. In the fields below, an empty table means the document as a whole,
    // record is a zero-based position with -1 for no single record, and key may carry a list
    // position such as mass[1].
    const char* name;
    std::string text;
    std::string table;
    int record;
    std::string key;
};

class BadDocumentTest : public ConfigTest, public ::testing::WithParamInterface<BadDocument> {};

// Load throws before the assignment takes place, so the old configuration stays in use with its
// indexes intact. Code that changed the global configuration while still loading would break this.
TEST_P(BadDocumentTest, FailsNamingTheFaultAndKeepsThePreviousConfiguration) {
    const auto& bad = GetParam();
    // A small valid document is loaded first, so that there is something to lose.
    GlobalData::Configurations = Configurations::Load(R"({"Cars":[{"id":"kept"}]})");
    auto previous = GlobalData::Configurations;
    // Loading the first document logs missing required constants; they are cleared so that only
    // entries from the failing load are counted.
    Console::Clear();
    try {
        GlobalData::Configurations = Configurations::Load(bad.text);
        // Reached only when Load did not throw. FAIL ends the test here, so the comparisons below
        // are not run against a document that was wrongly accepted.
        FAIL() << "loaded " << bad.name;
    } catch (const ConfigurationException& e) {
        EXPECT_EQ(e.table, bad.table) << e.what();
        EXPECT_EQ(e.record, bad.record) << e.what();
        EXPECT_EQ(e.key, bad.key) << e.what();
        // The log entry contains the full text of the exception, and it must appear once, not
        // again at each level the exception passes through.
        EXPECT_EQ(Count(ConsoleLogType::Error, e.what()), 1);
    }
    // This compares the pointers, so an equal but newly loaded configuration would not pass.
    EXPECT_EQ(GlobalData::Configurations, previous);
    EXPECT_EQ(GlobalData::Configurations->Cars_dic.count("kept"), 1u);
}

// Puts the given members after a Resources table that knows silver and gold, and closes the
// object. The argument must be at least one member without outer braces, since a comma is placed
// before it. With these two ids, "platinum:5" fails as unknown while "silver:1" passes.
static std::string WithResources(const std::string& rest) {
    return R"({"Resources":[{"id":"silver","type":"currency"},{"id":"gold","type":"currency"}],)" + rest + "}";
}

// A duplicate is reported at the later record, hence record 1. The integer 4294967296 is 2 to the
// power 32, one more than 32 bits can hold. Constants are type-checked by name: "x" may hold "y",
// but dayStartHour may not hold "four", so the fault lies in record 1. The literal with "gold()"
// needs the delimiter j, because a parenthesis followed by a quote would end a plain raw string
// early.
INSTANTIATE_TEST_SUITE_P(
    Load, BadDocumentTest,
    ::testing::Values(
        BadDocument{"not JSON", "{\"Cars\": [", "", -1, ""},
        BadDocument{"not an object", "[1,2]", "", -1, ""},
        BadDocument{"table of the wrong type", R"({"Bots": {"id": "x"}})", "Bots", -1, ""},
        BadDocument{"record not an object", R"({"Bots": [{"id": "a"}, 7]})", "Bots", 1, ""},
        BadDocument{"value of the wrong type", R"({"Cars": [{"id": "a"}, {"id": "b", "health": "lots"}]})", "Cars", 1,
                    "health"},
        BadDocument{"list item of the wrong type", R"({"Cars": [{"id": "a", "mass": [1, {}]}]})", "Cars", 0,
                    "mass[1]"},
        BadDocument{"integer beyond 32 bits", R"({"League": [{"index": 4294967296}]})", "League", 0, "index"},
        BadDocument{"duplicate car id", R"({"Cars": [{"id": "a"}, {"id": "a"}]})", "Cars", 1, "id"},
        BadDocument{"duplicate resource id", R"({"Resources": [{"id": "silver"}, {"id": "silver"}]})", "Resources", 1,
                    "id"},
        BadDocument{"duplicate constant", R"({"Constants": [{"id": "k", "value": "1"}, {"id": "k", "value": "2"}]})",
                    "Constants", 1, "id"},
        BadDocument{"sorted table null", R"({"CarLevels": null})", "CarLevels", -1, ""},
        BadDocument{"integer constant that does not parse",
                    R"({"Constants": [{"id": "x", "value": "y"}, {"id": "dayStartHour", "value": "four"}]})",
                    "Constants", 1, "value"},
        BadDocument{"float list constant that does not parse",
                    R"({"Constants": [{"id": "params_grip", "value": "0.5,abc"}]})", "Constants", 0, "value"},
        BadDocument{"unknown resource string", WithResources(R"("Levels": [{"index": 1, "prize": "platinum:5"}])"),
                    "Levels", 0, "prize"},
        BadDocument{"sponsored mission with unequal options",
                    WithResources(R"("MissionsSponsored": [{"id": "m", "counterMax": [1, 2], "prize": ["silver:1"], "duration": [60, 60]}])"),
                    "MissionsSponsored", 0, "prize"},
        BadDocument{"sponsored mission without options",
                    WithResources(R"("MissionsSponsored": [{"id": "m", "counterMax": [], "prize": [], "duration": []}])"),
                    "MissionsSponsored", 0, "duration"},
        BadDocument{"sponsored mission paying a crate",
                    WithResources(R"("MissionsSponsored": [{"id": "m", "counterMax": [1], "prize": ["silver"], "duration": [60]}])"),
                    "MissionsSponsored", 0, "prize[0]"},
        BadDocument{"sponsored mission of no time",
                    WithResources(R"("MissionsSponsored": [{"id": "m", "counterMax": [1, 1], "prize": ["silver:1", "gold:1"], "duration": [60, 0]}])"),
                    "MissionsSponsored", 0, "duration[1]"},
        BadDocument{"sponsored mission of no target",
                    WithResources(R"("MissionsSponsored": [{"id": "m", "counterMax": [0], "prize": ["silver:1"], "duration": [60]}])"),
                    "MissionsSponsored", 0, "counterMax[0]"},
        BadDocument{"resource string with an empty amount",
                    WithResources(R"j("Quests": [{"id": 1, "prize": "gold()"}])j"), "Quests", 0, "prize"},
        BadDocument{"resource amount beyond 32 bits",
                    WithResources(R"("DailyReward": [{"id": 1, "prizes": ["gold:1", "silver:99999999999"]}])"),
                    "DailyReward", 0, "prizes[1]"},
        BadDocument{"challenge prize of an unknown crate",
                    WithResources(R"("Challenge": [{"id": 3, "prize": ["crate-nothing"]}])"), "Challenge", 0,
                    "prize[0]"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "not
        // JSON" becomes not_JSON.
        std::string n = info.param.name;
        // The cast to unsigned char is needed because isalnum is undefined for negative char
        // values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// A missing required constant is a logged error, not an exception, so a document with a single
// constant still loads.
TEST_F(ConfigTest, MissingRequiredConstantIsLoggedButLoads) {
    Use(json{{"Constants", {{{"id", "dayStartHour"}, {"value", "4"}}}}});
    EXPECT_EQ(Count(ConsoleLogType::Error, "required constant missing: dayStartHour"), 0);
    EXPECT_EQ(Count(ConsoleLogType::Error, "required constant missing: glassAlphaDefault"), 1);
    // Optional keys are tested for by their callers, so their absence is no error.
    EXPECT_EQ(Count(ConsoleLogType::Error, "required constant missing: bonusPrizeGold"), 0);
}

// Deserialize is used in place of Load so that the test decides how often Optimize runs. The first
// pass moves the constants out of the list; the second finds no list and must leave Constants_dic
// alone instead of rebuilding it empty.
TEST_F(ConfigTest, OptimizeAgainKeepsTheMovedConstants) {
    auto c = Configurations::Deserialize(R"({"Constants":[{"id":"a","value":"1"}],"Cars":[{"id":"x"}]})");
    Configurations::Optimize(*c);
    Configurations::Optimize(*c);
    EXPECT_EQ(c->Constants_dic.at("a"), "1");
    // The car index must still point into this object's own vector after the second pass.
    EXPECT_EQ(c->Cars_dic.at("x"), &c->Cars[0]);
}
