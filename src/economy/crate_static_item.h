/** @file crate_static_item.h One static cup crate on the map: its cups, target, prices and discount. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"

namespace DataModel {
struct CrateStaticSlotData;
}
namespace Events {
class Event;
}
struct DateTime;
struct LeagueCratesConfig;

// One item stands for one crate type. CratesStaticPanel instantiates it, binds it with Initialize,
// hands it cups through AddCups and moves the discount with SetDiscount and SetStartDiscount,
// calling UpdateProgress after either change.
class CrateStaticItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/CrateStatic";
    static void RegisterTemplate();

    engine::Handle<engine::ui::Text> title;
    std::vector<engine::Handle<engine::ui::Image>> crateImgs;
    engine::Handle<engine::ui::Image> progressBar;
    engine::Handle<engine::ui::Text> progressTitle;
    engine::Handle<engine::GameObject> openNowPanel;
    engine::Handle<engine::ui::Text> priceText;
    engine::Handle<engine::GameObject> openDiscountPanel;
    engine::Handle<engine::ui::Text> priceDiscText;
    engine::Handle<engine::ui::Text> priceFullText;
    engine::Handle<engine::GameObject> claimPanel;
    engine::Handle<engine::ui::Text> markerText;
    engine::Handle<engine::GameObject> discountPanel;
    engine::Handle<engine::ui::Text> discountText;
    engine::Handle<engine::ui::Text> timer;
    float animationTime = 0.5f;
    int curCups = 0;
    int discountH = 1;
    int discountP = 25;

    /// Binds the profile's record of the type (looked up each time, the list may move).
    void Initialize(DataModel::CrateStaticSlotData& _data);
    DataModel::CrateStaticSlotData* Data() const;
    const LeagueCratesConfig* Config() const;
    void UpdateSlot();
    void UpdateProgress();
    // The panel gives each of its crates the full pending amount, not a share; cups is 0 when an
    // earlier call has already taken what was pending.
    void AddCups(int cups, bool withAni);
    void UpdateDiscountTimer();
    void OnClickOpen();
    void OnClickInfo();
    void OpenThisCrate();
    // The panel takes the first crate that answers true as the holder of the discount, and only
    // then reads its GetStartDiscount.
    bool CheckDiscount() const;
    void SetDiscount(bool discount);
    DateTime GetStartDiscount() const;
    void SetStartDiscount(const DateTime& start);
    bool IsCounting() const { return counting_.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CountCups(int from, int to);
    void OnStaticSlotUpdate(Events::Event& e);
    void OnTutorialOpenCrate(Events::Event& e);
    // The type is the key to the record. A kept pointer would dangle once a push_back reallocates
    // the profile's list.
    std::string crateType_;
    // Holds a value exactly while IsCounting answers true.
    std::optional<engine::RoutineId> counting_;
};
