#pragma once
// The gas-law lab's point-and-line graph (a lab's Window_Graph): one dot per point, a segment
// between consecutive dots, ticks and numbered labels on both axes, in four variants that differ in
// how they range the axes, join the dots and label the ticks (`Variant` and its rules table). Each
// drawing first removes everything the last one made. Dots and their labels agree: every variant
// labels the values its dots are placed by, and ticks along x are spaced by the area's width.
#include <functional>
#include <string>
#include <vector>

#include "experiments/kit/graphs/LineGraph.h"

namespace kit {

class PointGraph : public LineGraph {
  public:
    // Amount: the ideal gas's P-n and V-n graphs; FromZero: its P-V, P-T and V-T graphs (both axes
    // from 0); Padded: Boyle's P-V graph; PaddedInverse: Boyle's P-1/V graph (y labels to three
    // decimals).
    enum class Variant { Amount, FromZero, Padded, PaddedInverse };
    using Label = std::function<std::string(float)>;

    // The y values against the x values; only points with both are drawn. `byX` joins the dots in
    // order of x (equal x keep their order), else in list order. `window` < 1 draws all points,
    // else the last `window`. `xLabel` formats the Amount variant's x labels ("F2" when empty).
    void Plot(Variant variant, const std::vector<float>& ys, const std::vector<float>& xs, bool byX = false,
              int window = -1, const Label& xLabel = {});

    // The ranges of the last drawing, margins included (for tests and read-outs).
    struct Ranges {
        float xMin, xMax, yMin, yMax;
    };
    Ranges LastRanges() const { return {xMinimum, xMaximum, yMinimum, yMaximum}; }
};

}  // namespace kit
