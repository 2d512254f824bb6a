/** @file market_controller.h The market dialog: every section in one scroll list, scrolled to the caller's tab. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class ScrollRect;
}

enum class MarketControllerTab { Parts = 1, Blueprints = 2, ConvertGold = 8, Gold = 12, Cards = 13, VipSubscription = 14, Crates = 16 };

class MarketController : public DialogController {
public:
    inline static constexpr const char* kOffer = "Ui/Market/Offer";
    inline static constexpr const char* kCards = "Ui/Market/Cards";
    inline static constexpr const char* kCrates = "Ui/Market/Crates";
    inline static constexpr const char* kGold = "Ui/Market/Gold";
    inline static constexpr const char* kConvert = "Ui/Market/Silver";
    /// Every section is one row of the list, of this height.
    inline static constexpr float kSectionHeight = 600;

    engine::Handle<engine::ui::ScrollRect> scrollView;
    engine::Handle<engine::GameObject> debugButtonRefresh;
    engine::Handle<engine::GameObject> cardsInstance, cratesInstance, goldInstance, convertInstance;

    void Initialize(MarketControllerTab tab);
    void CreateMarkets();
    engine::Routine ScrollTo(MarketControllerTab tab);
    void OnClickCloseAll();
    engine::Routine Home();
    void RefreshDebug();
    MarketControllerTab CurrentTab() const { return tab_; }
    /// The content's vertical position: 0 at the top, one section's height further per section.
    float ContentPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnSpecialOfferUpdated(Events::Event&);
    void OnCloseAllDialogs(Events::Event&) { Close(false); }
    void SetContentPosition(float y);
    void LayOut();

    MarketControllerTab tab_ = MarketControllerTab::Crates;
    engine::RoutineId scrolling_{};
};

/// Sends the player to a market tab; the navigation bar opens the market there.
class NavigationPanelMarketEvent : public Events::Event {
public:
    static constexpr const char* ID = "NavigationPanelMarketEvent";
    explicit NavigationPanelMarketEvent(MarketControllerTab tab) : Events::Event(ID), Tab(tab) {}
    MarketControllerTab Tab;
};
