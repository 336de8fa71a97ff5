#pragma once
// Sound: loudness, pitch and frequency in one scene of four activities (the concept video, the
// tuning forks, the park's voices, the elephants' calls), switched by a row of activity buttons.
// The module's name, its markers, its pointer guard and the guidance step its code names.
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Sound {

inline constexpr char kModule[] = "Sound";
using Lab = kit::Module<kModule>;

// Entering the tuning forks or the park moves the guidance to its step.
inline const Lab::Step kForksStep{"TuningForks"};
inline const Lab::Step kParkStep{"ParkVoices"};

// Markers: scene objects other code finds by their kind; no behaviour.
class EventManager : public Lab::Thin<EventManager, engine::Behaviour, "EventManager"> {};
class ParticleCollisionObject
    : public Lab::Thin<ParticleCollisionObject, engine::Behaviour, "ParticleCollisionObject"> {};
class Elephant : public Lab::Thin<Elephant, engine::Behaviour, "Elephant"> {};

// The pointer guard: asked by the camera rig and the hover colours whether a press is over the
// interface (or a 3D object). It keeps the scene's first one.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() {
        mode = Mode::OnRequest;
        keepFirstInstance = true;
    }
};

}  // namespace Sound
