#pragma once
// Tests for gases: the module's name, its six tests, the task bench's settings, the kit classes it
// binds under its own names, and the guidance steps its code jumps to by their names in the scene.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/glassware/Glassware.h"
#include "experiments/kit/glassware/Indicators.h"
#include "experiments/kit/glassware/Stains.h"
#include "experiments/kit/glassware/Transfers.h"
#include "experiments/kit/taskbench/BenchBoard.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"
#include "experiments/kit/taskbench/TaskChain.h"

namespace GasTest {

inline constexpr char kModule[] = "GasTest";
// The gas tests' copy of the task bench: the scene's delays as written, each apparatus's guidance
// step re-armed by a test's reset.
inline kit::TaskBenchProfile Settings() { return {}; }
using Lab = kit::Module<kModule, Settings>;

// The six tests, in the order of the tabs, the environments and the instruction cards.
enum class TestType { Chlorine = 0, HCL = 1, SulphurDioxide = 2, HydrogenSulphide = 3, Ammonia = 4, WaterVapour = 5 };
inline constexpr int kTests = 6;

// The first guidance step of each test, in TestType order: the tabs' reset and the reset button
// send the guidance there.
inline const Lab::Step kChlorineStart{"ChlorineStart"};
inline const Lab::Step kHclStart{"HclStart"};
inline const Lab::Step kSulphurDioxideStart{"SulphurDioxideStart"};
inline const Lab::Step kHydrogenSulphideStart{"HydrogenSulphideStart"};
inline const Lab::Step kAmmoniaStart{"AmmoniaStart"};
inline const Lab::Step kWaterVapourStart{"WaterVapourStart"};
// The step of a test, none (nullptr) for a value outside the six.
const Lab::Step* FirstStepOf(TestType test);

// The task bench's classes under the module's names.
class TasksManager;
class MoveInCurvePath : public Lab::Thin<MoveInCurvePath, kit::MoveInCurvePath, "MoveInCurvePath"> {};
class ContextualHighlightIndex
    : public Lab::Thin<ContextualHighlightIndex, kit::ContextualHighlightIndex, "ContextualHighlightIndex"> {};
class ContextualHighlightToast
    : public Lab::Thin<ContextualHighlightToast, kit::ContextualHighlightToast, "ContextualHighlightToast"> {};
// A marker a scene puts on an apparatus; no behaviour.
class CustomHighlightToast : public Lab::Thin<CustomHighlightToast, engine::Behaviour, "CustomHighlightToast"> {};
class Timer : public Lab::Thin<Timer, kit::BenchTimer, "Timer"> {};
class EquationUnit : public Lab::Thin<EquationUnit, kit::EquationUnit, "EquationUnit"> {};
class EquationsDisplayer : public Lab::Thin<EquationsDisplayer, kit::EquationsDisplayer, "EquationsDisplayer"> {};
class PopUpMessage : public Lab::Thin<PopUpMessage, kit::PopUpMessage, "PopUpMessage"> {};
class Label : public Lab::Thin<Label, kit::BenchLabel, "Label"> {};
class Nameplate : public Lab::Thin<Nameplate, kit::Nameplate, "Nameplate"> {};
class NameplatesParent : public Lab::Thin<NameplatesParent, kit::NameplatesParent, "NameplatesParent"> {};
class AlwaysLookAtCamera : public Lab::Thin<AlwaysLookAtCamera, kit::AlwaysLookAtCamera, "AlwaysLookAtCamera"> {};
// The glassware and indicators.
class FillingLiquidEffect : public Lab::Thin<FillingLiquidEffect, kit::FillingLiquidEffect, "FillingLiquidEffect"> {};
class TestTube : public Lab::Thin<TestTube, kit::TestTube, "TestTube"> {};
class Beaker : public Lab::Thin<Beaker, kit::Beaker, "Beaker"> {};
class TubeCork : public Lab::Thin<TubeCork, kit::TubeCork, "TubeCork"> {};
class Dropper : public Lab::Thin<Dropper, kit::Dropper, "Dropper"> {};
class ConicalFlask : public Lab::Thin<ConicalFlask, kit::ConicalFlask, "ConicalFlask"> {};
class ColorChanger : public Lab::Thin<ColorChanger, kit::ColorChanger, "ColorChanger"> {};
class LitmusPaper : public Lab::Thin<LitmusPaper, kit::LitmusPaper, "LitmusPaper"> {};
class HydratedCopperSulphate
    : public Lab::Thin<HydratedCopperSulphate, kit::HydratedCopperSulphate, "HydratedCopperSulphate"> {};
class SmokeEffect : public Lab::Thin<SmokeEffect, kit::SmokeEffect, "SmokeEffect"> {};
class SmellSignDisplayer : public Lab::Thin<SmellSignDisplayer, kit::SmellSignDisplayer, "SmellSignDisplayer"> {};
class ShowSmell : public Lab::Thin<ShowSmell, kit::ShowSmell, "ShowSmell"> {};
class BunsenBurner : public Lab::Thin<BunsenBurner, kit::BunsenBurner, "BunsenBurner"> {};
class StirringRod : public Lab::Thin<StirringRod, kit::StirringRod, "StirringRod"> {};
class Stirrer : public Lab::Thin<Stirrer, kit::Stirrer, "Stirrer"> {};
class Pipette : public Lab::Thin<Pipette, kit::Pipette, "Pipette"> {};
class Spatula : public Lab::Thin<Spatula, kit::Spatula, "Spatula"> {};
class Liquid : public Lab::Thin<Liquid, kit::Liquid, "Liquid"> {};
class Powder : public Lab::Thin<Powder, kit::Powder, "Powder"> {};
class FilterPaper : public Lab::Thin<FilterPaper, kit::FilterPaper, "FilterPaper"> {};
class ChangeSpriteAlphaGradually
    : public Lab::Thin<ChangeSpriteAlphaGradually, kit::ChangeSpriteAlphaGradually, "ChangeSpriteAlphaGradually"> {};
class Precipitate : public Lab::Thin<Precipitate, kit::Precipitate, "Precipitate"> {};

}  // namespace GasTest
