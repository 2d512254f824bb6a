/** @file car_info_panel_context.h The view models of the tech level badge and of the car information panel. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"


class CogIconPanelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<engine::ui::Color> Color1{this, "Color1"};
    engine::ui::ObservableProperty<engine::ui::Color> Color2{this, "Color2"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CogIcon{this, "CogIcon"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ClassIcon{this, "ClassIcon"};
    engine::ui::ObservableProperty<engine::ui::Color> ClassColor{this, "ClassColor"};
    engine::ui::ObservableProperty<std::string> Cog{this, "Cog"};
    engine::ui::ObservableProperty<float> Progress{this, "Progress"};
    /// For the terminal, which draws no icons: the tech level's number and the class's name.
    engine::ui::ObservableProperty<std::string> BadgeText{this, "BadgeText"};
};

class CarInfoPanelContext : public CogIconPanelContext {
public:
    engine::ui::ObservableProperty<std::string> CogText{this, "CogText"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CogColorImage{this, "CogColorImage"};
    engine::ui::ObservableProperty<bool> IsShowRankPrize{this, "IsShowRankPrize"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ImagePrizeNext{this, "ImagePrizeNext"};
    engine::ui::ObservableProperty<bool> IsMarkerRank{this, "IsMarkerRank"};
    engine::ui::ObservableProperty<std::string> RankText{this, "RankText"};
    engine::ui::ObservableProperty<int> RankCurrentPoints{this, "RankCurrentPoints"};
    engine::ui::ObservableProperty<float> RankCurrentProgress{this, "RankCurrentProgress"};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor1{this, "StarColor1"};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor2{this, "StarColor2"};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor3{this, "StarColor3"};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor4{this, "StarColor4"};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor5{this, "StarColor5"};
    /// For the terminal: the lit stars as text.
    engine::ui::ObservableProperty<std::string> StarsText{this, "StarsText"};
    /// For the terminal: the next rank's prize as text.
    engine::ui::ObservableProperty<std::string> PrizeNextText{this, "PrizeNextText"};
};
