#pragma once
// Dragging a bench piece under the pointer, as the optical benches do with their screens, needles and
// stands: a press on the piece (or a part of it) notes its depth on screen and the offset from the
// pointer; each frame until the release the pointer's world point at that depth, plus the offset,
// gives the place, of which the drag's axes are taken.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace kit {

enum class DragAxix { NONE, X, Y, Z, XY, YZ, XZ, AllAxis };

// `kept` with the components that `axis` names taken from `p` (NONE: `kept` as it is).
engine::Vector3 TakeAxes(DragAxix axis, engine::Vector3 kept, engine::Vector3 p);

class BenchDrag {
  public:
    // One frame of the drag of `self`: on the press it starts when the main camera's ray through the
    // pointer first hits `self` or one of its parts (with `tag` set, only an object so tagged); at
    // the release it ends. While it lasts: where the piece would be under the pointer. With
    // `throughTriggers` the press passes through trigger zones (a zone round the bench) to the piece.
    std::optional<engine::Vector3> Step(engine::GameObject* self, const std::string& tag = {},
                                        bool throughTriggers = false);
    BenchDrag() = default;
    BenchDrag(const BenchDrag&) = default;
    BenchDrag& operator=(const BenchDrag&) = default;
    ~BenchDrag();
    bool dragging() const { return dragging_; }
    void Stop();

  private:
    bool dragging_ = false;
    float depth_ = 0;
    engine::Vector3 offset_;
};

}  // namespace kit
