/** @file missing_amount_alert.h What the shell asks of a "not enough" alert built above it. */
#pragma once

/// An alert that is told the amount the player lacks.
class IMissingAmountAlert {
public:
    virtual ~IMissingAmountAlert() = default;
    virtual void ShowMissingAmount(int missing) = 0;
};
