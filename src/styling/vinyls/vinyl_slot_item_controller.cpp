/** @file vinyl_slot_item_controller.cpp Lifting, carrying and dropping a vinyl list item. */
#include "styling/vinyls/vinyl_slot_item_controller.h"

#include <vector>

#include "audio/audio_controller.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/rect_transform.h"
#include "styling/vinyls/style_vinils_controller.h"
#include "styling/vinyls/vinyl_editor_utils.h"

namespace {

// Turns a held press on a list item into a lift, a carry and a drop that reorders the car's
// vinyls. A press starts a timer; when it runs out the item moves from its list to the editor's
// root and follows the first touch. Items the pointer enters or leaves record the drop place in
// the shared editor, and a drop or release makes the lifted item work out the new order and hand
// it over. The context must be set before Start, which decides there whether the item can be
// lifted.
void PlaySound() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlay(true, VinylSlotItemController::kSound, false, 1);
}

}  // namespace

void VinylSlotItemController::Start() {
    // Handles that are already set are kept; only missing ones are looked up from the parents.
    if (!controller)
        if (auto* editor = gameObject().GetComponentInParent<StyleVinilsController>())
            controller = editor->GetHandle<StyleVinilsController>();
    if (!defaultParent)
        if (engine::GameObject* parent = gameObject().parent()) defaultParent = parent->GetHandle();
    if (!styleParent)
        if (StyleVinilsController* editor = controller.Get()) styleParent = editor->gameObject().GetHandle();
    StyleVinilsController* editor = controller.Get();
    isCanDrag = context && context->type == VinylSlotItemContext::SlotItemTypes::VINYL && editor &&
                editor->view() == StyleVinilsController::View::CurrentVinyls;
    if (context) index = context->indexChield;
}

void VinylSlotItemController::StopTimer() {
    if (timer_.value) StopRoutine(timer_);
    timer_ = {};
}

void VinylSlotItemController::OnClick() {
    if (!isCanDrag || isHolded) return;
    // A second press restarts the wait, so two timers never run for one item.
    StopTimer();
    timer_ = StartRoutine(HoldTimer());
}

engine::Routine VinylSlotItemController::HoldTimer() {
    co_yield engine::WaitForSeconds(timeToHold);
    // The id is dropped while the routine is still running, so a later StopTimer does not try to
    // stop it.
    timer_ = {};
    if (!isCanDrag || isHolded) co_return;
    isHolded = true;
    if (context) context->IsHolded = true;
    StartingDrag();
}

void VinylSlotItemController::OnBeginDrag() {
    if (!isCanDrag) return;
    // Movement before the hold time is up means scrolling, so the lift is called off.
    if (!isHolded) StopTimer();
    else beMoved = true;
}

void VinylSlotItemController::StartingDrag() {
    if (!isCanDrag) return;
    if (!isHolded) {
        StopTimer();
        return;
    }
    PlaySound();
    isBeginDrag = true;
    if (context) context->IsHolded = false;
    // The list is taken before the item changes parent, because its remaining children are counted
    // below.
    engine::GameObject* list = defaultParent.Get();
    if (engine::GameObject* root = styleParent.Get()) gameObject().SetParent(root);
    if (StyleVinilsController* editor = controller.Get()) {
        editor->itemToDrag = GetHandle<VinylSlotItemController>();
        int left = 0;
        // Children waiting to be destroyed are still in the hierarchy and must not count.
        if (list)
            for (engine::GameObject* child : list->children())
                if (child != &gameObject() && !child->IsPendingDestroy()) ++left;
        // Starts past the last remaining item: lifting one of five sets 4, which DropPosition
        // turns into the end of the list unless another item is entered first.
        editor->indexToDrop = left;
    }
}

void VinylSlotItemController::Update() {
    if (!isCanDrag || !isBeginDrag || engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
        rect->SetPivotPoint({touch.x, touch.y + kLiftPixels});
}

void VinylSlotItemController::OnEnter() {
    if (StyleVinilsController* editor = controller.Get()) editor->indexToDrop = index;
}

void VinylSlotItemController::OnExit() {
    // DropPosition compares this with the drop place to tell the top of the list from the place
    // after the first item.
    if (StyleVinilsController* editor = controller.Get()) editor->prewIndexToDrop = editor->indexToDrop;
}

void VinylSlotItemController::OnDrop() {
    StyleVinilsController* editor = controller.Get();
    if (!isCanDrag || !editor) return;
    // The event arrives at the item under the pointer, so the lifted one is found through the
    // editor.
    if (VinylSlotItemController* lifted = editor->itemToDrag.Get()) lifted->EndDrag();
}

void VinylSlotItemController::OnUp() {
    StopTimer();
    StyleVinilsController* editor = controller.Get();
    // Once a held item has been dragged, its release is left to OnDrop; a lift without movement
    // ends here.
    if (!editor || beMoved) return;
    if (VinylSlotItemController* lifted = editor->itemToDrag.Get()) lifted->EndDrag();
}

void VinylSlotItemController::EndDrag() {
    // Release and drop may both get here; the flags cleared below turn the second call into a
    // no-op.
    if (!isCanDrag || !isBeginDrag) return;
    PlaySound();
    isHolded = isBeginDrag = beMoved = false;
    if (context) context->IsHolded = false;
    StyleVinilsController* editor = controller.Get();
    engine::GameObject* list = defaultParent.Get();
    if (!editor || !list) return;
    // The order on screen with the item back in its list: the others as they lie, it at its place.
    std::vector<int> order;
    for (engine::GameObject* child : list->children())
        if (child != &gameObject() && !child->IsPendingDestroy())
            if (auto* item = child->GetComponent<VinylSlotItemController>(); item && item->context)
                order.push_back(item->context->indexChield);
    const int place =
        VinylEditorUtils::DropPosition(index, editor->indexToDrop, editor->prewIndexToDrop, static_cast<int>(order.size()));
    // With items 0 to 3, item 3 dropped on item 0 after leaving item 1 gets place 1, so {0, 1, 2}
    // becomes {0, 3, 1, 2}.
    order.insert(order.begin() + place, context ? context->indexChield : index);
    gameObject().SetParent(list);
    editor->ApplyNewVinylsOrder(order);
}

void VinylSlotItemController::PassOn(engine::ui::DragStep step, const engine::ui::PointerEventData& data) {
    // A lifted item keeps its drag events to itself, so the list does not scroll while it is
    // carried.
    if (!isBeginDrag) engine::ui::Pointer::PassToParents(gameObject(), step, data);
}

void VinylSlotItemController::OnInitializePotentialDrag(const engine::ui::PointerEventData& data) {
    PassOn(engine::ui::DragStep::PotentialDrag, data);
}

void VinylSlotItemController::OnBeginDrag(const engine::ui::PointerEventData& data) {
    OnBeginDrag();
    PassOn(engine::ui::DragStep::BeginDrag, data);
}

void VinylSlotItemController::OnDrag(const engine::ui::PointerEventData& data) {
    OnDrag();
    PassOn(engine::ui::DragStep::Drag, data);
}

void VinylSlotItemController::OnEndDrag(const engine::ui::PointerEventData& data) {
    PassOn(engine::ui::DragStep::EndDrag, data);
}
