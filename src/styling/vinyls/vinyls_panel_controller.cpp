/** @file vinyls_panel_controller.cpp The vinyl panel's states, slots, images, paints, gestures and live edit. */
#include "styling/vinyls/vinyls_panel_controller.h"

#include <algorithm>
#include <cmath>

#include "cameras/orbit/garage_edit_camera.h"
#include "car/look/places/car_place_controller.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/vignette_and_blur.h"
#include "engine/world_pose.h"
#include "state/global_data.h"
#include "styling/vinyls/vinyl_editor_utils.h"

namespace {

using DataModel::VinylItem;

// Runs the vinyl panel: it turns the camera, fills the lists, and edits the car's vinyl records
// while the car on screen follows. Choosing a slot sets `slotIndex_`, which later edits use to
// reach the record in `carData`; a new slot has no index until an image is picked. Edits change
// the record first and then pass it to the car place. PanelState is 0 with no slot, 1 with a slot
// chosen, 2 for images and 3 for paints, and Return steps back through these.
CarPlaceController* Place() { return CarPlaceController::IsInstantiated() ? CarPlaceController::Instance() : nullptr; }

// Gives the first row with this id, or null without an id, a configuration or a match. The pointer
// leads into the loaded configuration, so it is used at once and not stored.
const VinylConfig* Row(const std::optional<std::string>& id) {
    if (!id || !GlobalData::Configurations) return nullptr;
    for (const VinylConfig& row : GlobalData::Configurations->Vinyls)
        if (row.id == *id) return &row;
    return nullptr;
}

/// Whether a point of the screen lies over a control of any canvas.
bool OverUi(float x, float y) {
    for (engine::GameObject* object : engine::Engine::Current().AllObjects())
        if (auto* raycaster = object->GetComponent<engine::ui::GraphicRaycaster>();
            raycaster && object->activeInHierarchy() && raycaster->IsPointerOverControl({x, y}))
            return true;
    return false;
}

}  // namespace

// --- the view model ------------------------------------------------------------------------

void VinylsPanelContext::SetSelectedPaint(std::shared_ptr<ColorItemContext> paint) {
    // The old paint is unmarked before the new one is marked, so choosing the same paint again
    // leaves it selected.
    if (selectedPaint_) selectedPaint_->IsSelected = false;
    selectedPaint_ = std::move(paint);
    if (selectedPaint_) selectedPaint_->IsSelected = true;
}

void VinylsPanelContext::SetCurrentSlot(std::shared_ptr<VinylSlotItemContext> slot) {
    currentSlot_ = std::move(slot);
    PanelState = currentSlot_ ? 1 : 0;
}

void VinylsPanelContext::SetCurrentItem(std::shared_ptr<VinylItemContext> item) {
    if (currentItem_) currentItem_->IsSelected = false;
    currentItem_ = std::move(item);
    if (currentItem_) currentItem_->IsSelected = true;
}

void VinylsPanelContext::SetActiveForm(bool active) {
    IsActiveForm = active;
    // Opening one tab closes the other, but closing one does not open the other.
    if (active) IsActiveColor = false;
}

void VinylsPanelContext::SetActiveColor(bool active) {
    IsActiveColor = active;
    if (active) IsActiveForm = false;
}

// --- the panel -----------------------------------------------------------------------------

void VinylsPanelController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<VinylsPanelContext>();
    // The rest of the panel uses `context` without a null test, so one is made when the object
    // brings none.
    if (!context) context = std::make_shared<VinylsPanelContext>();
}

void VinylsPanelController::Initialize(std::shared_ptr<DataModel::CarData> car, DataModel::VinylSideType side,
                                       DataModel::VinylTargetType target, engine::Vector3 cameraTargetPoint,
                                       std::string viewId, std::string editId) {
    // Everything is stored before the routine starts, because the routine reads these fields.
    carData = std::move(car);
    vinylSideType = side;
    vinylTargetType = target;
    cameraTarget = cameraTargetPoint;
    cameraViewId = std::move(viewId);
    cameraVinylEditId = std::move(editId);
    StartRoutine(OpenRoutine());
}

engine::Routine VinylsPanelController::OpenRoutine() {
    // The lists are filled only after the camera has finished turning, or at once when there is no
    // camera.
    if (GarageEditCamera::IsInstantiated())
        co_yield GarageEditCamera::Instance()->RotateToTypeId(cameraTarget, cameraViewId, false, false);
    engine::Log::Info("[VinylsPanelController] camera target (" + std::to_string(cameraTarget.x) + ", " +
                      std::to_string(cameraTarget.y) + ", " + std::to_string(cameraTarget.z) + "), view " + cameraViewId);
    FillSlots();
    RefreshPaints();
    FillCategories();
}

void VinylsPanelController::FillSlots() { context->Slots.clear(); }

void VinylsPanelController::RefreshPaints() {
    context->Paints.clear();
    if (!GlobalData::Configurations) return;
    // The callbacks hold a handle instead of `this` and test it, so a click that outlives the
    // panel does nothing.
    auto self = GetHandle<VinylsPanelController>();
    for (const PaintConfig& paint : GlobalData::Configurations->Paints)
        context->Paints.push_back(std::make_shared<ColorItemContext>(paint, [self](ColorItemContext& item) {
            if (self) self->OnPaintSelected(item);
        }));
}

void VinylsPanelController::FillCategories() {
    context->Categories.clear();
    if (!GlobalData::Configurations) return;
    auto self = GetHandle<VinylsPanelController>();
    const auto& rows = GlobalData::Configurations->Vinyls;
    std::vector<std::string> seen;
    for (const VinylConfig& row : rows) {
        // Categories appear in the order of their first row. Rows A (inactive), B (active), A
        // (active) give A, B; a category without an active row is left out.
        if (std::find(seen.begin(), seen.end(), row.category) != seen.end()) continue;
        seen.push_back(row.category);
        if (std::none_of(rows.begin(), rows.end(), [&](const VinylConfig& r) { return r.category == row.category && r.active > 0; }))
            continue;
        context->Categories.push_back(std::make_shared<VinylCategoryItemContext>(row.category, [self](VinylCategoryItemContext& item) {
            if (self) self->FilterItems(item);
        }));
    }
}

// The record is looked up by index for each use, since adding or erasing vinyls can move the
// vector's contents. Null means that the slot has no vinyl on the car yet.
VinylItem* VinylsPanelController::SlotVinyl() const {
    if (slotIndex_ && carData && *slotIndex_ < carData->Vinyls.size()) return &carData->Vinyls[*slotIndex_];
    return nullptr;
}

void VinylsPanelController::TurnCamera(const std::string& setting) {
    if (GarageEditCamera::IsInstantiated())
        StartRoutine(GarageEditCamera::Instance()->RotateToTypeId(cameraTarget, setting, false, false));
}

void VinylsPanelController::OnSelectSlotClick(const std::shared_ptr<VinylSlotItemContext>& slot) {
    if (!slot) return;
    context->SetCurrentSlot(slot);
    // Cleared first, so that a slot whose record is not found cannot edit the vinyl of the slot
    // before it.
    slotIndex_.reset();
    if (const auto& vinyl = slot->Vinyl.Get()) {
        if (carData) {
            // The item's own index is preferred. The search by value is the fallback and takes the
            // first of several equal records.
            if (slot->indexChield >= 0 && static_cast<std::size_t>(slot->indexChield) < carData->Vinyls.size()) {
                slotIndex_ = static_cast<std::size_t>(slot->indexChield);
            } else {
                const auto found = std::find(carData->Vinyls.begin(), carData->Vinyls.end(), *vinyl);
                if (found != carData->Vinyls.end()) slotIndex_ = static_cast<std::size_t>(found - carData->Vinyls.begin());
            }
        }
        // Editing starts before the images are listed, because FilterItems also selects the
        // current image and raises the change event.
        StartEdit();
        if (const VinylConfig* row = Row(vinyl->Id))
            for (const auto& category : context->Categories)
                if (category->Source.Get() == row->category) {
                    auto held = category;
                    FilterItems(*held);
                    break;
                }
    } else {
        // The new vinyl lives only in the slot for now; OnSelectVinylClick adds it to the car once
        // it has an image.
        VinylItem fresh;
        fresh.TargetType = vinylTargetType;
        // A glass vinyl covers the whole target, so its side is Full whichever side the panel was
        // opened for.
        fresh.SideType = vinylTargetType == DataModel::VinylTargetType::Glass ? DataModel::VinylSideType::Full : vinylSideType;
        fresh.Flip = vinylSideType == DataModel::VinylSideType::Right;
        VinylEditorUtils::PlaceNewPanelVinyl(fresh, CameraToCarAngle(false),
                                             {anglePrecision, xForwardPosCorrection, xRearPosCorrection});
        slot->Vinyl = fresh;
        // The record is assigned without the slot's Update, so the empty flag has to be cleared by
        // hand.
        slot->IsEmpty = false;
    }
    TurnCamera(cameraVinylEditId);
}

void VinylsPanelController::FilterItems(VinylCategoryItemContext& category) {
    context->SetActiveForm(true);
    context->PanelState = 2;
    context->Items.clear();
    auto self = GetHandle<VinylsPanelController>();
    if (GlobalData::Configurations)
        for (const VinylConfig& row : GlobalData::Configurations->Vinyls)
            if (row.category == category.Source.Get() && row.active != 0)
                context->Items.push_back(std::make_shared<VinylItemContext>(&row, [self](VinylItemContext& item) {
                    if (self) self->OnSelectVinylClick(item);
                }));
    const auto& slot = context->CurrentSlot();
    // Without a slot, or with one that has no record, the images are only listed and none is
    // selected.
    if (!slot || !slot->Vinyl.Get()) return;
    const std::string id = slot->Vinyl.Get()->Id.value_or("");
    for (const auto& item : context->Items)
        if (item->VinylConfig && item->Id.Get() == id) {
            // An own pointer keeps the item alive during the call.
            auto held = item;
            OnSelectVinylClick(*held);
            break;
        }
}

void VinylsPanelController::OnSelectVinylClick(VinylItemContext& item) {
    // The caller passes a reference, so the shared pointer to keep is found by address.
    for (const auto& shown : context->Items)
        if (shown.get() == &item) context->SetCurrentItem(shown);
    const auto& slot = context->CurrentSlot();
    if (!slot || !slot->Vinyl.Get() || !carData) return;
    VinylItem* vinyl = SlotVinyl();
    if (!vinyl) {
        // A new slot's vinyl joins the car once it has an image.
        VinylItem fresh = *slot->Vinyl.Get();
        // A record that already has an image but is not on the car is left alone and not added
        // again.
        if (fresh.Id && !fresh.Id->empty()) return;
        fresh.Id = item.Id.Get();
        carData->Vinyls.push_back(fresh);
        // The index must be set before StartEdit, which finds the new record through it.
        slotIndex_ = carData->Vinyls.size() - 1;
        slot->Vinyl = fresh;
        StartEdit();
    } else if (vinyl->Id.value_or("") != item.Id.Get()) {
        const VinylConfig* old = Row(vinyl->Id);
        if (!old) return;
        // Copied before the id changes, for the comparison of categories below.
        const std::string oldCategory = old->category;
        vinyl->Id = item.Id.Get();
        slot->Vinyl = *vinyl;
        if (CarPlaceController* place = Place()) place->UpdateEditVinylTexture(*vinyl);
        // A move to another category also selects the first paint. That call raises
        // CarChangedEvent itself, so the event goes out twice here.
        if (item.VinylConfig && item.VinylConfig->category != oldCategory && !context->Paints.empty()) {
            auto first = context->Paints.front();
            OnPaintSelected(*first);
        }
    }
    EventManager::DispatchEvent("CarChangedEvent");
}

void VinylsPanelController::OnPaintSelected(ColorItemContext& paint) {
    for (const auto& shown : context->Paints)
        if (shown.get() == &paint) context->SetSelectedPaint(shown);
    if (CarPlaceController* place = Place(); place && SlotVinyl()) place->UpdateEditVinylColor(*SlotVinyl());
    EventManager::DispatchEvent("CarChangedEvent");
}

void VinylsPanelController::SelectColor() {
    context->SetActiveColor(true);
    context->PanelState = 3;
}

void VinylsPanelController::SelectVinyl() {
    context->SetActiveForm(true);
    context->PanelState = 2;
}

void VinylsPanelController::UpdatePlacement() {
    // Sends only the placement to the car, so callers must change the record first. Without a slot
    // vinyl or a car place nothing happens.
    if (CarPlaceController* place = Place(); place && SlotVinyl()) place->UpdateEditVinylMatrix(*SlotVinyl());
}

void VinylsPanelController::FlipVinyl() {
    VinylItem* vinyl = SlotVinyl();
    if (!vinyl) return;
    vinyl->Flip = !vinyl->Flip;
    UpdatePlacement();
}

void VinylsPanelController::CopyVinyl() {
    const auto& slot = context->CurrentSlot();
    VinylItem* vinyl = SlotVinyl();
    if (!slot || !vinyl || !vinyl->Id || vinyl->Id->empty() || !carData) return;
    // Adding the copy may move the vector, so `vinyl` must not be used after this. The slot stays
    // on the vinyl it had.
    if (auto copy = VinylEditorUtils::MirroredCopy(*vinyl, slot->Side)) carData->Vinyls.push_back(*copy);
    EventManager::DispatchEvent("CarChangedEvent");
}

void VinylsPanelController::DeleteVinyl() {
    // Copied, not referenced, so the slot stays alive while it is removed from the list and Return
    // may clear it.
    const auto slot = context->CurrentSlot();
    if (!slot) return;
    if (VinylItem* vinyl = SlotVinyl(); vinyl && carData) {
        carData->Vinyls.erase(carData->Vinyls.begin() + static_cast<std::ptrdiff_t>(*slotIndex_));
    }
    // The index would now name the next vinyl in the car, so it is dropped before anything else
    // can use it.
    slotIndex_.reset();
    // This is a copy of the record. Writing it back without an id keeps Return from ending the
    // edit a second time.
    if (auto vinyl = slot->Vinyl.Get()) {
        vinyl->Id.reset();
        slot->Vinyl = vinyl;
    }
    EndEdit();
    std::erase(context->Slots, slot);
    Return();
    EventManager::DispatchEvent("CarChangedEvent");
}

void VinylsPanelController::Return() {
    const int state = context->PanelState.Get();
    if (state == 0) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    // States 3 and 2 both go back to 1, and 1 goes to 0. State 0 was handled above by destroying
    // the panel.
    const int next = std::min(1, state - 1);
    context->PanelState = next;
    if (next == 1) {
        context->IsActiveForm = false;
        context->IsActiveColor = false;
    }
    if (next != 0) return;
    const auto& slot = context->CurrentSlot();
    // Read before the slot is cleared below. A slot without an image never started an edit, so
    // there is none to end.
    if (slot && slot->Vinyl.Get() && slot->Vinyl.Get()->Id && !slot->Vinyl.Get()->Id->empty()) EndEdit();
    context->SetCurrentSlot(nullptr);
    slotIndex_.reset();
    TurnCamera(cameraViewId);
    FillSlots();
}

void VinylsPanelController::StartEdit() {
    if (CarPlaceController* place = Place(); place && SlotVinyl()) place->StartEditVinyl(*SlotVinyl());
}

void VinylsPanelController::EndEdit() {
    // Ends by target type and needs no record, so it also works after the vinyl has been erased.
    if (CarPlaceController* place = Place()) place->EndEditVinyl(vinylTargetType, false);
}

float VinylsPanelController::CameraToCarAngle(bool signedAngle) {
    engine::GameObject* camera = nullptr;
    if (engine::Camera* main = engine::VignetteAndBlur::MainCamera()) camera = &main->gameObject();
    else if (GarageEditCamera::IsInstantiated()) camera = &GarageEditCamera::Instance()->gameObject();
    CarPlaceController* place = Place();
    engine::GameObject* car = place && place->car ? place->car->gameObject() : nullptr;
    // With the default precision of 25, 90 leaves a new vinyl's X and Angle alone and makes drags
    // follow the branch around 90.
    if (!camera || !car) return 90;
    // The local z axis, turned by each object's rotation, is its forward direction.
    engine::Vector3 a = engine::WorldPose::Rotation(*camera) * engine::Vector3{0, 0, 1};
    engine::Vector3 b = engine::WorldPose::Rotation(*car) * engine::Vector3{0, 0, 1};
    const float lengths = a.Magnitude() * b.Magnitude();
    // Guards the division below against a vector of almost no length.
    if (lengths < 1e-6f) return 90;
    // Rounding can push the quotient just past 1, for which acos gives NaN.
    const float cosine = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    float angle = std::acos(cosine) * 57.29577951308232f;
    // acos alone gives 0 to 180; the cross product's y adds the side. A camera facing +z and a car
    // facing +x give 90, a car facing -x gives -90.
    if (signedAngle && engine::Vector3::Cross(a, b).y < 0) angle = -angle;
    return angle;
}

void VinylsPanelController::MoveVinyl(float dx, float dy) {
    VinylItem* vinyl = SlotVinyl();
    // A vinyl without an image is not moved.
    if (!vinyl || !vinyl->Id || vinyl->Id->empty()) return;
    VinylEditorUtils::MoveByCarAngle(*vinyl, CameraToCarAngle(true), anglePrecision, dx, dy);
    UpdatePlacement();
}

void VinylsPanelController::ZoomVinyl(float step) {
    VinylItem* vinyl = SlotVinyl();
    if (!vinyl) return;
    vinyl->Scale += step;
    UpdatePlacement();
}

void VinylsPanelController::RotateVinyl(float step) {
    VinylItem* vinyl = SlotVinyl();
    if (!vinyl) return;
    vinyl->Angle += step;
    UpdatePlacement();
}

void VinylsPanelController::Update() {
    using engine::Input;
    // Gestures edit only while a slot is chosen, in states 1 to 3.
    if (context->PanelState.Get() < 1 || Input::TouchCount() == 0) return;
    const engine::Touch first = Input::GetTouch(0);
    // A single finger over a control is left to that control, so using the panel does not also
    // drag the vinyl.
    if (Input::TouchCount() == 1 && !OverUi(first.x, first.y) && first.phase == engine::TouchPhase::Moved)
        MoveVinyl(first.deltaPosition.x * xyTouchSpeed, first.deltaPosition.y * xyTouchSpeed);
    if (Input::TouchCount() == 2) {
        // Pinch and twist are read separately, so one frame can both scale and turn. A zero step
        // is skipped and sends no placement.
        if (const float pinch = Input::PinchDelta(); pinch != 0) ZoomVinyl(pinch * zoomTouchSpeed);
        // The sign is reversed: a twist of 5 lowers Angle by 5.
        if (const float twist = Input::TwistDelta(); twist != 0) RotateVinyl(-twist);
    }
}
