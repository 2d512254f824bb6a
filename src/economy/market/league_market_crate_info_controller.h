/** @file league_market_crate_info_controller.h "MarketCrateInfo": what a league crate holds, and its free or paid opening. */
#pragma once

#include <optional>
#include <string>

#include "config/league_records.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class Text;
}

/// What the dialog shows; the labels are written from it.
struct LeagueMarketCrateInfoContext {
    bool ShowButtons = false;
    std::string LeagueTitle, CrateTitle, CrateImage, ButtonFreeText;
    bool IsFree = false;
    int OpeningCost = 0;
    std::string OpeningCostImage;
    int Silver = 0;
    int TotalPrizes = 0;
    std::vector<std::string> Items;  ///< one line per guaranteed rarity
    bool IsShowAnyInfo = false;
};

class LeagueMarketCrateInfoController : public DialogController {
public:
    engine::Handle<engine::ui::Text> leagueTitle, crateTitle, silverLabel, cardsLabel;
    /// What the crate is the prize of, when an opener says so; empty otherwise.
    engine::Handle<engine::ui::Text> noteLabel;
    engine::Handle<engine::GameObject> guaranteeParent, guaranteeNote, freeButton, priceButton, buttons;

    LeagueMarketCrateInfoContext context;
    std::optional<LeagueCratesConfig> config;
    std::string marketType;
    DataModel::Constants::ResourceItem resPrice;

    /// The crate of the type in the player's current league.
    void Initialize(const std::string& _type, const std::string& _marketType, bool _showButtons);
    void Initialize(const LeagueCratesConfig& _config, bool _showButtons);
    void UpdateContext();
    void ShowNote(const std::string& text);
    void UpdatePrizes();
    void UpdateTimer();
    void OnClickOpenFree();
    void OnClickOpenForGold();
    void OnClickChanceInfo();
    void OnClickToClose();
    void OnClose() { Close(true); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Refresh();
    bool FreeNow() const;
};
