#include "shell/DottedVersion.h"

#include <charconv>

namespace shell {

std::optional<DottedVersion> DottedVersion::Parse(const std::string& text) {
    DottedVersion v;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const size_t end = dot == std::string::npos ? text.size() : dot;
        if (end == start) return std::nullopt;
        unsigned long n = 0;
        auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, n);
        if (ec != std::errc() || ptr != text.data() + end) return std::nullopt;
        v.parts.push_back(n);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return v;
}

std::string DottedVersion::ToString() const {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? "." : "") + std::to_string(parts[i]);
    return s;
}

}  // namespace shell
