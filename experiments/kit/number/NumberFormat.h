#pragma once
// The number texts of the lab readouts beside the engine's own (engine/core/NumberText.h): the
// general format, which shows a float with at most 7 significant digits and a double with at most
// 15 (no trailing zeros: 20/3f shows as "6.666667", 4.5f as "4.5"), and the format patterns a
// readout names ("G", "G5", "F2", "f3", "0.00", "#.##", "0"). Locale-independent: "." is the
// decimal point, no group separators.
#include <string>
#include <string_view>

namespace kit {

// At most `digits` significant digits (1..17), trailing zeros dropped. Plain digits while the
// decimal exponent is below `digits` and above -5 (0.0001), otherwise "1.234568E+07", "1E-05".
// "NaN", "Infinity", "-Infinity"; zero of either sign is "0".
std::string FormatGeneral(float value, int digits = 7);
std::string FormatGeneral(double value, int digits = 15);

// A readout's pattern: "G"/"g" (the general format), "G<n>", "F<n>"/"f<n>" (n decimals, the exact
// binary value correctly rounded, as engine::FormatFixed), or a picture of '0' (a digit always
// shown) and '#' (a digit shown when it is not a leading or trailing zero) with at most one '.'.
// An empty or unknown pattern gives the general format.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace kit
