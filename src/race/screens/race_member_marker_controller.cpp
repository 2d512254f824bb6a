/** @file race_member_marker_controller.cpp Placing and sizing a rival's marker. */
#include "race/screens/race_member_marker_controller.h"

#include <algorithm>
#include <cmath>

#include "car/drive/car_control.h"
#include "car/drive/car_race.h"
#include "car/track/trajectory.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world_pose.h"
#include "race/race_member.h"
#include "race/race_member_info.h"
#include "race/screens/main_camera.h"

// Places a marker over a rival's car on the canvas, with its gap and place. FixedUpdate gathers
// the live inputs (progress times, camera, canvas size, race type) and Compute turns them into a
// Layout without touching any object, after which FixedUpdate applies the result. Initialize must
// run first, since without a source car each step returns at once. The gap is the source's
// progress minus the compared car's, so positive means the marked car is ahead.
RaceMemberMarkerController::Layout RaceMemberMarkerController::Compute(
    float gap, bool drift, int carsAhead, float centreLength, const engine::Vector3& sourcePosition,
    const engine::ViewportProjection::View& camera, engine::ui::Vector2 canvasSize) {
    Layout layout;
    const bool ahead = gap > 0;
    // A car ahead is shown at any distance, one behind only within kShownBehind.
    layout.shown = ahead || std::fabs(gap) < kShownBehind;
    if (!layout.shown) return layout;
    layout.writesTexts = !drift;
    if (!drift) {
        // Only a car that is level or behind gets a distance: a gap of -0.01 on a line of 3001 m
        // is -30.01 and reads "30m".
        if (!ahead) layout.text = std::to_string(std::abs(static_cast<long long>(std::trunc(gap * centreLength)))) + "m";
        layout.place = 1 + carsAhead;
    }
    // Shrinks with the lead: a gap of 0.02 gives 0.7, and from about 0.047 on the size stays at
    // 0.3.
    layout.scale = ahead ? std::clamp(1 - 15 * gap, 0.3f, 1.0f) : 1.0f;

    engine::Vector3 anchor = sourcePosition;
    if (gap >= 0) anchor.y += kRaise;
    const engine::Vector3 viewport = engine::ViewportProjection::WorldToViewportPoint(camera, anchor);
    // Projection alone cannot place a point behind the camera sensibly, so the sign of the dot
    // product with the view direction detects it and the marker goes to the bottom edge.
    const bool behindCamera =
        engine::Vector3::Dot(anchor - camera.position, engine::ViewportProjection::Forward(camera.rotation)) < 0;
    const float x = std::clamp(viewport.x, 0.04f, 0.96f);
    const float y = std::clamp(behindCamera ? 0.0f : viewport.y, 0.0f, 1.0f);
    // Moves the origin from the viewport's corner to the canvas centre: on a width of 1000, x =
    // 0.75 becomes 250. The marker's rectangle must therefore be anchored at the centre.
    layout.anchoredPosition = {x * canvasSize.x - canvasSize.x / 2, y * canvasSize.y - canvasSize.y / 2};
    return layout;
}

void RaceMemberMarkerController::Initialize(CarControl& source, CarControl& compared, const RaceMember& member) {
    Source = source.GetHandle<CarControl>();
    toCompare = compared.GetHandle<CarControl>();
    // The camera is looked up only here. If there is none yet, FixedUpdate works with a default
    // view.
    if (engine::Camera* camera = MainCamera::Get()) mCamera = camera->GetHandle<engine::Camera>();
    if (engine::ui::Text* nickname = Nickname.Get())
        nickname->text = member.Info && member.Info->Nickname ? *member.Info->Nickname : std::string();
}

void RaceMemberMarkerController::FixedUpdate() {
    CarControl* source = Source.Get();
    if (!source) return;
    // The group is a child: hiding the marker's own object would stop its steps for good.
    engine::GameObject* root = group.Get();
    if (!root) return;
    // Hides the marker while its car is inactive. A later step shows it again through
    // layout.shown.
    if (!source->gameObject().activeInHierarchy()) {
        root->SetActive(false);
        return;
    }
    CarControl* compared = toCompare.Get();
    // Without a compared car the gap is the source's whole progress.
    const float gap = source->trackProgressTime - (compared ? compared->trackProgressTime : 0);

    // Climbs from the marker itself to the nearest canvas, whose size sets the scale of the
    // position. With none found, the marker's own rectangle is used.
    engine::GameObject* canvasObject = &gameObject();
    while (canvasObject && !canvasObject->GetComponent<engine::ui::Canvas>()) canvasObject = canvasObject->parent();
    const engine::ui::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::ui::Canvas>() : nullptr;

    int carsAhead = 0;
    // The strict comparison leaves out the source itself and lets tied cars share a place: two
    // cars ahead make it third.
    for (const CarControl* car : CarControl::RaceCars()) carsAhead += car->trackProgressTime > source->trackProgressTime;
    const float length = source->centralTrajectory ? source->centralTrajectory->Distance : 0;
    engine::ViewportProjection::View view;
    if (engine::Camera* camera = mCamera.Get()) {
        view.position = engine::WorldPose::Position(camera->gameObject());
        view.rotation = engine::WorldPose::Rotation(camera->gameObject());
        view.fieldOfView = camera->fieldOfView;
        // Keeps the default aspect when the camera has no height yet, which avoids a division by
        // zero.
        if (camera->pixelHeight > 0) view.aspect = static_cast<float>(camera->pixelWidth) / camera->pixelHeight;
    }
    const engine::ui::Rect rect = canvasObject ? engine::ui::RectOf(*canvasObject) : engine::ui::RectOf(gameObject());
    const bool drift = ICarRace::Current() && ICarRace::Current()->Type() == RaceType::Drift;
    const Layout layout = Compute(gap, drift, carsAhead, length, engine::WorldPose::Position(source->gameObject()), view,
                                  {rect.width(), rect.height()});
    root->SetActive(layout.shown);
    // Visibility is settled before this exit, so a disabled canvas skips only the texts, scale and
    // position.
    if (!layout.shown || (canvas && !canvas->enabled())) return;
    // In a drift race the texts keep whatever they held.
    if (layout.writesTexts) {
        if (engine::ui::Text* text = Text.Get()) text->text = layout.text;
        if (engine::ui::Text* p = place.Get()) p->text = std::to_string(layout.place);
    }
    root->transform().localScale = {layout.scale, layout.scale, layout.scale};
    if (auto* transform = root->GetComponent<engine::ui::RectTransform>())
        transform->SetAnchoredPosition(layout.anchoredPosition);
}
