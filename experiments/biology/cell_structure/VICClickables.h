#pragma once
// The clickable objects of the variety-in-cells benches, the kit's specimen clickables with their
// benches' profiles: each asks its topic whether it is awaited, plays its animation and switches its
// lists when it is, and then reacts to its own name whatever the answer (an organism or a cell in
// the microscope view opens its single view). The size bench's onion peel cell reports to the
// plant cell topic, whose single-cell controls it opens.
#include "engine/render/MeshOutline.h"
#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/kit/browser/SpecimenClickable.h"

namespace CellStructure {

class ClickableObjectVICNumber
    : public Lab::Thin<ClickableObjectVICNumber, kit::SpecimenClickable, "ClickableObjectVICNumber"> {
  public:
    engine::Ref<engine::MeshOutline> beaker1, beaker2;  // both beakers' outlines, off once one is chosen
    ClickableObjectVICNumber();

  protected:
    void OnAcceptedClick() override;
    void AfterClick(bool accepted) override;
};

class ClickableObjectVICShape
    : public Lab::Thin<ClickableObjectVICShape, kit::SpecimenClickable, "ClickableObjectVICShape"> {
  public:
    ClickableObjectVICShape();

  protected:
    void AfterClick(bool accepted) override;
};

class ClickableObjectSize
    : public Lab::Thin<ClickableObjectSize, kit::SpecimenClickable, "ClickableObjectSize"> {
  public:
    ClickableObjectSize();
};

class ClickableObjectVICSize
    : public Lab::Thin<ClickableObjectVICSize, kit::SpecimenClickable, "ClickableObjectVICSize"> {
  public:
    ClickableObjectVICSize();
};

}  // namespace CellStructure
