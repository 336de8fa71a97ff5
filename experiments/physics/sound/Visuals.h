#pragma once
// What a student watches besides the scripted animations: a sound wave drawn as it travels across
// its board, and a struck fork's prongs vibrating while its tone sounds.
#include "engine/core/GameObject.h"
#include "experiments/physics/sound/LabFrame.h"

namespace Sound {

// The displacement of a wave `cycles` cycles across `width`, at `along` (0..width) and `phase`
// (in cycles), `amplitude` high.
float WaveHeight(float along, float width, float cycles, float amplitude, float phase);

// A sine drawn on the line renderer of its object, moving along at `speed` cycles a second times
// its animator's speed (a paused wave stands still). Shown afresh, it starts again.
class WaveTrace : public Lab::Thin<WaveTrace, engine::Behaviour, "WaveTrace"> {
  public:
    float width = 1;       // the board's width the trace spans, in its object's units
    float cycles = 4;      // crests across that width: the pitch
    float amplitude = 0.1f;  // the loudness
    float speed = 1;
    float fade = 0;        // seconds for the wave to fall to a third (0: it keeps its height)
    int points = 160;

    void OnEnable() override;
    void Update() override;
    float phase() const { return phase_; }
    float height() const;

  private:
    void Draw();
    float phase_ = 0, age_ = 0;
};

// The prongs of a fork (its children "ProngLeft" and "ProngRight") swinging in and out while the
// playground's tone sounds for this fork: wider for a hard strike, faster for a smaller fork.
class ForkRing : public Lab::Thin<ForkRing, engine::Behaviour, "ForkRing"> {
  public:
    int forkSize = 0;
    float swing = 0.004f;    // how far each prong moves at a hard strike, in metres
    float beats = 18;        // swings a second the eye is shown (the tone itself is far faster)

    void Start() override;
    void Update() override;
    bool ringing() const { return ringing_; }

  private:
    engine::Ref<engine::GameObject> left_, right_;
    engine::Vector3 leftRest_, rightRest_;
    float time_ = 0;
    bool ringing_ = false;
};

}  // namespace Sound
