/** @file vinyls_panel_controller.h The vinyl panel: the vinyls of one side of the car, by slot, image, paint, flip, copy and delete. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/vector3.h"
#include "profile/car_data.h"
#include "styling/color_item_context.h"
#include "styling/style_panel_item_context.h"
#include "styling/vinyls/vinyl_category_item_context.h"
#include "styling/vinyls/vinyl_item_context.h"
#include "styling/vinyls/vinyl_slot_item_context.h"

class VinylsPanelContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<VinylSlotItemContext>> Slots;
    std::vector<std::shared_ptr<VinylCategoryItemContext>> Categories;
    std::vector<std::shared_ptr<VinylItemContext>> Items;
    std::vector<std::shared_ptr<ColorItemContext>> Paints;
    engine::ui::ObservableProperty<int> PanelState{this, "PanelState", 0};
    engine::ui::ObservableProperty<bool> IsActiveForm{this, "IsActiveForm", false};
    engine::ui::ObservableProperty<bool> IsActiveColor{this, "IsActiveColor", false};

    const std::shared_ptr<ColorItemContext>& SelectedPaint() const { return selectedPaint_; }
    /// Marks the new paint chosen and the one before not.
    void SetSelectedPaint(std::shared_ptr<ColorItemContext> paint);
    const std::shared_ptr<VinylSlotItemContext>& CurrentSlot() const { return currentSlot_; }
    /// State 1 with a slot, 0 without.
    void SetCurrentSlot(std::shared_ptr<VinylSlotItemContext> slot);
    const std::shared_ptr<VinylItemContext>& CurrentItem() const { return currentItem_; }
    void SetCurrentItem(std::shared_ptr<VinylItemContext> item);
    /// Showing one of the form and the colour list hides the other.
    void SetActiveForm(bool active);
    void SetActiveColor(bool active);

private:
    std::shared_ptr<ColorItemContext> selectedPaint_;
    std::shared_ptr<VinylSlotItemContext> currentSlot_;
    std::shared_ptr<VinylItemContext> currentItem_;
};

/// Runs only once a caller initialises it; no screen of the game does, and its slot filling adds
/// none, so its slots come from controls that call `OnSelectSlotClick`. `StartEdit` starts the
/// car place's live edit of the open slot's vinyl and `EndEdit` ends it.
class VinylsPanelController : public StylePanelController {
public:
    std::shared_ptr<VinylsPanelContext> context;
    std::shared_ptr<DataModel::CarData> carData;
    DataModel::VinylSideType vinylSideType = DataModel::VinylSideType::Full;
    DataModel::VinylTargetType vinylTargetType = DataModel::VinylTargetType::Body;
    engine::Vector3 cameraTarget;
    std::string cameraViewId;
    std::string cameraVinylEditId;
    float xyTouchSpeed = 1;
    float zoomTouchSpeed = 0.005f;
    float anglePrecision = 25;
    float xForwardPosCorrection = 0.85f;
    float xRearPosCorrection = 0.85f;

    void Initialize(std::shared_ptr<DataModel::CarData> car, DataModel::VinylSideType side, DataModel::VinylTargetType target,
                    engine::Vector3 cameraTargetPoint, std::string viewId, std::string editId);
    void Return() override;
    void SelectColor();
    void SelectVinyl();
    void FlipVinyl();
    void CopyVinyl();
    void DeleteVinyl();
    void OnSelectSlotClick(const std::shared_ptr<VinylSlotItemContext>& slot);
    void MoveVinyl(float dx, float dy);
    void ZoomVinyl(float step);
    void RotateVinyl(float step);
    void FilterItems(VinylCategoryItemContext& category);
    void OnSelectVinylClick(VinylItemContext& item);
    void OnPaintSelected(ColorItemContext& paint);
    /// The open slot's vinyl, a record inside the car's list when it has been added; none.
    DataModel::VinylItem* SlotVinyl() const;

    /// Angles between the camera's forward direction and the car's: unsigned (0 to 180) and signed.
    static float CameraToCarAngle(bool signedAngle);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine OpenRoutine();
    void FillSlots();
    void RefreshPaints();
    void FillCategories();
    void StartEdit();
    void EndEdit();
    void UpdatePlacement();
    void TurnCamera(const std::string& setting);
    /// The slot's vinyl in the car's list: its place there.
    std::optional<std::size_t> slotIndex_;
};
