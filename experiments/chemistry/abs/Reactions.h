#pragma once
// What each step of the acids, bases and salts experiments sets off besides the pressed part's own
// clip: per experiment key (`ActiveExperiment`) and event, the lines of its reaction in order.
// Objects are named as the benches name them and found below the running bench.
#include <string>
#include <utility>
#include <vector>

namespace ABS {

struct ReactionLine {
    enum class Do {
        Play,          // `object` plays the state `state`
        AwaitAlso,     // the step also waits for `object`'s animation before it ends
        Fire,          // the bus event `state` with the argument `text`
        Show,          // `object` is shown
        Hide,          // `object` is hidden
        ShowChild,     // child `number` of `object` is shown
        HideChild,     // ... hidden
        ClockSpeed,    // the bench clock's time lapse runs `number` times faster
        TableRow,      // row `number` of the observation table is shown (after its wait)
        After,         // once `object`'s animation (the pressed part's, for "") has played through: `then` play
    };
    Do what;
    std::string object, state, text;
    int number = 0;
    // After: what plays then, whether it still acts when `object` is missing, and whether the
    // awaited object is then hidden and every child of `showChildrenOf` shown (the cut strips).
    std::vector<std::pair<std::string, std::string>> then;
    bool actIfMissing = true;
    bool hideAwaited = false;
    std::string showChildrenOf;
};

// The reaction of `key`'s experiment to `event`; null when the event sets off nothing more.
const std::vector<ReactionLine>* ReactionFor(const std::string& key, const std::string& event);
// The experiment keys, in tab order ("TURMERIC", "ROSE", "Indicator", "UPI", "Methyl").
const std::vector<std::string>& ExperimentKeys();

// How long a table row waits after its step: 6 s for the papers, 25 s for the drops, which
// take that long to colour the liquid.
float TableRowDelay(int row);

}  // namespace ABS
