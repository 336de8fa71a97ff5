#pragma once
// The friction module's built scenes, by name ("Friction", "DropBench", "FrictionCards").
#include <string>

inline std::string FrictionScenePath(const std::string& name) {
    return std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/friction/scenes/" + name + ".json";
}
