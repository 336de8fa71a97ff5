#pragma once
// The numbers of one car skidding run: the stopping distance S = U²/(2μg) rounded to the nearest
// whole number (halves to the even neighbour, in single precision), the friction force, the
// sampled series the graphs draw, and the rule that judges a typed answer.
#include <optional>
#include <string>
#include <vector>

namespace Work_Power_And_Energy {

struct SkidSeries {
    std::vector<float> S_values;        // 14 skid distances, s_k = k * S / 13
    std::vector<float> V_values;        // 14 speeds, v_13 = 0
    std::vector<float> KEv_textvalues;  // kinetic energy at each sample
    std::vector<float> WFv_textvalues;  // work done by friction up to each sample
    std::vector<float> FKv_textvalues;  // 6 force scale points, 0 .. |FK|
};

enum class AnswerCheck { Refused, Right, TooLong, TooShort };

class SkidArithmetic {
  public:
    static constexpr int kMinAnswer = 11;    // answers of 10 or less are refused
    static constexpr int kMaxAnswer = 2999;  // answers of 3000 or more are refused

    static float StoppingDistance(float U, float mue, int g);
    static float FrictionForce(float mass, float mue, int g) { return -(mass * mue * static_cast<float>(g)); }
    static SkidSeries Series(float U, float mue, int g, float mass, float S);

    // The answer field read as a whole number: optional blanks and sign, digits only.
    static std::optional<int> ReadAnswer(const std::string& text);
    // Refused unless 11..2999; right when S - 5 < A < S + 5; otherwise too long (A > S) or too short.
    static AnswerCheck Judge(const std::string& text, float S);
};

}  // namespace Work_Power_And_Energy
