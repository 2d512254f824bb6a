/** @file tutorial_first_claim_car_screen_controller.cpp The three steps, their swatches, the choices written into the car, and the start of the tutorial race. */
#include "tutorial/tutorial_first_claim_car_screen_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "cameras/orbit/garage_edit_camera.h"
#include "car/look/car_claim_look.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/menu_scene.h"
#include "car/look/places/prerender_race_car_place_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_paints.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "services/log_app_basic_event.h"
#include "services/privacy_policy_alert_controller.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/color_item.h"
#include "tutorial/map_scene_manager.h"
#include "tutorial/tutorial_extensions.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {
// Lets the player choose paint, wheels and vinyls for the active car, then starts the tutorial
// race. Initialize takes the car and starts DisplayRoutine, which loads the menu scene, places the
// car, sets the first step and fills the swatch lists. Arrows and swatch clicks meet in Select,
// which moves the highlight and calls ApplyChoice; that goes by the step flags in the view model,
// edits carData, refreshes the placed car and dispatches "SAVE_GAME". OnClickRace runs
// StartRaceRoutine, which saves, builds the race, takes a picture and hands over to the race
// screen.
constexpr engine::Color32 kWhite{255, 255, 255, 255};
}

void TutorialFirstClaimCarScreenController::Initialize(const std::any&) {
    // Without a profile carData stays null; placing the car, the colour and wheel lists and
    // ApplyChoice each test for that.
    if (GlobalData::UserProfile) carData = UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile);
    TutorialExtensions::SendTutorialEvent("start", TutorialStage::FIRST_RACE, true, 0);
    StartRoutine(DisplayRoutine());
}

void TutorialFirstClaimCarScreenController::OnEnable() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::Menu, false);
    ScreenController::OnEnable();
}

TutorialFirstClaimCarScreenContext* TutorialFirstClaimCarScreenController::Context() {
    auto* holder = gameObject().GetComponent<engine::ui::DataContext>();
    // Null when the object carries no DataContext, so callers test the result before they touch a
    // flag.
    return holder ? holder->GetViewModelAs<TutorialFirstClaimCarScreenContext>().get() : nullptr;
}

engine::Routine TutorialFirstClaimCarScreenController::DisplayRoutine() {
    PrivacyPolicyAlertController::OpenIfNeeded();
    // The load is awaited before the managers below are looked up: one that is not there yet is
    // passed over, and nothing here tries again.
    if (!UiController::IsSceneLoaded(MenuScene::kName)) co_yield UiController::LoadScene(MenuScene::kName, true);
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::GARAGE_EDIT);
    if (CarPlaceController::IsInstantiated() && carData) {
        CarPlaceController::Instance()->Clear();
        CarPlaceController::Instance()->CreateCarSynchronously(carData);
    }
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, "UI/4090", false, 1);
    isInited = true;
    step = FirstClaimStep::BodyColors;
    ApplyStep();
    // No list builder calls ApplyChoice, so opening the screen changes and saves nothing; the
    // first arrow or swatch click does.
    BuildLists();
    // The splash goes last, so the scene, the car and the swatches are set up behind it.
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        co_yield SplashScreenController::Instance()->Hide();
}

// --- steps -------------------------------------------------------------------------------------

namespace {
// Each step eases the style editor camera to its framing.
void RotateEditCamera(const char* setting) {
    if (GarageEditCamera::IsInstantiated()) GarageEditCamera::Instance()->RotateToTypeId(setting, false, false);
}
}  // namespace

void TutorialFirstClaimCarScreenController::ApplyStep() {
    // ApplyChoice reads these flags and not `step`, so every change of `step` has to be followed
    // by this method. For a valid step exactly one flag is true.
    if (auto* context = Context()) {
        context->StepBodyColors = step == FirstClaimStep::BodyColors;
        context->StepWheels = step == FirstClaimStep::Wheels;
        context->StepVinyls = step == FirstClaimStep::Vinyls;
    }
    switch (step) {
        case FirstClaimStep::BodyColors: RotateEditCamera("undefined"); break;
        case FirstClaimStep::Wheels: RotateEditCamera("disk_stance"); break;
        case FirstClaimStep::Vinyls: RotateEditCamera("vinyls_editor"); break;
    }
}

void TutorialFirstClaimCarScreenController::OnClickNext() {
    // No range check is made here. The screen's template hides Next while StepVinyls is set, so
    // the move from 1 to 2 is the last one.
    step = static_cast<FirstClaimStep>(static_cast<int>(step) + 1);
    ApplyStep();
}

void TutorialFirstClaimCarScreenController::OnClickPrev() {
    // Prev is hidden in the same way while StepBodyColors is set, which keeps the value from going
    // below 0.
    step = static_cast<FirstClaimStep>(static_cast<int>(step) - 1);
    ApplyStep();
}

// --- swatches ----------------------------------------------------------------------------------

std::vector<ColorItem*> TutorialFirstClaimCarScreenController::Swatches(engine::GameObject* container) {
    // Children without a ColorItem and those already marked for destruction are left out, so the
    // positions count live swatches only. A null container gives an empty list, which Next and
    // Prev take as nothing to do.
    std::vector<ColorItem*> items;
    if (!container) return items;
    for (engine::GameObject* child : container->children())
        if (auto* item = child->GetComponent<ColorItem>(); item && !child->IsPendingDestroy()) items.push_back(item);
    return items;
}

ColorItem* TutorialFirstClaimCarScreenController::AddSwatch(engine::GameObject* container, int index, engine::Color32 color,
                                                            const std::string& name,
                                                            void (TutorialFirstClaimCarScreenController::*handler)(ColorItem&)) {
    auto* item = ResourcesManager::InstantiateTemplate<ColorItem>(container, ColorItem::kTemplatePath, {ColorItem::kTemplateName});
    if (!item) return nullptr;
    // The callback holds a handle instead of `this`, and tests it on each click, so a swatch that
    // outlives the screen does nothing.
    item->Initialize(index, color, [self = GetHandle<TutorialFirstClaimCarScreenController>(), handler](ColorItem& swatch) {
        if (self) (self.Get()->*handler)(swatch);
    });
    // Swatches start small; the builder that asked for one enlarges it if it is the current
    // choice.
    item->SetScale(ColorItem::kSmallScale);
    item->SetName(name);
    return item;
}

void TutorialFirstClaimCarScreenController::BuildLists() {
    BuildColors();
    BuildWheels();
    BuildVinyls();
}

void TutorialFirstClaimCarScreenController::BuildColors() {
    engine::GameObject* container = previewColorsParent.Get();
    if (container)
        for (engine::GameObject* child : container->children()) engine::Engine::Current().DestroyImmediate(*child);
    previewColorItems.clear();
    // -1 means no swatch is highlighted, and it stays so when the car's paint is not among the
    // offered ones.
    previewColorItemIndex = -1;
    if (!carData || !GlobalData::Configurations) return;
    std::string current;
    if (auto* body = CarClaimLook::MaterialOf(*carData, DataModel::MaterialType::body); body && !body->Paints.empty())
        current = body->Paints.front();
    const auto& paints = GlobalData::Configurations->Paints;
    for (const std::string& id : CarClaimLook::ReadList(CarClaimLook::kBodyColorsConstant)) {
        auto paint = std::find_if(paints.begin(), paints.end(), [&](const PaintConfig& p) { return p.id == id; });
        // An unknown id is skipped before an index is taken, so swatch numbers and
        // previewColorItems stay in step: with a, x, b and x unknown, b gets index 1.
        if (paint == paints.end()) {
            Console::Warning("[TutorialFirstClaimCarScreenController] body colour \"" + id + "\" names no paint");
            continue;
        }
        const int index = static_cast<int>(previewColorItems.size());
        ColorItem* item = AddSwatch(container, index, ConfigurationsExtensions::ToColor(*paint), id,
                                    &TutorialFirstClaimCarScreenController::OnColorSelectHandler);
        previewColorItems.push_back(id);
        if (id == current) {
            previewColorItemIndex = index;
            if (item) item->SetScale(1);
        }
    }
}

void TutorialFirstClaimCarScreenController::BuildWheels() {
    engine::GameObject* container = previewParentWheels.Get();
    if (container)
        for (engine::GameObject* child : container->children()) engine::Engine::Current().DestroyImmediate(*child);
    previewWheelsItems.clear();
    previewWheelsItemIndex = -1;
    if (!carData) return;
    std::string current;
    if (auto* disk = CarClaimLook::PartOf(*carData, DataModel::ExternalPartType::disk)) current = disk->PartId.value_or("");
    for (const std::string& entry : CarClaimLook::ReadList(CarClaimLook::kWheelsConstant)) {
        // The entry is parsed against the car's model, and one that gives no wheel set is dropped
        // without a warning. Indices count the kept entries only, so the labels run 1, 2, 3
        // without gaps.
        const auto wheels = CarClaimLook::ParseWheelSet(entry, carData->Model.value_or(""));
        if (!wheels) continue;
        const int index = static_cast<int>(previewWheelsItems.size());
        // A white swatch numbered by its place: its label is the number, not the part's id.
        const std::string label = LocalizationManager::Get("first_claim_wheel_set", {std::to_string(index + 1)});
        ColorItem* item = AddSwatch(container, index, kWhite, label,
                                    &TutorialFirstClaimCarScreenController::OnWheelsSelectHandler);
        // The raw entry is stored, not the parsed set; ApplyChoice parses it again when it is
        // chosen.
        previewWheelsItems.push_back(entry);
        // Two sets may name the same disk. The test for a negative index lets only the first match
        // be highlighted.
        if (wheels->diskId == current && previewWheelsItemIndex < 0) {
            previewWheelsItemIndex = index;
            if (item) item->SetScale(1);
        }
    }
}

void TutorialFirstClaimCarScreenController::BuildVinyls() {
    engine::GameObject* container = previewParentVinyls.Get();
    if (container)
        for (engine::GameObject* child : container->children()) engine::Engine::Current().DestroyImmediate(*child);
    previewVinylsItems.clear();
    // Starts at 0, not -1, whatever vinyls the car wears: the first swatch is highlighted but not
    // yet applied. This list is also built when there is no car.
    previewVinylsItemIndex = 0;
    auto packs = CarClaimLook::ReadList(CarClaimLook::kVinylPacksConstant);
    // A missing constant reads as one empty entry: no pack swatch, and "no vinyl" all the same.
    std::erase(packs, std::string());
    // Empty entries were removed above, so this one is the only "no vinyl" choice and stands last:
    // two packs take indices 0 and 1, and index 2 clears the car.
    packs.emplace_back();
    for (std::size_t k = 0; k < packs.size(); ++k) {
        const std::string name = packs[k].empty() ? LocalizationManager::Get("first_claim_no_vinyl") : LocalizationManager::Get(packs[k]);
        ColorItem* item = AddSwatch(container, static_cast<int>(k), kWhite, name,
                                    &TutorialFirstClaimCarScreenController::OnVinylsSelectHandler);
        if (item && k == 0) item->SetScale(1);
        previewVinylsItems.push_back(packs[k]);
    }
}

void TutorialFirstClaimCarScreenController::Select(engine::GameObject* container, int& current, int index) {
    const auto swatches = Swatches(container);
    if (index != current) {
        // Either index may lie outside the swatches, as -1 does before the first choice; the
        // scaling is then skipped.
        if (current >= 0 && current < static_cast<int>(swatches.size())) swatches[current]->SetScale(ColorItem::kSmallScale);
        if (index >= 0 && index < static_cast<int>(swatches.size())) swatches[index]->SetScale(1);
        // `current` refers to one of the preview index members. It must be set before ApplyChoice,
        // which reads that member and gets no index passed.
        current = index;
    }
    // Applied even when the index has not changed: the first vinyl swatch is highlighted from the
    // start, and clicking it must still put its pack on the car.
    ApplyChoice();
}

void TutorialFirstClaimCarScreenController::Next(engine::GameObject* container, int& current) {
    const int count = static_cast<int>(Swatches(container).size());
    if (count == 0) return;
    // Wraps at the end: with 3 swatches, 2 leads to 0. With no highlight, -1 leads to 0 as well.
    Select(container, current, (current + 1) % count);
}

void TutorialFirstClaimCarScreenController::Prev(engine::GameObject* container, int& current) {
    const int count = static_cast<int>(Swatches(container).size());
    if (count == 0) return;
    // Both -1 and 0 lead to the last swatch: with 3 swatches each gives -1 here and then 2.
    int index = std::max(current, 0) - 1;
    if (index < 0) index = count - 1;
    Select(container, current, index);
}

void TutorialFirstClaimCarScreenController::OnClickNextColor() { Next(previewColorsParent.Get(), previewColorItemIndex); }
void TutorialFirstClaimCarScreenController::OnClickPrevColor() { Prev(previewColorsParent.Get(), previewColorItemIndex); }
void TutorialFirstClaimCarScreenController::OnClickNextWheels() { Next(previewParentWheels.Get(), previewWheelsItemIndex); }
void TutorialFirstClaimCarScreenController::OnClickPrevWheels() { Prev(previewParentWheels.Get(), previewWheelsItemIndex); }
void TutorialFirstClaimCarScreenController::OnClickNextVinyls() { Next(previewParentVinyls.Get(), previewVinylsItemIndex); }
void TutorialFirstClaimCarScreenController::OnClickPrevVinyls() { Prev(previewParentVinyls.Get(), previewVinylsItemIndex); }

void TutorialFirstClaimCarScreenController::OnColorSelectHandler(ColorItem& item) {
    Select(previewColorsParent.Get(), previewColorItemIndex, item.index);
}
void TutorialFirstClaimCarScreenController::OnWheelsSelectHandler(ColorItem& item) {
    Select(previewParentWheels.Get(), previewWheelsItemIndex, item.index);
}
void TutorialFirstClaimCarScreenController::OnVinylsSelectHandler(ColorItem& item) {
    Select(previewParentVinyls.Get(), previewVinylsItemIndex, item.index);
}

// --- choices -----------------------------------------------------------------------------------

void TutorialFirstClaimCarScreenController::ApplyChoice() {
    auto* context = Context();
    if (!context || !carData) return;
    CarPlaceController* place = CarPlaceController::InstanceIfAny();
    // Gives null for an index outside the list, such as -1. The pointer leads into the member
    // vector and holds only while that vector is unchanged.
    auto pick = [](const std::vector<std::string>& list, int index) -> const std::string* {
        return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
    };
    // The visible step decides which list is applied, not the container that was clicked; only the
    // current step's part of the car is written.
    if (context->StepBodyColors) {
        auto* body = CarClaimLook::MaterialOf(*carData, DataModel::MaterialType::body);
        const std::string* id = pick(previewColorItems, previewColorItemIndex);
        if (!body || !id) return;
        // Makes sure a first paint exists to write to; further paints in the list are kept.
        if (body->Paints.empty()) body->Paints.resize(1);
        body->Paints[0] = *id;
        // Each colour chosen here also sets the paint type to Metallic, so the placed car needs
        // its paint type refreshed besides its colour.
        body->PaintType = DataModel::PaintType::Metallic;
        // The refresh calls name only the part to renew, not its new value, so carData has to be
        // written first. Without a place the choice is still stored.
        if (place) {
            place->ApplyColor(CarMaterialType::body);
            place->UpdateBodyPaintType();
        }
    } else if (context->StepWheels) {
        const std::string* entry = pick(previewWheelsItems, previewWheelsItemIndex);
        const auto wheels = entry ? CarClaimLook::ParseWheelSet(*entry, carData->Model.value_or("")) : std::nullopt;
        // An entry that no longer parses for this model leaves the car as it was and skips the
        // save.
        if (!wheels) return;
        CarClaimLook::ApplyWheels(*carData, *wheels);
        if (place) {
            place->ApplyNewElement(DataModel::ExternalPartType::disk);
            place->ApplyColor(CarMaterialType::rim);
            place->ApplyNewElement(DataModel::ExternalPartType::tyre);
            place->UpdateWheelsParams();
        }
    } else if (context->StepVinyls) {
        const std::string* pack = pick(previewVinylsItems, previewVinylsItemIndex);
        if (!pack) return;
        // Stays empty for the "no vinyl" entry and also when the pack does not load; in both cases
        // the car ends up without vinyls.
        std::vector<DataModel::VinylItem> vinyls;
        if (!pack->empty())
            if (auto loaded = CarClaimLook::LoadVinylPack(*pack)) vinyls = std::move(*loaded);
        // Replaces the whole set, so vinyls from a pack chosen earlier do not pile up.
        carData->Vinyls = std::move(vinyls);
        if (place) place->RecreateVinyls();
    } else {
        return;
    }
    // Reached only after a choice was written to the car; the early returns above skip it.
    EventManager::DispatchEvent("SAVE_GAME");
}

// --- the race ----------------------------------------------------------------------------------

void TutorialFirstClaimCarScreenController::OnClickRace() {
    // A second click while the routine runs would start another race. The flag is cleared only
    // when the race cannot be built, and stays set once the start succeeds.
    if (racing_) return;
    racing_ = true;
    StartRoutine(StartRaceRoutine());
}

engine::Routine TutorialFirstClaimCarScreenController::StartRaceRoutine() {
    auto launched = LogAppBasicEvent::WithOrderedArguments(LogAppEventType::TutorialRace, {{"Status", "launched"}});
    EventManager::DispatchEvent(launched);
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::RaceLoading, false);
    SplashScreenController* splash = SplashScreenController::InstanceIfAny();
    // The splash is awaited before the slow work, so the changes to the scene below happen behind
    // it.
    if (splash) co_yield splash->ShowByType(SplashScreenType::RIVALS_LOAD, true);

    CacheManager::Clear();
    // Saved before the race is built, so the chosen look is handed to the save even if building
    // fails.
    if (GlobalData::UserProfile) UserProfileExtensions::SaveProfile(GlobalData::UserProfile);
    Console::Log("[FirstClaim] save completed");

    std::shared_ptr<RaceData> race;
    // Calling an empty std::function throws, hence the test. With no builder set, `race` stays
    // null and takes the failure path below.
    if (GenerateRaceTutorial)
        race = GenerateRaceTutorial(
            GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : carData);
    if (!race) {
        Console::Error("[FirstClaim] the tutorial race could not be built");
        // Lets the Race button work again; the splash is hidden and the player is back on this
        // screen.
        racing_ = false;
        if (splash) co_yield splash->Hide();
        co_return;
    }

    engine::GameObject* spawner = ResourcesManager::InstantiateTemplate(
        nullptr, PrerenderRaceCarPlaceController::kTemplatePath, {PrerenderRaceCarPlaceController::kTemplateName});
    Console::Log("[FirstClaim] created preloader object ");
    // The race's scene load unloads the menu scene; its camera stays off until then.
    if (engine::GameObject* mainCamera = engine::Engine::Current().Find("Main Camera")) mainCamera->SetActive(false);
    Console::Log("[FirstClaim] disabled main camera for preloader");
    auto* shooter = spawner ? spawner->GetComponent<PrerenderRaceCarPlaceController>() : nullptr;
    // The picture is optional: without the template, its controller or PrerenderCars the race
    // starts all the same. The shot is awaited because the spawner is destroyed right after it.
    if (shooter && PrerenderCars) co_yield shooter->Shot(PrerenderCars(*race), kCrowdPicture);
    if (spawner) engine::Engine::Current().Destroy(*spawner);

    Console::Log("[FirstClaim] screenshot created");
    if (splash) co_yield splash->ShowByType(SplashScreenType::RACE_CROWD_SERIES, true, race);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Race, std::any(race), true);
    // Closing comes last, after the race screen has been requested; the routine uses nothing of
    // this screen afterwards.
    Close();
}
