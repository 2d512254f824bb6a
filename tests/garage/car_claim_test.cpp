/** @file car_claim_test.cpp The claim's rules and the claim screen's tap. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "car/look/car_claim_look.h"
#include "car/look/places/menu_scene.h"
#include "career/career_templates.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/car_claim_controller.h"
#include "garage/car_claim_template.h"
#include "profile/user_data.h"
#include "services/claim_car_event.h"
#include "services/privacy_policy_alert_controller.h"
#include "services/rate_us_templates.h"
#include "state/global_data.h"
#include "tutorial/map_scene_manager.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Each test gets freshly loaded settings and configuration, a new profile, and a record of the
// events that a claim sends. Some tests call CarClaimController::Claim directly and compare the
// profile with the recorded events; others go through OpenScreen and step frames until the screen
// reports isReady. profile() dereferences GlobalData::UserProfile, so use it between the
// constructor and the end of the destructor's listener removal.
class CarClaimTest : public testing_support::GlobalsTest {
protected:
    CarClaimTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        // A new profile owns no cars. The first claim in a test is therefore the first-car case,
        // and BadArgumentsClaimNothing can check for an empty list.
        GlobalData::UserProfile = std::make_shared<UserData>();
        for (const char* name : {ClaimCarEvent::ID, "ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"})
            EventManager::AddEventListener(name, Handler());
    }
    ~CarClaimTest() override {
        // The listeners are bound to this fixture, so they have to go before it is destroyed, or a
        // later dispatch would call into a dead object. Handler() builds a new value on each call,
        // so removal relies on equal bindings matching rather than on a stored handle.
        for (const char* name : {ClaimCarEvent::ID, "ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"})
            EventManager::RemoveEventListener(name, Handler());
        // The profile is global; dropping it keeps this test's cars out of the next one.
        GlobalData::UserProfile.reset();
    }
    UserData& profile() { return *GlobalData::UserProfile; }

    // The type of each heard event is kept in order of arrival. The price exists on ClaimCarEvent
    // alone, so claimPrice holds that of the latest claim and stays untouched by the other events.
    void OnEvent(Events::Event& e) {
        events.push_back(e.Type());
        if (auto* claim = dynamic_cast<ClaimCarEvent*>(&e)) claimPrice = claim->Price;
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &CarClaimTest::OnEvent); }

    /// The claim screen over a hidden splash, with the menu scene and the UI.
    CarClaimController* OpenScreen(const std::string& argument, bool managedMenu = false) {
        // The managed variant is for the test that walks MapSceneManager's objects; the others
        // need no more than the plain scene.
        if (managedMenu) {
            CareerTemplates::RegisterMenuScene(engine());
        } else {
            MenuScene::Register(engine());
        }
        // Templates have to be registered before ShowScreen asks for them by type.
        CarClaimTemplate::Register();
        RateUsTemplates::Register();
        for (ScreenType type : {ScreenType::TutorialFirstClaimCar, ScreenType::CarUpgradeCards})
            engine::ui::RegisterTemplate("Ui/Screens/" + ToString(type), [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<ScreenController>();
            });
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // Gives the new UiController a frame in the engine before a screen is requested from it.
        Frames(1);
        // The argument has the form model:price, as in "hatch_gt:free". The result can be null, so
        // the tests that use the screen check it first.
        return ui->ShowScreen<CarClaimController>(ScreenType::CarClaim, argument, false);
    }
    // Benchmark stands for "no screen" because no test here opens it. With an empty stack the wait
    // loops on CarClaim end, and the comparison after them fails instead of dereferencing null.
    ScreenType Top() { return ui->GetCurrentScreen() ? ui->GetCurrentScreen()->Type : ScreenType::Benchmark; }

    std::vector<std::string> events;
    std::string claimPrice;
    UiController* ui = nullptr;
};

TEST_F(CarClaimTest, FirstClaimMakesTheFirstCarWithItsLook) {
    // 5 is a marker: a reset shows up as any other value.
    profile().UserProfileData->SeriesCrowdRaces.Chapter = 5;
    auto car = CarClaimController::Claim(profile(), "hatch_gt:free");
    ASSERT_TRUE(car);
    // The series reset asks for a save of its own before.
    ASSERT_GE(events.size(), 3u);
    // Comparing just the last three events leaves room for the earlier saves, and the size check
    // above makes end() - 3 a valid iterator.
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"ClaimCar", "ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"}));
    EXPECT_EQ(claimPrice, "free");
    ASSERT_EQ(profile().Cars.size(), 1u);
    EXPECT_TRUE(car->IsActive);
    EXPECT_EQ(profile().UserProfileData->ActiveCarModel, "hatch_gt");
    EXPECT_NE(profile().UserProfileData->SeriesCrowdRaces.Chapter, 5) << "the series were reset";
    // The first entry of "tutorial_wheels" and the first pack of "tutorial_vinyls_packs".
    const auto wheels = CarClaimLook::ReadList(CarClaimLook::kWheelsConstant);
    // The expected look is read from the configuration, so editing the first entry changes both
    // sides of the comparison and needs no change here.
    const auto expected = CarClaimLook::ParseWheelSet(wheels.front(), "hatch_gt");
    ASSERT_TRUE(expected);
    EXPECT_EQ(CarClaimLook::PartOf(*car, DataModel::ExternalPartType::disk)->PartId, expected->diskId);
    EXPECT_EQ(CarClaimLook::PartOf(*car, DataModel::ExternalPartType::tyre)->PartId, expected->tyreId);
    EXPECT_EQ(car->StanceId, expected->stanceId);
    const auto* rim = CarClaimLook::MaterialOf(*car, DataModel::MaterialType::rim);
    // Two paints must exist before both are indexed below.
    ASSERT_TRUE(rim && rim->Paints.size() >= 2);
    EXPECT_EQ(rim->Paints[0], expected->rimPaint0);
    EXPECT_EQ(rim->Paints[1], expected->rimPaint1);
    const auto pack = CarClaimLook::LoadVinylPack(CarClaimLook::ReadList(CarClaimLook::kVinylPacksConstant).front());
    ASSERT_TRUE(pack && !pack->empty());
    EXPECT_EQ(car->Vinyls, *pack);

    // A second car keeps its own look and leaves the series alone.
    profile().UserProfileData->SeriesCrowdRaces.Chapter = 5;
    // The first claim reset the chapter, so the marker is set again beforehand; that it is still 5
    // afterwards shows that only the first car triggers the reset.
    auto second = CarClaimController::Claim(profile(), "compact_rs:gold");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->Vinyls.empty());
    EXPECT_EQ(profile().UserProfileData->SeriesCrowdRaces.Chapter, 5);
    EXPECT_EQ(profile().UserProfileData->ActiveCarModel, "compact_rs");
    EXPECT_EQ(profile().Cars.size(), 2u);
    // Claiming an owned car again adds no record.
    ASSERT_TRUE(CarClaimController::Claim(profile(), "hatch_gt:free"));
    // Claim returns a car for an owned model too, so its result does not tell a new record from an
    // old one; the count staying at 2 does.
    EXPECT_EQ(profile().Cars.size(), 2u);
}

TEST_F(CarClaimTest, BadArgumentsClaimNothing) {
    // One argument without a price, one with an unknown model, and an empty one.
    for (const char* argument : {"hatch_gt", "no_such_car:free", ""}) {
        EXPECT_FALSE(CarClaimController::Claim(profile(), argument)) << argument;
        EXPECT_TRUE(Logged(std::string("no claim for \"") + argument + "\"")) << argument;
    }
    EXPECT_TRUE(profile().Cars.empty());
    // A refused claim sends none of the events listened for, so it asks for no save either.
    EXPECT_TRUE(events.empty());
}

TEST_F(CarClaimTest, WheelSetsAndPacksThatDoNotReadAreLeftOut) {
    // An entry reads disk-paint-paint-stance-size. Each of these breaks one thing: the size is
    // missing, the disk is unknown, a paint is unknown, the stance is unknown, or the size is not
    // a number.
    for (const char* entry : {"disk_001-Grey500-Chrome-default", "disk_999-Grey500-Chrome-default-17",
                              "disk_001-NoPaint-Chrome-default-17", "disk_001-Grey500-Chrome-nostance-17",
                              "disk_001-Grey500-Chrome-default-big"})
        EXPECT_FALSE(CarClaimLook::ParseWheelSet(entry, "hatch_gt")) << entry;
    const auto good = CarClaimLook::ParseWheelSet("disk_002-Black-Chrome-sport-18", "hatch_gt");
    ASSERT_TRUE(good);
    EXPECT_FLOAT_EQ(good->rimSize, 18);
    // A pack is given by its plain name: a name with a slash, an unknown one and an empty one all
    // yield no pack.
    for (const char* pack : {"../Tables/Cars", "a/b", "no_such_pack", ""}) EXPECT_FALSE(CarClaimLook::LoadVinylPack(pack)) << pack;

    // A rim material that holds fewer paints than the set writes is grown first.
    DataModel::CarData car;
    // The rim starts with no paints, while the set writes indices 0 and 1.
    car.Materials.emplace_back(DataModel::MaterialType::rim, DataModel::PaintType::Undefined, std::vector<std::string>{});
    CarClaimLook::ApplyWheels(car, *good);
    // Traced from "disk_002-Black-Chrome-sport-18": the second and third fields become the first
    // and second paint.
    EXPECT_EQ(car.Materials[0].Paints, (std::vector<std::string>{"Black", "Chrome"}));
}

TEST_F(CarClaimTest, TheTapLeavesForTheFirstCarScreenOnlyOnceReadyAndWithoutThePrivacyAlert) {
    CarClaimController* claim = OpenScreen("hatch_gt:free");
    ASSERT_NE(claim, nullptr);
    claim->OnTap();
    EXPECT_FALSE(claim->isClosing) << "a tap before the splash is hidden does nothing";
    // The wait is bounded, so a screen that never becomes ready fails at the next assertion
    // instead of hanging the run.
    for (int i = 0; i < 120 && !claim->isReady; ++i) Frames(1);
    ASSERT_TRUE(claim->isReady);

    auto* alert = ui->ShowDialog<PrivacyPolicyAlertController>("Alerts/PrivacyPolicyAlert");
    ASSERT_NE(alert, nullptr);
    Frames(1);
    claim->OnTap();
    EXPECT_FALSE(claim->isClosing) << "ignored while the privacy alert exists";
    EXPECT_EQ(PrivacyPolicyAlertController::OpenIfNeeded(), nullptr) << "one alert at a time";
    // Accepting stores the consent in the profile. The frame that follows lets the alert go away;
    // until then a tap would still be ignored.
    alert->OnClickOk();
    EXPECT_TRUE(profile().UserProfileData->IsAcceptPrivacyPolicy);
    Frames(1);

    claim->OnTap();
    EXPECT_TRUE(claim->isClosing);
    // Leaving takes several frames after isClosing is set, so the top screen is polled.
    for (int i = 0; i < 120 && Top() == ScreenType::CarClaim; ++i) Frames(1);
    // The profile holds one car, the one this screen claimed; with two the tap leads to the
    // upgrade cards instead.
    EXPECT_EQ(Top(), ScreenType::TutorialFirstClaimCar);
    // The claim screen is replaced, not left underneath the new one.
    EXPECT_EQ(ui->Screens().size(), 1u);
}

TEST_F(CarClaimTest, TheShowLeavesOnlyTheClaimPlaceOfTheMenuSceneAndSilencesTheMusic) {
    auto& audio = engine().CreateObject("Audio").AddComponent<AudioController>();
    // Starting from Menu makes the later Silence a real change of state.
    audio.SwitchToMusicState(MusicState::Menu);
    CarClaimController* claim = OpenScreen("hatch_gt:free", true);
    ASSERT_NE(claim, nullptr);
    for (int i = 0; i < 120 && !claim->isReady; ++i) Frames(1);
    ASSERT_TRUE(claim->isReady);
    EXPECT_EQ(audio.musicState(), MusicState::Silence);
    ASSERT_TRUE(MapSceneManager::IsInstantiated());
    int shown = 0;
    for (const auto& item : MapSceneManager::Instance()->objects) {
        ASSERT_TRUE(item);
        const auto& kinds = item->screenTypes;
        // An object may list several kinds; having CLAIM anywhere among them makes it part of the
        // claim place.
        const bool claimPlace = std::find(kinds.begin(), kinds.end(), MapSceneManagerItemType::CLAIM) != kinds.end();
        EXPECT_EQ(item->gameObject().activeSelf(), claimPlace) << item->gameObject().name();
        // Adds 1 for a true flag, so the total guards against a scene in which nothing matches and
        // the loop passes trivially.
        shown += claimPlace;
    }
    EXPECT_EQ(shown, 2);  // the claim place and its camera
}

// Searches depth first for a label whose whole text equals the given one. An inactive object ends
// its branch, so text that is present but hidden does not count.
bool ShowsText(engine::GameObject& object, const std::string& text) {
    if (!object.activeInHierarchy()) return false;
    if (auto* label = object.GetComponent<engine::ui::Text>(); label && label->text == text) return true;
    for (engine::GameObject* child : object.children())
        if (ShowsText(*child, text)) return true;
    return false;
}

// The 3D view shows the car; at a terminal only the texts did, and none named it.
TEST_F(CarClaimTest, TheScreenNamesTheClaimedCarBeforeAndAfterThePresentation) {
    CarClaimController* claim = OpenScreen("compact_rs:silver");
    ASSERT_NE(claim, nullptr);
    for (int i = 0; i < 120 && !claim->isReady; ++i) Frames(1);
    ASSERT_TRUE(claim->isReady);
    EXPECT_TRUE(ShowsText(claim->gameObject(), "Compact RS"));
    // lastPart may still be null, inactive or fading in, hence the order of the three conditions.
    // The limit is far higher than for isReady because the whole presentation has to play.
    for (int i = 0; i < 1200 && !(claim->lastPart && claim->lastPart->gameObject().activeSelf() && claim->lastPart->alpha >= 1); ++i)
        Frames(1);
    ASSERT_TRUE(claim->lastPart && claim->lastPart->alpha >= 1) << "the presentation ends with the last part";
    EXPECT_TRUE(ShowsText(claim->gameObject(), "Compact RS"));
}

TEST_F(CarClaimTest, WithTwoCarsTheTapOpensTheUpgradeCards) {
    // Owning one car beforehand makes the screen's own claim the second.
    ASSERT_TRUE(CarClaimController::Claim(profile(), "hatch_gt:free"));
    CarClaimController* claim = OpenScreen("compact_rs:silver");
    ASSERT_NE(claim, nullptr);
    // Readiness is not asserted here: a tap that comes too early is ignored, and the final check
    // on the top screen would then fail.
    for (int i = 0; i < 120 && !claim->isReady; ++i) Frames(1);
    claim->OnTap();
    for (int i = 0; i < 120 && Top() == ScreenType::CarClaim; ++i) Frames(1);
    EXPECT_EQ(Top(), ScreenType::CarUpgradeCards);
}

TEST_F(CarClaimTest, ABadArgumentOnTheScreenShowsTheErrorAndTheMapWhenACarIsOwned) {
    ASSERT_TRUE(CarClaimController::Claim(profile(), "hatch_gt:free"));
    engine::ui::RegisterTemplate("Ui/Screens/Map", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<ScreenController>();
    });
    OpenScreen("nonsense");
    EXPECT_EQ(Top(), ScreenType::Map);
    EXPECT_TRUE(Logged("no claim for \"nonsense\""));
}

}  // namespace
