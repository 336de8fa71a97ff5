#pragma once
// The stopwatch display: whole minutes and the remaining whole seconds, each at least two digits,
// joined by ":" (125 s is "02:05", 59.9 s is "00:59"). Negative times show "00:00".
#include <string>

namespace kit {

std::string ClockText(float seconds);
// The same display rounded to the nearest whole second (a half to the even neighbour: 58.5 s is
// "00:58", 59.5 s is "01:00"), as the benches that compare the face with a reaction time show it.
std::string ClockTextRounded(float seconds);
// Whole seconds and hundredths, each at least two digits, joined by "." (1.375 s is "01.37"),
// for a clock timing runs too short for whole seconds. Negative times show "00.00".
std::string ClockTextHundredths(float seconds);
// The seconds of an "mm:ss" text; false for a text that is no time ("", "12", "1:", "ab:cd").
bool ClockSeconds(const std::string& text, float& seconds);

}  // namespace kit
