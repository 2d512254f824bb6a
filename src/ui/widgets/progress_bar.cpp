/** @file progress_bar.cpp Filling the progress bars. */
#include "ui/widgets/progress_bar.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

// In both bars Fill only stores the value, clamped to 0..1, and Update passes it to the image, so
// several calls in one frame end in a single image write with the last value.
void ProgressBarRadial::Fill(float value) {
    percent = engine::ui::Clamp01(value);
}

void ProgressBarRadial::Update() {
    if (auto* f = filler.Get()) f->SetFillAmount(percent);
}

void ProgressBarSimple::Fill(float value) {
    percent = engine::ui::Clamp01(value);
}

void ProgressBarSimple::Awake() {
    engine::GameObject* filler = Filler.Get();
    engine::ui::Image* found = filler ? filler->GetComponent<engine::ui::Image>() : nullptr;
    if (!found) return;
    image = found->GetHandle<engine::ui::Image>();
    // An image that is already Filled keeps its own fill method and offsets; another type is
    // switched to a horizontal fill.
    if (found->type != engine::ui::Image::Type::Filled) {
        found->type = engine::ui::Image::Type::Filled;
        found->fillMethod = engine::ui::Image::FillMethod::Horizontal;
        if (auto* rect = filler->GetComponent<engine::ui::RectTransform>()) {
            rect->offsetMin = {0, 0};
            rect->offsetMax = {1, 1};
        }
    }
    found->SetFillAmount(0);
}

void ProgressBarSimple::Update() {
    // `percentPrev` starts at -1, outside the clamped range, so the first Update writes even a 0.
    if (percent == percentPrev) return;
    if (auto* i = image.Get()) i->SetFillAmount(percent);
    percentPrev = percent;
}
