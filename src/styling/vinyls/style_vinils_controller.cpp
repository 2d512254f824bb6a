/** @file style_vinils_controller.cpp The vinyl editor's views, lists, edits, undo copy, packs and leaving. */
#include "styling/vinyls/style_vinils_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cameras/orbit/garage_edit_camera.h"
#include "car/look/car_claim_look.h"
#include "car/look/places/car_place_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "core/event_handler.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/rotation.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_point.h"
#include "engine/vignette_and_blur.h"
#include "engine/color.h"
#include "garage/rules/car_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "styling/hsv_color_panel.h"
#include "styling/vinyls/panel_to_moved_vinyl.h"
#include "styling/vinyls/vinyl_editor_utils.h"
#include "styling/vinyls/vinyl_slot_item_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using DataModel::VinylItem;
using DataModel::VinylTargetType;
using Slot = VinylSlotItemContext;

// Asked anew at each use and null without a car place; the edits then still change the record and
// skip only the car's picture.
CarPlaceController* Place() { return CarPlaceController::IsInstantiated() ? CarPlaceController::Instance() : nullptr; }

/// The car record the car place shows, when it has a car with one.
DataModel::CarData* PlaceRecord() {
    // A non-null result also proves that Place() is set, which is why callers go on to use Place()
    // without a check of their own.
    CarPlaceController* place = Place();
    return place && place->car ? place->car->carData.get() : nullptr;
}

std::string Number(float value) {
    char buffer[32];
    // One decimal, so 12.34 gives "12.3"; a number too long for the buffer is cut, not written
    // past its end.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

}  // namespace

int StyleVinilsController::MaxVinyls() {
    if (!GlobalData::Configurations || !ConfigurationsExtensions::HasConstant("maxVinylsCount"))
        return VinylEditorUtils::kDefaultMaxVinyls;
    return ConfigurationsExtensions::GetConstantInt("maxVinylsCount");
}

// The position is kept instead of a pointer because the list grows, shrinks and is replaced during
// an edit. Take the pointer anew after each such change: an old one may dangle. A position past
// the end gives null, as when an undo drops a new vinyl: position 3 in a list cut back to 3 items.
DataModel::VinylItem* StyleVinilsController::CurrentVinyl() const {
    if (!currentVinyl || !currentCarData || *currentVinyl >= currentCarData->Vinyls.size()) return nullptr;
    return &currentCarData->Vinyls[*currentVinyl];
}

void StyleVinilsController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<StyleVinilsContext>();
    // Without a data context the controller makes its own view model, so later code uses context
    // without a null check.
    if (!context) context = std::make_shared<StyleVinilsContext>();
}

void StyleVinilsController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    // The pointer form of any_cast gives null for empty or differently typed data instead of
    // throwing; the record held before, if there is one, then stays.
    if (const auto* car = std::any_cast<std::shared_ptr<DataModel::CarData>>(&data)) currentCarData = *car;
    if (!currentCarData) Console::Warning("[StyleVinilsController] opened without a car record: nothing to style");
    // Done before the list is built from these records and before a live edit can start on one of
    // them.
    if (currentCarData)
        for (VinylItem& vinyl : currentCarData->Vinyls) VinylEditorUtils::ZeroNonFinite(vinyl, currentCarData->Model.value_or(""));
    SetView(View::CurrentVinyls);
    itemToDrag = {};
    IsEnterDeleteBtn = IsEnterAddBtn = false;
    // A position or category left from an earlier opening could belong to another car's list.
    currentVinyl.reset();
    currentCategory.reset();
    LoadPacks();
    RefreshCurrentVinyls();
    if (GarageEditCamera::IsInstantiated()) GarageEditCamera::Instance()->RotateToTypeId(std::string(kCameraSetting), false, false);
}

void StyleVinilsController::OnEnable() {
    EventManager::AddEventListener("ON_BEFORE_SAVE_ON_QUIT",
                                   Events::EventHandler::Bind(this, &StyleVinilsController::OnBeforeSaveOnQuit));
    ScreenController::OnEnable();
}

void StyleVinilsController::OnDisable() {
    // Pairs with OnEnable: the handler is bound to this object, so it must not stay registered
    // once the screen is off.
    EventManager::RemoveEventListener("ON_BEFORE_SAVE_ON_QUIT",
                                      Events::EventHandler::Bind(this, &StyleVinilsController::OnBeforeSaveOnQuit));
}

void StyleVinilsController::LoadPacks() {
    // Emptied first, so opening the screen again does not double the packs. An asset that yields
    // no pack is skipped.
    packs.clear();
    if (!engine::Engine::Exists()) return;
    for (const auto& asset : engine::Engine::Current().resources().LoadAll<engine::TextAsset>(kPacksFolder))
        if (auto pack = CarClaimLook::ReadVinylPack(asset->text, asset->name)) packs.push_back(std::move(*pack));
}

// One view is on at a time, and view_ must change together with the flags: OnClickReturn,
// HomeRoutine and OnBeforeSaveOnQuit decide by it. The lists are not rebuilt here, so a caller
// that shows a list refreshes it itself.
void StyleVinilsController::SetView(View view) {
    view_ = view;
    context->IsActiveViewCurrentVinyls = view == View::CurrentVinyls;
    context->IsActiveViewCategories = view == View::Categories;
    context->IsActiveViewNewVinyls = view == View::NewVinyls;
    context->IsActiveEditVinyl = view == View::EditVinyl;
    context->IsActiveSelectColor = view == View::SelectColor;
}

// Copies the whole list, not just the edited vinyl. OnClickReturn later compares the copy's length
// with the list's to tell a newly added vinyl from an existing one, so the moment of the copy
// matters.
void StyleVinilsController::TakeUndoCopy() {
    originalCarVinyls = currentCarData ? currentCarData->Vinyls : std::vector<VinylItem>{};
}

// The car is a parameter because quitting restores the profile's active car, while the other
// callers restore the edited record. The copy itself stays and can be restored again.
void StyleVinilsController::RestoreUndoCopy(DataModel::CarData& car) { car.Vinyls = originalCarVinyls; }

// --- lists ---------------------------------------------------------------------------------

void StyleVinilsController::RefreshCurrentVinyls() {
    context->CurrentVinyls.clear();
    // The slots live in the view model, which may outlast this controller. They hold a handle and
    // not this, so a late click finds it empty and does nothing.
    auto self = GetHandle<StyleVinilsController>();
    const std::size_t count = currentCarData ? currentCarData->Vinyls.size() : 0;
    // Each slot keeps its vinyl's position for OnSelectCurrentVinylClick, so this list must be
    // rebuilt after vinyls are added, removed or reordered.
    for (std::size_t i = 0; i < count; ++i)
        context->CurrentVinyls.push_back(std::make_shared<Slot>(currentCarData->Vinyls[i], Slot::SlotItemTypes::VINYL,
                                                                [self](Slot& slot) {
                                                                    if (self) self->OnSelectCurrentVinylClick(slot);
                                                                },
                                                                static_cast<int>(i)));
    // With 3 vinyls and a limit of 20 this reads "3/20".
    context->CounterVinyl = std::to_string(count) + "/" + std::to_string(MaxVinyls());
    context->CurrentVinylsChanged.Invoke();
}

void StyleVinilsController::RefreshCategories() {
    context->CategoriesVinyls.clear();
    auto self = GetHandle<StyleVinilsController>();
    std::vector<std::string> seen;
    if (GlobalData::Configurations) {
        const auto& rows = GlobalData::Configurations->Vinyls;
        for (const VinylConfig& row : rows) {
            if (std::find(seen.begin(), seen.end(), row.category) != seen.end()) continue;
            // Noted before the check for active rows, so a category is judged once and keeps the
            // place of its first row. With rows A (active 0), B (1), A (1), the list is A, B: the
            // third row makes A count as offered.
            seen.push_back(row.category);
            const bool offered = std::any_of(rows.begin(), rows.end(),
                                             [&](const VinylConfig& r) { return r.category == row.category && r.active > 0; });
            if (!offered) continue;
            // A category travels as a vinyl whose Id is the category's name;
            // OnSelectCategoryVinylClick reads it back from there. The position -1 marks a slot
            // that is not one of the car's vinyls.
            VinylItem category;
            category.Id = row.category;
            context->CategoriesVinyls.push_back(std::make_shared<Slot>(category, Slot::SlotItemTypes::CATEGORY,
                                                                       [self](Slot& slot) {
                                                                           if (self) self->OnSelectCategoryVinylClick(slot);
                                                                       },
                                                                       -1));
        }
    }
    context->CategoriesVinylsChanged.Invoke();
}

void StyleVinilsController::RefreshNewVinyls() {
    context->NewVinyls.clear();
    auto self = GetHandle<StyleVinilsController>();
    // With no category chosen or no configurations the list ends up empty, and the change is still
    // announced so that the view drops its old items.
    if (currentCategory && GlobalData::Configurations) {
        for (const VinylConfig& row : GlobalData::Configurations->Vinyls) {
            if (row.category != *currentCategory || row.active == 0) continue;
            VinylItem image;
            image.Id = row.id;
            // The same colour OnSelectNewVinylClick gives the added vinyl, so the slot shows how
            // it will start.
            image.ColorPaint = defaultVinylColor;
            context->NewVinyls.push_back(std::make_shared<Slot>(image, Slot::SlotItemTypes::VINYL,
                                                                [self](Slot& slot) {
                                                                    if (self) self->OnSelectNewVinylClick(slot);
                                                                },
                                                                -1));
        }
    }
    context->NewVinylsChanged.Invoke();
}

// --- adding and opening --------------------------------------------------------------------

void StyleVinilsController::OnClickAddVinyl() {
    // A full car stays in its present view: at a limit of 20, the twentieth vinyl is the last that
    // can be started from here.
    if (!currentCarData || static_cast<int>(currentCarData->Vinyls.size()) >= MaxVinyls()) return;
    SetView(View::Categories);
    RefreshCategories();
}

void StyleVinilsController::OnSelectCategoryVinylClick(Slot& slot) {
    const auto& vinyl = slot.Vinyl.Get();
    // Stays set while a new vinyl is edited, so that OnClickReturn can lead back to the same
    // category's images. A slot without an Id clears it, which gives an empty list.
    currentCategory = vinyl && vinyl->Id ? vinyl->Id : std::nullopt;
    SetView(View::NewVinyls);
    RefreshNewVinyls();
}

void StyleVinilsController::OnSelectNewVinylClick(Slot& slot) {
    if (!currentCarData || !slot.Vinyl.Get() || !slot.Vinyl.Get()->Id) return;
    const std::string id = *slot.Vinyl.Get()->Id;
    SetView(View::EditVinyl);
    // Must come before the vinyl is added: the copy is then one shorter than the list, say 3
    // against 4, and that difference marks the vinyl as new in OnClickReturn.
    TakeUndoCopy();
    VinylItem vinyl;
    vinyl.Id = id;
    const VinylConfig* row = nullptr;
    // The search runs to the end, so among rows with the same id the last one counts.
    if (GlobalData::Configurations)
        for (const VinylConfig& r : GlobalData::Configurations->Vinyls)
            if (r.id == id) row = &r;
    int preset = VinylEditorUtils::kMiddlePreset;
    if (row) {
        vinyl.Scale = row->scaleDefault;
        vinyl.WrapMode = VinylEditorUtils::WrapModeFromName(row->wrap, row->id);
        preset = VinylEditorUtils::DefaultPreset(row->positionDefault, row->id);
    } else {
        Console::Warning("[StyleVinilsController] no vinyl row \"" + id + "\": natural size, Clamp, the middle view");
    }
    vinyl.ColorPaint = defaultVinylColor;
    currentCarData->Vinyls.push_back(vinyl);
    // Set after the push, since StartLiveEdit finds the vinyl through this position.
    currentVinyl = currentCarData->Vinyls.size() - 1;
    StartLiveEdit();
    context->IsTargetTypeBody = true;
    SaveCurrentVinylScaleAndAngle();
    TurnHandle();
    // Gives the vinyl its X, Y and angle from the preset. It needs the live edit to be running,
    // because it ends in a placement update.
    OnClickCameraAngle(preset);
}

void StyleVinilsController::OnSelectCurrentVinylClick(Slot& slot) {
    // Turns away the -1 of slots outside the car's list, and positions from a list that has since
    // become shorter.
    if (!currentCarData || slot.indexChield < 0 || static_cast<std::size_t>(slot.indexChield) >= currentCarData->Vinyls.size())
        return;
    currentCategory.reset();
    // Taken before SideType is changed below, so an undo brings back the old side as well. Its
    // length equals the list's, so returning leads to the car's own vinyls.
    TakeUndoCopy();
    SetView(View::EditVinyl);
    currentVinyl = static_cast<std::size_t>(slot.indexChield);
    VinylItem& vinyl = *CurrentVinyl();
    vinyl.SideType = DataModel::VinylSideType::Full;
    StartLiveEdit();
    context->IsTargetTypeBody = vinyl.TargetType == VinylTargetType::Body;
    SaveCurrentVinylScaleAndAngle();
    TurnHandle();
    CarPlaceController* place = Place();
    if (place && place->editState() && place->editState()->layer) {
        // Only the camera and the chosen button follow the preset nearest in meaning to the
        // vinyl's X and Y; the saved placement is kept, unlike in OnClickCameraAngle.
        const int preset = VinylEditorUtils::PresetByPosition(vinyl.X, vinyl.Y);
        if (GarageEditCamera::IsInstantiated()) GarageEditCamera::Instance()->RotateToAngle(camRotation[static_cast<std::size_t>(preset)]);
        ShowPreset(preset);
    }
    RefreshText();
}

void StyleVinilsController::OnClickCameraAngle(int preset) {
    // The number indexes both the camera angles and the texture positions, so one outside the
    // range is ignored.
    if (preset < 0 || preset >= VinylEditorUtils::kPresetCount) return;
    const auto index = static_cast<std::size_t>(preset);
    if (GarageEditCamera::IsInstantiated()) GarageEditCamera::Instance()->RotateToAngle(camRotation[index]);
    // A view button also moves the vinyl: X, Y and angle are overwritten by the preset's x, y and
    // z, while scale, flip and wrap stay. With no vinyl chosen only the camera turns.
    if (VinylItem* vinyl = CurrentVinyl()) {
        vinyl->X = texturePosition[index].x;
        vinyl->Y = texturePosition[index].y;
        vinyl->Angle = texturePosition[index].z;
        UpdatePlacement();
        TurnHandle();
    }
    ShowPreset(preset);
}

void StyleVinilsController::ShowPreset(int preset) {
    context->IsPreset0 = preset == 0;
    context->IsPreset1 = preset == 1;
    context->IsPreset2 = preset == 2;
    context->IsPreset3 = preset == 3;
    context->IsPreset4 = preset == 4;
}

// --- the live edit -------------------------------------------------------------------------

void StyleVinilsController::StartLiveEdit() {
    // Works on the vinyl at currentVinyl, so that must be set first.
    if (CarPlaceController* place = Place(); place && CurrentVinyl()) place->StartEditVinyl(*CurrentVinyl());
    RefreshText();
}

// The surface is passed in because the vinyl may already be erased, or rolled back by an undo,
// when the edit ends. currentVinyl is not touched; callers that leave the vinyl reset it
// themselves.
void StyleVinilsController::EndLiveEdit(VinylTargetType target, bool takeCached) {
    if (CarPlaceController* place = Place()) place->EndEditVinyl(target, takeCached);
}

// The common last step for changes of position, scale, angle and flip. Wrap mode and colour have
// update calls of their own on the car place.
void StyleVinilsController::UpdatePlacement() {
    if (CarPlaceController* place = Place(); place && CurrentVinyl()) place->UpdateEditVinylMatrix(*CurrentVinyl());
    RefreshText();
}

void StyleVinilsController::TurnHandle() {
    // The handle turns opposite to the vinyl's angle: an angle of 30 gives a turn of -30.
    // RotateVinylToRotationCircle uses the same sign the other way round.
    if (PanelToMovedVinyl* handle = moveHandle.Get(); handle && CurrentVinyl()) handle->turn = -CurrentVinyl()->Angle;
}

void StyleVinilsController::RefreshText() {
    const VinylItem* vinyl = CurrentVinyl();
    if (!vinyl) {
        context->CurrentVinylText = "";
        return;
    }
    const char* wrap = vinyl->WrapMode == engine::TextureWrapMode::Repeat ? "repeated" : "single";
    context->CurrentVinylText = VinylImageName(vinyl->Id.value_or("")) + ": X " + Number(vinyl->X) + ", Y " + Number(vinyl->Y) + ", scale " +
                                Number(vinyl->Scale) + ", angle " + Number(vinyl->Angle) + ", " +
                                (vinyl->Flip ? "flipped" : "not flipped") + ", " + wrap + ", on the " +
                                (vinyl->TargetType == VinylTargetType::Body ? "body" : "glass");
}

// --- flip, repeat, target, colour ----------------------------------------------------------

void StyleVinilsController::OnClickFlipVinylHandler() {
    VinylItem* vinyl = CurrentVinyl();
    if (!vinyl) return;
    vinyl->Flip = !vinyl->Flip;
    UpdatePlacement();
}

void StyleVinilsController::OnClickRepeat() {
    VinylItem* vinyl = CurrentVinyl();
    if (!vinyl) return;
    vinyl->WrapMode = VinylEditorUtils::ToggledWrap(vinyl->WrapMode);
    // The wrap mode belongs to the texture, so the texture is updated here and not the placement
    // matrix.
    if (CarPlaceController* place = Place()) place->UpdateEditVinylTexture(*vinyl);
    RefreshText();
}

void StyleVinilsController::OnClickBodyOrGlass() {
    VinylItem* vinyl = CurrentVinyl();
    if (!vinyl) return;
    context->IsTargetTypeBody = !context->IsTargetTypeBody.Get();
    // The edit must end on the surface it was started on, so this comes before TargetType changes;
    // StartLiveEdit then opens it on the new one.
    EndLiveEdit(vinyl->TargetType, false);
    vinyl->TargetType = context->IsTargetTypeBody.Get() ? VinylTargetType::Body : VinylTargetType::Glass;
    StartLiveEdit();
    UpdatePlacement();
}

void StyleVinilsController::OnClickColor() {
    if (!CurrentVinyl()) return;
    SetView(View::SelectColor);
    const engine::Color32 c = CurrentVinyl()->ColorPaint;
    // The picker works in 0 to 1 and the vinyl stores bytes, so 255 becomes 1 and 51 becomes 0.2.
    if (HSVColorPanel* picker = hsvColorPanel.Get()) picker->SetCurrentColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
}

void StyleVinilsController::AttachPicker(HSVColorPanel& picker) {
    hsvColorPanel = picker.GetHandle<HSVColorPanel>();
    auto self = GetHandle<StyleVinilsController>();
    // The listener holds a handle for the same reason as the slots do, and its number is kept so
    // that OnDestroy can take it off the picker.
    pickerListener_ = picker.colorChanged.AddListener([self] {
        if (self) self->OnHSVColorChanged();
    });
}

void StyleVinilsController::OnDestroy() {
    // The picker may be gone before this controller, and 0 means that no listener was added; in
    // both cases there is nothing to remove.
    if (HSVColorPanel* picker = hsvColorPanel.Get(); picker && pickerListener_) picker->colorChanged.RemoveListener(pickerListener_);
    pickerListener_ = 0;
}

void StyleVinilsController::OnHSVColorChanged() {
    HSVColorPanel* picker = hsvColorPanel.Get();
    if (!picker) return;
    const engine::ui::Color c = picker->GetCurrentColor();
    OnHSVColorChanged(engine::Color{c.r, c.g, c.b, c.a}.ToColor32());
}

engine::Color32 StyleVinilsController::CurrentColor() const {
    const VinylItem* vinyl = CurrentVinyl();
    return vinyl ? vinyl->ColorPaint : defaultVinylColor;
}

void StyleVinilsController::OnHSVColorChanged(engine::Color32 color) {
    VinylItem* vinyl = CurrentVinyl();
    // With no vinyl chosen, a change in the picker has no effect, not even on the default colour.
    if (!vinyl) return;
    vinyl->ColorPaint = color;
    if (CarPlaceController* place = Place()) place->UpdateEditVinylColor(*vinyl);
    EventManager::DispatchEvent("CarChangedEvent");
}

// --- removing ------------------------------------------------------------------------------

void StyleVinilsController::OnClickRemove() {
    VinylItem* vinyl = CurrentVinyl();
    if (!vinyl) return;
    // Read before the erase, after which the vinyl pointer must not be used.
    const VinylTargetType target = vinyl->TargetType;
    currentCarData->Vinyls.erase(currentCarData->Vinyls.begin() + static_cast<std::ptrdiff_t>(*currentVinyl));
    // The position would now name the next vinyl: after removing item 1 of three, the old item 2
    // sits there.
    currentVinyl.reset();
    EndLiveEdit(target, false);
    EventManager::DispatchEvent("CarChangedEvent");
    SetView(View::CurrentVinyls);
    RefreshCurrentVinyls();
    RefreshText();
}

void StyleVinilsController::OnClickRemoveAll() {
    if (currentCarData) currentCarData->Vinyls.clear();
    currentVinyl.reset();
    // The car place may show a different record from the edited one, so both lists are emptied.
    if (DataModel::CarData* shown = PlaceRecord()) {
        shown->Vinyls.clear();
        // Copied after the clearing, so a later undo does not bring the removed vinyls back.
        TakeUndoCopy();
        Place()->RecreateVinyls();
        EventManager::DispatchEvent("CarChangedEvent");
    }
    RefreshCurrentVinyls();
}

// --- return, undo and apply ----------------------------------------------------------------

void StyleVinilsController::OnClickReturn() {
    switch (view_) {
        case View::NewVinyls:
            context->NewVinyls.clear();
            context->NewVinylsChanged.Invoke();
            SetView(View::Categories);
            break;
        case View::Categories:
            if (const VinylItem* vinyl = CurrentVinyl()) EndLiveEdit(vinyl->TargetType, false);
            context->CategoriesVinyls.clear();
            context->CategoriesVinylsChanged.Invoke();
            SetView(View::CurrentVinyls);
            currentCategory.reset();
            RefreshCurrentVinyls();
            currentVinyl.reset();
            break;
        case View::EditVinyl: {
            if (!currentCarData) break;
            // Both lengths are read before the restore, which makes them equal. 3 against 4 means
            // a new vinyl is being dropped; 4 against 4 means an existing or an applied one.
            const std::size_t undo = originalCarVinyls.size(), now = currentCarData->Vinyls.size();
            // Read before the restore too, because a new vinyl is no longer in the list
            // afterwards.
            const std::optional<VinylTargetType> target =
                CurrentVinyl() ? std::optional(CurrentVinyl()->TargetType) : std::nullopt;
            RestoreUndoCopy(*currentCarData);
            if (target) EndLiveEdit(*target, undo < now);
            currentVinyl.reset();
            // Nothing new was dropped, so the way back is the car's own list. Otherwise the user
            // returns to choosing: to the images of the current category, or to the categories
            // when none is set.
            if (undo >= now) {
                SetView(View::CurrentVinyls);
                RefreshCurrentVinyls();
            } else if (!currentCategory) {
                RefreshCurrentVinyls();
                // The restore has just shortened the list, so the limit check in there sees the
                // count without the dropped vinyl.
                OnClickAddVinyl();
            } else {
                RefreshCurrentVinyls();
                SetView(View::NewVinyls);
                RefreshNewVinyls();
            }
            break;
        }
        // The colour is already written to the vinyl and stays. It is undone only if the edit view
        // is then left without applying.
        case View::SelectColor:
            SetView(View::EditVinyl);
            break;
        case View::CurrentVinyls:
            break;
    }
    RefreshText();
}

void StyleVinilsController::OnClickApplyVinylChange() {
    // Applying is a return with nothing to undo: once the copy equals the list, the restore
    // changes no vinyl and the equal lengths lead to the car's own list.
    TakeUndoCopy();
    OnClickReturn();
}

// --- reordering ----------------------------------------------------------------------------

void StyleVinilsController::ApplyNewVinylsOrder(const std::vector<int>& order) {
    DataModel::CarData* shown = PlaceRecord();
    if (!shown) return;
    shown->Vinyls = VinylEditorUtils::SortedByOrder(shown->Vinyls, order);
    // Both pointers may lead to the same record, in which case there is nothing to carry over;
    // otherwise the edited record must follow the shown one.
    if (currentCarData && currentCarData.get() != shown) currentCarData->Vinyls = shown->Vinyls;
    // Copied after the edited record has its new order, so a later undo does not return to the old
    // one.
    TakeUndoCopy();
    Place()->RecreateVinyls();
    RefreshCurrentVinyls();
    // The drag is over. A flag left on would keep EdgeScroll moving the list.
    itemToDrag = {};
    IsEnterDeleteBtn = IsEnterAddBtn = false;
}

void StyleVinilsController::OnEnterDeleteBtn() {
    // Counts only while a slot is being dragged, so merely passing over the button does not scroll
    // the list. OnEnterAddBtn follows the same rule.
    if (auto* item = itemToDrag.Get(); item && item->isBeginDrag) IsEnterDeleteBtn = true;
}
void StyleVinilsController::OnExitDeleteBtn() { IsEnterDeleteBtn = false; }
void StyleVinilsController::OnEnterAddBtn() {
    if (auto* item = itemToDrag.Get(); item && item->isBeginDrag) IsEnterAddBtn = true;
}
void StyleVinilsController::OnExitAddBtn() { IsEnterAddBtn = false; }

// --- packs ---------------------------------------------------------------------------------

void StyleVinilsController::OnSelectPackVinylsClick(Slot& slot) {
    if (!currentCarData) return;
    SetView(View::NewVinyls);
    // A copy, so setting the sides here and editing the vinyls later leave the slot's own pack as
    // it was.
    std::vector<VinylItem> pack = slot.packVinyls;
    for (VinylItem& vinyl : pack) vinyl.SideType = DataModel::VinylSideType::Full;
    TakeUndoCopy();
    currentCarData->Vinyls = pack;
    // The old position belonged to the replaced list.
    currentVinyl.reset();
    if (CarPlaceController* place = Place()) place->RecreateVinyls();
    if (slot.type == Slot::SlotItemTypes::PACK_VINYL) {
        // Passing through Categories makes OnClickReturn take the branch that shows and rebuilds
        // the car's own list. currentVinyl is already empty, so that branch ends no live edit.
        SetView(View::Categories);
        OnClickReturn();
    }
}

// --- leaving -------------------------------------------------------------------------------

void StyleVinilsController::OnClickClose() {
    // The undo copy is not restored here, so changes made in an open edit remain in the record.
    if (const VinylItem* vinyl = CurrentVinyl()) EndLiveEdit(vinyl->TargetType, false);
    currentVinyl.reset();
    Close();
    if (GarageEditCamera::IsInstantiated())
        GarageEditCamera::Instance()->RotateToTypeId(std::string(kLeaveCameraSetting), false, false);
}

void StyleVinilsController::OnHome() {
    // The routine waits for the splash screen, and a second press during that wait must not start
    // another one.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(HomeRoutine());
}

engine::Routine StyleVinilsController::HomeRoutine() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT, false);
    // Leaving from the edit or colour view drops what was not applied. This precedes the copy into
    // the profile, so the profile does not receive the unfinished edit.
    if (currentCarData && (view_ == View::EditVinyl || view_ == View::SelectColor)) RestoreUndoCopy(*currentCarData);
    if (const VinylItem* vinyl = CurrentVinyl()) EndLiveEdit(vinyl->TargetType, true);
    currentVinyl.reset();
    // The edited record may be a separate object, so its list is written to the profile's cars of
    // the same model before SAVE_GAME is sent.
    if (currentCarData && GlobalData::UserProfile)
        for (const auto& car : GlobalData::UserProfile->Cars)
            if (car && car->Model == currentCarData->Model) car->Vinyls = currentCarData->Vinyls;
    CarPlaceController* place = Place();
    if (place && place->car) place->car->CacheVinylTextures();
    if (currentCarData) CarUtils::BakeCarRender(currentCarData.get(), kPictureResolution);
    CacheManager::Clear();
    EventManager::DispatchEvent("SAVE_GAME");
    // Fetched again because the calls and event listeners in between may have changed whether
    // there is a car place.
    if ((place = Place())) place->Clear();
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, false);
}

void StyleVinilsController::OnBeforeSaveOnQuit(Events::Event&) {
    // Done in whichever view the quit happens; the undo below concerns an open edit only.
    if (CarPlaceController* place = Place()) place->ClearVinylsCache();
    if (view_ != View::EditVinyl && view_ != View::SelectColor) return;
    if (!GlobalData::UserProfile) return;
    // Acts on the profile's active car and not on currentCarData, so the profile itself loses the
    // unapplied edit.
    if (auto car = UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile)) RestoreUndoCopy(*car);
}

// --- gestures ------------------------------------------------------------------------------

float StyleVinilsController::CameraYaw() {
    engine::GameObject* camera = nullptr;
    // The main camera comes first and the garage's edit camera stands in for it; with neither, the
    // yaw is 0.
    if (engine::Camera* main = engine::VignetteAndBlur::MainCamera()) camera = &main->gameObject();
    else if (GarageEditCamera::IsInstantiated()) camera = &GarageEditCamera::Instance()->gameObject();
    return camera ? engine::Rotation::EulerAngles(camera->transform().localRotation).y : 0;
}

void StyleVinilsController::SaveCurrentVinylScaleAndAngle() {
    if (const VinylItem* vinyl = CurrentVinyl()) {
        // The base for ZoomVinylToPressed and RotateVinylToPressed. It is taken when a vinyl is
        // opened and again when a scale-and-rotate touch ends, so the next press goes on from the
        // size and angle reached.
        savedScaleVinyl = vinyl->Scale;
        savedAngleVinyl = vinyl->Angle;
    }
}

void StyleVinilsController::MoveVinyl(float dx, float dy) {
    VinylItem* vinyl = CurrentVinyl();
    // A vinyl without an image name has nothing to move. The other gesture methods keep the same
    // rule.
    if (!vinyl || !vinyl->Id || vinyl->Id->empty()) return;
    // The yaw goes in because the same finger movement means another direction on the car from
    // each side of it.
    VinylEditorUtils::MoveByYaw(*vinyl, CameraYaw(), dx, dy);
    UpdatePlacement();
}

void StyleVinilsController::ZoomVinyl(float step) {
    VinylItem* vinyl = CurrentVinyl();
    if (!vinyl || !vinyl->Id || vinyl->Id->empty()) return;
    // Adds to the present scale, so each call builds on the last; this suits the pinch, which
    // reports only the change.
    vinyl->Scale += step;
    UpdatePlacement();
}

void StyleVinilsController::RotateVinyl(float step) {
    VinylItem* vinyl = CurrentVinyl();
    if (!vinyl || !vinyl->Id || vinyl->Id->empty()) return;
    vinyl->Angle += step;
    UpdatePlacement();
}

void StyleVinilsController::ZoomVinylToPressed(float step) {
    VinylItem* vinyl = CurrentVinyl();
    if (!vinyl || !vinyl->Id || vinyl->Id->empty()) return;
    // Counts from the saved scale, since the step is the finger's whole distance: with 2 saved,
    // steps of 0.1 and then 0.3 give 2.1 and then 2.3, not 2.4.
    vinyl->Scale = savedScaleVinyl + step;
    UpdatePlacement();
}

void StyleVinilsController::RotateVinylToPressed(float step) {
    VinylItem* vinyl = CurrentVinyl();
    if (!vinyl || !vinyl->Id || vinyl->Id->empty()) return;
    vinyl->Angle = savedAngleVinyl + step;
    UpdatePlacement();
}

void StyleVinilsController::RotateVinylToRotationCircle() {
    VinylItem* vinyl = CurrentVinyl();
    PanelToMovedVinyl* handle = moveHandle.Get();
    if (!vinyl || !vinyl->Id || vinyl->Id->empty() || !handle) return;
    // The inverse of TurnHandle. EulerZ lies between 0 and 360, so a turn of -30 reads as 330 and
    // gives an angle of -330, the same direction as 30.
    vinyl->Angle = -handle->EulerZ();
    UpdatePlacement();
}

void StyleVinilsController::Update() {
    // The handle shows in the edit view only: elsewhere a finger near the middle is no gesture.
    if (PanelToMovedVinyl* handle = moveHandle.Get(); handle && handle->IsActiveAndEnabled()) {
        GestureSteps();
        handle->Step();
    }
    EdgeScroll();
}

void StyleVinilsController::GestureSteps() {
    using engine::Input;
    // Not checked for null, as Update calls this only with a live handle.
    PanelToMovedVinyl* handle = moveHandle.Get();
    const int count = Input::TouchCount();
    if (handle->isPressed && count > 0) {
        const engine::Touch first = Input::GetTouch(0);
        if (count == 1 && first.phase == engine::TouchPhase::Moved)
            MoveVinyl(first.deltaPosition.x * xyTouchSpeed, first.deltaPosition.y * xyTouchSpeed);
        if (count == 2)
            if (const float pinch = Input::PinchDelta(); pinch != 0) ZoomVinyl(pinch * zoomTouchSpeed);
    }
    // From here on only the scale-and-rotate state is served; dragging and pinching ended above.
    if (!handle->isUsingScaleAndRotation) return;
    if (count == 1) {
        const engine::Touch touch = Input::GetTouch(0);
        if (touch.phase != engine::TouchPhase::Moved) return;
        if (usingZoomToButton) {
            engine::GameObject* button = scaleButton.Get();
            // The finger's distance is measured from the scale button, or from the handle's centre
            // when there is no button.
            const engine::ui::Vector2 at = button ? engine::ui::ScreenCentre(*button) : handle->ScreenPosition();
            // To the right of that centre the vinyl grows from its saved scale, to the left it
            // shrinks; the vertical distance sets the angle in the same way.
            ZoomVinylToPressed((touch.x - at.x) * zoomTouchSpeed);
            RotateVinylToPressed(-(touch.y - at.y) * rotationTouchSpeed);
        } else {
            const engine::ui::Vector2 at = handle->ScreenPosition();
            // Set first, because RotateVinylToRotationCircle reads the angle back from the handle.
            handle->turn = VinylEditorUtils::RotationCircleTurn(at, {touch.x, touch.y});
            RotateVinylToRotationCircle();
        }
    } else if (count == 0 && !Input::EndedTouches().empty()) {
        // Reached only because this runs before the handle's Step, which leaves the state once no
        // touch is left.
        SaveCurrentVinylScaleAndAngle();
    }
}

void StyleVinilsController::EdgeScroll() {
    engine::ui::ScrollRect* list = currentList.Get();
    if (!list) return;
    // A fixed step per frame, in opposite directions for the two buttons; with both flags on, the
    // steps cancel out.
    if (IsEnterDeleteBtn) list->ScrollBy({speedToScrollForDrag, 0});
    if (IsEnterAddBtn) list->ScrollBy({-speedToScrollForDrag, 0});
}
