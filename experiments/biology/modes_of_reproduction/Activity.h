#pragma once
// The pattern every activity of the module follows: a root object `active` that the activity's
// opening button shows, an entry that hides the module's tabs and lab (`parentAndChildTabsAndLab`)
// and shows the activity's own models, a way back (only while `active` is shown) and a reset that is
// the way back, `active` shown again and the entry once more. A click on the bench is read every
// frame by a ray from the main camera through the pointer; a press that lands on the screen's
// panels is theirs, not the bench's behind them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Behaviour;
class Button;
class Collider;
class Image;
class MeshOutline;
}  // namespace engine

namespace Modes_Of_Reproduction {

using Objects = std::vector<engine::Ref<engine::GameObject>>;

// The marking colours of the module's multiple-choice questions.
inline constexpr engine::Color kUnmarked{1, 1, 1, 1};
inline constexpr engine::Color kMarked{0, 180 / 255.f, 1, 1};
inline constexpr engine::Color kRightMark{140 / 255.f, 1, 134 / 255.f, 1};
inline constexpr engine::Color kWrongMark{1, 81 / 255.f, 67 / 255.f, 1};

class Activity : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> active;
    Objects parentAndChildTabsAndLab;

    bool Open() const;
    // Hides the module's tabs and lab bench.
    void DisableParentAndLab();

  protected:
    // The collider hit by a press of the primary button this frame (not on a panel), or null.
    static engine::GameObject* PressedPart();
    static void ShowAll(const Objects& objects, bool on);
    static bool Shown(const engine::Ref<engine::GameObject>& o);
    static void Outline(const engine::Ref<engine::MeshOutline>& o, bool on);
    static void Collide(const engine::Ref<engine::Collider>& c, bool on);
    static void SetBool(const engine::Ref<engine::Animator>& a, const char* name, bool on);
    static void Tint(const engine::Ref<engine::GameObject>& o, engine::Color c);
    static void Interactable(const engine::Ref<engine::Button>& b, bool on);
};

// The marks of a question whose options the student toggles: a press marks an unmarked option
// (light blue) or unmarks a marked one (white); submitting colours each marked option by the key
// (green right, red wrong) and leaves the others as they are.
struct OptionMarks {
    std::vector<bool> marked;
    void Toggle(const Objects& options, int index);
    void Submit(const Objects& options, const std::vector<bool>& right) const;
    void Clear(const Objects& options);
};

}  // namespace Modes_Of_Reproduction
