/** @file resources.cpp Path checks and file-backed assets. */
#include "engine/resources.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/audio/wav_header.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {

// Checks resource paths, keeps the map of registered assets, lists the names in a folder and
// builds assets from files. `Load` tries the map before the disk, and `LoadAll` passes each name
// from `NamesUnder` back through `Load`, so a registered asset wins over a file of the same name.
// A text file that cannot be read gives null, while textures, sprites and clips still come back
// with their size or length left at the default.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '/' || path.front() == '\\' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

void Resources::RefusePath(std::string_view path) {
    Log::Warning("Resource path refused, it leaves the resources folder: " + std::string(path));
}

// An asset without a name takes the last part of the path, "Map" for "Ui/Screens/Map"; one that
// has a name keeps it under further paths. Registering a path again replaces its entry. A null
// asset is stored too, and `Load` then returns null for that path without looking for a file.
void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    if (asset && asset->name.empty()) asset->name = std::filesystem::path(path).filename().string();
    registered_[path] = std::move(asset);
}

void Resources::RegisterTemplate(const std::string& path, std::function<void(GameObject&)> build) {
    auto asset = std::make_shared<Template>();
    asset->build = std::move(build);
    Register(path, std::move(asset));
}

void Resources::Unregister(const std::string& path) {
    if (auto it = registered_.find(path); it != registered_.end()) registered_.erase(it);
}

std::vector<std::string> Resources::NamesUnder(std::string_view folder, const std::vector<std::string>& extensions) const {
    // The set both sorts the names and merges those found in several roots or under several
    // extensions.
    std::set<std::string> names;
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    // For the folder "Ui" the prefix is "Ui/": "Ui/Map" gives "Map", while "Ui/Screens/Map" has a
    // further slash and is left out.
    for (const auto& [path, asset] : registered_)
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
            path.find('/', prefix.size()) == std::string::npos)
            names.insert(path.substr(prefix.size()));
    // Index 0 stands for `root_` and r for `extraRoots_[r - 1]`, hence the `<=`; `Load` walks the
    // roots in the same order.
    for (std::size_t r = 0; r <= extraRoots_.size(); ++r) {
        const auto& root = r == 0 ? root_ : extraRoots_[r - 1];
        std::error_code ec;
        const auto dir = root / std::string(folder);
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const std::string file = entry.path().filename().string();
            // The longest extension that fits names the asset: "a.json" is "a", not "a.json".
            std::string best;
            bool found = false;
            for (const std::string& ext : extensions) {
                // The bare form takes only names without an extension: "a.png" is no text.
                if (ext.empty() && file.find('.') != std::string::npos) continue;
                // A file whose whole name is the extension, such as ".json", would leave an empty
                // name and does not fit.
                if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) continue;
                // The difference of sizes is the length of the extension cut off so far. With
                // ".gz" and ".tar.gz", "a.tar.gz" first gives "a.tar"; then 7 > 8 - 5 holds and
                // the name becomes "a".
                if (!found || ext.size() > file.size() - best.size()) best = file.substr(0, file.size() - ext.size());
                found = true;
            }
            if (found && !best.empty() && best.front() != '.') names.insert(best);
        }
    }
    return {names.begin(), names.end()};
}

std::span<const char* const> TextAsset::Extensions() {
    // The order matters to `Load`, which takes the first file that exists: "a.txt" is preferred to
    // "a.json", and the bare name comes last.
    static constexpr std::array<const char*, 4> kExtensions{".txt", ".json", ".bytes", ""};
    return kExtensions;
}

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(*bytes);
    return asset;
}

std::span<const char* const> Texture2D::Extensions() {
    static constexpr std::array<const char*, 2> kExtensions{".png", ".jpg"};
    return kExtensions;
}

namespace {
// Width and height from a PNG header; zero for anything else.
void ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    auto bytes = ReadFile(file);
    // The height ends at byte 23, so 24 bytes must be there before either number is read. On an
    // early return the caller's width and height stay as they were.
    if (!bytes || bytes->size() < 24 || bytes->compare(1, 3, "PNG") != 0) return;
    auto be32 = [&](std::size_t at) {
        // Bytes are read as unsigned so that values from 0x80 up are not sign-extended; 00 00 02
        // 00 gives 512.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes->data() + at);
        return static_cast<int>((p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
    };
    width = be32(16);
    height = be32(20);
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, bool mipChain, bool linear) {
    auto asset = std::make_shared<Texture2D>();
    // Negative sizes become 0 before the casts below, where they would otherwise turn into huge
    // unsigned counts.
    asset->width = std::max(0, width);
    asset->height = std::max(0, height);
    asset->pixels.assign(static_cast<std::size_t>(asset->width) * static_cast<std::size_t>(asset->height), Color32{});
    asset->mipChain = mipChain;
    asset->linear = linear;
    return asset;
}

// Stores the path and the header's size only; no pixels are decoded here.
std::shared_ptr<Texture2D> Texture2D::FromFile(const std::filesystem::path& file) {
    auto asset = std::make_shared<Texture2D>();
    asset->file = file;
    ReadPngSize(file, asset->width, asset->height);
    return asset;
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    auto asset = std::make_shared<Sprite>();
    asset->file = file;
    ReadPngSize(file, asset->width, asset->height);
    return asset;
}

std::span<const char* const> AudioClip::Extensions() {
    static constexpr std::array<const char*, 3> kExtensions{".wav", ".ogg", ".mp3"};
    return kExtensions;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    auto asset = std::make_shared<AudioClip>();
    asset->file = file;
    // Only WAV headers are read; another format, or a header that does not read, gives length 0.
    const auto bytes = ReadFile(file);
    // A failed read and a header without a length both end as an empty optional, so both take the
    // warning branch and the clip is still returned.
    const auto length = bytes ? WavLength(*bytes) : std::nullopt;
    if (length) {
        asset->length = *length;
    } else {
        Log::Warning("Audio clip header does not read, length 0: " + file.string());
    }
    return asset;
}

}  // namespace engine
