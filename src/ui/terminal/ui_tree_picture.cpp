/** @file ui_tree_picture.cpp Rasterising the terminal's text of the UI with FreeType. */
#include "ui/terminal/ui_tree_picture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <sstream>

#include "core/utils/colors.h"
#include "engine/layer_mask.h"
#include "engine/log.h"
#include "engine/ui/color_utility.h"
#include "ui/terminal/ui_tree_view.h"

namespace UiTreePicture {
namespace {

// One face for the process; it is read on the first picture.
class Font {
public:
    // The static is built once, even when loading fails: the error is logged a single time and the
    // font is not tried again, so later pictures fail too.
    static Font& Get() {
        static Font font;
        return font;
    }
    FT_Face face() const { return face_; }

private:
    Font() {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
        } else if (FT_New_Face(library_, kFontFile, 0, &face_) != 0 ||
                   FT_Set_Pixel_Sizes(face_, 0, kFontPixels) != 0) {
            // A face that loads but refuses the size is dropped too, so a non-null face is ready
            // to draw with. FT_Done_FreeType still frees it with the library.
            face_ = nullptr;
        }
        if (!face_) engine::Log::Error(std::string("[UiTreePicture] the font cannot be read: ") + kFontFile);
    }
    ~Font() {
        // The face goes before the library that owns it.
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// The next code point of UTF-8 text; a broken sequence reads as one '?'.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    // The lead byte is consumed whatever it holds, so a caller's loop moves on even over broken
    // text.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return U'?';
    // The mask keeps the lead's payload bits: 5, 4 or 3 for one, two or three further bytes. E2 86
    // 90 starts as 2, becomes 0x86, then 0x2190, the left arrow.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so it is read next as a character of
        // its own.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return U'?';
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

void Blend(engine::RenderTexture& target, int x, int y, engine::Color32 ink, unsigned coverage) {
    // Glyphs may reach past an edge, so clipping is done here for each pixel.
    if (x < 0 || y < 0 || x >= target.width() || y >= target.height() || coverage == 0) return;
    engine::Color32& pixel =
        target.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width()) + static_cast<std::size_t>(x)];
    auto mix = [coverage](std::uint8_t under, std::uint8_t over) {
        // Coverage runs from 0 to 255: 20 under 220 at 128 gives (20 * 127 + 220 * 128) / 255 =
        // 120.
        return static_cast<std::uint8_t>((under * (255 - coverage) + over * coverage) / 255);
    };
    pixel = {mix(pixel.r, ink.r), mix(pixel.g, ink.g), mix(pixel.b, ink.b), std::max(pixel.a, ink.a)};
}

}  // namespace

bool Draw(const std::string& text, engine::RenderTexture& target) {
    // Nothing to draw counts as success and leaves the target as it was, without loading the font.
    if (text.empty() || target.width() == 0 || target.height() == 0) return true;
    target.Clear(engine::ui::ToColor32(Utils::Colors::blacksmoke));
    FT_Face face = Font::Get().face();
    if (!face) return false;
    const engine::Color32 ink = engine::ui::ToColor32(Utils::Colors::gainsboro);
    // FreeType gives these metrics in 64ths of a pixel, hence the shift.
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    std::istringstream lines(text);
    int baseline = kMargin + ascender;
    // Drawing stops at the first line whose top lies below the target; a line cut by the lower
    // edge is still drawn in part.
    for (std::string line; std::getline(lines, line) && baseline - ascender < target.height(); baseline += lineHeight) {
        int pen = kMargin;
        for (std::size_t at = 0; at < line.size() && pen < target.width();) {
            const char32_t code = NextCodePoint(line, at);
            // A glyph that fails to load takes no space. NextCodePoint has already moved on, so
            // the loop still ends.
            if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = face->glyph;
            const FT_Bitmap& bitmap = glyph->bitmap;
            // Rows are `pitch` bytes apart, which can be more than the width. bitmap_top counts
            // upwards from the baseline while y grows downwards, so it is subtracted.
            for (unsigned row = 0; row < bitmap.rows; ++row)
                for (unsigned column = 0; column < bitmap.width; ++column)
                    Blend(target, pen + glyph->bitmap_left + static_cast<int>(column),
                          baseline - glyph->bitmap_top + static_cast<int>(row), ink,
                          bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column]);
            // The advance, not the bitmap's width, moves the pen, so a space with an empty bitmap
            // still leaves its gap.
            pen += static_cast<int>(glyph->advance.x >> 6);
        }
    }
    return true;
}

void Install() {
    engine::Camera::SetRenderer([](const engine::Camera& camera, engine::RenderTexture& target) {
        const int ui = engine::LayerMask::NameToLayer("UI");
        // A negative layer must be ruled out before the shift. Cameras that do not show the UI
        // layer leave their target untouched.
        if (ui < 0 || (camera.cullingMask & (1 << ui)) == 0) return;
        Draw(UiTreeView::Capture().text, target);
    });
}

}  // namespace UiTreePicture
