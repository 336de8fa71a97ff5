#pragma once
// The farm machines, hand tools, pause button, orbit camera and billboard under the names the
// farming scenes use ("CropManagement.Tractor"), for a module whose `Lab` gives its name. A module
// declares
//
//   using Machinery = kit::FarmMachinery<Lab>;                 // or <Lab, FarmCamera::Variant::Pinch>
//
// and calls `Machinery::Register()` from its registration (`Register(true)` also binds the tab
// relay `UIManager` of the husbandry scenes).
#include "experiments/kit/farming/FarmCamera.h"
#include "experiments/kit/farming/Machinery.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace kit {

template <class Lab, FarmCamera::Variant V = FarmCamera::Variant::Plain>
struct FarmMachinery {
    class Tractor : public Thin<Lab, Tractor, kit::Tractor, "Tractor"> {};
    class SeedDrillTractor : public Thin<Lab, SeedDrillTractor, kit::SeedDrillTractor, "SeedDrillTractor"> {};
    class ManualPloughHoe : public Thin<Lab, ManualPloughHoe, kit::ManualPloughHoe, "ManualPloughHoe"> {};
    class SowSeedsHandManually
        : public Thin<Lab, SowSeedsHandManually, kit::SowSeedsHandManually, "SowSeedsHandManually"> {};
    class RandomSeedsParticles
        : public Thin<Lab, RandomSeedsParticles, kit::RandomSeedsParticles, "RandomSeedsParticles"> {};
    class HandCutting : public Thin<Lab, HandCutting, kit::HandCutting, "HandCutting"> {};
    class HandWeeding : public Thin<Lab, HandWeeding, kit::HandWeeding, "HandWeeding"> {};
    class WeedBodyCollider : public Thin<Lab, WeedBodyCollider, kit::WeedBodyCollider, "WeedBodyCollider"> {};
    class RemoveWeedsCutter : public Thin<Lab, RemoveWeedsCutter, kit::RemoveWeedsCutter, "RemoveWeedsCutter"> {};
    class HoeSound : public Thin<Lab, HoeSound, kit::HoeSound, "HoeSound"> {};
    class HarvesterMachineRoller
        : public Thin<Lab, HarvesterMachineRoller, kit::HarvesterMachineRoller, "HarvesterMachineRoller"> {};
    class MoterRotateTraditional
        : public Thin<Lab, MoterRotateTraditional, kit::MoterRotateTraditional, "MoterRotateTraditional"> {};
    class NozelRotation : public Thin<Lab, NozelRotation, kit::NozelRotation, "NozelRotation"> {};
    class PlayPause : public Thin<Lab, PlayPause, FarmPlayPause, "PlayPause"> {};
    class UIManager : public Thin<Lab, UIManager, FarmTabRelay, "UIManager"> {};
    class CameraMouseControll : public Thin<Lab, CameraMouseControll, FarmCamera, "CameraMouseControll"> {
      public:
        CameraMouseControll() { this->SetVariant(V); }
    };
    class Billboard : public Thin<Lab, Billboard, FarmBillboard, "Billboard"> {};

    static void Register(bool tabRelay = false) {
        RegisterThin<Lab, Tractor, SeedDrillTractor, ManualPloughHoe, SowSeedsHandManually, RandomSeedsParticles,
                     HandCutting, HandWeeding, WeedBodyCollider, RemoveWeedsCutter, HoeSound, HarvesterMachineRoller,
                     MoterRotateTraditional, NozelRotation, PlayPause, CameraMouseControll, Billboard>();
        if (tabRelay) RegisterThin<Lab, UIManager>();
    }
};

}  // namespace kit
