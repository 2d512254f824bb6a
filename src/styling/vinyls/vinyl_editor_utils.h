/** @file vinyl_editor_utils.h The vinyl editor's pure rules: view presets, moves by the camera, the rotation circle, layer order. */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture_wrap_mode.h"
#include "engine/ui/geometry.h"
#include "profile/car_look_data.h"

namespace VinylEditorUtils {

inline constexpr int kPresetCount = 5;
/// The preset shown for a vinyl in the middle band, and for a row's preset out of range.
inline constexpr int kMiddlePreset = 4;
/// The body texture's width and height in texels.
inline constexpr float kBodyTextureSize = 2048;
inline constexpr float kGlassTextureSize = 512;
/// The most vinyls without the constant "maxVinylsCount".
inline constexpr int kDefaultMaxVinyls = 10;

/// The view preset for where a vinyl lies: 4 in the middle band (`Y` within ±0.33 H, `X` from
/// −0.15 W to 0.16 W, ends included), else 0 below it, 1 above it, 2 left of it, 3 right of it.
int PresetByPosition(float x, float y);

/// The vinyl moved by a drag of (dx, dy) texels as the camera's yaw (degrees, 0 to 360) sees it.
void MoveByYaw(DataModel::VinylItem& vinyl, float yaw, float dx, float dy);

/// The handle's turn about the screen's normal for a finger on the rotation circle: atan2 of the
/// handle minus the finger, in degrees, minus 180 (−360 to 0).
float RotationCircleTurn(engine::ui::Vector2 handle, engine::ui::Vector2 finger);
/// A turn as an Euler angle, within 0 to 360.
float EulerZ(float turn);

/// A row's wrap mode by its enumeration name; an unknown one gives `Clamp` with a warning naming the row.
engine::TextureWrapMode WrapModeFromName(std::string_view name, const std::string& row);
/// A row's view preset, 4 (the middle) for one outside 0 to 4, with a warning naming the row.
int DefaultPreset(int preset, const std::string& row);
/// Reads a non-finite `X`, `Y`, `Scale` or `Angle` as 0, with a warning naming the car and the
/// field; finite values are kept whatever their size.
void ZeroNonFinite(DataModel::VinylItem& vinyl, const std::string& car);
/// `Repeat` after `Clamp`, `Clamp` after anything else.
engine::TextureWrapMode ToggledWrap(engine::TextureWrapMode mode);

/// The vinyls sorted by each one's place in `order` (indices into `vinyls` as the list shows them);
/// a vinyl the order does not name comes first, and equal places keep their order.
std::vector<DataModel::VinylItem> SortedByOrder(const std::vector<DataModel::VinylItem>& vinyls, const std::vector<int>& order);

/// The list index an item lifted from `index` goes back to, from the drop place and its value
/// before, in a list of `count` items besides the lifted one.
int DropPosition(int index, int indexToDrop, int prewIndexToDrop, int count);

// --- the side panel ------------------------------------------------------------------------
struct PanelSettings {
    float anglePrecision = 25;
    float xForwardPosCorrection = 0.85f;
    float xRearPosCorrection = 0.85f;
};
/// A new panel vinyl placed by the angle (degrees, 0 to 180) between the camera's and the car's
/// forward directions: seen from in front at the rear edge's opposite, from behind turned round.
void PlaceNewPanelVinyl(DataModel::VinylItem& vinyl, float angle, const PanelSettings& settings);
/// The panel's drag by the signed angle (−180 to 180) from the camera's forward to the car's.
void MoveByCarAngle(DataModel::VinylItem& vinyl, float signedAngle, float precision, float dx, float dy);
/// A copy of a left or right vinyl on the other side (the `Y` negated, `Flip` toggled); none for another side.
std::optional<DataModel::VinylItem> MirroredCopy(const DataModel::VinylItem& vinyl, DataModel::VinylSideType side);

}  // namespace VinylEditorUtils
