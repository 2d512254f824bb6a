/** @file resources.h Built-in resources by path: registered assets and files of the assets folder. */
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset.h"

namespace engine {

/// Paths are relative to the resources folder and written without extension ("Ui/Screens/Map").
/// A path that is absolute or climbs out with ".." is refused with a warning. Files are looked
/// for under the root first, then under each further root in the order they were added.
class Resources {
public:
    explicit Resources(std::filesystem::path root = {}) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    void AddRoot(std::filesystem::path root) { extraRoots_.push_back(std::move(root)); }

    static bool IsSafePath(std::string_view path);

    void Register(const std::string& path, std::shared_ptr<Asset> asset);
    void RegisterTemplate(const std::string& path, std::function<void(GameObject&)> build);
    void Unregister(const std::string& path);

    template <typename T>
    std::shared_ptr<T> Load(std::string_view path) const {
        if (path.empty() || !IsSafePath(path)) {
            if (!path.empty()) RefusePath(path);
            return nullptr;
        }
        if (auto it = registered_.find(std::string(path)); it != registered_.end())
            return std::dynamic_pointer_cast<T>(it->second);
        if constexpr (requires { T::Extensions(); }) {
            for (std::size_t r = 0; r <= extraRoots_.size(); ++r) {
                const auto& root = r == 0 ? root_ : extraRoots_[r - 1];
                for (const char* ext : T::Extensions()) {
                    auto file = root / (std::string(path) + ext);
                    if (std::filesystem::is_regular_file(file)) {
                        auto asset = T::FromFile(file);
                        if (asset) asset->name = std::filesystem::path(path).filename().string();
                        return asset;
                    }
                }
            }
        }
        return nullptr;
    }

    /// Every asset directly under the folder, from every root and the registered ones, each name
    /// once (as `Load` finds it), in name order. Sub-folders are not entered, and a file is taken
    /// only by an extension of the type (a type that reads files without one takes no "a.png").
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) const {
        std::vector<std::shared_ptr<T>> assets;
        if (!IsSafePath(folder)) {
            RefusePath(folder);
            return assets;
        }
        std::vector<std::string> extensions;
        if constexpr (requires { T::Extensions(); })
            for (const char* ext : T::Extensions()) extensions.emplace_back(ext);
        for (const std::string& name : NamesUnder(folder, extensions)) {
            const std::string path = folder.empty() ? name : std::string(folder) + "/" + name;
            if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

private:
    /// The names (without extension) of the registered paths and of the files with one of the
    /// extensions directly under the folder in every root, sorted, each once.
    std::vector<std::string> NamesUnder(std::string_view folder, const std::vector<std::string>& extensions) const;
    static void RefusePath(std::string_view path);
    std::filesystem::path root_;
    std::vector<std::filesystem::path> extraRoots_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> registered_;
};

/// A load that completes on a later frame.
template <typename T>
struct ResourceRequest {
    bool isDone = false;
    std::shared_ptr<T> asset;
};

}  // namespace engine
