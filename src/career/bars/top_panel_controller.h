/** @file top_panel_controller.h The resource bar and the button bar at the top of screens. */
#pragma once

#include <memory>
#include <string>

#include "core/event.h"
#include "engine/asset.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"

class TopPanelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ClanCurrencyIcon{this, "ClanCurrencyIcon"};
    engine::ui::ObservableProperty<std::string> ClanCurrency{this, "ClanCurrency"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Avatar{this, "Avatar"};
    engine::ui::ObservableProperty<int> EventCarXp{this, "EventCarXp"};
    engine::ui::ObservableProperty<int> EventSkillpoints{this, "EventSkillpoints"};
    engine::ui::ObservableProperty<int> Experience{this, "Experience"};
    engine::ui::ObservableProperty<float> ExperienceProgress{this, "ExperienceProgress"};
    engine::ui::ObservableProperty<int> Vip{this, "Vip"};
    engine::ui::ObservableProperty<int> ExperienceCar{this, "ExperienceCar"};
    engine::ui::ObservableProperty<std::string> Skillpoints{this, "Skillpoints"};
    engine::ui::ObservableProperty<int> Silver{this, "Silver"};
    engine::ui::ObservableProperty<int> Gold{this, "Gold"};
    engine::ui::ObservableProperty<int> FriendsCurrency{this, "FriendsCurrency"};
    engine::ui::ObservableProperty<std::string> Fuel{this, "Fuel"};
    engine::ui::ObservableProperty<int> EventCurrency{this, "EventCurrency"};
    engine::ui::ObservableProperty<int> ChampionshipCurrency{this, "ChampionshipCurrency"};
    engine::ui::ObservableProperty<int> TournamentCurrency{this, "TournamentCurrency"};
    engine::ui::ObservableProperty<int> ArenaCurrency{this, "ArenaCurrency"};
    engine::ui::ObservableProperty<int> AutopilotTicket{this, "AutopilotTicket"};
};

/// Keeps the amounts current; silver and gold send the player to the market.
class TopPanelController : public engine::Component {
public:
    std::shared_ptr<TopPanelContext> context;

    /// Refreshes every property from the profile.
    void UpdateData();
    void UserProfileHandler();
    void ExperienceHandler();
    void ExperienceCarHandler();
    void SilverHandler();
    void GoldHandler();
    void VipHandler() {}
    void SkillpointsHandler() {}
    void FuelHandler() {}
    void ArenaCurrencyHandler() {}
    void ChampionshipCurrencyHandler() {}
    void EventCurrencyHandler() {}
    void TournamentCurrencyHandler() {}
    void ClanCurrencyHandler() {}
    void FriendsCurrencyHandler() {}
    void AutopilotTicketHandler() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadAvatar();
    void OnResourcesChanged(Events::Event& e);
    void OnAvatarChanged(Events::Event& e);
};

/// The return, home and short-cut buttons; the main menu shows a set of its own.
class NewTopPanelController : public engine::Component {
public:
    engine::Handle<engine::GameObject> mainMenuButtons;
    engine::Handle<engine::GameObject> otherScreensButtons;

    /// Closes the current screen; on the only screen left it goes to the map instead of leaving
    /// the stack empty.
    void OnClickReturn();
    void OnClickHome();
    void OnClickSettings();
    void OnClickLeaders();
    void OnClickCarList();
    void OnClickCards();
    void OnClickPlayerPathToGlory();

    engine::Routine OnHome();
    engine::Routine ShowPlayerPathToGlory();

protected:
    void Start() override;
};
