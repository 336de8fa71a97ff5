#pragma once
// A bench's guided tour as data: an ordered chain of hints, each shown until the bench action it
// waits for is seen, with only the controls that hint asks for unlocked. A row may wait for
// several actions at once (two gas tests, in either order); a row with no hint waits unseen (for a
// run to end, a solution to settle). Hints and controls are scene objects named in the table, so
// inserting a row never shifts the others; a name the scene lacks is one diagnostic when the
// chain starts.
//
// Bench pieces report what they did with `TourSaw(channel, action)`; it reaches the tour of that
// channel only while one runs, so a bench outside the tour pays nothing and needs no tour.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

struct HintWait {
    std::string hint;         // the object shown while this wait is open ("" shows nothing)
    std::string action = {};  // what completes it; several as "A|B" (either one)
    std::vector<std::string> frees = {};  // the controls unlocked while it is open
    // Already done when its row opens (a run that ended while the student was on an earlier hint):
    // the wait is met at once instead of waiting for an action that has passed.
    std::function<bool()> already = {};
};
using HintRow = std::vector<HintWait>;  // every wait of a row must be met, in any order

// Something a tour listens on: the bench's actions of its channel.
class TourActionSink {
  public:
    virtual ~TourActionSink() = default;
    virtual void OnTourAction(std::string_view action) = 0;
};

// Reports a bench action to the tour of `channel`, if one is running there.
void TourSaw(const std::string& channel, std::string_view action);
// The tour of a channel joins (and a later one replaces it); null leaves.
void JoinTourActions(const std::string& channel, engine::Behaviour* sink);

// Locks or unlocks a control: a button's or slider's interactable, else its object's collider.
void SetControl(engine::GameObject* control, bool on);

class HintChain {
  public:
    // Starts at the first row: every named control locked, every hint hidden, then the first row's
    // hints shown and controls freed. `extraLocks` are controls no row frees that stay locked.
    void Begin(std::vector<HintRow> rows, const std::vector<std::string>& extraLocks,
               const engine::Object* asker = nullptr);
    // The action seen: meets the open waits of the current row that wait for it. True when it met one.
    bool Saw(std::string_view action);
    // Keeps every control locked that the open row does not free (the bench's own code unlocks
    // controls as its runs go; in the tour only the asked-for control may answer).
    void Enforce();
    bool Started() const { return started_; }
    bool Done() const { return started_ && row_ >= rows_.size(); }
    // The open wait for this action, if the current row has one.
    bool Awaits(std::string_view action) const;
    // The hint object of that name, as bound at Begin (null when the scene has none).
    engine::GameObject* Hint(const std::string& name) const;
    // Runs when a row opens, with its first hint's name ("" for a row without one, "done" past the end).
    std::function<void(const std::string&)> onRow;

  private:
    struct Bound {
        HintWait wait;
        engine::Ref<engine::GameObject> hint;
        std::vector<engine::Ref<engine::GameObject>> frees;
        bool met = false;
    };
    std::vector<std::vector<Bound>> rows_;
    std::vector<engine::Ref<engine::GameObject>> controls_;
    std::size_t row_ = 0;
    bool started_ = false;
    void Open();
};

}  // namespace kit
