#pragma once
// One element card of the table: its symbol and number on the front, faces coloured by its
// category, its nucleus, and its details. A press flies it out in front of the camera and opens it
// until another card is opened or it is closed; then it closes and flies back.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/periodic_table/ElementData.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace engine {
class Material;
class MeshRenderer;
class Text;
}  // namespace engine

namespace PeriodicTable {

class Atom;
class PresentToPlayerPeriodic;

using CategoryTable = std::map<std::string, std::shared_ptr<engine::Material>>;

// The radius of the nucleus drawn for an element of this atomic mass, in the nucleus's own units:
// the cube root of the mass, so that the heaviest nucleus still fits the open face.
inline float NucleusRadius(float atomicMass) { return 0.002f * std::cbrt(std::max(atomicMass, 0.f)); }

class ElementPeriodic : public Lab::Thin<ElementPeriodic, engine::Behaviour, "ElementPeriodic"> {
  public:
    engine::Ref<engine::Text> ElementNumber, ElementName;
    engine::Ref<engine::MeshRenderer> BoxRenderer, PanelFront, PanelBack;
    std::vector<engine::Ref<engine::MeshRenderer>> PanelSides;
    engine::Ref<PeriodicTable::Atom> Atom;
    ElementData data;
    std::shared_ptr<engine::Material> highlightMaterial, dimMaterial;
    engine::Ref<PresentToPlayerPeriodic> present;
    // The plate the nucleus shows on while the card is open.
    engine::Ref<engine::GameObject> openFace;
    // What the card's detail face shows (the details panel's texts while it is open).
    std::string nameDetail, description, atomicNumber, atomicWeight, meltingPoint, boilingPoint;
    // The open face is showing: the details panel holds this card and its nucleus has grown.
    bool opened = false;

    void Start() override;
    void OnMouseDown() override;

    void SetFromElementData(const ElementData& d, CategoryTable& table);
    void Open();
    void SetActiveElement();
    void SetActiveElement(engine::GameObject* obj);
    void ResetActiveElement();
    void ReturnElementAnnimation();
    void Highlight();
    void Dim();
    // The card open now, or none.
    static ElementPeriodic* ActiveElement();
    // The nucleus line of the open face: "Nucleus: 11 protons (red), 12 neutrons (blue)".
    std::string NucleusLine() const;

  private:
    engine::Routine UpdateActive();
    void SetOpened(bool on);
    void Paint(const std::shared_ptr<engine::Material>& m);
};

}  // namespace PeriodicTable
