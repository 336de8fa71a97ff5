/*
 * Reads the element records from JSON and gives them cards on a grid. The first run makes the
 * cards from the prefab in record order; a later run matches records to the children of `Parent`
 * by index, so those children must stay in the order of the records. `isFirstRun` picks between
 * the two.
 */
#include "experiments/chemistry/periodic_table/PeriodicTableGenerator.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"

namespace PeriodicTable {

void PeriodicTableGenerator::Start() { InitializeData(); }

// Built afresh on each call from the material fields, so a material changed between two runs is
// picked up by the next `InitializeData`.
CategoryTable PeriodicTableGenerator::Categories() const {
    return {{"alkali metal", MatAlkaliMetal},
            {"alkaline earth metal", MatAlkalineEarthMetal},
            {"transition metal", MatTransitionMetal},
            {"metalloid", MatMetalloid},
            {"diatomic nonmetal", MatDiatomicNonmetal},
            {"polyatomic nonmetal", MatPolyatomicNonmetal},
            {"post-transition metal", MatPostTransitionMetal},
            {"noble gas", MatNobleGas},
            {"actinide", MatActinide},
            {"lanthanide", MatLanthanide}};
}

// Column 9 lies at x = 0 and row 9 at y = 0, with rows running downward. At the default spacing of
// 0.3, column 1, row 1 gives x = 0.3 - 2.7 = -2.4 and y = 2.7 - 0.3 = 2.4.
engine::Vector3 PeriodicTableGenerator::GridPosition(int xpos, int ypos) const {
    const float d = ElementSeperationDistance;
    return {d * xpos - d * 18 * 0.5f, d * 9 - d * ypos, 2};
}

void PeriodicTableGenerator::InitializeData() {
    ElementsData records = ElementsData::FromJSON(elementsJson, "the periodic table's element records");
    CategoryTable table = Categories();
    if (!Parent) {
        engine::Log::Error(std::string(kModule) + ".PeriodicTableGenerator: no Parent to lay the cards under");
        return;
    }
    engine::Transform* parent = Parent->transform();
    if (isFirstRun) {
        if (!ElementPrefab) {
            engine::Log::Error(std::string(kModule) + ".PeriodicTableGenerator: no ElementPrefab to make the cards from");
            return;
        }
        for (const ElementData& e : records.elements) {
            engine::GameObject* card = engine::Instantiate(ElementPrefab.get(), parent);
            card->SetActive(true);
            if (auto* element = card->GetComponentInChildren<ElementPeriodic>(true)) element->SetFromElementData(e, table);
            card->transform()->localPosition = GridPosition(e.xpos, e.ypos);
            card->transform()->localRotation = engine::Quaternion::identity();
        }
        // Cleared only after the cards are made: a run stopped by a missing `Parent` or
        // `ElementPrefab` leaves it true, so a later call still builds them.
        isFirstRun = false;
        return;
    }
    // A child past the records keeps its place; a record past the children has no card.
    for (int i = 0; i < parent->childCount() && i < static_cast<int>(records.elements.size()); ++i) {
        engine::Transform* child = parent->GetChild(i);
        const ElementData& e = records.elements[static_cast<size_t>(i)];
        if (auto* element = child->gameObject()->GetComponentInChildren<ElementPeriodic>(true))
            element->SetFromElementData(e, table);
        child->localPosition = GridPosition(e.xpos, e.ypos);
        child->localRotation = engine::Quaternion::identity();
    }
    // Only a refill moves the table and the legend; the run that makes the cards returns before
    // this.
    parent->localPosition = {0, -0.7f, 0.7f};
    if (LegendTransform) LegendTransform->transform()->localPosition = {0, 0.15f, 1.8f};
}

}  // namespace PeriodicTable
