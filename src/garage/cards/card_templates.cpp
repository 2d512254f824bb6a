/** @file card_templates.cpp The card widgets' trees: bands, markers, texts, pictures, bars and the upgrade state. */
#include "garage/cards/card_templates.h"

#include <memory>
#include <string>

#include "economy/resource_container_updater.h"
#include "economy/resource_particle_animation_controller.h"
#include "economy/resource_price_container.h"
#include "engine/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/cards/card_booster_container.h"
#include "garage/cards/card_crate_container.h"
#include "garage/cards/card_currency_container.h"
#include "garage/cards/card_generic_container.h"
#include "garage/cards/card_info_panel.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_unknown_container.h"
#include "garage/cards/u_card_combo_panel.h"
#include "ui/shell_builder.h"
#include "ui/widgets/progress_bar.h"

namespace CardTemplates {

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Builds the object trees of the card widgets in code and ties their parts to the handle fields of
// the component that drives them. Register gives the UI template registry one builder per path, so
// it has to run before a path can be instantiated. The generic holder, the combo panel and the
// info panel are built by direct call and store some of those paths for widgets made later. The
// small helpers add one named child each, and a marker starts hidden unless told otherwise.
// Nothing is kept between calls, so a builder can run for many roots.
engine::Handle<GameObject> Marker(GameObject& parent, const std::string& name, const std::string& text, bool shown = false) {
    GameObject& marker = ui::AddPanel(parent, name);
    ui::AddLabel(marker, "Label", text);
    marker.SetActive(shown);
    return marker.GetHandle();
}

// Gives back a typed handle instead of the reference AddLabel returns, since handles are what the
// containers' fields store.
engine::Handle<ui::Text> Label(GameObject& parent, const std::string& name) {
    return ui::AddLabel(parent, name).GetHandle<ui::Text>();
}

engine::Handle<ui::Image> Picture(GameObject& parent, const std::string& name) {
    return ui::AddImage(parent, name, false).GetHandle<ui::Image>();
}

}  // namespace

// The component sits on the outer panel and moves the separate "Fill" child through its Filler
// handle. Callers get the ProgressBar base, so their fields do not depend on the simple kind being
// used here.
ProgressBar& Bar(GameObject& parent, const std::string& name) {
    GameObject& bar = ui::AddPanel(parent, name);
    GameObject& fill = ui::AddFilledImage(bar, "Fill").gameObject();
    auto& simple = bar.AddComponent<ProgressBarSimple>();
    simple.Filler = fill.GetHandle();
    return simple;
}

// Only the RectTransform is checked for, so a root that already has one is fine. The animator and
// the container are added unconditionally, so the builder should run once per root.
CardPartContainer& BuildPart(GameObject& root) {
    if (!root.GetComponent<ui::RectTransform>()) root.AddComponent<ui::RectTransform>();
    GameObject& top = ui::AddPanel(root, "TopPanel");
    GameObject& bottom = ui::AddPanel(root, "BottomPanel");
    auto& animator = root.AddComponent<engine::Animator>();
    // The entries at 0, 0.4, 0.4 and 0.6 all lie under the state's length of 0.8, so check them
    // again if kUpgradeSeconds is made shorter. The state is registered under the container's own
    // constant, which keeps both sides on one name.
    animator.AddState(CardPartContainer::kUpgradeState,
                      {kUpgradeSeconds,
                       {{0.0f, "AnimationUpgradeLastLevel"},
                        {0.4f, "AnimationUpgradeCurrentLevel"},
                        {0.4f, "AnimationUpgradeCurrentProgress"},
                        {0.6f, "AnimationExperience"}}});
    auto& card = root.AddComponent<CardPartContainer>();
    card.cardAnimation = animator.GetHandle<engine::Animator>();
    card.TopPanelField = top.GetHandle();
    card.BottomPanelField = bottom.GetHandle();
    card.ImageBackgroundField = Picture(root, "Background");
    card.ImageIconField = Picture(root, "Icon");
    card.ImageTypeField = Picture(top, "Type");
    card.ImageBrandField = Picture(top, "Brand");
    card.TitleField = Label(top, "Title");
    card.LevelField = Label(top, "Level");
    // This marker hangs on the root while the next two hang on the bottom panel, so hiding that
    // panel takes "MAX" and "(!)" with it but leaves "NEW" alone. All three stay hidden until
    // something switches them on.
    card.NewCardField = Marker(root, "NewCard", "NEW");
    card.MaxLevelField = Marker(bottom, "MaxLevel", "MAX");
    card.ReadyUpgradeField = Marker(bottom, "ReadyUpgrade", "(!)");
    card.NeedAmountField = Label(bottom, "NeedAmount");
    card.LevelProgressField = Bar(bottom, "LevelProgress").GetHandle<ProgressBar>();
    return card;
}

// Close to BuildPart, but with no animator and no brand picture, with a progress text in place of
// the needed amount, and with a row of stars. A change to the frame of one usually needs the same
// change in the other.
CardBlueprintContainer& BuildBlueprint(GameObject& root) {
    if (!root.GetComponent<ui::RectTransform>()) root.AddComponent<ui::RectTransform>();
    GameObject& top = ui::AddPanel(root, "TopPanel");
    GameObject& bottom = ui::AddPanel(root, "BottomPanel");
    auto& card = root.AddComponent<CardBlueprintContainer>();
    card.TopPanelField = top.GetHandle();
    card.BottomPanelField = bottom.GetHandle();
    card.ImageBackgroundField = Picture(root, "Background");
    card.ImageIconField = Picture(root, "Icon");
    card.ImageTypeField = Picture(top, "Type");
    card.TitleField = Label(top, "Title");
    card.LevelField = Label(top, "Level");
    card.NewCardField = Marker(root, "NewCard", "NEW");
    card.MaxLevelField = Marker(bottom, "MaxLevel", "MAX");
    card.ReadyUpgradeField = Marker(bottom, "ReadyUpgrade", "(!)");
    card.LevelProgressTextField = Label(bottom, "LevelProgressText");
    card.LevelProgressField = Bar(bottom, "LevelProgress").GetHandle<ProgressBar>();
    // The stars have their own panel on the root, so they stay visible when the top and bottom
    // panels are hidden, as the crate opening's hidePanels link does.
    GameObject& stars = ui::AddPanel(root, "Stars");
    // The index counts from 0 and the names from 1: slot 0 holds "Star1" and slot 4 holds "Star5".
    // Each star starts hidden, so a fresh blueprint card shows none lit.
    for (int k = 0; k < 5; ++k) card.StarActiveFields[static_cast<std::size_t>(k)] = Marker(stars, "Star" + std::to_string(k + 1), "*");
    return card;
}

// Creates no card yet: the holder only learns the path for each kind of widget and the "Item"
// panel meant to hold it. Unlike BuildPart it adds no RectTransform, so a root that needs one must
// bring it.
CardGenericContainer& BuildGeneric(GameObject& root) {
    auto& holder = root.AddComponent<CardGenericContainer>();
    holder.partTemplate = kPart;
    holder.blueprintTemplate = kBlueprint;
    holder.currencyTemplate = kCurrency;
    holder.boosterTemplate = kBooster;
    holder.cardUnknownTemplate = kUnknown;
    holder.crateTemplate = kCrate;
    holder.itemParent = ui::AddPanel(root, "Item").GetHandle();
    return holder;
}

// The component goes on the new "ComboPanel" child, not on the root, so use the returned reference
// instead of searching the root itself. The canvas group shares that child, which lets UpdateCombo
// hide the whole panel through a single alpha value. Both bonus markers start hidden, and
// UpdateCombo shows one of them once it has found a combo row.
UCardComboPanel& BuildComboPanel(GameObject& root) {
    GameObject& panel = ui::AddPanel(root, "ComboPanel");
    auto& combo = panel.AddComponent<UCardComboPanel>();
    combo.comboGroupParent = panel.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    combo.comboStarTemplate = kComboStar;
    combo.comboBrandTemplate = kComboBrand;
    // UpdateCombo destroys the children of these two panels and refills them, so anything
    // permanent, such as the markers and the percent text, has to sit beside them and not inside.
    combo.comboStarParent = ui::AddPanel(panel, "Stars").GetHandle();
    combo.comboBrandsParent = ui::AddPanel(panel, "Brands").GetHandle();
    combo.comboBonusActive = Marker(panel, "BonusActive", "Combo on");
    combo.comboBonusUnactive = Marker(panel, "BonusUnactive", "Combo off");
    combo.comboPercentText.push_back(Label(panel, "Percent"));
    return combo;
}

CardInfoPanel& BuildInfoPanel(GameObject& root) {
    namespace sb = ShellBuilder;
    if (!root.GetComponent<ui::RectTransform>()) root.AddComponent<ui::RectTransform>();
    // Each panel gets a fresh context, so two info panels never share card values. The binding
    // paths used below are plain strings, so renaming a property of the view model means changing
    // them here too.
    root.AddComponent<ui::DataContext>(std::make_shared<CarCardInfoContext>());
    auto& panel = root.AddComponent<CardInfoPanel>();
    // The click listener captures this handle by value and tests it before use, so a click that
    // comes after the panel is gone does nothing.
    const auto self = panel.GetHandle<CardInfoPanel>();
    GameObject& content = ui::AddPanel(root, "Content");
    // Here and in the later calls, the object passed first is the parent of the one being toggled,
    // so the condition never switches off the object it was given to.
    sb::ShowWhile(root, content, "ShowContent");
    sb::BoundLabel(content, "Title", "CardTitle");
    sb::BoundLabel(content, "Rarity", "Rarity");
    sb::BoundLabel(content, "Rows", "ItemsText");
    GameObject& next = ui::AddPanel(content, "Next");
    sb::BoundLabel(next, "Exp", "Exp", "next upgrade: {0} xp");
    GameObject& priceView = ui::AddPanel(next, "Price");
    auto& price = priceView.AddComponent<ResourcePriceContainer>();
    price.typeImage = ui::AddImage(priceView, "Icon", false).GetHandle<ui::Image>();
    price.amount = ui::AddLabel(priceView, "Amount").GetHandle<ui::Text>();
    price.title = ui::AddLabel(priceView, "Currency").GetHandle<ui::Text>();
    // The updater knows the price view only through the event name and the container handle. The
    // name must match the event that carries the upgrade price, or the view keeps its old amount.
    auto& updater = priceView.AddComponent<ResourceContainerUpdater>();
    updater.eventName = "UPDATE_CARD_PART_UPGRADE_PRICE";
    updater.container = price.GetHandle<ResourcePriceContainer>();
    sb::ShowWhile(content, next, "IsNotMaxLvl");
    // The first string of each pair is both the child's name and its binding path, so it must be
    // spelled exactly as in the view model. The three conditions are separate, so several reasons
    // can show at once.
    const std::pair<const char*, const char*> blocks[] = {{"NotEnoughtLvlToUpgrade", "your level is too low to upgrade"},
                                                          {"NotEnoughtCardsToUpgrade", "more duplicates needed"},
                                                          {"NotEnoughMoneyToUpgrade", "not enough money"}};
    for (const auto& [path, text] : blocks) {
        GameObject& block = ui::AddPanel(content, path);
        ui::AddLabel(block, "Label", text);
        sb::ShowWhile(content, block, path);
    }
    GameObject& upgrade = ui::AddPanel(content, "UpgradeButton");
    ui::AddButton(upgrade, "Upgrade", "Upgrade").onClick.AddListener([self] {
        if (self) self->UpgradeLevel();
    });
    // Uses the same condition as the "Next" panel, so at the top level the price, the experience
    // and the button all disappear together.
    sb::ShowWhile(content, upgrade, "IsNotMaxLvl");
    // The flights start inside the content but end on the root, so the end points stay active even
    // while the content is hidden.
    panel.cuStart = ui::AddPanel(content, "PriceFrom").GetHandle();
    panel.cuEnd = ui::AddPanel(root, "PriceTo").GetHandle();
    panel.xpStart = ui::AddPanel(content, "ExpFrom").GetHandle();
    panel.xpEnd = ui::AddPanel(root, "ExpTo").GetHandle();
    panel.cuTemplate = kCurrencyParticle;
    panel.xpTemplate = kExperienceParticle;
    return panel;
}

namespace {

/// The frame the resource cards share: top and bottom panels, background, icon, type and title.
template <typename Card>
Card& Framed(GameObject& root) {
    // Added without a check, unlike in BuildPart, so this expects a root with no RectTransform
    // yet. The card type must have the panel, image and title fields assigned below, or the
    // template does not compile for it.
    root.AddComponent<ui::RectTransform>();
    GameObject& top = ui::AddPanel(root, "TopPanel");
    GameObject& bottom = ui::AddPanel(root, "BottomPanel");
    auto& card = root.AddComponent<Card>();
    card.TopPanelField = top.GetHandle();
    card.BottomPanelField = bottom.GetHandle();
    card.ImageBackgroundField = Picture(root, "Background");
    card.ImageIconField = Picture(root, "Icon");
    card.ImageTypeField = Picture(top, "Type");
    card.TitleField = Label(top, "Title");
    return card;
}

}  // namespace

void Register() {
    ui::RegisterTemplate(kPart, [](GameObject& root) { BuildPart(root); });
    ui::RegisterTemplate(kBlueprint, [](GameObject& root) { BuildBlueprint(root); });
    ui::RegisterTemplate(kCurrency, [](GameObject& root) {
        auto& card = Framed<CardCurrencyContainer>(root);
        // Framed has just set this handle from a live panel, so it is dereferenced without a null
        // check. The same holds for the booster and crate builders.
        GameObject& bottom = *card.BottomPanelField.Get();
        card.TotalAmountField = Label(bottom, "TotalAmount");
        card.TotalAmountImageField = Picture(bottom, "TotalAmountImage");
    });
    ui::RegisterTemplate(kBooster, [](GameObject& root) {
        auto& card = Framed<CardBoosterContainer>(root);
        GameObject& bottom = *card.BottomPanelField.Get();
        card.ActiveField = Marker(bottom, "Active", "Active");
        card.PassiveField = Marker(bottom, "Passive", "");
        card.TimerField = Label(bottom, "Timer");
        card.durationText = Label(bottom, "Duration");
    });
    ui::RegisterTemplate(kCrate, [](GameObject& root) {
        auto& card = Framed<CardCrateContainer>(root);
        GameObject& bottom = *card.BottomPanelField.Get();
        card.LeagueField = Label(bottom, "League");
    });
    ui::RegisterTemplate(kUnknown, [](GameObject& root) {
        // This widget has no top or bottom panel, so it cannot use Framed, and its type picture
        // and title hang directly on the root.
        root.AddComponent<ui::RectTransform>();
        auto& card = root.AddComponent<CardUnknownContainer>();
        card.ImageBackgroundField = Picture(root, "Background");
        card.ImageIconField = Picture(root, "Icon");
        card.ImageTypeField = Picture(root, "Type");
        card.TitleField = Label(root, "Title");
    });
    ui::RegisterTemplate(kComboStar, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        ui::AddLabel(root, "Star", "*");
    });
    ui::RegisterTemplate(kComboBrand, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        // UpdateCombo finds the logo and the count by component type, taking the first image and
        // the first text in the element. Another image or text placed ahead of them would receive
        // the values instead.
        ui::AddImage(root, "Logo", false);
        ui::AddLabel(root, "Count");
    });
    for (const char* particlePath : {kExperienceParticle, kCurrencyParticle})
        ui::RegisterTemplate(particlePath, [](GameObject& root) {
            // Both particle paths share this builder, so the experience and currency particles
            // have the same tree, and a change here affects both.
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<ui::CanvasGroup>();
            auto& particle = root.AddComponent<ResourceParticleAnimationController>();
            particle.incrementText = Label(root, "Sign");
            particle.amountText = Label(root, "Amount");
        });
}

}  // namespace CardTemplates
