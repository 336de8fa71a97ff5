#pragma once
// The sodium cell's view switch: the furnace and its pot are opaque, so the button beside the bench
// leaves their walls undrawn to show the electrodes in the melt, with their labels, and brings them
// back. It can be used before the first step and after the last, not while the cell is worked.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "experiments/chemistry/extraction_of_metals/LabFrame.h"

namespace engine {
class Button;
}

namespace ExtractionOfMetals {

class ElectrodeView : public Lab::Thin<ElectrodeView, engine::Behaviour, "ElectrodeView"> {
  public:
    engine::Ref<engine::Button> ShowAnodeCathode;
    // Objects below the apparatus copy whose walls are not drawn in the electrode view.
    std::vector<std::string> walls;
    // Shown only in the electrode view.
    std::string labels;
    static constexpr char kShowInside[] = "Show Anode & Cathode";
    static constexpr char kShowOutside[] = "Show Overall Set-up";

    void Start() override;
    void Update() override;
    void Show();
    bool inside() const { return inside_; }
    // Whether the switch may be used at step `step` of a list of `steps`.
    static bool Usable(int step, int steps) { return step < 1 || step >= steps; }

  private:
    void Apply(bool inside);
    engine::Ref<engine::GameObject> copy_;  // the apparatus copy the view was last set on
    bool inside_ = false;
};

}  // namespace ExtractionOfMetals
