/** @file car_test.cpp Cars built from their records: elements, materials, wheels, lights, plates, events and clean-up. */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "car/drive/nitro_active_event.h"
#include "car/look/car.h"
#include "car/look/car_events.h"
#include "car/look/car_materials.h"
#include "car/look/car_number.h"
#include "car/look/car_parts.h"
#include "car/look/garage_car.h"
#include "car/look/garage_edit_car.h"
#include "car_look_fixture.h"
#include "core/event_manager.h"
#include "core/shader_constants.h"
#include "engine/engine.h"
#include "engine/light.h"
#include "engine/mesh_renderer.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "state/game_settings.h"

namespace {

using car_look_testing::CarLookTest;
using DataModel::ExternalPartType;
using DataModel::MaterialType;
using DataModel::PaintType;

// Walks down from `root` one name at a time, so "Body/Glass" looks for Body among the children of
// the root and then for Glass among those of Body. A missing name, or a null root, gives null.
// Among siblings of the same name the last one wins, because the inner loop does not stop at a
// match. Many tests dereference the result at once and so depend on the path existing.
engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
    engine::GameObject* at = root;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::GameObject* next = nullptr;
        for (engine::GameObject* child : at->children())
            if (child->name() == name) next = child;
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

TEST(CarVisualSettingsTest, DefaultsOfANewRecord) {
    const CarVisualSettings s;
    EXPECT_EQ(s.carLightType, CarLightTypes::All);
    EXPECT_EQ(static_cast<int>(s.carLightType), 7);
    // 15 is the value the light test below uses for night, so a car with untouched settings gets
    // the fullest set of front light parts.
    EXPECT_EQ(static_cast<int>(s.carLightMode), 15);
    EXPECT_EQ(s.multiplerLightF, 1);
    EXPECT_EQ(s.multiplerLightR, 1);
    EXPECT_FLOAT_EQ(s.shadowTransparent, 0.3f);
    EXPECT_TRUE(s.isCreateVinylCache);
    EXPECT_EQ(s.bodyTextureResolution, 1024);
    EXPECT_EQ(s.glassTextureResolution, 512);
    EXPECT_FALSE(s.disableCollisionCollider);
}

TEST_F(CarLookTest, EveryBuiltInModelBuildsWithoutAWarningInItsDefaultAndARandomLook) {
    // A fixed seed makes the random looks the same on each run, so a failure can be repeated.
    engine::Random::Seed(7);
    const auto& config = *GlobalData::Configurations;
    for (const auto& model : config.Cars) {
        SCOPED_TRACE(model.id);
        auto record = Record(model.id);
        // a random look: paints, parts and stance of the model, two vinyls
        for (auto& m : record.Materials)
            if (m.Type == MaterialType::body && !model.bodyPaints.empty()) {
                // The drawn number is used as an index, which relies on the integer Range leaving
                // out its upper bound. The test for an empty paint list above keeps the range from
                // being empty.
                m.Paints = {model.bodyPaints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(model.bodyPaints.size())))]};
                // Gives 1, 2 or 3, since the upper bound is left out.
                m.PaintType = static_cast<PaintType>(engine::Random::Range(1, 4));
            }
        // The configuration names part types by text and the record by enum, and this map joins
        // the two. A part type that is not listed keeps the part the model came with.
        const std::map<ExternalPartType, std::string> names{
            {ExternalPartType::pillar, "pillar"},   {ExternalPartType::bumperF, "bumperF"}, {ExternalPartType::bumperR, "bumperR"},
            {ExternalPartType::lightF, "lightF"},   {ExternalPartType::lightR, "lightR"},   {ExternalPartType::mirrors, "mirrors"},
            {ExternalPartType::exhaust, "exhaust"}, {ExternalPartType::board, "board"},     {ExternalPartType::frame, "frame"}};
        for (auto& part : record.ExternalParts) {
            std::vector<std::string> ids;
            // The count check has to come first, because at() throws for a type that is not in the
            // map.
            for (const auto& row : config.ExternalParts)
                if (names.count(part.PartType) && row.typeId == names.at(part.PartType)) ids.push_back(row.id);
            if (!ids.empty()) part.PartId = ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
        }
        // Each fitting stance has about an even chance. If several are drawn the last one stays,
        // and if none is, the record keeps its own.
        for (const auto& stance : config.Stance)
            if (stance.modelId == model.id && engine::Random::Value() < 0.5f) record.StanceId = stance.id;
        for (int i = 0; i < 2; ++i) {
            DataModel::VinylItem v;
            v.Id = config.Vinyls[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(config.Vinyls.size())))].id;
            v.X = engine::Random::Range(-500.0f, 500.0f);
            v.Angle = engine::Random::Range(0.0f, 360.0f);
            record.Vinyls.push_back(v);
        }
        // The untouched record runs through the same checks, so a failure there points to the
        // model's defaults and not to the random choice.
        auto plain = Record(model.id);
        for (const auto* look : {&plain, &record}) {
            Console::Clear();
            CarVisualSettings settings;
            settings.isCreateVinylCache = false;
            GarageCar car(*look, settings);
            car.Compile();
            // Compared as text, not as a count, so a failure prints the warnings themselves.
            EXPECT_EQ(Joined(Warnings()), "");
            ASSERT_TRUE(car.body());
            // The body must be the first element as well as one of them.
            EXPECT_EQ(car.elements().front(), car.body());
            EXPECT_TRUE(car.body()->GetComponent<CarElement>()->isBody);
            EXPECT_EQ(car.wheels().size(), 4u);
            EXPECT_TRUE(Find(car.gameObject(), "Body/Glass"));
            EXPECT_TRUE(Find(car.gameObject(), "Body/Plate"));
            EXPECT_EQ(car.elements().size(), 14u) << "the body, the twelve external parts of every layout and the glass";
        }
    }
}

TEST_F(CarLookTest, BuildingAndDestroyingAThousandTimesLeavesNothingBehind) {
    auto record = Record("hatch_gt");
    DataModel::VinylItem v;
    v.Id = "vinyl_star";
    record.Vinyls.push_back(v);
    // A frame runs before this count and another before the final one, so both are taken from an
    // engine in the same state.
    Frames(1);
    const std::size_t objects = engine().AllObjects().size();
    // Weak pointers, because the list must not keep alive the assets whose release it checks.
    std::vector<std::weak_ptr<engine::Asset>> made;
    CarVisualSettings settings;
    settings.isCreateVinylCache = false;
    // 64 in place of the default 1024 keeps a thousand builds affordable.
    settings.bodyTextureResolution = 64;
    for (int i = 0; i < 1000; ++i) {
        Car car(record, settings);
        car.Compile();
        // Every hundredth car is sampled, ten in all. `owned` goes out of scope before Destroy, so
        // it cannot hold the assets either.
        if (i % 100 == 0) {
            auto owned = car.OwnedAssets();
            made.insert(made.end(), owned.begin(), owned.end());
        }
        car.Destroy();
        if (i % 50 == 0) Frames(1);
    }
    Frames(1);
    EXPECT_EQ(engine().AllObjects().size(), objects);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(made.empty());
    for (const auto& asset : made) EXPECT_TRUE(asset.expired());
}

TEST_F(CarLookTest, AnEditCarKeepsTheCallersRecordAndOthersACopy) {
    auto record = std::make_shared<DataModel::CarData>(Record("hatch_gt"));
    // Passing the shared pointer shares the record, while passing the record itself makes the car
    // copy it. The nickname changes after both cars are made, so the edit car can show MINE-1 only
    // by reading the caller's record.
    GarageEditCar edit(record);
    GarageCar copy(*record);
    record->Nickname = "MINE-1";
    EXPECT_EQ(edit.carData, record);
    EXPECT_NE(copy.carData, record);
    edit.Compile();
    EXPECT_EQ(edit.plateText(), "MINE-1");

    CarVisualSettings shared;
    Car first(*record, shared);
    // The settings are taken by value when the car is made, so one settings object can serve
    // several cars and be altered between them.
    shared.multiplerLightF = 9;
    EXPECT_EQ(first.carDefaultSettings.multiplerLightF, 1) << "a shared settings record changed later changes no car";
    EXPECT_EQ(first.controlComp, nullptr);
}

// Each case spoils one thing in a fresh good record. The car must name the problem in a warning
// and still come out with four usable wheels, even when its model is unknown.
TEST_F(CarLookTest, BadRecordsWarnAndFallBackToDefaults) {
    struct Case {
        const char* what;
        std::function<void(DataModel::CarData&)> spoil;
        const char* warning;
    };
    const std::vector<Case> cases{
        {"unknown model", [](DataModel::CarData& c) { c.Model = "nope"; }, "unknown model"},
        {"missing part", [](DataModel::CarData& c) { c.ExternalParts.front().PartId = "pillar_999"; }, "pillar_999"},
        {"missing paint", [](DataModel::CarData& c) { c.Materials.front().Paints = {"NoSuchPaint"}; }, "NoSuchPaint"},
        {"missing stance", [](DataModel::CarData& c) { c.StanceId = "lowrider"; }, "lowrider"},
        {"absurd rim", [](DataModel::CarData& c) {
             // Additional parameters are held as text, so -5 can be read as a number and has to be
             // refused for its size.
             for (auto& p : c.ExternalParts)
                 if (p.PartType == ExternalPartType::disk) p.AdditionalParams["rimSize"] = "-5";
         }, "rim size"},
        {"huge vinyl", [](DataModel::CarData& c) {
             DataModel::VinylItem v;
             v.Id = "vinyl_star";
             // 1e30 still fits a float, so a check for infinity alone would let it through.
             v.Scale = 1e30f;
             c.Vinyls.push_back(v);
         }, "unusable numbers"},
        {"missing vinyl", [](DataModel::CarData& c) {
             DataModel::VinylItem v;
             v.Id = "vinyl_none";
             c.Vinyls.push_back(v);
         }, "vinyl_none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case, so that earlier damage cannot cause the warning being looked
        // for.
        auto record = Record("hatch_gt");
        c.spoil(record);
        Console::Clear();
        CarVisualSettings settings;
        settings.isCreateVinylCache = false;
        Car car(record, settings);
        car.Compile();
        EXPECT_NE(Joined(Warnings()).find(c.warning), std::string::npos) << Joined(Warnings());
        EXPECT_EQ(car.wheels().size(), 4u);
        // Holds for the rim size of -5 as well, which must be replaced and not carried over.
        for (engine::GameObject* wheel : car.wheels()) EXPECT_GT(wheel->GetComponent<CarWheel>()->rimSize, 0);
    }
}

TEST_F(CarLookTest, MaterialsTakeTheirPaintsAndFinish) {
    auto record = Record("hatch_gt");
    for (auto& m : record.Materials) {
        if (m.Type == MaterialType::body) {
            m.Paints = {"Red"};
            // With the explicit colours gone, the body's colour has to come from looking up the
            // name Red.
            m.PaintColors.clear();
        }
        if (m.Type == MaterialType::rim) m.PaintColors = {{1, 2, 3, 255}};
    }
    Car car(record);
    car.Compile();
    const auto body = car.GetMaterial(MaterialType::body);
    EXPECT_EQ(body->GetColor(ShaderConstants::COLOR_PROP_ID).ToColor32(), (engine::Color32{0xC6, 0x28, 0x28, 255}));
    EXPECT_EQ(car.GetMaterial(MaterialType::rim)->GetColor(ShaderConstants::COLOR_PROP_ID).ToColor32(), (engine::Color32{1, 2, 3, 255}));
    // The renderer holds the same material object the car hands out, not a copy, so later paint
    // changes reach the drawn body with no rebuild.
    EXPECT_EQ(car.body()->GetComponent<engine::MeshRenderer>()->material(), body);

    struct Finish {
        PaintType type;
        const char* bodyKeyword;
        bool decorMatted;
    };
    // An undefined paint type looks metallic. Matted is the one finish that also changes the
    // decor; a chrome body leaves the decor without the chrome keyword.
    for (const Finish& f : {Finish{PaintType::Undefined, CarMaterials::kMetallicKeyword, false},
                            Finish{PaintType::Metallic, CarMaterials::kMetallicKeyword, false},
                            Finish{PaintType::Matted, CarMaterials::kMattedKeyword, true},
                            Finish{PaintType::Chrome, CarMaterials::kChromeKeyword, false}}) {
        SCOPED_TRACE(static_cast<int>(f.type));
        // The car made its own copy of the record, so the edit goes to `carData`; changing the
        // local `record` would do nothing here.
        for (auto& m : car.carData->Materials)
            if (m.Type == MaterialType::body || m.Type == MaterialType::decor) m.PaintType = f.type;
        car.UpdateBodyPaintType();
        car.UpdateDecorPaintType();
        // Comparing the whole set also proves that the keyword of the previous pass was taken off,
        // since one material serves all four passes.
        EXPECT_EQ(body->keywords(), std::set<std::string>{f.bodyKeyword});
        EXPECT_EQ(car.GetMaterial(MaterialType::decor)->IsKeywordEnabled(CarMaterials::kMattedKeyword), f.decorMatted);
        EXPECT_EQ(car.GetMaterial(MaterialType::decor)->GetFloat(ShaderConstants::IS_MATTED_PROP_ID), f.decorMatted ? 1 : 0);
        EXPECT_FALSE(car.GetMaterial(MaterialType::decor)->IsKeywordEnabled(CarMaterials::kChromeKeyword));
    }
}

// The two enums number their members differently: rim is 7 in one and 9 in the other. A plain cast
// would pick the wrong material, so the conversion has to go through the function.
TEST(CarMaterialTypeTest, MapsByNameOntoTheRecordsTypes) {
    EXPECT_EQ(ToMaterialType(CarMaterialType::body), MaterialType::body);
    EXPECT_EQ(ToMaterialType(CarMaterialType::brakes), MaterialType::brakes);
    EXPECT_EQ(ToMaterialType(CarMaterialType::glass), MaterialType::glass);
    EXPECT_EQ(ToMaterialType(CarMaterialType::rim), MaterialType::rim);
    EXPECT_EQ(static_cast<int>(CarMaterialType::glass), 2);
    EXPECT_EQ(static_cast<int>(CarMaterialType::rim), 7);
    EXPECT_EQ(static_cast<int>(MaterialType::rim), 9);
}

TEST_F(CarLookTest, PlateTexts) {
    struct Case {
        std::optional<std::string> nickname;
        std::optional<std::string> pattern;
        std::string plate;
    };
    // The pattern describes what is removed, not what is allowed.
    const std::optional<std::string> fixed = "[^A-Z0-9-]";
    // Capitals come first, then removal, then a cut to ten characters: "ab c!d" becomes "AB C!D"
    // and then "ABCD", and "racer-2000-extra" ends as "RACER-2000". A missing or empty nickname
    // gives the stock text. With no pattern, or with the broken "([", the result is still letters
    // alone. The last pattern matches a whole short name, so "ABC" is removed entirely, while the
    // ten characters of the stock text do not match and stay.
    for (const Case& c : {Case{std::nullopt, fixed, "QU1LL-M3RE"}, Case{"", fixed, "QU1LL-M3RE"},
                          Case{"ab c!d", fixed, "ABCD"}, Case{"racer-2000-extra", fixed, "RACER-2000"},
                          Case{"ĀBC", fixed, "BC"}, Case{"x y", std::nullopt, "XY"}, Case{"x(y", std::string("(["), "XY"},
                          Case{"abc", std::string("^[A-Z0-9]{1,9}$"), ""}, Case{"qu1ll-m3re", std::string("^[A-Z0-9]{1,9}$"), "QU1LL-M3RE"}}) {
        SCOPED_TRACE(c.nickname.value_or("<none>"));
        EXPECT_EQ(CarNumber::PlateText(c.nickname, c.pattern), c.plate);
    }
    auto record = Record("hatch_gt");
    record.Nickname = "night-7";
    Car car(record);
    car.Compile();
    const auto plate = car.GetMaterial(MaterialType::number)->GetTexture(ShaderConstants::NUMBER_TEX_PROP_ID);
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->width, CarNumber::kPlateWidth);
    int ink = 0;
    // Counts dark pixels by their red value. More than 50 shows that something was drawn without
    // tying the test to the shape of the letters.
    for (const auto& p : plate->pixels) ink += p.r < 100;
    EXPECT_GT(ink, 50) << "the letters are drawn";
}

TEST_F(CarLookTest, LightsByTimeOfDayAndTheirEvents) {
    struct Case {
        int mode;  // the track's light mode: night 15, evening 11, day 9
        std::vector<std::string> parts;
    };
    // Each step down in mode takes a part away: from 15 to 11 the Light goes, from 11 to 9 the
    // Ground. The names are compared as an ordered list, so the order in which the parts are made
    // counts too.
    for (const Case& c : {Case{15, {"Glow", "Ground", "Light", "LensFlare"}}, Case{11, {"Glow", "Ground", "LensFlare"}},
                          Case{9, {"Glow", "LensFlare"}}}) {
        SCOPED_TRACE(c.mode);
        CarVisualSettings settings;
        settings.carLightMode = static_cast<CarLightMode>(c.mode);
        // Front, rear and shadow get three different values, so a mix-up between them would show.
        settings.multiplerLightF = 0.5f;
        settings.multiplerLightR = 0.3f;
        settings.shadowTransparent = 0.1f;
        Car car(Record("hatch_gt"), settings);
        car.Compile();
        engine::GameObject* front = Find(car.gameObject(), "Lights/FrontLight");
        ASSERT_TRUE(front);
        std::vector<std::string> names;
        for (auto* child : front->children()) names.push_back(child->name());
        EXPECT_EQ(names, c.parts);
        EXPECT_FLOAT_EQ(front->GetComponent<CarLight>()->multiplier, 0.5f);
        EXPECT_FLOAT_EQ(Find(car.gameObject(), "Lights/RearLight")->GetComponent<CarLight>()->multiplier, 0.3f);
        EXPECT_FLOAT_EQ(Find(car.gameObject(), "Shadows/ShadowSimple")->GetComponent<engine::MeshRenderer>()->material()->GetFloat(ShaderConstants::ALPHA_PROP_ID), 0.1f);
    }
    // With the front type chosen, the rear and parking lights are not built at all, which differs
    // from being built and switched off.
    CarVisualSettings fronts;
    fronts.carLightType = CarLightTypes::Front;
    Car onlyFront(Record("hatch_gt"), fronts);
    onlyFront.Compile();
    EXPECT_TRUE(Find(onlyFront.gameObject(), "Lights/FrontLight"));
    EXPECT_FALSE(Find(onlyFront.gameObject(), "Lights/RearLight"));
    EXPECT_FALSE(Find(onlyFront.gameObject(), "Lights/ParkingLight"));

    Car car(Record("hatch_gt"));
    car.Compile();
    // Pairs an event with the object it should switch. The lambdas hold `car` by reference, so it
    // has to outlive the loop.
    struct Switch {
        std::function<void(bool)> send;
        const char* object;
    };
    BrakeLightEvent brake(false);
    for (const Switch& s : {Switch{[&](bool on) { BrakeLightEvent e(on); car.Dispatch(e); }, "Lights/RearLight"},
                            Switch{[&](bool on) { FrontLightEvent e(on); car.Dispatch(e); }, "Lights/FrontLight"},
                            Switch{[&](bool on) { ParkingLightEvent e(on); car.Dispatch(e); }, "Lights/ParkingLight"}}) {
        SCOPED_TRACE(s.object);
        // Off is sent first, so that the check after "on" sees a real change and not the state the
        // car was built in.
        s.send(false);
        EXPECT_FALSE(Find(car.gameObject(), s.object)->activeSelf());
        s.send(true);
        EXPECT_TRUE(Find(car.gameObject(), s.object)->activeSelf());
    }
    IdleSmokeActiveEvent smoke(true);
    car.Dispatch(smoke);
    // Smoke is judged by whether its particles play, not by whether its object is active as with
    // the lights.
    EXPECT_TRUE(Find(car.gameObject(), "Exhaust/Exhaust0/IdleSmoke")->GetComponent<engine::ParticleSystem>()->isPlaying());
    IdleSmokeActiveEvent noSmoke(false);
    car.Dispatch(noSmoke);
    EXPECT_FALSE(Find(car.gameObject(), "Exhaust/Exhaust0/IdleSmoke")->GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(CarLookTest, TheNitroFlameBurnsWhileTheCarsNitroDoesAndExhaustsAreOn) {
    // The test replaces the global settings with its own before the car is built, and changes that
    // same object further down.
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    Car car(Record("hatch_gt"));
    car.Compile();
    // Looks the flame up again on each call, so the answer is the current state and not a
    // remembered one.
    auto flame = [&] { return Find(car.gameObject(), "Exhaust/Exhaust0/NitroFlame")->activeSelf(); };
    EXPECT_FALSE(flame()) << "no burn yet";
    NitroActiveEvent burn(true, true);
    car.Dispatch(burn);
    EXPECT_TRUE(flame());
    NitroActiveEvent end(false, true);
    car.Dispatch(end);
    EXPECT_FALSE(flame());

    GlobalData::GameSettings->ExhaustEnabled = false;
    // Writing the flag sends nothing by itself; the event is what tells the car to read its
    // settings again.
    EventManager::DispatchEvent(GameSettings::CHANGED_EVENT);
    // The same event that lit the flame above must now leave it dark.
    car.Dispatch(burn);
    EXPECT_FALSE(flame()) << "exhaust effects switched off in the settings";
}

TEST_F(CarLookTest, AGearShiftPopsForARandomTimeBetweenItsBounds) {
    Car car(Record("hatch_gt"));
    car.Compile();
    auto* pop = Find(car.gameObject(), "Exhaust/Exhaust0/Pop")->GetComponent<engine::ParticleSystem>();
    engine::Random::Seed(3);
    // The two numbers are the shortest and longest pop in seconds, and the car draws a length
    // between them.
    GearShiftPlayEvent shift(0.15f, 0.3f);
    car.Dispatch(shift);
    EXPECT_TRUE(pop->isPlaying());
    EXPECT_GE(pop->duration, 0.15f);
    EXPECT_LE(pop->duration, 0.3f);
    const float first = pop->duration;
    // Restarting the source with the same seed must give the same length exactly, hence EXPECT_EQ
    // on floats.
    engine::Random::Seed(3);
    car.Dispatch(shift);
    EXPECT_EQ(pop->duration, first) << "the length comes from the seeded source";
    // 12 frames of 0.03 s make 0.36 s, longer than the upper bound of 0.3, so the pop is over
    // whatever length was drawn.
    Frames(12, 0.03f);
    EXPECT_FALSE(pop->isPlaying());
}

TEST_F(CarLookTest, GhostLooksByVisualMode) {
    struct Case {
        CarVisualMode mode;
        bool ghostKeyword;
        bool white;
        bool bodyDrawn;
        bool lights;
    };
    // All three ghosts carry the shader keyword, but the white one alone loses its paint colour.
    // The invisible one has its body renderer and its lights switched off.
    for (const Case& c : {Case{CarVisualMode::DEFAULT, false, false, true, true}, Case{CarVisualMode::WHITE_GHOST, true, true, true, true},
                          Case{CarVisualMode::COLORED_GHOST, true, false, true, true},
                          Case{CarVisualMode::INVISIBLE_GHOTS, true, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        CarVisualSettings settings;
        settings.visualMode = c.mode;
        Car car(Record("hatch_gt"), settings);  // a blue body
        car.Compile();
        const auto body = car.GetMaterial(MaterialType::body);
        EXPECT_EQ(body->IsKeywordEnabled(Car::kGhostKeyword), c.ghostKeyword);
        const auto color = body->GetColor(ShaderConstants::COLOR_PROP_ID);
        // One comparison serves both ways: a white ghost must be pure white, and in the other
        // modes the blue body must not be.
        EXPECT_EQ(color.r == 1 && color.g == 1 && color.b == 1, c.white);
        if (c.ghostKeyword) {
            EXPECT_FLOAT_EQ(color.a, Car::kGhostAlpha);
        }
        // The renderer is disabled rather than the object removed, so the body stays there to be
        // asked for its material.
        EXPECT_EQ(car.body()->GetComponent<engine::MeshRenderer>()->enabled(), c.bodyDrawn);
        // Any ghost loses its shadow, even one that keeps its lights.
        EXPECT_EQ(Find(car.gameObject(), "Shadows")->activeSelf(), c.mode == CarVisualMode::DEFAULT);
        EXPECT_EQ(Find(car.gameObject(), "Lights")->activeSelf(), c.lights);
    }
}

TEST_F(CarLookTest, WheelsTakeTheStanceAndTheSteerAngle) {
    auto record = Record("hatch_gt");
    record.StanceId = "sport";
    CarVisualSettings settings;
    settings.defaultSteerAngle = 25;
    GarageCar car(record, settings);
    car.Compile();
    int steered = 0;
    for (engine::GameObject* wheel : car.wheels()) {
        auto* w = wheel->GetComponent<CarWheel>();
        EXPECT_EQ(w->tyreId, "tyre_000") << "the record's tyre part";
        // The wheel centre sits at 0.33 and the stance takes off 0.03, which leaves 0.30.
        EXPECT_NEAR(wheel->transform().localPosition.y, 0.33f - 0.03f, 1e-4f) << "the sport stance's clearance";
        EXPECT_FLOAT_EQ(w->steerAngle, w->front ? 25.0f : 0.0f);
        // Counts front wheels, so the check after the loop fails if the `front` flag were missing
        // everywhere and every angle were rightly 0.
        steered += w->front;
        EXPECT_TRUE(Find(wheel, "Detailed/Rim"));
        EXPECT_TRUE(Find(wheel, "LowDetail/Tyre"));
        EXPECT_TRUE(Find(wheel, "Detailed")->activeSelf());
        // The two levels of detail swap places: after either call exactly one of the two groups is
        // active, and the second call restores the first state.
        w->SwitchLOD(false);
        EXPECT_FALSE(Find(wheel, "Detailed")->activeSelf());
        EXPECT_TRUE(Find(wheel, "LowDetail")->activeSelf());
        w->SwitchLOD(true);
        EXPECT_TRUE(Find(wheel, "Detailed")->activeSelf());
        EXPECT_FALSE(Find(wheel, "LowDetail")->activeSelf());
    }
    EXPECT_EQ(steered, 2);
}

TEST_F(CarLookTest, SteeringAndSpinReachTheWheelsTheCarHasNow) {
    const auto record = Record("hatch_gt");
    // Two cars from one record, so any difference in their wheels comes from how the angles were
    // set.
    GarageCar car(record, CarVisualSettings{}), twin(record, CarVisualSettings{});
    car.Compile();
    twin.Compile();
    // The combined call must end in the same pose as the two single calls on the twin. Steering
    // comes before spin because rotations do not commute.
    car.SetSteerAndSpin(12, 30);
    twin.SetSteerAngle(12);
    twin.SetWheelSpin(30);
    const auto wheels = car.wheels(), twins = twin.wheels();
    ASSERT_EQ(wheels.size(), 4u);
    ASSERT_EQ(twins.size(), 4u);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const auto *w = wheels[i]->GetComponent<CarWheel>(), *t = twins[i]->GetComponent<CarWheel>();
        EXPECT_EQ(w->steerAngle, t->steerAngle);
        EXPECT_EQ(w->spinAngle, t->spinAngle);
        const auto &a = wheels[i]->transform().localRotation, &b = twins[i]->transform().localRotation;
        // Compared with == and no tolerance, since both ways are expected to do the same
        // arithmetic in the same order.
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) << "steering, then spin, to the bit";
    }

    // Between steps a wheel is destroyed, one taken off and one put on.
    engine::GameObject* root = wheels[0]->parent();
    ASSERT_TRUE(root);
    // From here on `wheels[1]` points to a destroyed object and must not be touched. The next call
    // proves that the car does not reach for it either.
    engine::Engine::Current().DestroyImmediate(*wheels[1]);
    car.SetSteerAndSpin(5, 60);
    // Off the car but still alive, so its pose can be read afterwards.
    wheels[0]->SetParent(nullptr);
    // Put under the same parent as the other wheels, with no call to tell the car about it.
    auto& spare = engine::Engine::Current().CreateObject("Spare", root).AddComponent<CarWheel>();
    car.SetSteerAndSpin(-5, 90);
    // It took 60 from the step before it came off, and the 90 sent afterwards must not reach it.
    EXPECT_EQ(wheels[0]->GetComponent<CarWheel>()->spinAngle, 60) << "a wheel taken off keeps its last pose";
    EXPECT_EQ(spare.spinAngle, 90);
    EXPECT_EQ(spare.steerAngle, -5);
    // Four, less the destroyed one and the one taken off, plus the spare.
    ASSERT_EQ(car.wheels().size(), 3u);
    for (engine::GameObject* wheel : car.wheels()) EXPECT_EQ(wheel->GetComponent<CarWheel>()->spinAngle, 90);
}

TEST_F(CarLookTest, SettingsSwitchExactlyTheirObjects) {
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    auto& s = *GlobalData::GameSettings;
    Car car(Record("hatch_gt"));
    car.Compile();
    Frames(1);
    auto active = [&](const char* path) { return Find(car.gameObject(), path)->activeSelf(); };
    // Reads the six switches in a fixed order: simple shadow, best shadow, front light, its
    // projected part, smoke, skid marks. The expected lists follow that order.
    auto snapshot = [&] {
        std::vector<bool> all;
        for (const char* p : {"Shadows/ShadowSimple", "Shadows/ShadowBest", "Lights/FrontLight/Light",
                              "Lights/FrontLight/Light/Projected", "Effects/TyreSmokeL", "Effects/SkidmarksL"})
            all.push_back(active(p));
        return all;
    };
    // Sets a known start, with the simple shadow and no lights, so the cases do not depend on the
    // default settings.
    s.CarShadowMode = CarShadowSettingsMode::Simple;
    s.CarLightMode = CarLightSettingsMode::Off;
    EventManager::DispatchEvent(GameSettings::CHANGED_EVENT);
    EXPECT_EQ(snapshot(), (std::vector<bool>{true, false, false, false, true, true}));
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<bool> expected;
    };
    // The cases build on each other, so their order matters: each changes one setting and keeps
    // those before it. Low turns on the light without its projected part, and High adds that.
    // Smoke and skid marks then go off one by one, with the shadow and the lights unchanged.
    for (const Case& c : {Case{"best shadow", [&] { s.CarShadowMode = CarShadowSettingsMode::Best; }, {false, true, false, false, true, true}},
                          Case{"simple lights", [&] { s.CarLightMode = CarLightSettingsMode::Low; }, {false, true, true, false, true, true}},
                          Case{"projected lights", [&] { s.CarLightMode = CarLightSettingsMode::High; }, {false, true, true, true, true, true}},
                          Case{"no smoke", [&] { s.SmokeEnabled = false; }, {false, true, true, true, false, true}},
                          Case{"no skid marks", [&] { s.SkidmarksEnabled = false; }, {false, true, true, true, false, false}}}) {
        SCOPED_TRACE(c.what);
        c.change();
        EventManager::DispatchEvent(GameSettings::CHANGED_EVENT);
        // Comparing all six at once also catches a setting that switches something it should leave
        // alone.
        EXPECT_EQ(snapshot(), c.expected);
    }
}

}  // namespace
