/** @file vinyl_texture_utils.cpp Loading vinyl images, checking layers and the merged-texture files. */
#include "car/look/vinyl_texture_utils.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/constant_config_type.h"
#include "core/console.h"
#include "core/hash_md5.h"
#include "core/resources_manager.h"
#include "engine/image_conversion.h"
#include "state/global_data.h"
#include "state/global_settings.h"

namespace VinylTextureUtils {
namespace {

using DataModel::VinylTargetType;

// Built on first use and returned by reference, so GetTexture and ClearImageCache work on the same
// map. There is no lock around it.
std::map<std::string, std::shared_ptr<const engine::Texture2D>>& Images() {
    static std::map<std::string, std::shared_ptr<const engine::Texture2D>> images;
    return images;
}

std::shared_ptr<engine::Texture2D> TransparentBlack() {
    auto texture = engine::Texture2D::Create(4, 4);
    texture->name = "transparent";
    return texture;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps image bytes from being altered by newline translation. An empty file gives
    // an empty string, while one that cannot be opened gives nullopt.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The pointer leads into the configuration's own list, so it must not be kept after that list
// changes. The first row with the id wins.
const VinylConfig* FindRow(const std::string& id) {
    if (!GlobalData::Configurations) return nullptr;
    for (const auto& row : GlobalData::Configurations->Vinyls)
        if (row.id == id) return &row;
    return nullptr;
}

const char* TargetName(VinylTargetType target) { return target == VinylTargetType::Glass ? "glass" : "body"; }

bool Usable(const DataModel::VinylItem& v) {
    // NaN and infinities are refused before the range checks. Scale is tested by size only, so a
    // negative one passes.
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Angle) && std::isfinite(v.Scale) &&
           std::abs(v.X) <= 1e5f && std::abs(v.Y) <= 1e5f && std::abs(v.Scale) <= 100.0f && std::abs(v.Scale) >= 1e-4f;
}

}  // namespace

// The wrap mode is ignored and is not part of the key: one decoded image serves each mode, and
// wrapping happens when the layer is drawn. Preview and full image have different paths, so they
// are cached apart.
std::shared_ptr<const engine::Texture2D> GetTexture(const VinylConfig& row, engine::TextureWrapMode, bool preview) {
    const std::string path = ResourcesManager::ToPath(preview ? kPreviewPath : kImagePath, {row.textureName});
    if (auto it = Images().find(path); it != Images().end()) return it->second;
    std::shared_ptr<const engine::Texture2D> image;
    // The resource lookup supplies the file's location, and the pixels are then decoded from its
    // bytes. A failure at any of these steps leaves image null and ends in the one warning below.
    if (engine::Engine::Exists() && engine::Resources::IsSafePath(path))
        if (auto file = engine::Engine::Current().resources().Load<engine::Texture2D>(path))
            if (auto bytes = ReadFile(file->file)) {
                auto decoded = std::make_shared<engine::Texture2D>();
                decoded->name = row.textureName;
                decoded->file = file->file;
                if (engine::ImageConversion::LoadImage(*decoded, *bytes)) image = decoded;
            }
    if (!image) {
        Console::Warning("[VinylTextureUtils] the image \"" + path + "\" is missing or does not decode");
        return TransparentBlack();  // not kept: the image may appear later
    }
    // Reached only with a decoded image, so a failed load is tried again on the next call.
    Images()[path] = image;
    return image;
}

void ClearImageCache() { Images().clear(); }

std::optional<std::filesystem::path> GetVinylCacheUri(VinylTargetType target, const std::string& model) {
    // The id becomes the start of a file name, so it must be a single plain path component.
    const bool unsafe = model.empty() || model.find('/') != std::string::npos || model.find('\\') != std::string::npos ||
                        model.find("..") != std::string::npos || model.find('\0') != std::string::npos ||
                        std::filesystem::path(model).is_absolute() || model == ".";
    if (unsafe) {
        Console::Warning("[VinylTextureUtils] no vinyl cache file for the model id \"" + model + "\"");
        return std::nullopt;
    }
    // The target is part of the name, so a model's two merges do not overwrite each other: model
    // "abc" gives "abc_body.png" and "abc_glass.png".
    return std::filesystem::path(GlobalSettings::PATH_CACHE_VISUAL) / (model + "_" + TargetName(target) + ".png");
}

// The pointers must not be null. Each placement is copied into its layer, so the result does not
// depend on the source list staying alive.
std::vector<VinylCompositor::Layer> ToLayers(const std::vector<const DataModel::VinylItem*>& vinyls, const std::string& owner) {
    std::vector<VinylCompositor::Layer> layers;
    for (const DataModel::VinylItem* v : vinyls) {
        const std::string id = v->Id.value_or("");
        const VinylConfig* row = FindRow(id);
        if (!row) {
            Console::Warning("[VinylTextureUtils] " + owner + ": no vinyl \"" + id + "\"; layer dropped");
            continue;
        }
        if (!Usable(*v)) {
            std::ostringstream numbers;
            numbers << "X " << v->X << ", Y " << v->Y << ", Scale " << v->Scale << ", Angle " << v->Angle;
            Console::Warning("[VinylTextureUtils] " + owner + ": vinyl \"" + id + "\" has unusable numbers (" + numbers.str() +
                             "); layer dropped");
            continue;
        }
        layers.push_back({GetTexture(*row, v->WrapMode, false), *v});
    }
    return layers;
}

std::vector<VinylCompositor::Layer> GetLayers(const DataModel::CarData& car, VinylTargetType target) {
    using DataModel::Constants::ConstantConfigType;
    const std::string owner = "car " + (car.Id.empty() ? std::string("?") : car.Id) + " (" + car.Model.value_or("?") + ")";
    // Without the constant the limit is the list's own length, so nothing is cut.
    int limit = static_cast<int>(car.Vinyls.size());
    if (ConfigurationsExtensions::HasConstant(ConstantConfigType::maxVinylsCount))
        limit = ConfigurationsExtensions::GetConstantInt(ConstantConfigType::maxVinylsCount);
    if (static_cast<int>(car.Vinyls.size()) > limit)
        Console::Warning("[VinylTextureUtils] " + owner + ": " + std::to_string(car.Vinyls.size()) +
                         " vinyls, more than \"maxVinylsCount\" " + std::to_string(limit) + "; the rest dropped");
    std::vector<const DataModel::VinylItem*> chosen;
    // The limit counts vinyls of both targets, before the filter. With a limit of 3 and the list
    // body, body, glass, glass, the glass target gets one layer. The pointers lead into car.Vinyls
    // and are used only within this call.
    for (int i = 0; i < static_cast<int>(car.Vinyls.size()) && i < limit; ++i)
        if (car.Vinyls[static_cast<std::size_t>(i)].TargetType == target) chosen.push_back(&car.Vinyls[static_cast<std::size_t>(i)]);
    return ToLayers(chosen, owner);
}

std::string Digest(const DataModel::CarData& car, VinylTargetType target, engine::Color32 background, int resolution) {
    std::ostringstream text;
    // Nine digits tell any two 32-bit floats apart. With the default six, 1000.001 and 1000.002
    // would both print as 1000 and share a digest.
    text.precision(9);
    // The casts print the channels as numbers; as 8-bit values they would be written as raw
    // characters.
    text << resolution << '|' << int(background.r) << ',' << int(background.g) << ',' << int(background.b) << ','
         << int(background.a);
    for (const auto& v : car.Vinyls) {
        // Vinyls of the other target are left out, so editing the glass does not invalidate the
        // cached body. List order counts, as it does in the merge. A new field that changes the
        // drawing must be added to this text, or old files would still match.
        if (v.TargetType != target) continue;
        text << '|' << v.Id.value_or("") << ';' << v.X << ';' << v.Y << ';' << v.Scale << ';' << v.Angle << ';' << v.Flip
             << ';' << static_cast<int>(v.WrapMode) << ';' << int(v.ColorPaint.r) << ',' << int(v.ColorPaint.g) << ','
             << int(v.ColorPaint.b) << ',' << int(v.ColorPaint.a);
    }
    return HashMD5::Md5Sum(text.str());
}

std::shared_ptr<engine::Texture2D> ReadCache(const std::filesystem::path& file, const std::string& digest, int resolution) {
    auto bytes = ReadFile(file);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>();
    std::map<std::string, std::string> text;
    // LoadImage has to come first, because it fills the size and the text entries that the other
    // conditions test.
    if (!engine::ImageConversion::LoadImage(*texture, *bytes, &text) || texture->width != resolution ||
        texture->height != resolution || text[kDigestKey] != digest)
        return nullptr;
    texture->name = file.filename().string();
    return texture;
}

bool WriteCache(const std::filesystem::path& file, const engine::Texture2D& texture, const std::string& digest) {
    // The digest travels inside the PNG, so picture and digest cannot get out of step as two files
    // could.
    const auto bytes = engine::ImageConversion::EncodeToPNG(texture, {{kDigestKey, digest}});
    std::error_code ec;
    if (bytes) std::filesystem::create_directories(file.parent_path(), ec);
    // Kept in the same folder, so the rename does not cross file systems.
    const std::filesystem::path beside = file.string() + ".new";
    bool written = false;
    // The block closes the stream before the rename, which Windows can refuse for an open file.
    // The state is read after the flush, so errors in buffered writes count as well.
    if (bytes && !ec) {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        out.flush();
        written = static_cast<bool>(out);
    }
    if (written) {
        // The finished file replaces the old one in one step, so a write that breaks off leaves
        // the earlier cache file intact.
        std::filesystem::rename(beside, file, ec);
        written = !ec;
    }
    if (!written) {
        // Removes a partial file; the error code overload keeps a missing one from throwing.
        std::filesystem::remove(beside, ec);
        Console::Warning("[VinylTextureUtils] the vinyl cache file " + file.string() + " cannot be written");
    }
    return written;
}

}  // namespace VinylTextureUtils
