#pragma once
// The stopwatch display: whole minutes and the remaining whole seconds, each at least two digits,
// joined by ":" (125 s is "02:05", 59.9 s is "00:59"). Negative times show "00:00".
#include <string>

namespace kit {

std::string ClockText(float seconds);

}  // namespace kit
