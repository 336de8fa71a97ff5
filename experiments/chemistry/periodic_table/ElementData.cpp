/*
 * Parses a JSON text into element records, copying each known key through a Read overload chosen
 * by the field's type. FromJSON reports a bad document as a log line and an empty result, so
 * callers see no exception for malformed text.
 */
#include "experiments/chemistry/periodic_table/ElementData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace PeriodicTable {

namespace {

using Json = nlohmann::json;

void Read(const Json& o, const char* key, std::string& out) {
    // The type has to match as well: a number written as 26 without quotes leaves a string field
    // such as ElementData::number empty.
    auto it = o.find(key);
    if (it != o.end() && it->is_string()) out = it->get<std::string>();
}
void Read(const Json& o, const char* key, float& out) {
    auto it = o.find(key);
    if (it != o.end() && it->is_number()) out = it->get<float>();
}
void Read(const Json& o, const char* key, int& out) {
    auto it = o.find(key);
    // Fractions are cut towards zero, so a boil of 373.9 is stored as 373.
    if (it != o.end() && it->is_number()) out = static_cast<int>(it->get<double>());
}

}  // namespace

ElementsData ElementsData::FromJSON(const std::string& json, const std::string& source) {
    ElementsData data;
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(source + ": not a JSON object");
        return data;
    }
    auto list = root.find("elements");
    if (list == root.end() || !list->is_array()) {
        engine::Log::Error(source + ": no \"elements\" list");
        return data;
    }
    for (const Json& o : *list) {
        ElementData e;
        if (o.is_object()) {
            Read(o, "name", e.name);
            Read(o, "category", e.category);
            Read(o, "spectral_img", e.spectral_img);
            Read(o, "xpos", e.xpos);
            Read(o, "ypos", e.ypos);
            Read(o, "named_by", e.named_by);
            Read(o, "density", e.density);
            Read(o, "color", e.color);
            Read(o, "molar_heat", e.molar_heat);
            Read(o, "symbol", e.symbol);
            Read(o, "discovered_by", e.discovered_by);
            Read(o, "appearance", e.appearance);
            Read(o, "atomic_mass", e.atomic_mass);
            Read(o, "melt", e.melt);
            Read(o, "number", e.number);
            Read(o, "source", e.source);
            Read(o, "period", e.period);
            Read(o, "phase", e.phase);
            Read(o, "summary", e.summary);
            Read(o, "boil", e.boil);
        }
        // An entry that isn't an object is still added, with default values, so record positions
        // match those in the list.
        data.elements.push_back(std::move(e));
    }
    return data;
}

}  // namespace PeriodicTable
