/** @file car_list_item_test.cpp The derived car state written into a car list tile. */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/console_capture.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "garage/state/car_context_global.h"
#include "garage/state/car_list_item.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/widgets/progress_bar.h"

namespace {

using json = nlohmann::json;

/// A tile made of plain objects, each element on an object of its own.
class FakeItem : public ICarListItem {
public:
    // Giving each element its own object lets a test see which one was hidden, as switching one
    // off leaves the others alone. There are two rating backgrounds, so painting just the first
    // would show up, and five stars to match the fixture car's starsMax.
    explicit FakeItem(engine::Engine& engine) : engine_(engine) {
        carImage = Add<engine::ui::RawImage>("carImage");
        cogClass = Add<engine::ui::Image>("cogClass");
        for (int i = 0; i < 2; ++i) cogBG1.push_back(Add<engine::ui::Image>("cogBG1"));
        carClass = Add<engine::ui::Image>("carClass");
        backgroundImage = Add<engine::ui::Image>("backgroundImage");
        glareImage = Add<engine::ui::Image>("glareImage");
        border = Add<engine::ui::Image>("border");
        progressBar = Add<ProgressBarSimple>("progressBar");
        blueprintsProgress = Add<ProgressBarSimple>("blueprintsProgress");
        rankProgress = Add<ProgressBarSimple>("rankProgress");
        cogValue = Add<engine::ui::Text>("cogValue");
        lockedText = Add<engine::ui::Text>("lockedText");
        rankLvl = Add<engine::ui::Text>("rankLvl");
        blueprints = Add<engine::ui::Text>("blueprints");
        // Walks over the addresses of the six pointer members, so each is set to a new object of
        // its own.
        for (auto** object : {&imageLocked, &rankGroup, &arendaMarker, &markerInstall, &markerUpgrade, &markerGolden})
            *object = &engine_.CreateObject("marker");
        for (int i = 0; i < 5; ++i) stars.push_back(Add<engine::ui::Image>("star"));
    }

    const std::string& Model() const override { return model; }
    void Model(const std::string& value) override { model = value; }
    int League() const override { return league; }
    void League(int value) override { league = value; }
    void SetPromo(bool on) override { promo = on; }
    engine::ui::RawImage* CarImage() override { return carImage; }
    engine::ui::Image* CogClass() override { return cogClass; }
    std::vector<engine::ui::Image*> CogBG1() override { return cogBG1; }
    engine::ui::Image* CarClass() override { return carClass; }
    engine::ui::Image* BackgroundImage() override { return backgroundImage; }
    engine::ui::Image* GlareImage() override { return glareImage; }
    engine::ui::Image* Border() override { return border; }
    ::ProgressBar* ProgressBar() override { return progressBar; }
    ::ProgressBar* BlueprintsProgress() override { return blueprintsProgress; }
    ::ProgressBar* RankProgress() override { return rankProgress; }
    engine::ui::Text* CogValue() override { return cogValue; }
    engine::ui::Text* LockedText() override { return lockedText; }
    engine::ui::Text* RankLvl() override { return rankLvl; }
    engine::ui::Text* Blueprints() override { return blueprints; }
    engine::GameObject* ImageLocked() override { return imageLocked; }
    engine::GameObject* RankGroup() override { return rankGroup; }
    engine::GameObject* ArendaMarker() override { return arendaMarker; }
    engine::GameObject* MarkerInstall() override { return markerInstall; }
    engine::GameObject* MarkerUpgrade() override { return markerUpgrade; }
    engine::GameObject* MarkerGolden() override { return markerGolden; }
    std::vector<engine::ui::Image*> Stars() override { return stars; }

    // Reads the object's own active flag, which is the one that showing or hiding the element
    // changes.
    static bool Shown(const engine::Component* c) { return c->gameObject().activeSelf(); }

    std::string model;
    // Starts at a value no test expects, so a league that was never written cannot pass for a real
    // one.
    int league = -1;
    bool promo = false;
    // The elements belong to objects created in the engine; the tile merely points at them, so it
    // must not be used after the engine is gone.
    engine::ui::RawImage* carImage;
    engine::ui::Image *cogClass, *carClass, *backgroundImage, *glareImage, *border;
    std::vector<engine::ui::Image*> cogBG1, stars;
    // Kept as the concrete type and handed out as ::ProgressBar. The accessors need the leading
    // colons because inside the class ProgressBar names the method.
    ProgressBarSimple *progressBar, *blueprintsProgress, *rankProgress;
    engine::ui::Text *cogValue, *lockedText, *rankLvl, *blueprints;
    engine::GameObject *imageLocked, *rankGroup, *arendaMarker, *markerInstall, *markerUpgrade, *markerGolden;

private:
    template <typename T>
    T* Add(const char* name) {
        return &engine_.CreateObject(name).AddComponent<T>();
    }
    engine::Engine& engine_;
};

/// A tile whose template has none of the elements.
class BareItem : public ICarListItem {
public:
    const std::string& Model() const override { return model; }
    void Model(const std::string& value) override { model = value; }
    int League() const override { return 0; }
    void League(int) override {}
    void SetPromo(bool) override {}
    engine::ui::RawImage* CarImage() override { return nullptr; }
    engine::ui::Image* CogClass() override { return nullptr; }
    // The list holds one null and is not empty, so the code that paints the backgrounds must check
    // each entry as well as the list.
    std::vector<engine::ui::Image*> CogBG1() override { return {nullptr}; }
    engine::ui::Image* CarClass() override { return nullptr; }
    engine::ui::Image* BackgroundImage() override { return nullptr; }
    engine::ui::Image* GlareImage() override { return nullptr; }
    engine::ui::Image* Border() override { return nullptr; }
    ::ProgressBar* ProgressBar() override { return nullptr; }
    ::ProgressBar* BlueprintsProgress() override { return nullptr; }
    ::ProgressBar* RankProgress() override { return nullptr; }
    engine::ui::Text* CogValue() override { return nullptr; }
    engine::ui::Text* LockedText() override { return nullptr; }
    engine::ui::Text* RankLvl() override { return nullptr; }
    engine::ui::Text* Blueprints() override { return nullptr; }
    engine::GameObject* ImageLocked() override { return nullptr; }
    engine::GameObject* RankGroup() override { return nullptr; }
    engine::GameObject* ArendaMarker() override { return nullptr; }
    engine::GameObject* MarkerInstall() override { return nullptr; }
    engine::GameObject* MarkerUpgrade() override { return nullptr; }
    engine::GameObject* MarkerGolden() override { return nullptr; }
    // Two null entries, fewer than the car's five stars, so neither the number of stars nor the
    // pointers can be taken for granted.
    std::vector<engine::ui::Image*> Stars() override { return {nullptr, nullptr}; }
    std::string model;
};

// The configuration side and the UI have separate colour types; this copies the four channels so
// that expectations can compare them.
engine::ui::Color Ui(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// Sets up a single car, Coupe, with one row in most of the tables its tile draws on. A test
// chooses what the player owns, builds a CarContextGlobal from row, calls UpdateProperties to
// derive the state and then applies it to a tile. UpdateProperties has to come before the apply
// step, which writes out what it derived.
class CarListItemTest : public testing_support::GlobalsTest {
protected:
    CarListItemTest() {
        Load();
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The assignment inside the call stores the same pointer that is registered, so tests can
        // compare sprites by identity. Sprites/tier_2 is not registered, and no test checks that
        // icon.
        for (const char* path : {"Sprites/tier_1", "Sprites/bg_epic", "Sprites/class_b", "Sprites/Cards/background/car_epic",
                                 "Sprites/UI/glare_b"})
            engine().resources().Register(path, sprites[path] = std::make_shared<engine::Sprite>());
        // The path has the model in lower case while the car's id is Coupe, so the picture is
        // found only if the lookup converts the name.
        engine().resources().Register("Sprites/CarLocked/coupe", locked);
    }
    ~CarListItemTest() override { GlobalData::UserProfile.reset(); }

    // Loads the base tables with any given ones put over them. The update replaces whole top-level
    // tables and does not merge their rows, so a test that passes CarTechLevels must list every
    // tier it wants.
    void Load(json tables = json::object()) {
        json all = json{{"Cars",
                  {{{"id", "Coupe"}, {"active", 1}, {"blueprintId", "bp_coupe"}, {"starsDefault", 1}, {"starsMax", 5},
                    {"leagueLock", 2}, {"cupsLock", 350}, {"carClass", "B"}, {"enginePower", {100, 200}},
                    {"blueprintsPerStar", {10, 20, 40, 60, 90}}}}},
                 {"CarClasses", {{{"id", "B"}, {"type", "b"}, {"icon", "class_b"}}}},
                 {"Resources", {{{"id", "bp_coupe"}, {"type", "blueprint"}, {"rarity", "epic"}, {"imageBackground", "bg_epic"}}}},
                 {"CarTechLevels", {{{"index", 1}, {"cogMin", 0}, {"cogImg", "tier_1"}}, {{"index", 2}, {"cogMin", 40}, {"cogImg", "tier_2"}}}},
                 {"CarRacingRewards", {{{"index", 1}, {"racingPointsMin", 0}}, {{"index", 2}, {"racingPointsMin", 100}}}}};
        all.update(tables);
        GlobalData::Configurations = Configurations::Load(all.dump());
        // The previous configuration has just been replaced, so the pointer is taken again. A test
        // that calls Load itself must do so before it builds a state from row.
        row = &*GlobalData::Configurations->Cars_dic.at("Coupe");
    }

    UserData& User() { return *GlobalData::UserProfile; }
    // The profile and the caller share the returned car, so a test can still set fields such as
    // FinishCount after it has been added.
    std::shared_ptr<DataModel::CarData> Own(int stars) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = "Coupe";
        car->IsActive = true;
        car->Stars = stars;
        User().Cars.push_back(car);
        return car;
    }
    /// The state at a rating of our choosing, in the state and in the car's cache alike.
    static void Rate(CarContextGlobal& state, DataModel::CarData& car, int rating) {
        state.Cog(rating);
        // With the same number in both places, the result does not depend on whether the rating is
        // read from the state or from the car.
        car.AddCacheValue(CarDataExtensions::kCogCacheKey, rating);
    }

    const CarConfig* row = nullptr;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    std::shared_ptr<engine::Texture2D> locked = std::make_shared<engine::Texture2D>();
};

TEST_F(CarListItemTest, AnOwnedCarShowsItsPictureTextsStarsAndProgress) {
    auto car = Own(3);
    car->FinishCount = 50;
    User().UserProfileData->Resources["bp_coupe"] = 15;
    CarContextGlobal state(*row);
    state.UpdateProperties();
    // The rating is fixed after the update and before the tile is written, so the tier and the bar
    // follow from 20 and not from the car's computed rating.
    Rate(state, *car, 20);
    FakeItem item(engine());
    state.ApplyPropertiesToItem(item);

    EXPECT_EQ(item.model, "Coupe");
    EXPECT_EQ(item.league, 2);
    ASSERT_TRUE(item.carImage->texture) << "the car's picture, or the failed-render placeholder";
    EXPECT_EQ(item.carImage->color, Ui(engine::Color::White()));
    EXPECT_NE(item.carImage->texture, locked);
    EXPECT_EQ(item.cogClass->sprite, sprites["Sprites/tier_1"]) << "the tier of rating 20";
    for (auto* bg : item.cogBG1) EXPECT_EQ(bg->sprite, sprites["Sprites/bg_epic"]);
    EXPECT_EQ(item.carClass->sprite, sprites["Sprites/class_b"]);
    EXPECT_EQ(item.backgroundImage->sprite, sprites["Sprites/Cards/background/car_epic"]);
    EXPECT_EQ(item.glareImage->sprite, sprites["Sprites/UI/glare_b"]);
    EXPECT_FALSE(item.imageLocked->activeSelf());
    EXPECT_TRUE(FakeItem::Shown(item.blueprintsProgress));
    EXPECT_TRUE(item.rankGroup->activeSelf());
    EXPECT_FLOAT_EQ(item.progressBar->percent, 0.5f) << "rating 20 between the tiers at 0 and 40";
    EXPECT_EQ(item.border->color, Ui(state.RarityColor));

    EXPECT_EQ(item.cogValue->text, "20");
    // The text shows the 50 finishes and not the rank, which is 1 here. The bar places them
    // between the rows at 0 and 100, giving 0.5.
    EXPECT_EQ(item.rankLvl->text, "50");
    EXPECT_FLOAT_EQ(item.rankProgress->percent, 0.5f);
    // The number of stars held is the index into blueprintsPerStar: with three stars the next one
    // costs entry 3 of 10, 20, 40, 60, 90, which is 60. Holding 15 of them fills 15 / 60 = 0.25.
    EXPECT_EQ(item.blueprints->text, "15/60");
    EXPECT_FLOAT_EQ(item.blueprintsProgress->percent, 0.25f);

    // All five stars stay visible; the three that are held take the rarity colour and the other
    // two the inactive one.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(FakeItem::Shown(item.stars[i])) << i;
        EXPECT_EQ(item.stars[i]->color, Ui(i < 3 ? state.RarityColor : state.starUnactiveColor)) << i;
    }
    EXPECT_FALSE(item.arendaMarker->activeSelf()) << "no car is an event car";
    EXPECT_FALSE(item.promo);

    // 55 is past the last threshold of 40, so there is nothing to measure towards and the tile's
    // bar goes to 0. The showcase screen differs here: it shows a full bar in the top tier.
    Rate(state, *car, 55);
    state.ApplyImageAndColor(item);
    EXPECT_FLOAT_EQ(item.progressBar->percent, 0) << "the last tier has no next one";
}

TEST_F(CarListItemTest, ACarAtItsLastStarHasAnEmptyBlueprintBar) {
    Own(5);
    // Far more than any star costs, so the empty bar can come only from the car having all of its
    // stars. At five stars blueprintsPerStar has no entry left to read, and the text becomes MAX.
    User().UserProfileData->Resources["bp_coupe"] = 500;
    CarContextGlobal state(*row);
    state.UpdateProperties();
    FakeItem item(engine());
    state.ApplyPropertiesToItem(item);
    EXPECT_EQ(item.blueprints->text, "MAX");
    EXPECT_FLOAT_EQ(item.blueprintsProgress->percent, 0);
    for (auto* star : item.stars) EXPECT_EQ(star->color, Ui(state.RarityColor));
}

TEST_F(CarListItemTest, AnUnownedCarShowsItsLockAndNoStars) {
    User().UserProfileData->Resources["bp_coupe"] = 10;
    User().UserProfileData->PromoCar = "Coupe";
    CarContextGlobal state(*row);
    state.UpdateProperties();
    FakeItem item(engine());
    // The bar and the picture's colour start from values of their own. That way the expected 0
    // proves the bar was written, and the unchanged grey proves the colour was not.
    item.progressBar->Fill(0.7f);
    item.carImage->color = {0.5f, 0.5f, 0.5f, 1};
    state.ApplyPropertiesToItem(item);

    EXPECT_EQ(item.carImage->texture, locked) << "the model's locked picture, by its name in lower case";
    EXPECT_EQ(item.carImage->color, (engine::ui::Color{0.5f, 0.5f, 0.5f, 1})) << "the locked picture keeps its colour";
    EXPECT_TRUE(item.imageLocked->activeSelf());
    EXPECT_FALSE(item.rankGroup->activeSelf());
    EXPECT_FALSE(FakeItem::Shown(item.blueprintsProgress));
    // The locked text comes from the row's cupsLock.
    EXPECT_EQ(item.lockedText->text, "350");
    EXPECT_FLOAT_EQ(item.progressBar->percent, 0);
    EXPECT_EQ(item.rankLvl->text, "0");
    // With no stars the cost is the first entry, 10. Holding exactly 10 is enough, so the bar is
    // full and the car can be claimed.
    EXPECT_EQ(item.blueprints->text, "10/10");
    EXPECT_FLOAT_EQ(item.blueprintsProgress->percent, 1);
    for (auto* star : item.stars) EXPECT_FALSE(FakeItem::Shown(star));
    EXPECT_TRUE(item.markerGolden->activeSelf()) << "the car can be claimed";
    EXPECT_FALSE(item.markerUpgrade->activeSelf());
    EXPECT_TRUE(item.promo) << "the profile's promotion car";
}

TEST_F(CarListItemTest, MarkersFollowTheReadinessFlags) {
    // UpdateProperties is not called, so the flags have just the values that a case gives them.
    CarContextGlobal state(*row);
    FakeItem item(engine());
    item.Model("Coupe");
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*set)(CarContextGlobal&);
        bool install, upgrade, golden;
    };
    // The install marker answers to technical cards, whether better, ready to level or new; the
    // upgrade marker answers to stars alone. The golden one covers a new card for a slot, a star,
    // a claim or a rank prize, but not a better card or a level. So a slot to fill lights two
    // markers, and so does a star.
    const Case cases[] = {
        {"nothing", [](CarContextGlobal&) {}, false, false, false},
        {"a better card", [](CarContextGlobal& s) { s.CanTechInstallBetterCount = 1; }, true, false, false},
        {"a card to level", [](CarContextGlobal& s) { s.CanTechUpgrade = true; }, true, false, false},
        {"a slot to fill", [](CarContextGlobal& s) { s.CanTechInstall = true; s.CanTechInstallNewCount = 1; }, true, false, true},
        {"a star", [](CarContextGlobal& s) { s.CanStarsUpgrade = true; }, false, true, true},
        {"a claim", [](CarContextGlobal& s) { s.CanClaim = true; }, false, false, true},
        {"a rank prize", [](CarContextGlobal& s) { s.IsRankPrizeAvailable = true; }, false, false, true},
    };
    for (const Case& c : cases) {
        // State and tile are shared by all the cases, so the flags are cleared before each one.
        // The markers are not, which also tests that they are switched off: the star case must
        // hide the install marker that the slot case showed.
        state.CanTechInstallBetterCount = state.CanTechInstallNewCount = 0;
        state.CanTechUpgrade = state.CanTechInstall = state.CanStarsUpgrade = state.CanClaim = state.IsRankPrizeAvailable = false;
        c.set(state);
        state.ApplyMarkers(item);
        EXPECT_EQ(item.markerInstall->activeSelf(), c.install) << c.what;
        EXPECT_EQ(item.markerUpgrade->activeSelf(), c.upgrade) << c.what;
        EXPECT_EQ(item.markerGolden->activeSelf(), c.golden) << c.what;
    }
}

TEST_F(CarListItemTest, RowsTheRulesNeedMissingShowZeroAndAreWarnedOncePerModel) {
    // Tiers that start above the car: no rank and no technical tier is reached.
    Load({{"CarRacingRewards", {{{"index", 1}, {"racingPointsMin", 100}}}},
          {"CarTechLevels", {{{"index", 1}, {"cogMin", 100000}, {"cogImg", "tier_1"}}}}});
    auto car = Own(2);
    // 50 finishes fall short of the only row, which starts at 100, so the car has no rank to
    // measure progress from.
    car->FinishCount = 50;
    testing_support::ConsoleCapture console;
    CarContextGlobal state(*row);
    state.UpdateProperties();
    // The second update meets the same missing rows again, which is what would repeat the warnings
    // if they were not limited to one per model.
    state.UpdateProperties();
    EXPECT_EQ(state.RankLvl, 0);
    EXPECT_FLOAT_EQ(state.RankProgress, 0);
    FakeItem item(engine());
    // The bar and the icon are set beforehand because a missing tier treats them differently: the
    // bar is reset to 0, while the icon keeps what it had.
    item.progressBar->Fill(0.6f);
    item.cogClass->sprite = sprites["Sprites/tier_1"];
    state.ApplyPropertiesToItem(item);
    EXPECT_FLOAT_EQ(item.progressBar->percent, 0);
    EXPECT_FLOAT_EQ(item.rankProgress->percent, 0);
    EXPECT_EQ(item.cogClass->sprite, sprites["Sprites/tier_1"]) << "no tier, no icon change";
    const std::string log = console.AllText();
    for (const char* table : {"CarRacingRewards", "CarTechLevels"}) {
        const auto first = log.find(std::string("Coupe: no ") + table);
        ASSERT_NE(first, std::string::npos) << table;
        // The search resumes one character past the first match, so finding nothing means the
        // warning was logged exactly once.
        EXPECT_EQ(log.find(std::string("Coupe: no ") + table, first + 1), std::string::npos) << table << " warned once";
    }
}

// Applies an owned and then an unowned state to a tile whose elements are all null. The two take
// different paths, the unowned one with its lock and hidden stars, so both are run. The second has
// no expectation after it: it passes by returning without touching a null element.
TEST_F(CarListItemTest, ATileWithoutElementsTakesOnlyTheModel) {
    Own(2);
    CarContextGlobal owned(*row);
    owned.UpdateProperties();
    BareItem item;
    owned.ApplyPropertiesToItem(item);
    EXPECT_EQ(item.model, "Coupe");
    // Emptying the garage turns the same row into an unowned car for the state built next.
    User().Cars.clear();
    CarContextGlobal unowned(*row);
    unowned.UpdateProperties();
    unowned.ApplyPropertiesToItem(item);
}

}  // namespace
