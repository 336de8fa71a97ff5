// The farm machinery, hand tools, pause button, orbit camera and billboard, as base classes of the
// farming games' own names.
#include "engine/anim/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "experiments/kit/farming/FarmCamera.h"
#include "experiments/kit/farming/Machinery.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Binds the farm machines, hand tools, camera and billboard to the names a scene uses for them,
// each entry giving the C++ class, its base and the members reachable by name. The strings are the
// contract with scenes and modules: renaming a C++ member is harmless while its string stays, but
// changing a string breaks whatever refers to it. Run-time state such as OriginalPosition and the
// cycle is left unbound.
QUILLET_REGISTER(KitFarmMachinery) {
    // The land's shader property is named by the scene here, whereas the hoe's is fixed in its
    // class.
    Class<Tractor, Behaviour>("kit.Tractor")
        .Field("TractorModel", &Tractor::TractorModel)
        .Field("TractorTire", &Tractor::TractorTire)
        .Field("ShaderPropertyName", &Tractor::ShaderPropertyName)
        .Field("ChangeInLand", &Tractor::ChangeInLand)
        .Field("StartCounter", &Tractor::StartCounter)
        .Field("IncrementalValue", &Tractor::IncrementalValue)
        .Field("TractorAudio", &Tractor::TractorAudio)
        .Field("WorkedLand", &Tractor::WorkedLand);
    // ButtonClickReference is static, one spacing shared by every drill, so it is not bound as a
    // per-object field; the sowing hand has a separate static of the same name.
    Class<SeedDrillTractor, Behaviour>("kit.SeedDrillTractor")
        .Field("TractorModel", &SeedDrillTractor::TractorModel)
        .Field("TractorTire", &SeedDrillTractor::TractorTire)
        .Field("Particles", &SeedDrillTractor::Particles)
        .Field("TractorAudio", &SeedDrillTractor::TractorAudio)
        .Field("WorkedLand", &SeedDrillTractor::WorkedLand);
    // A scene that leaves ForwardSpeed out keeps the class default of 0.3.
    Class<ManualPloughHoe, Behaviour>("kit.ManualPloughHoe")
        .Field("ManualModel", &ManualPloughHoe::ManualModel)
        .Field("ForwardSpeed", &ManualPloughHoe::ForwardSpeed)
        .Field("Land", &ManualPloughHoe::Land)
        .Field("WorkedLand", &ManualPloughHoe::WorkedLand)
        .Field("StartCounter", &ManualPloughHoe::StartCounter)
        .Field("IncrementalValue", &ManualPloughHoe::IncrementalValue);
    Class<SowSeedsHandManually, Behaviour>("kit.SowSeedsHandManually")
        .Field("HandModel", &SowSeedsHandManually::HandModel)
        .Field("Particles1", &SowSeedsHandManually::Particles1)
        .Field("Particles2", &SowSeedsHandManually::Particles2);
    Class<RandomSeedsParticles, Behaviour>("kit.RandomSeedsParticles")
        .Field("Particles", &RandomSeedsParticles::Particles)
        .Field("HandAnim", &RandomSeedsParticles::HandAnim)
        .Field("HandFinger", &RandomSeedsParticles::HandFinger);
    Class<HoeSound, Behaviour>("kit.HoeSound")
        .Field("DiggingAudio", &HoeSound::DiggingAudio)
        .Field("DiggingParticles", &HoeSound::DiggingParticles);
    // HandPass has only a protected constructor, so it cannot be created by itself; it is
    // registered to carry the fields its two derived tools share.
    Class<HandPass, Behaviour>("kit.HandPass")
        .Field("HandModel", &HandPass::HandModel)
        .Field("GrassAnimator", &HandPass::GrassAnimator);
    // Speed and length come from the constructor, not the scene: 0.3 unit/s for 23 s is about 6.9
    // units a pass, against 6.25 for weeding.
    Class<HandCutting, HandPass>("kit.HandCutting");
    Class<HandWeeding, HandPass>("kit.HandWeeding");
    Class<WeedBodyCollider, Behaviour>("kit.WeedBodyCollider");
    Class<RemoveWeedsCutter, Behaviour>("kit.RemoveWeedsCutter").Field("SikleCutter", &RemoveWeedsCutter::SikleCutter);
    Class<HarvesterMachineRoller, Behaviour>("kit.HarvesterMachineRoller");
    Class<MoterRotateTraditional, Behaviour>("kit.MoterRotateTraditional")
        .Field("MoterModel", &MoterRotateTraditional::MoterModel)
        .Field("Particle", &MoterRotateTraditional::Particle)
        .Field("WaterWheel", &MoterRotateTraditional::WaterWheel);
    Class<NozelRotation, Behaviour>("kit.NozelRotation").Field("Nozel", &NozelRotation::Nozel);
    // ClickPlayPause toggles, while Resume does nothing when the farm already runs, so a control
    // that must leave it running should call Resume.
    Class<FarmPlayPause, Behaviour>("kit.FarmPlayPause")
        .Field("play_btn", &FarmPlayPause::play_btn)
        .Field("pause_btn", &FarmPlayPause::pause_btn)
        .Field("BtnPlayPaues", &FarmPlayPause::BtnPlayPaues)
        .Method("ClickPlayPause", &FarmPlayPause::ClickPlayPause)
        .Method("Resume", &FarmPlayPause::Resume);
    // The event carries the button's name, so renaming a tab button in a scene changes what
    // listeners receive.
    Class<FarmTabRelay, Behaviour>("kit.FarmTabRelay").Field("tabularButtons", &FarmTabRelay::tabularButtons);
    Class<FarmCamera, RestPoseCamera>("kit.FarmCamera").Method("SliderValueChange", &FarmCamera::SliderValueChange);
    Class<FarmBillboard, Behaviour>("kit.FarmBillboard");
}
