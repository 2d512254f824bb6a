/** @file car_place_controller.h The garage edit place: the styled car, its rebuilds and the live vinyl edit. */
#pragma once

#include <memory>
#include <optional>

#include "car/look/car_material_type.h"
#include "car/look/garage_edit_car.h"
#include "car/look/vinyl_compositor.h"
#include "core/singleton.h"

class CarPlaceController : public Singleton<CarPlaceController> {
public:
    static constexpr const char* kTemporaryVinylTexture = "temporary_vinyl_texture";
    static constexpr int kBodyTextureResolution = 2048;

    std::shared_ptr<GarageEditCar> car;

    /// Stops the place's routines and builds the car of the record (kept by reference) at once:
    /// no lights, no idle smoke, body texture 2048.
    void CreateCarSynchronously(std::shared_ptr<DataModel::CarData> data);
    void Clear();

    void ApplyColor(CarMaterialType type);
    void UpdateBodyPaintType();
    void UpdateDecorPaintType();
    void ApplyNewElement(DataModel::ExternalPartType type);
    void UpdateWheelsParams();
    void UpdateCarNumber();
    /// Drops the merge kept for the edit and merges every vinyl anew, without the file cache.
    void RecreateVinyls();
    /// Deletes the cached merge files of body and glass of the car's model.
    void ClearVinylsCache();

    // --- the live edit of one vinyl --------------------------------------------------------
    struct EditState {
        DataModel::VinylTargetType target = DataModel::VinylTargetType::Body;
        std::shared_ptr<engine::Texture2D> back;   ///< the layers below the edited one, over the background
        std::shared_ptr<engine::Texture2D> front;  ///< the layers above it, over transparency
        std::shared_ptr<const engine::Texture2D> image;
        std::optional<DataModel::VinylItem> layer;  ///< none: the car has no layer for the vinyl
    };
    void StartEditVinyl(const DataModel::VinylItem& vinyl);
    void UpdateEditVinylMatrix(const DataModel::VinylItem& vinyl);
    void UpdateEditVinylColor(const DataModel::VinylItem& vinyl);
    void UpdateEditVinylTexture(const DataModel::VinylItem& vinyl);
    void EndEditVinyl(DataModel::VinylTargetType target, bool takeCached);
    const std::optional<EditState>& editState() const { return edit_; }
    /// What the edited target shows now: back, the live layer, front.
    std::shared_ptr<engine::Texture2D> EditPreview() const;

private:
    std::optional<EditState> edit_;
};
