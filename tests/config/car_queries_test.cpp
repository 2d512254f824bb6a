/** @file car_queries_test.cpp Configuration queries on car records: defaults of a new car, bots, showcase looks, levels and lookups. */
#include <memory>

#include "common/engine_fixture.h"
#include "config/configurations_extensions_cars.h"
#include "config_test_support.h"
#include "engine/asset.h"
#include "garage/rules/configurations_extensions_ratings.h"
#include "profile/car_data_extensions.h"
#include "profile/serialize_extensions.h"

using namespace ConfigurationsExtensions;
using namespace std::chrono;
using DataModel::CarData;
using DataModel::ExternalPartType;
using DataModel::MaterialData;
using DataModel::MaterialType;
using DataModel::PaintType;
using nlohmann::json;

namespace {

// The moment handed to the queries that build cars. Being fixed, it lets a test compare
// LastFuelUpdate for equality.
const auto kNow = sys_days{2025y / 4 / 2} + 9h;

// Builds one "Cars" row. A paint reads "slot:colour(type)". The wheels are positional: disk id,
// inner colour, spoke colour, stance id, rim size. So alpha's list gives disk_002, Black, White,
// sport and 18.5, and swapping two entries changes the materials, stance or parts of the new car.
json Car(const std::string& id, json paints, json wheels) {
    return {{"id", id}, {"carClass", "C"}, {"health", 90}, {"fuel", 8}, {"starsDefault", 2},
            {"paints", std::move(paints)}, {"wheels", std::move(wheels)}, {"power", {150, 170, 190}}};
}

// The expected values below are derived from these rows, so a changed number or id has to be
// followed through the tests. Both models have a stance row named "sport", with beta's first,
// which means a stance lookup that ignored modelId could hand alpha the wrong tyre.
json Document() {
    return {{"Cars", {Car("alpha", {"body:Red(Matted)", "decor:GoldChrome", "lights:Blue", "glass:(Chrome)", "nonsense",
                                    "interior:Black(Shiny)"},
                          {"disk_002", "Black", "White", "sport", "18.5"}),
                      Car("beta", json::array(), {"disk_001", "Grey500", "Chrome", "missing", "17"})}},
            {"CarClasses", {{{"id", "C"}, {"name", "Sport"}}}},
            {"Stance", {{{"modelId", "beta"}, {"id", "sport"}, {"tyre", "tyre_009"}},
                        {{"modelId", "alpha"}, {"id", "sport"}, {"tyre", "tyre_001"}, {"clearance", -0.03}}}},
            {"Constants", {{{"id", "glassAlphaDefault"}, {"value", "0.6"}}}},
            {"Bots", {{{"id", "bot_a"}, {"name", "Viper X-1 yo"}, {"filename", "look_a"}},
                      {{"id", "bot_b"}, {"name", "B"}, {"filename", "look_missing"}},
                      {{"id", "bot_c"}, {"name", "C"}, {"filename", "look_unknown_model"}}}},
            {"CarTechLevels", {{{"index", 1}, {"cogMin", 0}}, {{"index", 2}, {"cogMin", 160}}}},
            {"CarTuningRewards", {{{"index", 1}, {"tuningPointsMin", 0}}, {{"index", 2}, {"tuningPointsMin", 10}}}},
            {"ExternalParts", {{{"id", "disk_002"}, {"typeId", "disk"}}}},
            {"Vinyls", {{{"id", "vinyl_star"}}}},
            {"Levels", {{{"index", 1}, {"minExp", 0}}, {{"index", 2}, {"minExp", 100}}, {{"index", 3}, {"minExp", 300}}}},
            {"CarLevels", {{{"index", 1}, {"minExp", 0}}, {{"index", 2}, {"minExp", 5}}, {{"index", 3}, {"minExp", 10}}}}};
}

/// A stored look, as the built-in car files hold it.
std::string Look(const std::string& model) {
    // The model is the one part that varies, so one look can serve a bot, a skin, or a file naming
    // a model absent from the "Cars" rows.
    CarData look;
    look.Model = model;
    look.StanceId = "sport";
    // The second part carries a number that stands for no known part type. It passes through
    // serialization and is dropped when a bot's car is built, leaving one part.
    look.ExternalParts = {{"bumperF_001", ExternalPartType::bumperF}, {"odd", static_cast<ExternalPartType>(5)}};
    look.Materials = {{MaterialType::body, PaintType::Chrome, {"GoldChrome"}}};
    DataModel::VinylItem vinyl;
    vinyl.Id = "vinyl_star";
    look.Vinyls = {vinyl};
    look.Stars = 5;  // not part of the look
    return SerializeExtensions::Serialize(look);
}

// Fixture that runs the queries against the small document and three stored looks. The looks are
// registered as in-memory text assets under the paths where the queries search for them, so no
// look file is written to disk.
class CarQueries : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        engine::Log::SetSink(nullptr);
        // The engine must exist before the Text calls below, because they register through its
        // resources.
        engine_ = std::make_unique<engine::Engine>(engine::Paths{data_.path(), testing_support::AssetsFolder()});
        Text("Configs/Bots/look_a", Look("alpha"));
        Text("Configs/Bots/look_unknown_model", Look("gamma"));
        Text("Configs/CarsUnclaimedSkins/beta_skin", Look("beta"));
        c = &Use(Document());
        // Tests that count errors, or expect none, start from an empty console because of this.
        Console::Clear();  // the small document lacks constants the game needs
    }
    // The engine goes first, while the base fixture's state and the temporary data folder it was
    // given still exist.
    void TearDown() override {
        engine_.reset();
        ConfigTest::TearDown();
    }
    // Registers text under a resource path without an extension. Requires a live engine_.
    void Text(const std::string& path, std::string text) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->text = std::move(text);
        engine_->resources().Register(path, asset);
    }
    const CarConfig& Model(const std::string& id) { return *c->Cars_dic.at(id); }

    // Points at the configuration returned by Use in SetUp; the fixture does not own it.
    const Configurations* c = nullptr;
    // Declared before engine_, so the folder is also destroyed after it.
    testing_support::TempFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};

// Materials start from a default list, and the model's paints and wheels then override entries.
// "nonsense" has no slot and adds nothing. The comparison includes order, so the sequence of the
// defaults matters too.
TEST_F(CarQueries, DefaultMaterialsTakeTheModelsPaints) {
    const std::vector<MaterialData> expected{
        {MaterialType::body, PaintType::Matted, {"Red"}},
        {MaterialType::decor, PaintType::Chrome, {"GoldChrome"}},
        {MaterialType::interior, PaintType::Undefined, {"Black"}},  // an unknown paint type keeps the default
        {MaterialType::glass, PaintType::Chrome, {"Grey500"}},      // no paint id: only the type changes
        {MaterialType::brakes, PaintType::Undefined, {"White"}},
        {MaterialType::rim, PaintType::Undefined, {"Black", "White"}},  // the wheel's inner and spoke colours
    };
    EXPECT_EQ(GetAllDefaultMaterialData(Model("alpha")), expected);  // "lights" has no default entry
    // Covers the single call above, as the console was emptied at the end of SetUp.
    EXPECT_EQ(Count(ConsoleLogType::Error, "Shiny"), 1);
    EXPECT_EQ(GetDefaultMaterialData(Model("alpha"), MaterialType::glass), expected[3]);
    // Alpha does list "lights:Blue", but a paint cannot create a slot that the defaults lack.
    EXPECT_EQ(GetDefaultMaterialData(Model("alpha"), MaterialType::lights), std::nullopt);
    // Beta has no paints at all, so this is the untouched default for the body.
    EXPECT_EQ(GetAllDefaultMaterialData(Model("beta"))[0], (MaterialData{MaterialType::body, PaintType::Metallic, {"White"}}));
}

TEST_F(CarQueries, NewCarOfAModel) {
    auto car = ToCarData(Model("alpha"), kNow);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Model, "alpha");
    EXPECT_EQ(car->Health, 90);
    EXPECT_EQ(car->Fuel, 8);
    EXPECT_EQ(car->LastFuelUpdate, DateTime::FromTimePoint(kNow));
    EXPECT_EQ(car->Stars, 2);
    EXPECT_EQ(car->StanceId, "sport");
    EXPECT_EQ(car->Materials, GetAllDefaultMaterialData(Model("alpha")));

    std::vector<int> types;
    for (const auto& p : car->ExternalParts) types.push_back(static_cast<int>(p.PartType));
    // Order counts here as well: LookupsBehindACarRecord picks parts by position, and its disk at
    // index 10 is the 23 in this list.
    EXPECT_EQ(types, (std::vector<int>{1, 6, 7, 14, 15, 16, 17, 19, 20, 22, 23, 24, 25, 26, 27}));
    // Finds a part by type instead of position. Ask just for types that a new car has, since the
    // result of the search is dereferenced directly.
    auto part = [&](ExternalPartType t) {
        return *std::find_if(car->ExternalParts.begin(), car->ExternalParts.end(), [&](const auto& p) { return p.PartType == t; });
    };
    // Glass has no part id but still carries a parameter, taken as text from the glassAlphaDefault
    // constant.
    EXPECT_EQ(part(ExternalPartType::glass).AdditionalParams, (std::map<std::string, std::string>{{"alpha", "0.6"}}));
    EXPECT_EQ(part(ExternalPartType::glass).PartId, std::nullopt);
    // Comes from the stance row matching both model and id; beta's "sport" row would give
    // tyre_009.
    EXPECT_EQ(part(ExternalPartType::tyre).PartId, "tyre_001");
    EXPECT_EQ(part(ExternalPartType::disk).PartId, "disk_002");
    EXPECT_EQ(part(ExternalPartType::disk).AdditionalParams, (std::map<std::string, std::string>{{"rimSize", "18.5"}}));

    std::vector<std::string> skills;
    for (const auto& s : car->Skills) {
        skills.push_back(s.Id.value_or(""));
        EXPECT_EQ(s.Level, 1);
    }
    EXPECT_EQ(skills, (std::vector<std::string>{"skill_power", "skill_nitro", "skill_grip", "skill_gearbox", "skill_weight"}));
    EXPECT_NE(ToCarData(Model("alpha"), kNow)->Id, car->Id);  // every new car has its own id

    // A stance the model does not have falls back to the default stance.
    auto beta = ToCarData(Model("beta"), kNow);
    // Beta's wheels name the stance "missing", which has no row, so the default stance brings its
    // own tyre.
    EXPECT_EQ(beta->StanceId, "default");
    EXPECT_EQ(std::find_if(beta->ExternalParts.begin(), beta->ExternalParts.end(),
                           [](const auto& p) { return p.PartType == ExternalPartType::tyre; })->PartId,
              "tyre_000");
}

TEST_F(CarQueries, BotsDriveTheirStoredLook) {
    auto car = ToCarData(c->Bots[0], kNow);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Id, "bot_a");
    // Traced through "Viper X-1 yo": p and r stay from the first word, X and 1 from the second,
    // and nothing from "yo".
    EXPECT_EQ(car->Nickname, "prX1");  // consonants (V and Y are not among them) and digits only
    EXPECT_EQ(car->Model, "alpha");
    EXPECT_EQ(car->StanceId, "sport");
    ASSERT_EQ(car->ExternalParts.size(), 1u);  // the look's parts, less the one of no known type
    EXPECT_EQ(car->ExternalParts[0].PartId, "bumperF_001");
    // The look's materials replace the model's defaults outright: one entry remains where a new
    // alpha has six.
    EXPECT_EQ(car->Materials, (std::vector<MaterialData>{{MaterialType::body, PaintType::Chrome, {"GoldChrome"}}}));
    EXPECT_EQ(car->Vinyls.size(), 1u);
    EXPECT_EQ(car->Stars, 2);  // the model's, not the file's
    EXPECT_EQ(car->Health, 90);

    // Restricts the counts below to the two bots that fail: one whose look is not registered, one
    // whose look names a model that is not configured.
    Console::Clear();
    EXPECT_EQ(ToCarData(c->Bots[1], kNow), nullptr);
    EXPECT_EQ(Count(ConsoleLogType::Error, "Configs/Bots/look_missing"), 1);
    EXPECT_EQ(ToCarData(c->Bots[2], kNow), nullptr);
    EXPECT_EQ(Count(ConsoleLogType::Error, "unknown car model: gamma"), 1);
}

TEST_F(CarQueries, ShowcaseCarsWearTheirUnclaimedSkin) {
    // A copy, so that setting the skin leaves the shared configuration alone.
    CarConfig withSkin = Model("beta");
    withSkin.unclaimedSkin = "beta_skin";
    auto car = ToShowcaseCarData(withSkin, kNow);
    EXPECT_EQ(car->Model, "beta");
    // Shows that the stance comes from the skin, because beta's own wheels would lead to
    // "default".
    EXPECT_EQ(car->StanceId, "sport");
    EXPECT_EQ(car->Materials[0].Paints, std::vector<std::string>{"GoldChrome"});
    EXPECT_EQ(car->Vinyls.size(), 1u);
    // The look stores no skills; these are the five a new car gets.
    EXPECT_EQ(car->Skills.size(), 5u);

    withSkin.unclaimedSkin = "no_such_skin";
    auto plain = ToShowcaseCarData(withSkin, kNow);
    EXPECT_EQ(plain->Materials, GetAllDefaultMaterialData(Model("beta")));
    EXPECT_TRUE(plain->Vinyls.empty());
    EXPECT_TRUE(Lines(ConsoleLogType::Error).empty());  // a model may lack its skin file
}

TEST_F(CarQueries, LookupsBehindACarRecord) {
    auto car = ToCarData(Model("alpha"), kNow);
    EXPECT_EQ(GetStockConfiguration(*car), c->Cars_dic.at("alpha"));
    EXPECT_EQ(GetClassConfiguration(*car)->name, "Sport");
    // The bot is found through the car's id, while the model stays alpha.
    car->Id = "bot_b";
    EXPECT_EQ(GetBotConfiguration(*car)->name, "B");
    EXPECT_EQ(GetConfiguration(car->ExternalParts[10])->id, "disk_002");  // the disk
    EXPECT_EQ(GetConfiguration(car->ExternalParts[0]), nullptr);          // a part without an id
    DataModel::VinylItem vinyl;
    vinyl.Id = "vinyl_star";
    EXPECT_EQ(GetConfiguration(vinyl)->id, "vinyl_star");
    CarData unknown;
    unknown.Model = "gamma";
    EXPECT_EQ(GetStockConfiguration(unknown), nullptr);
    EXPECT_EQ(GetClassConfiguration(unknown), nullptr);

    // The tech level follows the cached rating, or the one given; "alpha" is inactive and rates 1073.
    EXPECT_EQ(GetTechLevelConfig(*car)->index, GetTechLevelConfig(*car, 1073)->index);
    // The second tech level begins at 160, so 150 gives level 1. A rating passed as an argument
    // wins over the cached one, and adding 170 later replaces the 150.
    car->AddCacheValue(CarDataExtensions::kCogCacheKey, 150);
    EXPECT_EQ(GetTechLevelConfig(*car)->index, 1);
    EXPECT_EQ(GetTechLevelConfig(*car, 200)->index, 2);
    car->AddCacheValue(CarDataExtensions::kCogCacheKey, 170);
    EXPECT_EQ(GetTechLevelConfig(*car)->index, 2);

    UserData user;
    // No tuning entry for the model counts as zero points; the 12 added next passes the threshold
    // of 10.
    EXPECT_EQ(GetTuningLevelConfig(user, *car)->index, 1);
    user.UserProfileData->CarTunings.push_back({"alpha", 12});
    EXPECT_EQ(GetTuningLevelConfig(user, *car)->index, 2);
}

TEST_F(CarQueries, RivalColoursRememberTheBodyOfThePlayersCar) {
    UserData user;
    user.rivalCarColors = {"Red", "Blue"};
    user.rivalWheelColors = {WheelsColorType::BLACK_BLACK};
    auto car = ToCarData(Model("alpha"), kNow);
    user.Cars = {car};
    user.UserProfileData->ActiveCarModel = "alpha";
    // Must be alive before the call whose log line is counted.
    testing_support::LogCapture log;
    ClearRivalsTempData(user);
    EXPECT_EQ(user.rivalCarColors, std::vector<std::string>{"Red"});
    EXPECT_TRUE(user.rivalWheelColors.empty());
    EXPECT_EQ(log.Count("Player Car: alpha || Body: Red"), 1);

    CarData bare;
    // The car passed in takes precedence over the active one, which is still alpha.
    ClearRivalsTempData(user, &bare);  // a car without a body material gives an empty colour
    EXPECT_EQ(user.rivalCarColors, std::vector<std::string>{""});
    // No owned car matches this model, so the list ends up empty, unlike the single empty colour
    // above.
    user.UserProfileData->ActiveCarModel = "none";
    ClearRivalsTempData(user);
    EXPECT_TRUE(user.rivalCarColors.empty());
}

TEST_F(CarQueries, LevelsOfThePlayerAndOfACar) {
    UserData user;
    EXPECT_EQ(GetLevelCurrent(user)->index, 1);  // no experience yet: the entry is made at 0
    EXPECT_EQ(user.UserProfileData->Resources.at("xp"), 0);
    user.UserProfileData->Resources["xp"] = 150;
    EXPECT_EQ(GetLevelCurrent(user)->index, 2);
    EXPECT_EQ(GetLevelNext(user)->index, 3);

    CarData car;
    car.FinishCount = 7;
    // Seven finishes lie between the car thresholds 5 and 10.
    EXPECT_EQ(GetLevelCurrent(car)->index, 2);
    // The car may not outgrow the player: at player level 2 the next car level stops at 2.
    EXPECT_EQ(GetLevelMax(user, car)->index, 2);
    EXPECT_EQ(GetLevelNext(user, car)->index, 2);
    user.UserProfileData->Resources["xp"] = 5000;
    // 5000 experience lifts the player to level 3, which raises the cap on the car.
    EXPECT_EQ(GetLevelNext(user, car)->index, 3);
    // A player level without a car level of its index: the last car level.
    Use(json{{"Levels", {{{"index", 7}, {"minExp", 0}}}}, {"CarLevels", {{{"index", 1}}, {{"index", 2}, {"minExp", 5}}}}});
    // The player is now at level 7, and the car levels end at 2.
    EXPECT_EQ(GetLevelMax(user, car)->index, 2);
}

TEST_F(CarQueries, TimeTasksReadTheProfilesCars) {
    Use(json{{"Constants", {{{"id", "timeTasksAllCarsMaxCog"}, {"value", "1000"}}}}});
    UserData user;
    TimeTasksConfig task{"silver", 0, 1000, 1, 1, 60, ""};
    // Without this floor, a profile with no cars would earn nothing.
    EXPECT_EQ(GetReward(task, user), 20);  // no car counts as a rating sum of 20
    TimeSlotsTasksConfig slots;
    slots.slotsPercent = 50;
    slots.maxSlots = 3;
    EXPECT_EQ(GetSlots(slots, user).size(), 1u);
    for (int cog : {100, 200, 400}) {
        auto car = std::make_shared<CarData>();
        // The cars rated 100 and 200 are active, the one rated 400 is not. Caching the ratings
        // fixes the sum at 300, where counting the inactive car would make it 700.
        car->IsActive = cog < 400;
        car->AddCacheValue(CarDataExtensions::kCogCacheKey, cog);
        user.Cars.push_back(car);
    }
    EXPECT_EQ(GetReward(task, user), 300);  // the active cars only
    EXPECT_EQ(GetSlots(slots, user).size(), 1u);
    TimeTasksConfig twice{"silver", 0, 0, 2, 2, 60, ""};
    // The active sum of 300, doubled by the task's factor of 2.
    EXPECT_EQ(GetComplexity(twice, user), 600);
}

}  // namespace
