/** @file showcase_leaderboard_controller.h The screen "ShowcaseLeaderboard": one top row's player and best car, the car in the showcase spot. */
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "garage/screens/showcase_leaderboard_data.h"
#include "ui/screen_controller.h"

/// Steps through the rows of the board it was opened from. Only the row it was opened with
/// has details (the car and its cards): a stepped-to row empties the spot and hides the cards.
class ShowcaseLeaderboardController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/ShowcaseLeaderboard";
    static constexpr std::size_t kCardSlots = 6;

    engine::Handle<engine::ui::Text> countText, levelText, nameText, ratingText, cogText, classText, starsText;
    engine::Handle<engine::ui::Image> avatar, carClass;
    engine::Handle<engine::GameObject> flag, ratingImage, timeImage, cardPlace, debugPanel;
    engine::Handle<engine::ui::Text> flagText, debugUID, dateProfileText;
    std::vector<engine::Handle<engine::ui::Image>> stars;
    /// One widget per upgrade slot; each holds a text of the card.
    std::vector<engine::Handle<engine::GameObject>> cards;
    engine::ui::Color starDisableColor{0.3f, 0.3f, 0.3f, 1};

    ShowcaseLeaderboardData data;
    std::optional<SeasonDefaultTopHeavyData> visualInfo;
    std::optional<ChampionshipDailyTopHeavyData> championshipVisualInfo;
    EnumLeadersTab currentTab = EnumLeadersTab::LeaguePoints;
    std::int64_t currentIndex = 0;
    std::int64_t maxIndex = 1;
    bool IsFirst = true;

    void Initialize(const std::any& argument) override;
    void OnClickClose();
    void OnClickPrevCar();
    void OnClickNextCar();
    void OnClickDebugServerUtils() {}

    static void RegisterTemplate();

private:
    engine::Routine ShowRoutine();
    engine::Routine SocialRoutine();
    engine::Routine CloseRoutine();
    void PlayerInformation();
    void CarInformation();
    void DebugInformation();
    /// Fills the card row from the details' card records; a slot without a card hides its widget.
    void FillCards(const std::array<std::optional<std::string>, DataModel::CarData::kSlotCount>& slots,
                   const std::vector<DataModel::CarCardData>& records);
    const DataModel::CarData* Car() const;
};
