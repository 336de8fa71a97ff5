/*
 * Keeps the pairs as a list of left name and partner name, an empty partner meaning not joined
 * yet.
 */
#include "experiments/kit/quiz/MatchPairs.h"

namespace kit {

// A second button with a name already listed adds no pair, since PartnerOf finds the first.
void MatchPairs::Reset(const Column& left) {
    pairs_.clear();
    waiting_.reset();
    for (const auto& b : left)
        if (b && !PartnerOf(b->gameObject()->name)) pairs_.push_back({b->gameObject()->name, ""});
}

engine::Button* MatchPairs::Find(const Column& column, const std::string& name) {
    for (const auto& b : column)
        if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
}

bool MatchPairs::Join(const std::string& right) {
    if (!waiting_) return false;
    if (std::string* partner = PartnerOf(*waiting_)) *partner = right;
    waiting_.reset();
    return true;
}

// The pointer leads into pairs_, so Reset makes it invalid.
std::string* MatchPairs::PartnerOf(const std::string& left) {
    for (auto& [l, partner] : pairs_)
        if (l == left) return &partner;
    return nullptr;
}

int MatchPairs::Right() const {
    int n = 0;
    for (const auto& [left, partner] : pairs_) n += left == partner ? 1 : 0;
    return n;
}

// An empty list counts as not joined, so a quiz without left items does not read as complete.
bool MatchPairs::AllJoined() const {
    for (const auto& p : pairs_)
        if (p.second.empty()) return false;
    return !pairs_.empty();
}

}  // namespace kit
