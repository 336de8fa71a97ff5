#pragma once
// Mirrors and lenses, a detective's mission: two paper strips carry a code in tiny print. The
// student reads the first through the lenses (the concave one shows it smaller, the convex one large
// enough to read) and the second through the mirrors (the convex one smaller, the concave one
// larger); then, with no matches but the sun through the opened window, holds each device in the
// holder at five heights over its strip. The convex lens and the concave mirror bring the sunlight
// to a point at the fourth height and burn their strip; the concave lens and the convex mirror never
// do, and go back after a full trial of the heights.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/light_tk604/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace Light_TK604 {

class LenseController : public Lab::Thin<LenseController, engine::Behaviour, "LenseController"> {
  public:
    enum class Device { ConcaveLens = 0, ConvexLens = 1, ConvexMirror = 2, ConcaveMirror = 3 };
    // Where the mission stands: reading a strip, then burning it, for the lenses' strip, then the mirrors'.
    enum class Phase { ReadWithLenses, BurnWithLenses, ReadWithMirrors, BurnWithMirrors, Done };

    engine::Ref<engine::GameObject> PanelLense, PanelMirror;
    engine::Ref<engine::Button> Lense, Mirror;
    engine::Ref<engine::Button> ConcaveLenseBtn, ConvexLenseBtn, ConcaveMirrorBtn, ConvexMirrorBtn;
    engine::Ref<engine::Button> RayDiagramBtn;
    // Child 1 of the burn button and of the holder is its tour hint.
    engine::Ref<engine::Button> BurnPaperBtn;
    engine::Ref<engine::GameObject> ConvexMirror, ConcaveMirror, ConvexLense, ConcaveLense;
    engine::Ref<engine::GameObject> Paper1, Paper2;
    engine::Ref<engine::GameObject> Smoke;
    // The view through a device (one child per device, in the order of `Device`), shown for 3 s.
    engine::Ref<engine::GameObject> ImagePanel;
    // The stand that holds a device over its strip, its clamp moved by the height slider.
    engine::Ref<engine::GameObject> Holder;
    engine::Ref<engine::GameObject> HolderClamp;
    engine::Ref<engine::GameObject> HeightPanel;
    engine::Ref<engine::Slider> HeightSlider;
    // One diagram per device: concave lens, convex lens, concave mirror, convex mirror; the panel's
    // four buttons choose among them.
    engine::Ref<engine::GameObject> RayDiagramPanel;
    // The opened window's sunlight and its point brought to focus on a strip.
    engine::Ref<engine::GameObject> Window, Sunray, SunFocus;
    // The strips' places (the devices are held over them) and the first height above them, in metres.
    float firstHeight = 0.06f, heightStep = 0.04f;

    Phase phase = Phase::ReadWithLenses;
    bool Concave = false, Lens = true;
    bool DisableHolder = false;
    int sliderMoves = 0;
    bool burning = false;

    void Start() override;
    // A press that lands on no screen control puts the ray diagram away.
    void Update() override;
    void SelectLense();
    void SelectMirror();
    void ConcaveLenseCliked();
    void ConvexLenseCliked();
    void ConcaveMirrorCliked();
    void ConvexMirrorCliked();
    void BurnCode();
    void ChangeHeightofLens(float value);
    void SetRayDiagramActive();
    void ShowRayDiagram(int k);
    void SetRayDiagramDeactivate();
    Device InUse() const;
    // The device's place on the table, and whether it is in the holder.
    engine::GameObject* DeviceObject(Device d) const;

    static constexpr char kObjective[] =
        "You\u2019re a detective. You\u2019ve been given a secret code in tiny fonts for your next mission.\n\nThe code "
        "is provided in two separate paper strips.\nShould you choose to accept the mission, read the codes using "
        "magnifying objects and then burn them.\n\nYou are not provided matchsticks.";
    static constexpr char kHeading[] = "Mirrors & Lenses";
    static constexpr char kInference[] =
        "A convex lens and a concave mirror converge the sun\u2019s rays to a point, their focus, and make a "
        "magnified image of a near object. A concave lens and a convex mirror diverge the rays: their images are "
        "smaller, and they cannot burn the paper.";

  private:
    void Choose(Device d);
    bool Burns(Device d) const { return d == Device::ConvexLens || d == Device::ConcaveMirror; }
    bool Reading() const { return phase == Phase::ReadWithLenses || phase == Phase::ReadWithMirrors; }
    void PutDevice(Device d, int height);  // 0: back on the table
    void Unlock(engine::Button* b, bool on);
    // In the tour, the hint (child 1) of the control the student uses next.
    void Hint(engine::Button* b, bool on);
    void AfterDevice(Device d);
    engine::Routine ShowView(Device d);
    engine::Routine EnableBurnBtn();
    engine::Routine SetHolderActive();
    engine::Routine BurnPaper();
    engine::Coroutine burnPaper_;
    std::array<engine::Vector3, 4> rest_{};
    bool started_ = false;
    // A device is over a strip (being looked through, or in the holder): another waits.
    bool busy_ = false;
};

}  // namespace Light_TK604
