/** @file text_formatters.cpp Upper-casing of UTF-8 text and the formatter's binding. */
#include "engine/ui/text_formatters.h"

namespace engine::ui {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1, but for the division sign
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;             // а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;             // ѐ..џ
    return c;
}

}  // namespace

std::string ToUpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Two-byte sequences cover every letter changed here; anything else is copied as it is.
        if ((b & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            AppendUtf8(out, Upper(c));
            ++i;
        } else if (b < 0x80) {
            out += static_cast<char>(Upper(b));
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

void UpperCaseFormatter::RebindArgument() {
    binding_.Unbind();
    if (!IsActiveAndEnabled()) return;
    binding_.Bind(gameObject(), argument.path, argument.source.Get(), [this](const BindableValue& v) {
        value_ = ToUpperText(v.ToText());
        Publish();
    });
}

}  // namespace engine::ui
