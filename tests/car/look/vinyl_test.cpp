/** @file vinyl_test.cpp Vinyl placement in the merge, the images, the live edit cycle and the merged-texture cache. */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "car/look/car.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/vinyl_compositor.h"
#include "car/look/vinyl_texture_utils.h"
#include "car_look_fixture.h"
#include "config/configurations_extensions_constants.h"
#include "config/constant_config_type.h"
#include "core/cache_manager.h"
#include "core/shader_constants.h"
#include "engine/image_conversion.h"
#include "state/global_settings.h"

namespace {

using car_look_testing::CarLookTest;
using DataModel::VinylItem;
using DataModel::VinylTargetType;
using engine::Color32;

// Builds small pictures and car records, runs them through the vinyl code and checks the pixels,
// textures and files that come out. The first two tests call VinylCompositor::Merge directly on a
// hand-made image, so a failure there points at placement or blending. The fixture tests go
// through configuration rows, car records and Car::Compile, which carry the same layers into
// materials and cache files. The last test drives CarPlaceController through a whole edit, where
// the record, the car and the edit state share objects, so its steps depend on the order they run
// in.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGrey{100, 100, 100, 255};

// 64 x 64: left half red, right half blue.
std::shared_ptr<engine::Texture2D> HalfAndHalf() {
    // Two unlike halves make a mirrored or turned picture tell itself apart from an upright one,
    // which a single colour could not do.
    auto t = engine::Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) t->pixels[static_cast<std::size_t>(y * 64 + x)] = x < 32 ? kRed : kBlue;
    return t;
}

// Pixels lie row by row, so (x, y) is at y * width + x. There is no range check, so callers must
// keep both inside the texture.
Color32 At(const engine::Texture2D& t, int x, int y) { return t.pixels[static_cast<std::size_t>(y * t.width + x)]; }

// Probes sit a few pixels inside or outside the expected edges, so filtering at a border does not
// decide a result. At scale 1 the image covers 248 to 264 on both axes with the colour change at
// 256. A Y of 512 moves it 128 pixels to a smaller row number, since rows count downwards while Y
// points up.
TEST(VinylCompositorTest, PlacementInTheTwoThousandTexelSpace) {
    struct Probe {
        int x, y;
        Color32 color;
    };
    struct Case {
        const char* what;
        VinylItem v;
        std::vector<Probe> probes;
    };
    // Fields not set here keep their defaults, and the cases rely on those drawing the image once
    // and untinted: the centre case expects grey just outside the square.
    auto item = [](float x, float y, float scale, float angle, bool flip) {
        VinylItem v;
        v.X = x, v.Y = y, v.Scale = scale, v.Angle = angle, v.Flip = flip;
        return v;
    };
    // target 512: one vinyl texel of the 2048 space is a quarter pixel, so the 64-texel image spans 16 pixels
    const std::vector<Case> cases{
        {"centre", item(0, 0, 1, 0, false), {{250, 256, kRed}, {262, 256, kBlue}, {246, 256, kGrey}, {266, 256, kGrey}, {256, 246, kGrey}}},
        {"x to the right", item(512, 0, 1, 0, false), {{378, 256, kRed}, {390, 256, kBlue}, {256, 256, kGrey}}},
        {"y up", item(0, 512, 1, 0, false), {{250, 128, kRed}, {262, 128, kBlue}, {256, 256, kGrey}}},
        {"scale 2", item(0, 0, 2, 0, false), {{242, 256, kRed}, {270, 256, kBlue}, {237, 256, kGrey}, {274, 256, kGrey}, {250, 241, kRed}, {250, 238, kGrey}}},
        {"angle 90 clockwise", item(0, 0, 1, 90, false), {{256, 250, kRed}, {256, 262, kBlue}}},
        {"flip", item(0, 0, 1, 0, true), {{250, 256, kBlue}, {262, 256, kRed}}},
    };
    const auto image = HalfAndHalf();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh merge over plain grey for each case means that any grey probe proves the layer
        // did not reach that pixel.
        const auto merged = VinylCompositor::Merge(512, kGrey, {{image, c.v}});
        for (const Probe& p : c.probes) EXPECT_EQ(At(*merged, p.x, p.y), p.color) << p.x << "," << p.y;
    }
}

TEST(VinylCompositorTest, WrapTintAndOrder) {
    const auto image = HalfAndHalf();
    VinylItem tiled;
    // Repeat tiles the whole target instead of leaving the base colour around one copy. The tile
    // is 64 / 4 = 16 pixels wide, so (10, 10) and (26, 26) fall on the same spot of the image.
    tiled.WrapMode = engine::TextureWrapMode::Repeat;
    const auto repeated = VinylCompositor::Merge(512, kGrey, {{image, tiled}});
    EXPECT_EQ(At(*repeated, 10, 10), At(*repeated, 10 + 16, 10 + 16)) << "the image repeats every 16 pixels";
    EXPECT_NE(At(*repeated, 10, 10), kGrey);

    VinylItem tinted;
    // The tint multiplies each channel: (255, 0, 0) times (0, 255, 0) leaves nothing, and so does
    // blue. With a black base the half alpha cannot lighten the result either, so both probes stay
    // black.
    tinted.ColorPaint = {0, 255, 0, 128};
    const auto green = VinylCompositor::Merge(512, {0, 0, 0, 255}, {{image, tinted}});
    EXPECT_EQ(At(*green, 250, 256), (Color32{0, 0, 0, 255})) << "red times green is black";
    EXPECT_EQ(At(*green, 262, 256), (Color32{0, 0, 0, 255}));

    auto white = engine::Texture2D::Create(64, 64);
    std::fill(white->pixels.begin(), white->pixels.end(), Color32{255, 255, 255, 255});
    VinylItem centre;
    const auto ordered = VinylCompositor::Merge(512, kGrey, {{image, centre}, {white, centre}});
    EXPECT_EQ(At(*ordered, 250, 256), (Color32{255, 255, 255, 255})) << "a later layer lies above";

    // A scale of zero, NaN or infinity gives no usable mapping from target to image. Such a layer
    // must be skipped and leave the base colour as it was.
    for (float bad : {0.0f, NAN, INFINITY}) {
        VinylItem broken;
        broken.Scale = bad;
        const auto untouched = VinylCompositor::Merge(64, kGrey, {{image, broken}});
        EXPECT_EQ(At(*untouched, 32, 32), kGrey);
    }
}

TEST_F(CarLookTest, ImagesLoadDecodedAndAMissingOneIsTransparent) {
    const auto& rows = GlobalData::Configurations->Vinyls;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const auto image = VinylTextureUtils::GetTexture(row, engine::TextureWrapMode::Clamp, false);
        EXPECT_EQ(image->width, 256);
        const auto preview = VinylTextureUtils::GetTexture(row, engine::TextureWrapMode::Repeat, true);
        EXPECT_EQ(preview->width, 64);
        int opaque = 0;
        for (const auto& p : image->pixels) opaque += p.a > 0;
        EXPECT_GT(opaque, 1000);
    }
    VinylConfig missing;
    missing.textureName = "no_such_vinyl";
    const auto transparent = VinylTextureUtils::GetTexture(missing, engine::TextureWrapMode::Clamp, false);
    // Without this check an empty pixel list would let the loop below pass without comparing
    // anything.
    ASSERT_FALSE(transparent->pixels.empty());
    for (const auto& p : transparent->pixels) EXPECT_EQ(p, (Color32{0, 0, 0, 0}));
}

TEST_F(CarLookTest, MoreLayersThanTheLimitAreDropped) {
    auto record = Record("hatch_gt");
    const int limit = ConfigurationsExtensions::GetConstantInt(DataModel::Constants::ConstantConfigType::maxVinylsCount);
    VinylItem v;
    v.Id = "vinyl_star";
    // Three layers over the limit show that the surplus is cut and that the exact limit is still
    // allowed. The warning has to name the constant, so that whoever configures it can find it.
    for (int i = 0; i < limit + 3; ++i) record.Vinyls.push_back(v);
    EXPECT_EQ(static_cast<int>(VinylTextureUtils::GetLayers(record, VinylTargetType::Body).size()), limit);
    EXPECT_NE(Joined(Warnings()).find("maxVinylsCount"), std::string::npos);
}

TEST_F(CarLookTest, GlassVinylsMergeAtTheGlassResolution) {
    auto record = Record("hatch_gt");
    VinylItem v;
    v.Id = "vinyl_circle";
    v.TargetType = VinylTargetType::Glass;
    record.Vinyls.push_back(v);
    CarVisualSettings settings;
    settings.isCreateVinylCache = false;
    Car car(record, settings);
    car.Compile();
    // Stops the test before the width is read through a null pointer. The last check of this test
    // compares pointers: the glass material must hold the very texture the car reports, not an
    // equal copy.
    ASSERT_TRUE(car.vinylTexture(VinylTargetType::Glass));
    EXPECT_EQ(car.vinylTexture(VinylTargetType::Glass)->width, 512);
    EXPECT_FALSE(car.vinylTexture(VinylTargetType::Body)) << "no body vinyls, no body merge";
    EXPECT_EQ(car.GetMaterial(DataModel::MaterialType::glass)->GetTexture(ShaderConstants::MAIN_TEX_PROP_ID), car.vinylTexture(VinylTargetType::Glass));
}

TEST_F(CarLookTest, CacheFilesHoldTheDigestOfTheirLayers) {
    auto record = Record("hatch_gt");
    VinylItem v;
    v.Id = "vinyl_star";
    record.Vinyls.push_back(v);
    CarVisualSettings settings;
    settings.bodyTextureResolution = 256;
    const auto file = VinylTextureUtils::GetVinylCacheUri(VinylTargetType::Body, "hatch_gt");
    ASSERT_TRUE(file);
    // Appending a name and taking the parent again drops a trailing slash, so the comparison holds
    // whether or not the configured folder ends with one.
    EXPECT_EQ(file->parent_path(), (std::filesystem::path(GlobalSettings::PATH_CACHE_VISUAL) / "x").parent_path());
    EXPECT_EQ(file->filename(), "hatch_gt_body.png");
    {
        // The block ends the life of this car before the file is read, so the checks below see
        // just what compiling left on disk.
        Car car(record, settings);
        car.Compile();
        ASSERT_TRUE(std::filesystem::exists(*file)) << "a compile with the cache on writes the merge";
    }
    engine::Texture2D read;
    std::map<std::string, std::string> text;
    std::ifstream in(*file, std::ios::binary);
    // Takes the file byte for byte up to the end of the stream, whitespace included. The empty
    // braces are the end iterator.
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(engine::ImageConversion::LoadImage(read, bytes, &text));
    EXPECT_EQ(read.width, 256);
    // Indexing the map creates an empty entry when the key is absent, so this one check fails for
    // a missing digest as well as for an empty one.
    EXPECT_FALSE(text[VinylTextureUtils::kDigestKey].empty());

    // another look of the same model never reads this file as its own
    auto other = record;
    // The model id alone names the file, so both looks point at the same path. When the first look
    // compiles after the second, the digest is what tells it that the stored picture belongs to
    // other layers.
    other.Vinyls.front().X = 300;
    Car second(other, settings);
    second.Compile();
    Car first(record, settings);
    first.Compile();
    EXPECT_NE(second.vinylTexture(VinylTargetType::Body)->pixels, first.vinylTexture(VinylTargetType::Body)->pixels);

    // a file that does not decode counts as missing
    std::ofstream(*file, std::ios::binary | std::ios::trunc) << "garbage";
    // The stream in the statement above is a temporary, so it has been flushed and closed before
    // this car looks for the file.
    Car third(record, settings);
    third.Compile();
    EXPECT_EQ(third.vinylTexture(VinylTargetType::Body)->pixels, first.vinylTexture(VinylTargetType::Body)->pixels);

    // no vinyls: caching deletes the file
    third.carData->Vinyls.clear();
    third.CacheVinylTextures();
    EXPECT_FALSE(std::filesystem::exists(*file));

    // The id becomes part of a file name, so one that holds a separator or steps to a parent
    // folder gets no path at all.
    for (const char* unsafe : {"../evil", "a/b", "", "..", "/abs"}) EXPECT_FALSE(VinylTextureUtils::GetVinylCacheUri(VinylTargetType::Body, unsafe)) << unsafe;
}

TEST_F(CarLookTest, TheLiveEditMergesBelowAndAboveOnceAndEndsWithTheFullMerge) {
    auto record = std::make_shared<DataModel::CarData>(Record("hatch_gt"));
    VinylItem below, edited, above;
    below.Id = "vinyl_stripes";
    edited.Id = "vinyl_star";
    edited.X = 100;
    above.Id = "vinyl_circle";
    above.X = -300;
    record->Vinyls = {below, edited, above};
    auto& place = engine().CreateObject("GarageCarPlace").AddComponent<CarPlaceController>();
    place.CreateCarSynchronously(record);
    ASSERT_TRUE(place.car);
    // This compares pointers. The car works on the same record the test holds, so edits made
    // through the record below reach the car without being handed over.
    EXPECT_EQ(place.car->carData, record);
    EXPECT_FALSE(place.car->frontLightsOn());
    EXPECT_FALSE(place.car->brakeLightsOn());

    // A reference into the record's vector: adding or removing vinyls while it is in use would
    // leave it dangling.
    VinylItem& live = record->Vinyls[1];
    place.StartEditVinyl(live);
    ASSERT_TRUE(place.editState());
    ASSERT_TRUE(place.editState()->layer);
    EXPECT_EQ(place.editState()->back->width, 2048);
    // Keeps the texture alive and its address known, so the later comparison can tell a reused
    // merge from a fresh one with equal pixels.
    const auto back = place.editState()->back;
    live.X = 600;
    live.Scale = 2;
    place.UpdateEditVinylMatrix(live);
    EXPECT_EQ(place.editState()->back, back) << "a move merges nothing again";
    EXPECT_EQ(place.editState()->layer->X, 600);
    live.ColorPaint = {10, 20, 30, 255};
    place.UpdateEditVinylColor(live);
    EXPECT_EQ(place.editState()->layer->ColorPaint, live.ColorPaint);
    // Must be taken before the edit ends, because ending it clears the edit state.
    const auto preview = place.EditPreview();

    place.EndEditVinyl(VinylTargetType::Body, false);
    EXPECT_FALSE(place.editState());
    const auto merged = place.car->vinylTexture(VinylTargetType::Body);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->pixels.size(), preview->pixels.size());
    int apart = 0;  // the front layers blended as one picture may round an edge by a level
    for (std::size_t i = 0; i < merged->pixels.size(); ++i) {
        const auto a = merged->pixels[i], b = preview->pixels[i];
        // Channels are compared one by one with a tolerance of two levels. Counting the differing
        // pixels gives one failure with a total instead of a message for each pixel.
        apart += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
    }
    EXPECT_EQ(apart, 0) << "the full merge shows what the live edit showed";
    EXPECT_EQ(CacheManager::GetObject<engine::Texture2D>(CarPlaceController::kTemporaryVinylTexture), merged);

    // taking the kept merge reuses it; recreating drops it
    place.StartEditVinyl(live);
    // Nothing changed since the last merge, so passing true here must hand back the same texture
    // object, which the next line checks by pointer.
    place.EndEditVinyl(VinylTargetType::Body, true);
    EXPECT_EQ(place.car->vinylTexture(VinylTargetType::Body), merged);
    place.RecreateVinyls();
    EXPECT_FALSE(CacheManager::ContainsKey(CarPlaceController::kTemporaryVinylTexture));

    VinylItem stranger;
    stranger.Id = "vinyl_skull";
    place.StartEditVinyl(stranger);
    ASSERT_TRUE(place.editState());
    EXPECT_FALSE(place.editState()->layer) << "a vinyl the car has no layer for only sets the edit mode";
    place.Clear();
    EXPECT_FALSE(place.car);
}

}  // namespace
