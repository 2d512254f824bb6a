/** @file screenshot_test.cpp Pictures of the UI through a camera, the settings they restore and the PNG file. */
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/globals_fixture.h"
#include "core/screenshot_utils.h"
#include "engine/layer_mask.h"
#include "engine/ui/ui_builder.h"
#include "state/game_error_event.h"
#include "ui/splash_screen_controller.h"
#include "ui/terminal/ui_tree_picture.h"
#include "ui_fixture.h"

namespace {

namespace ui = engine::ui;

// Takes pictures of a small UI through a 320 by 200 camera and inspects pixels, restored settings
// and saved files. The constructor installs the UI picture renderer, creates the camera and hides
// the loading overlay, which would otherwise be in the picture. Tests add a label, call
// ScreenshotUtils and look at the image it returns or the file it writes. The renderer is static
// to Camera, so the destructor takes it out again.
class ScreenshotTest : public ui_testing::UiTest {
protected:
    ScreenshotTest() {
        UiTreePicture::Install();
        camera = &engine().CreateObject("Camera").AddComponent<engine::Camera>();
        camera->pixelWidth = 320;
        camera->pixelHeight = 200;
        Frames(2);  // the loading overlay is made at start; let it settle
        SplashScreenController::Instance()->HideImmidiately();
    }
    ~ScreenshotTest() override { engine::Camera::SetRenderer(nullptr); }

    // Counts the pixels with any alpha; each comparison adds 0 or 1.
    static int Opaque(const engine::Texture2D& image) {
        int count = 0;
        for (const auto& p : image.pixels) count += p.a != 0;
        return count;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(ScreenshotTest, ACameraThatSeesNothingGivesATransparentPicture) {
    ui::AddLabel(*ui->RegularParent(), "Hello", "Hello");
    // A mask of zero selects no layer, so the label is left out while the picture keeps the
    // camera's size.
    camera->cullingMask = 0;
    const auto image = ScreenshotUtils::GetImage(camera);
    ASSERT_EQ(image->width, 320);
    ASSERT_EQ(image->height, 200);
    EXPECT_EQ(Opaque(*image), 0);
}

TEST_F(ScreenshotTest, TheUiIsDrawnAndEverySettingIsPutBack) {
    ui::AddLabel(*ui->RegularParent(), "Hello", "Hello, racer");
    engine().quality().current.antiAliasing = 4;
    // Both textures differ in size from the camera's picture and from each other, so a target left
    // behind or swapped shows up in the comparisons below.
    auto own = std::make_shared<engine::RenderTexture>(10, 10, 0);
    camera->targetTexture = own;
    auto active = std::make_shared<engine::RenderTexture>(5, 5, 0);
    engine::RenderTexture::active = active;

    const auto image = ScreenshotUtils::GetImage(camera);
    EXPECT_EQ(Opaque(*image), 320 * 200) << "the terminal panel covers the picture";
    int ink = 0;
    // Counts pixels with a red value in the upper half, which the dark panel does not reach.
    for (const auto& p : image->pixels) ink += p.r > 128;
    EXPECT_GT(ink, 20) << "the text is drawn in light ink";
    EXPECT_EQ(engine().quality().current.antiAliasing, 4);
    EXPECT_EQ(camera->targetTexture, own);
    EXPECT_EQ(engine::RenderTexture::active, active);
    // The active texture is static and would otherwise carry over into later tests.
    engine::RenderTexture::active = nullptr;

    // Without a camera: the error, and the quality settings untouched.
    EXPECT_THROW(ScreenshotUtils::GetImage(nullptr), std::invalid_argument);
    EXPECT_EQ(engine().quality().current.antiAliasing, 4);
}

TEST_F(ScreenshotTest, SavingWritesARealPngAndAnUnwritableFolderIsAnErrorEvent) {
    // Has to exist before the failing save, as it collects the error events raised while it lives.
    testing_support::ErrorEvents errors;
    ui::AddLabel(*ui->RegularParent(), "Hello", "Hello");
    const auto file = dataFolder() / "shots" / "screen.png";
    ASSERT_TRUE(ScreenshotUtils::SaveImage(camera, file));

    // Read back with the decoder: a picture of the camera's size.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, file.c_str()));
    EXPECT_EQ(png.width, 320u);
    EXPECT_EQ(png.height, 200u);
    png_image_free(&png);

    // A "folder" that is a file cannot hold the picture.
    const auto blocker = dataFolder() / "blocker";
    std::ofstream(blocker) << "x";
    // The callback receives the path that could not be written and turns it into the error event
    // checked below.
    EXPECT_FALSE(ScreenshotUtils::SaveImage(camera, blocker / "screen.png", [](const std::filesystem::path& f) {
        RaiseFileWriteError(f, "[ScreenshotUtils]");
    }));
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].techInfo.find("screen.png"), std::string::npos);
    EXPECT_FALSE(ScreenshotUtils::SaveImage(nullptr, file)) << "no camera: refused, no crash";
}

}  // namespace
