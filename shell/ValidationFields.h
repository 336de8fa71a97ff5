#pragma once
// Names of the identity fields a sign-on scene was authored with; kept with the scene, not read.
#include <string>

namespace shell {

struct ValidationFields {
    std::string UID = "UID";
    std::string userName = "userName";
};

}  // namespace shell
