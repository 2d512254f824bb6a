/** @file camera.h Cameras and render targets; what a camera sees is drawn by the installed renderer. */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/asset.h"
#include "engine/color32.h"
#include "engine/component.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

/// A picture a camera renders into: rows from the top, four bytes a pixel.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    int antiAliasing = 1;

    std::vector<Color32>& pixels() { return pixels_; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    /// Every pixel the colour (the depth holds nothing here).
    void Clear(Color32 color);
    /// Frees the pixels; the target is then empty.
    void Release();
    bool IsCreated() const { return !released_; }

    /// The target that reads and clears act on; none for the screen.
    static std::shared_ptr<RenderTexture> active;

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    std::vector<Color32> pixels_;
    bool released_ = false;
};

class Camera : public Component {
public:
    /// Draws what the camera sees into the target (the camera's size and mask decide what).
    using Renderer = std::function<void(const Camera& camera, RenderTexture& target)>;

    /// The pixel size of what the camera renders; the screen's at creation.
    int pixelWidth = 1920;
    int pixelHeight = 1080;
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// How near and how far from the camera it draws, in metres.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// How far the camera draws each layer, by layer number; 0 means as far as it draws at all.
    std::array<float, 32> layerCullDistances{};
    /// The layers the camera sees, one bit per layer number.
    int cullingMask = ~0;
    /// Where `Render` draws; none: the screen, which is not kept here.
    std::shared_ptr<RenderTexture> targetTexture;

    /// Renders one frame into the target.
    void Render();

    /// Renderers draw in the order they were added; a camera runs those whose layer mask
    /// meets its culling mask.
    static int AddRenderer(int layerMask, Renderer renderer);
    static void RemoveRenderer(int id);
    /// Replaces every renderer by this one, which sees every layer; none draws nothing.
    static void SetRenderer(Renderer renderer);

protected:
    void Awake() override;
};

/// Copies the active render target's pixels from the rectangle at (x, y) into the picture at
/// (destX, destY); what falls outside either is skipped. False when no target is active.
bool ReadPixels(Texture2D& texture, int x, int y, int width, int height, int destX, int destY);

}  // namespace engine
