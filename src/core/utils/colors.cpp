/** @file colors.cpp The named colour table and the stage colours. */
#include "core/utils/colors.h"

#include <string>

#include "core/utils/color_utils.h"
#include "core/utils/string_utils.h"
#include "engine/ui/color_utility.h"

namespace Utils::Colors {
namespace {

// Serves the constants below. The fallback means that a mistyped literal does not stop the
// program: a wrong length or a text the parser rejects silently yields opaque black. It can call
// HexToColorRGBA before its definition because the header declares it.
Color Hex(std::string_view text) {
    return HexToColorRGBA(text).value_or(Color{0, 0, 0, 1});
}

}  // namespace

// The length is tested before the "#" goes on, so the parser is handed nine characters or is not
// called at all. "ff00ff" has six characters and "#ff0000ff" has nine, so both give none, while
// "800000FF" is passed on as "#800000FF". Unlike the function of the same name in ColorUtils, a
// rejected text comes back as none, and the caller can tell it from a real black.
std::optional<Color> HexToColorRGBA(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    return engine::ui::TryParseHtmlString(StringUtils::Prefixed("#", text));
}

// The constants are computed by Hex during static initialisation, in the order written here. The
// order between source files is not fixed, so a static initialiser elsewhere must not read them;
// it may run before they are set. The last two digits are the alpha: ff is opaque and 00 fully
// transparent. A new colour takes three edits that belong together: the extern line in the header,
// the definition here and the row in All().
const Color fuchsia = Hex("ff00ffff");
// Same value as gray further down; both spellings are kept, so a change to one has to be made to
// the other.
const Color grey = Hex("808080ff");
// Upper and lower case digits are mixed in this table; hexadecimal digits mean the same in either
// case.
const Color maroon = Hex("800000FF");
// Slightly brighter than maroon despite its name: red is 8b, or 139, against 80, or 128.
const Color darkred = Hex("8b0000ff");
const Color brown = Hex("a52a2aff");
const Color firebrick = Hex("b22222ff");
const Color crimson = Hex("dc143cff");
const Color red = Hex("ff0000ff");
const Color tomato = Hex("ff6347ff");
const Color coral = Hex("ff7f50ff");
const Color indianred = Hex("cd5c5cff");
const Color lightcoral = Hex("f08080ff");
const Color darksalmon = Hex("e9967aff");
const Color salmon = Hex("fa8072ff");
const Color lightsalmon = Hex("ffa07aff");
// From here to gold, red stays full and blue stays 0, and only green climbs: 45, 8c, a5, d7, or
// 69, 140, 165, 215.
const Color orangered = Hex("ff4500ff");
const Color darkorange = Hex("ff8c00ff");
const Color orange = Hex("ffa500ff");
const Color gold = Hex("ffd700ff");
const Color darkgoldenrod = Hex("b8860bff");
const Color goldenrod = Hex("daa520ff");
const Color palegoldenrod = Hex("eee8aaff");
const Color darkkhaki = Hex("bdb76bff");
const Color khaki = Hex("f0e68cff");
const Color olive = Hex("808000ff");
const Color yellow = Hex("ffff00ff");
const Color yellowgreen = Hex("9acd32ff");
const Color darkolivegreen = Hex("556b2fff");
const Color olivedrab = Hex("6b8e23ff");
const Color lawngreen = Hex("7cfc00ff");
const Color chartreuse = Hex("7fff00ff");
const Color greenyellow = Hex("adff2fff");
const Color darkgreen = Hex("006400ff");
// Half-strength green, 128 of 255. The full 00ff00 is called lime, so code that wants pure green
// should take that one.
const Color green = Hex("008000ff");
const Color forestgreen = Hex("228b22ff");
const Color lime = Hex("00ff00ff");
const Color limegreen = Hex("32cd32ff");
const Color lightgreen = Hex("90ee90ff");
const Color palegreen = Hex("98fb98ff");
const Color darkseagreen = Hex("8fbc8fff");
const Color mediumspringgreen = Hex("00fa9aff");
const Color springgreen = Hex("00ff7fff");
const Color seagreen = Hex("2e8b57ff");
const Color mediumaquamarine = Hex("66cdaaff");
const Color mediumseagreen = Hex("3cb371ff");
const Color lightseagreen = Hex("20b2aaff");
const Color darkslategray = Hex("2f4f4fff");
const Color teal = Hex("008080ff");
const Color darkcyan = Hex("008b8bff");
// Identical to cyan on the next line; the two are separate objects with equal values.
const Color aqua = Hex("00ffffff");
const Color cyan = Hex("00ffffff");
const Color lightcyan = Hex("e0ffffff");
const Color darkturquoise = Hex("00ced1ff");
const Color turquoise = Hex("40e0d0ff");
const Color mediumturquoise = Hex("48d1ccff");
const Color paleturquoise = Hex("afeeeeff");
const Color aquamarine = Hex("7fffd4ff");
const Color powderblue = Hex("b0e0e6ff");
const Color cadetblue = Hex("5f9ea0ff");
const Color steelblue = Hex("4682b4ff");
const Color cornflowerblue = Hex("6495edff");
const Color deepskyblue = Hex("00bfffff");
const Color dodgerblue = Hex("1e90ffff");
const Color lightblue = Hex("add8e6ff");
// Differs from lightskyblue only in the blue channel, eb against fa, or 235 against 250.
const Color skyblue = Hex("87ceebff");
const Color lightskyblue = Hex("87cefaff");
const Color midnightblue = Hex("191970ff");
// The pure blues rise from here: 80, 8b, cd and ff, or 128, 139, 205 and 255, with red and green
// at 0.
const Color navy = Hex("000080ff");
const Color darkblue = Hex("00008bff");
const Color mediumblue = Hex("0000cdff");
const Color blue = Hex("0000ffff");
const Color royalblue = Hex("4169e1ff");
const Color blueviolet = Hex("8a2be2ff");
const Color indigo = Hex("4b0082ff");
const Color darkslateblue = Hex("483d8bff");
const Color slateblue = Hex("6a5acdff");
const Color mediumslateblue = Hex("7b68eeff");
const Color mediumpurple = Hex("9370dbff");
const Color darkmagenta = Hex("8b008bff");
const Color darkviolet = Hex("9400d3ff");
const Color darkorchid = Hex("9932ccff");
const Color mediumorchid = Hex("ba55d3ff");
// Half-strength red and blue, 128 each; darkmagenta above, with 139 each, is a little brighter.
const Color purple = Hex("800080ff");
const Color thistle = Hex("d8bfd8ff");
const Color plum = Hex("dda0ddff");
const Color violet = Hex("ee82eeff");
// Equal to fuchsia at the top of the table, so a search of All() by value meets fuchsia first.
const Color magenta = Hex("ff00ffff");
const Color orchid = Hex("da70d6ff");
const Color mediumvioletred = Hex("c71585ff");
const Color palevioletred = Hex("db7093ff");
const Color deeppink = Hex("ff1493ff");
const Color hotpink = Hex("ff69b4ff");
const Color lightpink = Hex("ffb6c1ff");
const Color pink = Hex("ffc0cbff");
const Color antiquewhite = Hex("faebd7ff");
const Color beige = Hex("f5f5dcff");
const Color bisque = Hex("ffe4c4ff");
const Color blanchedalmond = Hex("ffebcdff");
const Color wheat = Hex("f5deb3ff");
const Color cornsilk = Hex("fff8dcff");
const Color lemonchiffon = Hex("fffacdff");
const Color lightgoldenrodyellow = Hex("fafad2ff");
const Color lightyellow = Hex("ffffe0ff");
const Color saddlebrown = Hex("8b4513ff");
const Color sienna = Hex("a0522dff");
const Color chocolate = Hex("d2691eff");
const Color peru = Hex("cd853fff");
const Color sandybrown = Hex("f4a460ff");
const Color burlywood = Hex("deb887ff");
const Color tan = Hex("d2b48cff");
const Color rosybrown = Hex("bc8f8fff");
const Color moccasin = Hex("ffe4b5ff");
const Color navajowhite = Hex("ffdeadff");
const Color peachpuff = Hex("ffdab9ff");
const Color mistyrose = Hex("ffe4e1ff");
const Color lavenderblush = Hex("fff0f5ff");
const Color linen = Hex("faf0e6ff");
const Color oldlace = Hex("fdf5e6ff");
const Color papayawhip = Hex("ffefd5ff");
const Color seashell = Hex("fff5eeff");
const Color mintcream = Hex("f5fffaff");
const Color slategray = Hex("708090ff");
const Color lightslategray = Hex("778899ff");
const Color lightsteelblue = Hex("b0c4deff");
const Color lavender = Hex("e6e6faff");
const Color floralwhite = Hex("fffaf0ff");
const Color aliceblue = Hex("f0f8ffff");
const Color ghostwhite = Hex("f8f8ffff");
const Color honeydew = Hex("f0fff0ff");
const Color ivory = Hex("fffff0ff");
const Color azure = Hex("f0ffffff");
const Color snow = Hex("fffafaff");
// The greys do not rise as their names suggest: dimgray is 105, gray 128 and darkgray 169, so
// darkgray is the lightest of these three.
const Color dimgray = Hex("696969ff");
const Color gray = Hex("808080ff");
// Fully transparent, and its channels are 88, or 136, rather than the 80 of gray. Fading from gray
// to this colour therefore also shifts the shade slightly.
const Color grayclear = Hex("88888800");
const Color darkgray = Hex("a9a9a9ff");
const Color silver = Hex("c0c0c0ff");
const Color lightgray = Hex("d3d3d3ff");
const Color gainsboro = Hex("dcdcdcff");
// F0, or 240 per channel, which is a little darker than the f5f5f5 that CSS gives this name.
const Color whitesmoke = Hex("F0F0F0FF");
const Color white = Hex("ffffffff");
// White with no alpha, for blends that must keep their hue. Halfway from white to whiteclear is
// still white at half alpha, whereas halfway from white to blackclear is a mid grey.
const Color whiteclear = Hex("FFFFFF00");
// The counterpart of whitesmoke at the dark end: 0F is 15 of 255, as far above black as F0 is
// below white.
const Color blacksmoke = Hex("0F0F0FFF");
const Color black = Hex("000000ff");
// All four channels are 0, the same value that ColorUtils::GetColor returns for a place outside
// the array.
const Color blackclear = Hex("00000000");

// Gives the table by reference to a static, so callers may keep the reference, and the names in it
// are views of string literals that live as long as the program. There is no index: finding a name
// means walking the rows.
const std::vector<std::pair<std::string_view, const Color*>>& All() {
    // Built once, on the first call. The rows hold addresses rather than copies, so even a table
    // built before the constants are set shows their final values afterwards. Rows follow the
    // order of the definitions above, and a colour left out here still works by name in code but
    // is not found through All().
    static const std::vector<std::pair<std::string_view, const Color*>> all{
        {"fuchsia", &fuchsia},
        {"grey", &grey},
        {"maroon", &maroon},
        {"darkred", &darkred},
        {"brown", &brown},
        {"firebrick", &firebrick},
        {"crimson", &crimson},
        {"red", &red},
        {"tomato", &tomato},
        {"coral", &coral},
        {"indianred", &indianred},
        {"lightcoral", &lightcoral},
        {"darksalmon", &darksalmon},
        {"salmon", &salmon},
        {"lightsalmon", &lightsalmon},
        {"orangered", &orangered},
        {"darkorange", &darkorange},
        {"orange", &orange},
        {"gold", &gold},
        {"darkgoldenrod", &darkgoldenrod},
        {"goldenrod", &goldenrod},
        {"palegoldenrod", &palegoldenrod},
        {"darkkhaki", &darkkhaki},
        {"khaki", &khaki},
        {"olive", &olive},
        {"yellow", &yellow},
        {"yellowgreen", &yellowgreen},
        {"darkolivegreen", &darkolivegreen},
        {"olivedrab", &olivedrab},
        {"lawngreen", &lawngreen},
        {"chartreuse", &chartreuse},
        {"greenyellow", &greenyellow},
        {"darkgreen", &darkgreen},
        {"green", &green},
        {"forestgreen", &forestgreen},
        {"lime", &lime},
        {"limegreen", &limegreen},
        {"lightgreen", &lightgreen},
        {"palegreen", &palegreen},
        {"darkseagreen", &darkseagreen},
        {"mediumspringgreen", &mediumspringgreen},
        {"springgreen", &springgreen},
        {"seagreen", &seagreen},
        {"mediumaquamarine", &mediumaquamarine},
        {"mediumseagreen", &mediumseagreen},
        {"lightseagreen", &lightseagreen},
        {"darkslategray", &darkslategray},
        {"teal", &teal},
        {"darkcyan", &darkcyan},
        {"aqua", &aqua},
        {"cyan", &cyan},
        {"lightcyan", &lightcyan},
        {"darkturquoise", &darkturquoise},
        {"turquoise", &turquoise},
        {"mediumturquoise", &mediumturquoise},
        {"paleturquoise", &paleturquoise},
        {"aquamarine", &aquamarine},
        {"powderblue", &powderblue},
        {"cadetblue", &cadetblue},
        {"steelblue", &steelblue},
        {"cornflowerblue", &cornflowerblue},
        {"deepskyblue", &deepskyblue},
        {"dodgerblue", &dodgerblue},
        {"lightblue", &lightblue},
        {"skyblue", &skyblue},
        {"lightskyblue", &lightskyblue},
        {"midnightblue", &midnightblue},
        {"navy", &navy},
        {"darkblue", &darkblue},
        {"mediumblue", &mediumblue},
        {"blue", &blue},
        {"royalblue", &royalblue},
        {"blueviolet", &blueviolet},
        {"indigo", &indigo},
        {"darkslateblue", &darkslateblue},
        {"slateblue", &slateblue},
        {"mediumslateblue", &mediumslateblue},
        {"mediumpurple", &mediumpurple},
        {"darkmagenta", &darkmagenta},
        {"darkviolet", &darkviolet},
        {"darkorchid", &darkorchid},
        {"mediumorchid", &mediumorchid},
        {"purple", &purple},
        {"thistle", &thistle},
        {"plum", &plum},
        {"violet", &violet},
        {"magenta", &magenta},
        {"orchid", &orchid},
        {"mediumvioletred", &mediumvioletred},
        {"palevioletred", &palevioletred},
        {"deeppink", &deeppink},
        {"hotpink", &hotpink},
        {"lightpink", &lightpink},
        {"pink", &pink},
        {"antiquewhite", &antiquewhite},
        {"beige", &beige},
        {"bisque", &bisque},
        {"blanchedalmond", &blanchedalmond},
        {"wheat", &wheat},
        {"cornsilk", &cornsilk},
        {"lemonchiffon", &lemonchiffon},
        {"lightgoldenrodyellow", &lightgoldenrodyellow},
        {"lightyellow", &lightyellow},
        {"saddlebrown", &saddlebrown},
        {"sienna", &sienna},
        {"chocolate", &chocolate},
        {"peru", &peru},
        {"sandybrown", &sandybrown},
        {"burlywood", &burlywood},
        {"tan", &tan},
        {"rosybrown", &rosybrown},
        {"moccasin", &moccasin},
        {"navajowhite", &navajowhite},
        {"peachpuff", &peachpuff},
        {"mistyrose", &mistyrose},
        {"lavenderblush", &lavenderblush},
        {"linen", &linen},
        {"oldlace", &oldlace},
        {"papayawhip", &papayawhip},
        {"seashell", &seashell},
        {"mintcream", &mintcream},
        {"slategray", &slategray},
        {"lightslategray", &lightslategray},
        {"lightsteelblue", &lightsteelblue},
        {"lavender", &lavender},
        {"floralwhite", &floralwhite},
        {"aliceblue", &aliceblue},
        {"ghostwhite", &ghostwhite},
        {"honeydew", &honeydew},
        {"ivory", &ivory},
        {"azure", &azure},
        {"snow", &snow},
        {"dimgray", &dimgray},
        {"gray", &gray},
        {"grayclear", &grayclear},
        {"darkgray", &darkgray},
        {"silver", &silver},
        {"lightgray", &lightgray},
        {"gainsboro", &gainsboro},
        {"whitesmoke", &whitesmoke},
        {"white", &white},
        {"whiteclear", &whiteclear},
        {"blacksmoke", &blacksmoke},
        {"black", &black},
        {"blackclear", &blackclear},
    };
    return all;
}

}  // namespace Utils::Colors
