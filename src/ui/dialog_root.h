/** @file dialog_root.h The parts a dialog template's root opens with. */
#pragma once

#include <memory>

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "ui/dialog_close_controller.h"

/// Lays `root` out, binds it to `model` and adds its dialog of type Dialog, closable and blocking what lies behind.
template <class Dialog>
Dialog& AddDialogRoot(engine::GameObject& root, std::shared_ptr<engine::ui::ViewModel> model) {
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::DataContext>(std::move(model));
    auto& dialog = root.AddComponent<Dialog>();
    root.AddComponent<DialogCloseController>();
    engine::ui::AddBlocker(root);
    return dialog;
}
