/*
 * Keeps one process-wide table of 32 names, indexed by layer number, which lookups read and Define
 * and Reset change. The table has no locking of its own.
 */
#include "framework/scripts/LayerNames.h"

#include <array>

namespace framework {

namespace {

std::array<std::string, 32> BuiltIn() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on first use, so a static initializer elsewhere can call Define before main.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = BuiltIn();
    return names;
}

}  // namespace

int LayerNames::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerNames::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[layer];
}

bool LayerNames::Define(const std::string& name, int layer) {
    if (layer < 0 || layer >= 32 || name.empty()) return false;
    int existing = NameToLayer(name);
    // Repeating the same name and number succeeds; a new name for a layer replaces its old one.
    if (existing >= 0 && existing != layer) return false;
    Names()[layer] = name;
    return true;
}

void LayerNames::Reset() { Names() = BuiltIn(); }

}  // namespace framework
