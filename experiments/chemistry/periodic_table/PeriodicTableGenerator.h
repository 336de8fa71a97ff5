#pragma once
// Lays the periodic table out from the element records: one card per record, made from the card
// template under `Parent`, placed on the grid by its column and row, filled and coloured by its
// category. It also keeps which card is open.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/periodic_table/ElementPeriodic.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace engine {
class Material;
}

namespace PeriodicTable {

class PeriodicTableGenerator : public Lab::Thin<PeriodicTableGenerator, engine::Behaviour, "PeriodicTableGenerator"> {
  public:
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::GameObject> ElementPrefab;
    float ElementSeperationDistance = 0.3f;
    engine::Ref<engine::GameObject> LegendTransform;
    std::shared_ptr<engine::Material> MatAlkaliMetal, MatAlkalineEarthMetal, MatTransitionMetal, MatMetalloid,
        MatDiatomicNonmetal, MatPolyatomicNonmetal, MatPostTransitionMetal, MatNobleGas, MatActinide, MatLanthanide;
    bool isFirstRun = true;
    // The element records, a JSON document of "elements" (the scene carries it).
    std::string elementsJson;
    // The card open now, or none; another card made active closes it.
    engine::Ref<ElementPeriodic> ActiveElement;

    void Start() override;
    // Builds the table on the first run; later runs refill and re-place the cards made then.
    void InitializeData();
    CategoryTable Categories() const;
    // Where the card of a column and row stands below `Parent`.
    engine::Vector3 GridPosition(int xpos, int ypos) const;
};

}  // namespace PeriodicTable
