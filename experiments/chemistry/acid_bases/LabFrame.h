#pragma once
// Acids and bases: the module's name, the names of the apparatus its activities copy and of the
// bench objects its code looks up, and the guidance steps its code reports by their names.
#include "experiments/kit/bench/Bubbles.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace AcidBases {

inline constexpr char kModule[] = "AcidBases";
using Lab = kit::Module<kModule>;

// The hydrogen of the metals' reactions: the bubbles' source in the tube, and a bubble.
class bubbleRelease : public Lab::Thin<bubbleRelease, kit::BubbleRelease, "bubbleRelease"> {};
class BubbleScript : public Lab::Thin<BubbleScript, kit::BubbleScript, "BubbleScript"> {};

// The copies of the apparatus templates, by the names the bench finds and removes them by.
inline constexpr char kAcidIndicators[] = "Basic Properties(Clone)";
inline constexpr char kBaseIndicators[] = "Bases_Basic_Properties(Clone)";
inline constexpr char kAcidMetals[] = "Reaction with metals(Clone)";
inline constexpr char kBaseMetals[] = "Reaction with metals Variant(Clone)";
inline constexpr char kSaltSolubility[] = "Salt_solubility Variant(Clone)";
inline constexpr char kPhValues[] = "pH_Values_Universal_Indicator(Clone)";
inline constexpr char kConductivity[] = "Acids_Bases_Conductivity Variant(Clone)";

// The objects below a copy that carry its animation controller.
inline constexpr char kAcidIndicatorsAnimator[] = "Acids_Basic_Properties";
inline constexpr char kBaseIndicatorsAnimator[] = "Bases_Basic_Properties(Clone)";
inline constexpr char kAcidMetalsAnimator[] = "reaction_Of_an_Acids";
inline constexpr char kBaseMetalsAnimator[] = "reaction_Of_bace";

// The two bulbs of the conductivity bench, below its copy.
inline constexpr char kBulb1[] = "Bulb1";
inline constexpr char kBulb2[] = "Bulb2";

// The guidance, activity by activity; choosing an activity jumps to its first step. Before any:
inline const Lab::Step kChooseActivity{"ChooseActivity"};
// An activity of acids or bases before the substance is chosen.
inline const Lab::Step kChooseAcidOrBase{"ChooseAcidOrBase"};
// Indicator tests with acids: the blue litmus, the red litmus, phenolphthalein, methyl orange.
inline const Lab::Step kAcidBlueLitmus{"AcidBlueLitmus"};
inline const Lab::Step kAcidRedLitmus{"AcidRedLitmus"};
inline const Lab::Step kAcidPhenolphthalein{"AcidPhenolphthalein"};
inline const Lab::Step kAcidMethylOrange{"AcidMethylOrange"};
// Indicator tests with bases: the red litmus, the blue litmus, phenolphthalein, methyl orange.
inline const Lab::Step kBaseRedLitmus{"BaseRedLitmus"};
inline const Lab::Step kBaseBlueLitmus{"BaseBlueLitmus"};
inline const Lab::Step kBasePhenolphthalein{"BasePhenolphthalein"};
inline const Lab::Step kBaseMethylOrange{"BaseMethylOrange"};
// The pH values: a beaker's indicator, the meter, a second beaker.
inline const Lab::Step kAddIndicator{"AddIndicator"};
inline const Lab::Step kMeasurePh{"MeasurePh"};
inline const Lab::Step kSecondBeaker{"SecondBeaker"};
// Conductivity: the circuit, then a beaker of acid, of base and of another solution.
inline const Lab::Step kCondCircuit{"CondCircuit"};
inline const Lab::Step kCondAcid{"CondAcid"};
inline const Lab::Step kCondBase{"CondBase"};
inline const Lab::Step kCondOther{"CondOther"};
// Metals with a base: the sodium hydroxide, the zinc, the stopper, the aluminium.
inline const Lab::Step kBasePour{"BasePour"};
inline const Lab::Step kBaseZinc{"BaseZinc"};
inline const Lab::Step kBaseStopper{"BaseStopper"};
inline const Lab::Step kBaseAluminium{"BaseAluminium"};
// Metals with an acid: the acid, the metal, the stopper.
inline const Lab::Step kAcidPour{"AcidPour"};
inline const Lab::Step kAcidMetal{"AcidMetal"};
inline const Lab::Step kAcidStopper{"AcidStopper"};

// Solubility of salts: fill the beaker, a salt, another salt.
inline const Lab::Step kFillBeaker{"FillBeaker"};
inline const Lab::Step kPickSalt{"PickSalt"};
inline const Lab::Step kSecondSalt{"SecondSalt"};
inline const Lab::Step kSaltsDone{"SaltsDone"};

}  // namespace AcidBases
