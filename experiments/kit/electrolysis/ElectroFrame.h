#pragma once
// The electrolysis bench's classes under the names a bench's scene uses ("Electrolysis.SlidingRod"),
// for a module whose `Lab` gives its name and its `ElectroProfile`: a module declares
//
//   using Bench = kit::ElectroFrame<Lab>;
//
// and calls `Bench::Register()` from its registration. Brine and acidified water are one class,
// a gas cell, told apart by its `brine` field. The bench camera is the measuring benches' orbit
// camera with its view switch (and its close views) and pointer flag; the guided tour is the
// module's own subclass of `ElectroTour`, which holds its chain of hints.
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/electrolysis/ElectroBench.h"
#include "experiments/kit/electrolysis/ElectroTour.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace kit {

template <class Lab>
struct ElectroFrame {
    class ElectrolysisTypes : public Thin<Lab, ElectrolysisTypes, ElectroCases, "ElectrolysisTypes"> {};
    class BenchClock : public Thin<Lab, BenchClock, ElectroClock, "BenchClock"> {};
    class PlateController : public Thin<Lab, PlateController, ElectroPlate, "PlateController"> {};
    class BeakerController : public Thin<Lab, BeakerController, ElectroBeaker, "BeakerController"> {};
    class SlidingRod : public Thin<Lab, SlidingRod, ElectroRod, "SlidingRod"> {};
    class PowerSupplyOnOff : public Thin<Lab, PowerSupplyOnOff, ElectroSupply, "PowerSupplyOnOff"> {};
    class LeadBromideScript : public Thin<Lab, LeadBromideScript, MoltenBowl, "LeadBromideScript"> {};
    class BurnerOnOff : public Thin<Lab, BurnerOnOff, BenchBurner, "BurnerOnOff"> {};
    class AluminiumOxideScript : public Thin<Lab, AluminiumOxideScript, AluminaCell, "AluminiumOxideScript"> {};
    class GasCell : public Thin<Lab, GasCell, kit::GasCell, "GasCell"> {};
    class HoverCaption : public Thin<Lab, HoverCaption, kit::HoverCaption, "HoverCaption"> {};
    class MouseMovement : public Thin<Lab, MouseMovement, ElectroCamera, "MouseMovement"> {};
    class CameraSwitchElectrolysis : public Thin<Lab, CameraSwitchElectrolysis, ElectroViews, "CameraSwitchElectrolysis"> {};
    class MouseCursor : public Thin<Lab, MouseCursor, PointerFlag, "MouseCursor"> {};

    static void Register() {
        RegisterThin<Lab, ElectrolysisTypes, BenchClock, PlateController, BeakerController, SlidingRod,
                     PowerSupplyOnOff, LeadBromideScript, BurnerOnOff, AluminiumOxideScript, GasCell, HoverCaption,
                     MouseMovement, CameraSwitchElectrolysis, MouseCursor>();
    }
};

}  // namespace kit
