/** @file car_number.cpp Plate text through RE2 (linear time on other players' nicknames) and its drawing with FreeType. */
#include "car/look/car_number.h"

#include <re2/re2.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <memory>

#include "config/configurations_extensions_constants.h"
#include "config/constant_config_type.h"
#include "core/console.h"
#include "ui/terminal/ui_tree_picture.h"

namespace CarNumber {
namespace {

// Turns a nickname into plate text and plate text into a texture. PlateText fetches the pattern,
// falls back to a default name, raises the case, lets RemoveMatches filter and cuts the result;
// Draw then renders a given text with one font face opened on first use. The report flag, the
// compiled pattern and the face are shared without a lock, so calls must not overlap.
void ReportFallbackOnce(const std::string& why) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    Console::Warning("[CarNumber] " + why + "; plates keep only A-Z, 0-9 and \"-\"");
}

// Lower-case letters are dropped, not raised, so the text has to be in upper case before it comes
// here.
std::string KeepPlateCharacters(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') kept.push_back(c);
    return kept;
}

// Cut to a number of UTF-8 characters, never inside one.
std::string CutCharacters(const std::string& text, std::size_t count) {
    std::size_t at = 0, seen = 0;
    while (at < text.size() && seen < count) {
        // Takes the lead byte, then the loop below takes its continuation bytes (10xxxxxx): "é" is
        // the bytes C3 A9 and counts as one character.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        ++seen;
    }
    return text.substr(0, at);
}

// Owns the FreeType library and the face for the whole run. A failure at any step leaves the face
// null, which Draw answers with a plate without text.
class Face {
public:
    static Face& Get() {
        static Face face;
        return face;
    }
    FT_Face face() const { return face_; }

private:
    Face() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
        else if (FT_New_Face(library_, UiTreePicture::kFontFile, 0, &face_) != 0 || FT_Set_Pixel_Sizes(face_, 0, 36) != 0)
            face_ = nullptr;
        if (!face_) Console::Warning(std::string("[CarNumber] the plate font cannot be read: ") + UiTreePicture::kFontFile);
    }
    ~Face() {
        // The face goes first: FT_Done_FreeType also frees the library's faces, so the other order
        // would release this one twice.
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace

std::string RemoveMatches(const std::string& source, const std::optional<std::string>& pattern) {
    std::string text = source;
    bool filtered = false;
    if (pattern && !pattern->empty()) {
        // one compiled pattern kept: the constant changes only with the configuration
        static std::string compiledPattern;
        static std::unique_ptr<RE2> compiled;
        // A pattern that failed to compile is kept as well, so it is not compiled again on each
        // call.
        if (!compiled || compiledPattern != *pattern) {
            RE2::Options options;
            options.set_log_errors(false);
            compiled = std::make_unique<RE2>(*pattern, options);
            compiledPattern = *pattern;
        }
        if (compiled->ok()) {
            // The pattern names what to take out, not what to keep: "[0-9]" turns "AB12" into
            // "AB".
            RE2::GlobalReplace(&text, *compiled, "");
            filtered = true;
        } else {
            ReportFallbackOnce("the pattern \"" + *pattern + "\" does not compile");
        }
    } else {
        ReportFallbackOnce("no \"carNumberRegex\"");
    }
    return filtered ? text : KeepPlateCharacters(text);
}

std::string PlateText(const std::optional<std::string>& nickname, const std::optional<std::string>& pattern) {
    std::string text = nickname && !nickname->empty() ? *nickname : std::string(kDefaultText);
    // The unsigned char parameter matters: toupper is undefined for the negative values that bytes
    // of non-ASCII characters can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Cutting comes last, so characters that the filter removes do not use up the plate's length.
    return CutCharacters(RemoveMatches(text, pattern), kMaxLength);
}

std::string PlateText(const std::optional<std::string>& nickname) {
    using DataModel::Constants::ConstantConfigType;
    std::optional<std::string> pattern;
    // Without the constant the pattern stays empty, and RemoveMatches falls back to its fixed
    // character set.
    if (ConfigurationsExtensions::HasConstant(ConstantConfigType::carNumberRegex))
        pattern = ConfigurationsExtensions::GetConstantConfiguration(ConstantConfigType::carNumberRegex);
    return PlateText(nickname, pattern);
}

std::shared_ptr<engine::Texture2D> Draw(const std::string& text) {
    auto plate = engine::Texture2D::Create(kPlateWidth, kPlateHeight);
    std::fill(plate->pixels.begin(), plate->pixels.end(), engine::Color32{236, 236, 228, 255});
    FT_Face face = Face::Get().face();
    if (!face) return plate;
    int width = 0;
    // A first pass only measures, so the text can be centred. Advances are in 1/64 pixel: 1280 >>
    // 6 is 20 pixels.
    for (char c : text)
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) == 0) width += static_cast<int>(face->glyph->advance.x >> 6);
    // The pen starts at 4 or further right, so a text too wide for the plate loses its end and not
    // its beginning.
    int pen = std::max(4, (kPlateWidth - width) / 2);
    const int baseline = (kPlateHeight + static_cast<int>(face->size->metrics.ascender >> 6) - 8) / 2;
    for (char c : text) {
        // A character that does not load is skipped here as in the measuring pass, and takes no
        // room.
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = pen + glyph->bitmap_left + static_cast<int>(column);
                const int y = baseline - glyph->bitmap_top + static_cast<int>(row);
                // Clipped pixel by pixel, since a glyph may begin left of the pen or reach past
                // the plate's edge.
                if (x < 0 || y < 0 || x >= kPlateWidth || y >= kPlateHeight) continue;
                // Rows of the bitmap may be padded, so the step from row to row is pitch and not
                // width.
                const unsigned coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                auto& p = plate->pixels[static_cast<std::size_t>(y) * kPlateWidth + static_cast<std::size_t>(x)];
                // Blends from the colour below towards a dark 20 by coverage: 236 stays 236 at 0,
                // becomes 117 + 10 = 127 at 128, and 20 at 255.
                auto mix = [coverage](std::uint8_t under) { return static_cast<std::uint8_t>(under * (255 - coverage) / 255 + 20 * coverage / 255); };
                p = {mix(p.r), mix(p.g), mix(p.b), 255};
            }
        pen += static_cast<int>(glyph->advance.x >> 6);
    }
    return plate;
}

}  // namespace CarNumber
