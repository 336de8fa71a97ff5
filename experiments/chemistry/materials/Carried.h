#pragma once
// A part the student carries across the bench (the knife, the sodium piece, the spoons): pressed, it
// follows the pointer in the upright plane at the depth it was pressed at, its z held, and stays
// inside a box of the bench. The orbit camera waits while it is held, so that a drag moves the part,
// not the view.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Materials {

class CarriedPart : public engine::Behaviour {
  public:
    engine::Vector3 screenPoint;
    float zConstraint = 0;
    float Xmin = -10, Xmax = 10, Ymin = -10, Ymax = 10;
    bool isMouseUp = false;  // held: set at the press, cleared at the release

  protected:
    // The press: held, its screen point taken, the orbit camera switched off.
    void Grab();
    // The pointer's world point at the press's depth, at the held z.
    engine::Vector3 PointerOnBench() const;
    // The release: no longer held; the orbit camera on again unless the tour holds it. Nothing when
    // the part was not taken up.
    void LetGo();
    // The part leaves the pointer (it falls away) while the button is still down: it follows no more,
    // but the press stays the part's until the release, so the camera does not turn with its rest.
    void StopFollowing() { isMouseUp = false; }
    // Keeps the part's world x and y inside its box (z unchanged).
    void KeepInBox();

  private:
    bool taken_ = false;
};

// The main camera's orbit control on or off (the tour keeps it off while it leads).
void OrbitCamera(bool on);

}  // namespace Materials
