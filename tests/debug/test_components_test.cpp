/** @file test_components_test.cpp The testers' components in the scenes that carry them. */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "car/look/car_parts.h"
#include "car/look/garage_car.h"
#include "car/look/garage_car_wheels_controller.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "debug/car_builder.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "debug/draw_gizmo_utils.h"
#include "debug/example_infinite_scroller_item.h"
#include "debug/get_mesh_info.h"
#include "debug/keywords_test.h"
#include "debug/test_massive_car_place_controller.h"
#include "debug/test_scenes.h"
#include "debug/test_trajectory_asset.h"
#include "debug/test_spin_material.h"
#include "debug/test_touch_controller.h"
#include "debug/test_vertex_color.h"
#include "debug/test_wheels_controller.h"
#include "engine/gizmos.h"
#include "engine/gui.h"
#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/mesh_renderer.h"
#include "engine/render_settings.h"
#include "engine/shader.h"
#include "engine/ui/graphic.h"
#include "ui/lists/infinite_scroller_item.h"

namespace {

// Drives the debug components inside their registered scenes: a test loads a scene, steps frames,
// then reads the component, the last gui pass or the captured log. Load and a successful Press
// each step one frame themselves, so what a test reads next belongs to a finished frame. The log
// sink points into the fixture, so it is set in the constructor and taken away in the destructor.
// Tests that need no scene build the component or the mesh directly.
class TestComponentsTest : public testing_support::GlobalsTest {
protected:
    TestComponentsTest() {
        // Render settings are shared by the whole process. Resetting them at both ends keeps a
        // keyword enabled by one test from showing up in the next.
        engine::RenderSettings::Reset();
        TestScenes::Register(engine(), "Startup");
        // The exit buttons load the scene whose name was given to Register just above, so a scene
        // of that name has to exist. One object is enough, as the tests only ask whether it is
        // loaded.
        engine().RegisterScene("Startup", [](engine::Engine& e, engine::Scene&) { e.CreateObject("Start"); });
        engine::Log::SetSink([this](engine::LogType, const std::string& text) { log.push_back(text); });
    }
    ~TestComponentsTest() override {
        // Runs while the log member still exists, since members are destroyed after this body. A
        // message sent later can no longer reach a dead vector.
        engine::Log::SetSink(nullptr);
        engine::RenderSettings::Reset();
    }
    // A failed ASSERT leaves only this helper, not the calling test. Callers therefore assert the
    // pointers they look up afterwards.
    void Load(const std::string& scene) {
        ASSERT_TRUE(engine().LoadScene(scene));
        Frames(1);
    }
    /// Clicks the pass's button of that text, seen by the next frame.
    void Press(const std::string& text) {
        const auto& items = engine::Gui::LastPass().items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == engine::Gui::Item::Kind::Button && items[i].text == text) {
                // Click takes the index among all items of the pass, labels included, not the
                // index among the buttons. After the frame the items reference is not read again.
                engine::Gui::Click(i);
                Frames(1);
                return;
            }
        FAIL() << "no button " << text;
    }
    std::vector<std::string> log;
};

TEST_F(TestComponentsTest, TheCarBuilderBuildsOneCarUnderItselfAndSwitchesItsWheels) {
    Load("CarBuilder");
    auto* builder = engine().FindObjectOfType<CarBuilder>();
    ASSERT_NE(builder, nullptr);
    builder->CreateCar(0);
    EXPECT_EQ(builder->currentCar, nullptr) << "no car configuration, no car";
    builder->OnValidate();
    // Asserted, not merely expected, because the lines below dereference both pointers.
    ASSERT_TRUE(GlobalData::Configurations && GlobalData::GameSettings);
    EXPECT_EQ(GlobalData::GameSettings->ShaderDetails, ShaderDetailsType::Best);
    builder->carConfig = GlobalData::Configurations->Cars.front();
    builder->CreateCar(0);
    ASSERT_TRUE(builder->currentCar && builder->currentCar->gameObject());
    engine::GameObject& car = *builder->currentCar->gameObject();
    EXPECT_EQ(car.parent(), &builder->gameObject());
    EXPECT_NE(car.GetComponent<GarageCarWheelsController>(), nullptr);
    builder->ChangeWheelsLod(1);
    int wheels = 0;
    // A generic lambda cannot name itself, so it receives itself as its first argument. It walks
    // the car depth first and looks at the direct children of each wheel, where the detailed model
    // must be hidden at level 1.
    auto walk = [&](auto& self, engine::GameObject& object) -> void {
        if (object.GetComponent<CarWheel>())
            for (engine::GameObject* child : object.children())
                if (child->name() == "Detailed") {
                    ++wheels;
                    EXPECT_FALSE(child->activeSelf());
                }
        for (engine::GameObject* child : object.children()) self(self, *child);
    };
    walk(walk, car);
    // Without this count a car that has no wheels would pass, since the expectation inside the
    // walk would never run.
    EXPECT_GT(wheels, 0);
    // The car reference taken above must not be used from here on.
    builder->Clear();
    EXPECT_EQ(builder->currentCar, nullptr);
    EXPECT_TRUE(builder->gameObject().children().empty());
}

TEST_F(TestComponentsTest, TheKeywordsButtonCyclesTheLevelsAndNoneKeepsTheKeywords) {
    Load("KeywordsTest");
    EXPECT_TRUE(engine::RenderSettings::IsKeywordEnabled("BEST_GRAPHICS")) << "Best is applied at start";
    // The steps form a chain: each one presses the text that the step before it left on the
    // button, so they cannot be reordered.
    struct Step {
        const char* pressed;
        bool simple, best;
        const char* shown;
    };
    // None leaves the keywords as Best left them.
    for (const Step& s : {Step{"Best", false, true, "None"}, Step{"None", true, false, "Simple"},
                          Step{"Simple", false, true, "Best"}}) {
        Press(s.pressed);
        EXPECT_EQ(engine::RenderSettings::IsKeywordEnabled("SIMPLE_GRAPHICS"), s.simple) << s.pressed;
        EXPECT_EQ(engine::RenderSettings::IsKeywordEnabled("BEST_GRAPHICS"), s.best) << s.pressed;
        // Press stepped the frame that saw the click. This second frame draws a pass wholly after
        // the level changed, and its text is what is compared.
        Frames(1);
        ASSERT_FALSE(engine::Gui::LastPass().items.empty());
        EXPECT_EQ(engine::Gui::LastPass().items[0].text, s.shown);
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // commas inside the braces.
        EXPECT_EQ(engine::Gui::LastPass().items[0].rect, (engine::GuiRect{10, 35, 150, 30}));
    }
}

TEST_F(TestComponentsTest, ATrajectoryAssetWithoutItsLineHoldsNoneAndSaysSo) {
    TestTrajectoryAsset asset;
    EXPECT_EQ(asset.trajectory(), nullptr) << "no track named";
    // An unnamed track is a silent null. Checking the log here also proves that the one message
    // counted below comes from the second call.
    EXPECT_TRUE(log.empty());
    asset.roadId = "Track_docks";  // no such line on its fixed scene
    EXPECT_EQ(asset.trajectory(), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("[TestTrajectoryAsset]"), std::string::npos);
}

TEST_F(TestComponentsTest, FourHundredNicknamesGoOutInOneMessage) {
    Load("TestNicknameGenerator");
    ASSERT_EQ(log.size(), 1u);
    std::istringstream lines(log[0]);
    int count = 0;
    // getline gives no extra empty line for a closing newline, so the count is 400 with or without
    // one. A blank line in the middle would be counted and reported as empty.
    for (std::string line; std::getline(lines, line);) {
        EXPECT_FALSE(line.empty());
        ++count;
    }
    EXPECT_EQ(count, 400);
}

TEST_F(TestComponentsTest, TheMassiveCarPlaceBuildsItsSixBotsAtTheirPlaces) {
    Load("TestMassiveCarPlace");
    auto* place = TestMassiveCarPlaceController::Instance();
    ASSERT_NE(place, nullptr);
    // Asserted because the loop indexes the cars, the ids and the places with the same six
    // indices.
    ASSERT_EQ(place->cars.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Car& car = *place->cars[i];
        ASSERT_TRUE(car.carData);
        EXPECT_EQ(car.carData->Id, TestMassiveCarPlaceController::kBotIds[i]);
        EXPECT_FALSE(car.carData->Materials.empty()) << "with its look";
        EXPECT_EQ(car.SceneObjectName, "Car [" + std::to_string(i) + "]");
        ASSERT_NE(car.transform(), nullptr);
        // Compared without tolerance and relative to the parent, so the place must arrive in the
        // transform unchanged.
        EXPECT_EQ(car.transform()->localPosition, TestMassiveCarPlaceController::kPlaces[i].position);
    }
    for (const auto& line : log) EXPECT_EQ(line.find("No bot"), std::string::npos) << line;
}

TEST_F(TestComponentsTest, ExitButtonsLoadTheStartUpScene) {
    for (const char* scene : {"TestTouchController", "TestMassiveCarPlace"}) {
        Load(scene);
        // Press compares whole texts, so the markup has to match as well.
        Press("<size=14><color=green>Exit</color></size>");
        // One more frame after the one that saw the click, so that the scene change is done before
        // it is queried.
        Frames(1);
        EXPECT_TRUE(engine().IsSceneLoaded("Startup")) << scene;
        EXPECT_FALSE(engine().IsSceneLoaded(scene)) << scene;
    }
}

TEST_F(TestComponentsTest, TheTouchReadoutListsOneLabelPerFingerBelowTheExit) {
    Load("TestTouchController");
    auto* readout = engine().FindObjectOfType<TestTouchController>();
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(engine::Gui::LastPass().items.size(), 1u) << "nothing fills the map";
    // Entered by hand in place of a real touch, with the map's key equal to the record's own id.
    readout->touches[2] = {2, InputType::SwipeLeft, {1, 2}, {3, 4}};
    Frames(1);
    const auto& items = engine::Gui::LastPass().items;
    ASSERT_EQ(items.size(), 2u);
    // The label leaves 5 free on both sides: a screen 1080 wide gives a width of 1070.
    EXPECT_EQ(items[1].rect, (engine::GuiRect{5, 95, static_cast<float>(engine().device().screenWidth) - 10, 25}));
    EXPECT_NE(items[1].text.find("Id: <b>2</b>"), std::string::npos);
    EXPECT_NE(items[1].text.find("InputType: <color=red>SwipeLeft</color>"), std::string::npos);
}

TEST_F(TestComponentsTest, TheScrollerItemShowsItsIndexAndLogsItsClick) {
    Load("ExampleInfiniteScroller");
    auto* sample = engine().FindObjectOfType<ExampleInfiniteScrollerItem>();
    auto* item = engine().FindObjectOfType<InfiniteScrollerItem>();
    ASSERT_TRUE(sample && item && sample->text);
    EXPECT_EQ(sample->text->text, "0") << "the present index at start";
    // The change is made on the scroller item, not on the sample, so the text can only follow
    // through the sample's subscription.
    item->CallOnChanged(7);
    EXPECT_EQ(sample->text->text, "7");
    sample->OnClick();
    EXPECT_EQ(log.back(), "Click button #7");
    // Only the sample component is destroyed. The item stays alive, so its listeners can still be
    // counted after the frame.
    engine().Destroy(*sample);
    Frames(1);
    EXPECT_EQ(item->OnChanged.ListenerCount(), 0u) << "destroyed, it unsubscribes";
}

TEST_F(TestComponentsTest, TheSpinStageFollowsTheFirstRangeHoldingTheSpeed) {
    TestSpinMaterial spin;
    spin.rimMaterial = std::make_shared<engine::Material>();
    spin.tyreMaterial = std::make_shared<engine::Material>();
    const int stage = engine::Shader::PropertyToID("_Stage");
    // The cases run on one object and their order matters. The speed is in km/h: 54 is 15 metres
    // per second, a bound shared by two ranges, and it counts for the upper one, stage 1. The last
    // case, 1 km/h or about 0.28 metres per second, lies in no range and keeps stage 3 from the
    // case before, while the first case finds no stage set yet and stays at -1.
    struct Case {
        float kmh;
        int stage;
    };
    // In metres per second: 4.9 none, 5 first, 15 second, 49.9 third, 50 and above fourth.
    for (const Case& c : {Case{4.9f * 3.6f, -1}, Case{5 * 3.6f, 0}, Case{15 * 3.6f, 1}, Case{49.9f * 3.6f, 2},
                          Case{50 * 3.6f, 3}, Case{3000, 3}, Case{1, 3}}) {
        spin.speed = c.kmh;
        spin.Step(0.01f);
        EXPECT_EQ(spin.spinStage, c.stage) << c.kmh << " km/h";
        if (c.stage >= 0) {
            EXPECT_FLOAT_EQ(spin.rimMaterial->GetFloat(stage), static_cast<float>(c.stage)) << c.kmh;
        }
    }
    // A range includes its lower bound and excludes its upper one, so neighbours that share a
    // bound never both hold a speed.
    EXPECT_FALSE((Range{5, 15}.Contains(15)));
    EXPECT_TRUE((Range{5, 15}.Contains(5)));

    TestSpinMaterial turn;
    // The rim material stays null here, so Step has to work with the tyre alone.
    turn.tyreMaterial = std::make_shared<engine::Material>();
    turn.speed = 3.6f * 0.35f;  // one wheel radius per second: one radian per second
    turn.Step(1);
    EXPECT_NEAR(turn.currentSpinAngle, 57.29578f, 1e-3f);
    // The tyre's move is the turned share of a whole turn: 1 radian of about 6.283 is about 0.159.
    EXPECT_NEAR(turn.tyreMaterial->GetFloat(engine::Shader::PropertyToID("_Move")), 1 / (2 * 3.14159265f), 1e-5f);
    turn.Step(6);  // 7 radians: past a whole turn
    // 7 radians are about 401.07 degrees, which wraps to about 41.07.
    EXPECT_NEAR(turn.currentSpinAngle, std::fmod(7 * 57.29578f, 360.0f), 1e-2f);
}

TEST_F(TestComponentsTest, TheTestWheelSwitchesItsDetailAndStageByAngularSpeed) {
    Load("TestWheels");
    auto* wheel = engine().FindObjectOfType<TestWheelsController>();
    ASSERT_NE(wheel, nullptr);
    // The bounds belong to the faster side: 89 still shows the detailed disk and 90 does not, 179
    // is stage 0 and 180 is stage 1.
    struct Case {
        float w;  // degrees per second
        bool lod1;
        int stage;
    };
    for (const Case& c : {Case{89, true, 0}, Case{90, false, 0}, Case{179, false, 0}, Case{180, false, 1},
                          Case{360, false, 2}, Case{540, false, 3}}) {
        // Turns the wanted angular speed back into the linear speed the wheel takes. With a radius
        // of 0.35, for example, 90 degrees per second is about 0.55.
        wheel->speed = c.w * wheel->wheelRadius / 57.29578f;
        wheel->Step(0.02f);
        EXPECT_NEAR(wheel->w, c.w, 1e-2f);
        EXPECT_EQ(wheel->diskLOD1->activeSelf(), c.lod1) << c.w;
        EXPECT_EQ(wheel->diskLOD2->activeSelf(), !c.lod1) << c.w;
        EXPECT_EQ(wheel->diskFAKE->activeSelf(), !c.lod1) << c.w;
        EXPECT_EQ(wheel->stage, c.stage) << c.w;
        // Compared with the wheel's own figure, not the case's, so rounding in the conversion
        // above plays no part. At 180 the disk gets -180 and the tyre -90.
        EXPECT_FLOAT_EQ(wheel->diskSpinMat->GetFloat(engine::Shader::PropertyToID("_RotationSpeed")), -wheel->w);
        EXPECT_FLOAT_EQ(wheel->tyreSpinMat->GetFloat(engine::Shader::PropertyToID("_MoveSpeedY")), -0.5f * wheel->w);
    }
}

TEST_F(TestComponentsTest, VertexColourPaintsOnceAndMeshInfoCountsEveryArray) {
    Load("TestVertexColor");
    auto* paint = engine().FindObjectOfType<TestVertexColor>();
    ASSERT_TRUE(paint && paint->mesh);
    ASSERT_EQ(paint->mesh->colors32.size(), 4u);
    EXPECT_EQ(paint->mesh->colors32[3], (engine::Color{1, 0, 1, 1}.ToColor32()));
    paint->color = engine::Color::White();
    // Emptying the array makes painting visible: it holds four colours again if OnValidate painted
    // and stays empty if it did not.
    paint->mesh->colors32.clear();
    paint->OnValidate();
    EXPECT_EQ(paint->mesh->colors32.size(), 4u) << "a new colour paints again";
    paint->mesh->colors32.clear();
    paint->OnValidate();
    EXPECT_TRUE(paint->mesh->colors32.empty()) << "the colour already written is not painted again";

    engine::Mesh mesh;
    mesh.vertices = {{1, 2, 3}, {0, 0.5f, 0}};
    mesh.uv2 = {{0, 0}};
    mesh.tangents = {{1, 0, 0, 1}, {1, 0, 0, -1}};
    // The count called tris is the number of indices, so this single triangle reads as 3.
    mesh.triangles = {0, 1, 0};
    EXPECT_EQ(GetMeshInfo::CountsLine(mesh), "vertices: 2, uv: 0, uv2: 1, normals: 0, tangents: 2, colors: 0, tris: 3");
    EXPECT_EQ(GetMeshInfo::DataLine(mesh),
              "Vertices - (1.0, 2.0, 3.0), (0.0, 0.5, 0.0)\r\nNormals - \r\nUVs - \r\nTriangles - 0, 1, 0");
}

TEST_F(TestComponentsTest, GizmoOutlinesJoinTheirCornersInOrder) {
    // The offset from the pivot is (1, 0, 0). A quarter turn about y moves it onto the z axis,
    // which gives (1, 0, 1) or (1, 0, -1). The sign is left open by the absolute value below.
    const engine::Vector3 turned =
        DrawGizmoUtils::RotatePointAroundPivot({2, 0, 0}, {1, 0, 0}, engine::Vector3{0, 90, 0});
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    EXPECT_NEAR(std::abs(turned.z), 1, 1e-5f);

    // Lines last one frame, so this starts the count from an empty list.
    Frames(1);
    DrawGizmoUtils::DrawRect({10, 0, 0}, {2, 4}, {1, 0}, engine::Quaternion{});
    // A reference to the live list: the box drawn further down is appended to it, which makes 4 +
    // 12 = 16.
    const auto& lines = engine::Gizmos::Lines();
    ASSERT_EQ(lines.size(), 4u);
    const engine::Vector3 corners[] = {{10, -2, 0}, {10, 2, 0}, {12, 2, 0}, {12, -2, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].from, corners[i]) << i;
        // The remainder closes the ring, as the fourth line runs from corner 3 back to corner 0.
        EXPECT_EQ(lines[i].to, corners[(i + 1) % 4]) << i;
    }

    const engine::Color red{1, 0, 0, 1};
    DrawGizmoUtils::DrawBox({{0, 0, 0}, {1, 2, 3}}, {0, 0, 0}, engine::Quaternion{}, red);
    ASSERT_EQ(lines.size(), 16u) << "twelve edges";
    float length = 0;
    // Starts after the rectangle's four lines. A box of 1 by 2 by 3 has four edges of each length,
    // 24 in all, and the sum holds in whatever order they are drawn.
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const engine::Vector3 d = lines[i].to - lines[i].from;
        length += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        EXPECT_EQ(lines[i].color, red);
    }
    EXPECT_NEAR(length, 4 * (1 + 2 + 3), 1e-4f);
    Frames(1);
    EXPECT_TRUE(engine::Gizmos::Lines().empty()) << "lines last one frame";
}

}  // namespace
