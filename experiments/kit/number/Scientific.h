#pragma once
// A finite nonzero double's decimal digits rounded to `significant` of them (the exact binary value
// correctly rounded): its sign, the digits and the decimal exponent of the first digit
// (6.666667e+00 is {false, "6666667", 0}).
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kit::number_detail {

struct Scientific {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

inline Scientific ToScientific(double value, int significant) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    Scientific s;
    s.negative = text.front() == '-';
    if (s.negative) text.remove_prefix(1);
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') s.digits.push_back(c);
    s.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return s;
}

}  // namespace kit::number_detail
