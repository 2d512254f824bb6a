/** @file constants_test.cpp Typed reads of named constants and their defaults. */
#include "config/configurations_extensions_constants.h"
#include "config_test_support.h"

using namespace ConfigurationsExtensions;
using nlohmann::json;

namespace {
// Each pair becomes one record with an id and a text value, because the typed getters parse
// constants from strings.
json Constants(std::initializer_list<std::pair<const char*, const char*>> values) {
    json list = json::array();
    for (auto [k, v] : values) list.push_back({{"id", k}, {"value", v}});
    return json{{"Constants", list}};
}
}  // namespace

// Seven getter calls log seven warnings, the two boolean reads included. Loading an empty document
// logs entries of its own, so the log is cleared after Use.
TEST_F(ConfigTest, AbsentConstantsGiveDefaultsAndOneWarningPerRead) {
    Use(json::object());
    Console::Clear();
    EXPECT_EQ(GetConstantInt("nothing"), 1);
    EXPECT_EQ(GetConstantFloat("nothing"), 1.f);
    EXPECT_TRUE(GetConstantBool("nothing", true));
    EXPECT_FALSE(GetConstantBool("nothing", false));
    EXPECT_TRUE(GetConstantArray("nothing").empty());
    EXPECT_TRUE(GetConstantArrayFloat("nothing").empty());
    EXPECT_FALSE(GetConstantConfiguration("nothing").has_value());
    EXPECT_EQ(Count(ConsoleLogType::Warning, "Configuration constant not found: nothing"), 7);
    // HasConstant asks without logging, so the count stays at 7.
    EXPECT_FALSE(HasConstant("nothing"));
    EXPECT_EQ(Count(ConsoleLogType::Warning, "Configuration constant not found: nothing"), 7);
}

// SetUp drops the configuration and Use is not called, so the getter has to cope with having none
// at all.
TEST_F(ConfigTest, NoConfigurationReadsAsAbsent) {
    EXPECT_EQ(GetConstantInt("dayStartHour"), 1);
    EXPECT_EQ(Count(ConsoleLogType::Warning, "Configuration constant not found: dayStartHour"), 1);
}

// An absent number reads as 1, but a float that does not parse reads as 0.
TEST_F(ConfigTest, ConstantValuesParse) {
    Use(Constants({{"dayStartHour", " 4 "},
                   {"glassAlphaDefault", "0.6"},
                   {"interstitialAdsEnabled", " TRUE "},
                   {"yes", "yes"},
                   {"list", " 1, 2,,3 "},
                   {"floats", "0.5,abc"},
                   {"bad", "x1"},
                   {"notFloat", "1,5"}}));
    EXPECT_EQ(GetConstantInt("dayStartHour"), 4);
    EXPECT_FLOAT_EQ(GetConstantFloat("glassAlphaDefault"), 0.6f);
    EXPECT_FLOAT_EQ(GetConstantFloat("notFloat"), 0.f);  // a comma is no decimal separator
    EXPECT_TRUE(GetConstantBool("interstitialAdsEnabled", false));
    // The default covers an absent constant only; text that is not recognised as true reads as
    // false.
    EXPECT_FALSE(GetConstantBool("yes", true));
    // The whole text is trimmed before it is split at commas, so the outer blanks go while " 2"
    // keeps its own and the empty item stays.
    EXPECT_EQ(GetConstantArray("list"), (std::vector<std::string>{"1", " 2", "", "3"}));
    EXPECT_EQ(GetConstantArrayFloat("floats"), (std::vector<float>{0.5f, 0.f}));
    // An unreadable integer falls back to 1, as an absent one does, but logs an error instead of a
    // warning.
    EXPECT_EQ(GetConstantInt("bad"), 1);
    EXPECT_EQ(Count(ConsoleLogType::Error, "\"bad\" is not an integer"), 1);
}

TEST_F(ConfigTest, ConstantKeysAreCaseSensitive) {
    Use(Constants({{"dayStartHour", "4"}}));
    EXPECT_EQ(GetConstantInt("DayStartHour"), 1);
    EXPECT_EQ(Count(ConsoleLogType::Warning, "Configuration constant not found: DayStartHour"), 1);
}
