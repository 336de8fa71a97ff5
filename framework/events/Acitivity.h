#pragma once
// A description of one activity's objects; nothing reads or writes it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

namespace framework {

struct Acitivity {
    std::string ActivityType;
    engine::Ref<engine::GameObject> Container;
    std::vector<engine::Ref<engine::GameObject>> SubActivities;
    engine::Ref<engine::GameObject> UI;
    std::vector<engine::Ref<engine::Button>> SubActivityButton;
};

}  // namespace framework
