/** @file gzip.cpp Whole-text deflate and inflate with a bound on the output. */
#include "profile/gzip.h"

#include <zlib.h>

#include <algorithm>

namespace Gzip {
namespace {

// Packs and unpacks whole strings in memory with zlib. `Compress` needs a single call, as its
// buffer is sized for the worst case, while `Decompress` grows its buffer up to a limit and
// continues through streams that follow one another. Failures go through `Failed`, which fills the
// caller's error text if there is one and gives the empty result.
constexpr int kGzipWindow = 15 + 16;  // the largest window, with the gzip wrapper

bool IsGzipStart(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

/// The size the trailer records, so a whole text inflates without regrowing; bounded by what
/// deflate can reach from this input, since a damaged trailer may claim anything.
std::size_t InitialSize(std::string_view packed, std::size_t maxBytes) {
    constexpr std::size_t kDeflateMaxRatio = 1032;
    std::size_t recorded = 0;
    // The trailer holds the length with its lowest byte first, so reading backwards from the end
    // takes the highest byte first: 10 00 00 00 in hexadecimal gives 16. Input shorter than four
    // bytes leaves 0.
    for (int i = 1; i <= 4 && packed.size() >= 4; ++i)
        recorded = (recorded << 8) | static_cast<unsigned char>(packed[packed.size() - static_cast<std::size_t>(i)]);
    // The size is at least 1 because `Decompress` grows by doubling, and doubling 0 would never
    // make room.
    return std::clamp<std::size_t>(recorded, 1, std::max<std::size_t>(1, std::min(maxBytes, packed.size() * kDeflateMaxRatio)));
}

std::optional<std::string> Failed(std::string reason, std::string* error) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Compress(std::string_view text, std::string* error) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return Failed("zlib did not start", error);
    // `deflateBound` covers the worst case for this length, so one call with `Z_FINISH` can write
    // everything; the resize below cuts off the unused end.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return Failed("zlib stopped with code " + std::to_string(result), error);
    return out;
}

std::optional<std::string> Decompress(std::string_view packed, std::size_t maxBytes, std::string* error) {
    if (!IsGzipStart(packed)) return Failed("the bytes are not a gzip stream", error);
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) return Failed("zlib did not start", error);
    std::string out(InitialSize(packed, maxBytes), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    std::string failure;
    while (failure.empty()) {
        // The limit is tested only when the buffer is full and the stream has not ended, so a
        // single stream whose text is exactly `maxBytes` long still passes.
        if (stream.avail_out == 0) {
            if (out.size() >= maxBytes) {
                failure = "the text is longer than " + std::to_string(maxBytes >> 20) + " MiB";
                break;
            }
            const std::size_t used = out.size();
            out.resize(std::min(maxBytes, used * 2));
            // The resize may have moved the string's memory, so the output pointer is taken
            // afresh, just after the bytes already written.
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
            stream.avail_out = static_cast<uInt>(out.size() - used);
        }
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0) break;
            const std::string_view rest(reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
            // The reset leaves the input and output positions alone, so the next stream's text is
            // appended to what is there.
            if (IsGzipStart(rest)) inflateReset(&stream);
            else failure = std::to_string(rest.size()) + " bytes follow the end of the gzip stream";
        } else if (result == Z_BUF_ERROR && stream.avail_in == 0) {
            // With input left, `Z_BUF_ERROR` only means that the output is full, and the next turn
            // makes room. Without input no progress is possible, so the end of the stream is
            // missing.
            failure = "the gzip stream is cut short";
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            failure = std::string("the gzip stream is damaged (") +
                      (stream.msg ? stream.msg : "zlib code " + std::to_string(result)) + ")";
        }
    }
    // The length comes from the free room left, since `total_out` starts again from zero at each
    // `inflateReset` and would count the last stream only.
    out.erase(out.size() - stream.avail_out);
    inflateEnd(&stream);
    if (!failure.empty()) return Failed(std::move(failure), error);
    return out;
}

}  // namespace Gzip
