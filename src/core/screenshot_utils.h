/** @file screenshot_utils.h Pictures of what a camera sees, in memory or as a PNG file. */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/asset.h"
#include "engine/camera.h"

namespace ScreenshotUtils {

/// The resource cache key of the prerendered picture of the race loading splash.
inline constexpr const char* SPLASH_SCREENSHOT_CACHE_KEY = "SplashScreenshot";

/// One frame rendered by the camera into a new picture the caller owns; throws
/// std::invalid_argument without a camera. The antialiasing level, the camera's target and the
/// active target are what they were afterwards, whatever happens.
std::shared_ptr<engine::Texture2D> GetImage(engine::Camera* camera);

/// Told of a picture file that cannot be written, so the caller reports it in the game's words.
using WriteErrorHandler = std::function<void(const std::filesystem::path& file)>;

/// `GetImage` written as a PNG file. False when it cannot be made or written; a file that cannot
/// be written is logged and handed to `onWriteError`.
bool SaveImage(engine::Camera* camera, const std::filesystem::path& file, const WriteErrorHandler& onWriteError = {});

}  // namespace ScreenshotUtils
