/** @file screenshot_utils.cpp Rendering a camera into a picture, and writing it out. */
#include "core/screenshot_utils.h"

#include <stdexcept>

#include "core/console.h"
#include "core/utils/colors.h"
#include "engine/engine.h"
#include "engine/file_utils.h"
#include "engine/image_conversion.h"
#include "engine/ui/color_utility.h"

namespace ScreenshotUtils {
namespace {

// Puts back what the capture changed when it goes out of scope, on success or failure alike.
class Restore {
public:
    // Renders a camera into an off-screen target, reads the pixels back and writes them as PNG.
    // `GetImage` changes shared render state, so it first builds a `Restore`, whose constructor
    // saves the old values and whose destructor puts them back. `SaveImage` adds encoding and
    // writing, and turns exceptions into a logged `false`.
    explicit Restore(engine::Camera& camera)
        : camera_(camera.GetHandle<engine::Camera>()),
          target_(camera.targetTexture),
          active_(engine::RenderTexture::active),
          antiAliasing_(engine::Engine::Current().quality().current.antiAliasing) {}
    // A copy would restore and release a second time.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
    ~Restore() {
        // The camera may be gone by now; the other settings are still restored.
        if (engine::Camera* camera = camera_.Get()) camera->targetTexture = target_;
        engine::RenderTexture::active = active_;
        // Released after the camera and the active target have let go of it. Empty when the
        // capture failed before creating it.
        if (rendered) rendered->Release();
        engine::Engine::Current().quality().current.antiAliasing = antiAliasing_;
    }

    std::shared_ptr<engine::RenderTexture> rendered;

private:
    engine::Handle<engine::Camera> camera_;
    std::shared_ptr<engine::RenderTexture> target_;
    std::shared_ptr<engine::RenderTexture> active_;
    int antiAliasing_;
};

}  // namespace

std::shared_ptr<engine::Texture2D> GetImage(engine::Camera* camera) {
    if (!camera) throw std::invalid_argument("It's impossible to make a screenshot, <Camera> component is NULL!");
    // Must precede the changes below, because it records the values they overwrite.
    Restore restore(*camera);
    engine::Engine::Current().quality().current.antiAliasing = 2;

    // Size is read while the camera still has its own target.
    const int width = camera->pixelWidth;
    const int height = camera->pixelHeight;
    auto target = std::make_shared<engine::RenderTexture>(width, height, 24, engine::RenderTextureFormat::ARGB32);
    target->filterMode = engine::FilterMode::Trilinear;
    target->anisoLevel = 9;
    target->antiAliasing = 8;
    // Handed over before drawing, so an exception in `Render` still releases it.
    restore.rendered = target;

    engine::RenderTexture::active = target;
    target->Clear(engine::ui::ToColor32(Utils::Colors::blackclear));
    camera->targetTexture = target;
    camera->Render();

    auto texture = engine::Texture2D::Create(width, height, false, false);
    // Names no source, so the target must still be active, and the copy must be made before
    // `restore` releases it.
    engine::ReadPixels(*texture, 0, 0, width, height, 0, 0);
    return texture;
}

// Rendering, encoding and writing can each fail with a log entry and `false`, but the handler
// hears of write failures alone.
bool SaveImage(engine::Camera* camera, const std::filesystem::path& file, const WriteErrorHandler& onWriteError) {
    std::shared_ptr<engine::Texture2D> image;
    // A null camera also ends here, as `GetImage` throws for it.
    try {
        image = GetImage(camera);
    } catch (const std::exception& e) {
        Console::Error(std::string("[ScreenshotUtils] ") + e.what());
        return false;
    }
    // Encoding finishes before the file is touched, so a failure here leaves an existing picture
    // as it was.
    const auto bytes = engine::ImageConversion::EncodeToPNG(*image);
    if (!bytes) {
        Console::Error("[ScreenshotUtils] the picture of " + std::to_string(image->width) + "x" +
                       std::to_string(image->height) + " pixels cannot be encoded");
        return false;
    }
    if (!engine::WriteFileAtomic(file, *bytes)) {
        Console::Error("[ScreenshotUtils] " + file.string() + " cannot be written");
        if (onWriteError) onWriteError(file);
        return false;
    }
    return true;
}

}  // namespace ScreenshotUtils
