#pragma once
// Who is joined to whom in a match-the-columns quiz: a column of left buttons and a column of right
// ones; the student picks a left item, then the right item to join it to, and a pair is right when
// both buttons bear the same object name. The quizzes differ in how a pick and a pair look (a
// marker, a colour), when submit opens and what the verdict says; those stay theirs.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace kit {

class MatchPairs {
  public:
    using Column = std::vector<engine::Ref<engine::Button>>;

    // Every left item of the column unpaired, in its order; none waiting.
    void Reset(const Column& left);
    static engine::Button* Find(const Column& column, const std::string& name);
    // Each button of the column, clicked, raises `event` with its own name on the quiz's bus
    // (`raise(event, name)`: each lab's quiz talks on its module's own bus).
    template <class Raise>
    static void RaiseOnClick(const Column& column, const std::string& event, Raise raise) {
        for (const auto& b : column)
            if (b) {
                std::string name = b->gameObject()->name;
                b->onClick.AddListener([raise, event, name] { raise(event, name); });
            }
    }

    // The left item picked and waiting for its partner.
    const std::optional<std::string>& waiting() const { return waiting_; }
    void Wait(const std::string& left) { waiting_ = left; }
    void StopWaiting() { waiting_.reset(); }
    // Joins the waiting left item to `right` and stops waiting; false when no left item waited.
    bool Join(const std::string& right);

    // The partner of `left` ("" while it has none); null for a name not in the left column.
    std::string* PartnerOf(const std::string& left);
    int Right() const;
    int size() const { return static_cast<int>(pairs_.size()); }
    bool AllJoined() const;
    // Each pair, in the left column's order; `AsMap` by left name.
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }
    std::map<std::string, std::string> AsMap() const { return {pairs_.begin(), pairs_.end()}; }

    // The wrong pairs and the left items still alone, in order.
    template <class F>
    void ForEachWrong(F&& f) const {
        for (const auto& [left, partner] : pairs_)
            if (left != partner) f(left, partner);
    }
    // As ForEachWrong, each of them left alone afterwards.
    template <class F>
    void FreeWrong(F&& f) {
        for (auto& [left, partner] : pairs_)
            if (left != partner) {
                f(left, partner);
                partner.clear();
            }
    }

  private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::optional<std::string> waiting_;
};

}  // namespace kit
