#pragma once
// The message of "StartThermameter": which bench thermometer counts, which way, to what and how fast.
#include <string>

namespace ChangesAroundUs {

struct ThermameterObject {
    bool start = false;
    bool add = false;    // true: count up; false: count down
    float delay = 0;     // seconds before the first step
    std::string name;    // the thermometer object's name
    int tempMax = 0;     // new target; 0 keeps the thermometer's own
    int tempMin = 0;     // new reading; 0 keeps the thermometer's own
    float speed = 0.1f;  // seconds per degree
};

}  // namespace ChangesAroundUs
