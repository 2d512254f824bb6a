/** @file achievements_controller.h The dialog "Achievements": each achievement at its current level, and its payment. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/configurations.h"
#include "core/event.h"
#include "economy/resource_context.h"
#include "engine/asset.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "profile/economy_data.h"
#include "ui/dialog_controller.h"

// Declares the data behind an on-screen list of achievements and the controller that runs it. An
// item model joins one configuration row to the bindable texts, icon, button flag and progress,
// and reaches its profile record through the row's id. The list model holds the items by shared
// pointer. The controller adds a routine that shows them, the payment of a prize, and a flag and a
// number kept between frames.
class AchievementItemContext : public engine::ui::ViewModel {
public:
    AchievementItemContext(const AchievementsConfig& row, std::string id);

    std::vector<std::shared_ptr<ResourceContext>> Prizes;
    // Each property receives this item and its own name as a string; the compiler does not tie
    // that string to the member, so a rename must change both.
    engine::ui::ObservableProperty<bool> IsEnabledObject{this, "IsEnabledObject", true};
    engine::ui::ObservableProperty<bool> IsEnabledContent{this, "IsEnabledContent", true};
    engine::ui::ObservableProperty<std::string> Text{this, "Text"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<bool> IsActiveBtnObtain{this, "IsActiveBtnObtain", false};
    engine::ui::ObservableProperty<std::string> Progress{this, "Progress"};
    engine::ui::ObservableProperty<float> CurrentProgress{this, "CurrentProgress", 0.0f};

    /// The record of the row's id in the loaded profile; none without one.
    DataModel::AchievementItem* Mission() const;
    // Held by value: a later change to the caller's row does not reach the item by itself.
    AchievementsConfig Source;

    void Update();
    void SetSource(const AchievementsConfig& row);
};

class AchievementsContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<AchievementItemContext>> Items;
};

class AchievementsController : public DialogController {
public:
    std::shared_ptr<AchievementsContext> context;
    std::vector<std::shared_ptr<AchievementItemContext>> items;
    /// Where the items are drawn.
    engine::Handle<engine::GameObject> content;

    void RefreshItems();
    engine::Routine ShowItems();
    void ItemHandler(AchievementItemContext& item);
    void ReceivePrize(const AchievementsConfig& row, DataModel::AchievementItem& record);
    void OnChangeItem();
    void ContentBecameVisibleHandler();
    void OnClose() { Close(true); }

    static void RegisterTemplates();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnAchievementsUpdated(Events::Event& e);
    void Draw();
    bool changePending_ = false;
    // Starts at -1, which no count or index running from zero can equal.
    int drawn_ = -1;
};
