/** @file keywords_test.cpp Switches the global shader keywords of the graphics detail level. */
#include "debug/keywords_test.h"

#include <string>

#include "engine/render_settings.h"

namespace {
// Switches between two global shader keywords with an on-screen button. Start applies the level
// held in shaderDetailsIdx, and each press moves that level on with Next and applies it. The field
// is the only record of the level here, so it changes before Apply and the button's label follows
// it.
constexpr const char* kSimple = "SIMPLE_GRAPHICS";
constexpr const char* kBest = "BEST_GRAPHICS";
}  // namespace

void KeywordsTest::Apply(ShaderDetailsType level) {
    switch (level) {
    case ShaderDetailsType::Best:
        engine::RenderSettings::DisableKeyword(kSimple);
        engine::RenderSettings::EnableKeyword(kBest);
        break;
    case ShaderDetailsType::Simple:
        engine::RenderSettings::EnableKeyword(kSimple);
        engine::RenderSettings::DisableKeyword(kBest);
        break;
    // The keywords stay as the previous level left them.
    case ShaderDetailsType::None: break;
    }
}

ShaderDetailsType KeywordsTest::Next(ShaderDetailsType level) {
    // The divisor has to equal the number of levels, whose values run from 0: 2 + 1 = 3 wraps to
    // 0.
    return static_cast<ShaderDetailsType>((static_cast<int>(level) + 1) % 3);
}

std::string_view KeywordsTest::NameOf(ShaderDetailsType level) {
    switch (level) {
    case ShaderDetailsType::None: return "None";
    case ShaderDetailsType::Simple: return "Simple";
    case ShaderDetailsType::Best: return "Best";
    }
    // Reached only by a value outside the named levels, which a cast can produce.
    return "None";
}

void KeywordsTest::Start() { Apply(shaderDetailsIdx); }

void KeywordsTest::OnGUI() {
    // The label names the level in force, not the one a press will bring.
    if (engine::Gui::Button({10, 35, 150, 30}, std::string(NameOf(shaderDetailsIdx)))) {
        shaderDetailsIdx = Next(shaderDetailsIdx);
        Apply(shaderDetailsIdx);
    }
}
