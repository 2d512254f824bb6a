/** @file championship_car_item_controller.h One car of the championship's car selection: picture, cog, class, stars and the selection marker. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/car_data.h"

/// The terminal draws no picture: the item's button carries the car's name, and "not owned"
/// stands for the locked picture.
class ChampionshipCarItemController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/ChampionshipCarItem";
    static constexpr const char* kLockedTint = "80808080";

    std::shared_ptr<DataModel::CarData> carData;
    int cogBase = 0;
    std::vector<std::optional<std::string>> cards;
    std::function<void(ChampionshipCarItemController&)> clickHandler;
    /// One for all items; empty once that item is gone.
    static inline engine::Handle<ChampionshipCarItemController> selectedCurrent;

    engine::Handle<engine::ui::Text> nameText, cogText, classText, starsText;
    engine::Handle<engine::ui::RawImage> picture;
    engine::Handle<engine::ui::Image> pictureLocked, classIcon;
    std::vector<engine::Handle<engine::ui::Image>> stars;
    engine::Handle<engine::GameObject> notOwnedMarker, lockedMarker, selectedMarker, slotsPanel;
    engine::ui::Color starDisableColor{0.35f, 0.35f, 0.35f, 1};

    void Initialize(std::shared_ptr<DataModel::CarData> car, bool showSlots);
    void Select();
    void Deselect();
    void OnClick();
    bool IsSelected() const;
    /// Whether a profile car has the item's model.
    bool IsOwned() const;

protected:
    void OnDestroy() override;
};
