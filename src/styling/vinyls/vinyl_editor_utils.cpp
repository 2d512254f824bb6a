/** @file vinyl_editor_utils.cpp The vinyl editor's pure rules. */
#include "styling/vinyls/vinyl_editor_utils.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/console.h"

namespace VinylEditorUtils {

namespace {
// Works out vinyl placement, layer order and table defaults from its arguments alone and keeps no
// state between calls. Moves, placement and the non-finite clean-up change the record they are
// given, while sorting and mirroring return new ones and leave their input as it was. Drags come
// as screen steps and are turned onto the texture's axes by quarter turns, chosen by the angle
// between camera and car.
constexpr float kDegrees = 57.29577951308232f;
}

int PresetByPosition(float x, float y) {
    // With a 2048 texture the band is Y within ±675.84 and X from -307.2 to 327.68. Y is tested
    // before X, so a corner goes by its Y: (1000, -700) gives 0, not 3.
    const float h = 0.33f * kBodyTextureSize;
    const float left = -0.15f * kBodyTextureSize, right = 0.16f * kBodyTextureSize;
    if (y >= -h && y <= h && x >= left && x <= right) return kMiddlePreset;
    if (y < -h) return 0;
    if (y > h) return 1;
    if (x < left) return 2;
    return 3;
}

void MoveByYaw(DataModel::VinylItem& vinyl, float yaw, float dx, float dy) {
    // The two wide sectors span 110 degrees and the other two 70. A drag of (10, 4) at yaw 270
    // changes X by -10 and Y by -4; at yaw 0 it changes X by -4 and Y by +10.
    if (yaw >= 215 && yaw <= 325) {
        vinyl.X -= dx;
        vinyl.Y -= dy;
    } else if (yaw > 325 || yaw < 35) {
        vinyl.X -= dy;
        vinyl.Y += dx;
    } else if (yaw >= 35 && yaw <= 145) {
        vinyl.X += dx;
        vinyl.Y += dy;
    } else {
        vinyl.X += dy;
        vinyl.Y -= dx;
    }
}

float RotationCircleTurn(engine::ui::Vector2 handle, engine::ui::Vector2 finger) {
    // A finger straight right of the handle gives 180 - 180 = 0, and one straight along +y gives
    // -90 - 180 = -270, which EulerZ turns into 90.
    return std::atan2(handle.y - finger.y, handle.x - finger.x) * kDegrees - 180;
}

float EulerZ(float turn) {
    float z = std::fmod(turn, 360.0f);
    // fmod keeps the sign of its input, so a negative remainder is lifted by one full turn.
    if (z < 0) z += 360;
    // A tiny negative remainder plus 360 can round to exactly 360 in float; it becomes 0 so that
    // the result stays below 360.
    return z >= 360 ? 0 : z;
}

engine::TextureWrapMode WrapModeFromName(std::string_view name, const std::string& row) {
    if (name == "Repeat") return engine::TextureWrapMode::Repeat;
    if (name == "Clamp") return engine::TextureWrapMode::Clamp;
    if (name == "Mirror") return engine::TextureWrapMode::Mirror;
    if (name == "MirrorOnce") return engine::TextureWrapMode::MirrorOnce;
    Console::Warning("[StyleVinilsController] vinyl row \"" + row + "\" names no wrap mode (\"" + std::string(name) +
                     "\"): Clamp is used");
    return engine::TextureWrapMode::Clamp;
}

int DefaultPreset(int preset, const std::string& row) {
    if (preset >= 0 && preset < kPresetCount) return preset;
    Console::Warning("[StyleVinilsController] vinyl row \"" + row + "\" has positionDefault " + std::to_string(preset) +
                     ", not 0 to 4: the middle view 4 is used");
    return kMiddlePreset;
}

void ZeroNonFinite(DataModel::VinylItem& vinyl, const std::string& car) {
    for (auto [name, value] : {std::pair{"X", &vinyl.X}, std::pair{"Y", &vinyl.Y}, std::pair{"Scale", &vinyl.Scale},
                               std::pair{"Angle", &vinyl.Angle}}) {
        // Infinities are caught here as well as NaN. The pairs hold pointers, so the zero goes
        // into the record itself.
        if (std::isfinite(*value)) continue;
        Console::Warning("[StyleVinilsController] car \"" + car + "\" has a vinyl \"" + vinyl.Id.value_or("") +
                         "\" whose " + name + " is not a number: read as 0");
        *value = 0;
    }
}

engine::TextureWrapMode ToggledWrap(engine::TextureWrapMode mode) {
    return mode == engine::TextureWrapMode::Clamp ? engine::TextureWrapMode::Repeat : engine::TextureWrapMode::Clamp;
}

std::vector<DataModel::VinylItem> SortedByOrder(const std::vector<DataModel::VinylItem>& vinyls, const std::vector<int>& order) {
    // The key -1 sorts before place 0, which puts the unnamed vinyls first.
    std::vector<int> keys(vinyls.size(), -1);
    // Indices out of range are skipped, and for a repeated index the first place counts. Vinyls A,
    // B, C with order {2, 0} get keys 1, -1, 0 and come out as B, C, A.
    for (std::size_t place = 0; place < order.size(); ++place)
        if (order[place] >= 0 && static_cast<std::size_t>(order[place]) < vinyls.size() && keys[static_cast<std::size_t>(order[place])] < 0)
            keys[static_cast<std::size_t>(order[place])] = static_cast<int>(place);
    std::vector<std::size_t> indices(vinyls.size());
    std::iota(indices.begin(), indices.end(), 0);
    // The sort must be stable, because all unnamed vinyls share the key -1.
    std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<DataModel::VinylItem> sorted;
    sorted.reserve(vinyls.size());
    for (std::size_t i : indices) sorted.push_back(vinyls[i]);
    return sorted;
}

int DropPosition(int index, int indexToDrop, int prewIndexToDrop, int count) {
    // Places after the lifted item move up by one once it is out of the list.
    if (indexToDrop > index) --indexToDrop;
    if (indexToDrop >= count) indexToDrop = count - 1;
    // Only when the place before was also the first does the item go on top; otherwise it lands
    // just after the item it was dropped on.
    if (prewIndexToDrop == indexToDrop && indexToDrop == 0) return 0;
    // The result lies within 0 to count, so it is a valid insert position, the end included. The
    // inner max keeps the clamp's bounds in order for a negative count.
    return std::clamp(indexToDrop + 1, 0, std::max(count, 0));
}

void PlaceNewPanelVinyl(DataModel::VinylItem& vinyl, float angle, const PanelSettings& settings) {
    const float width = vinyl.TargetType == DataModel::VinylTargetType::Glass ? kGlassTextureSize : kBodyTextureSize;
    const float p = settings.anglePrecision;
    // With the default settings a body vinyl gets X -870.4 near 180 degrees, and X 870.4 with
    // Angle 180 near 0. Between the two windows X and Angle stay as they were.
    if (angle > 180 - p && angle < 180 + p) {
        vinyl.X = -0.5f * width * settings.xForwardPosCorrection;
    } else if (angle > -p && angle < p) {
        vinyl.X = 0.5f * width * settings.xRearPosCorrection;
        vinyl.Angle = 180;
    }
}

void MoveByCarAngle(DataModel::VinylItem& vinyl, float a, float p, float dx, float dy) {
    // The windows exclude their ends and the first match wins. The last branch takes what is left,
    // the view around -90 included.
    if (a > 90 - p && a < 90 + p) {
        vinyl.X -= dx;
        vinyl.Y -= dy;
    } else if (std::abs(a) > 180 - p && std::abs(a) < 180 + p) {
        vinyl.X += dy;
        vinyl.Y -= dx;
    } else if (a > -p && a < p) {
        vinyl.X -= dy;
        vinyl.Y += dx;
    } else {
        vinyl.X += dx;
        vinyl.Y += dy;
    }
}

std::optional<DataModel::VinylItem> MirroredCopy(const DataModel::VinylItem& vinyl, DataModel::VinylSideType side) {
    using DataModel::VinylSideType;
    if (side != VinylSideType::Left && side != VinylSideType::Right) return std::nullopt;
    DataModel::VinylItem copy = vinyl;
    copy.SideType = side == VinylSideType::Left ? VinylSideType::Right : VinylSideType::Left;
    copy.Flip = !copy.Flip;
    copy.Y = -copy.Y;
    return copy;
}

}  // namespace VinylEditorUtils
