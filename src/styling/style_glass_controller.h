/** @file style_glass_controller.h The glass screen: the windows' tint and opacity with the free picker. */
#pragma once

#include "engine/handle.h"
#include "engine/ui/ui_event.h"
#include "styling/style_material_utils.h"
#include "styling/style_sub_screen_controller.h"

class HSVColorPanel;

class StyleGlassController : public StyleSubScreenController {
public:
    engine::Handle<HSVColorPanel> hsvColorPanel;
    StyleMaterialUtils::MaterialRef materialData;

    void Initialize(const std::any& data) override;
    void OnHSVColorChanged();
    void OnHomeHandler() { OnHome(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool CachesVinylsOnHome() const override { return false; }

private:
    engine::ui::UiEvent<>::ListenerId listener_ = 0;
};
