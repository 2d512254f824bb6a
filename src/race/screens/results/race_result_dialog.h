/** @file race_result_dialog.h What the win and the lose dialog share: rows, reveal, blur, animations and the interstitial gate. */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/ui/tween.h"
#include "race/race_data.h"
#include "race/screens/results/race_result_context.h"
#include "ui/dialog_controller.h"

class Car;

/// "appear" and "hide" are fades of the dialog's canvas group that end in `AppearedHandler` and
/// `HiddenHandler`.
class RaceResultDialog : public DialogController {
public:
    static constexpr float kAnimationSeconds = 0.25f;

    engine::Handle<engine::GameObject> itemsDragParent;
    engine::Handle<engine::GameObject> itemsRegularParent;
    int vignetteShader = 0;
    int separableBlurShader = 0;
    int chromAberrationShader = 0;
    std::shared_ptr<RaceResultContext> context;
    std::vector<std::shared_ptr<RaceResultItem>> items;

    virtual void AppearedHandler() = 0;
    virtual void HiddenHandler() = 0;
    /// Plays "appear" or "hide".
    void Play(bool appear);
    bool IsAdsPending() const { return adsPending_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Builds the rows of the ordered copy of the cars.
    void BuildRows(const RaceData& race, std::vector<Car*> cars, bool win);
    /// Runs `then` at once when no interstitial is due; else asks for one and runs it at the
    /// callback. Presses while one is pending are ignored.
    void Gate(std::function<void()> then);

private:
    void OnAdsCallback(Events::Event& e);
    bool adsPending_ = false;
    std::vector<std::function<void()>> adsCallback_;
    engine::ui::TweenPtr animation_;
};
