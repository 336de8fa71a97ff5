#pragma once
// The argument of "ShowHideControlUI": show (Status true) or hide the control panel named UIName.
#include <string>

namespace kit {

struct ControlUIObject {
    bool Status = false;
    std::string UIName;
};

}  // namespace kit
