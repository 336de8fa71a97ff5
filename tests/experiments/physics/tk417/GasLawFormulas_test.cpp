// The gas-law family's formulas, judgements and tables, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"
#include "experiments/kit/gaslaw/PressurePlate.h"
#include "experiments/kit/gaslaw/ReadingRow.h"
#include "experiments/kit/gaslaw/TubeDrag.h"
#include "experiments/kit/gaslaw/TyrePanel.h"
#include "experiments/kit/gaslaw/TyreRide.h"

namespace {

using kit::gaslaw::ReadingRow;
using kit::gaslaw::TyrePanel;
using kit::gaslaw::TyreRide;

TEST(GasLawFormulas, TheTyreOnTheRoadFollowsThePressureLawAndItsRideTheWarmedPressure) {
    struct Case {
        float fillCelsius, roadCelsius, pressure;
        const char* ride;
    };
    // P = P0 T / T0 with P0 = 50 psi; the ride by 1.1 P.
    const Case cases[] = {{4, 45, 57.40f, "Bike_Cr"}, {4, -10, 47.47f, "Bike_1"}, {4, 27, 54.15f, "Bike_1"},
                          {4, 16, 52.17f, "Bike_1"},  {8, 45, 56.58f, "Bike_Cr"}, {40, -10, 42.01f, "Bike_2"},
                          {50, -10, 40.71f, "Bike_3"}};
    // Filled at 4 and ridden at 45 degrees: 50 x 318 / 277 = 57.40 psi, and 1.1 times that is
    // 63.14, above 60, so Bike_Cr. The rows at 27 and from 50 to -10 land close to a limit, at
    // 59.57 and 44.78.
    for (const Case& c : cases) {
        // The law needs kelvin, hence the 273 added to both temperatures; Celsius values would
        // give a wrong ratio, even a negative one at -10.
        float p = TyrePanel::RoadPressure(50, c.fillCelsius + 273, c.roadCelsius + 273);
        EXPECT_NEAR(p, c.pressure, 0.01f) << c.fillCelsius << " to " << c.roadCelsius;
        EXPECT_STREQ(TyreRide::OutcomeFor(p * 1.1f).state, c.ride)
            << c.fillCelsius << " to " << c.roadCelsius;
    }
}

TEST(GasLawFormulas, TheRideBoundariesBelongToTheGentlerRide) {
    // Each pair straddles a limit: above 60 is Bike_Cr, 48 to 60 Bike_1, 45 up to 48 Bike_2, and
    // below 45 Bike_3. The limits 60, 48 and 45 themselves fall to the milder side.
    const std::pair<float, const char*> cases[] = {{60, "Bike_1"}, {60.01f, "Bike_Cr"},
                                                   {48, "Bike_1"}, {47.99f, "Bike_2"},
                                                   {45, "Bike_2"}, {44.99f, "Bike_3"}};
    for (auto [c, ride] : cases) EXPECT_STREQ(TyreRide::OutcomeFor(c).state, ride) << c;
    EXPECT_STREQ(TyreRide::OutcomeFor(63.14f).volume, "Volume : V<sub>0</sub>");
    EXPECT_STREQ(TyreRide::OutcomeFor(46).volume, "Volume : 0.8 V<sub>0</sub>");
}

TEST(GasLawFormulas, AnEmptyTyreHasNoRoadPressureAndTheFourWeathersHaveTheirTemperatures) {
    EXPECT_EQ(TyrePanel::RoadPressure(0, 277, 318), 0);
    const std::pair<float, TyrePanel::Weather> weathers[] = {{-10, TyrePanel::Weather::Winter},
                                                             {45, TyrePanel::Weather::Summer},
                                                             {27, TyrePanel::Weather::Rainy},
                                                             {16, TyrePanel::Weather::Breezy}};
    for (auto [c, w] : weathers) {
        TyrePanel::Weather got;
        // A fatal check, since got is uninitialised and may only be read once WeatherOf has
        // reported a match.
        ASSERT_TRUE(TyrePanel::WeatherOf(c, got)) << c;
        EXPECT_EQ(got, w) << c;
    }
    TyrePanel::Weather none;
    // 30 lies between Rainy's 27 and Summer's 45 and is refused, not rounded to the nearer
    // weather.
    EXPECT_FALSE(TyrePanel::WeatherOf(30, none));
}

TEST(GasLawFormulas, TheReadingTableFormatsEachColumnAndKeepsHalfCentimetres) {
    // The row is consistent with itself: 76 x 15.7 = 1193.2 and 1 / 15.7 = 0.0637, shown to three
    // decimals as 0.064.
    const double row[] = {1, 76, 0, 76, 15.7, 1193.2, 0.06369427};
    const char* shown[] = {"1", "76", "0", "76", "15.70", "1193.20", "0.064"};
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(ReadingRow::CellText(k, row[k]), shown[k]) << k;
    // Column 2 shows a decimal only when there is one, so 3 stays "3" while 2.5 keeps its half;
    // column 3 does the same with 78.5.
    const std::pair<double, const char*> halves[] = {{2.5, "2.5"}, {-1.5, "-1.5"}, {3, "3"}, {-4, "-4"}};
    for (auto [dh, text] : halves) EXPECT_EQ(ReadingRow::CellText(2, dh), text) << dh;
    EXPECT_EQ(ReadingRow::CellText(3, 78.5), "78.5");
}

TEST(GasLawFormulas, ThePlateHeightSetsTheVolumeFromFiveToFortyFiveCubicFeet) {
    // The volume is linear in the height: 5 + 40 h / 1.167, so half the travel, 0.5835, gives 25.
    const std::pair<float, float> cases[] = {{0, 5}, {1.167f, 45}, {0.5835f, 25}};
    for (auto [h, cuft] : cases)
        EXPECT_NEAR(kit::gaslaw::PressurePlate::VolumeSliderFor(h), cuft, 1e-4f) << h;
    // The panel's limits are the plate's 5 and 45 cubic feet converted by kCubicFoot; changing one
    // side alone would part the plate from the panel.
    EXPECT_NEAR(5 * kit::gaslaw::IdealGasPanel::kCubicFoot, kit::gaslaw::IdealGasPanel::kVolumeMin, 1e-3f);
    EXPECT_NEAR(45 * kit::gaslaw::IdealGasPanel::kCubicFoot, kit::gaslaw::IdealGasPanel::kVolumeMax, 1e-2f);
}

TEST(GasLawFormulas, TheDraggedTubeBendsFromFiftyAtTheBottomToNothingAtTheTop) {
    // Between -1.5 and 1.5 the weight falls evenly, 50 (1.5 - y) / 3, so y = 0 gives 25. The last
    // two cases lie beyond the ends and are clamped.
    const std::pair<float, float> cases[] = {{-1.5f, 50}, {0, 25}, {1.5f, 0}, {3, 0}, {-3, 50}};
    for (auto [y, w] : cases) EXPECT_FLOAT_EQ(kit::gaslaw::TubeDrag::WeightFor(y), w) << y;
}

TEST(GasLawFormulas, RepeatedEqualStatesAppearOnceOnTheGraph) {
    using V = engine::Vector2;
    // Only neighbours are compared: the five points shrink to (1,2), (1,3), (1,2), and the return
    // to an earlier state is kept as a point of its own.
    auto out = kit::gaslaw::IdealGasPanel::RemoveDuplicatefromList({{1, 2}, {1, 2}, {1, 3}, {1, 3}, {1, 2}});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].y, 3);
    EXPECT_EQ(out[2].y, 2);
    EXPECT_TRUE(kit::gaslaw::IdealGasPanel::RemoveDuplicatefromList(std::vector<V>{}).empty());
}

}  // namespace
