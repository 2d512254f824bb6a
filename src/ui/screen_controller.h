/** @file screen_controller.h Base of every full screen. */
#pragma once

#include <any>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "ui/screen_type.h"

/// The screen stack creates a screen from its template, sets `Type` and calls `Initialize` once.
/// A screen refreshes what it shows whenever its object becomes active again.
class ScreenController : public engine::Component {
public:
    /// Receives the data object of the opener; the base marks the screen ready.
    virtual void Initialize(const std::any& data);
    /// Leaves the stack, re-activating the screen below.
    virtual void Close();

    bool IsInit() const { return isInited; }
    /// Ends in the first frame in which the screen is ready (or once it is gone).
    engine::Routine WaitInitialization();

protected:
    /// Hides a showing loading overlay once the screen is ready.
    void OnEnable() override;

    bool isInited = false;

public:
    /// A free identifier that the stack neither sets nor reads.
    std::string Guid;
    ScreenType Type{};
};
