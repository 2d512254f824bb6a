/** @file vinyl_texture_utils.h Vinyl images, the layers of a car's target and the merged-texture cache. */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "car/look/vinyl_compositor.h"
#include "config/styling_records.h"
#include "engine/asset.h"
#include "engine/texture_wrap_mode.h"
#include "profile/car_data.h"

namespace VinylTextureUtils {

inline constexpr const char* kPreviewPath = "Textures/Vinyls/Preview/{0}";
inline constexpr const char* kImagePath = "Textures/Vinyls/{0}";
inline constexpr const char* kDigestKey = "vinyl-digest";

/// The row's image with its pixels: the preview when asked for, else the image (vector rows are
/// stored rasterised). A missing or undecodable image gives a copy of a transparent black
/// texture. Decoded images are kept for the process, so the result is shared: do not draw on it.
std::shared_ptr<const engine::Texture2D> GetTexture(const VinylConfig& row, engine::TextureWrapMode wrap, bool preview);
/// Forgets the decoded images (tests, a configuration change).
void ClearImageCache();

/// The merged texture's file of a target for a model, under the visual cache folder; none, logged,
/// for a model id that could leave the folder (a separator, "..", an absolute path) or is empty.
std::optional<std::filesystem::path> GetVinylCacheUri(DataModel::VinylTargetType target, const std::string& model);

/// The target's layers of a record, in list order, at most "maxVinylsCount" of them: a layer whose
/// row or numbers are unusable is dropped with a warning naming the car and the value.
std::vector<VinylCompositor::Layer> GetLayers(const DataModel::CarData& car, DataModel::VinylTargetType target);
/// The same for a list of vinyls already chosen.
std::vector<VinylCompositor::Layer> ToLayers(const std::vector<const DataModel::VinylItem*>& vinyls, const std::string& owner);

/// Names the merge: the layers, the background and the resolution, so another look of the same
/// model never reads as this one.
std::string Digest(const DataModel::CarData& car, DataModel::VinylTargetType target, engine::Color32 background,
                   int resolution);

/// The cached merge when the file decodes, is of the resolution and holds the digest; else none.
std::shared_ptr<engine::Texture2D> ReadCache(const std::filesystem::path& file, const std::string& digest, int resolution);
/// Writes the merge beside the file and renames it into place; false, logged, on failure.
bool WriteCache(const std::filesystem::path& file, const engine::Texture2D& texture, const std::string& digest);

}  // namespace VinylTextureUtils
