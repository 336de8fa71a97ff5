#pragma once
// The open card's detail face, on the screen so that its words read at any window size: the
// element's name, numbers, description and nucleus, and the button that closes the card.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace engine {
class Text;
}

namespace PeriodicTable {

class ElementPeriodic;

class ElementDetails : public Lab::Thin<ElementDetails, engine::Behaviour, "ElementDetails"> {
  public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> ElementNameDetail, ElementDescription, DataAtomicNumber, DataAtomicWeight,
        DataMeltingPoint, DataBoilingPoint, NucleusText;

    void Start() override;
    void ShowCard(const ElementPeriodic& card);
    void Hide();
    // The close button: the open card closes and flies back.
    void CloseCard();
};

}  // namespace PeriodicTable
