#pragma once
// The pointer-over-overlay flag of a lab (its MouseCursor): on each press of the primary button
// (or a touch that begins) it notes whether the press landed on the screen overlay, and keeps that
// until the next press. The camera and the lab's picking read it through PointerFlag::IsSet(bus),
// so a press meant for a panel neither turns the camera nor picks a part; read during the frame of a
// press (a part's OnMouseDown runs before the lab's Update), it is that press's. The flag belongs to the
// component of the lab's scene: a scene without one, or a later scene, reads it as clear.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Texture2D;
}

namespace kit {

class PointerFlag : public engine::Behaviour {
  public:
    // What a press tests: the overlay; the overlay or any collider (with the pointer image over
    // colliders); or nothing each frame, the lab asking IsPointerOverUIObjectAt itself.
    enum class Mode { Overlay, OverlayOrCollider, OnRequest };

    std::string bus;
    Mode mode = Mode::Overlay;
    bool keepFirstInstance = false;  // a later component leaves the lab's first one in place
    bool obstacle = false;

    // The pointer images of Mode::OverlayOrCollider.
    std::shared_ptr<engine::Texture2D> normalCursor, selectableCursor;
    engine::Vector2 hotspot{0, 0};
    int curMode = 0;

    static PointerFlag* Of(const std::string& channel);
    static bool IsSet(const std::string& channel);

    void Awake() override;
    void Update() override;

    // True when the pointer is over at least one overlay element that takes pointer input.
    static bool IsPointerOverUIObject();
    // True when the topmost overlay element under the mouse (or a parent of it) takes the wheel
    // itself: a picture that grows with it, a list that scrolls.
    static bool IsPointerOverScrollTaker();
    // The overlay test, else whether a ray from the main camera through that pointer position
    // hits a collider within 512 units.
    bool IsPointerOverUIObjectAt(engine::Vector3 mousePosition) const;

  private:
    // Notes this frame's press once, whichever asks first (IsSet or Update).
    void NotePress();
    long long notedFrame_ = -1;

    static std::map<std::string, engine::Ref<PointerFlag>>& Flags();
};

}  // namespace kit
