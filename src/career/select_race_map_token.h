/** @file select_race_map_token.h One race token on the racing map: its marker, selection and animations. */
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/select_race_map_token_data.h"
#include "race/complexity_type.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

class SelectRaceMapController;
class PinchZoomScrollView;

class SelectRaceMapToken : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/RaceMapToken";

    /// The selected token view, process-wide; it reads empty once that view is gone.
    static inline engine::Handle<SelectRaceMapToken> selectedToken;

    engine::Handle<engine::GameObject> selected;
    engine::Handle<engine::ui::Image> raceTypeImage;
    /// The button's label: sector, kind, difficulty marks and track.
    engine::Handle<engine::ui::Text> label;
    float aniTime = 0.25f;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<SelectRaceMapController> raceMap;
    engine::Handle<PinchZoomScrollView> parentZoomer;
    float currentScale = 1;
    SelectRaceMapTokenData data;
    bool isDestroy = false;

    /// Stores the record, clears the mark, shows the kind's picture and the marks, and drops in
    /// when the record says so. `sectorTitle` opens the label.
    void Initialize(const SelectRaceMapTokenData& record, const std::string& sectorTitle = "");
    void OnClick();
    void SetSelected(bool value);
    void UpdateSelectedMarker();
    void DestroySelf();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine DropIn();
    engine::Routine FadeOut();
    void SetAlpha(float alpha);
};

namespace RaceMapMarks {

/// Marks 1 to 3 show above the values 0, 2 and 3: one for VERY_EASY, two for NORMAL, three for HARD.
std::array<bool, 3> Of(ComplexityType complexity);
std::array<bool, 3> Of(const std::string& complexityName);
/// The marks as "★★☆".
std::string Text(const std::array<bool, 3>& marks);
/// A difficulty's name read back; none for an unknown one.
std::optional<ComplexityType> Parse(const std::string& name);

}  // namespace RaceMapMarks
