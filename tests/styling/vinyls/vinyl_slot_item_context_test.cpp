/** @file vinyl_slot_item_context_test.cpp A vinyl list item's kind flags, pictures and click. */
#include "styling/vinyls/vinyl_slot_item_context.h"

#include <gtest/gtest.h>

#include "common/globals_fixture.h"
#include "config/configurations.h"

namespace {

using DataModel::VinylItem;
using Kind = VinylSlotItemContext::SlotItemTypes;

// The configurations are needed because a slot looks up its picture by the vinyl's id in the
// loaded rows.
class VinylSlotItemContextTest : public testing_support::GlobalsTest {
protected:
    VinylSlotItemContextTest() { GlobalData::LoadConfigurations(false, true); }
};

// The colour is an unusual one so that a tint taken from the item cannot be mistaken for white.
VinylItem SlotVinyl(const std::string& id) {
    VinylItem v;
    v.Id = id;
    v.ColorPaint = {1, 2, 3, 255};
    return v;
}

TEST_F(VinylSlotItemContextTest, ExactlyTheKindsFlagIsSetAndAVinylShowsItsPreviewAndTint) {
    struct Case {
        Kind kind;
        bool pack, category, packVinyls, vinyl;
    };
    for (const Case& c : {Case{Kind::CATEGORY_PACK, true, false, false, false}, Case{Kind::CATEGORY, false, true, false, false},
                          Case{Kind::PACK_VINYL, false, false, true, false}, Case{Kind::VINYL, false, false, false, true}}) {
        // A category slot carries a category's id in place of an image's, hence the different name
        // for that kind.
        VinylSlotItemContext slot(SlotVinyl(c.kind == Kind::CATEGORY ? "classic" : "vinyl_flame"), c.kind, {}, 3);
        EXPECT_EQ(slot.IsCategoryPackVinyls.Get(), c.pack);
        EXPECT_EQ(slot.IsCategory.Get(), c.category);
        EXPECT_EQ(slot.IsPackVinyls.Get(), c.packVinyls);
        EXPECT_EQ(slot.IsVinyl.Get(), c.vinyl);
        EXPECT_FALSE(slot.IsEmpty.Get());
        EXPECT_FALSE(slot.IsHolded.Get());
        EXPECT_EQ(slot.indexChield, 3);
        EXPECT_EQ(slot.Side, DataModel::VinylSideType::Full);
    }
    VinylSlotItemContext vinyl(SlotVinyl("vinyl_flame"), Kind::VINYL, {}, 0);
    EXPECT_TRUE(vinyl.VinylTexture.Get());
    EXPECT_EQ(vinyl.VinylColor.Get(), (engine::Color32{1, 2, 3, 255}));
    VinylSlotItemContext unknown(SlotVinyl("vinyl_gone"), Kind::VINYL, {}, 0);
    EXPECT_TRUE(unknown.VinylTexture.Get()) << "an id without a row shows the loader's placeholder";
    // Without an item the slot is empty and has no picture at all, unlike an unknown id, which
    // still gets the placeholder.
    VinylSlotItemContext empty(std::nullopt, Kind::VINYL, {}, -1);
    EXPECT_TRUE(empty.IsEmpty.Get());
    EXPECT_FALSE(empty.VinylTexture.Get());
}

// Five images meet four picture fields. All five stay in packVinyls, but Vinyl is left on the
// fourth, vinyl_arrow, the last one shown, and not on vinyl_skull.
TEST_F(VinylSlotItemContextTest, APackShowsItsFirstFourImagesInOrderAndEndsOnTheLast) {
    std::vector<VinylItem> pack{SlotVinyl("vinyl_flame"), SlotVinyl("vinyl_star"), SlotVinyl("vinyl_circle"), SlotVinyl("vinyl_arrow"),
                                SlotVinyl("vinyl_skull")};
    VinylSlotItemContext slot(pack, Kind::PACK_VINYL, {}, -1);
    EXPECT_EQ(slot.packVinyls.size(), 5u);
    for (const auto* picture : {&slot.VinylTexture, &slot.VinylTexture2, &slot.VinylTexture3, &slot.VinylTexture4})
        EXPECT_TRUE(picture->Get());
    EXPECT_EQ(slot.Vinyl.Get()->Id, "vinyl_arrow");
    // The second picture stays white although its item has a colour of its own, so a pack's
    // preview does not take that tint.
    EXPECT_EQ(slot.VinylColor2.Get(), VinylSlotItemContext::kWhite);
}

TEST_F(VinylSlotItemContextTest, AHeldSlotDoesNotCallItsClick) {
    int clicks = 0;
    VinylSlotItemContext slot(SlotVinyl("vinyl_flame"), Kind::VINYL, [&clicks](VinylSlotItemContext&) { ++clicks; }, 0);
    slot.OnSelect();
    EXPECT_EQ(clicks, 1);
    // The click before this shows that the callback works, so the count staying at one is due to
    // the held flag alone.
    slot.IsHolded = true;
    slot.OnSelect();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
