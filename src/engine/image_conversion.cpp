/** @file image_conversion.cpp PNG encoding and decoding through libpng, in memory. */
#include "engine/image_conversion.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine::ImageConversion {
namespace {

// Turns a texture's pixels into PNG bytes and back with libpng, using callbacks that write to a
// string and read from a view. In both directions a libpng error jumps back to the function's
// `setjmp`, which frees the libpng structs and returns failure. Decoding runs from cheap checks to
// costly work: signature, chunk lengths, header size, and only then the pixels. Transformations
// requested in between bring the file's colour type to four bytes per pixel. The caller's texture
// is assigned last, once nothing in libpng can fail any more.
static_assert(sizeof(Color32) == 4, "pixels are handed to the encoder as RGBA bytes");

// libpng calls this whenever it has output ready; the io pointer is the string that was given to
// `png_set_write_fn`.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// A string needs no flushing, but with a null here libpng would use its own stdio flush, which
// takes the io pointer for a FILE.
void Flush(png_structp) {}

}  // namespace

std::optional<std::string> EncodeToPNG(const Texture2D& texture) {
    return EncodeToPNG(texture, {});
}

std::optional<std::string> EncodeToPNG(const Texture2D& texture, const std::map<std::string, std::string>& text) {
    // Negative sizes become 0 before the cast; -1 cast directly would be a huge count.
    const auto width = static_cast<std::size_t>(std::max(0, texture.width));
    const auto height = static_cast<std::size_t>(std::max(0, texture.height));
    // Surplus pixels are tolerated and ignored; with too few, the row pointers would run past the
    // vector's end.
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
    // With a width of 3, row 2 starts at byte 24.
    for (std::size_t y = 0; y < height; ++y) rows[y] = bytes + y * width * 4;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_text> chunks;
    for (const auto& [key, value] : text) {
        // PNG limits a keyword to 79 bytes, so an entry outside that range is left out and the
        // picture is still encoded.
        if (key.empty() || key.size() > 79) continue;
        png_text chunk{};
        chunk.compression = PNG_TEXT_COMPRESSION_NONE;
        // libpng's struct wants non-const pointers; `png_set_text` copies the strings, so the map
        // stays as it is.
        chunk.key = const_cast<char*>(key.c_str());
        chunk.text = const_cast<char*>(value.c_str());
        chunk.text_length = value.size();
        chunks.push_back(chunk);
    }
    // Must precede `png_write_info`, which writes these chunks ahead of the pixels;
    // `png_write_end` gets no info and would not add them.
    if (!chunks.empty()) png_set_text(png, info, chunks.data(), static_cast<int>(chunks.size()));
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

namespace {

struct Reader {
    std::string_view bytes;
    std::size_t offset = 0;
};

void Read(png_structp png, png_bytep data, png_size_t length) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    // `offset` never passes the size, so the subtraction cannot wrap, whereas adding `length` to
    // `offset` might. `png_error` does not return, so nothing is copied after it.
    if (reader->bytes.size() - reader->offset < length) png_error(png, "truncated");
    std::copy_n(reader->bytes.data() + reader->offset, length, reinterpret_cast<char*>(data));
    reader->offset += length;
}

// libpng allocates a text chunk's whole length before it reads a byte of it, so a damaged length
// field cost gigabytes per picture. A chunk longer than the bytes left cannot decode anyway.
bool ChunksFitTheBytes(std::string_view bytes) {
    // Starts behind the 8-byte signature, so the caller must have checked that size first. A tail
    // shorter than 8 bytes ends the walk and is left to the decoder.
    for (std::size_t at = 8; bytes.size() - at >= 8;) {
        const auto* header = reinterpret_cast<png_const_bytep>(bytes.data() + at);
        // An IHDR chunk holds 13 bytes of data, so it takes 25 and the next chunk starts at 33.
        const std::size_t whole = std::size_t{png_get_uint_32(header)} + 12;  // length, type, data, CRC
        if (whole > bytes.size() - at) return false;
        if (std::string_view(bytes.data() + at + 4, 4) == "IEND") break;
        at += whole;
    }
    return true;
}

// Bytes from files are often damaged: fail through the jump without printing.
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

}  // namespace

bool LoadImage(Texture2D& texture, std::string_view bytes, std::map<std::string, std::string>* text) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) return false;
    if (!ChunksFitTheBytes(bytes)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    Reader reader{bytes};
    std::vector<Color32> pixels;
    std::vector<png_bytep> rows;
    std::map<std::string, std::string> chunks;
    png_uint_32 width = 0, height = 0;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, Read);
    // Reads only as far as the start of the pixel data, so the size is known while no row is
    // decoded.
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    // Said before the decoder allocates anything of the picture's size.
    if (width > static_cast<png_uint_32>(kMaxDecodedSide) || height > static_cast<png_uint_32>(kMaxDecodedSide)) {
        png_destroy_read_struct(&png, &info, nullptr);
        Log::Warning("PNG picture of " + std::to_string(width) + " x " + std::to_string(height) + " refused: larger than " +
                     std::to_string(kMaxDecodedSide) + " x " + std::to_string(kMaxDecodedSide));
        return false;
    }
    // Type and depth as stored in the file; the choices below depend on them, and all paths must
    // end in RGBA with 8 bits a channel.
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Opaque alpha is added only where neither an alpha channel nor a tRNS chunk supplies one.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the transformations to `info`; before this call the row size would still be that of
    // the file's format.
    png_read_update_info(png, info);
    // The rows point into a buffer of 4 bytes per pixel: a width of 100 must give 400 bytes, or
    // the decoder would write across row bounds.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) png_error(png, "unexpected row size");
    pixels.resize(static_cast<std::size_t>(width) * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y) * width);
    png_read_image(png, rows.data());
    // Passing `info` also collects text chunks that stand after the pixels, so the text is fetched
    // after this.
    png_read_end(png, info);
    png_textp found = nullptr;
    // `found` points to memory owned by `info`, so the strings are copied before the destroy call.
    // Of two chunks with one keyword the later wins.
    const int count = png_get_text(png, info, &found, nullptr);
    for (int i = 0; i < count; ++i)
        if (found[i].key) chunks[found[i].key] = found[i].text ? std::string(found[i].text) : std::string();
    png_destroy_read_struct(&png, &info, nullptr);

    texture.width = static_cast<int>(width);
    texture.height = static_cast<int>(height);
    texture.pixels = std::move(pixels);
    if (text) *text = std::move(chunks);
    return true;
}

}  // namespace engine::ImageConversion
