/** @file vinyl_compositor.cpp The software merge of vinyl layers: affine inverse mapping in fixed point. */
#include "car/look/vinyl_compositor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace VinylCompositor {
namespace {

using engine::Color32;
using engine::TextureWrapMode;

// Multiplies two channels as fractions of 255, the 127 rounding to nearest: 128 by 128 gives 16511
// / 255 = 64, and 255 leaves the other factor unchanged.
inline std::uint8_t Mul(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

inline void Over(Color32& d, Color32 s) {
    const unsigned a = s.a;
    const unsigned ia = 255 - a;
    // An opaque destination stays opaque, so alpha is not written. Source 200 at alpha 128 over
    // 100 gives (25600 + 12700 + 127) / 255 = 150.
    if (d.a == 255) {
        // exact at a = 0 and a = 255 too, so no branch on the texel's alpha
        d.r = static_cast<std::uint8_t>((s.r * a + d.r * ia + 127) / 255);
        d.g = static_cast<std::uint8_t>((s.g * a + d.g * ia + 127) / 255);
        d.b = static_cast<std::uint8_t>((s.b * a + d.b * ia + 127) / 255);
        return;
    }
    if (a == 0) return;
    if (a == 255) {
        d = s;
        return;
    }
    // over a see-through picture (the layers above a live edit): colours stay unpremultiplied
    const unsigned under = d.a * ia;  // in 255ths squared
    // The resulting alpha times 255, which is also the weight the colours are divided by. Alpha
    // 128 over 128 gives under 16256 and out 48896, so the stored alpha is 192.
    const unsigned out = a * 255 + under;
    if (out == 0) return;
    d.r = static_cast<std::uint8_t>((s.r * a * 255 + d.r * under + out / 2) / out);
    d.g = static_cast<std::uint8_t>((s.g * a * 255 + d.g * under + out / 2) / out);
    d.b = static_cast<std::uint8_t>((s.b * a * 255 + d.b * under + out / 2) / out);
    d.a = static_cast<std::uint8_t>((out + 127) / 255);
}

// Folds a texel coordinate into the image by the wrap mode; false when it falls outside.
inline bool Wrap(std::int64_t& c, std::int64_t size, TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat:
            c %= size;
            if (c < 0) c += size;
            return true;
        case TextureWrapMode::Mirror: {
            // The pattern repeats every two images, the second reversed. With size 4, c = 5
            // becomes 8 - 1 - 5 = 2, and c = -1 becomes 7 and then 0.
            std::int64_t period = c % (2 * size);
            if (period < 0) period += 2 * size;
            c = period < size ? period : 2 * size - 1 - period;
            return true;
        }
        case TextureWrapMode::MirrorOnce:
            // One mirrored copy lies before the image: with size 4, -1 reads texel 0, -4 reads
            // texel 3, and -5 is outside.
            if (c < -size || c >= size) return false;
            if (c < 0) c = -1 - c;
            return true;
        case TextureWrapMode::Clamp:
        default:
            // Clamp does not stretch the edge texels here; outside the image nothing is drawn.
            return c >= 0 && c < size;
    }
}

}  // namespace

void DrawLayer(engine::Texture2D& target, const engine::Texture2D& image, const DataModel::VinylItem& v) {
    const int n = target.width;
    if (n <= 0 || target.height != n || image.width <= 0 || image.height <= 0) return;
    // The loops index texels by width and height alone, so a pixel list shorter than that would be
    // read past its end.
    if (image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) return;
    // A target of 1024 gives 0.5, so an X of 100 moves the centre 50 texels and the image is drawn
    // at half its Scale.
    const double k = static_cast<double>(n) / kMainTextureSize;
    const double scale = static_cast<double>(v.Scale) * k;
    // The inverse map divides by scale, so values near zero are refused. A negative scale passes,
    // which is why the extents below take its absolute value.
    if (!std::isfinite(scale) || std::abs(scale) < 1e-6 || !std::isfinite(v.X) || !std::isfinite(v.Y) || !std::isfinite(v.Angle))
        return;
    const double cx = n / 2.0 + v.X * k;
    // Subtracted because Y points up while row numbers grow downwards.
    const double cy = n / 2.0 - v.Y * k;
    const double radians = v.Angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double w = image.width, h = image.height;

    // inverse map: destination offset d -> image texel ((R^-1 d) / scale + size / 2)
    auto toImage = [&](double dx, double dy, double& u, double& t) {
        u = (c * dx + s * dy) / scale + w / 2;
        t = (-s * dx + c * dy) / scale + h / 2;
    };
    int x0 = 0, y0 = 0, x1 = n, y1 = n;
    if (v.WrapMode == TextureWrapMode::Clamp || v.WrapMode == TextureWrapMode::MirrorOnce) {
        const double reachX = v.WrapMode == TextureWrapMode::MirrorOnce ? w : w / 2;
        const double reachY = v.WrapMode == TextureWrapMode::MirrorOnce ? h : h / 2;
        // Half extents of the turned rectangle. Under Clamp, a 100 by 50 image at scale 1 and 90
        // degrees reaches 25 across and 50 down.
        const double ex = (std::abs(c) * reachX + std::abs(s) * reachY) * std::abs(scale);
        const double ey = (std::abs(s) * reachX + std::abs(c) * reachY) * std::abs(scale);
        // Clamped as a double before the cast, since a large reach would not fit an int. The extra
        // texel leaves room for rounding.
        x0 = static_cast<int>(std::clamp(std::floor(cx - ex) - 1, 0.0, static_cast<double>(n)));
        x1 = static_cast<int>(std::clamp(std::ceil(cx + ex) + 1, 0.0, static_cast<double>(n)));
        y0 = static_cast<int>(std::clamp(std::floor(cy - ey) - 1, 0.0, static_cast<double>(n)));
        y1 = static_cast<int>(std::clamp(std::ceil(cy + ey) + 1, 0.0, static_cast<double>(n)));
    }
    constexpr double kOne = 65536.0;
    // Moving one pixel right changes the image position by a constant, held with 16 fraction bits.
    // At scale 2 and angle 0, stepU is 32768, half a texel.
    const auto stepU = static_cast<std::int64_t>(std::llround(c / scale * kOne));
    const auto stepT = static_cast<std::int64_t>(std::llround(-s / scale * kOne));
    const std::int64_t iw = image.width, ih = image.height;
    const std::int64_t spanU = iw << 16, spanT = ih << 16;
    const Color32 tint = v.ColorPaint;
    const bool plainTint = tint == Color32{255, 255, 255, 255};
    // a repeat whose step stays under one image can wrap by one add or subtract a pixel
    const bool stepWrap = v.WrapMode == TextureWrapMode::Repeat && std::abs(stepU) < spanU && std::abs(stepT) < spanT;
    // tint and mirror the image once, not once a covered pixel
    std::vector<Color32> prepared;
    const Color32* texels = image.pixels.data();
    if (!plainTint || v.Flip) {
        prepared.resize(static_cast<std::size_t>(iw * ih));
        for (std::int64_t row = 0; row < ih; ++row)
            for (std::int64_t col = 0; col < iw; ++col) {
                // Flip reads the row from its far end: in a width of 4, column 0 takes texel 3.
                Color32 texel = texels[static_cast<std::size_t>(row * iw + (v.Flip ? iw - 1 - col : col))];
                if (!plainTint) texel = {Mul(texel.r, tint.r), Mul(texel.g, tint.g), Mul(texel.b, tint.b), Mul(texel.a, tint.a)};
                prepared[static_cast<std::size_t>(row * iw + col)] = texel;
            }
        // The pointer is taken after the resize, and prepared must neither change size nor go out
        // of scope while the rows are drawn.
        texels = prepared.data();
    }
    auto draw = [texels, iw](Color32& pixel, std::int64_t iu, std::int64_t it) { Over(pixel, texels[static_cast<std::size_t>(it * iw + iu)]); };
    for (int y = y0; y < y1; ++y) {
        double u, t;
        // Each row starts from an exact position, so the rounding error of the steps builds up
        // over one row at most. The 0.5 samples pixel centres.
        toImage(x0 + 0.5 - cx, y + 0.5 - cy, u, t);
        // Keeps the conversion within 64 bits: 1e12 times 65536 is about 6.6e16.
        if (!std::isfinite(u) || !std::isfinite(t) || std::abs(u) > 1e12 || std::abs(t) > 1e12) continue;
        auto fu = static_cast<std::int64_t>(std::floor(u * kOne));
        auto ft = static_cast<std::int64_t>(std::floor(t * kOne));
        Color32* row = target.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(n);
        if (stepWrap) {
            // The loop below reads texels without calling Wrap, so both positions must start
            // inside the image.
            fu %= spanU;
            if (fu < 0) fu += spanU;
            ft %= spanT;
            if (ft < 0) ft += spanT;
            for (int x = x0; x < x1; ++x) {
                draw(row[x], fu >> 16, ft >> 16);
                fu += stepU;
                // One correction is enough because stepWrap guarantees a step shorter than the
                // span.
                if (fu >= spanU) fu -= spanU;
                else if (fu < 0) fu += spanU;
                ft += stepT;
                if (ft >= spanT) ft -= spanT;
                else if (ft < 0) ft += spanT;
            }
            continue;
        }
        for (int x = x0; x < x1; ++x, fu += stepU, ft += stepT) {
            // The shift rounds down, so a position just left of the image becomes texel -1 and not
            // 0, which Wrap relies on.
            std::int64_t iu = fu >> 16, it = ft >> 16;
            if (!Wrap(iu, iw, v.WrapMode) || !Wrap(it, ih, v.WrapMode)) continue;
            draw(row[x], iu, it);
        }
    }
}

std::shared_ptr<engine::Texture2D> Merge(int resolution, Color32 background, const std::vector<Layer>& layers) {
    auto target = engine::Texture2D::Create(resolution, resolution);
    std::fill(target->pixels.begin(), target->pixels.end(), background);
    // Order matters, since later layers cover earlier ones. A layer without an image is skipped.
    for (const Layer& layer : layers)
        if (layer.image) DrawLayer(*target, *layer.image, layer.placement);
    return target;
}

void Blend(engine::Texture2D& target, const engine::Texture2D& over) {
    // Pixels are paired by list index, so the smaller count prevents an overrun, but pictures of
    // different widths would not line up.
    const std::size_t count = std::min(target.pixels.size(), over.pixels.size());
    for (std::size_t i = 0; i < count; ++i) Over(target.pixels[i], over.pixels[i]);
}

}  // namespace VinylCompositor
