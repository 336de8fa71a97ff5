#pragma once
// The mole bench's arithmetic: a typed answer read and judged against the expected amount, and the
// texts the bench writes (the scale's one-decimal readout, the worked answers in shortest form).
// Expected amounts are single-precision products, as the readouts show them.
#include <optional>
#include <string>

namespace Mole {

// Right when |a - b| is below the larger of a millionth of the larger magnitude and eight times the
// smallest positive single-precision value.
bool Approximately(float a, float b);
// A whole number of moles ("2", "-1"); nothing for an empty text, "1.5" or "2 mol".
std::optional<int> ReadWhole(const std::string& text);
// A decimal with "." as its point ("117", "58.5", ".5"), whatever the device's language.
std::optional<float> ReadDecimal(const std::string& text);
// The scale's display: one decimal ("4.0", "117.0").
std::string ScaleReading(float grams);
// A number in its shortest general form (58.5, 117, 0.25).
std::string Shortest(float value);
// Which of three amounts (small, middle, large) a quantity shows: not above `low`, not above
// `high`, above.
int Band(float amount, float low, float high);

}  // namespace Mole
