/** @file mono_series_item_controller.h One stage of the mono series ladder: the panel of its status and its click. */
#pragma once

#include <functional>
#include <vector>

#include "config/career_records.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class MonoSeriesItemController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/MonoSeriesItem";

    std::function<void(const MonoSeriesConfig&)> clickHandler;
    engine::Handle<engine::GameObject> panelComplete, panelCurrent, panelCurrentLocked, panelNext;
    /// One of each per panel.
    std::vector<engine::Handle<engine::ui::Text>> ids, titles, cogsRate, minPlayerCogs, prizeValues;
    /// The prize's resource by name, for lists that draw no pictures.
    std::vector<engine::Handle<engine::ui::Text>> prizeTitles;
    std::vector<engine::Handle<engine::ui::Image>> imgs, prizeImages;
    MonoSeriesConfig config;

    void Initialize(const MonoSeriesConfig& stage, int finishedId, int cog);
    void OnClick();
    const MonoSeriesConfig& GetConfig() const { return config; }

protected:
    void OnDestroy() override { clickHandler = nullptr; }
};
