/** @file camera.cpp Render targets, the renderer hook and the read-back of pixels. */
#include "engine/camera.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {
namespace {

// Keeps one process-wide list of renderers that cameras draw through, and copies drawn pixels back
// into pictures. A camera hands its target to the listed renderers whose layers it sees, in list
// order. Reading back takes its source from the shared `RenderTexture::active`, not from a camera,
// so the drawn target must be made active before its pixels are read.
struct InstalledRenderer {
    int id;
    int layerMask;
    Camera::Renderer draw;
};

std::vector<InstalledRenderer>& Renderers() {
    static std::vector<InstalledRenderer> renderers;
    return renderers;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::active;

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(0, width)), height_(std::max(0, height)), depth_(depth), format_(format) {
    // Both sizes are clamped to 0 first, so a negative one gives an empty picture instead of
    // wrapping to a huge unsigned count.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
}

void RenderTexture::Clear(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void RenderTexture::Release() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    released_ = true;
}

void Camera::Awake() {
    const Device& device = Engine::Current().device();
    pixelWidth = device.screenWidth;
    pixelHeight = device.screenHeight;
}

int Camera::AddRenderer(int layerMask, Renderer renderer) {
    static int nextId = 0;
    Renderers().push_back({++nextId, layerMask, std::move(renderer)});
    return nextId;
}

void Camera::RemoveRenderer(int id) {
    std::erase_if(Renderers(), [id](const InstalledRenderer& r) { return r.id == id; });
}

void Camera::SetRenderer(Renderer renderer) {
    Renderers().clear();
    // ~0 shares a bit with any culling mask except 0, so a camera that sees no layer still skips
    // this renderer.
    if (renderer) AddRenderer(~0, std::move(renderer));
}

void Camera::Render() {
    if (!targetTexture || !targetTexture->IsCreated()) return;
    // a renderer may add or remove renderers while drawing: walk a copy
    const std::vector<InstalledRenderer> renderers = Renderers();
    for (const InstalledRenderer& r : renderers)
        if ((r.layerMask & cullingMask) != 0 && r.draw) r.draw(*this, *targetTexture);
}

bool ReadPixels(Texture2D& texture, int x, int y, int width, int height, int destX, int destY) {
    const std::shared_ptr<RenderTexture> source = RenderTexture::active;
    if (!source) return false;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const int sx = x + column, sy = y + row, dx = destX + column, dy = destY + row;
            // Clipping skips pixels without shifting the rest: with x = -2 and destX = 0, columns
            // 0 and 1 are left alone and source column 0 lands in picture column 2.
            if (sx < 0 || sy < 0 || sx >= source->width() || sy >= source->height()) continue;
            if (dx < 0 || dy < 0 || dx >= texture.width || dy >= texture.height) continue;
            const auto from = static_cast<std::size_t>(sy) * static_cast<std::size_t>(source->width()) + static_cast<std::size_t>(sx);
            const auto to = static_cast<std::size_t>(dy) * static_cast<std::size_t>(texture.width) + static_cast<std::size_t>(dx);
            // A released target keeps its width and height while its pixels are gone, so the
            // bounds above don't suffice.
            if (from < source->pixels().size() && to < texture.pixels.size()) texture.pixels[to] = source->pixels()[from];
        }
    return true;
}

}  // namespace engine
