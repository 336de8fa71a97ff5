#pragma once
// What the guided tour drives in a lab, as narrow interfaces: the lab's camera, its view buttons and
// its tabbed frame implement them, and the camera and the view buttons join the stage of their bus
// channel. The tour includes none of them; they include the tour to read its state.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"

namespace kit {

// The orbit camera, as the tour's lessons use it.
class TourCamera {
  public:
    virtual ~TourCamera() = default;
    // Holds still for a lesson (it is switched on again by the lesson that needs it).
    virtual void TourHold() = 0;
    // The lesson's field of view, with the zoom slider at it.
    virtual void TourZoom(float fieldOfView) = 0;
};

// The view buttons, as the tour's lessons use them.
class TourViews {
  public:
    virtual ~TourViews() = default;
    virtual void TourLockViews() = 0;       // no view button answers
    virtual void TourUnlockLeftView() = 0;  // the first lesson's button
    virtual void TourFrontView() = 0;       // the front view, as its button would
};

// The tabbed frame, as the tour's reset uses it.
class TourTabs {
  public:
    virtual ~TourTabs() = default;
    // Every group tab locked and its row of experiments closed.
    virtual void TourLockTabs() = 0;
    // The tour's first experiment ("" when the frame's tour has none).
    virtual std::string TourFirstExperiment() const { return ""; }
};

// The camera or the view buttons of each channel: the last to join, or null once it is gone.
template <class Part>
class TourStage {
  public:
    static void Join(const std::string& channel, engine::Behaviour* part) { Parts()[channel] = part; }
    static Part* Of(const std::string& channel) {
        auto it = Parts().find(channel);
        return it == Parts().end() ? nullptr : dynamic_cast<Part*>(it->second.get());
    }

  private:
    static std::map<std::string, engine::Ref<engine::Behaviour>>& Parts() {
        static std::map<std::string, engine::Ref<engine::Behaviour>> parts;
        return parts;
    }
};

}  // namespace kit
