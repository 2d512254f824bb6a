/** @file permissions_rationale_dialog.cpp Permission rationale window. */
#include "services/permissions_rationale_dialog.h"

#include "engine/engine.h"

// Keeps the text and permission for a rationale window that PressOk closes; an empty permission
// name leaves the earlier one, at first the storage permission, in place.
void PermissionsRationaleDialog::Initialize(std::string text, std::string permissionName) {
    text_ = std::move(text);
    if (!permissionName.empty()) permission_ = std::move(permissionName);
}

void PermissionsRationaleDialog::PressOk() {
    // A press after closing must not request the permission again.
    if (!WindowOpen) return;
    engine::Engine::Current().permissions().RequestUserPermission(permission_);
    WindowOpen = false;
}
