/** @file championship_rating_item_controller.h A row of the championship leader board: a prize section's title, an entry, or the player's own row. */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "ui/lists/infinite_scroller_item.h"

class ChampionshipLeadersBoardDialogController;

/// Recycled by the list: each new position refills it from the board's accessors.
class ChampionshipRatingItemController : public engine::Component {
public:
    engine::Handle<ChampionshipLeadersBoardDialogController> dialogController;
    engine::Handle<InfiniteScrollerItem> itemController;
    int indexItem = 0;
    std::int64_t indexUser = 0;
    bool isTitleItem = false;
    /// The fixed row below the list stands for the player alone.
    bool isPinned = false;

    engine::Handle<engine::GameObject> contentParent, titleParent, flag, prizesParent;
    engine::Handle<engine::ui::Text> debugUID, countText, levelText, nameText, flagText, timeText, cogText, rankText, titleText;
    engine::Handle<engine::ui::Image> carClass;
    engine::ui::Color starDisableColor{0.3f, 0.3f, 0.3f, 1};
    std::vector<engine::Handle<engine::ui::Image>> stars;

    void Changed(int position);
    /// Fills the row for a `top` index, −1 for the player.
    void Fill(std::int64_t row);
    void PlayerItemInitialize();
    void OnClickToShowCase();
    /// The board the row sits in (found on first use).
    ChampionshipLeadersBoardDialogController* Dialog();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ApplyUserInfo();
    engine::Routine ShowCase(engine::Handle<ChampionshipLeadersBoardDialogController> dialog, std::int64_t index,
                             std::string uid);
    void ShowPrizes(std::int64_t section);
};
