/*
 * Turns the name of a beaker touched by the probe into a pH text and writes it to the readout. The
 * trigger callback does the lookup through ReadingFor, which depends on nothing but the name.
 */
#include "experiments/chemistry/acid_bases/Conductivity.h"

#include <map>

#include "engine/physics/Collider.h"
#include "experiments/kit/common/TextField.h"

namespace AcidBases {

// Beaker2 gives "pH ~ 9". A miss is an empty string and not a number, because 0 is a real reading
// (Beaker12).
std::string Conductivity::ReadingFor(const std::string& name) {
    static const std::map<std::string, int> kPh = {
        {"Beaker", 1},   {"Beaker1", 12}, {"Beaker2", 9},   {"Beaker3", 7},   {"Beaker4", 5},
        {"Beaker5", 3},  {"Beaker6", 2},  {"Beaker7", 8},   {"Beaker8", 4},   {"Beaker9", 10},
        {"Beaker10", 6}, {"Beaker11", 13}, {"Beaker12", 0}, {"Beaker13", 14}};
    auto it = kPh.find(name);
    return it == kPh.end() ? std::string() : "pH ~ " + std::to_string(it->second);
}

void Conductivity::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()) return;
    std::string reading = ReadingFor(other->gameObject()->name);
    if (!reading.empty()) kit::SetText(PhText.get(), reading);
}

}  // namespace AcidBases
