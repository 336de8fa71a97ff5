#pragma once
// Precipitate reactions: the module's name, its salts, the task bench's settings and the kit
// classes it binds under its own names.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/taskbench/BenchBoard.h"
#include "experiments/kit/taskbench/TaskChain.h"

namespace PrecipitateReactions {

inline constexpr char kModule[] = "PrecipitateReactions";
// Every timed task of this bench waits 5 s after the one before it, whatever the scene wrote; the
// apparatus report their guidance steps themselves, so a reset re-arms none; a click on the next
// apparatus while the step before still runs is answered.
inline constexpr char kBusyMessage[] = "Wait a moment: the step before is still going on.";
inline kit::TaskBenchProfile Settings() {
    return {.fixedAfterTime = 5, .rearmHighlights = false, .busyMessage = kBusyMessage};
}
using Lab = kit::Module<kModule, Settings>;

// The salts, in the order of the tabs' lists.
enum class TestEnvironmentType {
    MagnesiumSulphate = 0,
    CalciumNitrate = 1,
    FerrousSulphate = 2,
    FerricChloride = 3,
    CopperSulphate = 4,
    ZincSulphate = 5,
    LeadNitrate = 6,
    ZincOxide = 7,
    AluminumOxide = 8,
    LeadOxide = 9
};
inline constexpr int kSalts = 10;

// The task bench's classes under the module's names.
class TasksManager : public Lab::Thin<TasksManager, kit::TasksManager, "TasksManager"> {};
class Timer : public Lab::Thin<Timer, kit::BenchTimer, "Timer"> {};
class EquationUnit : public Lab::Thin<EquationUnit, kit::EquationUnit, "EquationUnit"> {};
class EquationsDisplayer : public Lab::Thin<EquationsDisplayer, kit::EquationsDisplayer, "EquationsDisplayer"> {};
class Nameplate : public Lab::Thin<Nameplate, kit::Nameplate, "Nameplate"> {};
class Label : public Lab::Thin<Label, kit::BenchLabel, "Label"> {};

// The guidance steps the bench's code names: the first of a salt solution's test and of an oxide's,
// where a choice and a reset send the guidance. The apparatus report the rest by the names in
// their records.
inline const Lab::Step kPutTube{"PutTube"};
inline const Lab::Step kPutOxideTube{"PutOxideTube"};
// The oxides, on the second tab, are tested as powders; the rest are solutions.
inline bool IsOxide(TestEnvironmentType e) { return static_cast<int>(e) >= static_cast<int>(TestEnvironmentType::ZincOxide); }

}  // namespace PrecipitateReactions
