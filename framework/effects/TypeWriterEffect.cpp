#include "framework/effects/TypeWriterEffect.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/ui/Text.h"

namespace framework {

namespace {
// Byte length of the first `units` 16-bit text units of UTF-8 text. A character outside the basic
// plane counts two units and is shown whole once both are typed, so no half character shows.
size_t PrefixBytes(const std::string& s, size_t units) {
    size_t i = 0, n = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        size_t w = len == 4 ? 2 : 1;
        if (n + w > units) break;
        n += w;
        i = std::min(s.size(), i + len);
    }
    return i;
}
size_t Units(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) n += (c >> 3) == 30 ? 2 : 1;
    }
    return n;
}
}  // namespace

void TypeWriterEffect::Start() {
    auto* text = GetComponent<engine::Text>();
    if (text) {
        fullText = text->text;
        text->text = "";
    }
    StartCoroutine(ShowText());
}

engine::Routine TypeWriterEffect::ShowText() {
    const size_t units = Units(fullText);
    for (size_t i = 0; i <= units; ++i) {
        currentText = fullText.substr(0, PrefixBytes(fullText, i));
        if (auto* text = GetComponent<engine::Text>()) text->text = currentText;
        co_await engine::WaitForSeconds(delay);
    }
}

}  // namespace framework
