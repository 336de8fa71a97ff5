#pragma once
// A lab's reports to its scene's guidance engine and its tour, by the names the scene gives its
// steps (a step's "objectName") and its cards (a card's "name"), so that a step inserted in a scene
// source shifts nothing. Without an engine (or a tour) in the scene nothing happens.
//
// A module declares each name its code uses once, as a constant of its frame:
//
//   inline const Lab::Step kSeatBattery{"SeatBattery"};
//   inline const Lab::Card kCatalystCard{"Catalyst"};
//   ...
//   kit::ReportStep(kSeatBattery);
//
// Declaring a name registers it with the module; the module's first object awoken in a scene
// (its `Lab::Thin` classes) checks that the scene's guidance has each declared step once and its
// tour each declared card, and logs one error per name it lacks: at load, not when the call comes.
// A call with a name the scene lacks logs once too, and does nothing.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}
namespace framework {
class InstructionsManager;
}

namespace kit {

enum class NameKind { Step, Card };

// Registers a step or card name as one the module's code uses (the constants below do it).
void DeclareName(NameKind kind, const std::string& module, const std::string& name);
// The names a module declared, in declaration order.
std::vector<std::string> DeclaredNames(NameKind kind, const std::string& module);
// Checks the module's declared names against the scene `go` belongs to, once per scene load.
void CheckNamesInScene(const char* module, const engine::GameObject* go);

// A name the module's code uses, declared once: `inline const Lab::Step kX{"X"};`.
template <NameKind Kind, const char* Module>
class DeclaredName {
  public:
    explicit DeclaredName(const char* name) : name_(name) { DeclareName(Kind, Module, name_); }
    const std::string& name() const { return name_; }
    operator std::string_view() const { return name_; }

  private:
    std::string name_;
};
template <const char* Module>
using GuidanceStep = DeclaredName<NameKind::Step, Module>;
template <const char* Module>
using TourCard = DeclaredName<NameKind::Card, Module>;

// ---- guidance steps, by name ----

// The student finished that step: the guidance moves on to the next one.
void ReportStep(std::string_view step);
// Reports the step only while it is the guidance's current one.
void ReportStepAtGate(std::string_view step);
// Jumps the guidance to that step.
void JumpToStep(std::string_view step);
// Stores that step as where guidance resumes after a reset (a scene reload when `reload`).
void SaveResumeStep(std::string_view step, bool reload);
// While that step is the current one: the reload a reset is about to make, and only that one,
// resumes the guidance there (a stored replay would bring the step back on every later load).
void ResumeHereAfterReload(std::string_view step);
// The step's position in the scene's guidance, or -1 (logged once) when the scene has no such step.
int StepIndex(std::string_view step);
// True while that step is the guidance's current one.
bool AtStep(std::string_view step);

// The guidance engine's step counter (-1 without an engine).
int GuidanceCounter();

// By position: only for code that computes a step's place (a table of positions read from the
// scene); a step the code knows is named.
void ReportStep(int k);
void ReportStepAtGate(int k);
void JumpToStep(int k);
void SaveResumeStep(int k, bool reload);

// ---- tour cards, by name ----

// The card's position in the tour (`tour`, else the scene's "InstructionsManager"), or -1 (logged
// once) when the tour has no such card.
int CardIndex(std::string_view card, const framework::InstructionsManager* tour = nullptr);
// Shows that card of the tour next (its counter set before it, then moved on).
void JumpTourToCard(std::string_view card, framework::InstructionsManager* tour = nullptr);
// True while that card is the tour's current one.
bool AtCard(std::string_view card, const framework::InstructionsManager* tour = nullptr);
// The scene's tour: the "InstructionsManager" object's manager, else the first one in the scene.
framework::InstructionsManager* SceneTour();

}  // namespace kit
