/** @file scramble.cpp The character shift and the UTF-8/UTF-16 conversions it needs. */
#include "profile/scramble.h"

namespace SecurityUtils {

// Shifts text one UTF-16 unit at a time, with an optional XOR against a repeating mixing text, and
// converts between UTF-8 and UTF-16 around it. Scrambling applies XOR and then adds the shift;
// undoing subtracts the shift and then applies XOR, so both directions need the same shift and
// mixing. An empty mixing text leaves the shift alone at work. The conversions replace ill-formed
// input instead of failing, so they have no error result.
std::u16string Change(std::u16string_view text, std::int16_t shift, std::u16string_view mixing, bool scramble) {
    std::u16string result;
    result.reserve(text.size());
    std::size_t position = 0;
    for (const char16_t c : text) {
        const char16_t mix = mixing.empty() ? u'\0' : mixing[position];
        // Wider than 16 bits, so a sum above 65535 or below 0 can be seen before it is wrapped.
        int d = c;
        if (scramble && !mixing.empty()) d ^= mix;
        d += scramble ? shift : -shift;
        // With a shift of 3, 65534 becomes 65537 and wraps to 2; undoing gives 2 - 3 = -1, which
        // wraps back to 65534. A modulus of 65536 would give 1 and no longer match stored text.
        if (d > 65535) d -= 65535;
        else if (d < 0) d += 65535;
        if (!scramble && !mixing.empty()) d ^= mix;
        result.push_back(static_cast<char16_t>(d));
        if (!mixing.empty() && ++position == mixing.size()) position = 0;
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length: 0xE2 >> 4 is 0xE, hence 3. A stray
        // continuation byte gets 0, which marks it as ill-formed.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool ok = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are ill-formed.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // Indexed by length: the bytes C0 80 decode to 0, below the 0x80 that two bytes must
        // reach, and are refused.
        if (ok && (cp < kMinimum[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
        if (!ok) {
            out.push_back(u'\uFFFD');
            // Skips one byte, not the claimed length, so valid text after a broken lead byte is
            // kept. A cut-off E2 82 gives two replacement characters.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // The bound is tested before the next unit is read, so a high surrogate at the end falls
        // through to the replacement.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC becomes E2 82 AC: four bits, then six, then six.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace SecurityUtils
