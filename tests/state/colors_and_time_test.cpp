/** @file colors_and_time_test.cpp Colour texts, the named colours, pixel operations, time texts and the field of view. */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/stage_colors.h"
#include "core/utils/color_utils.h"
#include "core/utils/colors.h"
#include "core/utils/math_utils.h"
#include "core/utils/time_utils.h"
#include "state/global_settings.h"

namespace {

using engine::ui::Color;

// Checks colour parsing, the named colour table, pixel arrays, time texts, camera view and stage
// colours against tables of worked values. Expected colours are written as bytes and divided by
// 255 into channels from 0 to 1, then mostly compared with a small tolerance, since equal colours
// can be reached by different arithmetic. The plain colour tests need no setup. The others run on
// the globals fixture, because they read localised unit names, the device's screen size or the
// global configuration, and a test sets such state before the call that reads it.
Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// The tolerance is far below one byte step, 1/255 or about 0.0039, so colours that differ by a
// single step in one channel still fail.
void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6) << what;
}

TEST(ColorUtilsTest, HexTextsReadWithOrWithoutHashAndBadOnesAreOpaqueBlack) {
    struct Case { const char* text; Color expected; };
    // Short forms double each digit: abc reads as aa, bb, cc, and f008 as ff, 00, 00 with alpha
    // 88. Six digits give full alpha, and eight carry it in the last pair. One leading hash is
    // allowed; a second one, seven digits or a letter past f give opaque black.
    const std::vector<Case> cases{
        {"ff0000", Bytes(255, 0, 0)},          {"#00FF00", Bytes(0, 255, 0)},
        {"0000ff80", Bytes(0, 0, 255, 128)},   {"abc", Bytes(0xaa, 0xbb, 0xcc)},
        {"#f008", Bytes(255, 0, 0, 0x88)},     {"zz", Bytes(0, 0, 0)},
        {"", Bytes(0, 0, 0)},                  {"##ff0000", Bytes(0, 0, 0)},
        {"ff00000", Bytes(0, 0, 0)},           {"12345g", Bytes(0, 0, 0)},
    };
    for (const Case& c : cases) {
        // Both readers share one expectation, so the RGB one keeps alpha as well: 0000ff80 gives
        // 128/255 through either.
        ExpectColor(Utils::ColorUtils::HexToColorRGB(c.text), c.expected, c.text);
        ExpectColor(Utils::ColorUtils::HexToColorRGBA(c.text), c.expected, c.text);
    }
}

TEST(ColorsTest, TheTableHoldsTheWebColoursAndItsOwnFive) {
    const auto& all = Utils::Colors::All();
    ASSERT_EQ(all.size(), 145u);
    // A set drops repeats, so matching the table's size proves that the names are unique. The
    // views point into the table's own names.
    std::set<std::string_view> names;
    for (const auto& [name, color] : all) names.insert(name);
    EXPECT_EQ(names.size(), 145u) << "no name twice";
    // The first and last names pin the order of the table, which a count alone would not.
    EXPECT_EQ(all.front().first, "fuchsia");
    EXPECT_EQ(all.back().first, "blackclear");

    // Web colour values as published, and the five that differ.
    struct Case { const Color& color; Color expected; const char* name; };
    // The clear colours keep their red, green and blue and have just the alpha at zero, which
    // matters when a fade blends between them and an opaque colour.
    const std::vector<Case> cases{
        {Utils::Colors::crimson, Bytes(220, 20, 60), "crimson"},
        {Utils::Colors::rosybrown, Bytes(188, 143, 143), "rosybrown"},
        {Utils::Colors::lightgoldenrodyellow, Bytes(250, 250, 210), "lightgoldenrodyellow"},
        {Utils::Colors::mediumspringgreen, Bytes(0, 250, 154), "mediumspringgreen"},
        {Utils::Colors::tan, Bytes(210, 180, 140), "tan"},
        {Utils::Colors::grey, Bytes(128, 128, 128), "grey"},
        {Utils::Colors::whitesmoke, Bytes(240, 240, 240), "whitesmoke"},
        {Utils::Colors::grayclear, Bytes(136, 136, 136, 0), "grayclear"},
        {Utils::Colors::whiteclear, Bytes(255, 255, 255, 0), "whiteclear"},
        {Utils::Colors::blacksmoke, Bytes(15, 15, 15), "blacksmoke"},
        {Utils::Colors::blackclear, Bytes(0, 0, 0, 0), "blackclear"},
    };
    for (const Case& c : cases) ExpectColor(c.color, c.expected, c.name);
    for (const auto& [name, color] : all) {
        // Transparency is allowed only where the name says clear; any other entry must be fully
        // opaque.
        if (name.find("clear") == std::string_view::npos) {
            EXPECT_FLOAT_EQ(color->a, 1) << name;
        }
    }

    // Stricter than the reader in ColorUtils: no hash and no short forms. The last text is eight
    // characters long but has only seven digits, so checking the length alone would let it
    // through.
    EXPECT_TRUE(Utils::Colors::HexToColorRGBA("ff000080"));
    EXPECT_FALSE(Utils::Colors::HexToColorRGBA("ff0000")) << "exactly eight digits";
    EXPECT_FALSE(Utils::Colors::HexToColorRGBA("#ff00008"));
}

TEST(ColorUtilsTest, PixelArraysAreReadWrittenBlendedAndTurned) {
    // 3 wide, 2 high: a b c / d e f.
    const Color a = Bytes(1, 0, 0), b = Bytes(2, 0, 0), c = Bytes(3, 0, 0), d = Bytes(4, 0, 0),
                e = Bytes(5, 0, 0), f = Bytes(6, 0, 0);
    std::vector<Color> pixels{a, b, c, d, e, f};
    // Pixels lie row by row, so column 2 of row 1 at width 3 is index 1 * 3 + 2 = 5, the last one.
    EXPECT_EQ(Utils::ColorUtils::GetColor(pixels, 2, 1, 3), f);
    // Column 3 of row 0 would compute to index 3, a valid element holding d. The column must
    // therefore be checked against the width, not just the index against the size.
    EXPECT_EQ(Utils::ColorUtils::GetColor(pixels, 3, 0, 3), (Color{0, 0, 0, 0})) << "outside";
    EXPECT_EQ(Utils::ColorUtils::GetColor(pixels, 0, 2, 3), (Color{0, 0, 0, 0})) << "outside";
    Utils::ColorUtils::SetColor(pixels, 0, 1, 3, a);
    EXPECT_EQ(pixels[3], a);
    Utils::ColorUtils::SetColor(pixels, 5, 5, 3, a);  // ignored
    // Undoes the write above, so that the turn below works on six distinct pixels.
    pixels[3] = d;

    // Turned a quarter: 2 wide, 3 high; the right column (c, f) becomes the top row.
    EXPECT_EQ(Utils::ColorUtils::FlipRight(pixels, 3, 2), (std::vector<Color>{c, f, b, e, a, d}));
    // Four by two needs eight pixels and there are six; the answer is an empty list, not a partly
    // filled one.
    EXPECT_TRUE(Utils::ColorUtils::FlipRight(pixels, 4, 2).empty()) << "too few pixels";

    std::vector<Color> base{Bytes(255, 0, 0), Bytes(255, 0, 0)};
    const std::vector<Color> over{{0, 0, 1, 0.5f}, {0, 1, 0, 0}};
    // The composite's alpha is the weight, and base is changed in place. At 0.5 red falls from 1
    // to 0.5 and blue rises to 0.5; alpha is blended too, from 1 towards 0.5, giving 0.75. At
    // weight 0 the composite's green has no effect.
    Utils::ColorUtils::LerpColors(base, over, 2, 1);
    ExpectColor(base[0], {0.5f, 0, 0.5f, 0.75f}, "half way to blue");
    ExpectColor(base[1], Bytes(255, 0, 0), "a transparent composite leaves the base");
}

class TimeAndScreenTest : public testing_support::GlobalsTest {};

TEST_F(TimeAndScreenTest, TimerTextsInBothFormats) {
    using Utils::TimerFormat;
    // The long long factors keep the sum in 64 bits, and units may overflow: 75 minutes reads as
    // 01:15:00.
    auto span = [](int h, int m, int s) { return TimeSpan::FromSeconds(h * 3600LL + m * 60LL + s); };
    struct Case { TimeSpan span; const char* hms; const char* ms; };
    // The short format folds hours into minutes, so 1:02:03 becomes 62:03 and 100 hours become
    // 6000 minutes. Two digits are a minimum, not a limit. The extra half second is dropped, not
    // rounded up.
    const std::vector<Case> cases{
        {span(1, 2, 3), "01:02:03", "62:03"}, {span(0, 75, 0), "01:15:00", "75:00"},
        {span(0, 0, 0), "00:00:00", "00:00"}, {span(100, 0, 59), "100:00:59", "6000:59"},
        {span(0, 0, 9) + TimeSpan{TimeSpan::TicksPerSecond / 2}, "00:00:09", "00:09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::TimeUtils::ToTimerString(c.span, TimerFormat::HMS), c.hms);
        EXPECT_EQ(Utils::TimeUtils::ToTimerString(c.span, TimerFormat::MS), c.ms);
    }
    // A value outside the enum must not fall into either format.
    EXPECT_EQ(Utils::TimeUtils::ToTimerString(span(1, 0, 0), static_cast<TimerFormat>(7)), "");
}

TEST_F(TimeAndScreenTest, LowTextsKeepTheTwoUnitsThatMatter) {
    // The unit names come from the localisation itself, so the expected texts hold in whichever
    // language is loaded.
    const std::string d = LocalizationManager::Get("day"), h = LocalizationManager::Get("hour"),
                      m = LocalizationManager::Get("minute"), s = LocalizationManager::Get("second");
    auto span = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(((days * 24LL + hours) * 60 + minutes) * 60 + seconds);
    };
    struct Case { TimeSpan span; std::string text; };
    // The largest unit comes with the one below it, and smaller ones are dropped. A zero minute or
    // second is left out, but a zero hour stays beside days: one day and a second gives 0 hours,
    // as do three full days. Exactly one day is the exception and stands alone.
    const std::vector<Case> cases{
        {span(1, 5, 7, 0), "1" + d + " 5" + h},  {span(1, 0, 0, 0), "1" + d},
        {span(1, 0, 0, 1), "1" + d + " 0" + h},  {span(3, 0, 0, 0), "3" + d + " 0" + h},
        {span(0, 2, 5, 9), "2" + h + " 5" + m},  {span(0, 2, 0, 9), "2" + h},
        {span(0, 0, 3, 4), "3" + m + " 4" + s},  {span(0, 0, 3, 0), "3" + m},
        {span(0, 0, 0, 59), "59" + s},           {span(0, 0, 0, 0), "0" + s},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::TimeUtils::ToLowString(c.span, {d, h, m, s}), c.text) << c.span.Ticks;
}

TEST_F(TimeAndScreenTest, InstantsCompareInUtc) {
    const DateTime utc = *DateTime::FromParts(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc);
    const DateTime later = utc + TimeSpan::FromSeconds(1);
    EXPECT_LT(Utils::TimeUtils::CompareToInUtc(utc, later), 0);
    EXPECT_GT(Utils::TimeUtils::CompareToInUtc(later, utc), 0);
    EXPECT_EQ(Utils::TimeUtils::CompareToInUtc(utc, utc), 0);
    // Comparing clock fields alone would pass only on a machine whose zone has no offset; the same
    // instant in both kinds must compare equal in any zone.
    const DateTime local = *DateTime::FromParts(2024, 3, 5, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(Utils::TimeUtils::CompareToInUtc(local, local.ToUniversalTime()), 0);
}

TEST_F(TimeAndScreenTest, FieldOfViewFollowsTheScreenShape) {
    struct Case { int width, height; float fov, expected; };
    // 1.776199 is the ratio the views were laid out for.
    const std::vector<Case> cases{{1920, 1080, 60, 60 * 1.776199f / (1920.f / 1080)},
                                  {1024, 768, 60, 60 * 1.776199f * 768 / 1024},
                                  {2400, 1080, 45, 45 * 1.776199f * 1080 / 2400}};
    for (const Case& c : cases) {
        engine().device().screenWidth = c.width;
        engine().device().screenHeight = c.height;
        EXPECT_NEAR(Utils::MathUtils::AdjustCameraFovToScreenRatio(c.fov, GlobalSettings::GetScreenRatio()), c.expected, 1e-3);
    }
    // The width is still 2400 from the last case, so the missing height alone selects the default
    // ratio, 1000/563 or about 1.7762, which leaves the view at about 60.
    engine().device().screenHeight = 0;
    EXPECT_NEAR(Utils::MathUtils::AdjustCameraFovToScreenRatio(60, GlobalSettings::GetScreenRatio()), 60 * 1.776199f / (1000.f / 563), 1e-3)
        << "no screen height: the default shape";
}

TEST_F(TimeAndScreenTest, StageColoursComeFromTheConstant) {
    // The load refuses a colour that does not read, so the reader's fallback is fed directly.
    auto config = std::make_shared<Configurations>();
    // Stage n reads entry n - 1 of the comma-separated list. The outer spaces test the trimming,
    // and the unreadable third entry keeps its place, so stage 4 still finds the fourth colour.
    config->Constants_dic["carStageColor"] = " 9E9E9E,66BB6A,zz,FFCA28 ";
    GlobalData::Configurations = config;
    ExpectColor(Utils::Colors::GetStageColor(1), Bytes(0x9E, 0x9E, 0x9E), "stage 1");
    ExpectColor(Utils::Colors::GetStageColor(2), Bytes(0x66, 0xBB, 0x6A), "stage 2");
    ExpectColor(Utils::Colors::GetStageColor(3), Bytes(0, 0, 0), "a colour that does not read");
    ExpectColor(Utils::Colors::GetStageColor(4), Bytes(0xFF, 0xCA, 0x28), "stage 4, trimmed");
    // Stages on either side of the list give opaque black, the same as a colour that does not
    // read.
    ExpectColor(Utils::Colors::GetStageColor(5), Bytes(0, 0, 0), "past the list");
    ExpectColor(Utils::Colors::GetStageColor(0), Bytes(0, 0, 0), "before the list");
}

}  // namespace
