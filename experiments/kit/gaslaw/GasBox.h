#pragma once
// The ideal gas chamber's molecules (a lab's GameController): each valve turn lets in a batch of
// 30 hydrogen molecules, pushed at random; every frame each is held at the speed the pressure sets
// (pressure / 20) and they freeze where they are at zero pressure (or below the lab profile's
// `moleculesStillBelow`). The chamber holds at most `maxMolecules`; a turn beyond that lets in
// none, with a diagnostic.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/holders/Channel.h"

namespace engine {
class PhysicMaterial;
}

namespace kit::gaslaw {

class GasBox : public engine::Behaviour, public PerChannel<GasBox> {
  public:
    static constexpr int kBatch = 30;
    std::string bus;
    std::vector<engine::Ref<engine::GameObject>> hydrogens;
    // The molecule a chamber that starts with its gas copies: when set, a batch is let in as the
    // chamber opens (a chamber filled by its valves leaves it empty).
    engine::Ref<engine::GameObject> hydrogenPrefab;
    float speed = 0;
    std::vector<engine::Vector3> location;  // spawn points, local to the chamber's parent
    int n = 0;
    std::shared_ptr<engine::PhysicMaterial> bouncy;
    bool stopiteration = false;
    int maxMolecules = 240;
    // The random pushes come from one seeded sequence, so a run can be replayed.
    unsigned seed = 417;

    void Awake() override;
    void Start() override;
    void Update() override;

    int Spawnmolecules(engine::GameObject* molecule);
    void RidgidbodyFreeze();
    void RidgidbodyUn_Freeze();
    static float Calculatespeed(float p) { return p / 20; }
    void movingwhilesliding();
    void Stopmovingwhilesliding() { stopiteration = false; }
    // A molecule left through the door: forgotten, and the amount slider follows.
    void Left(engine::GameObject* molecule, float destroyAfter);

  private:
    engine::Routine addmaterial();
    float Random(float lo, float hi);
    int RandomWhole(int lo, int hiExclusive);
    unsigned state_ = 417;
    bool frozen_ = false;
};

}  // namespace kit::gaslaw
