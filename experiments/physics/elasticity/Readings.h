#pragma once
// How the benches' readings are shown: tables of readings (one row per reading, built each time the
// table opens), the instruments' insets (the latest reading) and the stress-strain graphs of the
// testing machine (the picture and the name of the specimen just set).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/elasticity/LabFrame.h"
#include "experiments/physics/elasticity/StressMath.h"

namespace engine {
class Sprite;
}

namespace Elasticity {

// A row of a table: one cell (a copy of `dataText`) per value; a zero keeps the template's text.
class TableRow : public engine::Behaviour {
  public:
    engine::Color color{0.5f, 0.5f, 1, 0.5f};
    std::vector<Cell> data;
    engine::Ref<engine::GameObject> dataText;
    void Start() override;
    void UpdateData();

  protected:
    // The text of cell `index` for `value`; "" keeps the template's.
    virtual std::string CellFor(size_t index, const Cell& value) const;
    // A crane table's cell: the row's number, the material's name, or the value.
    std::string Crane(size_t index, const Cell& value) const;
};

class TableEntry : public Lab::Thin<TableEntry, TableRow, "TableEntry"> {};
// The crane tables write the material column as the material's name.
class TableEntryTensile : public Lab::Thin<TableEntryTensile, TableRow, "TableEntryTensile"> {
  protected:
    std::string CellFor(size_t index, const Cell& value) const override;
};
class TableEntryShearing : public Lab::Thin<TableEntryShearing, TableRow, "TableEntryShearing"> {
  protected:
    std::string CellFor(size_t index, const Cell& value) const override;
};

class ReadingsTable : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> TableEntry;  // the row template (kept outside the table)
    void OnEnable() override;
    void OnDisable() override;
    void CreateEntry(engine::Color color, const std::vector<Cell>& row);
    void ClearEntries();
    // Rewrites the row at `entry` (0 the first row); an entry outside the table changes nothing.
    void UpdateEntry(int entry, const std::vector<Cell>& row);

  protected:
    virtual const std::vector<std::vector<Cell>>& Rows() const = 0;
};

class TableOfReadings : public Lab::Thin<TableOfReadings, ReadingsTable, "TableOfReadings"> {
  protected:
    const std::vector<std::vector<Cell>>& Rows() const override;
};
class TableOfReadingsTensile : public Lab::Thin<TableOfReadingsTensile, ReadingsTable, "TableOfReadingsTensile"> {
  protected:
    const std::vector<std::vector<Cell>>& Rows() const override;
};
class TableOfReadingsShearing
    : public Lab::Thin<TableOfReadingsShearing, ReadingsTable, "TableOfReadingsShearing"> {
  protected:
    const std::vector<std::vector<Cell>>& Rows() const override;
};

// An instrument's inset: each time it is shown, text i shows value i of the latest reading.
class InsetTexts : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Component>> texts;
    void OnEnable() override;

  protected:
    virtual std::vector<std::string> Values() const = 0;
};

class UpdateCraneInsetElongation
    : public Lab::Thin<UpdateCraneInsetElongation, InsetTexts, "UpdateCraneInsetElongation"> {
  protected:
    std::vector<std::string> Values() const override;
};
class UpdateCraneInsetShearing : public Lab::Thin<UpdateCraneInsetShearing, InsetTexts, "UpdateCraneInsetShearing"> {
  protected:
    std::vector<std::string> Values() const override;
};
class UpdateScaleInset : public Lab::Thin<UpdateScaleInset, InsetTexts, "UpdateScaleInset"> {
  public:
    static inline std::vector<float> ScaleValues;

  protected:
    std::vector<std::string> Values() const override;
};
class UpdateScrewGuageInset : public Lab::Thin<UpdateScrewGuageInset, InsetTexts, "UpdateScrewGuageInset"> {
  public:
    static inline std::vector<float> ScrewValues;

  protected:
    std::vector<std::string> Values() const override;
};
class UpdateSpherometerInset : public Lab::Thin<UpdateSpherometerInset, InsetTexts, "UpdateSpherometerInset"> {
  public:
    static inline std::vector<float> SpheroValues;

  protected:
    std::vector<std::string> Values() const override;
};

// The testing machine's graph: the picture and name of the specimen last set.
class MaterialGraph : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Sprite> ironGraph, steelGraph, copperGraph, nikelGraph, alumGraph;
    engine::Ref<engine::GameObject> graphParent;
    engine::Ref<engine::Component> MaterialName;
    void Update() override;

  protected:
    virtual bool Elongation() const = 0;
};
class GraphHandler : public Lab::Thin<GraphHandler, MaterialGraph, "GraphHandler"> {
  protected:
    bool Elongation() const override { return false; }
};
class GraphHandlerElongation : public Lab::Thin<GraphHandlerElongation, MaterialGraph, "GraphHandlerElongation"> {
  protected:
    bool Elongation() const override { return true; }
};

// The picture and name a graph shows for a state, or none for a state that sets no specimen.
struct GraphChoice {
    int picture;  // 0 iron, 1 steel, 2 copper, 3 nickel, 4 aluminium
    const char* name;
};
std::optional<GraphChoice> GraphFor(PSTATE state, bool elongation);

}  // namespace Elasticity
