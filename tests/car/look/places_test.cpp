/** @file places_test.cpp The menu car places' operations, the car pictures and the scene effect switches. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "car/look/car_painter.h"
#include "car/look/car_parts.h"
#include "car/look/effects/blur_vig.h"
#include "car/look/effects/clouds_settings_observer.h"
#include "car/look/effects/color_grading_effect.h"
#include "car/look/effects/fog_settings_observer.h"
#include "car/look/effects/reflection_probes_controller.h"
#include "car/look/effects/shader_details_observer.h"
#include "car/look/garage_car_wheels_controller.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/car_place_level_up_controller.h"
#include "car/look/places/car_place_show_only_controller.h"
#include "car/look/places/car_place_showcase_controller.h"
#include "car/look/places/claim_place_controller.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "car/look/places/menu_scene.h"
#include "car/look/places/prerender_car_place_controller.h"
#include "car/look/places/prerender_race_car_place_controller.h"
#include "car/look/places/series_races_car_place_controller.h"
#include "car/look/places/test_drive_car_place_controller.h"
#include "car_look_fixture.h"
#include "core/cache_manager.h"
#include "core/event_manager.h"
#include "core/hash_md5.h"
#include "core/service_locator.h"
#include "core/shader_constants.h"
#include "engine/image_conversion.h"
#include "engine/render_settings.h"
#include "engine/world_pose.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "race/generation/street_race_names.h"
#include "race/race_data.h"
#include "state/game_settings.h"
#include "ui/settings/post_processing_changed_event.h"

namespace {

using car_look_testing::CarLookTest;

// Builds the car on its own, outside any place, and returns the body material's colour in 8 bits
// per channel, the form picture pixels are compared in.
engine::Color32 MaterialColorOf(const DataModel::CarData& record) {
    CarVisualSettings settings;
    settings.isCreateVinylCache = false;
    Car car(record, settings);
    car.Compile();
    return car.GetMaterial(DataModel::MaterialType::body)->GetColor(ShaderConstants::COLOR_PROP_ID).ToColor32();
}

class PlacesTest : public CarLookTest {
protected:
    // The scene has to be registered before it can be loaded by name, and one frame runs before
    // the test body asks for the places.
    PlacesTest() {
        MenuScene::Register(engine());
        engine().LoadScene(MenuScene::kName, engine::LoadSceneMode::Additive);
        Frames(1);
    }
};

TEST_F(PlacesTest, GarageShowOnlyLevelUpAndShowcaseBuildTheirCars) {
    auto record = std::make_shared<DataModel::CarData>(Record("hatch_gt"));
    auto* garage = CarPlaceController::Instance();
    garage->CreateCarSynchronously(record);
    ASSERT_TRUE(garage->car);
    EXPECT_EQ(garage->car->carDefaultSettings.bodyTextureResolution, 2048);
    EXPECT_EQ(garage->car->gameObject()->parent(), &garage->gameObject());
    // Kept so that the old car can be told from the new one and asked for its state after the
    // swap.
    auto first = garage->car;
    // The same record builds a new car all the same: this place does not compare records, unlike
    // the test drive place, which keeps a car of the same model.
    garage->CreateCarSynchronously(record);
    EXPECT_NE(garage->car, first) << "the previous car is replaced";
    EXPECT_FALSE(first->IsCompiled());
    garage->Clear();
    EXPECT_FALSE(garage->car);

    auto* levelUp = CarPlaceLevelUpController::Instance();
    levelUp->CreateCarSynchronously(*record);
    ASSERT_TRUE(levelUp->car);
    EXPECT_EQ(levelUp->car->carDefaultSettings.bodyTextureResolution, 2048);
    EXPECT_FALSE(levelUp->car->frontLightsOn());
    EXPECT_FALSE(levelUp->car->idleSmokeOn());
    // The 25 degrees are expected on the front wheels only, so the others are passed over.
    for (engine::GameObject* wheel : levelUp->car->wheels())
        if (auto* w = wheel->GetComponent<CarWheel>(); w->front) {
            EXPECT_FLOAT_EQ(w->steerAngle, 25);
        }
    levelUp->SetActiveFog(false);
    levelUp->CleanCarPlace();
    EXPECT_FALSE(levelUp->car);

    CarPlaceShowcaseController::Instance()->CreateCarSynchronously(*record);
    EXPECT_TRUE(CarPlaceShowcaseController::Instance()->car);
}

// Runs a list of moves on one place, each starting at the target the move before it left.
TEST_F(PlacesTest, TheShowOnlyPlaceMovesBetweenItsTargets) {
    auto* place = CarPlaceShowOnlyController::Instance();
    place->CreateCarSynchronously(Record("hatch_gt"));
    ASSERT_EQ(place->targets.size(), 2u);
    struct Step {
        std::function<void()> act;
        int target;
    };
    // With two targets, switching goes from 1 to 0 and back to 1. The indices 5 and -1 lie outside
    // the list and leave the place at 1.
    for (const Step& s : {Step{[&] { place->ChangeTarget(1); }, 1}, Step{[&] { place->SwitchTarget(); }, 0},
                          Step{[&] { place->SwitchTarget(); }, 1}, Step{[&] { place->ChangeTarget(5); }, 1},
                          Step{[&] { place->ChangeTarget(-1); }, 1}}) {
        s.act();
        EXPECT_EQ(place->currentTarget, s.target);
        // Being at a target means being its child, so the index and the parent have to change
        // together.
        EXPECT_EQ(place->gameObject().parent(), place->targets[static_cast<std::size_t>(s.target)].Get());
    }
    EXPECT_NE(Joined(Warnings()).find("no environment target 5"), std::string::npos);
    // Emptied only after the loop, whose parent check indexes into this list.
    place->targets.clear();
    place->SwitchTarget();
    EXPECT_EQ(place->currentTarget, 1) << "no targets: nothing moves";
    // A reload swaps the car and does not need a target.
    place->ReloadCar(Record("compact_rs"));
    EXPECT_EQ(place->car->carData->Model, "compact_rs");
}

TEST_F(PlacesTest, TheClaimCarDrivesFromStartToEndAndCleansUp) {
    // The garage gets a car first, so that its removal by Initialize can be seen.
    CarPlaceController::Instance()->CreateCarSynchronously(std::make_shared<DataModel::CarData>(Record("hatch_gt")));
    auto* claim = ClaimPlaceController::Instance();
    claim->Initialize(Record("coupe_84"));
    EXPECT_FALSE(CarPlaceController::Instance()->car) << "the garage place is emptied";
    ASSERT_TRUE(claim->car);
    const engine::Vector3 start = claim->car->transform()->localPosition;
    EXPECT_FLOAT_EQ(start.z, -6);
    // Turns the forward axis by the car's rotation. A z above 0.99 means the car points within
    // about 8 degrees of +z, the way from z = -6 to the end at z = 0.
    const engine::Vector3 ahead = claim->car->transform()->localRotation * engine::Vector3{0, 0, 1};
    EXPECT_GT(ahead.z, 0.99f) << "facing the end point";
    claim->StartRoutine(claim->Animation());
    // 45 frames of 1/30 s are 1.5 s, enough to see the car under way. The 60 frames after them
    // bring the total to 3.5 s, by which time it must stand at the end point.
    Frames(45, 1.0f / 30);
    EXPECT_GT(claim->car->transform()->localPosition.z, -6);
    Frames(60, 1.0f / 30);
    EXPECT_NEAR(claim->car->transform()->localPosition.z, 0, 1e-3f);
    // A child that is not the car shows that CleanCar empties the whole place and not just its
    // car.
    engine().CreateObject("leftover", &claim->gameObject());
    claim->CleanCar();
    // The children are counted after a frame, which lets the destroyed objects leave the tree.
    Frames(1);
    EXPECT_FALSE(claim->car);
    EXPECT_TRUE(claim->gameObject().children().empty());
}

TEST_F(PlacesTest, TheMapMenuCarDrivesItsLoopUntilReplaced) {
    auto* map = MapMenuCarPlaceController::Instance();
    EXPECT_FALSE(map->CurrentCar());
    map->SpawnCar(Record("hatch_gt"));
    ASSERT_TRUE(map->CurrentCar());
    map->PlayPath();
    // Read after PlayPath, so the comparison covers only the movement during the frames that
    // follow.
    const float before = map->pathPosition;
    Frames(30, 1.0f / 30);
    EXPECT_GT(map->pathPosition, before);
    const float length = map->path.Length();
    // pathPosition is a fraction of the path, so multiplying by the length gives the distance
    // driven. 30 frames of 1/30 s make one second, and the distance should then equal the speed to
    // within 1 unit.
    EXPECT_NEAR(map->pathPosition * length, MapMenuCarPlaceController::kPathSpeed, 1.0f) << "about a second's drive";
    map->SpawnCar(Record("compact_rs"));
    EXPECT_EQ(map->CurrentCar()->carData->Model, "compact_rs");
    // The frames run after the swap because a drive still going would move the position off 0
    // again; an exact 0 shows that it was both reset and stopped.
    Frames(10, 1.0f / 30);
    EXPECT_FLOAT_EQ(map->pathPosition, 0) << "replacing the car stops the drive";
}

TEST_F(PlacesTest, TheTestDriveCarFollowsTheProgressRow) {
    // Spawn takes its row from the progress in the global profile, so a profile has to be in place
    // before the first call.
    GlobalData::UserProfile = std::make_shared<UserData>(std::make_shared<DataModel::ProfileData>(), CarList{});
    auto* place = TestDriveCarPlaceController::Instance();
    struct Case {
        int progress;
        const char* model;
    };
    // Rows 0 and 2 name their models. 3 and -1 are outside the rows: Spawn then creates no car and
    // logs a warning.
    for (const Case& c : {Case{0, "sedan_turbo"}, Case{2, "gt_berlinetta"}, Case{3, nullptr}, Case{-1, nullptr}}) {
        SCOPED_TRACE(c.progress);
        // Without this the car of the case before could still stand there when an outside row is
        // expected to give none.
        place->Clear();
        GlobalData::UserProfile->UserProfileData->TestDriveProgress = c.progress;
        place->Spawn();
        if (!c.model) {
            EXPECT_FALSE(place->car);
            EXPECT_NE(Joined(Warnings()).find("outside"), std::string::npos);
            continue;
        }
        ASSERT_TRUE(place->car);
        EXPECT_EQ(place->car->carData->Model, c.model);
        // The id is the same for both models, so it cannot be used to tell test drive cars apart.
        EXPECT_EQ(place->car->carData->Id, "TestDriveCar");
        EXPECT_TRUE(place->car->idleSmokeOn());
        EXPECT_TRUE(place->car->frontLightsOn());
        auto same = place->car;
        // Progress has not changed, so the second call finds the wanted model already there and
        // must keep the very same car object.
        place->Spawn();
        EXPECT_EQ(place->car, same) << "a car of the same model is kept";
    }
}

TEST_F(PlacesTest, SeriesPlacesShowThePlayerAndThreeOpponents) {
    // The list's type is spelled out so that the five places are handled through their common base
    // and one loop body serves them all.
    for (SeriesRacesCarPlaceController* place :
         std::initializer_list<SeriesRacesCarPlaceController*>{DonutsCarPlaceController::Instance(), DriftTrainsCarPlaceController::Instance(),
                                                               TimeTrialsCarPlaceController::Instance(), CrowdRacesCarPlaceController::Instance(),
                                                               DragRacersCarPlaceController::Instance()}) {
        ASSERT_TRUE(place);
        place->SpawnPlayer(Record("hatch_gt"));
        for (int slot = 0; slot < 4; ++slot) place->SpawnOpponent(slot, Record("compact_rs"));
        EXPECT_TRUE(place->playerCar);
        for (const auto& o : place->opponents) EXPECT_TRUE(o);
        // The slots stay in the list and only become empty, which is why the same loop can run
        // over them again. The player's car is not touched.
        place->CleanOpponents();
        for (const auto& o : place->opponents) EXPECT_FALSE(o);
        EXPECT_TRUE(place->playerCar);
    }
}

TEST_F(PlacesTest, AMenuCarsWheelsSteerTheFrontAndSmokeOnRequest) {
    auto* place = CrowdRacesCarPlaceController::Instance();
    ASSERT_TRUE(place);
    place->SpawnPlayer(Record("hatch_gt"));
    // The controller sits on the car's own object, not on the place, so it is looked up again for
    // each new car.
    auto* wheels = place->playerCar->gameObject()->GetComponent<GarageCarWheelsController>();
    ASSERT_NE(wheels, nullptr) << "every menu car has one";
    // One call reaches the car's wheels, but only those marked as front take the angle; the rear
    // ones stay at 0.
    wheels->SetSteerAngle(12);
    int front = 0, rear = 0;
    for (engine::GameObject* object : place->playerCar->wheels()) {
        auto* wheel = object->GetComponent<CarWheel>();
        ASSERT_NE(wheel, nullptr);
        if (wheel->front) {
            ++front;
            EXPECT_FLOAT_EQ(wheel->steerAngle, 12);
        } else {
            ++rear;
            EXPECT_FLOAT_EQ(wheel->steerAngle, 0);
        }
    }
    // Both counts must be above zero, or the loop could pass without having checked one of the two
    // kinds.
    EXPECT_GT(front, 0);
    EXPECT_GT(rear, 0);
    ASSERT_TRUE(wheels->skidsmoke);
    wheels->SetDrawSkidsmoke(true);
    EXPECT_TRUE(wheels->skidsmoke->isPlaying());
    wheels->SetDrawSkidsmoke(false);
    EXPECT_FALSE(wheels->skidsmoke->isPlaying());
}

// These tests create the picture place themselves and so do without the menu scene.
class PictureTest : public CarLookTest {};

// The record is taken by value, so the caller's copy keeps its own vinyls. Any vinyls it came with
// are replaced, not added to.
DataModel::CarData TwoVinyls(DataModel::CarData record) {
    DataModel::VinylItem star, stripes;
    star.Id = "vinyl_star";
    star.X = -400;
    star.Scale = 2;
    // A strong yellow that the render test looks for among the pixels; another colour here needs
    // other limits there.
    star.ColorPaint = {255, 220, 0, 255};
    stripes.Id = "vinyl_stripes";
    stripes.X = 500;
    stripes.Angle = 30;
    record.Vinyls = {star, stripes};
    return record;
}

TEST_F(PictureTest, ARenderPaintsTheCarAndLeavesNothingBehind) {
    auto& place = PrerenderCarPlaceController::Create(engine());
    Frames(1);
    // Counted after the place has had a frame, so the number includes all that the place itself
    // set up and any later surplus comes from the render.
    const std::size_t objects = engine().AllObjects().size();
    const auto record = TwoVinyls(Record("hatch_gt"));
    const auto picture = place.CreateCarRender(record, 256);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 256);
    EXPECT_EQ(picture->height, 256);
    int painted = 0, yellow = 0;
    for (const auto& p : picture->pixels) {
        // The comparison adds 1 for a fully opaque pixel and 0 for any other.
        painted += p.a == 255;
        // The limits sit below the vinyl's 255, 220 in red and green and above its 0 in blue,
        // which leaves room for shading.
        yellow += p.r > 150 && p.g > 130 && p.b < 60;
    }
    // An eighth of the picture is 8192 pixels.
    EXPECT_GT(painted, 256 * 256 / 8) << "the silhouette covers the picture";
    EXPECT_GT(yellow, 50) << "the yellow star vinyl shows";
    Frames(1);
    EXPECT_EQ(engine().AllObjects().size(), objects) << "the staged car is gone";

    // one record, one picture: byte for byte, every run and build
    const auto again = place.CreateCarRender(record, 256);
    const auto png = engine::ImageConversion::EncodeToPNG(*picture);
    ASSERT_TRUE(png);
    EXPECT_EQ(*png, *engine::ImageConversion::EncodeToPNG(*again));
    // The hash covers the encoded file, so any change to the models, paint, light, camera or PNG
    // encoding that alters a single byte fails here. After an intended change the value has to be
    // renewed.
    EXPECT_EQ(HashMD5::Md5Sum(*png), "65d512ea0d0f66e500392640736e766a");
    // With the variable set to a path, the picture is written there. The checks above it that can
    // fail on the hash do not end the test, so a picture that no longer matches can still be
    // looked at.
    if (const char* out = std::getenv("NIGHTLANE_PICTURE_OUT")) std::ofstream(out, std::ios::binary) << *png;
}

TEST_F(PictureTest, WithoutCameraOrLightThereIsNoPicture) {
    auto& place = PrerenderCarPlaceController::Create(engine());
    engine().Destroy(place.renderLight->gameObject());
    // Lets the destruction of the light take effect before the render looks for it.
    Frames(1);
    EXPECT_FALSE(place.CreateCarRender(Record("hatch_gt"), 64)) << "no placeholder that a cache could keep for good";
    EXPECT_FALSE(place.CreateCarRender(Record("hatch_gt"), 0));
}

// Follows one shot from staging to the cached picture, then checks that the preset names in use
// can be found.
TEST_F(PlacesTest, TheShotStagesTheRaceCarsAndKeepsThePictureAfterATenthOfASecond) {
    const auto* source = engine().resources().Load<engine::Template>("Prefabs/PrerenderSpawners/Prerender").get();
    ASSERT_TRUE(source);
    engine::GameObject* spawner = engine().Instantiate(*source);
    auto* place = spawner->GetComponent<PrerenderRaceCarPlaceController>();
    ASSERT_TRUE(place);
    int cleared = 0;
    // The first hook counts the clearing call, the second supplies the time that ends up in
    // startTime. They are static and the first refers to a local variable, so they are emptied
    // again at the end of the test.
    PrerenderRaceCarPlaceController::hooks = {[&] { ++cleared; }, [] { return 4.5f; }};
    // The cache outlives a single shot, and an older picture under this key would break the check
    // that nothing is stored before 0.1 s.
    CacheManager::RemoveObject(PrerenderRaceCarPlaceController::kCacheKey);
    auto player = std::make_shared<DataModel::CarData>(Record("hatch_gt"));
    std::vector<std::shared_ptr<DataModel::CarData>> rivals;
    for (const char* model : {"compact_rs", "coupe_84", "wagon_r", "muscle_v8"})
        rivals.push_back(std::make_shared<DataModel::CarData>(Record(model)));
    RaceData race;
    race.PlayerMember = std::make_shared<RaceMember>(player, RaceMemberType::Player, nullptr);
    for (const auto& rival : rivals) race.BotMembers.push_back(std::make_shared<RaceMember>(rival, RaceMemberType::Bot, nullptr));
    // Five cars are in the race. Leaving out this ghost gives the player and three rivals, which
    // fills the four slots of CrowdRaces4.
    race.BotMembers.front()->IsGhost = CarVisualMode::WHITE_GHOST;  // a ghost takes no slot
    // The routine runs at once up to its first wait, so the clearing, the start time and the
    // staged cars can be checked before any frame has passed.
    const auto id = place->StartRoutine(place->Shot(race.PrerenderCars(), "CrowdRaces4"));
    EXPECT_TRUE(id);
    EXPECT_EQ(cleared, 1);
    EXPECT_FLOAT_EQ(place->startTime, 4.5f);
    EXPECT_EQ(place->stagedCars.size(), 4u) << "the player and the three rivals the preset has slots for";
    // Two frames of 0.03 s make 0.06 s, still short of the wait. The three after them bring it to
    // 0.15 s, past the 0.1 s.
    Frames(2, 0.03f);
    EXPECT_FALSE(CacheManager::ContainsKey(PrerenderRaceCarPlaceController::kCacheKey)) << "not before 0.1 s";
    Frames(3, 0.03f);
    const auto picture = CacheManager::GetObject<engine::Texture2D>(PrerenderRaceCarPlaceController::kCacheKey);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, PrerenderRaceCarPlaceController::kPictureSize);
    EXPECT_TRUE(place->stagedCars.empty());
    // The expected colour comes from a separately built car, so the test follows the record's
    // paint instead of fixing a value.
    const auto blue = MaterialColorOf(*player);
    int playerPixels = 0;
    // Only exact matches count, so pixels whose colour was changed by shading or blending are left
    // out.
    for (const auto& p : picture->pixels) playerPixels += p == blue;
    EXPECT_GT(playerPixels, 500) << "the player's car shows in its paint";

    // A preset is found when it comes back under the name asked for. Case matters: DragNrace and
    // DragNRace are two entries.
    for (const char* preset : {"CrowdRaces2", "CrowdRaces3", "CrowdRaces5", "TimeTrials2", "TimeLimit", "DragRacers2", "DragRacers3",
                               "DragRacers4", "DriftTrains2", "DriftTrains3", "DragNrace", "DriftTrains2F", "DriftTrains3F",
                               "DriftTrains4F", "DragNRace"})
        EXPECT_EQ(PrerenderRaceCarPlaceController::FindPreset(preset).name, preset);
    // Goes through the street races' own table, so a preset name added there without a staging
    // preset fails here.
    for (const auto& kind : StreetRaceNames::All())
        for (std::string_view preset : kind.presets)
            EXPECT_EQ(PrerenderRaceCarPlaceController::FindPreset(std::string(preset)).name, preset) << "the street races' own";
    // Has to come before the lookup of Nonsense, whose warning holds the same words.
    EXPECT_EQ(Joined(Warnings()).find("no staging preset"), std::string::npos);
    PrerenderRaceCarPlaceController::FindPreset("Nonsense");
    EXPECT_NE(Joined(Warnings()).find("no staging preset \"Nonsense\""), std::string::npos);
    PrerenderRaceCarPlaceController::hooks = {};
}

class SceneEffectsTest : public CarLookTest {};

// Changes one setting after another and compares all five switches each time, so a side effect on
// another object shows as well.
TEST_F(SceneEffectsTest, EachSwitchChangesExactlyItsObjects) {
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    // Refers to the object held by GlobalData, so the changes made through it are the ones the
    // observers see.
    auto& s = *GlobalData::GameSettings;
    auto& object = engine().CreateObject("Effects");
    auto& grading = object.AddComponent<ColorGradingEffect>();
    object.AddComponent<FogSettingsObserver>();
    object.AddComponent<ShaderDetailsObserver>();
    auto& clouds = object.AddComponent<CloudsSettingsObserver>();
    auto& cloud = engine().CreateObject("Cloud");
    clouds.clouds.push_back(cloud.GetHandle());
    // Render settings are global; this clears what earlier tests left before the components get
    // their first frame.
    engine::RenderSettings::Reset();
    Frames(1);
    // The order is colour grading, fog, the cloud object, the simple shader keyword and the best
    // shader keyword; the expected lists below follow it.
    auto state = [&] {
        return std::vector<bool>{grading.active, engine::RenderSettings::fog, cloud.activeSelf(),
                                 engine::RenderSettings::IsKeywordEnabled(ShaderDetailsObserver::kSimple),
                                 engine::RenderSettings::IsKeywordEnabled(ShaderDetailsObserver::kBest)};
    };
    // The default settings: grading and fog on, clouds off and neither shader keyword set.
    EXPECT_EQ(state(), (std::vector<bool>{true, true, false, false, false}));
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<bool> expected;
    };
    // The cases build on each other, so their order matters: post processing stays off after the
    // first. In the third, menu fog is on again and track fog off, and fog shows, because outside
    // a race only the menu flag counts. Going from simple to best shaders must also take the
    // simple keyword away.
    for (const Case& c : {Case{"post processing off", [&] { s.PostProcess = false; }, {false, true, false, false, false}},
                          Case{"menu fog off", [&] { s.FogMenuEnabled = false; }, {false, false, false, false, false}},
                          Case{"track fog off outside a race", [&] { s.FogMenuEnabled = true, s.FogTrackEnabled = false; }, {false, true, false, false, false}},
                          Case{"clouds on", [&] { s.CloudsEnabled = true; }, {false, true, true, false, false}},
                          Case{"simple shaders", [&] { s.ShaderDetails = ShaderDetailsType::Simple; }, {false, true, true, true, false}},
                          Case{"best shaders", [&] { s.ShaderDetails = ShaderDetailsType::Best; }, {false, true, true, false, true}}}) {
        SCOPED_TRACE(c.what);
        c.change();
        // Writing the field alone tells nobody. The state is compared right after the event with
        // no frame between, so the components must react while it is dispatched.
        EventManager::DispatchEvent(GameSettings::CHANGED_EVENT);
        EXPECT_EQ(state(), c.expected);
    }
    // The setting is still false from the first case, so it is the value carried by the event that
    // turns the grading on.
    PostProcessingChangedEvent on(true);
    EventManager::DispatchEvent(on);
    EXPECT_TRUE(grading.active);
    EXPECT_EQ(object.AddComponent<BlurVig>().BlurSize, 1);
    auto& probes = object.AddComponent<ReflectionProbesController>();
    // Adding the component is enough to register it with the locator, which must hand out this
    // same instance.
    ASSERT_EQ(ServiceLocator::Resolve<ReflectionProbesController>(), &probes);
    // No time of day is set until Init is given a track.
    EXPECT_FALSE(probes.timesOfDay);
    TrackData night;
    night.TimesOfDay = TimesOfDayTypes::Night;
    ServiceLocator::Resolve<ReflectionProbesController>()->Init(night);
    EXPECT_EQ(probes.timesOfDay, TimesOfDayTypes::Night);
    // Leaves the global fog and keywords as a later test expects to find them.
    engine::RenderSettings::Reset();
}

}  // namespace
