/** @file u_card_selection_dialog_base.h What both card selections share: one slot's cards, install or uninstall, the card dialog round trip and the panels. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "profile/car_card_data.h"
#include "profile/car_data.h"
#include "ui/dialog_controller.h"

class CarCogPanel;
class CarParamsInfoPanel;
class TechInfoPanel;
class ResourcePriceContainer;
class TournamentUCardInventoryItem;
class UCardComboPanel;

/// Serves one slot of the preparation's copy, which it reads but never writes: the choice goes
/// back through `onCardSelected`. Closes with false on "CLOSE_ALL_DIALOGS".
class UCardSelectionDialogBase : public DialogController {
public:
    using CardSelected = std::function<void(const DataModel::CarCardData*, int)>;

    int slotIndex = 0;
    /// The preparation's copy, whose `UpgradeCards` are the current cards.
    std::shared_ptr<DataModel::CarData> prepared;
    std::string currentCard;
    std::shared_ptr<DataModel::CarData> carDataCopy;
    CardSelected onCardSelected;
    bool canInstall = false, canUpgrade = false;
    std::vector<engine::Handle<TournamentUCardInventoryItem>> items;

    engine::Handle<engine::ui::Text> titleText;
    engine::Handle<engine::ui::ScrollRect> scrollView;
    engine::Handle<engine::GameObject> itemParent, installButton, uninstallButton, cardInfoButton, cardUpgradeButton;
    engine::Handle<ResourcePriceContainer> priceView;
    engine::Handle<UCardComboPanel> comboPanel;
    engine::Handle<CarCogPanel> cogPanel;
    /// The parameter panel: the championship's bars, or PvP's technical card.
    engine::Handle<CarParamsInfoPanel> paramsPanel;
    engine::Handle<TechInfoPanel> techPanel;

    std::vector<std::optional<std::string>> CurrentCards() const;
    void OnCardClickHandler(TournamentUCardInventoryItem& item);
    void UpdateButtons(TournamentUCardInventoryItem& item);
    void UpdateParametersAndCombo();
    void NextHandler();
    void OnClickUninstall();
    void CloseHandler();
    void OnClickCardInfo();
    void OnClickCardUpgrade();
    void OnClickToMap();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Steps shared by both forms: the slot, the copies, the callback and the title.
    bool Setup(int index, std::shared_ptr<DataModel::CarData> carData, CardSelected selected);
    /// The cog bound of the panels: 0 for the championship, the rival's cog for PvP.
    virtual int Bound() const = 0;
    TournamentUCardInventoryItem* MakeItem(const DataModel::CarCardData& card, bool withProgress = true);

private:
    engine::Routine ShowCardInfoDialog();
    void OnCloseAllDialogs(Events::Event& e);
    bool infoOpen_ = false;
};
