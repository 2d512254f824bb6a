/** @file car_place_controller.cpp The garage edit place and its vinyl edit cycle. */
#include "car/look/places/car_place_controller.h"

#include <filesystem>

#include "car/look/places/car_place_utils.h"
#include "car/look/vinyl_texture_utils.h"
#include "config/configurations.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "core/shader_constants.h"
#include "state/global_data.h"

namespace {

using DataModel::VinylTargetType;

// Holds the one car being styled and runs its vinyl editing. StartEditVinyl splits the target's
// vinyls around the edited one into a merged back and front, the update methods change only the
// edited layer, and EditPreview stacks the three. EndEditVinyl merges the record's vinyls into one
// texture, gives it to the car and drops the edit state. Most other methods pass a change on to
// the car and do nothing without one.
constexpr const char* kEditKeyword = "VINYL_EDIT";

// Null means no configurations, no id on the vinyl or no row with that id; callers then leave the
// image as it was.
const VinylConfig* FindRow(const DataModel::VinylItem& vinyl) {
    if (!GlobalData::Configurations || !vinyl.Id) return nullptr;
    for (const auto& row : GlobalData::Configurations->Vinyls)
        if (row.id == *vinyl.Id) return &row;
    return nullptr;
}

}  // namespace

void CarPlaceController::CreateCarSynchronously(std::shared_ptr<DataModel::CarData> data) {
    StopAllRoutines();
    // Comes before the null test, so passing no record simply empties the place.
    Clear();
    if (!data) return;
    car = CarPlaceUtils::Place(std::make_shared<GarageEditCar>(data, CarPlaceUtils::ShowSettings(0, kBodyTextureResolution)),
                               gameObject());
    CarPlaceUtils::SwitchLights(*car, false, false);
}

void CarPlaceController::Clear() {
    edit_.reset();
    CarPlaceUtils::Remove(car);
}

void CarPlaceController::ApplyColor(CarMaterialType type) {
    if (car) car->ApplyColor(type);
}
void CarPlaceController::UpdateBodyPaintType() {
    if (car) car->UpdateBodyPaintType();
}
void CarPlaceController::UpdateDecorPaintType() {
    if (car) car->UpdateDecorPaintType();
}
void CarPlaceController::ApplyNewElement(DataModel::ExternalPartType type) {
    if (car) car->ApplyNewElement(type);
}
void CarPlaceController::UpdateWheelsParams() {
    if (car) car->UpdateWheelsParams();
}
void CarPlaceController::UpdateCarNumber() {
    if (car) car->UpdateCarNumber();
}

void CarPlaceController::RecreateVinyls() {
    // The stored merge predates the change; left in place, EndEditVinyl could take it as current.
    CacheManager::RemoveObject(kTemporaryVinylTexture);
    if (car) car->RecreateVinyls(false);
}

void CarPlaceController::ClearVinylsCache() {
    if (!car) return;
    // Removes only the files; the textures the car already shows stay.
    for (VinylTargetType target : {VinylTargetType::Body, VinylTargetType::Glass})
        if (auto file = VinylTextureUtils::GetVinylCacheUri(target, car->carData->Model.value_or(""))) {
            std::error_code ec;
            // The error code overload keeps a missing file from throwing.
            std::filesystem::remove(*file, ec);
        }
}

void CarPlaceController::StartEditVinyl(const DataModel::VinylItem& vinyl) {
    if (!car) return;
    EditState state;
    state.target = vinyl.TargetType;
    auto material = car->VinylMaterial(state.target);
    if (material) material->EnableKeyword(kEditKeyword);
    const auto& vinyls = car->carData->Vinyls;
    std::vector<const DataModel::VinylItem*> below, above;
    const DataModel::VinylItem* own = nullptr;
    for (const auto& v : vinyls) {
        // Body and glass vinyls share one list, and only those on the edited surface belong in
        // this stack.
        if (v.TargetType != state.target) continue;
        if (&v == &vinyl || (!own && v.Compare(vinyl))) own = &v;
        else (own ? above : below).push_back(&v);
    }
    // With no match the edit holds only its target: the updates return early and EditPreview gives
    // null.
    if (!own) {
        edit_ = std::move(state);
        return;
    }
    const std::string owner = "car " + car->carData->Id;
    const int resolution = car->VinylResolution(state.target);
    const engine::Color32 background =
        material ? material->GetColor(ShaderConstants::COLOR_PROP_ID).ToColor32() : engine::Color32{255, 255, 255, 255};
    // The back starts from the paint colour, the front from full transparency, so that the edited
    // layer shows between them wherever the front is empty.
    state.back = VinylCompositor::Merge(resolution, background, VinylTextureUtils::ToLayers(below, owner));
    state.front = VinylCompositor::Merge(resolution, {0, 0, 0, 0}, VinylTextureUtils::ToLayers(above, owner));
    // A copy, so the updates below change the preview layer without touching the car's record.
    state.layer = *own;
    if (const VinylConfig* row = FindRow(*own)) state.image = VinylTextureUtils::GetTexture(*row, own->WrapMode, false);
    if (material) {
        material->SetTexture(ShaderConstants::BACK_TEX_PROP_ID, state.back);
        material->SetTexture(ShaderConstants::FRONT_TEX_PROP_ID, state.front);
        material->SetColor(ShaderConstants::VINYL_COLOR_PROP_ID, engine::Color::FromColor32(own->ColorPaint));
    }
    edit_ = std::move(state);
}

void CarPlaceController::UpdateEditVinylMatrix(const DataModel::VinylItem& vinyl) {
    // Without a started edit and a found layer there is nothing to move. Back and front need no
    // new merge, as they exclude this vinyl.
    if (!edit_ || !edit_->layer) return;
    edit_->layer->X = vinyl.X;
    edit_->layer->Y = vinyl.Y;
    edit_->layer->Scale = vinyl.Scale;
    edit_->layer->Angle = vinyl.Angle;
    edit_->layer->Flip = vinyl.Flip;
}

void CarPlaceController::UpdateEditVinylColor(const DataModel::VinylItem& vinyl) {
    if (!edit_ || !edit_->layer) return;
    edit_->layer->ColorPaint = vinyl.ColorPaint;
    // The colour also goes to the live material, where StartEditVinyl first set it.
    if (auto material = car ? car->VinylMaterial(edit_->target) : nullptr)
        material->SetColor(ShaderConstants::VINYL_COLOR_PROP_ID, engine::Color::FromColor32(vinyl.ColorPaint));
}

void CarPlaceController::UpdateEditVinylTexture(const DataModel::VinylItem& vinyl) {
    if (!edit_ || !edit_->layer) return;
    edit_->layer->WrapMode = vinyl.WrapMode;
    if (const VinylConfig* row = FindRow(vinyl)) edit_->image = VinylTextureUtils::GetTexture(*row, vinyl.WrapMode, false);
}

std::shared_ptr<engine::Texture2D> CarPlaceController::EditPreview() const {
    if (!edit_ || !edit_->back) return nullptr;
    // Works on a copy because the back is reused for each preview.
    auto preview = std::make_shared<engine::Texture2D>(*edit_->back);
    // Without an image the preview is just the back and front.
    if (edit_->image && edit_->layer) VinylCompositor::DrawLayer(*preview, *edit_->image, *edit_->layer);
    if (edit_->front) VinylCompositor::Blend(*preview, *edit_->front);
    return preview;
}

void CarPlaceController::EndEditVinyl(VinylTargetType target, bool takeCached) {
    if (!car) {
        edit_.reset();
        return;
    }
    std::shared_ptr<engine::Texture2D> merged;
    // The cached merge is used only on request; otherwise, or if it is absent, a new one is made
    // and stored under the same key.
    if (takeCached && CacheManager::ContainsKey(kTemporaryVinylTexture))
        merged = CacheManager::GetObject<engine::Texture2D>(kTemporaryVinylTexture);
    if (!merged) {
        auto material = car->VinylMaterial(target);
        const engine::Color32 background =
            material ? material->GetColor(ShaderConstants::COLOR_PROP_ID).ToColor32() : engine::Color32{255, 255, 255, 255};
        // Merges from the car's record, not from the edit copy, so values sent only to the update
        // methods don't appear here.
        merged = VinylCompositor::Merge(car->VinylResolution(target), background, VinylTextureUtils::GetLayers(*car->carData, target));
        CacheManager::AddObject(kTemporaryVinylTexture, merged);
    }
    car->SetVinylTexture(target, merged);
    if (auto material = car->VinylMaterial(target)) {
        // Undoes StartEditVinyl's material setup, so the material no longer refers to the two
        // partial merges.
        material->DisableKeyword(kEditKeyword);
        material->SetTexture(ShaderConstants::BACK_TEX_PROP_ID, nullptr);
        material->SetTexture(ShaderConstants::FRONT_TEX_PROP_ID, nullptr);
    }
    edit_.reset();
}
