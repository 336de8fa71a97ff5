#pragma once
// The aircraft flying its loop across the sky with its propellers and fans turning, and its door
// that opens to let the diver jump; and the diver's visibility (hidden in the aircraft until the jump).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/terminal_velocity/LabFrame.h"

namespace engine {
class AudioSource;
class MeshRenderer;
}  // namespace engine

namespace TerminalVelocity {

class Aircraft : public Lab::Thin<Aircraft, engine::Behaviour, "Aircraft"> {
  public:
    engine::Ref<engine::GameObject> leftFan_front, leftFan_back, rightFan_front, rightFan_back, fan_left, fan_right;
    engine::Ref<engine::GameObject> up_door, down_door;
    float speed = 60;
    float planeStartPositionX = -8175, planeEndPositionX = -909;
    // The door has been asked to open (the jump button or J): a second ask changes nothing.
    bool doorOpening = false;

    void Start() override;
    void Update() override;
    // The jump button (and the J key once a mass is chosen).
    void OpenDoor();
    // The upper door's tween completion: the diver jumps.
    void DoorOpened();
};

class SkyDiver : public Lab::Thin<SkyDiver, engine::Behaviour, "SkyDiver"> {
  public:
    engine::Ref<engine::MeshRenderer> body, top, bottom, gloves, shoes, bag, helmet;
    engine::Ref<engine::GameObject> parachute;
    bool viewPlayer = false;

    void Update() override;
};

}  // namespace TerminalVelocity
