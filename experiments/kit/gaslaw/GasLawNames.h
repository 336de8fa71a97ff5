#pragma once
// The gas-law family's guidance steps and tour cards, by the names its scenes give them (a step's
// "objectName", a card's "name"): every lab that binds the family writes its steps and cards under
// these names, so the family's code never counts them.
namespace kit::gaslaw::names {

// Ideal gas steps.
inline constexpr const char* kIdealValveOne = "IdealValveOne";  // the valve "Nob (1)" turned
inline constexpr const char* kIdealValveTwo = "IdealValveTwo";  // the valve "Nob" turned
inline constexpr const char* kIdealHold = "IdealHold";          // temperature held, or nothing
inline constexpr const char* kIdealVolume = "IdealVolume";      // pressure or volume held; the plate moved
inline constexpr const char* kIdealTemperature =
    "IdealTemperature";                                   // heat, cool, off, zero; the plate with T held
inline constexpr const char* kIdealGraph = "IdealGraph";  // the graph opened
inline constexpr const char* kIdealDoor = "IdealDoor";    // the door opened by a click
inline constexpr const char* kIdealGraphClosed = "IdealGraphClosed";

// Boyle's law steps.
inline constexpr const char* kBoylePour = "BoylePour";
inline constexpr const char* kBoyleFirstReading = "BoyleFirstReading";
inline constexpr const char* kBoyleRaise = "BoyleRaise";
inline constexpr const char* kBoyleReading = "BoyleReading";
inline constexpr const char* kBoyleTyped = "BoyleTyped";
inline constexpr const char* kBoyleGraph = "BoyleGraph";

// Degrees-of-freedom steps.
inline constexpr const char* kDofMono = "DofMono";
inline constexpr const char* kDofMonoTranslation = "DofMonoTranslation";
inline constexpr const char* kDofAxisX = "DofAxisX";
inline constexpr const char* kDofAxisY = "DofAxisY";
inline constexpr const char* kDofMonoSubmit = "DofMonoSubmit";
inline constexpr const char* kDofOtherMolecule = "DofOtherMolecule";

// Tyre steps.
inline constexpr const char* kTyreFilling = "TyreFilling";
inline constexpr const char* kTyrePump = "TyrePump";
inline constexpr const char* kTyreWeather = "TyreWeather";

// The cards the gates free controls for.
inline constexpr const char* kCardTurnValve = "IdealTurnValve";
inline constexpr const char* kCardHoldTemperature = "IdealHoldTemperature";
inline constexpr const char* kCardPlateUp = "IdealPlateUp";
inline constexpr const char* kCardOpenDoor = "IdealOpenDoor";
inline constexpr const char* kCardHeat = "IdealHeat";
inline constexpr const char* kCardHeaterOff = "IdealHeaterOff";
inline constexpr const char* kCardCool = "IdealCool";
inline constexpr const char* kCardPauseDrive = "IdealPauseDrive";
inline constexpr const char* kCardAbsoluteZero = "IdealAbsoluteZero";
inline constexpr const char* kCardIdealGraph = "IdealGraphCard";
inline constexpr const char* kCardIdealDone = "IdealDone";

inline constexpr const char* kCardDofMono = "DofMonoatomic";
inline constexpr const char* kCardDofTranslation = "DofTranslation";
inline constexpr const char* kCardDofAxes = "DofAxes";
inline constexpr const char* kCardDofSubmit = "DofSubmit";
inline constexpr const char* kCardDofDiatomic = "DofDiatomic";
inline constexpr const char* kCardDofDone = "DofDone";

inline constexpr const char* kCardBoyleTab = "BoyleOpenTab";
inline constexpr const char* kCardBoyleRadius = "BoyleRadius";
inline constexpr const char* kCardBoylePour = "BoylePourCard";
inline constexpr const char* kCardBoyleReading = "BoyleReadingCard";
inline constexpr const char* kCardBoyleRaise = "BoyleRaiseCard";
inline constexpr const char* kCardBoyleTyped = "BoyleTypedCard";
inline constexpr const char* kCardBoyleReadings = "BoyleReadings";
inline constexpr const char* kCardBoyleGraph = "BoyleGraphCard";
inline constexpr const char* kCardBoyleDone = "BoyleDone";

inline constexpr const char* kCardTyreTab = "TyreOpenTab";
inline constexpr const char* kCardTyreFilling = "TyreFillingCard";
inline constexpr const char* kCardTyrePump = "TyrePumpCard";
inline constexpr const char* kCardTyreWeather = "TyreWeatherCard";
inline constexpr const char* kCardTyreSpeedUp = "TyreSpeedUp";
inline constexpr const char* kCardTyreDone = "TyreDone";

}  // namespace kit::gaslaw::names
