/** @file camera_path_data_asset.cpp Checked reading of camera sequences. */
#include "cameras/paths/camera_path_data_asset.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/json_field_reader.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

namespace {

using json = nlohmann::json;

/// Far beyond any scene, so sums of points stay finite.
constexpr double kLargest = 1.0e6;

// Turns JSON items into paths and samples. A method that returns false has reported why, and its
// half-filled output must be thrown away.
class Reader : public JsonFieldReader {
public:
    // The error list is held by reference, here and in the base, so it has to outlive the reader.
    Reader(const std::string& file, std::vector<std::string>& errors)
        : JsonFieldReader("[CameraPathDataAsset] " + file, errors, kLargest), errors_(errors) {}

    std::size_t ErrorCount() const { return errors_.size(); }

    /// Every coordinate must be there and read.
    bool Point(const json& object, const std::string& path, const char* key, engine::Vector3& out) {
        const json* p = Object(object, path, key);
        if (!p) {
            // The contains check comes first because indexing a const JSON object with a missing
            // key is undefined behaviour.
            Fail(path + key, object.contains(key) ? object[key] : json(), "a point {x, y, z} is needed");
            return false;
        }
        const std::string inner = path + key + ".";
        for (const char* axis : {"x", "y", "z"})
            if (!p->contains(axis)) return Fail(inner + axis, json(), "missing"), false;
        // Stops at the first bad coordinate, so out may be partly written on failure.
        return Float(*p, inner, "x", out.x) && Float(*p, inner, "y", out.y) && Float(*p, inner, "z", out.z);
    }

    // One bad curve drops the whole path, as leaving it out would tear a gap in the line.
    bool Path(const json& item, const std::string& at, PathData& out) {
        if (!item.is_object()) return Fail(at, item, "not an object"), false;
        String(item, at + ".", "name", out.name);
        Bool(item, at + ".", "isClosed", out.isClosed);
        const json* curves = Array(item, at + ".", "curves");
        if (!curves || curves->empty()) return Fail(at + ".curves", item.value("curves", json()), "a path needs curves"), false;
        for (std::size_t i = 0; i < curves->size(); ++i) {
            const json& c = (*curves)[i];
            const std::string cat = at + ".curves[" + std::to_string(i) + "]";
            if (!c.is_object()) return Fail(cat, c, "not an object"), false;
            PathCurve curve;
            if (!Point(c, cat + ".", "startPoint", curve.startPoint) || !Point(c, cat + ".", "handlePoint1", curve.handlePoint1) ||
                !Point(c, cat + ".", "handlePoint2", curve.handlePoint2) || !Point(c, cat + ".", "endPoint", curve.endPoint))
                return false;
            curve.CalculateDistance();
            // Written as a negated comparison so that a NaN length is turned down too.
            if (!(curve.distance > 1e-4f)) return Fail(cat, c, "a curve of no length"), false;
            out.curves.push_back(curve);
        }
        // Needs all the curves in place, so it follows the loop.
        out.CalculateDistance();
        return true;
    }

    // Needs the asset's paths to be read already, since both ids are looked up in them.
    bool Sample(const json& item, const std::string& at, CameraPathSample& out, CameraPathDataAsset& asset) {
        if (!item.is_object()) return Fail(at, item, "not an object"), false;
        // Comparing counts lets all six fields be read and reported in one go, instead of stopping
        // at the first error.
        const std::size_t before = ErrorCount();
        String(item, at + ".", "cameraPathId", out.cameraPathId);
        String(item, at + ".", "targetPathId", out.targetPathId);
        Curve(item, at + ".", "cameraTimeCurve", out.cameraTimeCurve);
        Curve(item, at + ".", "targetTimeCurve", out.targetTimeCurve);
        Curve(item, at + ".", "fovCurve", out.fovCurve);
        Curve(item, at + ".", "zAngleCurve", out.zAngleCurve);
        if (ErrorCount() != before) return false;
        // A path that was itself dropped is not found either, so one bad path also costs the
        // samples that use it.
        for (const std::string* id : {&out.cameraPathId, &out.targetPathId})
            if (!asset.Find(*id)) return Fail(at, json(*id), "names no path of the file"), false;
        out.CalculateDuration();
        // The duration comes from the curves' keys; a sample of zero length would have nothing to
        // play.
        if (!(out.duration > 0)) return Fail(at, item, "a sample needs keys after time 0"), false;
        return true;
    }

private:
    std::vector<std::string>& errors_;
};

}  // namespace

// Matches the exact name, case included, and the first of two equal names wins. The pointer leads
// into the vector, so adding a path may invalidate it.
PathData* CameraPathDataAsset::Find(const std::string& name) {
    for (PathData& path : paths)
        if (path.name == name) return &path;
    return nullptr;
}

// Bad items are left out and reported while the good ones are kept, so the asset can be usable
// even when errors is not empty.
CameraPathDataAsset::ReadResult CameraPathDataAsset::Read(std::string_view text, const std::string& file) {
    ReadResult result;
    Reader reader(file, result.errors);
    // With exceptions turned off, malformed text yields a discarded value, which is checked next.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        result.errors.push_back("[CameraPathDataAsset] " + file + ": not a JSON object");
        return result;
    }
    // Paths come before samples, because Sample checks its ids against the paths accepted so far.
    if (const json* paths = reader.Array(doc, "", "paths"))
        for (std::size_t i = 0; i < paths->size(); ++i) {
            PathData path;
            // The message carries the index in the file, which can differ from the index in the
            // asset once an item was dropped.
            if (reader.Path((*paths)[i], "paths[" + std::to_string(i) + "]", path)) result.asset.paths.push_back(std::move(path));
        }
    if (const json* samples = reader.Array(doc, "", "samples"))
        for (std::size_t i = 0; i < samples->size(); ++i) {
            CameraPathSample sample;
            if (reader.Sample((*samples)[i], "samples[" + std::to_string(i) + "]", sample, result.asset))
                result.asset.samples.push_back(std::move(sample));
        }
    return result;
}

// Null means only that the resource did not load. A file with faulty contents still gives an
// asset, perhaps an empty one, and its errors go to the console.
std::shared_ptr<CameraPathDataAsset> CameraPathDataAsset::LoadBuiltIn(const std::string& resourcePath) {
    auto text = ResourcesManager::Load<engine::TextAsset>(resourcePath);
    if (!text) {
        Console::Error("[CameraPathDataAsset] " + resourcePath + ": the file does not read");
        return nullptr;
    }
    auto result = Read(text->text, resourcePath);
    for (const auto& error : result.errors) Console::Error(error);
    return std::make_shared<CameraPathDataAsset>(std::move(result.asset));
}
