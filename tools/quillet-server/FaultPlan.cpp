#include "FaultPlan.h"

#include "HttpText.h"

namespace quilletserver {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

struct KindInfo {
    std::string_view name;
    FaultKind kind;
    bool needsArgument;
};

constexpr KindInfo kKinds[] = {
    {"status", FaultKind::Status, true},
    {"delay", FaultKind::Delay, true},
    {"malformed", FaultKind::Malformed, false},
    {"html", FaultKind::Html, false},
    {"null", FaultKind::Null, false},
    {"empty", FaultKind::Empty, false},
    {"huge", FaultKind::Huge, true},
    {"drop", FaultKind::Drop, false},
    {"truncate", FaultKind::Truncate, false},
    {"slow", FaultKind::Slow, true},
    {"records", FaultKind::Records, true},
    {"object", FaultKind::Object, false},
    {"message", FaultKind::Message, false},
};

}  // namespace

std::optional<FaultPlan> FaultPlan::Parse(std::string_view spec, std::string& error) {
    FaultPlan plan;
    plan.spec_ = std::string(Trim(spec));
    std::string_view rest = plan.spec_;
    while (!rest.empty()) {
        size_t end = rest.find(';');
        std::string_view item = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (item.empty()) continue;

        // Kinds never hold "=", so the last one separates the regex, which may.
        size_t eq = item.rfind('=');
        if (eq == std::string_view::npos || eq == 0) {
            error = "fault rule \"" + std::string(item) + "\" is not <path-regex>=<kind>[:arg]";
            return std::nullopt;
        }
        FaultRule rule;
        rule.pattern = std::string(item.substr(0, eq));
        std::string_view kindText = Trim(item.substr(eq + 1));
        std::string_view argText;
        size_t colon = kindText.find(':');
        bool hasArgument = colon != std::string_view::npos;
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
                    "\" (status, delay, malformed, html, null, empty, huge, drop, truncate, slow, records, "
                    "object, "
                    "message)";
            return std::nullopt;
        }
        rule.kind = info->kind;
        if (info->needsArgument) {
            if (!hasArgument || !ParseNumber(argText, rule.argument)) {
                error = "fault rule \"" + std::string(item) + "\": " + std::string(info->name) +
                        " needs a whole number after \":\"";
                return std::nullopt;
            }
            if (rule.kind == FaultKind::Status && (rule.argument < 200 || rule.argument > 599)) {
                error = "fault rule \"" + std::string(item) + "\": status must be 200 to 599";
                return std::nullopt;
            }
            if (rule.kind == FaultKind::Delay && rule.argument > kMaxDelayMs) {
                error = "fault rule \"" + std::string(item) + "\": delay is at most 600000 ms";
                return std::nullopt;
            }
            if (rule.kind == FaultKind::Slow && rule.argument < kMinSlowBytesPerSecond) {
                error = "fault rule \"" + std::string(item) + "\": slow is at least 1024 bytes a second";
                return std::nullopt;
            }
            if (rule.kind == FaultKind::Records && rule.argument > kMaxRecords) {
                error = "fault rule \"" + std::string(item) + "\": records is at most 20000000";
                return std::nullopt;
            }
            if (rule.kind == FaultKind::Huge && rule.argument > kMaxHugeBytes) {
                error = "fault rule \"" + std::string(item) + "\": huge is at most 1073741824 bytes";
                return std::nullopt;
            }
        } else if (hasArgument) {
            error =
                "fault rule \"" + std::string(item) + "\": " + std::string(info->name) + " takes no argument";
            return std::nullopt;
        }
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

std::vector<const FaultRule*> FaultPlan::Matching(const std::string& path) const {
    std::vector<const FaultRule*> found;
    for (const auto& rule : rules_) {
        if (std::regex_search(path, rule.regex)) found.push_back(&rule);
    }
    return found;
}

}  // namespace quilletserver
