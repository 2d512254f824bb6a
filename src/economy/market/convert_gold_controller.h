/** @file convert_gold_controller.h The market's gold-to-silver section: three packs and free silver for a video. */
#pragma once

#include <array>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/component.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

/// A section, not a dialog of its own: the terminal would list it as one.
class ConvertGoldController : public engine::Component {
public:
    inline static constexpr std::array<const char*, 3> kPacks{"silver_for_gold1", "silver_for_gold2", "silver_for_gold3"};
    inline static constexpr float kFreeSilverWait = 90;

    std::array<engine::Handle<engine::ui::Text>, 3> silverAmounts, goldAmounts;
    engine::Handle<engine::ui::Button> freeSilverButton;
    engine::Handle<engine::GameObject> AdsDisablePanel;
    engine::Handle<engine::ui::Text> AdsTimeout;

    void BuyHandler(int pack);
    void OnShowRewardVideoBtnHandler();
    void OnRVCallbackHandler(Events::Event& e);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRewardRoutine();
    void StopListening();
    bool listening_ = false;
};
