#pragma once
// The two experiments under "Controlling fire": a building on fire and an electric fire. The
// student picks water or carbon dioxide with one of two buttons, then drags the hose's nozzle or the
// extinguisher towards the flames: while the drag lasts the nozzle aims at the pointer, its spray
// shows and its thrower shoots drops (or puffs) that put out each flame they reach, if the flame
// takes that agent. The fire-triangle sides follow what the agent does (MouseDetect):
// - water or carbon dioxide on the building: heat and oxygen grey out, red once every flame is out;
// - water on the electric fire: a current runs along the jet, and the result says never to use
//   water on a fire near electricity; carbon dioxide puts it out.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/fire_and_flame/LabFrame.h"
#include "experiments/chemistry/fire_and_flame/FireActivities.h"

namespace engine {
class Button;
class Camera;
class Image;
class ParticleSystem;
}  // namespace engine

namespace FireAndFlame {

// Which agent a scene's sprays are giving and whether a nozzle is held.
struct Spray {
    bool statusWater = false;
    bool statusCo2 = false;
    bool onController = false;
};

// One fire scene: its agents, its flames and the count of those out.
class FireScene : public BenchPanel {
  public:
    engine::Ref<engine::GameObject> waterNozel;
    // The hose from the nozzle's back to its reel: it lies still while the nozzle turns about the
    // joint, and is out whenever the nozzle is (so no hose ends in the air beside the extinguisher).
    engine::Ref<engine::GameObject> waterHose;
    engine::Ref<engine::GameObject> watterParticles;
    engine::Ref<engine::GameObject> co2Cylinder;
    engine::Ref<engine::GameObject> co2Particles;
    engine::Ref<engine::Camera> cameraObject;
    engine::Ref<engine::Button> btnCO2, btnWater;
    engine::Ref<engine::GameObject> uiPanel;
    std::vector<engine::Ref<engine::ParticleSystem>> fireParticles;
    // The result's words when carbon dioxide put the fire out (the scene's own words are water's);
    // empty keeps them whatever the agent.
    std::string co2ResultText;
    int i = 0;
    float sec = 0;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void buttonWater();
    void buttonCO2();
    void Reset() { engine::Log::Info("reset"); }
    // Every flame of the scene is out.
    bool AllOut() const { return i >= static_cast<int>(fireParticles.size()) && !fireParticles.empty(); }
    // The agent the student chose ("" before a choice).
    const std::string& agent() const { return agent_; }
    // Every flame still burning goes out: the agent has ended the fire.
    void PutOutEveryFlame();

  protected:
    virtual Spray& spray() const = 0;
    virtual bool electric() const = 0;

  private:
    void Aim(engine::GameObject* go) const;
    void Choose(engine::Button* chosen, const std::shared_ptr<engine::Sprite>& face, bool water);
    std::string agent_;
};

class BuildingInteractivity : public Lab::Thin<BuildingInteractivity, FireScene, "BuildingInteractivity"> {
  public:
    static inline Spray sprays;

  protected:
    Spray& spray() const override { return sprays; }
    bool electric() const override { return false; }
};

class ElectricInteractivity : public Lab::Thin<ElectricInteractivity, FireScene, "ElectricInteractivity"> {
  public:
    static inline Spray sprays;
    engine::Ref<engine::GameObject> electricCurrent;

  protected:
    Spray& spray() const override { return sprays; }
    bool electric() const override { return true; }
};

// On a nozzle: while a nozzle is held, one drop (or puff) a frame along its forward axis; each
// lives a second and a half.
class ThrowObject : public Lab::Thin<ThrowObject, engine::Behaviour, "ThrowObject"> {
  public:
    engine::Ref<engine::GameObject> objectThrow;
    float speed = 10;
    float lifetime = 1.5f;
    void Update() override;

  private:
    engine::Routine DropAfter(engine::Ref<engine::GameObject> drop, float seconds);
};

// On a flame, with its trigger: a drop of the agent this scene takes puts it out for good.
class FireOFF : public Lab::Thin<FireOFF, engine::Behaviour, "FireOFF"> {
  public:
    engine::Ref<engine::ParticleSystem> particles;
    void OnTriggerEnter(engine::Collider* other) override;
    // Out: no more particles, and the flame's own shape and heart gone with them.
    void PutOut();
};

// On what the student drags: the hose's nozzle ("moving_part"), the extinguisher ("Fire
// Extinguisher"), the electric scene's water nozzle ("Water nozel").
class MouseDetect : public Lab::Thin<MouseDetect, engine::Behaviour, "MouseDetect"> {
  public:
    static inline bool fireoff = false;
    engine::Ref<BuildingInteractivity> building;
    engine::Ref<ElectricInteractivity> electric;
    engine::Ref<engine::Image> heat, oxygen, fuel;
    engine::Ref<engine::Behaviour> fireicon;
    float sec = 0;
    bool status1 = false, status2 = false;

    void Start() override;
    void OnEnable() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnDisable() override;
    void FixedUpdate() override;
    // While held: the spray flags of both scenes on.
    static void SetSprays(bool on);

  private:
    engine::Routine ElectricWater();
    engine::Routine BuildingExtinguisher();
    engine::Routine ElectricCurrent();
    void Ended(const std::string& experiment);
    bool started_ = false;  // the drag's outcome routines have been started
    bool ended_ = false;    // the tour has heard the scene's end
};

}  // namespace FireAndFlame
