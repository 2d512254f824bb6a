/** @file championship_rules_test.cpp Who may enter an event, what a card shows, what a place pays, and the daily top's positions. */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "competition/championship/championship_board_layout.h"
#include "competition/championship/championship_button_controller.h"
#include "competition/championship/championship_rules.h"
#include "competition/championship/championship_templates.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_templates.h"
#include "profile/car_data_extensions_params.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

using json = nlohmann::json;
using DataModel::CarData;
using EnumType = EnumChampionshipItemType;

// The dates differ only in day and hour of one month, all in UTC. The result is dereferenced
// unchecked, so the two values must form a real time.
DateTime At(int day, int hour) { return *DateTime::FromParts(2026, 3, day, hour, 0, 0, DateTimeKind::Utc); }

// `fields` is merged last and replaces defaults of the same key, so a test names only what
// differs; passing {"day", 0}, for instance, overrides the day of 1 set here.
json Event(int id, int slot, json fields = json::object()) {
    json row = {{"id", id}, {"slot", slot}, {"day", 1}, {"title", "ch_title"}};
    row["prize_top1"] = {"gold:100"};
    row["prize_top10"] = {"gold:50"};
    row["prize_top25"] = {"gold:25"};
    row["prize_top100"] = {"gold:10"};
    row["prize_top500"] = {"gold:5"};
    row["prize_top1000"] = {"gold:1"};
    row.update(fields);
    return row;
}

json Car(const std::string& id, const std::string& carClass, const std::string& blueprint, int active = 1) {
    return {{"id", id},
            {"carClass", carClass},
            {"active", active},
            {"blueprintId", blueprint},
            {"enginePower", {100, 300}},
            {"gearbox", {1, 1}},
            {"traction", {1, 1}},
            {"mass", {1000, 1000}},
            {"skillsMultPerStar", {0, 10, 20, 30}}};
}

// Unlike a run on the game's own tables, each test builds a tiny configuration of its own, so the
// expected values can be read off the rows. The destructor also resets the game clock, because one
// test sets it and a fixed time would otherwise carry over into the next.
class ChampionshipRulesTest : public testing_support::GlobalsTest {
protected:
    ChampionshipRulesTest() { GlobalData::UserProfile = std::make_shared<UserData>(); }
    ~ChampionshipRulesTest() override {
        GlobalData::UserProfile.reset();
        GameDateTime::Reset();
    }

    // Every call replaces the global configuration, so references and row pointers from an earlier
    // call must not be used afterwards. The rows cover the awkward cases on purpose: "off" is an
    // inactive car of class D, and "suv_b" names a blueprint that has no row under Resources. The
    // refresh constant of 5 puts the turn of the day at 05:00.
    const Configurations& Load(json events) {
        json tables = {{"Constants", {{{"id", "championship_refresh_time"}, {"value", "5"}}}},
                       {"Cars",
                        {Car("coupe_d", "D", "bp_coupe"), Car("sedan_c", "C", "bp_sedan"), Car("off", "D", "bp_coupe", 0),
                         Car("suv_b", "B", "bp_missing")}},
                       {"Resources",
                        {{{"id", "gold"}, {"type", "currency"}},
                         {{"id", "bp_coupe"}, {"type", "blueprint"}, {"rarity", "common"}},
                         {{"id", "bp_sedan"}, {"type", "blueprint"}, {"rarity", "rare"}}}},
                       {"Championship", events}};
        GlobalData::Configurations = Configurations::Load(tables.dump());
        return *GlobalData::Configurations;
    }
    UserData& User() { return *GlobalData::UserProfile; }
    DataModel::ProfileData& Profile() { return *User().UserProfileData; }
    void Own(const std::string& model, int stars) {
        auto car = std::make_shared<CarData>();
        car->Model = model;
        car->Stars = stars;
        User().Cars.push_back(car);
    }
    // The save is keyed by the event id as text, and a second call for the same id overwrites the
    // first. A time of 0 stands for a run begun without a result.
    void Entry(int id, DateTime start, float time) {
        DataModel::ChampionshipSaveData save(start);
        save.time = time;
        Profile().ChampionshipSave[std::to_string(id)] = save;
    }
};

TEST_F(ChampionshipRulesTest, AnEventIsOpenWhenAnOwnedCarPassesEveryTest) {
    const Configurations& c = Load(json::array({Event(1, 1)}));
    // The cog is calculated instead of written down, for the same two stars and no cards that the
    // cog cases use, so the limits follow the formula if it changes.
    const int cog = CarDataExtensions::CalculateCogPlayer(*c.Cars_dic.at("coupe_d"), 2, {});
    // At a cog of 1, the case with `cog - 1` would set cogMax to 0, which switches the test off,
    // and the expected refusal would never come.
    ASSERT_GT(cog, 1) << "the model must rate for the COG cases";
    struct Case {
        const char* what;
        json fields;
        const char* model;
        int stars;
        bool open;
    };
    // Each row sets at most one condition, so a failure points to a single rule. Four stars
    // against a starsMin of 3 fails, since the match is exact, and a cogMin far beyond any use
    // does not close the event. The car without a blueprint row passes a rarity it could not
    // prove.
    const Case cases[] = {
        {"no conditions", json::object(), "coupe_d", 2, true},
        {"stars must match exactly", {{"starsMin", 3}}, "coupe_d", 4, false},
        {"stars matching", {{"starsMin", 4}}, "coupe_d", 4, true},
        {"stock COG at cogMax", {{"cogMax", cog}}, "coupe_d", 2, true},
        {"stock COG above cogMax", {{"cogMax", cog - 1}}, "coupe_d", 2, false},
        {"cogMax 0 drops the test", {{"cogMax", 0}}, "coupe_d", 2, true},
        {"cogMin takes no part", {{"cogMin", 100000}}, "coupe_d", 2, true},
        {"class listed", {{"carClass", {"C", "D"}}}, "coupe_d", 2, true},
        {"class not listed", {{"carClass", {"C"}}}, "coupe_d", 2, false},
        {"rarity listed", {{"carRarity", {"common"}}}, "coupe_d", 2, true},
        {"rarity not listed", {{"carRarity", {"epic"}}}, "sedan_c", 2, false},
        {"a missing blueprint passes", {{"carRarity", {"epic"}}}, "suv_b", 2, true},
        {"model listed", {{"carModels", {"sedan_c"}}}, "sedan_c", 2, true},
        {"model not listed", {{"carModels", {"sedan_c"}}}, "coupe_d", 2, false},
    };
    for (const Case& k : cases) {
        // The event is reloaded for each case and the cars are cleared, so no condition or car
        // from the case before can open the next one.
        const Configurations& configs = Load(json::array({Event(1, 1, k.fields)}));
        User().Cars.clear();
        Own(k.model, k.stars);
        EXPECT_EQ(ChampionshipRules::IsOpen(configs, configs.Championship[0], User()), k.open) << k.what;
    }
    User().Cars.clear();
    EXPECT_FALSE(ChampionshipRules::IsOpen(*GlobalData::Configurations, GlobalData::Configurations->Championship[0], User()))
        << "no car";
}

TEST_F(ChampionshipRulesTest, EndedEntriesOfTheSlotDecideTheCard) {
    const Configurations& c = Load(json::array({Event(1, 1), Event(2, 1), Event(3, 1), Event(4, 2)}));
    // An entry is ended when its start lies before this moment. The 9th at 12:00 and 13:00 are
    // ended; the 10th at 06:00 belongs to the running day.
    const DateTime reset = At(10, 5);
    Entry(1, At(9, 12), 0);      // ended, no time: removed
    Entry(2, At(9, 13), 12.5f);  // ended with a time: the card is complete
    Entry(3, At(10, 6), 0);      // today's run of a newer event of the slot
    Entry(4, At(9, 12), 0);      // another slot: untouched
    // Neither key leads to a configured event: one is not a number, the other has no row. Both are
    // old enough to be ended, yet they must be passed over and also stay in the save.
    Profile().ChampionshipSave["abc"] = DataModel::ChampionshipSaveData(At(1, 1));
    Profile().ChampionshipSave["99"] = DataModel::ChampionshipSaveData(At(1, 1));

    // Ended entries are listed whether or not they have a time. The distinction between 0 and 12.5
    // is made only by the call that follows.
    EXPECT_EQ(ChampionshipRules::EndedEntries(c, Profile(), 1, reset), (std::vector<std::string>{"1", "2"}));
    bool removed = false;
    // This changes the profile: the ended entry without a time is erased, and the result is true
    // because one with a time remains. Both happen in one call, so `removed` is needed to learn
    // that the save was altered.
    const bool complete = ChampionshipRules::CheckComplete(c, Profile(), 1, reset, &removed);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(removed);
    // Complete wins over the second argument, which alone decides between Current and Next further
    // down.
    EXPECT_EQ(ChampionshipRules::CardState(complete, true), EnumType::Complete) << "though the card shows event 3";
    const auto& save = Profile().ChampionshipSave;
    EXPECT_FALSE(save.contains("1"));
    for (const char* kept : {"2", "3", "4", "abc", "99"}) EXPECT_TRUE(save.contains(kept)) << kept;

    // Once collected, nothing ended is left: the card is back to its own state.
    Profile().ChampionshipSave.erase("2");
    // `removed` still holds true from the first call, so finding it false proves that the call
    // also writes the flag when it erases nothing.
    EXPECT_FALSE(ChampionshipRules::CheckComplete(c, Profile(), 1, reset, &removed));
    EXPECT_FALSE(removed);
    EXPECT_EQ(ChampionshipRules::CardState(false, true), EnumType::Current);
    EXPECT_EQ(ChampionshipRules::CardState(false, false), EnumType::Next);
}

TEST_F(ChampionshipRulesTest, APlacePaysItsSectionsPrizes) {
    const Configurations& c = Load(json::array({Event(1, 1)}));
    const ChampionshipConfig& e = c.Championship[0];
    struct Case {
        std::int64_t place;
        const std::vector<std::string>* prizes;
    };
    // The cases sit on the edges of the sections: place 5 is the last paid from prize_top10 and
    // place 6 the first from prize_top25, so the field names do not give the bounds. Pointers are
    // compared, which checks that the event's own list is returned and not an equal one; null
    // means the place pays nothing, as for 0 and 1001.
    for (const Case& k : {Case{0, nullptr}, Case{1, &e.prize_top1}, Case{2, &e.prize_top10}, Case{5, &e.prize_top10},
                          Case{6, &e.prize_top25}, Case{10, &e.prize_top25}, Case{11, &e.prize_top100},
                          Case{100, &e.prize_top100}, Case{101, &e.prize_top500}, Case{1000, &e.prize_top1000},
                          Case{1001, nullptr}})
        EXPECT_EQ(ChampionshipRules::PrizesForPlace(e, k.place), k.prizes) << k.place;
}

TEST_F(ChampionshipRulesTest, TimesShowTotalSecondsAndMilliseconds) {
    // Minutes are not split off, so 75.5 stays 75.500, while seconds below ten are padded to two
    // digits. A negative time shows as zero.
    EXPECT_EQ(ChampionshipRules::FormatTime(12.345, " s"), "12.345 s");
    EXPECT_EQ(ChampionshipRules::FormatTime(75.5, " s"), "75.500 s");
    EXPECT_EQ(ChampionshipRules::FormatTime(5.25, " s"), "05.250 s");
    EXPECT_EQ(ChampionshipRules::FormatTime(-3, " s"), "00.000 s");
}

TEST_F(ChampionshipRulesTest, TheGarageOpensOnTheFirstActiveUnownedFittingCar) {
    // The four events ask for a class, a rarity, a model and a class no car has. Only the first is
    // affected by ownership.
    const Configurations& c = Load(json::array({Event(1, 1, {{"carClass", {"D"}}}), Event(2, 1, {{"carRarity", {"rare"}}}),
                                                Event(3, 1, {{"carModels", {"suv_b"}}}), Event(4, 1, {{"carClass", {"A"}}})}));
    Own("coupe_d", 1);
    EXPECT_EQ(ChampionshipRules::GarageCarFor(c, c.Championship[0], User()), "") << "owned, and the other D is inactive";
    // sedan_c is found through its blueprint, the only one of rarity rare. An empty string is the
    // answer when no car is left to show.
    EXPECT_EQ(ChampionshipRules::GarageCarFor(c, c.Championship[1], User()), "sedan_c");
    EXPECT_EQ(ChampionshipRules::GarageCarFor(c, c.Championship[2], User()), "suv_b");
    EXPECT_EQ(ChampionshipRules::GarageCarFor(c, c.Championship[3], User()), "");
}

TEST_F(ChampionshipRulesTest, TheHubCountsOpenEventsNotRunAndMarksEndedEntries) {
    const Configurations& c = Load(json::array({Event(1, 1), Event(2, 2), Event(3, 1, {{"carClass", {"A"}}})}));
    Own("coupe_d", 1);
    // The pointers lead into the loaded configuration and stay good only until Load is called
    // again.
    const std::vector<const ChampionshipConfig*> events{&c.Championship[0], &c.Championship[1], &c.Championship[2]};
    // The third event wants class A, which the player's class D car does not meet, so 2 of the 3
    // count.
    EXPECT_EQ(ChampionshipRules::OpenEventCount(c, events, User()), 2);
    // Begun at 06:00, after the turn at 05:00, this entry takes its event out of the count but is
    // not yet ended.
    Entry(2, At(10, 6), 0);
    EXPECT_EQ(ChampionshipRules::OpenEventCount(c, events, User()), 1);
    EXPECT_FALSE(ChampionshipRules::HasEndedEntry(c, Profile(), At(10, 5)));
    // A start on the 9th lies before the turn, so the marker applies. The event leaves the open
    // count as well, because the count is not given a time and goes by the presence of an entry
    // alone.
    Entry(1, At(9, 6), 10);
    EXPECT_EQ(ChampionshipRules::OpenEventCount(c, events, User()), 0);
    EXPECT_TRUE(ChampionshipRules::HasEndedEntry(c, Profile(), At(10, 5)));
}

TEST_F(ChampionshipRulesTest, TheHubWidgetCountsMarksAndTimesWithoutTakingTheDayChange) {
    // Every event runs every day (day 0); the clock stands at 12:00, seven hours past the 05:00 turn.
    Load(json::array({Event(1, 1, {{"day", 0}}), Event(2, 2, {{"day", 0}}), Event(3, 1, {{"day", 0}, {"carClass", {"A"}}})}));
    // The clock has to be set before the widget is created, since the count, the fill and the
    // timer below all rest on it.
    GameDateTime::Initialize(At(10, 12));
    Own("coupe_d", 1);
    Entry(2, At(10, 6), 11);  // run today
    // This lies before the last turn, 05:00 on the 10th, so a day change is due. Only then does
    // the unchanged value further down show that the widget left it alone.
    Profile().ChampionshipLastUpdate = At(9, 12);
    ChampionshipTemplates::Register();
    engine::GameObject* object = engine::ui::InstantiateTemplate(ChampionshipTemplates::kWidgetTemplate, nullptr);
    ASSERT_TRUE(object);
    auto* widget = object->GetComponent<ChampionshipButtonController>();
    ASSERT_TRUE(widget);
    Frames(2);
    ASSERT_TRUE(widget->counterText);
    EXPECT_EQ(widget->counterText->text, "1") << "two fitting events, one run today";
    EXPECT_TRUE(widget->counterObj[0]->activeSelf());
    EXPECT_TRUE(widget->markerObj[0]->activeSelf());
    // From 05:00 to 12:00 is 7 of the day's 24 hours, about 0.29.
    EXPECT_NEAR(widget->progress->fillAmount(), 7.0f / 24, 0.01f);
    const std::string timer = widget->timer->text;
    // 17 hours remain until the next 05:00. The second value allows for the clock having moved on
    // by a moment during the two frames.
    EXPECT_TRUE(timer == "17:00:00" || timer == "16:59:59") << timer;
    EXPECT_EQ(Profile().ChampionshipLastUpdate, At(9, 12)) << "the widget leaves the day change to the dialogs";

    // Yesterday's run of slot 1 waits for its prizes: the marker shows at a count of 0.
    Entry(1, At(9, 12), 10);
    // The texts are read with no frame in between, so the widget must refresh inside the dispatch
    // itself. Both fitting events now have an entry, which brings the count to 0 and hides the
    // counter, while the marker stays for the ended run.
    EventManager::DispatchEvent("UPDATE_SEASON_OR_CHAMPIONSHIP");
    EXPECT_EQ(widget->counterText->text, "0");
    EXPECT_FALSE(widget->counterObj[0]->activeSelf());
    EXPECT_TRUE(widget->markerObj[0]->activeSelf());
}

TEST_F(ChampionshipRulesTest, DayAndSeasonFractionsCountWholeMinutes) {
    // 05:00 to 17:00 is 12 of 24 hours, hence 0.5. A time before the start is held at 0, and a
    // span of no length gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(ChampionshipRules::Fraction(At(10, 5), At(11, 5), At(10, 17)), 0.5f);
    EXPECT_FLOAT_EQ(ChampionshipRules::Fraction(At(10, 5), At(11, 5), At(9, 5)), 0.0f);
    EXPECT_FLOAT_EQ(ChampionshipRules::Fraction(At(10, 5), At(10, 5), At(10, 5)), 0.0f);
}

// Gives the indices of the title rows, so a whole layout can be compared at once; whatever lies
// between two indices is a player's row.
std::vector<int> Titles(const std::vector<ChampionshipBoardLayout::Position>& positions) {
    std::vector<int> at;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i].isTitle) at.push_back(static_cast<int>(i));
    return at;
}

TEST(ChampionshipBoardLayoutTest, TitlesRowsAndTheOwnRow) {
    using ChampionshipBoardLayout::Positions;
    // The arguments are the number of listed players and the player's own place. 100 rows, 6
    // titles and one extra own row make 107. Row users count from 0, so place 300 appears as user
    // 299, set between the titles of 500 and 1000.
    auto p = Positions(100, 300);
    ASSERT_EQ(p.size(), 107u);
    EXPECT_EQ(Titles(p), (std::vector<int>{0, 2, 7, 13, 104, 106}));
    EXPECT_FALSE(p[105].isTitle);
    EXPECT_EQ(p[105].user, 299);
    EXPECT_EQ(p[104].title, 500);
    EXPECT_EQ(p[1].user, 0);
    EXPECT_EQ(p[14].user, 10) << "place 11 under the title of 100";
    EXPECT_EQ(p[103].user, 99);

    // Place 800 is past 500, so the own row moves behind the title of 1000 and the last two titles
    // stand side by side.
    p = Positions(100, 800);
    ASSERT_EQ(p.size(), 107u);
    EXPECT_EQ(Titles(p), (std::vector<int>{0, 2, 7, 13, 104, 105}));
    EXPECT_EQ(p[106].user, 799);

    // Beyond place 1000 there is no section for the own row: 100 rows and 6 titles leave 106, with
    // a title at the end.
    p = Positions(100, 1200);
    EXPECT_EQ(p.size(), 106u);
    EXPECT_TRUE(p.back().isTitle);

    // Place 2 is already among the three listed players, so no extra row is added: 3 + 6 = 9. The
    // titles of the empty sections still appear, one after another.
    p = Positions(3, 2);
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(Titles(p), (std::vector<int>{0, 2, 5, 6, 7, 8}));
    EXPECT_EQ(p[2].title, 5);
    EXPECT_EQ(p[3].user, 1);
    EXPECT_EQ(p[4].user, 2);
    EXPECT_EQ(p[8].title, 1000);

    p = Positions(0, 0);
    EXPECT_EQ(p.size(), 6u) << "no answer: the six titles";
}

}  // namespace
