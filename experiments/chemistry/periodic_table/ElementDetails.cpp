/*
 * Copies a card's prepared texts into one shared panel and shows or hides it, while the card
 * itself decides when through ElementPeriodic::SetOpened.
 */
#include "experiments/chemistry/periodic_table/ElementDetails.h"

#include "engine/ui/Text.h"
#include "experiments/chemistry/periodic_table/ElementPeriodic.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace PeriodicTable {

void ElementDetails::Start() { Hide(); }

void ElementDetails::ShowCard(const ElementPeriodic& card) {
    kit::SetText(ElementNameDetail.get(), card.nameDetail);
    kit::SetText(ElementDescription.get(), card.description);
    kit::SetText(DataAtomicNumber.get(), card.atomicNumber);
    kit::SetText(DataAtomicWeight.get(), card.atomicWeight);
    kit::SetText(DataMeltingPoint.get(), card.meltingPoint);
    kit::SetText(DataBoilingPoint.get(), card.boilingPoint);
    kit::SetText(NucleusText.get(), card.NucleusLine());
    kit::Show(panel.get(), true);
}

void ElementDetails::Hide() { kit::Show(panel.get(), false); }

void ElementDetails::CloseCard() {
    // Only the active element is cleared here. The card's UpdateActive routine notices that, hides
    // this panel through SetOpened and then sends the card back.
    if (ElementPeriodic* open = ElementPeriodic::ActiveElement()) open->ResetActiveElement();
}

}  // namespace PeriodicTable
