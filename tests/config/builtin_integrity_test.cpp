/** @file builtin_integrity_test.cpp The built-in configuration loads cleanly and holds together. */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <regex>
#include <set>

#include "career/race_map_sector.h"
#include "career/user_shedulled_updates_manager.h"
#include "common/engine_fixture.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_extensions_schedule.h"
#include "config/configurations_utils.h"
#include "config/constant_config_type.h"
#include "config/resource_constants.h"
#include "config/resource_string.h"
#include "economy/crates_utils.h"
#include "economy/data_model_utils_market.h"
#include "config_test_support.h"
#include "profile/car_data_extensions.h"
#include "profile/game_date_time.h"
#include "profile/race_origin.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"

namespace {

// Texts the code shows by key, beside the keys the configuration's own records name.
const char* const kCodeTextKeys[] = {
    "error_config_not_found", "error_read_file",       "error_save_file",      "error_delete_file",
    "error_delete_folder",    "error_unknown",         "error_info_screen",    "ErrorServerTimeout",
    "ErrorClientIsOutdated",  "ErrorInternetDisabled",
};

// Loads the built-in configuration the way the game does and checks that its tables agree with
// each other, with the game's code and with its asset files. SetUp builds an engine over a
// temporary data folder, loads the configuration into GlobalData and keeps a plain pointer to it,
// which the tests read. Most tests walk one group of tables and look up each id a row names in the
// table that should hold it. Tests that also set the global profile or the game clock clear them
// at their end, because both outlive the fixture.
class BuiltinConfigTest : public ConfigTest {
protected:
    // The engine has to exist before the load, which goes through the game's own resources. The
    // ASSERT matters in this place: a fatal failure in SetUp keeps the test body from running, so
    // no test uses `c` while it is still null.
    void SetUp() override {
        ConfigTest::SetUp();
        engine::Log::SetSink(nullptr);
        // The program's own settings, but a data folder of the test's.
        engine::Paths paths = engine::Paths::Defaults();
        paths.persistentDataPath = data_.path();
        engine_ = std::make_unique<engine::Engine>(paths);
        // The game's own load: text resource, Base64, cipher, `Load`.
        ASSERT_TRUE(GlobalData::LoadConfigurations(true, true)) << ::testing::PrintToString(Lines(ConsoleLogType::Error));
        // Borrowed, not owned: it stays valid only while GlobalData keeps this configuration, so a
        // test that loads another one must fetch the pointer again.
        c = GlobalData::Configurations.get();
    }
    void TearDown() override {
        // The engine goes first, while the base fixture's state and the temporary folder it was
        // pointed at still exist.
        engine_.reset();
        ConfigTest::TearDown();
    }

    // Reports every repeated key and does not stop at the first. `table[0]` stands only inside
    // decltype, where it is never evaluated, so an empty table is fine. The set stores the key by
    // value, so the lambda may return a freshly built string.
    template <typename T, typename Key>
    void ExpectUnique(const std::vector<T>& table, const char* name, Key key) {
        std::set<decltype(key(table[0]))> seen;
        for (const auto& r : table) EXPECT_TRUE(seen.insert(key(r)).second) << name << " repeats " << ::testing::PrintToString(key(r));
    }

    // Asks the index built by the load, so it also shows that the row is reachable in the way the
    // index offers it. HasId below scans a table and works for any row type with an `id`.
    bool HasResource(const std::string& id) const { return c->Resources_dic.contains(id); }
    bool HasCar(const std::string& id) const { return c->Cars_dic.contains(id); }
    template <typename T>
    static bool HasId(const std::vector<T>& table, const std::string& id) {
        return std::any_of(table.begin(), table.end(), [&](const T& r) { return r.id == id; });
    }

    const Configurations* c = nullptr;
    testing_support::TempFolder data_;
    // Declared after the folder, so even without TearDown the engine would be destroyed before the
    // folder.
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

TEST_F(BuiltinConfigTest, LoadsWithoutAnyError) {
    EXPECT_TRUE(Lines(ConsoleLogType::Error).empty()) << ::testing::PrintToString(Lines(ConsoleLogType::Error));
    EXPECT_FALSE(c->Cars.empty());
    // A lower bound only, as the document may hold constants outside the catalogue.
    // HoldsEveryConstantTheGameReads finds which name is missing.
    EXPECT_EQ(c->Constants_dic.size() >= DataModel::Constants::kConstantCatalogue.size(), true);
}

// What is read only after the load, the season arithmetic above all, runs once on a new player.
TEST_F(BuiltinConfigTest, StartsTheScheduledUpdatesOnANewProfileWithoutAnErrorLine) {
    auto profile = std::make_shared<UserData>();
    profile->UserProfileData->LastGameClientVersion = UserProfileExtensions::RunningClientVersion();
    // Gives the new profile its starting resources from the configuration itself, so a bad default
    // row would show up in this run too.
    for (const auto& row : c->ResourcesDefault) UserProfileExtensions::AddResource(*profile, row.id, row.amount, "new_game", "na");
    UserProfileExtensions::ValidateQuests(*profile, 99);
    GlobalData::UserProfile = profile;
    // A fixed clock keeps the season number below stable whatever day the test runs.
    GameDateTime::Initialize(*DateTime::FromParts(2026, 12, 30, 14, 0, 0, DateTimeKind::Utc));
    auto& manager = engine_->CreateObject("Updates").AddComponent<UserShedulledUpdatesManager>();
    manager.StartUpdating();
    // One simulated second lets the component's updates run; starting it alone may leave timed
    // work undone.
    engine_->Tick(1.0f);
    // Called for the log lines it may cause; its result is not used.
    GameDateTime::GetSeasonEndTime(false);
    EXPECT_TRUE(Lines(ConsoleLogType::Error).empty()) << ::testing::PrintToString(Lines(ConsoleLogType::Error));
    EXPECT_TRUE(Lines(ConsoleLogType::Warning).empty()) << ::testing::PrintToString(Lines(ConsoleLogType::Warning));
    // 1 January 2024 in four-week seasons: the 40th season is in force at the end of 2026.
    EXPECT_EQ(profile->UserProfileData->SeasonRecords.LastUpdated, 40);
    // The updates stop before the profile and the clock they work with are taken away.
    manager.StopUpdating();
    GlobalData::UserProfile.reset();
    GameDateTime::Reset();
}

// Goods without a price were given away: a new player's market held six free items.
TEST_F(BuiltinConfigTest, TheDailyMarketGivesOnlyItsFirstItemAway) {
    auto profile = std::make_shared<UserData>();
    for (const auto& row : c->ResourcesDefault) UserProfileExtensions::AddResource(*profile, row.id, row.amount, "new_game", "na");
    GlobalData::UserProfile = profile;
    GameDateTime::Initialize(*DateTime::FromParts(2026, 12, 30, 14, 0, 0, DateTimeKind::Utc));
    auto& market = profile->UserProfileData->LeagueMarket;
    // Every layout of the crate rotation.
    for (int day = 0; day < 6; ++day) {
        // The clock stands still between rounds: each one refills the same market object with
        // another Reset, so a price left over from the previous round would be seen as well.
        DataModelUtils::Reset(market);
        // Fatal on purpose, since the next lines index into the items and an empty market would be
        // read out of bounds.
        ASSERT_EQ(market.Items.size(), 6u) << "day " << day;
        EXPECT_EQ(market.Items[0].PriceFinal(), 0) << "day " << day;
        // Starts at the second item, as the first is the day's gift and was checked for a price of
        // 0.
        for (std::size_t i = 1; i < market.Items.size(); ++i)
            EXPECT_GT(market.Items[i].PriceFinal(), 0) << "day " << day << ": " << market.Items[i].ResourceId.value_or("");
    }
    GlobalData::UserProfile.reset();
    GameDateTime::Reset();
}

// Looks up each name on its own, so the failure tells which constant is absent, where a comparison
// of sizes could not.
TEST_F(BuiltinConfigTest, HoldsEveryConstantTheGameReads) {
    for (const auto& d : DataModel::Constants::kConstantCatalogue)
        EXPECT_TRUE(c->Constants_dic.contains(d.key)) << d.key;
}

TEST_F(BuiltinConfigTest, IdsAreUnique) {
    ExpectUnique(c->CarClasses, "CarClasses", [](const auto& r) { return r.id; });
    ExpectUnique(c->Bots, "Bots", [](const auto& r) { return r.id; });
    ExpectUnique(c->Tracks, "Tracks", [](const auto& r) { return r.id; });
    ExpectUnique(c->RaceModes, "RaceModes", [](const auto& r) { return r.id; });
    ExpectUnique(c->Paints, "Paints", [](const auto& r) { return r.id; });
    ExpectUnique(c->ExternalParts, "ExternalParts", [](const auto& r) { return r.id; });
    ExpectUnique(c->CarUpgradeCards, "CarUpgradeCards", [](const auto& r) { return r.id; });
    ExpectUnique(c->Levels, "Levels", [](const auto& r) { return r.index; });
    ExpectUnique(c->CarLevels, "CarLevels", [](const auto& r) { return r.index; });
    ExpectUnique(c->League, "League", [](const auto& r) { return r.index; });
    ExpectUnique(c->Tournament, "Tournament", [](const auto& r) { return r.id; });
    ExpectUnique(c->Challenge, "Challenge", [](const auto& r) { return r.id; });
    ExpectUnique(c->Championship, "Championship", [](const auto& r) { return r.id; });
    ExpectUnique(c->Quests, "Quests", [](const auto& r) { return r.id; });
    // One row per level: an id repeats, its level does not.
    ExpectUnique(c->Achievements, "Achievements", [](const auto& r) { return r.id + "/" + std::to_string(r.index); });
    ExpectUnique(c->Bank, "Bank", [](const auto& r) { return r.id; });
    ExpectUnique(c->Offers, "Offers", [](const auto& r) { return r.id; });
    ExpectUnique(c->Career, "Career", [](const auto& r) { return r.number; });
    // A stance id may repeat between car models, so the model is part of the key.
    ExpectUnique(c->Stance, "Stance", [](const auto& r) { return r.modelId + "/" + r.id; });
    // The pair has to be unique because a crate is looked up by league and type; with two matching
    // rows the second would never be found by a first-match search.
    ExpectUnique(c->LeagueCrates, "LeagueCrates", [](const auto& r) { return std::to_string(r.leagueIndex) + "/" + r.type; });
    // Packs chapter and number into one integer: chapter 2, race 5 becomes 205. This holds only
    // while numbers stay below 100, since chapter 1, race 105 would also give 205.
    ExpectUnique(c->Tour, "Tour", [](const auto& r) { return r.chapter * 100 + r.number; });
    // Compared after normalizing, as lookups use the normalized key. Two ids that differ only in
    // what normalizing removes would fight for one entry.
    ExpectUnique(c->Localization, "Localization", [](const auto& r) { return NormalizeLocalizationKey(r.id); });
}

TEST_F(BuiltinConfigTest, CarReferencesResolve) {
    for (const auto& car : c->Cars) {
        EXPECT_TRUE(HasId(c->CarClasses, car.carClass)) << car.id;
        EXPECT_TRUE(HasResource(car.blueprintId)) << car.id;
        // Checked fatally before GetWheelInfo, which turns these five fields into the disk, the
        // colours, the size and the stance read below.
        ASSERT_EQ(car.wheels.size(), 5u) << car.id;
        auto wheel = car.GetWheelInfo();
        EXPECT_TRUE(HasId(c->ExternalParts, wheel.diskId)) << car.id;
        EXPECT_TRUE(HasId(c->Paints, wheel.innerColor) && HasId(c->Paints, wheel.spokeColor)) << car.id;
        EXPECT_GT(wheel.wheelSize, 0) << car.id;
        // Both the model and the id must match; a stance of the same name that belongs to another
        // car does not count.
        EXPECT_TRUE(std::any_of(c->Stance.begin(), c->Stance.end(), [&](const StanceConfig& s) {
            return s.modelId == car.id && s.id == wheel.stanceId;
        })) << car.id;
        for (const auto& p : car.bodyPaints) EXPECT_TRUE(HasId(c->Paints, p)) << car.id << " " << p;
        // The match keeps iterators into the searched text, so it may be used only while `p` is
        // alive, that is, inside the loop body.
        std::smatch m;
        for (const auto& p : car.paints) {
            // An entry is a lower-case prefix, a colon and a paint id: "body:Red" puts "Red" into
            // the first group. The pattern is not tied to the end, so more text may follow the id.
            ASSERT_TRUE(std::regex_search(p, m, std::regex("^[a-z_]+:([A-Za-z0-9_]+)"))) << p;
            EXPECT_TRUE(HasId(c->Paints, m[1].str())) << car.id << " " << p;
        }
        // Both arrays are read by star, so each needs one entry per star. A car with starsMax 5
        // and only four costs would have no price for its last star.
        EXPECT_EQ(car.blueprintsPerStar.size(), static_cast<std::size_t>(car.starsMax)) << car.id;
        EXPECT_EQ(car.costOfStar.size(), static_cast<std::size_t>(car.starsMax)) << car.id;
        // Strength at level 1 and at the top level, price at level 1 and at the top.
        for (const auto& skill : {car.power, car.maxNitroPower, car.weight, car.gearboxTime, car.grip})
            EXPECT_EQ(skill.size(), 4u) << car.id;
    }
    for (const auto& s : c->Stance) EXPECT_TRUE(HasCar(s.modelId)) << s.modelId;
    for (const auto& s : c->CarUpgradeStages) EXPECT_TRUE(HasCar(s.carId)) << s.carId;
    for (const auto& card : c->CarUpgradeCards) {
        EXPECT_TRUE(HasResource(card.id)) << card.id;
        EXPECT_TRUE(HasId(c->Brands, card.brand)) << card.id;
        // Turning the type into a slot index and back must return the same type. A type that the
        // index does not know would come back as something else.
        EXPECT_EQ(CarUpgradeCardsConfig::GetSlotType(CarUpgradeCardsConfig::GetSlotIndex(card.type)), card.type);
    }
    for (const auto& combo : c->CarUpgradeCardsCombo) {
        EXPECT_TRUE(HasCar(combo.model));
        // Only the part before the colon is a brand. An entry without a colon is taken whole,
        // since find returns npos.
        for (const auto& entry : combo.combo) EXPECT_TRUE(HasId(c->Brands, entry.substr(0, entry.find(':')))) << entry;
    }
    // The day's featured car is named by its blueprint's resource id.
    for (const auto& l : c->LuckyCars) {
        EXPECT_TRUE(HasResource(l.car)) << l.car;
        EXPECT_TRUE(std::any_of(c->Cars.begin(), c->Cars.end(), [&](const CarConfig& car) { return car.blueprintId == l.car; }))
            << l.car;
    }
    for (const auto& t : c->TestDrive) EXPECT_TRUE(HasCar(t.car)) << t.car;
}

TEST_F(BuiltinConfigTest, RaceReferencesResolve) {
    // The lambdas name the vocabularies a race column may use. They are not interchangeable:
    // "drag" and "dragnrace" are in both word lists, "crowdrace" only in `generated`, and "race"
    // only in `mode`. A new race word has to be added to the list of the tables that use it.
    auto track = [&](const std::string& id) { return HasId(c->Tracks, id); };
    // Race modes are named by race origin; the leagues, tournaments, tours and missions name kinds
    // by the race generator's words.
    for (const auto& m : c->RaceModes)
        EXPECT_TRUE(std::any_of(kRaceOriginNames.begin(), kRaceOriginNames.end(),
                                [&](const auto& origin) { return origin.second == m.id; }))
            << m.id;
    auto mode = [](const std::string& word) {
        static const std::set<std::string> words{"race", "ghostrun", "timestrial", "drag", "dragnrace",
                                                 "drift", "startstop", "donut", "eight"};
        return words.contains(word);
    };
    // An empty id is valid and means that the slot names no bot; any other text must be a row of
    // Bots.
    auto bot = [&](const std::string& id) { return id.empty() || HasId(c->Bots, id); };
    auto generated = [](const std::string& word) { return word == "drag" || word == "crowdrace" || word == "dragnrace"; };
    for (const auto& l : c->League) {
        for (const auto& car : l.unlockedCars) EXPECT_TRUE(HasCar(car)) << car;
        for (const auto& rt : l.raceTypes) EXPECT_TRUE(mode(rt)) << rt;
    }
    for (const auto& t : c->Tournament) {
        EXPECT_TRUE(mode(t.raceType)) << t.id;
        for (const auto& cls : t.carClass) EXPECT_TRUE(HasId(c->CarClasses, cls)) << t.id;
    }
    for (const auto& ch : c->Championship) {
        // The championship and mono-series words are the race generator's, not race mode ids.
        EXPECT_TRUE(track(ch.track) && generated(ch.raceType)) << ch.id;
        for (const auto& cls : ch.carClass) EXPECT_TRUE(HasId(c->CarClasses, cls)) << ch.id;
    }
    for (const auto& r : c->Career) {
        EXPECT_TRUE(track(r.trackId)) << r.number;
        for (const auto& rival : r.GetAllRivalsConfig()) EXPECT_TRUE(bot(rival.botId)) << r.number;
    }
    for (const auto& t : c->Tour) {
        EXPECT_TRUE(track(t.trackId) && mode(t.raceType)) << t.chapter << "-" << t.number;
        EXPECT_TRUE(bot(t.rival1) && bot(t.rival2) && bot(t.rival3));
        // A race whose chapter has no row would belong to no chapter, so the link is checked from
        // the race to its chapter.
        EXPECT_TRUE(std::any_of(c->TourChapters.begin(), c->TourChapters.end(),
                                [&](const TourChapterConfig& ch) { return ch.chapter == t.chapter; }));
    }
    // A mono series holds a list of tracks, and each of them has to exist, not just the first.
    for (const auto& m : c->MonoSeries) {
        EXPECT_TRUE(generated(m.raceType)) << m.id;
        for (const auto& t : m.track) EXPECT_TRUE(track(t)) << m.id;
    }
    for (const auto& s : c->MissionsSponsored) EXPECT_TRUE(mode(s.raceType)) << s.id;
}

TEST_F(BuiltinConfigTest, EconomyReferencesResolve) {
    using DataModel::Constants::LeagueCrateTypeConstants;
    for (const auto& r : c->ResourcesRecharge) {
        EXPECT_TRUE(HasResource(r.resource)) << r.resource;
        // The entries are names of constants, not hours. Each is looked up first and its value
        // then read as an hour from 0 to 23; the fatal check keeps `at` from throwing on an
        // unknown name.
        for (const auto& key : r.restore) {
            ASSERT_TRUE(c->Constants_dic.contains(key)) << key;
            int hour = std::stoi(c->Constants_dic.at(key));
            EXPECT_TRUE(hour >= 0 && hour < 24) << key;
        }
    }
    for (const auto& d : c->ResourcesDefault) EXPECT_TRUE(HasResource(d.id)) << d.id;
    for (const auto& t : c->TimeTasks) EXPECT_TRUE(HasResource(t.resource)) << t.resource;
    for (const auto& b : c->Boosters) EXPECT_TRUE(HasResource(b.id)) << b.id;
    for (const auto& o : c->Offers) {
        EXPECT_TRUE(HasId(c->Bank, o.bankID)) << o.id;
        // A condition has exactly three parts. Only the first, a resource id, is checked against a
        // table, and the size check must come before it is read.
        ASSERT_EQ(o.condition.size(), 3u);
        EXPECT_TRUE(HasResource(o.condition[0]));
    }
    EXPECT_TRUE(HasId(c->Bank, "vip_subscription") && HasId(c->Bank, "bankitem_pack_1"));
    const std::string_view crateTypes[] = {LeagueCrateTypeConstants::TUTORIAL, LeagueCrateTypeConstants::LEAGUE_UNLOCK,
                                           LeagueCrateTypeConstants::DAILY,    LeagueCrateTypeConstants::SILVER,
                                           LeagueCrateTypeConstants::GOLD,     LeagueCrateTypeConstants::MAGIC,
                                           LeagueCrateTypeConstants::CROWN,    LeagueCrateTypeConstants::GIANT,
                                           LeagueCrateTypeConstants::MARKET1,  LeagueCrateTypeConstants::MARKET2,
                                           LeagueCrateTypeConstants::MARKET3};
    // Goes through every pair of league and type, so a new league needs a crate row for each of
    // the eleven types listed above.
    for (const auto& league : c->League)
        for (auto type : crateTypes)
            EXPECT_TRUE(std::any_of(c->LeagueCrates.begin(), c->LeagueCrates.end(), [&](const LeagueCratesConfig& k) {
                return k.leagueIndex == league.index && k.type == type;
            })) << "league " << league.index << " has no " << type << " crate";
    // An unknown id gives an empty type, which equals none of the expected ones. One comparison
    // therefore catches both a missing resource and one of the wrong type.
    const auto typeOf = [&](const std::string& id) {
        const auto it = c->Resources_dic.find(id);
        return it == c->Resources_dic.end() ? std::string() : it->second->type;
    };
    // regex_match has to cover the whole entry: "rare-2" passes, while "rare", "rare-" and "rare-2
    // " do not.
    const std::regex guarantee("(common|rare|epic|legend)-[0-9]+");
    for (const auto& k : c->LeagueCrates) {
        // A slot, the market and the crate cards find a row as its resource, "_" and its league.
        EXPECT_EQ(k.id, k.resourceId + "_" + std::to_string(k.leagueIndex));
        EXPECT_EQ(typeOf(k.resourceId), "crate") << k.id;
        // The card prizes' crate, the tournament's stage crate and the four-keys crates belong to
        // no league: the first two are copied and filled where they are won, the four-keys dialog
        // finds the others by their resource.
        const bool leagueless = k.id == "crate_cards_0" || k.id == "crate_tournament_0" ||
                                k.resourceId.starts_with("crate_for_keys");
        EXPECT_TRUE(leagueless || std::any_of(c->League.begin(), c->League.end(), [&](const LeagueConfig& l) {
                        return l.index == k.leagueIndex;
                    })) << k.id;
        // Only what the loot roll can hand out.
        for (const auto& id : k.partsPool) EXPECT_EQ(typeOf(id), "ucard") << k.id << " " << id;
        for (const auto& id : k.blueprintsPool) {
            EXPECT_EQ(typeOf(id), "blueprint") << k.id << " " << id;
            // The blueprint must also belong to a car with `active` of at least 1; being a known
            // resource of the right type is not enough.
            EXPECT_TRUE(std::any_of(c->Cars.begin(), c->Cars.end(), [&](const CarConfig& car) {
                return car.blueprintId == id && car.active >= 1;
            })) << k.id << " " << id;
        }
        for (const auto& entry : k.cardsGuaranty) EXPECT_TRUE(std::regex_match(entry, guarantee)) << k.id << " " << entry;
    }
    // The loop above only excuses this row from having a league, it does not ask for it. Without
    // the row a tournament stop has no crate to copy and keeps the run open.
    EXPECT_TRUE(std::any_of(c->LeagueCrates.begin(), c->LeagueCrates.end(),
                            [](const LeagueCratesConfig& k) { return k.id == "crate_tournament_0"; }))
        << "the tournament's stage crate";
    for (const auto& q : c->LeagueCratesQueue) EXPECT_TRUE(std::find(std::begin(crateTypes), std::end(crateTypes), q.type) != std::end(crateTypes));
    // Thresholds start at 0, so every car and every experience finds its step.
    EXPECT_EQ(c->CarTechLevels.front().cogMin, 0);
    EXPECT_EQ(c->CarTuningRewards.front().tuningPointsMin, 0);
    EXPECT_EQ(c->Levels.front().minExp, 0);
    EXPECT_EQ(c->CarLevels.front().minExp, 0);
    // Strictly rising, so no two levels share a threshold and each level covers at least one point
    // of experience.
    for (std::size_t i = 1; i < c->Levels.size(); ++i) EXPECT_LT(c->Levels[i - 1].minExp, c->Levels[i].minExp);
}

TEST_F(BuiltinConfigTest, EveryCrateCanGiveWhatItGuarantees) {
    // The roll meets "rarity-n" from the pool it draws: a part card of the rarity, or a blueprint
    // of it that is not the market's new car of the day (so two of them); the info and the market
    // confirmation show the guarantee to the player.
    for (const auto& k : c->LeagueCrates) {
        // Uses the pool that the game's own code gives for the crate, so the check sees the same
        // candidates as the roll.
        const std::vector<std::string> pool = CratesUtils::GetPrizePool(k);
        int guaranteed = 0;
        for (const auto& entry : k.cardsGuaranty) {
            // Splits "rare-2" into the rarity "rare" and the count 2. The counts are added over
            // all entries for the total check after the loop.
            const std::string rarity = entry.substr(0, entry.find('-'));
            guaranteed += std::stoi(entry.substr(entry.find('-') + 1));
            int parts = 0, blueprints = 0;
            for (const auto& id : pool) {
                const auto it = c->Resources_dic.find(id);
                // Ids without a resource are skipped here, since EconomyReferencesResolve already
                // reports them. Whatever is not a blueprint counts as a part card.
                if (it == c->Resources_dic.end() || it->second->rarity != rarity) continue;
                (it->second->type == "blueprint" ? blueprints : parts) += 1;
            }
            EXPECT_TRUE(parts >= 1 || blueprints >= 2) << k.id << " guarantees " << entry << " from " << parts
                                                       << " part cards and " << blueprints << " blueprints of it";
        }
        // The guarantees share the crate's cards: "common-3" with "rare-2" needs a total of at
        // least 5, or the last ones could not be dealt.
        EXPECT_LE(guaranteed, k.cardsTotalAmount) << k.id << " guarantees more cards than it holds";
    }
}

TEST_F(BuiltinConfigTest, EveryCarCanBeEarned) {
    // A car is earned with its blueprints: some crate, lucky-car event or test drive must give them.
    for (const auto& car : c->Cars) {
        bool found = false;
        // Each pool or prize text is parsed as a resource string, and `found` stays true after the
        // first hit, so one source is enough for a car.
        auto gives = [&](const std::vector<std::string>& texts) {
            for (const auto& t : texts)
                for (const auto& item : ParseResourceString(*c, t).items) found = found || item.Id == car.blueprintId;
        };
        for (const auto& k : c->LeagueCrates) gives(k.blueprintsPool);
        for (const auto& l : c->LuckyCars) gives(l.prizes);
        EXPECT_TRUE(found) << car.id;
    }
    // Each league unlocks more cars than the one before, and the last unlocks all.
    EXPECT_EQ(c->League.back().unlockedCars.size(), c->Cars.size());
}

TEST_F(BuiltinConfigTest, ShownTextsExistInBothLanguages) {
    std::vector<std::string> keys(std::begin(kCodeTextKeys), std::end(kCodeTextKeys));
    // An empty key means that the row shows no text there, so it is left out and not reported as
    // missing.
    auto add = [&](const std::string& k) {
        if (!k.empty()) keys.push_back(k);
    };
    for (const auto& r : c->CarClasses) add(r.name);
    for (const auto& r : c->RaceModes) add(r.desc);
    for (const auto& r : c->Quests) add(r.desc);
    for (const auto& r : c->Achievements) add(r.title), add(r.description);
    for (const auto& r : c->Contracts) add(r.title), add(r.description);
    for (const auto& r : c->TimeTasks) add(r.description);
    for (const auto& r : c->TimeSlotsTasks) add(r.description);
    for (const auto& r : c->Bank) add(r.desc);
    for (const auto& r : c->Offers) add(r.title);
    for (const auto& r : c->Boosters) add(r.desc);
    for (const auto& r : c->League) add(r.name);
    for (const auto& r : c->LeagueCrates) add(r.name);
    for (const auto& r : c->CarUpgradeCards) add(r.name);
    for (const auto& r : c->Tournament) add(r.name);
    for (const auto& r : c->Championship) add(r.title), add(r.titleRaceType), add(r.titleCarClass);
    for (const auto& r : c->MonoSeries) add(r.title);
    for (const auto& r : c->Career) add(r.title), add(r.goalText), add(r.text);
    for (const auto& r : c->Tour) add(r.title), add(r.desc);
    for (const auto& r : c->TourChapters) add(r.title), add(r.descr);
    for (const auto& r : c->Interview) add(r.LocalizationKey);
    // Collects the numbered slots as a set: "{0} of {1}" and "{1}: {0}" are equal, because
    // languages may order or repeat them differently. A slot found in one language only would lose
    // an argument or show a raw brace in the other.
    auto placeholders = [](const std::string& s) {
        static const std::regex pattern("\\{\\d+\\}");
        std::set<std::string> found;
        for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it)
            found.insert(it->str());
        return found;
    };
    for (const auto& key : keys) {
        // Looked up in normalized form, the form in which the dictionary keeps its keys; the raw
        // key could miss a text that exists.
        auto it = c->Localization_dic.find(NormalizeLocalizationKey(key));
        // The iterator is read right below, so a missing key ends the test here. Later missing
        // keys appear only after this one is added.
        ASSERT_NE(it, c->Localization_dic.end()) << "no text for " << key;
        EXPECT_FALSE(it->second->eng.empty()) << key;
        EXPECT_FALSE(it->second->rus.empty()) << key;
        EXPECT_EQ(placeholders(it->second->eng), placeholders(it->second->rus)) << key;
    }
}

TEST_F(BuiltinConfigTest, TheCarPlaceScenesBotsAreRowsThatRandomRivalsNeverDrawFrom) {
    for (const char* id : kCarPlaceSceneBotIds) EXPECT_TRUE(HasId(c->Bots, id)) << id;
    const auto rivals = ConfigurationsExtensions::RivalBots(*c);
    // The count shows that nothing besides the scene bots was dropped, and the loop shows that
    // none of them was left in. Either check alone would let a wrong filter pass.
    EXPECT_EQ(rivals.size(), c->Bots.size() - kCarPlaceSceneBotIds.size());
    for (const auto& row : rivals)
        EXPECT_EQ(std::find(kCarPlaceSceneBotIds.begin(), kCarPlaceSceneBotIds.end(), row.id), kCarPlaceSceneBotIds.end())
            << row.id;
}

TEST_F(BuiltinConfigTest, BotsAndShowcaseCarsHaveTheirLooks) {
    // A fixed day, so the built cars do not depend on when the test runs.
    const auto now = std::chrono::sys_days{std::chrono::year{2025} / 1 / 1};
    for (const auto& bot : c->Bots) {
        auto car = ConfigurationsExtensions::ToCarData(bot, now);
        ASSERT_TRUE(car) << bot.id;
        EXPECT_EQ(car->Id, bot.id);
        // The plate text is made from the bot's name, and a name written wholly in characters that
        // a plate does not take would leave it empty.
        EXPECT_FALSE(car->Nickname.value_or("").empty()) << bot.id << ": the name leaves no plate text";
        EXPECT_EQ(car->ExternalParts.size(), 15u) << bot.id;
        EXPECT_EQ(car->Materials.size(), 6u) << bot.id;
        EXPECT_TRUE(std::any_of(c->Stance.begin(), c->Stance.end(), [&](const StanceConfig& s) {
            return s.modelId == car->Model && s.id == car->StanceId;
        })) << bot.id;
    }
    for (const auto& model : c->Cars) {
        // Only models that name a skin are compared; the rest have no look of their own to check.
        if (model.unclaimedSkin.empty()) continue;
        auto plain = ConfigurationsExtensions::ToCarData(model, now);
        auto showcase = ConfigurationsExtensions::ToShowcaseCarData(model, now);
        EXPECT_EQ(showcase->Model, model.id) << "the skin of " << model.id << " names another model";
        // The plain car is the yardstick: if the skin could not be read, the showcase car would
        // keep the plain materials and the two would be equal.
        EXPECT_NE(showcase->Materials, plain->Materials) << model.id << " has no skin file of its own";
        for (const auto& part : showcase->ExternalParts) {
            // The part id is optional. A slot without one is allowed, and only a named part has to
            // exist.
            if (part.PartId) {
                EXPECT_TRUE(HasId(c->ExternalParts, *part.PartId)) << model.id << " " << *part.PartId;
            }
        }
        for (const auto& vinyl : showcase->Vinyls) EXPECT_TRUE(HasId(c->Vinyls, vinyl.Id.value_or(""))) << model.id;
        for (const auto& m : showcase->Materials)
            for (const auto& paint : m.Paints) EXPECT_TRUE(HasId(c->Paints, paint)) << model.id << " " << paint;
    }
    // Looked at after all conversions, so an error logged while building any bot or showcase car
    // fails the test even if the car came out complete.
    EXPECT_TRUE(Lines(ConsoleLogType::Error).empty()) << ::testing::PrintToString(Lines(ConsoleLogType::Error));
}

TEST_F(BuiltinConfigTest, QueriesAnswerFromIt) {
    using namespace std::chrono;
    EXPECT_EQ(ConfigurationsExtensions::GetConstantInt("dayStartHour"), 4);
    EXPECT_FLOAT_EQ(ConfigurationsExtensions::GetConstantFloat("glassAlphaDefault"), 0.6f);
    EXPECT_EQ(ConfigurationsExtensions::GetConstantArray("raceLeagueCupsWin").size(), 3u);
    std::vector<DataModel::Constants::ResourceItem> rare;
    ConfigurationsUtils::ParseResource("ucard(2)(rare)", &rare);
    EXPECT_EQ(rare.size(), 12u);  // six slots, two brands
    EXPECT_EQ(ConfigurationsExtensions::GetLevelCurrent(0)->index, 1);
    EXPECT_NE(ConfigurationsExtensions::GetTechLevelConfig(0), nullptr);
    // Dereferences the search result at once, so the built-in table must hold a "pvp_ticket" row;
    // without it this line would read past the end.
    const auto* pvp = &*std::find_if(c->ResourcesRecharge.begin(), c->ResourcesRecharge.end(),
                                     [](const auto& r) { return r.resource == "pvp_ticket"; });
    auto now = sys_days{2024y / 3 / 10} + hours(20);
    // 20:00 lies between the restore hours 18 and 6, so the interval starts the same evening and
    // ends the next morning. This tests the step over midnight, where taking both hours on one day
    // would put the end before the start.
    auto [start, end] = ConfigurationsExtensions::GetResourceRestoreInterval(*pvp, now, {});
    EXPECT_EQ(start, sys_days{2024y / 3 / 10} + hours(18));
    EXPECT_EQ(end, sys_days{2024y / 3 / 11} + hours(6));
    EXPECT_EQ(ConfigurationsExtensions::GetChallengesAtRotation(now, now + hours(8)).size(), 3u);
    // A day's class cup and its open cup.
    EXPECT_EQ(ConfigurationsExtensions::GetTournamentsAtRotation(now, now + hours(8)).size(), 2u);
    EXPECT_EQ(ConfigurationsExtensions::GetChampionshipsAtRotation(now, now + hours(4)).size(), 2u);
}

// Every track of a racing map sector is in the table and offers each kind its list serves there.
TEST_F(BuiltinConfigTest, RacingMapSectorsReadCleanAndTheirTracksOfferTheirKinds) {
    // The sectors come from their own asset file and not from the loaded configuration, so nothing
    // else here ties their track ids to the Tracks table.
    std::ifstream file(testing_support::AssetsFolder() / "Career" / "RaceMapSectors.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> errors;
    const auto sectors = RaceMapSectors::Read(text.str(), errors);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    // Has to be fatal, because front() on an empty list is undefined. An empty list would also let
    // the loops below pass without checking a thing.
    ASSERT_FALSE(sectors.empty());
    EXPECT_EQ(sectors.front().cupsUnlock, 0) << "the first sector is open to a new player";
    // Maps a race origin to the track column that allows it. An origin without a column gives 0,
    // so a sector that lists one fails for each of its tracks until a case is added here.
    auto flag = [](const TrackConfig& t, RaceOrigin origin) {
        switch (origin) {
            case RaceOrigin::CrowdRaces: return t.race;
            case RaceOrigin::GhostRaces: return t.ghostrun;
            case RaceOrigin::TimeTrials: return t.timestrial;
            case RaceOrigin::DragRacers: return t.drag;
            case RaceOrigin::DragNRace: return t.dragnrace;
            default: return 0;
        }
    };
    for (const auto& sector : sectors)
        for (RaceOrigin origin : sector.raceOrigins)
            for (const auto& id : sector.TracksOf(origin)) {
                auto track = std::find_if(c->Tracks.begin(), c->Tracks.end(), [&](const TrackConfig& t) { return t.id == id; });
                // The row is read on the next line, so an unknown track id has to stop the test
                // here.
                ASSERT_NE(track, c->Tracks.end()) << sector.id << ": " << id;
                // The column must be exactly 1. A sector offering a drag race on a track whose
                // `drag` is 0 would send the player to a race the track does not serve.
                EXPECT_EQ(flag(*track, origin), 1) << sector.id << ": " << id << " for kind " << static_cast<int>(origin);
            }
}
