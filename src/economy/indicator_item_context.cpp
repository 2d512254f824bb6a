/** @file indicator_item_context.cpp What a mark shows for its state. */
#include "economy/indicator_item_context.h"

// Reaches only this class's empty hook.
IndicatorItemContext::IndicatorItemContext(bool isActive) { SetIsActive(isActive); }

void IndicatorItemContext::SetIsActive(bool value) {
    IsActive = value;
    OnActivityChanged(value);
}

void IndicatorItemContext::OnActivityChanged(bool) {}

// The colour is picked at the moment of the call; a later change of ActiveColor shows after the
// next SetIsActive.
void IndicatorItemColoredContext::OnActivityChanged(bool newState) { Color = newState ? ActiveColor : UnactiveColor; }

// Assign both sprites before calling SetIsActive, as Image takes whichever is held then.
void IndicatorImageContext::OnActivityChanged(bool newState) { Image = newState ? Active : Unactive; }
