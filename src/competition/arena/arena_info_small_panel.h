/** @file arena_info_small_panel.h The small league panel: name and progress; a press opens the leagues information. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class ArenaInfoSmallPanel : public engine::Component {
public:
    engine::Handle<engine::ui::Image> arenaProgress;
    engine::Handle<engine::ui::Text> arenaTitle;

    void OnClick();
    void UpdateProgress();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesChanged(Events::Event& e);
    void OnLocalizationChanged(Events::Event& e);
};
