/** @file card_blueprint_container.h The blueprint card of a car: blueprints held against the next star, and its stars. */
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "garage/cards/card_panels.h"

struct ResourceConfig;
class ProgressBar;

class CardBlueprintContainer : public engine::Component, public ICardBottonPanel, public ICardTopPanel {
public:
    engine::Handle<engine::GameObject> BottomPanelField, TopPanelField, NewCardField, MaxLevelField, ReadyUpgradeField;
    engine::Handle<engine::ui::Text> LevelField, LevelProgressTextField, TitleField;
    engine::Handle<ProgressBar> LevelProgressField;
    engine::Handle<engine::ui::Image> ImageIconField, ImageBackgroundField, ImageTypeField;
    std::array<engine::Handle<engine::GameObject>, 5> StarActiveFields;

    const ResourceConfig* resourceConfig = nullptr;

    /// The blueprint resource id of a car (its row's `blueprintId`).
    void UpdateWith(const std::string& _cardId);

    void ChangeBottomPanelVisibility(bool _state) override;
    void ChangeTopPanelVisibility(bool _state) override;

    bool NewCard() const;
    bool MaxLevel() const;
    bool ReadyUpgrade() const;
    /// Star k (1 to 5) lit.
    bool StarActive(int k) const;
    std::string LevelProgressText() const;
    float LevelProgress() const;
    std::string Title() const;

private:
    void UpdateProperties();
    void UpdateStars();
    std::string id_;
};
