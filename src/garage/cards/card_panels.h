/** @file card_panels.h The two bands a holder can show or hide on whatever card widget it made. */
#pragma once

class ICardBottonPanel {
public:
    virtual ~ICardBottonPanel() = default;
    virtual void ChangeBottomPanelVisibility(bool _state) = 0;
};

class ICardTopPanel {
public:
    virtual ~ICardTopPanel() = default;
    virtual void ChangeTopPanelVisibility(bool _state) = 0;
};
