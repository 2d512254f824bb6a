/** @file controls.cpp Behaviour of the standard controls. */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// Turns clicks, submits, drags and setter calls into stored state and events. State is stored
// before listeners run, so they read the new value. A toggle and its group hold handles to each
// other and keep the rule of one toggle on together. The scroll view maps between the content's
// place and a normalised position; its moves end in one settling step that limits the content,
// reads the position back and announces it.
void Button::OnPointerClick(const PointerEventData& data) {
    if (data.button == PointerEventData::Button::Left) Press();
}

// The checks sit here so that a click and a submit are refused alike.
void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    // The last toggle on in a group stays on unless the group allows none.
    if (!value && group_ && !group_->allowSwitchOff) {
        bool otherOn = false;
        for (const auto& other : group_->toggles_)
            if (other && other.Get() != this && other->isOn()) otherOn = true;
        if (!otherOn) return;
    }
    isOn_ = value;
    // Runs between storing the state and this toggle's own event, so the others have already
    // announced going off when its listeners are called.
    if (isOn_ && group_) group_->NotifyToggleOn(*this);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    // Leaving the old group comes first, so the toggle is not listed in two groups; handles to
    // toggles that are gone are dropped in the same sweep.
    if (ToggleGroup* old = group_.Get())
        std::erase_if(old->toggles_, [this](const Handle<Toggle>& t) { return !t || t.Get() == this; });
    group_ = group ? group->GetHandle<ToggleGroup>() : Handle<ToggleGroup>{};
    if (!group) return;
    group->toggles_.push_back(GetHandle<Toggle>());
    if (isOn_) group->NotifyToggleOn(*this);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // A copy, because a listener may join or leave the group and change the list during the loop.
    // Each handle is tested again on its turn, as an earlier listener may have destroyed that
    // toggle.
    const auto snapshot = toggles_;
    for (const auto& other : snapshot)
        if (other && other.Get() != &toggle && other->isOn()) {
            // Written directly, past the rule in SetIsOn that keeps the last toggle on.
            other->isOn_ = false;
            other->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Handle<Toggle>& t) { return t && t->isOn(); });
}

void Toggle::OnPointerClick(const PointerEventData& data) {
    if (data.button == PointerEventData::Button::Left) OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Slider::SetValue(float value) {
    // Compares stored values, so a request that clamps or rounds back to the present one is
    // silent: with limits 0 to 10, whole numbers and 3 stored, 3.2 announces nothing.
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN would pass through the clamp, and as it differs from itself, SetValue would then see a
    // change each time.
    if (std::isnan(value)) return;
    // The limits may be given in either order, while std::clamp requires low <= high.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    value_ = value;
}

// Returns whether either axis changed after clamping; NaN on one axis rejects both.
bool BoxSlider::Store(float x, float y) {
    if (std::isnan(x) || std::isnan(y)) return false;
    x = Clamp01(x);
    y = Clamp01(y);
    if (x == x_ && y == y_) return false;
    x_ = x;
    y_ = y;
    return true;
}

void BoxSlider::SetValue(float x, float y) {
    if (Store(x, y)) onValueChanged.Invoke(x_, y_);
}

void BoxSlider::SetValueWithoutNotify(float x, float y) {
    Store(x, y);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. The fraction is measured from minValue even when the
    // limits are reversed: from 10 to 0, a value of 8 gives 0.2.
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void InputField::SetText(const std::string& value) {
    std::string cut = value;
    if (characterLimit > 0) {
        // The limit counts characters; never split one.
        int count = 0;
        for (std::size_t i = 0; i < cut.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the
            // cut falls on a lead byte: with a limit of 2, "aéb" is cut at byte 3 to "aé".
            if ((static_cast<unsigned char>(cut[i]) & 0xC0) == 0x80) continue;
            if (++count > characterLimit) {
                cut.resize(i);
                break;
            }
        }
    }
    // Compared after the cut, so typing past a full limit announces nothing.
    if (cut == text_) return;
    text_ = std::move(cut);
    onValueChanged.Invoke(text_);
}

void InputField::Submit(const std::string& value) {
    SetText(value);
    // Fires even when the text did not change, and passes the stored, cut text, not what was
    // typed.
    onEndEdit.Invoke(text_);
}

namespace {

RectTransform* RectIn(const Handle<GameObject>& object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

// How far the content can travel along one axis: its length beyond the viewport's.
float Slack(float content, float view) {
    return std::max(0.0f, content - view);
}

// The content's rect grown to hold its active rows: lists place their rows with no layout pass
// that would size the content to them.
Rect ContentBounds(const RectTransform& content) {
    // Starting from the content's own rect means that rows can only enlarge the result.
    Rect bounds = content.WorldRect();
    for (GameObject* row : content.gameObject().children()) {
        if (!row->activeInHierarchy() || row->IsPendingDestroy() || !row->GetComponent<RectTransform>()) continue;
        const Rect at = RectOf(*row);
        bounds = {std::min(bounds.xMin, at.xMin), std::min(bounds.yMin, at.yMin), std::max(bounds.xMax, at.xMax),
                  std::max(bounds.yMax, at.yMax)};
    }
    return bounds;
}

}  // namespace

GameObject* ScrollRect::Viewport() const {
    return viewport ? viewport.Get() : &gameObject();
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    position = {Clamp01(position.x), Clamp01(position.y)};
    // An axis that does not scroll keeps its position, whatever was asked.
    if (!horizontal) position.x = position_.x;
    if (!vertical) position.y = position_.y;
    RectTransform* rect = RectIn(content);
    if (!rect) {
        // With no content to move, the position is only stored and announced here, as Settle would
        // return early.
        if (position == position_) return;
        position_ = position;
        onValueChanged.Invoke(position_);
        return;
    }
    // Normalised 1 puts the content's top (right) end at the viewport's top (left) end.
    const Rect view = RectOf(*Viewport());
    const Rect now = ContentBounds(*rect);
    Vector2 move{};
    if (horizontal)
        move.x = (view.xMin - position.x * Slack(now.width(), view.width())) - now.xMin;
    // With the viewport's top at 100 and a slack of 200, position 0.25 puts the content's top at
    // 100 + 0.75 * 200 = 250.
    if (vertical)
        move.y = (view.yMax + (1 - position.y) * Slack(now.height(), view.height())) - now.yMax;
    rect->SetAnchoredPosition(rect->anchoredPosition() + move);
    // Settle recomputes this only on axes with slack; where the content fits, the requested value
    // stays.
    position_ = position;
    Settle();
}

void ScrollRect::ScrollBy(Vector2 delta) {
    RectTransform* rect = RectIn(content);
    if (!rect) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (movementType != MovementType::Unrestricted) {
        // Limited before the move, so a far drag never takes the content where floats are coarse.
        const Rect view = RectOf(*Viewport());
        const Rect now = ContentBounds(*rect);
        // Limits the target edge, then turns it back into a distance: viewport top 100, slack 200,
        // content top 250 and a drag of 80 give 330, held to 300, so the content moves 50.
        const double top = std::clamp(static_cast<double>(now.yMax) + delta.y, static_cast<double>(view.yMax),
                                      static_cast<double>(view.yMax) + Slack(now.height(), view.height()));
        const double left = std::clamp(static_cast<double>(now.xMin) + delta.x,
                                       static_cast<double>(view.xMin) - Slack(now.width(), view.width()),
                                       static_cast<double>(view.xMin));
        delta = {static_cast<float>(left - now.xMin), static_cast<float>(top - now.yMax)};
    }
    rect->SetAnchoredPosition(rect->anchoredPosition() + delta);
    Settle();
}

void ScrollRect::Settle() {
    RectTransform* rect = RectIn(content);
    if (!rect) return;
    const Rect view = RectOf(*Viewport());
    Rect now = ContentBounds(*rect);
    // The top (left) end may not come below (right of) the viewport's, nor the far end above.
    // A second pass takes out what float rounding left after a move from far away.
    for (int pass = 0; pass < 2 && movementType != MovementType::Unrestricted; ++pass) {
        Vector2 move{};
        const float slackY = Slack(now.height(), view.height());
        move.y = std::clamp(now.yMax, view.yMax, view.yMax + slackY) - now.yMax;
        const float slackX = Slack(now.width(), view.width());
        move.x = std::clamp(now.xMin, view.xMin - slackX, view.xMin) - now.xMin;
        if (move.x == 0 && move.y == 0) break;
        rect->SetAnchoredPosition(rect->anchoredPosition() + move);
        now = ContentBounds(*rect);
    }
    // Measured again, as the passes above may have moved the content.
    const float slackY = Slack(now.height(), view.height());
    const float slackX = Slack(now.width(), view.width());
    // The inverse of SetNormalizedPosition: content top 250, viewport top 100 and slack 200 give 1
    // - 150 / 200 = 0.25. Without slack there is nothing to divide by, and the old value stays.
    if (slackY > 0) position_.y = 1 - (now.yMax - view.yMax) / slackY;
    if (slackX > 0) position_.x = (view.xMin - now.xMin) / slackX;
    const Vector2 anchored = rect->anchoredPosition();
    // The seen_ flag lets the first settle announce even when the content lies at (0, 0), the
    // initial seenContent_.
    if (seen_ && anchored == seenContent_) return;
    seen_ = true;
    // Recorded before the event, so a listener that scrolls again is compared with this place, and
    // LateUpdate does not repeat the announcement.
    seenContent_ = anchored;
    onValueChanged.Invoke(position_);
}

void ScrollRect::LateUpdate() {
    const RectTransform* rect = RectIn(content);
    // Catches content moved from outside this class; rows that change while the content stays put
    // do not trigger it.
    if (rect && (!seen_ || rect->anchoredPosition() != seenContent_)) Settle();
}

}  // namespace engine::ui
