/*
 * Works out a skid from speed, friction and mass, and judges a typed answer against its length.
 * Series takes the distance S as an argument, normally the rounded StoppingDistance, and Judge
 * reads its text through ReadAnswer. The functions keep no state.
 */
#include "experiments/physics/work_energy/SkidArithmetic.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"

namespace Work_Power_And_Energy {

float SkidArithmetic::StoppingDistance(float U, float mue, int g) {
    float denom = mue * 2.f * static_cast<float>(g);
    // The negated test also catches NaN. For U = 20, mue = 0.5 and g = 10, denom is 10 and the
    // result 40.
    if (!(denom > 0.f)) return 0.f;
    return engine::Round(U * U / denom);
}

SkidSeries SkidArithmetic::Series(float U, float mue, int g, float mass, float S) {
    SkidSeries r;
    const float gf = static_cast<float>(g);
    float s = 0.f;
    r.S_values.push_back(s);
    for (int k = 0; k < 13; ++k) {
        s += S / 13.f;
        r.S_values.push_back(s);
    }
    for (int k = 0; k < 14; ++k) {
        // S is rounded, so the formula may not reach zero at the end: the last speed is set to 0,
        // and fabs keeps a slight overshoot from giving sqrt a negative value.
        float v = k < 13 ? std::sqrt(std::fabs(U * U - 2.f * mue * gf * r.S_values[k])) : 0.f;
        r.V_values.push_back(v);
        r.KEv_textvalues.push_back(0.5f * mass * v * v);
        r.WFv_textvalues.push_back(-(mue * mass * gf * r.S_values[k]));
    }
    float step = std::fabs(FrictionForce(mass, mue, g)) / 5.f;
    float f = 0.f;
    r.FKv_textvalues.push_back(f);
    for (int j = 0; j < 5; ++j) {
        f += step;
        r.FKv_textvalues.push_back(f);
    }
    return r;
}

std::optional<int> SkidArithmetic::ReadAnswer(const std::string& text) {
    size_t i = 0, n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Empty text, blanks and a lone sign all end here.
    if (i == n) return std::nullopt;
    long long v = 0;
    for (; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        v = v * 10 + (text[i] - '0');
        // Checked after each digit, so v cannot overflow however long the text is.
        if (v > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(negative ? -v : v);
}

AnswerCheck SkidArithmetic::Judge(const std::string& text, float S) {
    auto a = ReadAnswer(text);
    if (!a || *a < kMinAnswer || *a > kMaxAnswer) return AnswerCheck::Refused;
    float A = static_cast<float>(*a);
    // Both bounds are strict: for S = 40, 36 to 44 are right, 35 is too short and 45 too long.
    if (S - 5.f < A && A < S + 5.f) return AnswerCheck::Right;
    return A > S ? AnswerCheck::TooLong : AnswerCheck::TooShort;
}

}  // namespace Work_Power_And_Energy
