#pragma once
// What one step-driven topic of a browser does differently from the bacteria concept topic, whose
// copy the defaults are. A module's topic starts from the defaults and changes only the lines where
// its copy differs.
#include <vector>

namespace kit {

struct StepTopicProfile {
    bool stepsStartOnEnter = true;      // false: a later call (the waste-sorting scenario's next) starts them
    bool subscribesResetScene = false;  // leaves itself when the guided tour starts
    // The topic's own top-bar button (a child path under the browser's top bar), locked on a guided
    // entry; only while the module shows both branches when `ownButtonNeedsBothBranches`.
    std::vector<int> ownButtonPath{0, 0, 0, 1};
    bool ownButtonNeedsBothBranches = false;
    std::vector<std::vector<int>> moreButtonPaths;  // more top-bar buttons locked with it
    bool titleAsNamed = false;  // the title is the topic's name as written, set in the tour too
    bool logsEnter = true;
    bool logsExit = false;
    bool highlightAnimatorFallback = true;  // an empty outline slot enables the animator at that index
    bool highlightLogsEveryPass = false;
    bool clickClearsTimer = true;       // a free-mode accepted click sets the idle count to 0
    bool completionClearsTimer = true;  // and the step's completion does
    int freeSampleStep = 0;             // the step whose first accepted object is the run's sample
    int slideCloseStep = 0;             // the step whose completion closes the slide (-1: no slide)
    bool flyInLocksAtOnce = false;      // orbit forbidden and the tour moved on when the fly-in starts
    float flyInDip = 0.2f;  // seconds the cover darkens before a fly-in arrives (it clears in 1.5 times that)
    // Seconds the cover darkens over the open view at a full back; dark (for half that) the views go,
    // and the camera flies back out of the microscope while it clears (in 1.5 times that).
    float fullBackDip = 0.2f;
    bool fullBackHidesGroups = true;  // false: the group stays shown, only the single cell goes
    int fullBackResetFrom = 0;        // the clickables reset by full back: from this index ...
    int fullBackResetCount = -1;      // ... this many (-1: to the end)
    int fullBackStep = 0;             // the step afterwards (-1: one less than before)
    bool fullBackOpensSlide = true;
    bool fullBackLogs = true;
    bool unscopedHidesLabels = true;
    // The cell browser's copies.
    bool stepOffersOnReaching =
        false;                  // the step an animation end reaches offers the view, not the one it ends
    bool showsObjList = false;  // a reached step with isObjActivation shows its objList
    bool arrivalAdvancesStep = false;  // the fly-in's arrival is a step of its own (full back takes it back)
    bool singleSwapsFixedView =
        false;  // the single view shows the fixed view's cell on blackSphere, one back its group
    bool tagIsTourStep = false;           // showing the labels moves the tour on
    bool fullBackFreesReset = true;       // the tour's full back frees the reset button
    bool fullBackEndsTourAtLast = false;  // at the last panel the tour's full back hides it and the bench
    bool benchOffersViewAgain = false;    // outside the tour, back on the bench the view is offered again
};

}  // namespace kit
