/** @file builtin_forms_test.cpp The built-in document edited one value at a time: each form check takes a good value and refuses a bad one, and the units its readers give stay. */
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "config/constant_config_type.h"
#include "config_test_support.h"

namespace {

using nlohmann::json;

// Parses the built-in document once and shares it read-only between the tests. Each test that
// needs a bad value copies this tree, changes one field, dumps it back to text and passes it to
// Configurations::Load, so a refusal can be traced to that field. The checks then read the
// exception's table, key and record, or its recordId and message. Tests must never edit the shared
// tree itself, or the change would leak into those that run later.
const json& Builtin() {
    static const json doc = [] {
        std::ifstream file(NIGHTLANE_BUILTIN_CONFIG_JSON);
        std::stringstream text;
        text << file.rdbuf();
        return json::parse(text.str());
    }();
    return doc;
}

// Works on a copy and stores the value as a JSON string. A key that is not in the document changes
// nothing: the load then succeeds, so a bad value is reported as taken, but a good value would
// pass without being tested.
json WithConstant(const std::string& key, const std::string& value) {
    json doc = Builtin();
    for (auto& c : doc["Constants"])
        if (c["id"] == key) c["value"] = value;
    return doc;
}

// The marker text keeps an absent constant apart from one whose value is empty, and shows up in
// the failure output.
std::string Constant(const json& doc, const std::string& key) {
    for (const auto& c : doc["Constants"])
        if (c["id"] == key) return c["value"];
    return "<missing>";
}

// The pairs often sit at the edge of a form: hours 0 and 23 are taken while 24 and -1 are refused.
// The bad text is also searched for in the error message, so it must appear there unchanged.
struct FormCase {
    const char* key;
    const char* good;
    const char* bad;
};

// One good and one bad value for every catalogued constant whose readers give a form.
const FormCase kFormCases[] = {
    {"dayStartHour", "0", "24"},
    {"championship_refresh_time", "23", "-1"},
    {"season_start_time", "10", "25"},
    {"season_duration_weeks", "2", "0"},
    {"season_null_day", "29.02.2024", "2024-01-01T00:00:00Z"},
    {"raceLeagueCupsWin", " 5, 10, 15 ", "30, 20"},
    {"raceLeagueCupsLoose", "1,2,3", "1,2,x"},
    {"pvpWinLoosePoints", "10,5", "10"},
    {"pvpSilverRate", "100,50,10000", "100,50"},
    {"pvpGoldRate", "5,50,1000", "5,50,1000,2"},
    {"silver_for_gold1", "1000,10", "1000;10"},
    {"silver_for_gold2", "5500,50", "5500"},
    {"silver_for_gold3", "12000,100", "12000,1e2"},
    {"autorace_chances", "7,10,3", "60,30,10"},
    {"raceRegularRivalStats", "0.9, 1.05, 0.95, 1.05", "0.9,0.95,1.0"},
    {"params_acceleration", "0,20", "20,0"},
    {"params_max_speed", "40,95,120", "95"},
    {"params_nitro_acceleration", "0,30", "30,30"},
    {"params_nitro_time", "2000,9000", "9,2"},
    {"params_grip", "0.6,1.4", "1.4,0.6"},
    {"params_gearbox", "150,600", "600,150"},
    {"params_control", "0.5,1.3", "1.3"},
    {"params_nitro_generation", "0,2", "2,1"},
    {"params_collision", "0.8,1.4", "1.4,0.8"},
    {"carNumberRegex", "[^A-Z0-9-]", "[^A-Z"},
    {"carStageColor", "9E9E9EFF,66BB6A", "9E9E9E,66BB6"},
    {"privatePolicyURL", "https://nightlane.example/p", "nightlane.example/p"},
    {"challenge_wins_for_prize", "", "three"},
    {"league_rating_for_crown_crate", "100", "1OO"},
    {"wins_to_day_for_crate", " 5 ", "5 wins"},
    {"tutorial_vinyls_packs", "pack_flame", "../pack_flame"},
    {"tutorial_body_colors", "Red,Blue", "Red,Rose"},
    {"tutorial_wheels", "disk_002-Black-Chrome-sport-18", "disk_001,disk_002,disk_003"},
    {"crateMissionsType", "gold", "win_total,drift,nitro"},
    {"challenge_prize", "crate-gold", "crate_silver"},
    {"ads_rewarded_video_reward", "gold:5", "gold:five"},
    {"tutorialCrateLoot", "silver:33,uc_engine_common_vortex:1", "crate_silver"},
    {"tutorialCratePathToGloryPlayer", "bp_hatch_gt:10", "bp_hatch_gt:0"},
    {"tutorialCratePathToGloryCar", "silver:300", "crate_gold"},
    {"adsQuestRewards", "ads_quest_1, ads_quest_2", "silver:500,key_for_crate:1,gold:10"},
};

using BuiltinFormsTest = ConfigTest;

TEST_F(BuiltinFormsTest, EveryFormCheckTakesTheGoodValueAndRefusesTheBad) {
    for (const auto& f : kFormCases) {
        // Loading the good value first shows that editing this constant does not break the
        // document by itself, so the refusal that follows is due to the bad value.
        EXPECT_NO_THROW(Configurations::Load(WithConstant(f.key, f.good).dump())) << f.key << " = " << f.good;
        try {
            Configurations::Load(WithConstant(f.key, f.bad).dump());
            // Reached only if Load returned normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << f.key << " took " << f.bad;
        } catch (const ConfigurationException& e) {
            // The message has to be enough to repair a configuration: it names the constant, says
            // what was expected and quotes the found value, for example found "24" for
            // dayStartHour.
            const std::string what = e.what();
            EXPECT_EQ(e.recordId, f.key) << what;
            EXPECT_NE(what.find("expected "), std::string::npos) << what;
            EXPECT_NE(what.find("found \"" + std::string(f.bad) + "\""), std::string::npos) << what;
        }
    }
}

// Keeps the case table complete. A constant added to the catalogue with a form other than Any
// fails here until it gets a good and a bad value above.
TEST_F(BuiltinFormsTest, EveryConstantOfAKnownFormHasItsCase) {
    std::set<std::string> covered;
    for (const auto& f : kFormCases) covered.insert(f.key);
    for (const auto& d : DataModel::Constants::kConstantCatalogue) {
        if (d.form == DataModel::Constants::ConstantForm::Any) continue;
        EXPECT_TRUE(covered.contains(std::string(d.key))) << d.key;
    }
}

TEST_F(BuiltinFormsTest, AColumnOfTheWrongFormFailsTheLoadNamingIt) {
    struct Case {
        const char* table;
        const char* key;
        json bad;
    };
    // A key with an index is the name the error must report for an array element, while the bad
    // value replaces the whole array.
    const Case cases[] = {
        {"Cars", "size", "M"},
        {"Traffic", "prefab", "Traffic/sedan"},
        {"CarUpgradeCardsCombo", "combo[0]", json::array({"uc_engine_rare_vortex"})},
        {"CarUpgradeCardsCombo", "parameters[0]", json::array({"power"})},
    };
    for (const auto& k : cases) {
        json doc = Builtin();
        std::string field = k.key;
        // Cuts "combo[0]" down to the column name "combo". A key without a bracket stays whole,
        // since find then returns npos and substr takes everything.
        field = field.substr(0, field.find('['));
        doc[k.table][0][field] = k.bad;
        try {
            Configurations::Load(doc.dump());
            ADD_FAILURE() << k.table << "." << k.key << " took " << k.bad.dump();
        } catch (const ConfigurationException& e) {
            EXPECT_EQ(e.table, k.table);
            EXPECT_EQ(e.key, k.key) << e.what();
            // Records are counted from zero and the edit went into the first row.
            EXPECT_EQ(e.record, 0);
        }
    }
}

TEST_F(BuiltinFormsTest, ABadFormFromTheServerLeavesTheConfigurationInUse) {
    const auto& inUse = Use(Builtin());
    // Load throws before the assignment takes place, so the old pointer stays in force. Comparing
    // addresses proves that it is the same object and not an equal reload.
    EXPECT_THROW(GlobalData::Configurations = Configurations::Load(WithConstant("season_null_day", "1.1").dump()),
                 ConfigurationException);
    EXPECT_EQ(GlobalData::Configurations.get(), &inUse);
    // The failure is logged once and names the constant; a second line would mean that it is
    // reported at two levels.
    EXPECT_EQ(Count(ConsoleLogType::Error, "season_null_day"), 1);
}

// The values whose unit was once wrong, pinned in the unit their readers give.
TEST_F(BuiltinFormsTest, TheBuiltInValuesHaveTheUnitsTheirReadersGive) {
    // The constants are compared as raw text, so spacing counts: "10, 20, 30" and "10,20,30" would
    // differ here even if both load.
    const json& doc = Builtin();
    EXPECT_EQ(Constant(doc, "season_null_day"), "01.01.2024");           // day.month.year
    EXPECT_EQ(Constant(doc, "raceLeagueCupsRecoveryTime"), "30");       // minutes per step
    EXPECT_EQ(Constant(doc, "free_daily_crate_time"), "24");            // hours
    EXPECT_EQ(Constant(doc, "freeMarketItemTimeout"), "24");            // hours
    EXPECT_EQ(Constant(doc, "rivalsCogMaxPercent"), "10");              // offsets from 100
    EXPECT_EQ(Constant(doc, "rivalsCogMinPercent"), "15");
    EXPECT_EQ(Constant(doc, "raceLeagueCupsWin"), "10, 20, 30");        // very easy, normal, hard
    EXPECT_EQ(Constant(doc, "params_max_speed"), "40,95");              // metres per second
    EXPECT_EQ(Constant(doc, "params_gearbox"), "150,600");              // milliseconds
    EXPECT_EQ(Constant(doc, "params_nitro_time"), "2000,9000");         // milliseconds
    // The range catches a wrong unit: a two-hour task written as 120 minutes would exceed 12.
    for (const auto& t : doc["TimeTasks"]) {                            // hours
        EXPECT_GE(t["time"].get<double>(), 1) << t.dump();
        EXPECT_LE(t["time"].get<double>(), 12) << t.dump();
    }
    // Here the same two hours must read 120; written as 2 it would fall below 15.
    for (const auto& t : doc["TimeSlotsTasks"]) {                       // minutes
        EXPECT_GE(t["time"].get<double>(), 15) << t.dump();
        EXPECT_LE(t["time"].get<double>(), 12 * 60) << t.dump();
    }
    // The limit is one day, 86400 seconds. An hour given in milliseconds, 3600000, would fail.
    for (const auto& r : doc["ResourcesRecharge"])                      // seconds
        EXPECT_LE(r["regen"].get<int>(), 24 * 3600) << r.dump();
    // Every card can be raised from level 1, and every car's top star costs blueprints.
    for (const auto& card : doc["CarUpgradeCards"]) EXPECT_GT(card["cardsPerLevel"][0].get<int>(), 0) << card["id"];
    // Covers every entry of each car, not just the top star, so no star can be reached without
    // blueprints.
    for (const auto& car : doc["Cars"])
        for (const auto& n : car["blueprintsPerStar"]) EXPECT_GT(n.get<int>(), 0) << car["id"];
}

}  // namespace
