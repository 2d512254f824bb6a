/** @file card_part_container.h The upgrade card widget: level, duplicates held against the next step, markers. */
#pragma once

#include <optional>
#include <string>

#include "config/car_records.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "garage/cards/card_panels.h"
#include "profile/car_card_data.h"

class ProgressBar;

/// Shows one upgrade card by id, by a profile record, by its row or as another player's card.
/// Keeps no saved state; marking a level as seen changes the profile record in memory only.
class CardPartContainer : public engine::Component, public ICardBottonPanel, public ICardTopPanel {
public:
    static constexpr const char* kUpgradeState = "Upgrade";
    static constexpr const char* kUpgradeSound = "UI/3678";

    engine::Handle<engine::GameObject> BottomPanelField, TopPanelField, NewCardField, MaxLevelField, ReadyUpgradeField;
    engine::Handle<engine::ui::Text> NeedAmountField, LevelField, TitleField;
    engine::Handle<ProgressBar> LevelProgressField;
    engine::Handle<engine::ui::Image> ImageIconField, ImageBackgroundField, ImageTypeField, ImageBrandField;
    engine::Handle<engine::Animator> cardAnimation;

    const CarUpgradeCardsConfig* cardConfig = nullptr;
    const BrandsConfig* brandConfig = nullptr;

    void UpdateWith(const std::string& _cardId);
    /// Also marks the record's level as seen.
    void UpdateWith(DataModel::CarCardData& _data);
    void UpdateWith(const CarUpgradeCardsConfig& _info);
    /// Another player's card: the profile is not consulted.
    void UpdateWith(const DataModel::CarCardDataBase& _card);
    void UpdateProperties(bool _withUpgradeAnimation);

    /// Hooks of the "Upgrade" animation's events.
    void AnimationExperience();
    void AnimationUpgradeLastLevel();
    void AnimationUpgradeCurrentLevel();
    void AnimationUpgradeCurrentProgress() {}

    void ChangeBottomPanelVisibility(bool _state) override { IsBottomPanelVisible(_state); }
    void ChangeTopPanelVisibility(bool _state) override { IsTopPanelVisible(_state); }

    /// The card shown: the profile's record, another player's copy, or null for a card not owned.
    DataModel::CarCardData* cardData();
    /// The level shown to the player (every card ends at 10).
    int ShownLevel();

    bool IsBottomPanelVisible() const;
    void IsBottomPanelVisible(bool v);
    bool IsTopPanelVisible() const;
    void IsTopPanelVisible(bool v);
    bool NewCard() const;
    void NewCard(bool v);
    bool MaxLevel() const;
    void MaxLevel(bool v);
    bool ReadyUpgrade() const;
    void ReadyUpgrade(bool v);
    std::string NeedAmount() const;
    std::string Level() const;
    float LevelProgress() const;
    std::string Title() const;

protected:
    void Awake() override;

private:
    void Bind(const CarUpgradeCardsConfig* row);
    void UpdatePropertiesStatic();
    /// Steps of the row, at least 0.
    int Steps() const;
    /// The stored level clamped to 1 .. steps + 1 (records of other players may hold anything).
    int StoredLevel();

    void HookAnimation();

    const engine::Animator* hooked_ = nullptr;
    std::string cardId_;
    bool fromProfile_ = false;
    std::optional<DataModel::CarCardData> foreign_;
};
