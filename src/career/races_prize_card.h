/** @file races_prize_card.h One stage card of the series prize ladder: its number, its mark and its prize. */
#pragma once

#include <optional>
#include <vector>

#include "config/career_records.h"
#include "config/resource_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "profile/race_origin.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class RacesPrizeCard : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/RacesPrizeCard";

    engine::Handle<engine::GameObject> complete;
    engine::Handle<engine::GameObject> current;
    engine::Handle<engine::GameObject> next;
    std::vector<engine::Handle<engine::ui::Text>> number;
    std::vector<engine::Handle<engine::ui::Text>> text;
    std::vector<engine::Handle<engine::ui::Image>> prize;
    std::vector<engine::Handle<engine::ui::Image>> bg;
    std::vector<engine::Handle<engine::ui::Text>> prizeAmount;
    bool isCurrent = false;
    bool isShowPrize = false;
    /// Empty when the prize names no known resource.
    std::optional<ResourceConfig> config;

    /// Done below the current stage, current at it, coming above it.
    void SetState(int number, int current);
    /// The row's prize for the race kind; ghost runs, drag-and-race and other kinds have none.
    void SetPrize(RaceOrigin type, const SeriesMissionsConfig& configMission);
};
