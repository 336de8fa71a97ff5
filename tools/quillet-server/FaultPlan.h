#pragma once
// Failure injection: a list of rules "<path-regex>=<kind>[:arg]" separated by ";", so the app's
// tests can meet a hostile server. Rules are tried in order against the request path; every
// matching delay waits, and the first other matching rule decides the reply.
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace quilletserver {

enum class FaultKind {
    Status,
    Delay,
    Malformed,
    Html,
    Null,
    Empty,
    Huge,
    Drop,
    Truncate,
    Slow,
    Records,       // a JSON list of that many empty records
    Object,        // the empty record {}
    Message,       // a record holding only a Message
    Numbers,       // the list [1,2]
    Nulls,         // the list [null,null]
    Lists,         // the list [[]]
    Nested,        // that many lists, each the only element of the one around it
    DeepScene,     // a content bundle whose scene nests that many objects
    ManyObjects,   // a content bundle whose scene holds that many empty objects
    BigScene,      // a content bundle whose scene is that many bytes of text
    RedirectHttp,  // 302 to the same path and query on the plain listener, at "localhost"
    Claim,         // announces that many bytes, sends the real body, then nothing more
};

struct FaultRule {
    std::string pattern;
    std::regex regex;
    FaultKind kind = FaultKind::Status;
    unsigned long long argument = 0;  // status code, milliseconds, bytes or bytes a second
};

class FaultPlan {
  public:
    // An empty or blank spec gives an empty plan. On a bad spec returns nothing and says why.
    static std::optional<FaultPlan> Parse(std::string_view spec, std::string& error);

    // The rules whose regex finds a match in `path`, in order.
    std::vector<const FaultRule*> Matching(const std::string& path) const;

    bool Empty() const { return rules_.empty(); }
    const std::string& Spec() const { return spec_; }

    // Largest body a "huge" rule may ask for; more would only exhaust the machine.
    static constexpr unsigned long long kMaxHugeBytes = 1ull << 30;
    static constexpr unsigned long long kMaxDelayMs = 10ull * 60 * 1000;
    // Three bytes a record: about 60 MB of "{}," at most.
    static constexpr unsigned long long kMaxRecords = 20000000;
    // How long a "claim" reply holds the connection after its real body, at most.
    static constexpr unsigned long long kClaimHoldMs = 60ull * 1000;

  private:
    std::vector<FaultRule> rules_;
    std::string spec_;
};

}  // namespace quilletserver
