#pragma once
// The convex and concave tabs of the lens bench, and the tab the next load opens ("SelectedEvent":
// "0" empty lab, "1" convex, "2" concave, "3"/"4" their guided instructions).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace focalLengthLens {

inline constexpr char kSelectedEventKey[] = "SelectedEvent";

class SelectTab : public engine::Behaviour {
  public:
    static inline engine::Ref<SelectTab> instance;
    std::vector<engine::Ref<engine::Button>> tabButtons;            // [0] convex, [1] concave
    std::vector<engine::Ref<engine::GameObject>> lensApplications;  // the devices of each tab
    engine::Ref<engine::GameObject> lensCommonAppl, centerTable, concaveLens, concaveLensStand,
        concaveContexPop;
    engine::Color selectColor{0.18f, 0.42f, 0.8f, 1}, unSelectColor{0.32f, 0.36f, 0.45f, 1};
    bool isConvexLens = false;

    void Awake() override { instance = this; }
    void Start() override;
    void ConvexLensSelect();
    void ConcaveLensSelect();
    void EmptyLabScene();
    void ClearAllObjects();
    // The tab a stored value opens: 1 convex, 2 concave (an unknown value opens the convex tab).
    static int TabFor(const std::string& stored);
};

}  // namespace focalLengthLens
