/** @file parameter_row_label.cpp Copying the value into the row's line when it changes. */
#include "garage/panels/parameter_row_label.h"

void ParameterRowLabel::LateUpdate() {
    const auto* from = source.Get();
    auto* to = target.Get();
    if (!from || !to) return;
    to->color = from->color;
    if (!first_ && from->text == shown_) return;
    first_ = false;
    shown_ = from->text;
    to->text = name + " " + shown_;
}
