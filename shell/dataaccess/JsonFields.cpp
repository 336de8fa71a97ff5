/*
 * Parses reply bodies under size and depth limits and copies single values out of them leniently.
 * `ParseJsonBody` reads the text twice: `EntryLimit` first walks it without building anything,
 * then the real parse builds the document. `JsonFields` works on that document by reference, so it
 * must not outlive it. Its readers leave the output untouched when a value is absent, null or of
 * the wrong kind, and gather the wrong kinds as problems until `LogProblems` writes them.
 */
#include "shell/dataaccess/JsonFields.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace shell {

namespace {

// Counts the entries of every list and object as the text is read, and stops at the first one past
// the limit, so a huge list is refused without ever being built.
class EntryLimit : public nlohmann::json_sax<OrderedJson> {
  public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(); }
    // Keys are not counted, because the value that follows each key is; counting both would halve
    // the limit for objects.
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        malformed = true;
        return false;
    }

    bool tooLong = false;
    bool tooDeep = false;
    bool malformed = false;

  private:
    // Adds one entry to the innermost open list or object; a value at the top level belongs to
    // none. Entry 1000 passes and entry 1001 returns false, which stops the parser. The limit is
    // per container, not a total: `[[1,2],3]` counts two for the outer list and two for the inner.
    bool Value() {
        if (counts_.empty()) return true;
        if (++counts_.back() <= kMaxJsonEntries) return true;
        tooLong = true;
        return false;
    }
    bool Open() {
        // A nested container is first an entry of its parent, so it is counted there before it
        // gets a counter of its own.
        if (!Value()) return false;
        // Tested before the push, so 64 open levels are accepted and the 65th is refused.
        if (counts_.size() == kMaxJsonDepth) {
            tooDeep = true;
            return false;
        }
        counts_.push_back(0);
        return true;
    }
    bool Close() {
        // There is a counter to remove here, since an end event follows only a start whose `Open`
        // pushed one.
        counts_.pop_back();
        return true;
    }
    std::vector<size_t> counts_;
};

}  // namespace

std::optional<OrderedJson> ParseJsonBody(std::string_view body, std::string& error) {
    EntryLimit limit;
    // The final false lets this pass stop after the first complete value. Text trailing behind it
    // is caught by the strict parse below.
    OrderedJson::sax_parse(body.begin(), body.end(), &limit, nlohmann::detail::input_format_t::json, false);
    if (limit.tooLong) {
        error = "the reply holds a list of more than " + std::to_string(kMaxJsonEntries) +
                " entries; refused as a whole";
        return std::nullopt;
    }
    if (limit.tooDeep) {
        error =
            "the reply nests deeper than " + std::to_string(kMaxJsonDepth) + " levels; refused as a whole";
        return std::nullopt;
    }
    // With exceptions turned off, bad text comes back as a discarded value, which the next test
    // turns into an error.
    auto parsed = OrderedJson::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = body.empty() ? "the reply is empty" : "the reply is not JSON";
        return std::nullopt;
    }
    return parsed;
}

bool JsonFields::Has(const char* key) const { return object_.is_object() && object_.contains(key); }

// The pointer leads into the document and is valid only while that lives. A key holding null gives
// a non-null pointer, so the readers test for null separately.
const OrderedJson* JsonFields::Get(const char* key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void JsonFields::Problem(const std::string& key, const std::string& what) {
    // Gives lines such as `School.IsSchool: expected true or false, got string`.
    problems_.Add(record_ + "." + key + ": " + what);
}

void JsonFields::Absorb(const std::string& key, const JsonFields& inner) {
    problems_.Absorb(inner.problems_, record_ + "." + key + ": ");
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
    // `Text` also reports a value of the wrong kind, in which case `out` stays as the caller set
    // it.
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
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // each needs its own range test. 2147483647 is accepted; 2147483648 is reported and leaves
        // `out` alone.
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
    // A number written as 2.0 ends here too, because it is stored as floating point.
    Problem(key,
            "expected a whole number, got " + (v->is_number() ? v->dump() : std::string(v->type_name())));
}

void JsonFields::LogProblems() const { problems_.Write(engine::LogLevel::Warning); }

}  // namespace shell
