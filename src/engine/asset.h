/** @file asset.h Built-in assets that resources hand out by path. */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/color32.h"

namespace engine {

class GameObject;

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

/// Text or bytes of a file (".txt", ".json", ".bytes" or no extension).
class TextAsset : public Asset {
public:
    std::string text;
    static std::span<const char* const> Extensions();
    static std::shared_ptr<TextAsset> FromFile(const std::filesystem::path& file);
};

/// A picture: one loaded from a file is known by its file only, since nothing is drawn on this
/// machine; one made in code holds its pixels.
class Texture2D : public Asset {
public:
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    /// Row by row from the top; width x height entries, or empty for a picture known by its file.
    std::vector<Color32> pixels;
    bool mipChain = false;
    bool linear = false;

    /// A picture of the size, fully transparent.
    static std::shared_ptr<Texture2D> Create(int width, int height, bool mipChain = false, bool linear = false);
    static std::span<const char* const> Extensions();
    static std::shared_ptr<Texture2D> FromFile(const std::filesystem::path& file);
};

class Sprite : public Texture2D {
public:
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);
};

/// A sound clip: its file and length.
class AudioClip : public Asset {
public:
    std::filesystem::path file;
    float length = 0;
    static std::span<const char* const> Extensions();
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
};

/// An object template, made by a registered factory in place of a prefab file.
class Template : public Asset {
public:
    std::function<void(GameObject&)> build;
};

}  // namespace engine
