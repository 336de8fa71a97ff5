/*
 * Turns a semicolon-separated text of fault rules into a plan, and tells which rules apply to a
 * path. Parse checks each kind and its argument against a table and compiles the pattern, so
 * Matching only has to run the finished regexes. A single bad rule rejects the whole text with a
 * message that quotes it. Rules keep the order in which they were written.
 */
#include "FaultPlan.h"

#include "HttpText.h"

namespace quilletserver {

namespace {

// The result is a view into the caller's text, so it is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A kind, and the range of its argument when it takes one.
struct KindInfo {
    std::string_view name;
    FaultKind kind;
    bool needsArgument = false;
    unsigned long long min = 0;
    unsigned long long max = 0;
    std::string_view unit = {};
};

// The largest value of the type, so the upper range check can never fail. It also selects the "at
// least" wording in the range error.
constexpr unsigned long long kNoMax = ~0ull;

// Parse takes both validation and error wording from this table. Limits are inclusive, and a unit
// starts with a space because it is appended straight after the number. A name must not contain
// "=", ":" or ";", since Parse splits on those.
const KindInfo kKinds[] = {
    {"status", FaultKind::Status, true, 200, 599},
    {"delay", FaultKind::Delay, true, 0, FaultPlan::kMaxDelayMs, " ms"},
    {"malformed", FaultKind::Malformed},
    {"html", FaultKind::Html},
    {"null", FaultKind::Null},
    {"empty", FaultKind::Empty},
    {"huge", FaultKind::Huge, true, 0, FaultPlan::kMaxHugeBytes, " bytes"},
    {"drop", FaultKind::Drop},
    {"truncate", FaultKind::Truncate},
    // The client ends a transfer this slow; the server stops pacing once it cannot write.
    {"slow", FaultKind::Slow, true, 1, kNoMax, " bytes a second"},
    {"records", FaultKind::Records, true, 0, FaultPlan::kMaxRecords},
    {"object", FaultKind::Object},
    {"message", FaultKind::Message},
    {"numbers", FaultKind::Numbers},
    {"nulls", FaultKind::Nulls},
    {"lists", FaultKind::Lists},
    {"nested", FaultKind::Nested, true, 1, FaultPlan::kMaxRecords},
    {"deep-scene", FaultKind::DeepScene, true, 1, 1000000, " levels"},
    {"many-objects", FaultKind::ManyObjects, true, 1, FaultPlan::kMaxRecords},
    {"big-scene", FaultKind::BigScene, true, 1, FaultPlan::kMaxHugeBytes, " bytes"},
    {"redirect-http", FaultKind::RedirectHttp},
    {"claim", FaultKind::Claim, true, 1, 1ull << 40, " bytes"},
};

std::string KindNames() {
    std::string names;
    for (const auto& k : kKinds) names += (names.empty() ? "" : ", ") + std::string(k.name);
    return names;
}

}  // namespace

std::optional<FaultPlan> FaultPlan::Parse(std::string_view spec, std::string& error) {
    FaultPlan plan;
    plan.spec_ = std::string(Trim(spec));
    // This view and the items cut from it point into spec_, so spec_ must not change while the
    // loop runs.
    std::string_view rest = plan.spec_;
    while (!rest.empty()) {
        size_t end = rest.find(';');
        // The split comes before any look at the regex, so a pattern cannot contain ";". Without a
        // further ";", end is npos and substr takes all that is left.
        std::string_view item = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Doubled or trailing semicolons are allowed: "a=drop;;" gives one rule. A blank spec
        // gives a plan with no rules, not an error.
        if (item.empty()) continue;

        // Kinds never hold "=", so the last one separates the regex, which may.
        size_t eq = item.rfind('=');
        if (eq == std::string_view::npos || eq == 0) {
            error = "fault rule \"" + std::string(item) + "\" is not <path-regex>=<kind>[:arg]";
            return std::nullopt;
        }
        FaultRule rule;
        // "/a?x=1=status:503" gives the pattern "/a?x=1" and the kind text "status:503". Only the
        // kind side is trimmed, so a space before the last "=" stays part of the regex.
        rule.pattern = std::string(item.substr(0, eq));
        std::string_view kindText = Trim(item.substr(eq + 1));
        std::string_view argText;
        size_t colon = kindText.find(':');
        bool hasArgument = colon != std::string_view::npos;
        // A bare colon counts as an argument, so "drop:" is refused just as "drop:1" is. The name
        // is not trimmed again after this cut: "status :503" looks up "status " and is reported as
        // an unknown kind.
        if (hasArgument) {
            argText = kindText.substr(colon + 1);
            kindText = kindText.substr(0, colon);
        }
        const KindInfo* info = nullptr;
        for (const auto& k : kKinds) {
            if (k.name == kindText) info = &k;
        }
        if (info == nullptr) {
            error = "fault rule \"" + std::string(item) + "\": unknown kind \"" + std::string(kindText) +
                    "\" (" + KindNames() + ")";
            return std::nullopt;
        }
        rule.kind = info->kind;
        if (info->needsArgument) {
            if (!hasArgument || !ParseNumber(argText, rule.argument)) {
                error = "fault rule \"" + std::string(item) + "\": " + std::string(info->name) +
                        " needs a whole number after \":\"";
                return std::nullopt;
            }
            // For example, "status:600" is refused with "status is 200 to 599", and "slow:0" with
            // "slow is at least 1 bytes a second".
            if (rule.argument < info->min || rule.argument > info->max) {
                error =
                    "fault rule \"" + std::string(item) + "\": " + std::string(info->name) + " is " +
                    (info->max == kNoMax ? "at least " + std::to_string(info->min)
                                         : std::to_string(info->min) + " to " + std::to_string(info->max)) +
                    std::string(info->unit);
                return std::nullopt;
            }
        } else if (hasArgument) {
            error =
                "fault rule \"" + std::string(item) + "\": " + std::string(info->name) + " takes no argument";
            return std::nullopt;
        }
        // The regex constructor reports a bad pattern by throwing; catching it here lets the
        // caller get it through error like the other failures.
        try {
            rule.regex = std::regex(rule.pattern, std::regex::ECMAScript);
        } catch (const std::regex_error& e) {
            error = "fault rule \"" + std::string(item) + "\": bad regex (" + e.what() + ")";
            return std::nullopt;
        }
        plan.rules_.push_back(std::move(rule));
    }
    return plan;
}

// The search accepts a match anywhere in the path: "/api" also matches "/v1/api/x", so a rule for
// one exact path needs "^" and "$". Several rules may match, and they come back in spec order. The
// pointers refer to this plan's own rules, so the plan must outlive them.
std::vector<const FaultRule*> FaultPlan::Matching(const std::string& path) const {
    std::vector<const FaultRule*> found;
    for (const auto& rule : rules_) {
        if (std::regex_search(path, rule.regex)) found.push_back(&rule);
    }
    return found;
}

}  // namespace quilletserver
