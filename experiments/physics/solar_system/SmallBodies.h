#pragma once
// "Other members of Solar System": comets on their long orbits (a tail that grows near the Sun and
// points away from it), meteoroids launched from a comet that burn up in the Earth's atmosphere,
// and asteroids pushed out of the belt between Mars and Jupiter onto a planet.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/solar_system/LabFrame.h"

namespace engine {
class Button;
}  // namespace engine

namespace SolarSystem {

inline constexpr char kCometsMessage[] =
    "Observe the motion of the Comet when it is closer to the Sun. Observe the difference in the tail when it is "
    "significantly far from the Sun.";
inline constexpr char kMeteorsMessage[] =
    "Click on the comet to launch meteoroids, observe the trajectory of meteoroid. Observe what happens when it "
    "enters the Earth's atmosphere (shown in blue ring) where it's called meteor.";
inline constexpr char kAsteroidsMessage[] =
    "Click on any Asteroid from the Asteroid belt to launch it into the space towards any planet. Watch what "
    "happens when it hits any planet!";
inline constexpr char kAsteroidText[] =
    "There is a large gap between the orbits of Mars and Jupiter. This gap is occupied by a large number of small "
    "objects that revolve around the Sun. These are called asteroids. Asteroids can only be seen through large "
    "telescopes.";

// Moves its object along a closed path of points by a signed speed (distance a second; below 0
// the path runs backwards).
class PathFollower : public Lab::Thin<PathFollower, engine::Behaviour, "PathFollower"> {
  public:
    std::vector<engine::Vector3> points;  // in the parent's space
    float speed = 0;
    float distance = 0;

    void Start() override;
    void Update() override;
    float Length() const;
    engine::Vector3 PointAt(float d) const;
};

// A comet's tail: points away from the Sun, longer the nearer the comet is to it (in sizes of its
// head, the object it hangs from).
class CometTail : public Lab::Thin<CometTail, engine::Behaviour, "CometTail"> {
  public:
    engine::Ref<engine::Transform> Sun;
    float nearLength = 6, farLength = 0.8f;
    float nearDistance = 8, farDistance = 40;

    void LateUpdate() override;
    // The tail's length at a distance from the Sun.
    float LengthAt(float distanceToSun) const;
};

// The paces of the Earth, the comets and the Moon along their paths (units a second; the paths run
// clockwise seen from above, so the speeds are negative).
inline constexpr float kSlow[3] = {-1, -1.5f, -3}, kFast[3] = {-3, -12, -8};

class CometController : public Lab::Thin<CometController, engine::Behaviour, "CometController"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<PathFollower> Earth, CometS, CometB, Moon;
    engine::Ref<engine::Button> SlowBtn, FastBtn, InfoBtn, SwitchCometBtn;
    engine::Ref<engine::GameObject> InformationPanel;
    engine::Ref<engine::GameObject> SmallComet, BigComet, SmallCometPath, BigCometPath;

    void Start() override;
    void Update() override;
    void Slow();
    void Fast();
    void SetPaces(const float (&paces)[3]);
    void Info();
    void MakeActive();
};

class MeteorsController : public Lab::Thin<MeteorsController, engine::Behaviour, "MeteorsController"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<engine::Button> MeteorInfo, MeteoriteInfo, MeteoroidInfo;
    engine::Ref<engine::GameObject> MeteorTemplate;
    engine::Ref<engine::GameObject> InformationPanel;
    engine::Ref<engine::Component> Heading, Content;
    engine::Ref<engine::GameObject> Comet;
    engine::Ref<engine::Transform> Earth;  // where the meteoroids fall
    float atmosphereRadius = 6, earthRadius = 2.2f;

    void Start() override;
    void Update() override;
    void MeteoroidInformation();
    void MeteoriteInformation();
    void MeteorInformation();
    // A meteoroid from the comet towards the Earth.
    engine::GameObject* Launch();

  private:
    void Card(const std::string& heading, const std::string& text);
};

// One meteoroid: drifts towards the Earth; inside the atmosphere it is pulled in at 3 units a
// second and its trail turns red a second later; on the ground it bursts and goes.
class MeteorSpawnAndDestroy : public Lab::Thin<MeteorSpawnAndDestroy, engine::Behaviour, "MeteorSpawnAndDestroy"> {
  public:
    engine::Ref<engine::Transform> movePosition;
    engine::Ref<engine::GameObject> Bang;
    float driftSpeed = 4;
    float speed = 10;
    bool gravity = false;
    float atmosphereRadius = 6, earthRadius = 2.2f;
    engine::Vector3 velocity;
    bool burst = false;

    void Start() override;
    void Update() override;
    bool InAtmosphere() const;

  private:
    engine::Routine TurnRed();
    engine::Routine Burst();
    void Trail(const engine::Color& c);
};

// Removes a launched object after `Time` seconds if it has not gone by then.
class MeteorDestroy : public Lab::Thin<MeteorDestroy, engine::Behaviour, "MeteorDestroy"> {
  public:
    float Time = 8;
    void Start() override;

  private:
    engine::Routine Expire();
};

class AsteroidController : public Lab::Thin<AsteroidController, engine::Behaviour, "AsteroidController"> {
  public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<engine::Button> AsteroidInfo, ViewFromEarth, VieewFromSpace, Close;
    engine::Ref<engine::GameObject> InformationPanel;
    engine::Ref<engine::Component> Heading, Content;
    engine::Ref<engine::GameObject> AsteroidBeltOutline;
    std::vector<engine::Ref<engine::Transform>> Planets;  // what a launched asteroid may hit
    bool clickedOnAsteroid = false;
    int count = 0;

    void Start() override;
    void Update() override;
    void AsteroidInformation();
    void SpaceView();
    void EarthView();
    void ClosePanel();

  private:
    void Card();
    engine::Routine BeltGlow();
};

// One asteroid of the belt: a press launches it once towards the nearest planet; there it bursts
// and both the burst and the asteroid go a second later.
class AsteroidClick : public Lab::Thin<AsteroidClick, engine::Behaviour, "AsteroidClick"> {
  public:
    engine::Ref<AsteroidController> Controller;
    engine::Ref<engine::GameObject> Bang;
    float launchSpeed = 8;
    bool launched = false;
    engine::Vector3 velocity;

    void AsteroidRelease();
    void Update() override;

  private:
    engine::Routine Burst(engine::Ref<engine::Transform> planet);
    bool burst_ = false;
};

}  // namespace SolarSystem
