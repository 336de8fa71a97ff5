// The texts and readings of the life-processes activities, as tables of cases.
#include <gtest/gtest.h>

#include "experiments/biology/life_processes/BloodPressure.h"
#include "experiments/biology/life_processes/CellularRespiration.h"
#include "experiments/biology/life_processes/LimeWater.h"
#include "experiments/biology/life_processes/LungCapacity.h"

namespace {

using namespace LifeProcesses;

// Each row pairs a formatter's text with the exact text expected. LimeWaterClock takes seconds, so
// 450 is 7 minutes 30. RunClock counts 200 to the hour, so 500 gives two and a half hours.
TEST(LifeProcessesTexts, ClocksPercentsAndDistances) {
    struct Case {
        std::string got, want;
    };
    // The fractional rows fix how figures are cut: 61.9 stays at 01 : 01 and 0.999 at 99 %,
    // neither rounded up, while 3.107 miles does round to 3.11.
    const Case cases[] = {
        {LimeWaterClock(0), "00 : 00"},
        {LimeWaterClock(450), "07 : 30"},
        {LimeWaterClock(800), "13 : 20"},
        {LimeWaterClock(61.9f), "01 : 01"},
        {LungPercent(0), "00 %"},
        {LungPercent(9), "90 %"},
        {LungPercent(10), "100 %"},
        {LungPercent(0.4f), "04 %"},
        {RunClock(600), "03:00:00 hr."},
        {RunClock(500), "02:30:00 hr."},
        {RunClock(0.01f), "00:00:00 hr."},
        {EnergyText(1), "Energy Level 100 %"},
        {EnergyText(0.05f), "Energy Level 05 %"},
        {EnergyText(0.999f), "Energy Level 99 %"},
        {DistanceText(0), "Distance Covered : 0.00 km/0.00 miles"},
        {DistanceText(50), "Distance Covered : 5.00 km/3.11 miles"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// The gauge shows whole mmHg, truncated.
TEST(LifeProcessesTexts, GaugeReadingTruncates) {
    // The full scale is 300, so 0.2725 stands for 81.75. This row tells truncation from rounding,
    // which 155.25 below cannot.
    EXPECT_EQ(GaugeReading(0.2725f), 81);
    EXPECT_EQ(GaugeReading(0), 0);
    EXPECT_EQ(GaugeReading(0.5175f), 155);
    EXPECT_EQ(GaugeReading(1), 300);
}

}  // namespace
