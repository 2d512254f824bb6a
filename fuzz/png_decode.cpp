/** @file png_decode.cpp Fuzz target: arbitrary bytes as a cached vinyl merge or vinyl image (PNG with text chunks). */
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/image_conversion.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A picture refused for its size is said in the log: millions of times in a long run.
    static const bool quiet = (engine::Log::SetSink(nullptr), true);
    (void)quiet;
    engine::Texture2D texture;
    std::map<std::string, std::string> text;
    if (engine::ImageConversion::LoadImage(texture, std::string_view(reinterpret_cast<const char*>(data), size), &text)) {
        if (texture.width <= 0 || texture.height <= 0 || texture.width > engine::ImageConversion::kMaxDecodedSide ||
            texture.pixels.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height))
            __builtin_trap();
    }
    return 0;
}
