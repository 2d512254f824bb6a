/** @file style_vinils_controller.h The vinyl editor: adding, placing, editing, undoing and reordering a car's vinyls. */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/color32.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/vector3.h"
#include "profile/car_data.h"
#include "styling/vinyls/style_vinils_context.h"
#include "ui/screen_controller.h"

class HSVColorPanel;
class PanelToMovedVinyl;
class VinylSlotItemController;

/// The screen `StyleDecals`, with the car record as its data. Exactly one of five views is
/// shown; while the edit or colour view is, the car place runs a live edit of the current vinyl.
/// The undo copy holds one state: Return in the edit view brings the vinyls back to it.
class StyleVinilsController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/StyleDecals";
    static constexpr const char* kPacksFolder = "Configs/Vinyls";
    static constexpr const char* kCameraSetting = "vinyls_editor";
    static constexpr const char* kLeaveCameraSetting = "undefined";
    static constexpr int kPictureResolution = 256;

    enum class View { CurrentVinyls, Categories, NewVinyls, EditVinyl, SelectColor };

    std::shared_ptr<StyleVinilsContext> context;
    std::shared_ptr<DataModel::CarData> currentCarData;
    /// The edited vinyl's place in the car record's list.
    std::optional<std::size_t> currentVinyl;
    std::optional<std::string> currentCategory;
    std::vector<DataModel::VinylItem> originalCarVinyls;
    float savedScaleVinyl = 1;
    float savedAngleVinyl = 0;
    engine::Handle<VinylSlotItemController> itemToDrag;
    int indexToDrop = 0;
    int prewIndexToDrop = 0;
    bool IsEnterDeleteBtn = false;
    bool IsEnterAddBtn = false;
    std::vector<std::vector<DataModel::VinylItem>> packs;

    // Settings of the scene template.
    engine::Color32 defaultVinylColor{255, 255, 255, 255};
    /// Pitch and yaw of the five view presets.
    std::array<engine::Vector3, 5> camRotation{{{10, 90, 0}, {10, 270, 0}, {10, 0, 0}, {10, 180, 0}, {60, 90, 0}}};
    /// `X`, `Y` and `Angle` of the five view presets.
    std::array<engine::Vector3, 5> texturePosition{{{0, -1000, 0}, {0, 1000, 0}, {-700, 0, 0}, {700, 0, 0}, {0, 0, 0}}};
    float xyTouchSpeed = 1;
    float zoomTouchSpeed = 0.002f;
    float rotationTouchSpeed = 0.5f;
    bool usingZoomToButton = false;
    float speedToScrollForDrag = 10;
    engine::Handle<PanelToMovedVinyl> moveHandle;
    /// The scale-and-rotate button, whose centre the offset gesture measures from.
    engine::Handle<engine::GameObject> scaleButton;
    engine::Handle<engine::ui::ScrollRect> currentList;
    engine::Handle<HSVColorPanel> hsvColorPanel;

    /// Takes the colour view's picker and hears its changes until destroyed.
    void AttachPicker(HSVColorPanel& picker);

    void Initialize(const std::any& data) override;
    const std::shared_ptr<StyleVinilsContext>& GetContext() const { return context; }
    View view() const { return view_; }
    /// The edited vinyl, a record inside the car record; none.
    DataModel::VinylItem* CurrentVinyl() const;
    /// The most vinyls a car may carry: "maxVinylsCount", 10 without it.
    static int MaxVinyls();

    void OnClickAddVinyl();
    void OnClickReturn();
    void OnClickApplyVinylChange();
    void OnClickClose();
    void OnHome();
    void OnClickCameraAngle(int preset);
    void OnClickFlipVinylHandler();
    void OnClickRepeat();
    void OnClickBodyOrGlass();
    void OnClickColor();
    void OnClickRemove();
    void OnClickRemoveAll();
    void OnEnterDeleteBtn();
    void OnExitDeleteBtn();
    void OnEnterAddBtn();
    void OnExitAddBtn();
    /// The colour picker's change: the vinyl takes the picker's colour.
    void OnHSVColorChanged();
    /// The same with the colour given (a picker stand-in, a test).
    void OnHSVColorChanged(engine::Color32 color);
    /// Where the colour picker starts: the current vinyl's colour (the colour view reads it).
    engine::Color32 CurrentColor() const;

    void OnSelectCurrentVinylClick(VinylSlotItemContext& slot);
    void OnSelectCategoryVinylClick(VinylSlotItemContext& slot);
    void OnSelectNewVinylClick(VinylSlotItemContext& slot);
    void OnSelectPackVinylsClick(VinylSlotItemContext& slot);

    /// Sorts the car record's vinyls into the order of the current list's items on screen, given
    /// as their places in the car's list (a dropped item tells where it went back).
    void ApplyNewVinylsOrder(const std::vector<int>& order);

    // Gesture operations on the current vinyl; each does nothing without one or with an empty `Id`.
    void SaveCurrentVinylScaleAndAngle();
    void MoveVinyl(float dx, float dy);
    void ZoomVinyl(float step);
    void RotateVinyl(float step);
    void ZoomVinylToPressed(float step);
    void RotateVinylToPressed(float step);
    void RotateVinylToRotationCircle();
    /// The yaw the drag is turned by: the main camera's, else the styling camera's (0 to 360).
    static float CameraYaw();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetView(View view);
    void TakeUndoCopy();
    void RestoreUndoCopy(DataModel::CarData& car);
    void RefreshCurrentVinyls();
    void RefreshCategories();
    void RefreshNewVinyls();
    void ShowPreset(int preset);
    void StartLiveEdit();
    void EndLiveEdit(DataModel::VinylTargetType target, bool takeCached);
    void UpdatePlacement();
    void TurnHandle();
    void RefreshText();
    void LoadPacks();
    void GestureSteps();
    void EdgeScroll();
    void OnBeforeSaveOnQuit(Events::Event&);
    engine::Routine HomeRoutine();

    View view_ = View::CurrentVinyls;
    std::uint64_t pickerListener_ = 0;
    bool leaving_ = false;
};
