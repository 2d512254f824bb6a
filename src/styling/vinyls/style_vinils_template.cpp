/** @file style_vinils_template.cpp The vinyl editor: the five views, the item lists, the move handle and the leave buttons. */
#include "styling/vinyls/style_vinils_template.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/localization_manager.h"
#include "styling/styling_templates.h"
#include "styling/vinyls/panel_to_moved_vinyl.h"
#include "styling/vinyls/style_vinils_controller.h"
#include "styling/vinyls/vinyl_slot_item_controller.h"
#include "ui/shell_builder.h"

namespace StyleVinilsTemplate {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;
using Self = engine::Handle<StyleVinilsController>;

namespace {

/// A panel over a band of the screen: fractions of its height from the bottom.
GameObject& Band(GameObject& parent, const std::string& name, float bottom, float top) {
    // Only the anchors are set, so the band follows the parent's height. With bottom 0.85 and top
    // 0.95 it spans the full width and a tenth of the height.
    GameObject& panel = ui::AddPanel(parent, name);
    auto* rect = panel.GetComponent<ui::RectTransform>();
    rect->anchorMin = {0, bottom};
    rect->anchorMax = {1, top};
    return panel;
}

/// An item's object name: a vinyl of the car by its place and image id, others by their image or
/// category id. Typed names reach it as they reach its label.
std::string ItemName(const VinylSlotItemContext& slot) {
    // A missing vinyl or missing Id gives "?". Place 2 with id "star" gives "2 star"; a negative
    // place marks an item that is not on the car, so the id stands alone.
    const auto& vinyl = slot.Vinyl.Get();
    const std::string id = vinyl && vinyl->Id ? *vinyl->Id : std::string("?");
    return slot.indexChield >= 0 ? std::to_string(slot.indexChield) + " " + id : id;
}

/// What an item is called on screen: as its object name, with the names of its image or category.
std::string ItemLabel(const VinylSlotItemContext& slot) {
    const auto& vinyl = slot.Vinyl.Get();
    const std::string id = vinyl && vinyl->Id ? *vinyl->Id : std::string("?");
    // Categories and images both carry their id in the slot's Vinyl, so the slot type decides
    // which name table is asked.
    const std::string name = slot.type == VinylSlotItemContext::SlotItemTypes::CATEGORY ? VinylCategoryName(id) : VinylImageName(id);
    return slot.indexChield >= 0 ? std::to_string(slot.indexChield) + " " + name : name;
}

/// Rebuilds the list's items from the slots whenever they change.
void BindList(GameObject& list, Self self, engine::ui::UiEvent<>& changed, StyleVinilsContext::Slots StyleVinilsContext::*slots,
              std::weak_ptr<StyleVinilsContext> weak) {
    // The content is kept as a handle, not a pointer, because the listener below can run after the
    // list object is gone.
    auto content = list.GetComponent<ui::ScrollRect>()->content;
    // The context owns the event this listener is stored in. Capturing the context weakly avoids a
    // cycle that would keep both alive; the pointer to member lets one function serve all three
    // lists.
    changed.AddListener([content, self, slots, weak] {
        GameObject* panel = content.Get();
        auto shown = weak.lock();
        // Nothing is rebuilt once either the list's panel or the context no longer exists.
        if (!panel || !shown) return;
        for (GameObject* child : panel->children()) engine::Engine::Current().Destroy(*child);
        float x = 0;
        for (const auto& slot : (*shown).*slots) {
            ui::Button& button = ui::AddButton(*panel, ItemName(*slot), ItemLabel(*slot));
            auto* rect = button.gameObject().GetComponent<ui::RectTransform>();
            // Items hang from the content's left edge at mid height. Each is 160 wide and 120
            // high, and the step of 170 leaves a gap of 10, so the third item runs from 340 to
            // 500.
            rect->anchorMin = rect->anchorMax = {0, 0.5f};
            rect->offsetMin = {x, -60};
            rect->offsetMax = {x + 160, 60};
            x += 170;
            // The button does not own its slot: a click whose slot has already been dropped does
            // nothing.
            button.onClick.AddListener([weakSlot = std::weak_ptr<VinylSlotItemContext>(slot)] {
                // Held while its click runs: the click may rebuild the list that owns it.
                if (auto held = weakSlot.lock()) held->OnSelect();
            });
            // The item component gets both its slot and the editor, so it can work with the screen
            // without searching for it.
            auto& item = button.gameObject().AddComponent<VinylSlotItemController>();
            item.context = slot;
            item.controller = self;
        }
    });
}

// Builds a list that scrolls sideways only. The returned object is the one holding the ScrollRect,
// which BindList and the editor's currentList look up on it.
GameObject& ItemList(GameObject& parent, const std::string& name) {
    ui::ScrollRect& scroll = ui::AddScrollView(parent, name);
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.movementType = ui::ScrollRect::MovementType::Unrestricted;
    return scroll.gameObject();
}

void ViewButtons(GameObject& parent, Self self) {
    // Indexed by preset, so the order must match the editor's preset arrays, and the loop's 5 must
    // match their length.
    static constexpr const char* kChosen[] = {"IsPreset0", "IsPreset1", "IsPreset2", "IsPreset3", "IsPreset4"};
    for (int preset = 0; preset < 5; ++preset) {
        // Presets count from 0 in code and from 1 on screen: preset 0 gets the number 1. The
        // translated label also serves as the button's object name, so that name changes with the
        // language.
        const std::string label = LocalizationManager::Get("vinyls_view", {std::to_string(preset + 1)});
        ui::Button& button = ui::AddButton(parent, label, label);
        // The preset is captured by value, so each button keeps its own number; the handle test
        // skips the call when the editor is gone.
        button.onClick.AddListener([self, preset] {
            if (self) self->OnClickCameraAngle(preset);
        });
        GameObject& chosen = ui::AddPanel(parent, "Chosen" + std::to_string(preset + 1));
        sb::LocalizedLabel(chosen, "Label", "vinyls_view_current");
        // Each preset has its own marker, shown while the flag of the same index holds.
        sb::ShowWhile(parent, chosen, kChosen[preset]);
    }
}

/// Presses the handle's scale-and-rotate gesture on when a finger goes down on it, so the same
/// finger turns the vinyl.
class ScaleButtonDown : public engine::Component, public ui::PointerDownHandler {
public:
    // Set by EditView right after the component is added; while it is empty a press does nothing.
    engine::Handle<PanelToMovedVinyl> handle;
    void OnPointerDown(const ui::PointerEventData&) override {
        if (auto* h = handle.Get()) h->OnClickButton();
    }
};

// Builds the edit view and hands the editor its move handle and scale button. The handle comes
// before the scale button, which is placed beside it and needs its component.
void EditView(GameObject& root, StyleVinilsController& editor, Self self) {
    GameObject& edit = ui::AddPanel(root, "EditVinyl");
    sb::LocalizedLabel(edit, "Title", "vinyls_editing");
    sb::BoundLabel(edit, "Vinyl", "CurrentVinylText");
    GameObject& views = Band(edit, "Views", 0.85f, 0.95f);
    ViewButtons(views, self);
    GameObject& tools = Band(edit, "Tools", 0.0f, 0.1f);
    sb::Button(tools, "Flip", "vinyls_flip", sb::Call(self, &StyleVinilsController::OnClickFlipVinylHandler));
    sb::Button(tools, "Repeat", "vinyls_repeat", sb::Call(self, &StyleVinilsController::OnClickRepeat));
    sb::Button(tools, "BodyOrGlass", "vinyls_body_or_glass", sb::Call(self, &StyleVinilsController::OnClickBodyOrGlass));
    sb::Button(tools, "Colour", "vinyls_colour", sb::Call(self, &StyleVinilsController::OnClickColor));
    sb::Button(tools, "Remove", "vinyls_remove", sb::Call(self, &StyleVinilsController::OnClickRemove));
    sb::Button(tools, "Apply", "vinyls_apply", sb::Call(self, &StyleVinilsController::OnClickApplyVinylChange));
    sb::Button(tools, "Return", "vinyls_return", sb::Call(self, &StyleVinilsController::OnClickReturn));

    // The handle: centred, 200 of 1000 layout units wide.
    ui::Button& handleButton = sb::Button(edit, "MoveHandle", "vinyls_move_handle", [] {});
    GameObject& handleObject = handleButton.gameObject();
    auto* rect = handleObject.GetComponent<ui::RectTransform>();
    // Half the handle's width: on a layout 1000 wide this is 100, so the offsets below run from
    // -100 to 100 around the centre.
    const float half = 0.5f * 0.2f * ui::Canvas::kDefaultSize.x;
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->offsetMin = {-half, -half};
    rect->offsetMax = {half, half};
    // The button's own click is empty; the gestures belong to this component.
    auto& handle = handleObject.AddComponent<PanelToMovedVinyl>();
    // Without an Image on the button the circle stays an empty handle.
    handle.imgCircle = handleObject.GetComponent<ui::Image>() ? handleObject.GetComponent<ui::Image>()->GetHandle<ui::Graphic>()
                                                               : engine::Handle<ui::Graphic>{};
    ui::Button& scale = sb::Button(edit, "ScaleAndRotate", "vinyls_scale_rotate", [] {});
    auto* scaleRect = scale.gameObject().GetComponent<ui::RectTransform>();
    scaleRect->anchorMin = scaleRect->anchorMax = {0.5f, 0.5f};
    // Starts 20 to the right of the handle's edge: with half at 100 it spans 120 to 260, and is 80
    // high, centred on the same line.
    scaleRect->offsetMin = {half + 20, -40};
    scaleRect->offsetMax = {half + 160, 40};
    // The gesture has to begin when the finger goes down, while a click comes only on release.
    // That is why the button's click is empty and this component forwards the press.
    scale.gameObject().AddComponent<ScaleButtonDown>().handle = handle.GetHandle<PanelToMovedVinyl>();
    if (auto* image = scale.gameObject().GetComponent<ui::Image>()) handle.imgButton = image->GetHandle<ui::Graphic>();
    // Over the car, under the handle: the orbit camera takes no touch while a gesture is on.
    GameObject& blocker = ui::AddPanel(root, "CameraBlocker");
    // Fully transparent, so the car stays visible through it.
    blocker.AddComponent<ui::Image>().color = {0, 0, 0, 0};
    // Starts inactive, leaving the camera free until the handle, which receives this object next,
    // switches it on.
    blocker.SetActive(false);
    handle.objectToBlockedCamera = blocker.GetHandle();
    editor.moveHandle = handle.GetHandle<PanelToMovedVinyl>();
    editor.scaleButton = scale.gameObject().GetHandle();
    sb::ShowWhile(root, edit, "IsActiveEditVinyl");
}

}  // namespace

void Register() {
    ui::RegisterTemplate(StyleVinilsController::kTemplatePath, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        // One context per built screen, shared by the bound labels through DataContext and by the
        // lists through their change events.
        auto context = std::make_shared<StyleVinilsContext>();
        root.AddComponent<ui::DataContext>(context);
        auto& editor = root.AddComponent<StyleVinilsController>();
        // Every button callback captures this handle instead of a reference to the editor, so it
        // can tell when the editor is destroyed.
        const Self self = editor.GetHandle<StyleVinilsController>();
        sb::BoundLabel(root, "Counter", "CounterVinyl", LocalizationManager::Get("vinyls_counter"));

        GameObject& current = ui::AddPanel(root, "CurrentVinylsView");
        GameObject& currentList = ItemList(current, "CurrentVinyls");
        // The shared pointer turns into a weak one here, so the list does not prolong the
        // context's life.
        BindList(currentList, self, context->CurrentVinylsChanged, &StyleVinilsContext::CurrentVinyls, context);
        // Only the list of the car's own vinyls is given to the editor, since it is the one that
        // can be reordered.
        editor.currentList = currentList.GetComponent<ui::ScrollRect>()->GetHandle<ui::ScrollRect>();
        GameObject& currentTools = Band(current, "Tools", 0.0f, 0.1f);
        sb::Button(currentTools, "Add", "vinyls_add", sb::Call(self, &StyleVinilsController::OnClickAddVinyl));
        sb::Button(currentTools, "RemoveAll", "vinyls_remove_all", sb::Call(self, &StyleVinilsController::OnClickRemoveAll));
        // Each of the five views is bound to its own flag in this way; the template itself never
        // switches views.
        sb::ShowWhile(root, current, "IsActiveViewCurrentVinyls");

        GameObject& categories = ui::AddPanel(root, "CategoriesView");
        sb::LocalizedLabel(categories, "Title", "vinyls_categories");
        BindList(ItemList(categories, "Categories"), self, context->CategoriesVinylsChanged,
                 &StyleVinilsContext::CategoriesVinyls, context);
        sb::Button(Band(categories, "Tools", 0.0f, 0.1f), "Return", "vinyls_return", sb::Call(self, &StyleVinilsController::OnClickReturn));
        sb::ShowWhile(root, categories, "IsActiveViewCategories");

        GameObject& images = ui::AddPanel(root, "NewVinylsView");
        sb::LocalizedLabel(images, "Title", "vinyls_images");
        BindList(ItemList(images, "Images"), self, context->NewVinylsChanged, &StyleVinilsContext::NewVinyls, context);
        // Four views wire their Return button to this same handler without saying which view they
        // are, so the editor has to go by its own current view.
        sb::Button(Band(images, "Tools", 0.0f, 0.1f), "Return", "vinyls_return", sb::Call(self, &StyleVinilsController::OnClickReturn));
        sb::ShowWhile(root, images, "IsActiveViewNewVinyls");

        EditView(root, editor, self);

        GameObject& colour = ui::AddPanel(root, "SelectColorView");
        sb::LocalizedLabel(colour, "Title", "vinyls_colour_title");
        // The picker is built inside the colour panel and handed straight to the editor, which
        // applies its changes to the vinyl.
        editor.AttachPicker(StylingTemplates::BuildPicker(colour));
        GameObject& colourTools = Band(colour, "Tools", 0.0f, 0.1f);
        sb::Button(colourTools, "Apply", "vinyls_apply", sb::Call(self, &StyleVinilsController::OnClickApplyVinylChange));
        sb::Button(colourTools, "Return", "vinyls_return", sb::Call(self, &StyleVinilsController::OnClickReturn));
        sb::ShowWhile(root, colour, "IsActiveSelectColor");

        // Not bound to any flag, unlike the views, so Close and Home stay available whichever view
        // is shown.
        GameObject& leave = Band(root, "Leave", 0.9f, 1.0f);
        sb::Button(leave, "Close", "close", sb::Call(self, &StyleVinilsController::OnClickClose));
        sb::Button(leave, "Home", "vinyls_home", sb::Call(self, &StyleVinilsController::OnHome));
    });
}

}  // namespace StyleVinilsTemplate
