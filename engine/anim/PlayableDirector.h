#pragma once
// The timeline player: plays a timeline of `duration` seconds, calls the timeline's signals by
// name as it passes them, and tells when it starts, pauses and stops.
//
//   {"type": "PlayableDirector", "duration": 8, "playOnAwake": false, "extrapolationMode": "None",
//    "signals": [{"time": 7, "onReached": [{"target": {"ref": 4, "component": "Cup"}, "method":
//    "HideFlame2"}]}], "stopped": [{"target": {"ref": 9, "component": "AppManagerELC"}, "method":
//    "AppManager_stopped"}]}
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace engine {

enum class PlayState { Paused, Playing };
// At the end: Hold stays on the last frame (still playing), Loop starts again, None stops.
enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

struct TimelineSignal {
    float time = 0;
    Event<> onReached;
};

class PlayableDirector : public Behaviour {
  public:
    double duration = 0;
    double time = 0;
    double initialTime = 0;
    double speed = 1;  // the playback rate of the timeline
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    std::vector<TimelineSignal> signals;

    // Each gets the director that raised it.
    Event<PlayableDirector*> played;
    Event<PlayableDirector*> paused;
    // Raised when the timeline ends (wrap mode None) and when Stop is called on a started timeline.
    Event<PlayableDirector*> stopped;

    PlayState state() const { return state_; }
    // Starts from `time` (or resumes a paused one).
    void Play();
    void Pause();
    void Resume();
    // Ends playback and goes back to the initial time.
    void Stop();
    // Reaches signals up to the current time at once (after setting `time` by hand).
    void Evaluate();
    using Behaviour::Update;
    void Update(double dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FireSignals(double from, double to, bool inclusive);
    PlayState state_ = PlayState::Paused;
    bool started_ = false;  // played and not stopped since
    bool fresh_ = true;
    double evaluated_ = 0;
    bool registered_ = false;
};

}  // namespace engine
