#pragma once
// Splits at every separator and keeps empty pieces ("a,,b" gives "a", "", "b").
#include <string>
#include <vector>

namespace shell {

inline std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

}  // namespace shell
