/*
 * Turns typed answers into optional numbers, compares amounts and formats them. Both readers
 * require the whole text to be consumed, so trailing characters give no value instead of a partial
 * one.
 */
#include "experiments/chemistry/mole/Answers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"
#include "experiments/kit/number/NumberFormat.h"

namespace Mole {

bool Approximately(float a, float b) {
    // Near 117 the tolerance is about 0.000117. The tiny floor matters for 0 against 0, where a
    // strict comparison with a zero tolerance would fail.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

std::optional<int> ReadWhole(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    // from_chars rejects a leading plus, so it is skipped.
    auto [p, ec] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, v);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return v;
}

std::optional<float> ReadDecimal(const std::string& text) {
    std::string t = text.starts_with('+') ? text.substr(1) : text;
    // Keeps out "inf" and "nan", which from_chars would accept.
    if (t.empty() || t.find_first_not_of("0123456789.-") != std::string::npos) return std::nullopt;
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string ScaleReading(float grams) { return engine::FormatFixed(grams, 1); }

std::string Shortest(float value) { return kit::FormatGeneral(value); }

int Band(float amount, float low, float high) { return amount <= low ? 0 : amount <= high ? 1 : 2; }

}  // namespace Mole
