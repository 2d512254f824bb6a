/** @file car_utils_render.cpp Car pictures: rendered once per look, kept in memory and as PNG files in the visual cache. */
#include <filesystem>
#include <string>

#include "car/look/places/prerender_car_place_controller.h"
#include "car/look/texture_utils.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "core/hash_md5.h"
#include "engine/file_utils.h"
#include "engine/image_conversion.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data.h"
#include "state/global_data.h"
#include "state/global_settings.h"

namespace CarUtils {

namespace {

// GetCarRender uses this side both for baking and for the texture a stored file is loaded into, so
// the two have to agree.
constexpr int kPictureSide = 256;

std::filesystem::path Folder() { return std::filesystem::path(GlobalSettings::PATH_CACHE_VISUAL); }

// The error code decides, not the return value, since create_directories also returns false when
// the folder is already there.
bool EnsureFolder() {
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    return !error;
}

// A folder that cannot be written keeps the pictures in memory; saying so once is enough.
void WarnUnwritable(const std::filesystem::path& file) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    Console::Warning("[CarUtils] car pictures cannot be written to " + file.parent_path().string() +
                     "; they are kept in memory only");
}

// A new 4 by 4 texture is made on each call and is never put in the cache, so it cannot pass for a
// finished picture later.
std::shared_ptr<engine::Texture2D> Placeholder(engine::Color32 colour) {
    return TextureUtils::CreateTexture(4, 4, colour, false, false);
}

std::shared_ptr<engine::Texture2D> Render(const DataModel::CarData& car, int resolution) {
    if (!PrerenderCarPlaceController::IsInstantiated()) return nullptr;
    return PrerenderCarPlaceController::Instance()->CreateCarRender(car, resolution);
}

std::filesystem::path FileOf(const std::string& key) { return Folder() / key; }

}  // namespace

// The key depends on the id alone. A car whose look changes keeps its key, so the old picture goes
// on being served until it is baked again or cleared.
std::string GetCarRenderKey(const DataModel::CarData& car) { return "c_rend_" + HashMD5::Md5Sum("c_rend_" + car.Id); }

void BakeCarRender(const DataModel::CarData* car, int resolution) {
    if (!car) return;
    const std::string key = GetCarRenderKey(*car);
    auto picture = Render(*car, resolution);
    // Nothing rendered: no placeholder may stand for the picture in memory or on disk.
    if (!picture) return;
    // Memory is filled before the disk is tried, so a failed write costs only the stored copy and
    // the picture can still be shown.
    CacheManager::AddObject(key, picture);
    const auto file = FileOf(key);
    const auto bytes = engine::ImageConversion::EncodeToPNG(*picture);
    // The tests run left to right, so the bytes are dereferenced only when encoding succeeded; a
    // failure of any step ends in the one warning.
    if (!EnsureFolder() || !bytes || !engine::WriteFileAtomic(file, *bytes)) WarnUnwritable(file);
}

void ClearCarRender(const DataModel::CarData* car) {
    if (!car) return;
    const std::string key = GetCarRenderKey(*car);
    // Both copies have to go: with the file left behind, the next GetCarRender would load the old
    // picture back into memory.
    CacheManager::RemoveObject(key);
    EnsureFolder();
    std::error_code error;
    std::filesystem::remove(FileOf(key), error);
}

std::shared_ptr<engine::Texture2D> GetCarRender(const DataModel::CarData* car) {
    if (!car) return Placeholder({255, 165, 0, 255});
    EnsureFolder();
    const std::string key = GetCarRenderKey(*car);
    const auto file = FileOf(key);
    std::error_code error;
    // The sources are tried from cheapest to dearest. A file that loads is put in memory, so later
    // calls stop at this test.
    if (!CacheManager::ContainsKey(key)) {
        bool loaded = false;
        if (std::filesystem::exists(file, error))
            if (const auto bytes = engine::ReadFile(file)) {
                auto picture = engine::Texture2D::Create(kPictureSide, kPictureSide, true, false);
                if (engine::ImageConversion::LoadImage(*picture, *bytes)) {
                    CacheManager::AddObject(key, picture);
                    loaded = true;
                }
            }
        // A file that does not decode is baked again.
        if (!loaded) BakeCarRender(car, kPictureSide);
    }
    // Loading and baking both leave their result in memory under this key, so one lookup serves
    // every path. If rendering failed nothing is there, the magenta placeholder is returned, and
    // the next call tries again.
    auto picture = CacheManager::GetObject<engine::Texture2D>(key);
    return picture ? picture : Placeholder({255, 0, 255, 255});
}

// Neither the memory cache nor the folder is touched, so a stored picture of the same car stays as
// it is.
std::shared_ptr<engine::Texture2D> GetCarRenderNotCached(const DataModel::CarData* car) {
    if (!car) return Placeholder({255, 165, 0, 255});
    auto picture = Render(*car, kPictureSide);
    return picture ? picture : Placeholder({255, 0, 255, 255});
}

bool IsCarImagesAvailable() {
    if (!CarContextManager::IsInstantiated()) return true;
    CarContextManager* manager = CarContextManager::Instance();
    if (manager->cars.empty()) manager->CreateListCars();
    for (const auto& state : manager->cars) {
        // The first claimed car settles the answer for all; later cars are not looked at, and
        // nothing is loaded or rendered here.
        if (!state->IsClaimed) continue;
        const auto car = state->GetCarData();
        if (!car) return true;
        const std::string key = GetCarRenderKey(*car);
        std::error_code error;
        return CacheManager::ContainsKey(key) || std::filesystem::exists(FileOf(key), error);
    }
    return true;
}

}  // namespace CarUtils
