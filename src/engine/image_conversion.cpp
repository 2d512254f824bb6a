/** @file image_conversion.cpp PNG encoding through libpng, into memory. */
#include "engine/image_conversion.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace engine::ImageConversion {
namespace {

static_assert(sizeof(Color32) == 4, "pixels are handed to the encoder as RGBA bytes");

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void Flush(png_structp) {}

}  // namespace

std::optional<std::string> EncodeToPNG(const Texture2D& texture) {
    const auto width = static_cast<std::size_t>(std::max(0, texture.width));
    const auto height = static_cast<std::size_t>(std::max(0, texture.height));
    if (width == 0 || height == 0 || texture.pixels.size() < width * height) return std::nullopt;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    std::string out;
    std::vector<png_bytep> rows(height);
    // Color32 is four bytes r, g, b, a: the pixel rows are handed over as they are.
    auto* bytes = reinterpret_cast<png_bytep>(const_cast<Color32*>(texture.pixels.data()));
    for (std::size_t y = 0; y < height; ++y) rows[y] = bytes + y * width * 4;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace engine::ImageConversion
