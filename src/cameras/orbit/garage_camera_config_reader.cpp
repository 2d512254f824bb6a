/** @file garage_camera_config_reader.cpp Reading the named settings, each unfit field an error. */
#include "cameras/orbit/garage_camera_config_reader.h"

#include <nlohmann/json.hpp>

#include "core/json_field_reader.h"

namespace GarageCameraConfigReader {
namespace {

using nlohmann::json;

// Far inside float range, so the cameras' sums and products of read values stay finite.
constexpr double kMaxMagnitude = 1.0e6;

// The value under the key, or null when the default stood in for it.
json At(const json& object, const char* key) {
    // Turns JSON text into an asset and a list of errors, so that one bad value does not cost the
    // whole load. Read walks the items array, starts each entry from a default item and lets
    // Reader overwrite what passes. Clipping planes, distance deltas and pitch bounds are checked
    // as pairs and fall back together. Items keep their array order, which matters because a
    // lookup takes the first match.
    auto it = object.find(key);
    return it == object.end() ? json() : *it;
}

// Adds this asset's own rules, such as the open range of the field of view and the paired limits,
// to the base class's typed reads.
class Reader : public JsonFieldReader {
public:
    Reader(const std::string& file, std::vector<std::string>& errors)
        : JsonFieldReader("[GarageCameraConfigAsset] " + file, errors, kMaxMagnitude) {}

    // The path in `at` ends with a dot, so for the third entry "items[2]." plus "fov" names the
    // field in an error.
    void Item(const json& object, const std::string& at, GarageCameraConfigItem& out) {
        String(object, at, "name", out.name);
        // Read into a local so that a number out of range never reaches the item: 180 is reported
        // and 40 stays.
        float fov = out.fov;
        if (Float(object, at, "fov", fov)) {
            if (fov > 0 && fov < 180)
                out.fov = fov;
            else
                Fail(at + "fov", At(object, "fov"), "not between 0 and 180 degrees");
        }
        Float(object, at, "rotationAutoSpeed", out.rotationAutoSpeed);
        Float(object, at, "lookAtOffset", out.lookAtOffset);
        Planes(object, at, out);
        if (const json* offset = Object(object, at, "offset")) {
            Float(*offset, at + "offset.", "x", out.offset.x);
            Float(*offset, at + "offset.", "y", out.offset.y);
        }
        if (const json* d = Object(object, at, "distanceRestraint")) {
            const std::string inner = at + "distanceRestraint.";
            Float(*d, inner, "Default180", out.distanceRestraint.Default180, Bound::NotNegative);
            Float(*d, inner, "Default90", out.distanceRestraint.Default90, Bound::NotNegative);
            // A pinch offset may be negative: it brings the camera closer.
            Float(*d, inner, "MinDelta", out.distanceRestraint.MinDelta);
            Float(*d, inner, "MaxDelta", out.distanceRestraint.MaxDelta);
            // Checked after both reads, so a lone MinDelta of 8 is compared with the default
            // MaxDelta of 6; both then return to 5 and 6, while the two distances above are kept.
            if (out.distanceRestraint.MinDelta > out.distanceRestraint.MaxDelta) {
                Fail(inner + "MinDelta", At(*d, "MinDelta"), "above MaxDelta");
                out.distanceRestraint.MinDelta = GarageCameraConfigItem{}.distanceRestraint.MinDelta;
                out.distanceRestraint.MaxDelta = GarageCameraConfigItem{}.distanceRestraint.MaxDelta;
            }
        }
        Restraint(object, at, "angleXRestraint", out.angleXRestraint, true);
        Restraint(object, at, "angleYRestraint", out.angleYRestraint, false);
        Bool(object, at, "allowUserRotation", out.allowUserRotation);
        Bool(object, at, "allowUserHeight", out.allowUserHeight);
        Bool(object, at, "allowUserPinchZoom", out.allowUserPinchZoom);
        Bool(object, at, "autorotate", out.autorotate);
    }

private:
    // A plane absent from the file takes part with its default: a lone near plane of 2000 fails
    // against 1500, and the item keeps 3 and 1500. Equal planes fail too.
    void Planes(const json& object, const std::string& at, GarageCameraConfigItem& out) {
        float nearPlane = out.nearClippingPlane, farPlane = out.farClippingPlane;
        const bool nearRead = Float(object, at, "nearClippingPlane", nearPlane, Bound::NotNegative);
        const bool farRead = Float(object, at, "farClippingPlane", farPlane, Bound::NotNegative);
        if (nearPlane < farPlane) {
            out.nearClippingPlane = nearPlane;
            out.farClippingPlane = farPlane;
            return;
        }
        // Either plane may be the wrong one; both keep their defaults.
        const char* key = nearRead ? "nearClippingPlane" : "farClippingPlane";
        // With neither plane read, there is no value from the file to report.
        if (nearRead || farRead) Fail(at + key, At(object, key), "the near plane must lie below the far one");
    }

    // Works on a copy, so an ordered restraint is taken whole or not at all: Min 20 with Max 10
    // also discards the Default beside them. Unordered, Min 60 with Max 30 is valid, an arc
    // reaching 60 below and 30 above its centre.
    void Restraint(const json& object, const std::string& at, const char* key, ValueRestraint& out, bool ordered) {
        const json* r = Object(object, at, key);
        if (!r) return;
        const std::string inner = at + key + ".";
        ValueRestraint read = out;
        Float(*r, inner, "Min", read.Min);
        Float(*r, inner, "Max", read.Max);
        Float(*r, inner, "Default", read.Default);
        // The pitch bounds are absolute; the yaw's are widths either side of Default.
        if (ordered && read.Min > read.Max) return Fail(inner + "Min", At(*r, "Min"), "above Max");
        out = read;
    }
};

}  // namespace

Result Read(std::string_view text, const std::string& file) {
    Result result;
    Reader reader(file, result.errors);
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.errors.push_back("[GarageCameraConfigAsset] " + file + ": not a JSON object");
        return result;
    }
    reader.Bool(root, "", "showItemsList", result.asset.showItemsList);
    const json* items = reader.Array(root, "", "items");
    if (!items) return result;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const json& object = (*items)[i];
        const std::string at = "items[" + std::to_string(i) + "]";
        if (!object.is_object()) {
            reader.Fail(at, object, "not an object");
            // Skipped entries leave no gap: if items[1] is bad, items[2] is stored at position 1,
            // so indexes in errors can differ from those in the asset.
            continue;
        }
        GarageCameraConfigItem item;
        reader.Item(object, at + ".", item);
        result.asset.items.push_back(std::move(item));
    }
    return result;
}

}  // namespace GarageCameraConfigReader
