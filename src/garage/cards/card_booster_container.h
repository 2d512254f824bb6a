/** @file card_booster_container.h The booster card: active or passive, with its time left while active. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "garage/cards/card_panels.h"

struct ResourceConfig;
struct BoosterConfig;

class CardBoosterContainer : public engine::Component, public ICardBottonPanel, public ICardTopPanel {
public:
    engine::Handle<engine::GameObject> BottomPanelField, TopPanelField, ActiveField, PassiveField;
    engine::Handle<engine::ui::Image> ImageIconField, ImageBackgroundField, ImageTypeField;
    engine::Handle<engine::ui::Text> TitleField, TimerField, durationText;

    const BoosterConfig* config = nullptr;
    const ResourceConfig* resourceConfig = nullptr;
    bool isActive = false;

    void UpdateWith(const ResourceConfig& _resConfig);
    void UpdateWith(const std::string& _id);
    /// A booster that ran out is removed from the profile and the card turns passive.
    void UpdateTimer();

    void ChangeBottomPanelVisibility(bool _state) override;
    void ChangeTopPanelVisibility(bool _state) override;
    bool IsActiveVisible() const;
    bool IsPassiveVisible() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateStatic();
    void UpdateDynamic();
    void OnBoosterRefreshed(Events::Event&);
};
