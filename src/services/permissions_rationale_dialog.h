/** @file permissions_rationale_dialog.h The modal window that says why a permission is needed. */
#pragma once

#include <string>

#include "engine/component.h"

/// A 400 x 150 window with the text and an "OK" button; "OK" requests the permission and closes it.
class PermissionsRationaleDialog : public engine::Component {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 150;
    static constexpr int kTextSize = 20;
    static constexpr int kButtonHeight = 56;

    void Initialize(std::string text, std::string permissionName);
    void PressOk();

    bool WindowOpen = true;
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::string permission_ = "android.permission.WRITE_EXTERNAL_STORAGE";
};
