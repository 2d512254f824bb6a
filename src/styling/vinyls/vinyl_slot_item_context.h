/** @file vinyl_slot_item_context.h One item of the vinyl lists: a vinyl of the car, an image to add, a category or a pack. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/color32.h"
#include "engine/ui/view_model.h"
#include "profile/car_look_data.h"

/// What a vinyl image or a category is called on screen; its id when it has no text.
std::string VinylImageName(const std::string& id);
std::string VinylCategoryName(const std::string& id);

class VinylSlotItemContext : public engine::ui::ViewModel {
public:
    enum class SlotItemTypes { CATEGORY_PACK = 1, CATEGORY = 2, PACK_VINYL = 3, VINYL = 4 };
    using ClickAction = std::function<void(VinylSlotItemContext& slot)>;
    using Texture = std::shared_ptr<const engine::Texture2D>;

    static constexpr const char* kCategorySpritePath = "Sprites/VinylCategory/{0}";
    static constexpr engine::Color32 kWhite{255, 255, 255, 255};

    engine::ui::ObservableProperty<std::optional<DataModel::VinylItem>> Vinyl{this, "Vinyl"};
    engine::ui::ObservableProperty<bool> IsEmpty{this, "IsEmpty", true};
    engine::ui::ObservableProperty<bool> IsCategoryPackVinyls{this, "IsCategoryPackVinyls", false};
    engine::ui::ObservableProperty<bool> IsCategory{this, "IsCategory", false};
    engine::ui::ObservableProperty<bool> IsPackVinyls{this, "IsPackVinyls", false};
    engine::ui::ObservableProperty<bool> IsVinyl{this, "IsVinyl", false};
    engine::ui::ObservableProperty<Texture> VinylTexture{this, "VinylTexture"};
    engine::ui::ObservableProperty<Texture> VinylTexture2{this, "VinylTexture2"};
    engine::ui::ObservableProperty<Texture> VinylTexture3{this, "VinylTexture3"};
    engine::ui::ObservableProperty<Texture> VinylTexture4{this, "VinylTexture4"};
    engine::ui::ObservableProperty<engine::Color32> VinylColor{this, "VinylColor", kWhite};
    engine::ui::ObservableProperty<engine::Color32> VinylColor2{this, "VinylColor2", kWhite};
    engine::ui::ObservableProperty<engine::Color32> VinylColor3{this, "VinylColor3", kWhite};
    engine::ui::ObservableProperty<engine::Color32> VinylColor4{this, "VinylColor4", kWhite};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> VinylSprite{this, "VinylSprite"};
    engine::ui::ObservableProperty<bool> IsHolded{this, "IsHolded", false};
    engine::ui::ObservableProperty<bool> IsActive{this, "IsActive", false};

    /// The item's place in the car's list, or -1.
    int indexChield = -1;
    std::vector<DataModel::VinylItem> packVinyls;
    ClickAction click;
    SlotItemTypes type = SlotItemTypes::VINYL;
    DataModel::VinylSideType Side = DataModel::VinylSideType::Full;

    VinylSlotItemContext(std::optional<DataModel::VinylItem> vinyl, SlotItemTypes kind, ClickAction action, int index);
    VinylSlotItemContext(std::vector<DataModel::VinylItem> pack, SlotItemTypes kind, ClickAction action, int index);

    /// Takes the record and fills the kind's flags and pictures.
    void Update(const std::optional<DataModel::VinylItem>& vinyl);
    /// The item's control: the click, unless the item is held for a drag.
    void OnSelect();
};
