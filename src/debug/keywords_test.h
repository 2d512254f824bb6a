/** @file keywords_test.h Switches the global shader keywords of the graphics detail level. */
#pragma once

#include <string_view>

#include "engine/gui.h"
#include "state/game_settings_types.h"

class KeywordsTest : public engine::GuiComponent {
public:
    ShaderDetailsType shaderDetailsIdx = ShaderDetailsType::Best;

    /// `Best` and `Simple` turn their keyword on and the other off; `None` changes nothing.
    static void Apply(ShaderDetailsType level);
    /// The next member by value, from the last back to the first.
    static ShaderDetailsType Next(ShaderDetailsType level);
    static std::string_view NameOf(ShaderDetailsType level);

protected:
    void Start() override;
    void OnGUI() override;
};
