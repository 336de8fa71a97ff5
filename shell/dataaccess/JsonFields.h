#pragma once
// Lenient reading of server records: a key the reply lacks leaves the field at its default, keys
// the record lacks are ignored, and a value of the wrong kind is reported (named by record and
// key) and left at the default instead of stopping the read.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Diagnostics.h"

namespace shell {

using OrderedJson = nlohmann::ordered_json;

// More entries than any list or record of the server holds: a reply with a longer one is refused
// as a whole, before it is built, instead of being read (and reported on) record by record.
inline constexpr size_t kMaxJsonEntries = 1000;
// Lists and records within each other, deeper than any reply of the server nests (a catalogue goes
// nine deep): a reply nested deeper is refused the same way.
inline constexpr size_t kMaxJsonDepth = 64;

// The body as JSON; nothing (with `error` set) for text that is not JSON, such as an HTML page or
// the empty text, and for a body with a list or object of more than kMaxJsonEntries entries or
// nested deeper than kMaxJsonDepth.
std::optional<OrderedJson> ParseJsonBody(std::string_view body, std::string& error);

// Field readers. `problems` collects one line per value of the wrong kind.
class JsonFields {
  public:
    JsonFields(const OrderedJson& object, std::string recordName)
        : object_(object), record_(std::move(recordName)) {}

    // Text: a string; a number is taken as its JSON text; null leaves the default.
    void Text(const char* key, std::string& out);
    // Text that remembers whether it was null or absent (nullopt) or given.
    void OptionalText(const char* key, std::optional<std::string>& out);
    void Bool(const char* key, bool& out);
    // A 32-bit integer number; a number outside that range or with a fraction is a problem.
    void Int(const char* key, int32_t& out);

    bool Has(const char* key) const;
    const OrderedJson* Get(const char* key) const;
    void Problem(const std::string& key, const std::string& what);
    // The problems of a record read inside this one, each under `key`.
    void Absorb(const std::string& key, const JsonFields& inner);
    // The first few problems are kept, the others only counted (see DiagnosticList).
    const engine::DiagnosticList& problems() const { return problems_; }
    // Writes the problems to the diagnostic log as warnings.
    void LogProblems() const;

  private:
    const OrderedJson& object_;
    std::string record_;
    engine::DiagnosticList problems_;
};

}  // namespace shell
