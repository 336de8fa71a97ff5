#pragma once
// The two tables of the board and the arithmetic on them: the reading table (one row per load
// combination: the angles of the strings and the loads, read from the scene's text when the scene
// starts) that the result drawing is taken from, and the balanced-load table that keeps the second
// slider of each tab on a load that balances the unknown mass. Loads are slider units of 10 g.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/tk358_vectors/LabFrame.h"

namespace engine {
class Slider;
}

namespace TK358_Vectors {

// One row of the reading table, its eight cells in column order.
struct VectorsData {
    float p = 0, q = 0, r = 0, t = 0, theta = 0, qSinTheta = 0, pqCosTheta = 0, alpha = 0;
    // A row whose angle is -1 or 0 marks a combination no parallelogram can be drawn for.
    bool Drawable() const { return theta != -1 && theta != 0; }
};

struct VectorsList {
    std::vector<VectorsData> vectorsDatas;
};

// The table read from its text: a header line, then eight comma-separated numbers a line (blanks
// and a carriage return round a cell are taken). A bad line (a cell that is no number, or not eight
// cells) ends the reading there: the rows before it are kept, `problem` says which line and why.
struct ReadingTable {
    std::vector<VectorsData> rows;
    std::string problem;
};
ReadingTable ParseReadingTable(std::string_view text);

// One row of the balanced-load table: for the unknown mass `r` and the first load `p`, the second
// loads `q` that balance them (the first is the default).
struct Data {
    float r = 0;
    int p = 0;
    std::vector<int> q;
};

// The unknown mass a row is for: masses are whole or half slider units, so two that differ by less
// than a ten-thousandth are the same (a float's rounding never tips a match).
bool SameMass(float a, float b);
// The default second load for `p` (the last applying row's first q), 1 when no row applies.
int DefaultValueCorrespondingtoPValue(const std::vector<Data>& list, float mass, int p);
// Whether `q` balances `p` (the last applying row decides), false when no row applies.
bool IsAllowedPQvalue(const std::vector<Data>& list, float mass, int p, int q);
bool HasValueInTheArray(int value, const std::vector<int>& array);
// The first load of the first row for that mass, or none.
std::optional<int> FirstLoadFor(const std::vector<Data>& list, float mass);

// A slider's label: ten times its value in grams ("30 g").
int SliderGrams(float value);
std::string SliderLabel(float value);

// The student's answer to the unknown mass, against the expected grams.
enum class Verdict { NotANumber, Correct, Close, Wrong };
Verdict JudgeAnswer(float expectedGrams, std::string_view answer);

// Reads the scene's reading table on the first frame.
class VectorCSVReader : public Lab::Thin<VectorCSVReader, engine::Behaviour, "VectorCSVReader"> {
  public:
    std::string textAsset;
    int tableSize = 0;
    VectorsList vectorsList;

    void Start() override { ReadCSV(); }
    void ReadCSV();
};

// Draws the row of the current loads as the result drawing: the three force lines from one point,
// P and Q turned by the row's angles, each as long as its load over `offset`.
class VectorCalculations : public Lab::Thin<VectorCalculations, engine::Behaviour, "VectorCalculations"> {
  public:
    engine::Ref<VectorCSVReader> vectorCSVReader;
    int currentIndex = -1;
    engine::Ref<engine::GameObject> pTipPos, qTipPos, rTipPos;
    engine::Ref<engine::GameObject> lineP, lineQ;
    float offset = 17;
    float yOfssetR = 0;

    // The middle tab's row: p, q the sliders, r the unknown mass.
    void CreateParallelogram();
    // The right tab's row: p and r the sliders, q the unknown mass.
    void CreateParallelogramForRightTab();
    // Draws row i (or says why it cannot).
    void CreateParallelogramRow(int i);
    void CalulateParallelogramValues(float r);
    void Reset();

  private:
    const std::vector<VectorsData>& Rows() const;
};

// Keeps each tab's second slider on a load that balances the first with the unknown mass.
class BalancedData : public Lab::Thin<BalancedData, engine::Behaviour, "BalancedData"> {
  public:
    std::vector<Data> dataListForMiddle, dataListForRight;

    // The first slider moved: the second takes its default.
    void On_P_SliderValueChanged(engine::Slider* p, engine::Slider* q, const std::vector<Data>& list);
    // The second slider moved: a load that does not balance is refused (the message, both show
    // buttons locked) and put back to the default 2 s later.
    void On_Q_SliderValueChanged(engine::Slider* p, engine::Slider* q, const std::vector<Data>& list);
    // The first row's load for the mass becomes the slider's minimum.
    void SetMinValue(engine::Slider* slider, const std::vector<Data>& list);
    engine::Routine GetSliderBackToDefault(engine::Ref<engine::Slider> p, engine::Ref<engine::Slider> q,
                                           const std::vector<Data>* list);
};

// The unknown mass now drawn (VectorLabManager's), 0 without one.
float CurrentMass();

}  // namespace TK358_Vectors
