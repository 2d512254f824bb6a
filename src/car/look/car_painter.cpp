/** @file car_painter.cpp Polygon and disc filling with paint, vinyl and glass colours. */
#include "car/look/car_painter.h"

#include <algorithm>
#include <cmath>

#include "car/look/car_parts.h"
#include "core/shader_constants.h"

namespace CarPainter {
namespace {

using DataModel::MaterialType;
using engine::Color32;
using Point = std::array<float, 2>;

// Paints cars pixel by pixel on the CPU. Each shape's bounds in metres become a pixel rectangle
// through one Frame, and a callback gets each pixel's centre back in metres and decides whether
// and how to colour it. There is no depth, so draw order alone decides what covers what: shadow,
// body, glass and wheels from the side, lane marks and then cars in list order from above. Both
// views use the square of the target's shorter side, starting at pixel 0,0.
bool Inside(float x, float y, const std::vector<Point>& polygon) {
    bool hit = false;
    // The edge from the last point to the first closes the outline; an empty polygon skips the
    // loop and contains nothing.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto& a = polygon[i];
        const auto& b = polygon[j];
        // Even-odd rule: each edge crossed by a ray to the right flips the result. The first test
        // also keeps level edges out, so the division is never by zero.
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) hit = !hit;
    }
    return hit;
}

void Over(Color32& d, Color32 s) {
    // The +127 rounds to nearest: 100 at alpha 128 over 200 gives (12800 + 25400 + 127) / 255 =
    // 150. Over an opaque pixel the alpha stays 255.
    const unsigned a = s.a, ia = 255 - a;
    d = {static_cast<std::uint8_t>((s.r * a + d.r * ia + 127) / 255), static_cast<std::uint8_t>((s.g * a + d.g * ia + 127) / 255),
         static_cast<std::uint8_t>((s.b * a + d.b * ia + 127) / 255), static_cast<std::uint8_t>(a + (d.a * ia + 127) / 255)};
}

Color32 Shade(Color32 c, float factor) {
    auto f = [factor](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * factor, 0.0f, 255.0f)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// The fallback covers both a car without that material and a material without the colour property.
Color32 MaterialColor(const Car& car, MaterialType type, Color32 otherwise) {
    auto m = car.GetMaterial(type);
    return m && m->HasColor(ShaderConstants::COLOR_PROP_ID) ? m->GetColor(ShaderConstants::COLOR_PROP_ID).ToColor32() : otherwise;
}

// Takes the nearest texel without filtering. The clamp keeps u or v of exactly 1 on the last
// texel; callers must rule out an empty texture first.
Color32 Sample(const engine::Texture2D& t, float u, float v) {
    const int x = std::clamp(static_cast<int>(u * t.width), 0, t.width - 1);
    const int y = std::clamp(static_cast<int>(v * t.height), 0, t.height - 1);
    return t.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)];
}

// Maps car-space (horizontal, vertical) metres to pixels of a square target.
struct Frame {
    float originX, originY, pixelsPerMetre;
    int size;
    float ToPixelX(float h) const { return originX + h * pixelsPerMetre; }
    // Car heights grow upwards and pixel rows downwards, hence the minus here and the swapped
    // order in FromPixelY.
    float ToPixelY(float v) const { return originY - v * pixelsPerMetre; }
    float FromPixelX(float px) const { return (px - originX) / pixelsPerMetre; }
    float FromPixelY(float py) const { return (originY - py) / pixelsPerMetre; }
};

// Visits a rectangle slightly larger than the shape, clipped to the square, so the callback must
// do its own inside test. The vertical flip makes v1 the first row and v0 the last.
template <typename F>
void ForPixelsIn(const Frame& f, float h0, float h1, float v0, float v1, F&& paint) {
    const int x0 = std::max(0, static_cast<int>(std::floor(f.ToPixelX(h0))));
    const int x1 = std::min(f.size, static_cast<int>(std::ceil(f.ToPixelX(h1))) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(f.ToPixelY(v1))));
    const int y1 = std::min(f.size, static_cast<int>(std::ceil(f.ToPixelY(v0))) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) paint(x, y, f.FromPixelX(x + 0.5f), f.FromPixelY(y + 0.5f));
}

void Bounds(const std::vector<Point>& polygon, float& h0, float& h1, float& v0, float& v1) {
    // Starts inverted so that the first point sets all four limits.
    h0 = v0 = 1e9f;
    h1 = v1 = -1e9f;
    for (const auto& p : polygon) {
        h0 = std::min(h0, p[0]);
        h1 = std::max(h1, p[0]);
        v0 = std::min(v0, p[1]);
        v1 = std::max(v1, p[1]);
    }
}

}  // namespace

void PaintSide(const Car& car, engine::RenderTexture& target) {
    const int size = std::min(target.width(), target.height());
    if (size <= 0) return;
    target.Clear({0, 0, 0, 0});
    auto pixel = [&](int x, int y) -> Color32& {
        return target.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width()) + static_cast<std::size_t>(x)];
    };
    const CarLayout& layout = car.layout();
    float h0, h1, v0, v1;
    Bounds(layout.sideOutline, h0, h1, v0, v1);
    // Brings the ground line, height 0, into the picture even when the body ends above it. The
    // shading and the vinyl mapping below use this extended range too.
    v0 = std::min(v0, 0.0f);
    const float span = std::max(h1 - h0, v1 - v0) * 1.1f;
    // Centres the bounds with a margin from the factor 1.1. For a body from -2 to 2 m, 1.5 m high,
    // on 256 pixels, span is 4.4, the scale about 58 pixels per metre, and the front lands near
    // pixel 244.
    const Frame frame{size / 2.0f - (h0 + h1) / 2 * (size / span), size / 2.0f + (v0 + v1) / 2 * (size / span), size / span, size};

    // shadow: an ellipse on the ground under the body
    const float shadowAlpha = std::clamp(car.carDefaultSettings.shadowTransparent, 0.0f, 1.0f);
    // Goes first so that the body and wheels cover its upper part.
    ForPixelsIn(frame, h0, h1, -0.08f, 0.08f, [&](int x, int y, float h, float v) {
        const float nx = (h - (h0 + h1) / 2) / ((h1 - h0) / 2), ny = v / 0.08f;
        if (nx * nx + ny * ny <= 1) Over(pixel(x, y), {0, 0, 0, static_cast<std::uint8_t>(shadowAlpha * 255)});
    });

    const Color32 paint = MaterialColor(car, MaterialType::body, {255, 255, 255, 255});
    const auto vinyls = car.vinylTexture(DataModel::VinylTargetType::Body);
    const auto& map = layout.sideMapping;
    ForPixelsIn(frame, h0, h1, v0, v1, [&](int x, int y, float h, float v) {
        if (!Inside(h, v, layout.sideOutline)) return;
        Color32 c = paint;
        if (vinyls && !vinyls->pixels.empty()) {
            // Maps the body's bounds linearly onto the layout's texture rectangle, with map[0],
            // map[1] at the rear top and map[2], map[3] at the front bottom. The texel replaces
            // the paint instead of blending with it.
            const float u = map[0] + (h - h0) / (h1 - h0) * (map[2] - map[0]);
            const float t = map[1] + (v1 - v) / (v1 - v0) * (map[3] - map[1]);
            c = Sample(*vinyls, u, t);
            c.a = 255;
        }
        // light from above
        c = Shade(c, 0.8f + 0.3f * (v - v0) / (v1 - v0));
        // The factor has run from 0.8 at the lowest point to 1.1 at the top, with Shade clamping
        // bright channels at 255. The plain write lets the body hide the shadow.
        pixel(x, y) = c;
    });

    if (layout.glassOutline.size() >= 3) {
        float g0, g1, gv0, gv1;
        Bounds(layout.glassOutline, g0, g1, gv0, gv1);
        Color32 glass = MaterialColor(car, MaterialType::glass, {60, 60, 70, 255});
        glass = Shade(glass, 0.45f);
        // Set after shading because Shade keeps the alpha it is given; 200 lets some of the body
        // colour through in Over.
        glass.a = 200;
        const auto glassVinyls = car.vinylTexture(DataModel::VinylTargetType::Glass);
        ForPixelsIn(frame, g0, g1, gv0, gv1, [&](int x, int y, float h, float v) {
            if (!Inside(h, v, layout.glassOutline)) return;
            Color32 c = glass;
            if (glassVinyls && !glassVinyls->pixels.empty()) {
                // Unlike the body, the glass outline's bounds span the whole texture, with no
                // layout rectangle.
                c = Sample(*glassVinyls, (h - g0) / (g1 - g0), (gv1 - v) / (gv1 - gv0));
                c = Shade(c, 0.6f);
                c.a = 200;
            }
            Over(pixel(x, y), c);
        });
    }

    const Color32 rim = MaterialColor(car, MaterialType::rim, {180, 180, 180, 255});
    for (engine::GameObject* wheel : car.wheels()) {
        auto* w = wheel->GetComponent<CarWheel>();
        // the near side only: the far wheels hide behind them
        if (!w || !w->left) continue;
        const auto& t = wheel->transform();
        const float radius = 0.33f * t.localScale.y * 1.0f;
        // Seen from the side, the car's z axis runs across the picture and y runs up.
        const float hc = t.localPosition.z, vc = t.localPosition.y;
        ForPixelsIn(frame, hc - radius, hc + radius, vc - radius, vc + radius, [&](int x, int y, float h, float v) {
            const float dh = h - hc, dv = v - vc;
            const float r = std::sqrt(dh * dh + dv * dv) / radius;
            if (r > 1) return;
            // Distance is in wheel radii, so the tyre is the outer 32 percent at any wheel size.
            if (r > 0.68f) pixel(x, y) = {24, 24, 26, 255};
            else {
                const float angle = std::atan2(dv, dh);
                // The absolute angle mirrors the pattern about the horizontal, with five steps per
                // half turn. At 45 degrees 1.25 leaves 0.25, a spoke; at 90 degrees 2.5 leaves
                // 0.5, a gap. Below 0.2 the hub is solid.
                const bool spoke = std::fmod(std::abs(angle) * 5 / 3.14159265f, 1.0f) < 0.35f || r < 0.2f;
                pixel(x, y) = spoke ? rim : Shade(rim, 0.35f);
            }
        });
    }
}

void PaintTop(const std::vector<TopSlot>& cars, float metresAcross, engine::RenderTexture& target) {
    const int size = std::min(target.width(), target.height());
    // Written as a negation so that NaN is refused along with zero and negative widths, before the
    // division below.
    if (size <= 0 || !(metresAcross > 0)) return;
    target.Clear({38, 38, 44, 255});
    const float ppm = size / metresAcross;
    const Frame frame{size / 2.0f, size / 2.0f, ppm, size};
    auto pixel = [&](int x, int y) -> Color32& {
        return target.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width()) + static_cast<std::size_t>(x)];
    };
    // lane marks every 3.5 m
    for (float lane = -metresAcross; lane <= metresAcross; lane += 3.5f)
        ForPixelsIn(frame, lane - 0.06f, lane + 0.06f, -metresAcross, metresAcross,
                    [&](int x, int y, float, float v) { if (std::fmod(std::abs(v), 4.0f) < 2.0f) pixel(x, y) = {200, 200, 190, 255}; });
    for (const TopSlot& slot : cars) {
        if (!slot.car || slot.car->layout().topOutline.size() < 3) continue;
        std::vector<Point> outline;
        // Moves the outline into picture metres, so the bounds and the inside test need no further
        // offset.
        for (const auto& p : slot.car->layout().topOutline) outline.push_back({p[0] + slot.x, p[1] + slot.z});
        float h0, h1, v0, v1;
        Bounds(outline, h0, h1, v0, v1);
        const Color32 paint = MaterialColor(*slot.car, MaterialType::body, {255, 255, 255, 255});
        const Color32 glass = Shade(MaterialColor(*slot.car, MaterialType::glass, {60, 60, 70, 255}), 0.45f);
        ForPixelsIn(frame, h0, h1, v0, v1, [&](int x, int y, float h, float v) {
            if (!Inside(h, v, outline)) return;
            // Runs from 0 at the tail to 1 at the nose; the middle 40 percent of the length stands
            // for the glass.
            const float along = (v - v0) / (v1 - v0);
            pixel(x, y) = along > 0.3f && along < 0.7f ? Shade(glass, 1.0f + 0.0f * along) : paint;
        });
    }
}

}  // namespace CarPainter
