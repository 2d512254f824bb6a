/** @file league_crate_info_dialog_base.h What both league crate info dialogs share: the contents, the chances and the way out. */
#pragma once

#include <functional>
#include <string>

#include "economy/league_crate_contents.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

struct LeagueCratesConfig;

class LeagueCrateInfoDialogBase : public DialogController {
public:
    LeagueCrateContents contents;
    /// The row shown: the crate of the type in the league paged to, or none.
    const LeagueCratesConfig* config = nullptr;
    int leagueIndex = 0;

    void OnClickChanceInfo();
    void OnClickClose() { Close(false); }

protected:
    void Update() override;

    /// The title, arena and the crate's contents under `root`, with what `underPicture` adds to the contents'
    /// panel between the crate's picture and its prizes; returns that panel.
    engine::GameObject& AddContents(engine::GameObject& root,
                                    const std::function<void(engine::GameObject&)>& underPicture = {});
    /// A button that calls `method` while the dialog lives.
    template <class Dialog, class Method>
    static void AddButton(engine::GameObject& parent, const std::string& name, const std::string& key,
                          engine::Handle<Dialog> self, Method method) {
        AddButton(parent, name, key, [self, method] {
            if (self) (self.Get()->*method)();
        });
    }
    static void Show(const engine::Handle<engine::GameObject>& object, bool shown);
    static void SetText(const engine::Handle<engine::ui::Text>& field, const std::string& text);

private:
    static void AddButton(engine::GameObject& parent, const std::string& name, const std::string& key,
                          std::function<void()> onClick);
};
