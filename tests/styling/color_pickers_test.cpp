/** @file color_pickers_test.cpp The colour rules, the free picker and the preset strip. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "engine/ui/ui_builder.h"
#include "profile/car_data.h"
#include "styling/hsv_color_panel.h"
#include "styling/presets_color_panel.h"
#include "styling/style_color_utils.h"
#include "tutorial/color_item.h"

namespace {

namespace ui = engine::ui;
using StyleColorUtils::ToByte;

// Scaling to a byte and to a percent label has to settle ties and out-of-range input. The cases
// include exact ties, since a tie is where rounding halves to even parts from rounding halves up.
TEST(StyleColorRules, FloatsBecomeBytesAndLabelsRoundingHalvesToEven) {
    struct Case {
        float value;
        int byte;
    };
    // 0.5 scales to 127.5, a tie that goes to the even 128. 1.2 and -0.1 lie outside 0 to 1 and
    // end at 255 and 0 instead of wrapping round the byte.
    for (const Case& c : std::vector<Case>{{0.5f, 128}, {127.0f / 255, 127}, {1.2f, 255}, {-0.1f, 0}, {1, 255}, {0, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToByte(c.value), c.byte);
    }
    // In percent both inputs are ties: 12.5 goes down to the even 12 and 37.5 goes up to the even
    // 38. Rounding halves up would give 13 for the first, and rounding them down would give 37 for
    // the second.
    EXPECT_EQ(StyleColorUtils::Label(0.125f), "12");
    EXPECT_EQ(StyleColorUtils::Label(0.375f), "38");
    EXPECT_EQ(StyleColorUtils::Label(1), "100");
    // 198 is hexadecimal C6 and 40 is 28. The preset strip compares this text with the configured
    // one, so its letter case decides whether a preset is found.
    EXPECT_EQ(StyleColorUtils::ToHexRGB({198, 40, 40, 7}), "C62828") << "alpha ignored, upper case";
}

// Converts to HSV and back for the three primaries, a mixed colour and a grey. The grey has
// saturation 0, so whatever hue it is given must not tint the result.
TEST(StyleColorRules, HexconeHsvRoundTripsAndHueEndsAreRed) {
    const std::vector<ui::Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0.8f, 0.6f, 0.2f, 1}, {0.3f, 0.3f, 0.3f, 1}};
    for (const ui::Color& c : colours) {
        const auto hsv = StyleColorUtils::ToHsv(c);
        const ui::Color back = StyleColorUtils::FromHsv(hsv.h, hsv.s, hsv.v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    // Hue runs from 0 to 1 with both ends included, so a slider pushed fully right has to come
    // back to red rather than fall past the last sector of the circle.
    const ui::Color one = StyleColorUtils::FromHsv(1, 1, 1);
    EXPECT_EQ(StyleColorUtils::ToColor32(one), (engine::Color32{255, 0, 0, 255}));
}

// Builds a picker by hand from sliders, labels and an image, and counts how often it raises
// colorChanged. The tests move the sliders through SetValue, as a player's move would.
class PickerTest : public testing_support::GlobalsTest {
protected:
    PickerTest() {
        auto& root = engine().CreateObject("Picker");
        root.AddComponent<ui::RectTransform>();
        engine().BeginBuild();
        // The panel is created between BeginBuild and EndBuild, and its handles are filled before
        // EndBuild, so it has its controls by the time the build is closed.
        picker = &root.AddComponent<HSVColorPanel>();
        picker->hueSlider = ui::AddSlider(root, "Hue", "Hue").GetHandle<ui::Slider>();
        picker->saturationSlider = ui::AddSlider(root, "Saturation", "Saturation").GetHandle<ui::Slider>();
        picker->valueSlider = ui::AddSlider(root, "Value", "Value").GetHandle<ui::Slider>();
        picker->alphaSlider = ui::AddSlider(root, "Opacity", "Opacity").GetHandle<ui::Slider>();
        picker->boxSlider = ui::AddBoxSlider(root, "Box", "Saturation and value").GetHandle<ui::BoxSlider>();
        picker->hueTextValue = ui::AddLabel(root, "HueText").GetHandle<ui::Text>();
        picker->satTextValue = ui::AddLabel(root, "SatText").GetHandle<ui::Text>();
        picker->boxSliderImage = ui::AddPanel(root, "Square").AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
        engine().EndBuild();
        // Subscribed after EndBuild, so the count covers what the tests do and leaves out anything
        // raised during set-up.
        picker->colorChanged.AddListener([this] { ++raised; });
    }
    HSVColorPanel* picker = nullptr;
    int raised = 0;
};

TEST_F(PickerTest, ShowingAColourRaisesNothingAndEachPlayerMoveRaisesOnce) {
    // The largest channel is 0.5 and the smallest 0.25, so value is 0.5, saturation is (0.5 -
    // 0.25) / 0.5 = 0.5, and red as the largest with equal green and blue gives hue 0.
    picker->SetCurrentColor({0.5f, 0.25f, 0.25f, 0.6f});
    EXPECT_EQ(raised, 0);
    EXPECT_NEAR(picker->hueSlider->value(), 0, 1e-6f);
    EXPECT_NEAR(picker->saturationSlider->value(), 0.5f, 1e-6f);
    EXPECT_NEAR(picker->valueSlider->value(), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(picker->alphaSlider->value(), 0.6f);
    EXPECT_EQ(picker->boxSlider->x(), picker->saturationSlider->value()) << "the marker follows, silently";
    EXPECT_EQ(picker->satTextValue->text, "50");

    picker->hueSlider->SetValue(0.25f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(picker->hueTextValue->text, "25");
    // One move of the square changes saturation and value together but counts as one change. If
    // the sliders it updates raised in turn, the count would jump by more than one.
    picker->boxSlider->SetValue(0.4f, 0.7f);
    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(picker->saturationSlider->value(), 0.4f) << "the square moves the sliders without raising again";
    EXPECT_FLOAT_EQ(picker->valueSlider->value(), 0.7f);
    // The link also runs the other way: the value slider moves the square's y, again with a single
    // raise.
    picker->valueSlider->SetValue(0.9f);
    EXPECT_EQ(raised, 3);
    EXPECT_FLOAT_EQ(picker->boxSlider->y(), 0.9f);
    picker->alphaSlider->SetValue(0.3f);
    EXPECT_EQ(raised, 4);

    // The colour is put together from the last positions: hue 0.25, saturation 0.4 from the
    // square, value 0.9 and alpha 0.3. Converting it back to HSV shows that no later move
    // disturbed an earlier one.
    const ui::Color c = picker->GetCurrentColor();
    EXPECT_FLOAT_EQ(c.a, 0.3f) << "opacity is the alpha";
    const auto hsv = StyleColorUtils::ToHsv(c);
    EXPECT_NEAR(hsv.h, 0.25f, 1e-5f);
    EXPECT_NEAR(hsv.s, 0.4f, 1e-5f);
    EXPECT_NEAR(hsv.v, 0.9f, 1e-5f);
}

TEST_F(PickerTest, TexturesAreMadeOnTheProcessorWithRowZeroAtTheBottom) {
    // The hue strip exists before a colour has been set, as it does not depend on the current one.
    ASSERT_TRUE(picker->hueTexture());
    EXPECT_EQ(picker->hueTexture()->width, 100);
    EXPECT_EQ(picker->hueTexture()->height, 1);
    EXPECT_EQ(picker->hueTexture()->pixels[0], (engine::Color32{255, 0, 0, 255})) << "hue 0 is red";
    picker->SetCurrentColor({0, 0, 1, 1});
    auto square = picker->boxTexture();
    ASSERT_TRUE(square);
    EXPECT_EQ(picker->boxSliderImage->texture, square);
    ASSERT_EQ(square->pixels.size(), 100u * 100u);
    // Index 9900 starts the last stored row, where value is 0. Index 99 ends the first stored row,
    // where saturation and value are at their highest, so the pixel list runs from bright to dark.
    EXPECT_EQ(square->pixels[99 * 100], (engine::Color32{0, 0, 0, 255})) << "bottom left: value 0";
    const engine::Color32 topRight = square->pixels[99];  // saturation and value 0.99 of blue
    // Value 0.99 gives blue 0.99 * 255 = 252.45, and the other channels 0.99 * (1 - 0.99) * 255 =
    // 2.5. The tolerance of 1 absorbs the rounding.
    EXPECT_NEAR(topRight.r, 3, 1);
    EXPECT_NEAR(topRight.g, 3, 1);
    EXPECT_NEAR(topRight.b, 252, 1);
    // Blue has hue 2/3, so 0 is a real change. Code that kept the earlier texture has to ask
    // boxTexture() again afterwards.
    picker->hueSlider->SetValue(0);
    EXPECT_NE(picker->boxTexture(), square) << "a hue change makes a new square";
}

// Sets up a strip of four presets over a car whose single material, the body, is painted "Blue",
// which is index 3 of the presets.
class PresetsTest : public testing_support::GlobalsTest {
protected:
    PresetsTest() {
        ColorItem::RegisterTemplate();
        auto& root = engine().CreateObject("Presets");
        root.AddComponent<ui::RectTransform>();
        panel = &root.AddComponent<PresetsColorPanel>();
        panel->previewParent = ui::AddPanel(root, "Swatches").GetHandle();
        panel->colorChanged.AddListener([this] { ++raised; });
        car = std::make_shared<DataModel::CarData>();
        car->Materials.push_back({DataModel::MaterialType::body, DataModel::PaintType::Metallic, {"Blue"}});
        // "Red" and "Lower" spell the same colour in different letter case, which shows that the
        // lookup by colour compares text and not channel values.
        presets = {Preset("White", "F2F2F2"), Preset("Red", "C62828"), Preset("Lower", "c62828"), Preset("Blue", "1565C0")};
    }
    static PaintConfig Preset(const std::string& id, const std::string& color) {
        PaintConfig p;
        p.id = id;
        p.color = color;
        p.specColor = "333333";
        return p;
    }
    // Reads the first paint id of the first material, so the paint list must not be empty when it
    // is called.
    std::string FirstPaint() const { return car->Materials[0].Paints[0]; }
    PresetsColorPanel* panel = nullptr;
    std::shared_ptr<DataModel::CarData> car;
    std::vector<PaintConfig> presets;
    int raised = 0;
};

TEST_F(PresetsTest, TheStripMarksTheMaterialsPaintAndWritesWhatIsChosen) {
    // The starting index comes from looking up the material's paint id among the presets: "Blue"
    // is the fourth, hence 3.
    panel->Initialize({car, DataModel::MaterialType::body}, presets);
    EXPECT_EQ(panel->previewItemIndex, 3);
    panel->OnIndexSelectedHandler(3);
    EXPECT_EQ(raised, 0) << "the selected swatch again changes nothing";
    panel->NextButtonHandler();
    EXPECT_EQ(panel->previewItemIndex, 0) << "next wraps";
    EXPECT_EQ(FirstPaint(), "White");
    EXPECT_EQ(raised, 1);
    panel->PrevButtonHandler();
    EXPECT_EQ(panel->previewItemIndex, 3) << "previous from the first is the last";

    // The colour becomes the text C62828 and is searched for in the strip. A hit selects the
    // preset and writes its id to the material, just as the buttons do.
    panel->SetCurrentColor(StyleColorUtils::ToColor({198, 40, 40, 255}));
    EXPECT_EQ(panel->previewItemIndex, 1) << "the upper-case preset matches, the lower-case one never";
    EXPECT_EQ(FirstPaint(), "Red");
    ASSERT_TRUE(panel->GetCurrentPreset());
    EXPECT_EQ(panel->GetCurrentPreset()->id, "Red");
    const int before = raised;
    // 010203 is not in the strip, so the selection is dropped while the car keeps the paint it
    // had.
    panel->SetCurrentColor(StyleColorUtils::ToColor({1, 2, 3, 255}));
    EXPECT_EQ(panel->previewItemIndex, -1);
    EXPECT_EQ(panel->GetCurrentPreset(), nullptr);
    EXPECT_EQ(raised, before) << "no match: nothing raised";
    EXPECT_EQ(FirstPaint(), "Red");
}

TEST_F(PresetsTest, UnknownPaintStartsUnselectedAndAnEmptyStripDoesNothing) {
    car->Materials[0].Paints = {"Nothing"};
    panel->Initialize({car, DataModel::MaterialType::body}, presets);
    EXPECT_EQ(panel->previewItemIndex, -1);
    // From -1 the step lands on 0, so an unselected strip starts at its first swatch.
    panel->NextButtonHandler();
    EXPECT_EQ(panel->previewItemIndex, 0);
    // With no presets there is no index to wrap to, so both buttons must return early. The paint
    // written by the step before stays on the car.
    panel->Initialize({car, DataModel::MaterialType::body}, {});
    panel->NextButtonHandler();
    panel->PrevButtonHandler();
    EXPECT_EQ(panel->previewItemIndex, -1);
    EXPECT_EQ(FirstPaint(), "White");

    car->Materials[0].Paints.clear();  // a saved record may hold no paint ids
    panel->Initialize({car, DataModel::MaterialType::body}, presets);
    panel->NextButtonHandler();
    // An assertion and not an expectation, because FirstPaint indexes the list and must not run on
    // an empty one.
    ASSERT_EQ(car->Materials[0].Paints.size(), 1u) << "grown before the write";
    EXPECT_EQ(FirstPaint(), "White");
}

}  // namespace
