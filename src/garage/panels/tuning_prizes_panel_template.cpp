/** @file tuning_prizes_panel_template.cpp Rows of the tuning track: points, two prizes, reached and next. */
#include "garage/panels/tuning_prizes_panel_template.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/panels/tuning_prizes_panel_controller.h"
#include "ui/shell_builder.h"

namespace TuningPrizesPanelTemplate {

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the view of the tuning track: a titled scrolling list and a template for its rows.
// Register ties the row builder to this path, and the list later makes its rows by the same path,
// so Register has to run first. Build shares one context between the data holder, the controller
// and a listener. On each PrizesChanged the listener destroys the old rows and makes one per item,
// with the item as the row's view model.
constexpr const char* kItemPath = "Ui/Panels/TuningPrizesItem";

/// The row's view model is set once it is made, so its bindings hear it.
void Item(GameObject& row) {
    row.AddComponent<ui::RectTransform>();
    row.AddComponent<ui::DataContext>();
    row.AddComponent<ui::CanvasGroup>();
    sb::BoundLabel(row, "Stage", "TuningStage", "stage {0}");
    sb::BoundLabel(row, "Points", "PointsNeeded", "{0} points");
    // The listener in Build finds this panel and the two prize labels by name, so the names must
    // match there.
    GameObject& prizes = ui::AddPanel(row, "Prizes");
    // The two prize labels are unbound, because the item holds a configuration row and not a text;
    // Name fills them in.
    ui::AddLabel(prizes, "Prize");
    sb::BoundLabel(prizes, "Amount", "PrizeAmount");
    ui::AddLabel(prizes, "PrizeVip");
    sb::BoundLabel(prizes, "AmountVip", "PrizeAmountVip");
    sb::ShowWhile(row, prizes, "IsShowPrizes");
    GameObject& reached = ui::AddPanel(row, "Claimed");
    ui::AddLabel(reached, "Label", "reached");
    sb::ShowWhile(row, reached, "IsClaimed");
    GameObject& next = ui::AddPanel(row, "Selected");
    ui::AddLabel(next, "Label", ">> next");
    sb::ShowWhile(row, next, "IsSelected");
}

// Looks at direct children only and returns the first match, or null. The prize labels are
// therefore sought in "Prizes", not in the row.
GameObject* Child(GameObject& parent, const std::string& name) {
    for (GameObject* child : parent.children())
        if (child->name() == name) return child;
    return nullptr;
}

/// The prizes' names, which the rows' pictures stand for in the terminal.
void Name(GameObject& row, const char* label, const ResourceConfig* prize) {
    if (GameObject* object = Child(row, label))
        if (auto* text = object->GetComponent<ui::Text>()) text->text = prize ? prize->id : "";
}

}  // namespace

void Register() { ui::RegisterTemplate(kItemPath, Item); }

TuningPrizesPanelController& Build(GameObject& parent) {
    GameObject& root = ui::AddPanel(parent, "Tuning");
    auto context = std::make_shared<TuningPrizesPanelContext>();
    // Attached before the controller, so that its Awake finds this same context whenever it runs,
    // instead of making another one that the listener below would not hear.
    root.AddComponent<ui::DataContext>(context);
    ui::AddLabel(root, "Title", "Tuning track");
    ui::ScrollRect& list = ui::AddScrollView(root, "Stages");
    auto& panel = root.AddComponent<TuningPrizesPanelController>();
    panel.context = context;
    panel.scrollrect = list.GetHandle<ui::ScrollRect>();
    // The context owns the event and the event owns this listener, so a shared pointer captured
    // here would keep the context alive for good. The list's content is held by handle for a
    // similar reason: it is looked up anew on each call, and the rebuild is dropped if either is
    // gone.
    context->PrizesChanged.AddListener([content = list.content, weak = std::weak_ptr<TuningPrizesPanelContext>(context)] {
        GameObject* holder = content.Get();
        auto shown = weak.lock();
        if (!holder || !shown) return;
        for (GameObject* child : holder->children()) engine::Engine::Current().Destroy(*child);
        for (const auto& item : shown->TuningPrizes)
            if (GameObject* row = ui::InstantiateTemplate(kItemPath, holder)) {
                row->GetComponent<ui::DataContext>()->SetViewModel(item);
                if (GameObject* prizes = Child(*row, "Prizes")) {
                    Name(*prizes, "Prize", item->prizeConfig);
                    Name(*prizes, "PrizeVip", item->prizeConfigVip);
                }
                // Copied once per rebuild, not bound: a later change of IsClaimedAlpha shows only
                // after the next PrizesChanged.
                if (auto* group = row->GetComponent<ui::CanvasGroup>()) group->alpha = item->IsClaimedAlpha.Get();
            }
    });
    return panel;
}

}  // namespace TuningPrizesPanelTemplate
