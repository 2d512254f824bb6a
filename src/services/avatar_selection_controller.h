/** @file avatar_selection_controller.h The flag choice ("Avatars") and its items. */
#pragma once

#include <optional>
#include <string>

#include "config/styling_records.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/dialog_controller.h"

class AvatarSelectionController;

class AvatarItemController : public engine::Component {
public:
    AvatarConfig source;
    engine::Handle<engine::GameObject> selected;
    engine::Handle<AvatarSelectionController> controller;

    void Initialize(AvatarSelectionController& dialog, const AvatarConfig& config);
    void Select(bool state);
    void OnClick();
};

class AvatarSelectionController : public DialogController {
public:
    engine::Handle<engine::GameObject> itemsParent;
    engine::Handle<AvatarItemController> selected;
    /// Frames the item routine waited; tests read it.
    int framesWaited = 0;

    /// The name a flag is shown by: the "flag" row's name, "default" for anything else.
    static std::string FlagName(const std::optional<std::string>& flag);
    void ItemHandler(AvatarItemController& item);
    /// Builds one item from the dialog's template under `itemsParent`.
    static AvatarItemController& CreateItem(engine::GameObject& parent, const AvatarConfig& config);

protected:
    void Start() override;

private:
    engine::Routine Build();
};
