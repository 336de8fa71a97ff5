#include "shell/dataaccess/JsonFields.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace shell {

std::optional<OrderedJson> ParseJsonBody(std::string_view body, std::string& error) {
    auto parsed = OrderedJson::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = body.empty() ? "the reply is empty" : "the reply is not JSON";
        return std::nullopt;
    }
    return parsed;
}

bool JsonFields::Has(const char* key) const { return object_.is_object() && object_.contains(key); }

const OrderedJson* JsonFields::Get(const char* key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void JsonFields::Problem(const std::string& key, const std::string& what) {
    problems_.push_back(record_ + "." + key + ": " + what);
}

void JsonFields::Text(const char* key, std::string& out) {
    const OrderedJson* v = Get(key);
    if (!v || v->is_null()) return;
    if (v->is_string())
        out = v->get<std::string>();
    else if (v->is_number())
        out = v->dump();
    else
        Problem(key, "expected a text, got " + std::string(v->type_name()));
}

void JsonFields::OptionalText(const char* key, std::optional<std::string>& out) {
    const OrderedJson* v = Get(key);
    if (!v || v->is_null()) return;
    std::string s;
    Text(key, s);
    if (v->is_string() || v->is_number()) out = s;
}

void JsonFields::Bool(const char* key, bool& out) {
    const OrderedJson* v = Get(key);
    if (!v || v->is_null()) return;
    if (v->is_boolean())
        out = v->get<bool>();
    else
        Problem(key, "expected true or false, got " + std::string(v->type_name()));
}

void JsonFields::Int(const char* key, int32_t& out) {
    const OrderedJson* v = Get(key);
    if (!v || v->is_null()) return;
    if (v->is_number_integer()) {
        if (v->is_number_unsigned()) {
            const auto u = v->get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                out = static_cast<int32_t>(u);
                return;
            }
        } else {
            const auto i = v->get<int64_t>();
            if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int32_t>(i);
                return;
            }
        }
        Problem(key, "number out of range: " + v->dump());
        return;
    }
    Problem(key,
            "expected a whole number, got " + (v->is_number() ? v->dump() : std::string(v->type_name())));
}

void JsonFields::LogProblems() const {
    for (const auto& p : problems_) engine::Log::Warning(p);
}

}  // namespace shell
