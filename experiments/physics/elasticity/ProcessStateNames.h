#pragma once
// The elasticity lab's process states: one value for the whole lab at a time.
#include <any>
#include <optional>
#include <string>

namespace Elasticity {

// Scenes store states by these numbers, so they are fixed.
enum class PSTATE : int {
    NULL_ = 0,
    ANIMATING = 1, DEADWEIGHTSET, FIRSTWEIGHTSET, SECONDWEIGHTSET, THIRDWEIGHTSET, FOURTHWEIGHTSET, VALUESSET,
    ITERATIONDONE, DeadWeightAnimationDone, ScrewGaugeReading, ScrewGaugeReadingDone, FirstWeightAnimationDone,
    SecondWeightAnimationDone, ThirdWeightAnimationDone, FourthWeightAnimationDone, LevelAdjustedAdd2,
    LevelAdjustedAdd3, LevelAdjustedAdd4, LevelAdjustedRemove2, LevelAdjustedRemove3, LevelAdjustedRemove4,
    ScaleReading, ScaleReadingDone, ScaleReadingDone2, ScaleReadingDone3, ScaleReadingDone4,
    ScrewGaugeReadingDone2, ScrewGaugeReadingDone3, ScrewGaugeReadingDone4, ScrewGaugeReading2,
    ScrewGaugeReading3, ScrewGaugeReading4, ScaleReading2, ScaleReading3, ScaleReading4, UnloadedWeight2,
    UnloadedWeight3, UnloadedWeight4, FOURTHWEIGHTREMOVED, THIRDWEIGHTREMOVED, SECONDWEIGHTREMOVED,
    ScrewGaugeReadingDone5, ScrewGaugeReadingDone6, ScrewGaugeReadingDone7, ScaleReadingDone5, ScaleReadingDone6,
    ScaleReadingDone7, SecondWeightRemoveAnimationDone, ThirdWeightRemoveAnimationDone,
    FourthWeightRemoveAnimationDone, ScrewGaugeReading5, ScrewGaugeReading6, ScrewGaugeReading7, ScaleReading5,
    ScaleReading6, ScaleReading7, IronMove, IronSet, StartCompression, CompressionEnd, SteelMove, SteelSet,
    AlumMove, AlumSet, CopperMove, CopperSet, NikelMove, NikelSet, Container1Lifted, Container1Set,
    Container2Lifted, Container2Set, Container3Lifted, Container3Set, Container4Interact, Quiz1Done, Quiz2Done,
    Container1_A, Container1_A_Set, Container1_B, Container1_B_Set, Container1_C, Container1_C_Set, Container2_A,
    Container2_A_Set, Container2_B, Container2_B_Set, Container2_C, Container2_C_Set, Container3_A,
    Container3_A_Set, Container3_B, Container3_B_Set, Container3_C, Container3_C_Set, Container1_A_Lifted,
    Container2_A_Lifted, Container3_A_Lifted, Container1_B_Lifted, Container2_B_Lifted, Container3_B_Lifted,
    Container1_C_Lifted, Container2_C_Lifted, Container3_C_Lifted,
    TempState = 299, IDLE = 300,
    ElongationIronSet = 301, ElongationStart, ElongationEnd, ElongationSteelMove, ElongationSteelSet,
    ElongationAlumMove, ElongationAlumSet, ElongationCopperMove, ElongationCopperSet, ElongationNikelMove,
    ElongationNikelSet, ElongationPlateIn, ElongationPlateOut, ElongationTurnWheelIn, ElongationTurnWheelOut,
    ElongationIronMove = 316,
    RESET = 999,
};

// The state's name as the log and the debug readout show it ("NULL" for 0); "" for a number that
// names no state.
std::string StateName(PSTATE state);
// The state a scene or an event names: a PSTATE, or its number; none otherwise.
std::optional<PSTATE> StateOf(const std::any& argument);

}  // namespace Elasticity
