#pragma once
// The gold-foil scattering apparatus: a source sends numbered alpha particles at a gold foil in
// front of a screen; most go straight through, a few are turned a little, a very few far off; each
// flashes and clicks where it meets the screen. The zoomed view's fan of rays, the gold atoms' grid,
// the beam lines that bounce off what they meet, and a simpler launcher and foil pair.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/structure_of_atom/LabFrame.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Image;
class LineRenderer;
class Sprite;
}  // namespace engine

namespace StructureOfAtom {

// The lab's random draws, from one source a test may seed.
std::mt19937& LabRandom();
// A whole number in [lo, hi) (lo when the range is empty).
int RandomInt(int lo, int hi);

// A particle's number read back from its name; nothing for a name that is not a whole number.
std::optional<int> ParticleNumber(const std::string& name);
// Where the foil sends particle n, as an index into `count` places (at least 8 are expected; fewer
// are kept within range): 0 straight on for n <= 79, 1 or 2 for 81..94, 3 to 7 for 96..98, 7 and
// beyond for 80, 95 and from 99.
int ScatterIndex(int n, int count);
// The simpler foil's new x for particle n, or nothing when it goes on unchanged.
std::optional<float> FoilX(int n);

class RutherfordUsecase : public Lab::Thin<RutherfordUsecase, engine::Behaviour, "RutherfordUsecase"> {
  public:
    engine::Ref<engine::GameObject> alphaObject, reflectedRays, alphaParticle, collisionEffect;
    std::shared_ptr<engine::AudioClip> collisionAudio;
    engine::Ref<engine::AudioSource> audioSor;
    engine::Ref<engine::GameObject> zoomedRay, ZoomedRaysParent;
    std::vector<engine::Ref<engine::GameObject>> raysList;
    std::vector<int> particleTransmitCount;
    engine::Ref<engine::Image> PlayButton;
    std::vector<std::shared_ptr<engine::Sprite>> PlayPause;
    engine::Ref<engine::GameObject> PathToggle, LabelToggle;
    bool isAlphaTransmitting = false, isAppPaused = false, isLabelon = false, isPathOff = false;
    engine::Ref<engine::GameObject> atom, parentGridAtoms;
    int Width = 3, Height = 4, Depth = 3;
    int excludeLastRandNum = 0;
    bool firstRun = true;

    void Start() override;
    void OnDestroy() override;
    void InitializeRay();
    void InstantiateAlphaParticles();
    void LabelSetting();
    void PathSetting();
    void GridOfAtoms();
    void PauseAlphaPaticles();
    int RandomWithExclusion(int min, int max);
    void ZoomedRays();
    void FillPool();
    // A particle met the screen: its flash and click.
    void Hit(engine::Vector3 where);
    static RutherfordUsecase* Get() { return instance.get(); }

  private:
    void Face(int i);
};

class AlphaParticle : public Lab::Thin<AlphaParticle, engine::Behaviour, "AlphaParticle"> {
  public:
    std::vector<engine::Vector3> ObjsPos;
    float speed = 1;

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Shoot();
    engine::Vector3 RandomVector(float min, float max);
    void DestroyAfterWait();

    // The particle has reached the screen (its contact, or the end of its glide from the foil).
    void Arrive();

  private:
    bool scattered_ = false, done_ = false;
    float pushed_ = -1;  // seconds of pushing so far (-1: not yet pushed)
};

// A beam line that bounces off what it meets, `reflections` times, `maxLength` long in all.
class ReflectionOfRay : public Lab::Thin<ReflectionOfRay, engine::Behaviour, "ReflectionOfRay"> {
  public:
    int reflections = 3;
    float maxLength = 5;
    void Update() override;
};

// A straight probe along the object's forward axis: the line reaches what it meets.
class TransmittingRay : public Lab::Thin<TransmittingRay, engine::Behaviour, "TransmittingRay"> {
  public:
    float maxLength = 5;
    float maxRange = 100;
    void Update() override;
};

class Gun : public Lab::Thin<Gun, engine::Behaviour, "Gun"> {
  public:
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::Transform> Parent;
    float speed = 1;
    void Start() override;
    void Shoot();
};

class GoldFoil : public Lab::Thin<GoldFoil, engine::Behaviour, "GoldFoil"> {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace StructureOfAtom
