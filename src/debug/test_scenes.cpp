/** @file test_scenes.cpp The testers' scenes that carry one test component each; no screen opens them. */
#include "debug/test_scenes.h"

#include "debug/car_builder.h"
#include "debug/example_infinite_scroller_item.h"
#include "debug/get_mesh_info.h"
#include "debug/keywords_test.h"
#include "debug/test_massive_car_place_controller.h"
#include "debug/test_minimap.h"
#include "debug/test_nickname_generator.h"
#include "debug/test_spin_material.h"
#include "debug/test_touch_controller.h"
#include "debug/test_vertex_color.h"
#include "debug/test_wheels_controller.h"
#include "engine/engine.h"
#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/mesh_renderer.h"
#include "engine/ui/ui_builder.h"
#include "ui/lists/infinite_scroller_item.h"

namespace TestScenes {

namespace {
// Gives the engine one builder function per tester scene, each of which creates the objects and
// components that its test needs. Register first stores the name of the exit scene in a
// function-local static, which is "Main" until then, and ExitScene reads it back for the exit
// buttons. The static is created on first use, so it does not depend on the order in which other
// globals are initialised. Builders make their meshes and materials afresh on each run, so scenes
// share none of them.
std::string& Exit() {
    static std::string scene = "Main";
    return scene;
}

// A unit quad with its normals and texture coordinates.
std::shared_ptr<engine::Mesh> Quad() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // One normal for each of the four vertices, all towards -z.
    mesh->normals.assign(4, {0, 0, -1});
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Two triangles that share the diagonal from vertex 0 to 2. Their winding agrees with the
    // normals: for 0, 2, 1 the cross product (1,1,0) x (1,0,0) is (0,0,-1). Reordering the indices
    // would turn a face away from its normals.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}
}  // namespace

const std::string& ExitScene() { return Exit(); }

void Register(engine::Engine& engine, const std::string& exitScene) {
    // A later call replaces the name for all exit buttons, as they read it through ExitScene.
    Exit() = exitScene;
    engine.RegisterScene("KeywordsTest", [](engine::Engine& e, engine::Scene&) { e.CreateObject("KeywordsTest").AddComponent<KeywordsTest>(); });
    engine.RegisterScene("TestNicknameGenerator", [](engine::Engine& e, engine::Scene&) {
        e.CreateObject("TestNicknameGenerator").AddComponent<TestNicknameGenerator>();
    });
    engine.RegisterScene("TestTouchController", [](engine::Engine& e, engine::Scene&) {
        e.CreateObject("TestTouchController").AddComponent<TestTouchController>();
    });
    engine.RegisterScene("TestMinimap", [](engine::Engine& e, engine::Scene&) { e.CreateObject("TestMinimap").AddComponent<TestMinimap>(); });
    engine.RegisterScene("ExampleInfiniteScroller", [](engine::Engine& e, engine::Scene&) {
        // The list item and its label are added first, so they are already on the object when the
        // example component joins it.
        engine::GameObject& item = e.CreateObject("Item");
        item.AddComponent<InfiniteScrollerItem>();
        engine::ui::AddLabel(item, "Text");
        item.AddComponent<ExampleInfiniteScrollerItem>();
    });
    engine.RegisterScene("TestMassiveCarPlace", [](engine::Engine& e, engine::Scene&) {
        e.CreateObject("CarPlace").AddComponent<TestMassiveCarPlaceController>();
    });
    engine.RegisterScene("CarBuilder", [](engine::Engine& e, engine::Scene&) { e.CreateObject("CarBuilder").AddComponent<CarBuilder>(); });
    engine.RegisterScene("TestSpinMaterial", [](engine::Engine& e, engine::Scene&) {
        auto& spin = e.CreateObject("Wheel").AddComponent<TestSpinMaterial>();
        // TestSpinMaterial::Step skips a null material, so both are needed for the test to drive
        // anything.
        spin.rimMaterial = std::make_shared<engine::Material>("Rim");
        spin.tyreMaterial = std::make_shared<engine::Material>("Tyre");
    });
    engine.RegisterScene("TestWheels", [](engine::Engine& e, engine::Scene&) {
        engine::GameObject& wheel = e.CreateObject("Wheel");
        auto& test = wheel.AddComponent<TestWheelsController>();
        // The parts are children of the wheel, and the component reaches them through handles.
        // TestWheelsController::Step passes over a handle that yields no object.
        test.diskLOD1 = e.CreateObject("DiskLOD1", &wheel).GetHandle();
        test.diskLOD2 = e.CreateObject("DiskLOD2", &wheel).GetHandle();
        test.diskFAKE = e.CreateObject("DiskFAKE", &wheel).GetHandle();
        test.tyre = e.CreateObject("Tyre", &wheel).GetHandle();
        test.diskMat = std::make_shared<engine::Material>("Disk");
        test.diskSpinMat = std::make_shared<engine::Material>("DiskSpin");
        test.tyreSpinMat = std::make_shared<engine::Material>("TyreSpin");
    });
    // These two scenes differ only in the last component. Each builder holds its own std::string
    // copy of the name, because the loop variable is gone by the time a scene is built later.
    for (const char* name : {"TestVertexColor", "GetMeshInfo"})
        engine.RegisterScene(name, [name = std::string(name)](engine::Engine& e, engine::Scene&) {
            engine::GameObject& object = e.CreateObject(name);
            // TestVertexColor::Start takes its mesh from the renderer on the same object. A new
            // quad per build keeps its painted colours out of the other scene.
            object.AddComponent<engine::MeshRenderer>().mesh = Quad();
            if (name == "TestVertexColor") object.AddComponent<TestVertexColor>();
            else object.AddComponent<GetMeshInfo>();
        });
}

}  // namespace TestScenes
