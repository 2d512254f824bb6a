/** @file car.cpp Assembly of a car from its record, its rebuilds and its own events. */
#include "car/look/car.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "car/drive/nitro_active_event.h"
#include "car/look/car_events.h"
#include "car/look/car_materials.h"
#include "car/look/car_number.h"
#include "car/look/car_parts.h"
#include "car/look/car_settings_observer.h"
#include "car/look/vinyl_texture_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "core/shader_constants.h"
#include "engine/engine.h"
#include "engine/light.h"
#include "engine/mesh_renderer.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

using DataModel::ExternalPartType;
using DataModel::MaterialType;
using DataModel::VinylTargetType;

// These names are matched against the layout's place types and the configuration rows' typeId, so
// changing a spelling here stops parts of that type from being found.
constexpr std::pair<ExternalPartType, const char*> kPartNames[] = {
    {ExternalPartType::pillar, "pillar"},   {ExternalPartType::bumperF, "bumperF"}, {ExternalPartType::bumperR, "bumperR"},
    {ExternalPartType::lightF, "lightF"},   {ExternalPartType::lightR, "lightR"},   {ExternalPartType::interior, "interior"},
    {ExternalPartType::mirrors, "mirrors"}, {ExternalPartType::glass, "glass"},     {ExternalPartType::exhaust, "exhaust"},
    {ExternalPartType::board, "board"},     {ExternalPartType::disk, "disk"},       {ExternalPartType::tyre, "tyre"},
    {ExternalPartType::brakeF, "brakeF"},   {ExternalPartType::brakeR, "brakeR"},   {ExternalPartType::frame, "frame"},
};

// Types that are not in the table, such as undefined and all, come back as "undefined".
std::string PartTypeName(ExternalPartType type) {
    for (const auto& [t, name] : kPartNames)
        if (t == type) return name;
    return "undefined";
}

engine::Vector3 ToVector(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

// Returns null both when the configurations are not loaded and when no row has the id. The pointer
// refers into the configuration's own list, so it must not outlive it.
const ExternalPartConfig* FindPartRow(const std::string& id) {
    if (!GlobalData::Configurations) return nullptr;
    for (const auto& row : GlobalData::Configurations->ExternalParts)
        if (row.id == id) return &row;
    return nullptr;
}

// The wheels and the glass are built apart from the other elements.
bool IsElementPart(ExternalPartType type) {
    // undefined and all are not places on a car, so they are shut out along with the parts that
    // are built apart.
    return type != ExternalPartType::disk && type != ExternalPartType::tyre && type != ExternalPartType::glass &&
           type != ExternalPartType::undefined && type != ExternalPartType::all;
}

}  // namespace

// Copies the record, so later changes to the caller's object do not reach this car. The other
// constructor shares the record instead, and its owner can change it and then call one of the
// rebuild methods.
Car::Car(const DataModel::CarData& data, const CarVisualSettings& settings)
    : Car(std::make_shared<DataModel::CarData>(data), settings) {}

// A null record is replaced by an empty one, which lets the other methods read carData without a
// null test.
Car::Car(std::shared_ptr<DataModel::CarData> data, const CarVisualSettings& settings)
    : carData(data ? std::move(data) : std::make_shared<DataModel::CarData>()), carDefaultSettings(settings) {
    idleSmokeOn_ = settings.idleSmoke;
}

Car::~Car() { Destroy(); }

// Names the car in warnings. An empty record gives "car ? (no model)".
std::string Car::Owner() const {
    return "car " + (carData->Id.empty() ? std::string("?") : carData->Id) + " (" + carData->Model.value_or("no model") + ")";
}

engine::GameObject& Car::Child(engine::GameObject& parent, const std::string& name) {
    return engine::Engine::Current().CreateObject(name, &parent);
}

// Builds the whole car from its record and can be called again, since it first takes down what an
// earlier call built. The order matters: materials come before the objects that are given them,
// and the visual mode, vinyls and switches come after, because they work on finished objects and
// materials.
void Car::Compile() {
    Destroy();
    const CarConfig* config = ConfigurationsExtensions::GetStockConfiguration(*carData);
    if (!config) Console::Warning("[Car] " + Owner() + ": unknown model; built with the default layout");
    // An unknown model and a model whose layout will not load both end in the default layout, with
    // a different warning for each, so a car is built either way.
    std::optional<CarLayout> layout = config ? CarLayout::Load(config->resource) : std::nullopt;
    if (config && !layout) Console::Warning("[Car] " + Owner() + ": no usable layout at \"" + config->resource + "\"; default layout");
    layout_ = layout ? *layout : CarLayout::Default();
    // Tested here because clamp, which BuildMaterials applies later, would let a NaN through to
    // the shadow material.
    if (!std::isfinite(carDefaultSettings.shadowTransparent)) carDefaultSettings.shadowTransparent = 0.3f;
    // Corrects the settings in place, so VinylResolution later returns a usable size. For example
    // 8 and 8192 both become 1024, while 16 and 4096 are kept.
    for (int* resolution : {&carDefaultSettings.bodyTextureResolution, &carDefaultSettings.glassTextureResolution})
        if (*resolution < 16 || *resolution > 4096) {
            Console::Warning("[Car] " + Owner() + ": texture resolution " + std::to_string(*resolution) + " out of range; 1024");
            *resolution = 1024;
        }

    engine::Engine& engine = engine::Engine::Current();
    engine.BeginBuild();
    engine::GameObject& root = engine.CreateObject(SceneObjectName);
    root_ = root.GetHandle();
    BuildMaterials();
    BuildElements();
    BuildWheels();
    BuildLights();
    BuildShadows();
    BuildEffects();
    // The observer holds a plain pointer back to this car, which Destroy has to clear.
    root.AddComponent<CarSettingsObserver>().car = this;
    engine.EndBuild();
    // Runs before the vinyls are merged, because the merge takes its background from the
    // material's colour, and a ghost mode changes that colour and its alpha.
    ApplyVisualMode();
    // The listeners are added once, but the switch flags they set are kept in the car, so a second
    // build shows the lights and smoke as they stood.
    ListenToOwnEvents();
    RecreateVinyls(carDefaultSettings.isCreateVinylCache);
    SetSteerAngle(carDefaultSettings.defaultSteerAngle);
    // The new objects do not know the car's flags or the player's settings yet; this pass brings
    // them into line before OnCompiled is called.
    RefreshSwitches();
    OnCompiled();
}

void Car::Parent(engine::GameObject* parent) {
    // Does nothing before Compile, as there is no scene object to attach; a parent has to be set
    // again after a rebuild, which makes a new root.
    if (root_) root_->SetParent(parent);
}

// Takes down the scene object and drops the car's own references to its materials and textures. It
// can be called on a car that was never built, and both the destructor and Compile rely on that.
void Car::Destroy() {
    if (engine::GameObject* root = root_.Get()) {
        // The observer may still exist after this call, so it must lose its pointer before the car
        // goes away or is rebuilt.
        if (auto* observer = root->GetComponent<CarSettingsObserver>()) observer->car = nullptr;
        root->SetActive(false);
        // During shutdown the engine may already be gone, and then there is nobody to hand the
        // object to.
        if (engine::Engine::Exists()) engine::Engine::Current().Destroy(*root);
    }
    root_.Reset();
    body_.Reset();
    wheelsRoot_.Reset();
    components.clear();
    controlComp = nullptr;  // the driving components go with the scene object
    materials_.clear();
    shadowMaterial_.reset();
    plateTexture_.reset();
    vinylTextures_.clear();
}

// Lists the body first and then its children that are elements. The plate is left out, as it
// carries no CarElement; the glass is included. Empty before the car is built.
std::vector<engine::GameObject*> Car::elements() const {
    std::vector<engine::GameObject*> found;
    if (!body_) return found;
    found.push_back(body_.Get());
    for (engine::GameObject* child : body_->children())
        if (auto* e = child->GetComponent<CarElement>(); e && !e->isBody) found.push_back(child);
    return found;
}

std::vector<engine::GameObject*> Car::wheels() const {
    return wheelsRoot_ ? wheelsRoot_->children() : std::vector<engine::GameObject*>{};
}

// Null for a type that was not built, and for all types before Compile or after Destroy, so
// callers test the result.
std::shared_ptr<engine::Material> Car::GetMaterial(MaterialType type) const {
    auto it = materials_.find(type);
    return it == materials_.end() ? nullptr : it->second;
}

// Null has two causes here: the target was never merged, or it was merged and has no vinyls.
std::shared_ptr<engine::Texture2D> Car::vinylTexture(VinylTargetType target) const {
    auto it = vinylTextures_.find(target);
    return it == vinylTextures_.end() ? nullptr : it->second;
}

// Hands out weak references, so holding the list does not keep the assets alive and a caller can
// see when they are released. Vinyl targets without a texture are skipped.
std::vector<std::weak_ptr<engine::Asset>> Car::OwnedAssets() const {
    std::vector<std::weak_ptr<engine::Asset>> assets;
    for (const auto& [type, m] : materials_) assets.push_back(m);
    if (shadowMaterial_) assets.push_back(shadowMaterial_);
    if (plateTexture_) assets.push_back(plateTexture_);
    for (const auto& [target, t] : vinylTextures_)
        if (t) assets.push_back(t);
    return assets;
}

// --- assembly ---------------------------------------------------------------------------------

void Car::BuildMaterials() {
    for (MaterialType type : {MaterialType::body, MaterialType::brakes, MaterialType::decor, MaterialType::exhaust,
                              MaterialType::glass, MaterialType::interior, MaterialType::lights, MaterialType::lights_glass,
                              MaterialType::number, MaterialType::rim}) {
        // Stays null when the record has no entry for the type, and Create is called all the same.
        // If the record lists a type twice, the last entry wins.
        const DataModel::MaterialData* data = nullptr;
        for (const auto& m : carData->Materials)
            if (m.Type == type) data = &m;
        materials_[type] = CarMaterials::Create(type, data, Owner());
    }
    shadowMaterial_ = std::make_shared<engine::Material>("Car/Shadow");
    shadowMaterial_->name = "Car/Shadow";
    // The same clamped value goes into both the alpha property and the colour's alpha, so the two
    // agree; a setting of 1.4 becomes 1.
    shadowMaterial_->SetFloat(ShaderConstants::ALPHA_PROP_ID, std::clamp(carDefaultSettings.shadowTransparent, 0.0f, 1.0f));
    shadowMaterial_->SetColor(ShaderConstants::COLOR_PROP_ID, {0, 0, 0, std::clamp(carDefaultSettings.shadowTransparent, 0.0f, 1.0f)});
}

// Parts without a case of their own, such as bumpers, mirrors and pillars, share the body material
// and so change with the body paint.
std::shared_ptr<engine::Material> Car::ElementMaterial(ExternalPartType type) const {
    switch (type) {
        case ExternalPartType::lightF:
        case ExternalPartType::lightR: return GetMaterial(MaterialType::lights);
        case ExternalPartType::interior: return GetMaterial(MaterialType::interior);
        case ExternalPartType::exhaust: return GetMaterial(MaterialType::exhaust);
        case ExternalPartType::brakeF:
        case ExternalPartType::brakeR: return GetMaterial(MaterialType::brakes);
        case ExternalPartType::frame: return GetMaterial(MaterialType::decor);
        case ExternalPartType::glass: return GetMaterial(MaterialType::glass);
        default: return GetMaterial(MaterialType::body);
    }
}

// Picks the part to show: the record's own if it exists and is of the right type, otherwise the
// layout's default. The result is empty when the layout has no place for the type either.
std::string Car::PartIdOf(ExternalPartType type) const {
    const std::string typeName = PartTypeName(type);
    std::string fallback;
    for (const auto& place : layout_.parts)
        if (place.type == typeName) fallback = place.defaultPart;
    // The first entry of the type that has an id decides. If that id is unknown or belongs to
    // another type, the search ends with a warning and the default, and later entries are not
    // tried.
    for (const auto& part : carData->ExternalParts) {
        if (part.PartType != type || !part.PartId) continue;
        const ExternalPartConfig* row = FindPartRow(*part.PartId);
        if (row && row->typeId == typeName) return *part.PartId;
        Console::Warning("[Car] " + Owner() + ": no " + typeName + " part \"" + *part.PartId + "\"; model default");
        break;
    }
    return fallback;
}

// Needs body_ and the materials to exist. A type without a place in the layout is still built, but
// keeps the position a new object has.
void Car::BuildElement(const DataModel::ExternalPartData& part) {
    const std::string id = PartIdOf(part.PartType);
    // Named after the part, or after its type when no part id was found, so the object is not left
    // without a name.
    engine::GameObject& object = Child(*body_, id.empty() ? PartTypeName(part.PartType) : id);
    for (const auto& place : layout_.parts)
        if (place.type == PartTypeName(part.PartType)) object.transform().localPosition = ToVector(place.position);
    auto& element = object.AddComponent<CarElement>();
    element.partType = part.PartType;
    element.partId = id;
    object.AddComponent<engine::MeshRenderer>().SetMaterial(ElementMaterial(part.PartType));
}

void Car::BuildElements() {
    engine::GameObject& body = Child(*root_, "Body");
    body_ = body.GetHandle();
    auto& element = body.AddComponent<CarElement>();
    element.isBody = true;
    body.AddComponent<engine::MeshRenderer>().SetMaterial(GetMaterial(MaterialType::body));
    // Remembers the types already built, so a record that lists bumperF twice yields one front
    // bumper, and the defaults below fill only the places still empty.
    std::vector<ExternalPartType> built;
    for (const auto& part : carData->ExternalParts)
        if (IsElementPart(part.PartType) && std::find(built.begin(), built.end(), part.PartType) == built.end()) {
            BuildElement(part);
            built.push_back(part.PartType);
        }
    // the model's default for every place the record leaves out
    for (const auto& place : layout_.parts)
        for (const auto& [type, name] : kPartNames)
            if (place.type == name && IsElementPart(type) && std::find(built.begin(), built.end(), type) == built.end()) {
                // The record has no entry of this type, so PartIdOf falls through to the layout's
                // default part.
                BuildElement(DataModel::ExternalPartData(std::nullopt, type));
                built.push_back(type);
            }

    // Made whether or not the record or the layout mentions glass; ApplyNewElement later changes
    // only its part id and keeps this object.
    engine::GameObject& glass = Child(body, "Glass");
    auto& glassElement = glass.AddComponent<CarElement>();
    glassElement.partType = ExternalPartType::glass;
    glassElement.partId = PartIdOf(ExternalPartType::glass);
    glass.AddComponent<engine::MeshRenderer>().SetMaterial(GetMaterial(MaterialType::glass));

    engine::GameObject& plate = Child(body, "Plate");
    plate.transform().localPosition = ToVector(layout_.plate);
    plate.AddComponent<engine::MeshRenderer>().SetMaterial(GetMaterial(MaterialType::number));
    // Draws the plate's texture and sets it on the number material, which BuildMaterials has
    // already made.
    UpdateCarNumber();
}

// Creates one object per wheel place, in the layout's order. UpdateWheelsParams pairs wheels with
// places by index, so that order must be kept.
void Car::BuildWheels() {
    engine::GameObject& wheels = Child(*root_, "Wheels");
    wheelsRoot_ = wheels.GetHandle();
    for (const auto& place : layout_.wheels) {
        // The sign of x decides the side: -0.8 is left, while 0.8 and exactly 0 are right. It also
        // sets the name, so a front wheel at -0.8 becomes "WheelFL".
        const bool left = place.position[0] < 0;
        engine::GameObject& wheel = Child(wheels, std::string("Wheel") + (place.front ? "F" : "R") + (left ? "L" : "R"));
        auto& w = wheel.AddComponent<CarWheel>();
        w.front = place.front;
        w.left = left;
        engine::GameObject& detailed = Child(wheel, "Detailed");
        Child(detailed, "Rim").AddComponent<engine::MeshRenderer>().SetMaterial(GetMaterial(MaterialType::rim));
        Child(detailed, "Tyre").AddComponent<engine::MeshRenderer>().SetMaterial(GetMaterial(MaterialType::interior));
        Child(detailed, "Brake").AddComponent<engine::MeshRenderer>().SetMaterial(GetMaterial(MaterialType::brakes));
        engine::GameObject& low = Child(wheel, "LowDetail");
        Child(low, "Rim").AddComponent<engine::MeshRenderer>().SetMaterial(GetMaterial(MaterialType::rim));
        Child(low, "Tyre").AddComponent<engine::MeshRenderer>().SetMaterial(GetMaterial(MaterialType::interior));
        // Both levels of detail are built, but the low one starts hidden so that the two are not
        // drawn over each other.
        low.SetActive(false);
    }
    UpdateWheelsParams();
}

void Car::BuildLights() {
    engine::GameObject& lights = Child(*root_, "Lights");
    const CarLightMode mode = carDefaultSettings.carLightMode;
    for (const auto& place : layout_.lights) {
        // Whatever is neither "front" nor "rear" counts as a parking light.
        const CarLightTypes type = place.type == "front" ? CarLightTypes::Front
                                   : place.type == "rear" ? CarLightTypes::Rear
                                                          : CarLightTypes::Parking;
        // The setting picks which kinds of light exist at all; a kind left out has no object, so
        // RefreshSwitches cannot turn it on later.
        if (!HasFlag(carDefaultSettings.carLightType, type)) continue;
        const char* name = type == CarLightTypes::Front ? "FrontLight" : type == CarLightTypes::Rear ? "RearLight" : "ParkingLight";
        engine::GameObject& object = Child(lights, name);
        object.transform().localPosition = ToVector(place.position);
        auto& light = object.AddComponent<CarLight>();
        light.type = type;
        light.multiplier = type == CarLightTypes::Front ? carDefaultSettings.multiplerLightF
                           : type == CarLightTypes::Rear ? carDefaultSettings.multiplerLightR
                                                         : 1.0f;
        // Replaced before it is used as the intensity below. A multiplier of 0 is accepted and
        // gives a dark light; -1, 101 and NaN become 1.
        if (!std::isfinite(light.multiplier) || light.multiplier < 0 || light.multiplier > 100) {
            Console::Warning("[Car] " + Owner() + ": light multiplier out of range; 1");
            light.multiplier = 1;
        }
        if (HasFlag(mode, CarLightMode::Glow)) Child(object, "Glow");
        if (HasFlag(mode, CarLightMode::Ground)) Child(object, "Ground");
        if (HasFlag(mode, CarLightMode::Light)) {
            engine::GameObject& source = Child(object, "Light");
            auto& l = source.AddComponent<engine::Light>();
            l.type = engine::LightType::Spot;
            l.intensity = light.multiplier;
            l.color = type == CarLightTypes::Rear ? engine::Color{1, 0.1f, 0.1f, 1} : engine::Color::White();
            // Front lights get a second spot as a child of the first, so switching the first off
            // hides both. RefreshSwitches finds these objects by their names and nesting.
            if (type == CarLightTypes::Front) {
                auto& projected = Child(source, "Projected").AddComponent<engine::Light>();
                projected.type = engine::LightType::Spot;
                projected.intensity = light.multiplier;
            }
        }
        if (HasFlag(mode, CarLightMode::LensFlare)) Child(object, "LensFlare");
    }
}

// Builds both kinds of shadow with one shared material; RefreshSwitches then shows the one whose
// mode equals the game setting.
void Car::BuildShadows() {
    engine::GameObject& shadows = Child(*root_, "Shadows");
    for (auto [mode, name] : {std::pair{CarShadowSettingsMode::Simple, "ShadowSimple"}, std::pair{CarShadowSettingsMode::Best, "ShadowBest"}}) {
        engine::GameObject& object = Child(shadows, name);
        object.AddComponent<CarShadow>().mode = mode;
        object.AddComponent<engine::MeshRenderer>().SetMaterial(shadowMaterial_);
    }
}

// The object names given here are what RefreshSwitches and OnGearShift look for, so a renamed
// object would no longer be switched or played.
void Car::BuildEffects() {
    engine::GameObject& exhaust = Child(*root_, "Exhaust");
    int index = 0;
    for (const auto& place : layout_.exhausts) {
        engine::GameObject& pipe = Child(exhaust, "Exhaust" + std::to_string(index++));
        pipe.transform().localPosition = ToVector(place);
        auto& pop = Child(pipe, "Pop").AddComponent<engine::ParticleSystem>();
        // A pop plays once per gear shift, while the idle smoke below loops until it is stopped.
        pop.loop = false;
        Child(pipe, "IdleSmoke").AddComponent<engine::ParticleSystem>().loop = true;
        Child(pipe, "NitroFlame");
    }
    engine::GameObject& effects = Child(*root_, "Effects");
    for (const auto& place : layout_.wheels) {
        // Only the rear wheels get tyre smoke and skid marks.
        if (place.front) continue;
        const std::string side = place.position[0] < 0 ? "L" : "R";
        engine::GameObject& smoke = Child(effects, "TyreSmoke" + side);
        smoke.transform().localPosition = ToVector(place.position);
        smoke.AddComponent<engine::ParticleSystem>().loop = true;
        engine::GameObject& marks = Child(effects, "Skidmarks" + side);
        marks.transform().localPosition = ToVector(place.position);
        marks.AddComponent<engine::ParticleSystem>().loop = true;
    }
}

// Turns a built car into a ghost by changing its materials, then walks its objects. The materials
// belong to this car alone, so other cars keep their look.
void Car::ApplyVisualMode() {
    const CarVisualMode mode = carDefaultSettings.visualMode;
    if (mode == CarVisualMode::DEFAULT) return;
    for (auto& [type, material] : materials_) {
        material->EnableKeyword(kGhostKeyword);
        material->renderQueue = 3000;  // drawn with the see-through objects
        engine::Color color = mode == CarVisualMode::WHITE_GHOST ? engine::Color::White()
                                                                 : material->GetColor(ShaderConstants::COLOR_PROP_ID);
        // Set for both kinds of colour: the white ghost starts from white, the other modes from
        // the material's own paint, and each ends with the same alpha.
        color.a = kGhostAlpha;
        material->SetColor(ShaderConstants::COLOR_PROP_ID, color);
    }
    // a ghost casts no shadow; an invisible one shows nothing at all
    std::vector<engine::GameObject*> pending{root_.Get()};
    // Walks the tree with a list instead of recursion. The children are added even when their
    // parent was just switched off, so an invisible ghost's renderers are disabled at all depths.
    while (!pending.empty()) {
        engine::GameObject* object = pending.back();
        pending.pop_back();
        if (object->name() == "Shadows") object->SetActive(false);
        // The groups are switched off as a whole. RefreshSwitches changes what lies inside them
        // but not the groups themselves, so they stay hidden after later events.
        if (mode == CarVisualMode::INVISIBLE_GHOTS) {
            if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
            if (object->name() == "Lights" || object->name() == "Exhaust" || object->name() == "Effects") object->SetActive(false);
        }
        for (engine::GameObject* child : object->children()) pending.push_back(child);
    }
}

// --- rebuilds ---------------------------------------------------------------------------------

void Car::ApplyColor(CarMaterialType type) {
    const auto recordType = ToMaterialType(type);
    if (!recordType) return;
    auto material = GetMaterial(*recordType);
    if (!material) return;
    // The colour is read again from the record, so the record must be changed before this is
    // called.
    for (const auto& m : carData->Materials)
        if (m.Type == *recordType) CarMaterials::ApplyColor(*material, m, Owner());
    // The body and glass vinyls are merged over the paint colour, so a new colour needs a new
    // merge. The cache is bypassed: nothing is read from it or written to it.
    if (*recordType == MaterialType::body || *recordType == MaterialType::glass) RecreateVinyls(false);
}

void Car::UpdateBodyPaintType() {
    auto material = GetMaterial(MaterialType::body);
    if (!material) return;
    // Without a body entry in the record, Undefined is what gets applied.
    DataModel::PaintType type = DataModel::PaintType::Undefined;
    for (const auto& m : carData->Materials)
        if (m.Type == MaterialType::body) type = m.PaintType;
    CarMaterials::ApplyBodyPaintType(*material, type);
}

// Applies the decor colour along with its paint type, unlike UpdateBodyPaintType, which leaves the
// colour to ApplyColor.
void Car::UpdateDecorPaintType() {
    auto material = GetMaterial(MaterialType::decor);
    if (!material) return;
    DataModel::PaintType type = DataModel::PaintType::Undefined;
    for (const auto& m : carData->Materials)
        if (m.Type == MaterialType::decor) {
            type = m.PaintType;
            CarMaterials::ApplyColor(*material, m, Owner());
        }
    CarMaterials::ApplyDecorPaintType(*material, type);
}

// Shows a changed part of the record on the built car. Rims and tyres are values on the wheels,
// the glass keeps its object and changes its id, and other parts are removed and built anew.
void Car::ApplyNewElement(ExternalPartType type) {
    if (!body_) return;
    if (type == ExternalPartType::disk || type == ExternalPartType::tyre) {
        UpdateWheelsParams();
        return;
    }
    if (type == ExternalPartType::glass) {
        for (engine::GameObject* child : body_->children())
            if (auto* e = child->GetComponent<CarElement>(); e && e->partType == type) e->partId = PartIdOf(type);
        return;
    }
    for (engine::GameObject* child : body_->children())
        if (auto* e = child->GetComponent<CarElement>(); e && e->partType == type) engine::Engine::Current().DestroyImmediate(*child);
    // Looked up after the old object is gone. If the record no longer has the type, an entry
    // without an id makes BuildElement use the layout's default.
    const DataModel::ExternalPartData* part = nullptr;
    for (const auto& p : carData->ExternalParts)
        if (p.PartType == type) part = &p;
    BuildElement(part ? *part : DataModel::ExternalPartData(std::nullopt, type));
}

// Works out rim, tyre, size and stance from the record and writes them to the existing wheels,
// replacing their positions, scales and rotations. It can therefore be repeated, since it starts
// from the layout's places and not from the current positions.
void Car::UpdateWheelsParams() {
    if (!wheelsRoot_) return;
    const CarConfig* config = ConfigurationsExtensions::GetStockConfiguration(*carData);
    // GetWheelInfo is asked only when the row has at least five wheel values; a shorter row gives
    // a default CarWheelInfo.
    const CarWheelInfo info = config && config->wheels.size() >= 5 ? config->GetWheelInfo() : CarWheelInfo{};
    // Points into the configuration or at the local fallback below, so it is valid only inside
    // this method. The model and the stance id must both match.
    const StanceConfig* stance = nullptr;
    if (GlobalData::Configurations)
        for (const auto& s : GlobalData::Configurations->Stance)
            if (s.modelId == carData->Model.value_or("") && s.id == carData->StanceId) stance = &s;
    StanceConfig fallback;
    fallback.wheelAngleF = fallback.wheelWidthF = fallback.wheelWidthR = 1;
    if (!stance) {
        // A car of unknown model was already reported by Compile, so the missing stance is
        // reported only for a known one.
        if (config) Console::Warning("[Car] " + Owner() + ": no stance \"" + carData->StanceId + "\"; default stance");
        stance = &fallback;
    }
    // Returns v when it is finite and within plus or minus the limit, and otherwise warns and
    // returns the given default. A camber of 50 with limit 45 becomes 0.
    auto finite = [this](float v, float limit, float otherwise, const char* what) {
        if (std::isfinite(v) && std::abs(v) <= limit) return v;
        Console::Warning("[Car] " + Owner() + ": stance " + what + " out of range; " + std::to_string(otherwise));
        return otherwise;
    };
    // The record and the layout come first; the model's disk and the stance's tyre are used only
    // when those give no id.
    std::string rimId = PartIdOf(ExternalPartType::disk);
    if (rimId.empty()) rimId = info.diskId;
    std::string tyreId = PartIdOf(ExternalPartType::tyre);
    if (tyreId.empty()) tyreId = stance->tyre;
    // The divisor of the scale below, so it must be above 0; 17 stands in when the model gives no
    // size.
    const float defaultSize = info.wheelSize > 0 ? info.wheelSize : 17;
    float rimSize = defaultSize;
    for (const auto& p : carData->ExternalParts)
        if (p.PartType == ExternalPartType::disk)
            if (auto it = p.AdditionalParams.find("rimSize"); it != p.AdditionalParams.end()) {
                char* end = nullptr;
                const float size = std::strtof(it->second.c_str(), &end);
                // The pointer test catches text with no number at the start, such as "abc". "18"
                // and "18x" both give 18, while 40 is outside 10 to 30 and leaves the default
                // size.
                if (end != it->second.c_str() && std::isfinite(size) && size >= 10 && size <= 30) rimSize = size;
                else Console::Warning("[Car] " + Owner() + ": rim size \"" + it->second + "\" out of range; " + std::to_string(defaultSize));
            }
    const float clearance = finite(stance->clearance, 1, 0, "clearance");
    const auto wheelObjects = wheels();
    // Wheel i was built from place i; the second bound stops the walk if the scene has more wheels
    // than the layout.
    for (std::size_t i = 0; i < wheelObjects.size() && i < layout_.wheels.size(); ++i) {
        auto* w = wheelObjects[i]->GetComponent<CarWheel>();
        if (!w) continue;
        const auto& place = layout_.wheels[i];
        w->rimId = rimId;
        w->tyreId = tyreId;
        w->rimSize = rimSize;
        w->offset = finite(w->front ? stance->wheelOffsetF : stance->wheelOffsetR, 1, 0, "offset");
        w->camber = finite(w->front ? stance->wheelAngleF : stance->wheelAngleR, 45, 0, "angle");
        w->width = finite(w->front ? stance->wheelWidthF : stance->wheelWidthR, 5, 1, "width");
        // The width is the wheel's x scale, so 0 would flatten it and a negative value would
        // mirror it.
        if (w->width <= 0) w->width = 1;
        w->drop = finite(w->front ? stance->wheelDropF : stance->wheelDropR, 1, 0, "drop");
        // Makes a positive offset push both sides outwards: with 0.02, a left wheel at -0.80 goes
        // to -0.82 and a right one at 0.80 to 0.82.
        const float side = w->left ? -1.0f : 1.0f;
        auto& t = wheelObjects[i]->transform();
        // Drop lowers the wheel and clearance raises it: a place at height 0.35 with drop 0.03 and
        // clearance 0.01 ends at 0.33.
        t.localPosition = {place.position[0] + side * w->offset, place.position[1] - w->drop + clearance, place.position[2]};
        // An 18 inch rim on a car whose default is 17 scales height and length by about 1.06; the
        // width has its own factor.
        const float scale = rimSize / defaultSize;
        t.localScale = {w->width, scale, scale};
        // The steering and spin angles live in the wheel component, so taking the rotation from it
        // keeps them while the camber changes.
        t.localRotation = w->Rotation();
    }
}

// Turns the front wheels only. The angle is stored in the wheel first, so that Rotation combines
// it with the current spin and camber.
void Car::SetSteerAngle(float degrees) {
    if (!std::isfinite(degrees)) degrees = 0;
    ForEachWheel([&](engine::GameObject& wheel) {
        if (auto* w = wheel.GetComponent<CarWheel>(); w && w->front) {
            w->steerAngle = degrees;
            wheel.transform().localRotation = w->Rotation();
        }
    });
}

void Car::SetWheelSpin(float degrees) {
    if (!std::isfinite(degrees)) degrees = 0;
    ForEachWheel([&](engine::GameObject& wheel) {
        if (auto* w = wheel.GetComponent<CarWheel>()) {
            w->spinAngle = degrees;
            wheel.transform().localRotation = w->Rotation();
        }
    });
}

// Keeps the list of wheels between calls, so that posing them does not search the scene again.
// Returns false when there are no wheels to pose, and rebuilds the list when the hierarchy version
// or the wheels' root has changed.
bool Car::KeepWheels() {
    const std::weak_ptr<engine::GameObject>& root = wheelsRoot_.Weak();
    if (root.expired()) return false;
    const std::uint64_t version = engine::Engine::Current().hierarchyVersion();
    // The two owner_before tests ask whether both references belong to the same object. Comparing
    // addresses would not be enough, as a new object can be given the address of a destroyed one.
    const bool kept = keptWheelsObject_ && keptWheelsAt_ == version && !keptWheelsRoot_.expired() &&
                      !root.owner_before(keptWheelsRoot_) && !keptWheelsRoot_.owner_before(root);
    if (kept) return !keptWheelsObject_->IsDestroyed();
    keptWheels_.clear();
    keptWheelsObject_ = wheelsRoot_.Get();
    keptWheelsRoot_ = root;
    keptWheelsAt_ = version;
    if (!keptWheelsObject_) return false;
    keptWheelsObject_->ForEachChild([this](engine::GameObject& wheel) {
        auto* w = wheel.GetComponent<CarWheel>();
        // The raw pointer is for quick access and may be used only while the weak reference beside
        // it has not expired.
        keptWheels_.push_back({&wheel, wheel.weak_from_this(), LiveComponent<CarWheel>(w, w)});
    });
    return true;
}

// Does the work of SetSteerAngle and SetWheelSpin in one pass over the kept wheels, setting each
// rotation once.
void Car::SetSteerAndSpin(float steerDegrees, float spinDegrees) {
    if (!std::isfinite(steerDegrees)) steerDegrees = 0;
    if (!std::isfinite(spinDegrees)) spinDegrees = 0;
    // A front wheel's pose from the steering alone is overwritten by the spin's: only the last is
    // made. Each wheel's pose is its own, so the order the kept wheels are in does not matter.
    const auto pose = [&](engine::GameObject& wheel, CarWheel& w) {
        if (w.front) w.steerAngle = steerDegrees;
        w.spinAngle = spinDegrees;
        wheel.transform().localRotation = w.Rotation();
    };
    // Without an engine there is no hierarchy version to check the kept list against, so the
    // wheels are walked directly.
    if (!engine::Engine::Exists()) {
        ForEachWheel([&](engine::GameObject& wheel) {
            if (auto* w = wheel.GetComponent<CarWheel>()) pose(wheel, *w);
        });
        return;
    }
    if (!KeepWheels()) return;
    for (KeptWheel& kept : keptWheels_) {
        // The two tests differ: an object can be marked as destroyed while something still holds
        // it. The expiry test must come first, as the second one uses the raw pointer.
        if (kept.alive.expired() || kept.object->IsDestroyed()) continue;
        CarWheel* w = kept.wheel.Get();
        if (!w) {
            // The kept component is gone but the wheel is still there, so it is looked up again
            // and kept for the next call.
            w = kept.object->GetComponent<CarWheel>();
            kept.wheel = LiveComponent<CarWheel>(w, w);
        }
        if (w) pose(*kept.object, *w);
    }
}

// Draws the nickname's plate text into a new texture. The texture is kept even without a number
// material, so it can be asked for before the car is built.
void Car::UpdateCarNumber() {
    plateText_ = CarNumber::PlateText(carData->Nickname);
    plateTexture_ = CarNumber::Draw(plateText_);
    plateTexture_->name = "plate";
    if (auto number = GetMaterial(MaterialType::number)) number->SetTexture(ShaderConstants::NUMBER_TEX_PROP_ID, plateTexture_);
}

std::shared_ptr<engine::Material> Car::VinylMaterial(VinylTargetType target) const {
    return GetMaterial(target == VinylTargetType::Glass ? MaterialType::glass : MaterialType::body);
}

int Car::VinylResolution(VinylTargetType target) const {
    return target == VinylTargetType::Glass ? carDefaultSettings.glassTextureResolution : carDefaultSettings.bodyTextureResolution;
}

// A null texture is passed on to the material too, which is how a target whose vinyls were removed
// loses its old picture.
void Car::SetVinylTexture(VinylTargetType target, std::shared_ptr<engine::Texture2D> texture) {
    if (auto material = VinylMaterial(target)) material->SetTexture(ShaderConstants::MAIN_TEX_PROP_ID, texture);
    // Moved only after the material has been given its reference; the other order would hand the
    // material an empty pointer.
    vinylTextures_[target] = std::move(texture);
}

// Returns the target's vinyls painted over its base colour, or null when it has none. With the
// cache allowed, a stored picture that matches the digest is used, and otherwise the new merge is
// stored.
std::shared_ptr<engine::Texture2D> Car::MergeVinyls(VinylTargetType target, bool useCache) {
    const auto layers = VinylTextureUtils::GetLayers(*carData, target);
    if (layers.empty()) return nullptr;
    auto material = VinylMaterial(target);
    const engine::Color32 background = material ? material->GetColor(ShaderConstants::COLOR_PROP_ID).ToColor32() : engine::Color32{255, 255, 255, 255};
    const int resolution = VinylResolution(target);
    // Covers the record, target, background and resolution, so a repainted car does not pick up a
    // picture merged over the old colour.
    const std::string digest = VinylTextureUtils::Digest(*carData, target, background, resolution);
    // Stays empty when the cache is not wanted or no path is available, and then both the reading
    // and the writing below are skipped.
    const auto file = useCache ? VinylTextureUtils::GetVinylCacheUri(target, carData->Model.value_or("")) : std::nullopt;
    if (file)
        if (auto cached = VinylTextureUtils::ReadCache(*file, digest, resolution)) return cached;
    auto merged = VinylCompositor::Merge(resolution, background, layers);
    merged->name = target == VinylTargetType::Glass ? "vinyls_glass" : "vinyls_body";
    if (file) VinylTextureUtils::WriteCache(*file, *merged, digest);
    return merged;
}

void Car::RecreateVinyls(bool useCache) {
    if (!root_) return;
    for (VinylTargetType target : {VinylTargetType::Glass, VinylTargetType::Body}) SetVinylTexture(target, MergeVinyls(target, useCache));
}

// Always merges afresh and stores the result, without reading the cache first. It also works on a
// car that is not built, and in that case only the files change.
void Car::CacheVinylTextures() {
    for (VinylTargetType target : {VinylTargetType::Glass, VinylTargetType::Body}) {
        const auto file = VinylTextureUtils::GetVinylCacheUri(target, carData->Model.value_or(""));
        const bool any = std::any_of(carData->Vinyls.begin(), carData->Vinyls.end(),
                                     [target](const DataModel::VinylItem& v) { return v.TargetType == target; });
        if (!any) {
            std::error_code ec;
            // Removes the stored picture of vinyls that no longer exist. The error code overload
            // keeps a missing file from throwing.
            if (file) std::filesystem::remove(*file, ec);
            if (root_) SetVinylTexture(target, nullptr);
            continue;
        }
        auto layers = VinylTextureUtils::GetLayers(*carData, target);
        auto material = VinylMaterial(target);
        // White is the last resort. A built car gives its material's colour; an unbuilt one has no
        // materials, so the colour is worked out from the record.
        engine::Color32 background{255, 255, 255, 255};
        if (material) background = material->GetColor(ShaderConstants::COLOR_PROP_ID).ToColor32();
        else
            for (const auto& m : carData->Materials)
                if (m.Type == (target == VinylTargetType::Glass ? MaterialType::glass : MaterialType::body))
                    background = CarMaterials::PaintColor(m, 0, Owner()).ToColor32();
        const int resolution = VinylResolution(target);
        auto merged = VinylCompositor::Merge(resolution, background, layers);
        if (file) VinylTextureUtils::WriteCache(*file, *merged, VinylTextureUtils::Digest(*carData, target, background, resolution));
        if (root_) SetVinylTexture(target, merged);
    }
}

// --- switches and events ----------------------------------------------------------------------

template <typename F>
void Car::ForEachListedChild(engine::GameObject& parent, F&& f) {
    // The nested walks share one vector as a stack, which saves an allocation per level. If the
    // root's 6 children take places 0 to 5, a nested list of 4 takes 6 to 9 and is cut off again
    // when its walk ends.
    const std::size_t from = childLists_.size();
    // The children are copied out before f runs, so f may switch objects without disturbing the
    // walk over the engine's own list.
    parent.ForEachChild([this](engine::GameObject& child) { childLists_.push_back(&child); });
    const std::size_t to = childLists_.size();
    // A nested list is taken off when its walk ends, even by an exception.
    struct Trim {
        std::vector<engine::GameObject*>& lists;
        std::size_t from;
        ~Trim() { lists.resize(from); }
    } trim{childLists_, from};
    // By index: a nested walk (or a refresh from a switched object) may grow the storage.
    for (std::size_t i = from; i < to; ++i) f(childLists_[i]);
}

// Brings the lights, shadows, exhaust and effects into line with the car's flags and the current
// game settings. It sets the state from scratch, so it can be run after any change, and it does
// nothing on a car that is not built.
void Car::RefreshSwitches() {
    if (!root_) return;
    const GameSettings& settings = CurrentGameSettings();
    ForEachListedChild(*root_, [&](engine::GameObject* child) {
        if (child->name() == "Lights") {
            ForEachListedChild(*child, [&](engine::GameObject* object) {
                auto* light = object->GetComponent<CarLight>();
                if (!light) return;
                const bool on = light->type == CarLightTypes::Front ? frontOn_ : light->type == CarLightTypes::Rear ? brakeOn_ : parkingOn_;
                object->SetActive(on);
                ForEachListedChild(*object, [&](engine::GameObject* part) {
                    // Only a front light's source depends on the player's setting: hidden at Off,
                    // shown otherwise, with its projected spot added at High. The other parts
                    // follow the light object they hang on.
                    if (part->name() != "Light" || light->type != CarLightTypes::Front) return;
                    part->SetActive(settings.CarLightMode != CarLightSettingsMode::Off);
                    ForEachListedChild(*part, [&](engine::GameObject* projected) {
                        projected->SetActive(settings.CarLightMode == CarLightSettingsMode::High);
                    });
                });
            });
        } else if (child->name() == "Shadows") {
            // ApplyVisualMode has hidden a ghost's shadows, so they are left alone.
            if (carDefaultSettings.visualMode != CarVisualMode::DEFAULT) return;
            ForEachListedChild(*child, [&](engine::GameObject* object) {
                if (auto* shadow = object->GetComponent<CarShadow>()) object->SetActive(shadow->mode == settings.CarShadowMode);
            });
        } else if (child->name() == "Exhaust") {
            ForEachListedChild(*child, [&](engine::GameObject* pipe) {
                ForEachListedChild(*pipe, [&](engine::GameObject* part) {
                    if (part->name() == "NitroFlame") part->SetActive(nitroOn_ && settings.ExhaustEnabled);
                    if (part->name() == "IdleSmoke")
                        if (auto* smoke = part->GetComponent<engine::ParticleSystem>()) {
                            // This runs on every switch event, so an emitter that is already
                            // playing is not told to play again.
                            if (idleSmokeOn_ && !smoke->isPlaying()) smoke->Play();
                            if (!idleSmokeOn_) smoke->Stop();
                        }
                });
            });
        } else if (child->name() == "Effects") {
            ForEachListedChild(*child, [&](engine::GameObject* effect) {
                const bool smoke = effect->name().rfind("TyreSmoke", 0) == 0;
                const bool shown = smoke ? settings.SmokeEnabled : settings.SkidmarksEnabled;
                effect->SetActive(shown);
                // The skid marks are laid while the tyres smoke: both follow the smoke event.
                if (auto* emitter = effect->GetComponent<engine::ParticleSystem>()) {
                    // The flag alone is not enough: smoke or marks turned off in the settings are
                    // hidden and not started.
                    if (tyreSmokeOn_ && shown && !emitter->isPlaying()) emitter->Play();
                    if (!tyreSmokeOn_) emitter->Stop();
                }
            });
        }
    });
}

// Compile may run again on the same car, and without this flag each handler would be added a
// second time. Events that come while the car is not built still set the flags, which the next
// build shows.
void Car::ListenToOwnEvents() {
    if (listening_) return;
    listening_ = true;
    AddListener(BrakeLightEvent::ID, Events::EventHandler::Bind(this, &Car::OnBrakeLight));
    AddListener(FrontLightEvent::ID, Events::EventHandler::Bind(this, &Car::OnFrontLight));
    AddListener(ParkingLightEvent::ID, Events::EventHandler::Bind(this, &Car::OnParkingLight));
    AddListener(IdleSmokeActiveEvent::ID, Events::EventHandler::Bind(this, &Car::OnIdleSmoke));
    AddListener(SmokePlayEvent::ID, Events::EventHandler::Bind(this, &Car::OnSmokePlay));
    AddListener(GearShiftPlayEvent::ID, Events::EventHandler::Bind(this, &Car::OnGearShift));
    AddListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &Car::OnNitroActive));
}

// The cast is unchecked and relies on the event registered under this ID deriving from
// CarSwitchEvent. The flag is stored before the refresh, which reads it.
void Car::OnBrakeLight(Events::Event& e) {
    brakeOn_ = static_cast<CarSwitchEvent&>(e).Active;
    RefreshSwitches();
}

void Car::OnFrontLight(Events::Event& e) {
    frontOn_ = static_cast<CarSwitchEvent&>(e).Active;
    RefreshSwitches();
}

void Car::OnParkingLight(Events::Event& e) {
    parkingOn_ = static_cast<CarSwitchEvent&>(e).Active;
    RefreshSwitches();
}

void Car::OnIdleSmoke(Events::Event& e) {
    idleSmokeOn_ = static_cast<CarSwitchEvent&>(e).Active;
    RefreshSwitches();
}

// NitroActiveEvent is cast to its own type, not to CarSwitchEvent as in the handlers beside it.
void Car::OnNitroActive(Events::Event& e) {
    nitroOn_ = static_cast<NitroActiveEvent&>(e).Active;
    RefreshSwitches();
}

void Car::OnSmokePlay(Events::Event& e) {
    tyreSmokeOn_ = static_cast<CarSwitchEvent&>(e).Active;
    RefreshSwitches();
}

// Plays a pop on each exhaust pipe, all with the same random length. Nothing is stored, so a shift
// that comes while the car is not built is lost.
void Car::OnGearShift(Events::Event& e) {
    auto& shift = static_cast<GearShiftPlayEvent&>(e);
    if (!root_) return;
    const float low = std::isfinite(shift.MinTime) ? std::max(0.0f, shift.MinTime) : 0.0f;
    // Keeps the range in order: a minimum of 0.4 with a maximum of 0.2 gives 0.4 for both, and a
    // maximum that is not finite falls back to the minimum.
    const float high = std::isfinite(shift.MaxTime) ? std::max(low, shift.MaxTime) : low;
    const float length = engine::Random::Range(low, high);
    for (engine::GameObject* child : root_->children())
        if (child->name() == "Exhaust")
            for (engine::GameObject* pipe : child->children())
                for (engine::GameObject* part : pipe->children())
                    if (auto* pop = part->name() == "Pop" ? part->GetComponent<engine::ParticleSystem>() : nullptr) {
                        pop->duration = length;
                        pop->Play();
                    }
}
