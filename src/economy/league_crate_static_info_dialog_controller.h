/** @file league_crate_static_info_dialog_controller.h The dialog "LeagueCrateStaticInfo": a static cup crate's cups, contents and gold prices. */
#pragma once

#include <vector>

#include "economy/league_crate_info_dialog_base.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

namespace DataModel {
struct CrateStaticSlotData;
}
struct LeagueCratesConfig;

class LeagueCrateStaticInfoDialogController : public LeagueCrateInfoDialogBase {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/LeagueCrateStaticInfo";
    static void RegisterTemplate();

    engine::Handle<engine::ui::Image> progressBar;
    engine::Handle<engine::ui::Text> progressTitle;
    int fullPrice = 0;
    int discountPrice = 0;
    std::vector<engine::Handle<engine::ui::Text>> fullPricesText;
    std::vector<engine::Handle<engine::ui::Text>> discountPricesText;
    engine::Handle<engine::GameObject> btnCommonPrice;
    engine::Handle<engine::GameObject> btnDiscountPrice;
    engine::Handle<engine::ui::Text> timer;
    engine::Handle<engine::ui::Text> discountCount;
    engine::Handle<engine::GameObject> btnNotCurrentLeague;
    engine::Handle<engine::ui::Text> progressInLeague;
    int discountH = 1;
    int discountP = 25;

    /// The gold that opens a crate of `cups` of `target` now, `goldForCups` cups a gold: at least 1.
    static int FullPrice(int target, int cups, int goldForCups);
    /// The price less `percent`, rounded up.
    static int DiscountPrice(int price, int percent);

    void Initialize(DataModel::CrateStaticSlotData& _data);
    void UpdateContent();
    void UpdateDiscountTimer();
    void OnClickOpenNow();
    void OnClickNextLeague();
    void OnCLickPrevLeague();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The record, looked up in the profile by type each time.
    DataModel::CrateStaticSlotData* Data() const;
    std::string crateType_;
    bool bound_ = false;
};
