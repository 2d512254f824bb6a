/** @file prerender_race_car_place_controller.cpp Staging and shooting the pre-start picture. */
#include "car/look/places/prerender_race_car_place_controller.h"

#include "car/look/car_painter.h"
#include "car/look/places/car_place_utils.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "core/layers.h"
#include "core/resources_manager.h"
#include "engine/light.h"

namespace {

using Slot = PrerenderRaceCarPlaceController::Slot;
using Preset = PrerenderRaceCarPlaceController::Preset;

// Cars side by side on lanes 3.5 m apart, the player in the middle lane or the left one.
std::vector<Slot> Abreast(int cars) {
    // At least one car is required, because slots[0] is accessed below even if the loop added
    // nothing.
    std::vector<Slot> slots;
    // Centres the row on x = 0: four cars start at -(3 * 3.5) / 2 = -5.25 and go on to -1.75, 1.75
    // and 5.25.
    const float first = -(cars - 1) * 3.5f / 2;
    // Slots are filled from left to right, then index cars / 2 is swapped to the front. With three
    // cars the player gets x = 0, with four x = 1.75; a single car is swapped with itself.
    for (int i = 0; i < cars; ++i) slots.push_back({first + 3.5f * i, 0});
    // the player's slot first: the middle one
    std::swap(slots[0], slots[static_cast<std::size_t>(cars / 2)]);
    return slots;
}

// A line of cars behind the player's, each one a car length further back.
std::vector<Slot> Train(int cars) {
    std::vector<Slot> slots;
    // Three cars stand at z = 0, -5.5 and -11, so the player's slot is already first and needs no
    // swap.
    for (int i = 0; i < cars; ++i) slots.push_back({0, -5.5f * i});
    return slots;
}

}  // namespace

const std::vector<Preset>& PrerenderRaceCarPlaceController::Presets() {
    // Built once on first use and constant afterwards, so references and pointers to its elements
    // stay valid. The first entry doubles as the fallback of FindPreset, so reordering the list
    // changes what an unknown name gets.
    static const std::vector<Preset> presets{
        {"CrowdRaces4", Abreast(4), 16},   {"CrowdRaces2", Abreast(2), 12},  {"CrowdRaces3", Abreast(3), 14},
        {"CrowdRaces5", Abreast(5), 20},   {"TimeTrials2", Abreast(2), 12},  {"TimeLimit", Abreast(1), 10},
        {"DragRacers2", Abreast(2), 12},   {"DragRacers3", Abreast(3), 14},  {"DragRacers4", Abreast(4), 16},
        {"DriftTrains2", Train(2), 16},    {"DriftTrains3", Train(3), 20},   {"DragNrace", Abreast(4), 16},
        {"DragNRace", Abreast(4), 16},     {"DriftTrains2F", Train(2), 16},  {"DriftTrains3F", Train(3), 20},
        {"DriftTrains4F", Train(4), 24},
    };
    return presets;
}

// The comparison is exact and case-sensitive, which is why "DragNrace" and "DragNRace" each have
// an entry. The returned reference points into the static list and may be kept.
const Preset& PrerenderRaceCarPlaceController::FindPreset(const std::string& name) {
    for (const Preset& p : Presets())
        if (p.name == name) return p;
    Console::Warning("[PrerenderRaceCarPlaceController] no staging preset \"" + name + "\"; \"" + Presets().front().name + "\"");
    return Presets().front();
}

void PrerenderRaceCarPlaceController::RegisterTemplate(engine::Engine& engine) {
    // The builder runs later than this call, so it asks for the current engine instead of
    // capturing the reference passed in.
    engine.resources().RegisterTemplate(ResourcesManager::ToPath(kTemplatePath, {kTemplateName}), [](engine::GameObject& root) {
        auto& camera = engine::Engine::Current().CreateObject("PrerenderRaceCamera", &root).AddComponent<engine::Camera>();
        camera.cullingMask = Layers::PRERENDERS >= 0 ? 1 << Layers::PRERENDERS : 0;
        engine::Engine::Current().CreateObject("PrerenderRaceLight", &root).AddComponent<engine::Light>();
        root.AddComponent<PrerenderRaceCarPlaceController>().camera = camera.GetHandle<engine::Camera>();
    });
}

void PrerenderRaceCarPlaceController::Awake() {
    if (Layers::PRERENDERS < 0) return;
    engine::Handle<PrerenderRaceCarPlaceController> self = GetHandle<PrerenderRaceCarPlaceController>();
    renderer_ = engine::Camera::AddRenderer(1 << Layers::PRERENDERS, [self](const engine::Camera& camera, engine::RenderTexture& target) {
        auto* place = self.Get();
        // shooting_ is set only around the shot, so a render at another time paints nothing. The
        // camera is compared because the other prerender place registers for the same layer.
        if (!place || !place->shooting_ || &camera != place->camera.Get()) return;
        std::vector<CarPainter::TopSlot> slots;
        // Car i belongs to slot i, and the loop stops at the shorter list, so a race with fewer
        // cars than slots leaves the last slots empty.
        for (std::size_t i = 0; i < place->stagedCars.size() && i < place->shooting_->slots.size(); ++i)
            slots.push_back({place->stagedCars[i].get(), place->shooting_->slots[i].x, place->shooting_->slots[i].z});
        CarPainter::PaintTop(slots, place->shooting_->metresAcross, target);
    });
}

void PrerenderRaceCarPlaceController::OnDestroy() {
    if (renderer_) engine::Camera::RemoveRenderer(renderer_);
    renderer_ = 0;
    Clear();
}

// Resets shooting_ together with the cars, which ends the renderer's work until the next shot. It
// may be called with nothing staged, and Shot does so before it begins.
void PrerenderRaceCarPlaceController::Clear() {
    for (auto& car : stagedCars) CarPlaceUtils::Remove(car);
    stagedCars.clear();
    shooting_ = nullptr;
}

// Puts the player in front, since slot 0 is the player's, and passes on to the other overload.
// With no co_yield of its own it is a plain function that returns the other's routine.
engine::Routine PrerenderRaceCarPlaceController::Shot(std::shared_ptr<DataModel::CarData> player,
                                                      std::vector<std::shared_ptr<DataModel::CarData>> rivals, std::string presetName) {
    std::vector<std::shared_ptr<DataModel::CarData>> cars;
    cars.push_back(std::move(player));
    for (auto& rival : rivals) cars.push_back(std::move(rival));
    return Shot(std::move(cars), std::move(presetName));
}

// The parameters are taken by value because the routine is suspended during the delay, when the
// caller's own objects may be gone. Old cars are cleared first, so a new shot doesn't mix with
// what an earlier one staged.
engine::Routine PrerenderRaceCarPlaceController::Shot(std::vector<std::shared_ptr<DataModel::CarData>> raceCars, std::string presetName) {
    // Both hooks are optional: calling an empty std::function would throw, and without the second
    // one startTime keeps its last value.
    if (hooks.clearCars) hooks.clearCars();
    if (hooks.getStartTime) startTime = hooks.getStartTime();
    Clear();
    const Preset& preset = FindPreset(presetName);
    std::vector<std::shared_ptr<DataModel::CarData>> cars;
    // Null records are dropped and later cars move up: a player, a null and a rival put that rival
    // in slot 1.
    for (auto& car : raceCars)
        if (car) cars.push_back(car);
    // Cutting the list here keeps preset.slots[i] in range below: five cars with "DragRacers2"
    // leave the first two.
    if (cars.size() > preset.slots.size()) cars.resize(preset.slots.size());
    CarVisualSettings settings = CarPlaceUtils::ShowSettings(0, 512);
    settings.isCreateVinylCache = false;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        auto car = CarPlaceUtils::Place(std::make_shared<GarageCar>(*cars[i], settings), gameObject());
        // Place resets the transform to the origin, so the slot's position has to be set after it.
        if (auto* t = car->transform()) t->localPosition = {preset.slots[i].x, 0, preset.slots[i].z};
        stagedCars.push_back(std::move(car));
    }
    co_yield engine::WaitForSeconds(kShotDelay);
    // Set only after the delay, so that a render during the wait finds no preset and paints
    // nothing.
    shooting_ = &preset;
    if (engine::Camera* cam = camera.Get()) {
        auto target = std::make_shared<engine::RenderTexture>(kPictureSize, kPictureSize, 24);
        cam->targetTexture = target;
        cam->Render();
        // The camera lets go of the texture, while the local pointer keeps it alive until its
        // pixels are copied.
        cam->targetTexture = nullptr;
        auto picture = engine::Texture2D::Create(kPictureSize, kPictureSize);
        picture->name = kCacheKey;
        picture->pixels = target->pixels();
        CacheManager::AddObject(kCacheKey, picture);
    } else {
        Console::Warning("[PrerenderRaceCarPlaceController] no camera; no pre-start picture");
    }
    // Also reached without a camera, so the staged cars are removed whether or not a picture was
    // made.
    Clear();
}
