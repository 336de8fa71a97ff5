#pragma once
// The element records the table is laid out from: one object per element under "elements", keys
// equal to the field names; a missing or mistyped key leaves its default.
#include <string>
#include <vector>

namespace PeriodicTable {

struct ElementData {
    std::string name;
    std::string category;
    std::string spectral_img;
    int xpos = 0;
    int ypos = 0;
    std::string named_by;
    float density = 0;
    std::string color;
    float molar_heat = 0;
    std::string symbol;
    std::string discovered_by;
    std::string appearance;
    float atomic_mass = 0;
    float melt = 0;
    std::string number;
    std::string source;
    int period = 0;
    std::string phase;
    std::string summary;
    int boil = 0;
};

struct ElementsData {
    std::vector<ElementData> elements;
    // A document that is not JSON, or has no "elements" list, gives no records and one error line
    // naming `source`.
    static ElementsData FromJSON(const std::string& json, const std::string& source = "element records");
};

}  // namespace PeriodicTable
