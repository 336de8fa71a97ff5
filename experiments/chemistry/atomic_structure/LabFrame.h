#pragma once
// The chemical bonding lab: the module's name and the guidance steps its code reports by name.
#include "experiments/kit/frame/ModuleFrame.h"

namespace AtomicStructure {

inline constexpr char kModule[] = "AtomicStructure";
using Lab = kit::Module<kModule>;

inline const Lab::Step kChooseBond{"ChooseBond"};
inline const Lab::Step kZoomIn{"ZoomIn"};
inline const Lab::Step kPlay{"Play"};

// The names the menu's spheres carry and the choices the lab knows.
inline constexpr char kIonic[] = "IonicSphere";
inline constexpr char kCovalent[] = "CovalentSphere";
inline constexpr char kMetallic[] = "MetallicSphere";
inline constexpr char kQuiz[] = "QuizButton";

// The key that asks for the guided tour on the next load ("1"), consumed as the tour opens.
inline constexpr char kTourKey[] = "instruction";

}  // namespace AtomicStructure
