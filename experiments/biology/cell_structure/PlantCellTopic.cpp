/*
 * Arms the slide at each reset so that setting it offers the microscope view once; the listener
 * goes after that use or on arrival in the view.
 */
#include "experiments/biology/cell_structure/PlantCellTopic.h"

#include "experiments/kit/common/Children.h"

namespace CellStructure {

std::optional<kit::SampleView> PlantCellTopic::FixedView() const {
    return kit::SampleView{"", onionPeelCellTrans.get(), plantCellTrans.get(), "", nullptr};
}

void PlantCellTopic::enableMicroscopeOnce() {
    enableMicroscope();
    if (slide) slide->RemoveSliderSet(this);
}

void PlantCellTopic::OnResetExtras() {
    if (slide) slide->AddSliderSet(this, [this] { enableMicroscopeOnce(); });
    kit::Show(plantCellTissueTrans.get(), true);
}

void PlantCellTopic::OnArrivedInView() {
    kit::Show(plantCellTissueTrans.get(), true);
    // A listener still set here would offer the view again from inside it.
    if (slide) slide->RemoveSliderSet(this);
}

}  // namespace CellStructure
