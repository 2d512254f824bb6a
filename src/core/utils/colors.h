/** @file colors.h The named colours of the game, and the colours of car stages. */
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/geometry.h"

namespace Utils::Colors {

using engine::ui::Color;

// The extern matters: a const at namespace scope is otherwise private to its source file. Because
// colors.cpp includes this header, its definitions take external linkage from these lines, and a
// colour defined there without a line here could not be linked to from elsewhere. The values are
// not visible to includers, so they cannot be used in constant expressions.
extern const Color fuchsia;
// Spelled with an e here and with an a further down; both names exist and hold the same value.
extern const Color grey;
extern const Color maroon;
extern const Color darkred;
extern const Color brown;
extern const Color firebrick;
extern const Color crimson;
extern const Color red;
extern const Color tomato;
extern const Color coral;
extern const Color indianred;
extern const Color lightcoral;
extern const Color darksalmon;
extern const Color salmon;
extern const Color lightsalmon;
extern const Color orangered;
extern const Color darkorange;
extern const Color orange;
extern const Color gold;
extern const Color darkgoldenrod;
extern const Color goldenrod;
extern const Color palegoldenrod;
extern const Color darkkhaki;
extern const Color khaki;
extern const Color olive;
extern const Color yellow;
extern const Color yellowgreen;
extern const Color darkolivegreen;
extern const Color olivedrab;
extern const Color lawngreen;
extern const Color chartreuse;
extern const Color greenyellow;
extern const Color darkgreen;
// The half-strength green; lime is the full one.
extern const Color green;
extern const Color forestgreen;
extern const Color lime;
extern const Color limegreen;
extern const Color lightgreen;
extern const Color palegreen;
extern const Color darkseagreen;
extern const Color mediumspringgreen;
extern const Color springgreen;
extern const Color seagreen;
extern const Color mediumaquamarine;
extern const Color mediumseagreen;
extern const Color lightseagreen;
extern const Color darkslategray;
extern const Color teal;
extern const Color darkcyan;
// Aqua and cyan are equal in value but have different addresses, so compare colours by value and
// not by pointer.
extern const Color aqua;
extern const Color cyan;
extern const Color lightcyan;
extern const Color darkturquoise;
extern const Color turquoise;
extern const Color mediumturquoise;
extern const Color paleturquoise;
extern const Color aquamarine;
extern const Color powderblue;
extern const Color cadetblue;
extern const Color steelblue;
extern const Color cornflowerblue;
extern const Color deepskyblue;
extern const Color dodgerblue;
extern const Color lightblue;
extern const Color skyblue;
extern const Color lightskyblue;
extern const Color midnightblue;
extern const Color navy;
extern const Color darkblue;
extern const Color mediumblue;
extern const Color blue;
extern const Color royalblue;
extern const Color blueviolet;
extern const Color indigo;
extern const Color darkslateblue;
extern const Color slateblue;
extern const Color mediumslateblue;
extern const Color mediumpurple;
extern const Color darkmagenta;
extern const Color darkviolet;
extern const Color darkorchid;
extern const Color mediumorchid;
extern const Color purple;
// Unrelated to mediumpurple in brightness order: purple is the darker of the two.
extern const Color thistle;
extern const Color plum;
extern const Color violet;
extern const Color magenta;
extern const Color orchid;
extern const Color mediumvioletred;
extern const Color palevioletred;
extern const Color deeppink;
extern const Color hotpink;
extern const Color lightpink;
extern const Color pink;
extern const Color antiquewhite;
extern const Color beige;
extern const Color bisque;
extern const Color blanchedalmond;
extern const Color wheat;
extern const Color cornsilk;
extern const Color lemonchiffon;
extern const Color lightgoldenrodyellow;
extern const Color lightyellow;
extern const Color saddlebrown;
extern const Color sienna;
extern const Color chocolate;
extern const Color peru;
extern const Color sandybrown;
extern const Color burlywood;
// Shares its name with the C maths function. After a using directive for this namespace, a bare
// tan can become ambiguous where the maths header is also included, so write Colors::tan.
extern const Color tan;
extern const Color rosybrown;
extern const Color moccasin;
extern const Color navajowhite;
extern const Color peachpuff;
extern const Color mistyrose;
extern const Color lavenderblush;
extern const Color linen;
extern const Color oldlace;
extern const Color papayawhip;
extern const Color seashell;
extern const Color mintcream;
extern const Color slategray;
extern const Color lightslategray;
extern const Color lightsteelblue;
extern const Color lavender;
extern const Color floralwhite;
extern const Color aliceblue;
extern const Color ghostwhite;
extern const Color honeydew;
extern const Color ivory;
extern const Color azure;
extern const Color snow;
extern const Color dimgray;
extern const Color gray;
// The names ending in "clear" have zero alpha and draw nothing under ordinary alpha blending; they
// serve as the far end of a fade.
extern const Color grayclear;
// Lighter than gray, in spite of the name: 169 against 128 per channel.
extern const Color darkgray;
extern const Color silver;
extern const Color lightgray;
extern const Color gainsboro;
// Not the CSS shade of this name but F0F0F0, slightly darker.
extern const Color whitesmoke;
extern const Color white;
// Keeps white in its colour channels, so it is not interchangeable with blackclear: the two differ
// as soon as they are blended with something visible.
extern const Color whiteclear;
extern const Color blacksmoke;
extern const Color black;
// The last entry of the table that All() returns; keep the lines here, the definitions and the
// rows in step when adding after it.
extern const Color blackclear;

/// Every named colour with its name, in the table's order.
const std::vector<std::pair<std::string_view, const Color*>>& All();

/// Exactly eight hexadecimal digits RRGGBBAA, no "#"; none for any other text.
std::optional<Color> HexToColorRGBA(std::string_view text);
}  // namespace Utils::Colors
