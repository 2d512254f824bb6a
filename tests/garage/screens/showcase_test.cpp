/** @file showcase_test.cpp The showcase: stepping through the cars, ownership and league states, the rating and blueprint progress, and the bonus markers. */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/showcase_controller.h"
#include "garage/screens/target_ui_car_bonus_controller.h"
#include "garage/state/car_context_manager.h"
#include "profile/base64.h"
#include "profile/car_data_extensions.h"
#include "profile/security_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Runs the showcase screen in a real UiController against the built-in configuration. The
// constructor fills the global tables, gives the player two cars and registers the screens; a test
// then calls Open, drives the controller directly and reads what it wrote to its context. The
// order of the constructor's steps matters, because Own reads GlobalData::Configurations and
// appends to GlobalData::UserProfile, so both must be set first.
class ShowcaseScreen : public testing_support::GlobalsTest {
protected:
    ShowcaseScreen() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        Own("hatch_gt");
        Own("wagon_r");
        Profile().ActiveCarModel = "hatch_gt";
        // Style gets just a transform and a plain ScreenController, which is enough for a screen
        // of that path to be created without its real content.
        engine::ui::RegisterTemplate("Ui/Screens/Style", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ScreenController>();
        });
        ShowcaseController::RegisterTemplate();
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
    }
    // The profile is held by a global shared pointer, so without the reset it would outlive the
    // test that filled it.
    ~ShowcaseScreen() override { GlobalData::UserProfile.reset(); }

    // Replaces the global configuration with an edited copy of the built-in one: the asset text is
    // decoded from Base64, decrypted and parsed, the callback edits the JSON in place, and the
    // result is loaded again. The edit starts from the asset on each call, so changes from an
    // earlier call do not add up. Open the screen after this call, not before, to see the new
    // tables.
    static void LoadChanged(const std::function<void(nlohmann::json&)>& change) {
        const auto asset = ResourcesManager::Load<engine::TextAsset>(GlobalSettings::PATH_CONFIG_INBUILD);
        auto document = nlohmann::json::parse(*SecurityUtils::Decrypt(*Base64::Decode(asset->text), SecurityUtils::ConfigPassPhrase(), nullptr));
        change(document);
        GlobalData::Configurations = Configurations::Load(document.dump());
    }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // Cars_dic.at throws for an id that the configuration lacks, so a mistyped model stops the
    // test here and not at a later expectation.
    void Own(const std::string& model) {
        GlobalData::UserProfile->Cars.push_back(ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at(model)));
    }
    // Closes whatever is open first, so a second call in one test shows the screen anew for its
    // model. The model is passed as a std::any holding a std::string, and the frames let the
    // opening run before a test reads the context. Use the pointer from the latest call.
    ShowcaseController* Open(const std::string& model) {
        ui->CloseAllScreens();
        auto* screen = ui->ShowScreen<ShowcaseController>(ScreenType::Showcase, std::any(model), false);
        Frames(30);
        return screen;
    }
    const std::vector<std::shared_ptr<CarContextGlobal>>& Cars() { return CarContextManager::Instance()->cars; }

    UiController* ui = nullptr;
};

TEST_F(ShowcaseScreen, SteppingWrapsBothWaysAndOnlyOwnedCarsBecomeActive) {
    ShowcaseController* screen = Open("hatch_gt");
    ASSERT_TRUE(screen);
    ASSERT_GT(Cars().size(), 3u);
    const int last = static_cast<int>(Cars().size()) - 1;
    // The index is forced to the first car so that the step back has to wrap, wherever hatch_gt
    // stands in the list.
    screen->carIndex = 0;
    screen->OnPrevCar();
    EXPECT_EQ(screen->carIndex, last);
    EXPECT_EQ(screen->carConfig.id, Cars().back()->Source.id);
    EXPECT_EQ(Profile().ActiveCarModel, "hatch_gt") << "the last car is not owned";
    screen->OnNextCar();
    EXPECT_EQ(screen->carIndex, 0);
    // At most one full turn: last + 1 steps visit each car once, so the loop ends even if wagon_r
    // never comes up, and the expectation after it then fails.
    for (int i = 0; i < last + 1; ++i) {
        screen->OnNextCar();
        if (screen->carConfig.id == "wagon_r") break;
    }
    EXPECT_EQ(screen->carConfig.id, "wagon_r");
    EXPECT_EQ(Profile().ActiveCarModel, "wagon_r");
    // The config and the active model are checked straight after the step, while the context flags
    // are given two frames.
    Frames(2);
    EXPECT_TRUE(screen->context->IsClaimed.Get());
    EXPECT_FALSE(screen->context->IsLocked.Get() || screen->context->IsUnlocked.Get());
}

TEST_F(ShowcaseScreen, ACarAboveThePlayersLeagueIsLockedAndOneWithinIsUnlocked) {
    ShowcaseController* screen = Open("apex_one");
    EXPECT_TRUE(screen->context->IsLocked.Get());
    EXPECT_FALSE(screen->context->IsUnlocked.Get() || screen->context->IsClaimed.Get());
    EXPECT_EQ(screen->context->DescriptionLocked.Get(), "Found in league 5");
    EXPECT_EQ(screen->context->Name.Get(), "Apex One");
    screen = Open("compact_rs");
    EXPECT_TRUE(screen->context->IsUnlocked.Get());
    EXPECT_FALSE(screen->context->IsLocked.Get());
    // Style does nothing for a car that is not owned.
    screen->OnClickCarStyling();
    // An unwanted screen change could take several frames to appear, so the type is checked only
    // after a long wait.
    Frames(60, 0.05f);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Showcase);
}

TEST_F(ShowcaseScreen, ABoughtBlueprintShowsAtOnceAndANeedOfNothingIsMet) {
    ShowcaseController* screen = Open("compact_rs");
    EXPECT_EQ(screen->context->Description.Get(), "0/10");
    EXPECT_FLOAT_EQ(screen->context->Progress.Get(), 0);
    // No frame runs between adding the resource and reading the context, so the text and the bar
    // must be updated within this call: 3 of 10 gives 0.3.
    UserProfileExtensions::AddResources(*GlobalData::UserProfile, {{"bp_compact_rs", 3}}, "shop", "na");
    EXPECT_EQ(screen->context->Description.Get(), "3/10");
    EXPECT_FLOAT_EQ(screen->context->Progress.Get(), 0.3f);
    // A need of zero cannot be used as a divisor, so it has to be treated as met and give a full
    // bar.
    screen->blueprintsNeed = 0;
    screen->RefreshBlueprints();
    EXPECT_FLOAT_EQ(screen->context->Progress.Get(), 1);
}

TEST_F(ShowcaseScreen, TheRatingProgressIsNoneAtATiersStartAndFullInTheTopTier) {
    // The thresholds below are built around the rating computed here, so the cases do not depend
    // on the car's actual numbers in the configuration.
    auto record = ConfigurationsExtensions::ToShowcaseCarData(*GlobalData::Configurations->Cars_dic.at("compact_rs"));
    const int rating = CarDataExtensions::GetCog(record.get(), false, true);
    // Progress is the distance from the reached threshold to the next. In the first table the
    // rating equals tier 2's start, so 0 of 50 is done; in the second there is no tier above,
    // which counts as full. The third sorts to 0, rating - 10 and rating + 40, giving 10 / 50 =
    // 0.2.
    for (const auto& [table, progress] :
         {std::pair{nlohmann::json{{{"index", 1}, {"cogMin", 0}}, {{"index", 2}, {"cogMin", rating}}, {{"index", 3}, {"cogMin", rating + 50}}}, 0.0f},
          std::pair{nlohmann::json{{{"index", 1}, {"cogMin", 0}}, {{"index", 2}, {"cogMin", rating - 10}}}, 1.0f},
          // Out of order: read by the thresholds.
          std::pair{nlohmann::json{{{"index", 3}, {"cogMin", rating + 40}}, {{"index", 1}, {"cogMin", 0}}, {{"index", 2}, {"cogMin", rating - 10}}},
                    0.2f}}) {
        // Before C++20 a lambda cannot capture a structured binding, but it can capture this named
        // copy.
        const nlohmann::json tiers = table;
        LoadChanged([&tiers](nlohmann::json& d) { d["CarTechLevels"] = tiers; });
        ShowcaseController* screen = Open("compact_rs");
        EXPECT_FLOAT_EQ(screen->context->CogProgress.Get(), progress) << tiers.dump();
        EXPECT_EQ(screen->context->Cog.Get(), std::to_string(rating));
    }
}

class BonusMarkers : public testing_support::GlobalsTest {
protected:
    BonusMarkers() {
        engine().device().screenWidth = 1920;
        engine().device().screenHeight = 1080;  // 1.5 screen pixels a canvas pixel
        auto& canvas = engine().CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        band = &engine::ui::AddPanel(canvas, "Band").AddComponent<TargetUICarBonusController>();
        // Must be set before the first CreateMarker, since it supplies the child that each marker
        // is given.
        band->markerTemplate = [](engine::GameObject& marker) { engine::ui::AddPanel(marker, "Arrow"); };
        content = &engine::ui::AddPanel(canvas, "Tiles");
    }
    // Both anchors sit on one point and the offsets reach 20 each way, which makes a 40 by 40 tile
    // centred there. Anchors are fractions of the 1280 by 720 canvas, so 0.25 is x = 320, and a
    // value above 1 lies outside it.
    engine::ui::RectTransform* Tile(float anchorX, float anchorY) {
        auto& rect = *engine::ui::AddPanel(*content, "Tile").GetComponent<engine::ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {anchorX, anchorY};
        rect.offsetMin = {-20, -20};
        rect.offsetMax = {20, 20};
        return &rect;
    }
    float Alpha(std::size_t i) { return band->markers[i]->gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha; }
    engine::ui::Vector2 Centre(std::size_t i) { return band->markers[i]->WorldRect().center(); }

    TargetUICarBonusController* band = nullptr;
    engine::GameObject* content = nullptr;
};

TEST_F(BonusMarkers, AMarkerKeepsToTheBandsEdgePointingAtItsTileAndTwoOnOneSpotSpread) {
    band->CreateMarker(Tile(0.5f, 1.2f));  // above the band
    band->CreateMarker(Tile(0.25f, 0.5f));  // inside it
    band->CreateMarker(Tile(0.5f, 1.3f));  // above it too: the same edge spot
    Frames(1);
    ASSERT_EQ(band->arrowAngles.size(), 3u);
    // Above: x stays, y is held at the top less half the marker.
    EXPECT_NEAR(Centre(0).x, 640, 1e-3);
    EXPECT_NEAR(Centre(0).y, 720 - 20, 1e-3);
    EXPECT_NEAR(band->arrowAngles[0], 270, 1e-3) << "atan2 of straight up, turned half round";
    EXPECT_FLOAT_EQ(Alpha(0), 1);
    EXPECT_FLOAT_EQ(Alpha(1), 0) << "a tile in the band needs no marker";
    EXPECT_NEAR(Centre(1).x, 320, 1e-3);
    // This marker sits on its tile, so there is no direction to point in: atan2(0, 0) is 0, and
    // the half turn makes it 180.
    EXPECT_NEAR(band->arrowAngles[1], 180, 1e-3);
    EXPECT_NEAR(Centre(2).x, 640 + 40 + 5, 1e-3) << "spread by its width and 5";
    EXPECT_NEAR(Centre(2).y, 700, 1e-3);
    const engine::GameObject* arrow = band->markers[0]->gameObject().children().front();
    EXPECT_EQ(arrow->name(), "Arrow");
}

}  // namespace
