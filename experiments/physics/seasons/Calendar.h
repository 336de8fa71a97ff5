#pragma once
// The seasons' tables: the month at a place on the orbit with each country's season number, and
// what a country shows for a season (its name, temperature range and weather on the globe).
#include <string>
#include <vector>

namespace Seasons {

enum class Country { India, UnitedKingdom, Australia, SouthAfrica };

// Season numbers: 1 summer, 2 autumn, 3 winter, 4 spring (India's 4 is the monsoon).
struct MonthSeasons {
    std::string month;
    int india = 0, unitedKingdom = 0, australia = 0, southAfrica = 0;
    int Of(Country c) const;
};

// The month at orbit progress p (0 is the start of March), each range's ends included and the
// ranges tested in order; a value outside them all is February.
MonthSeasons MonthAt(float p);

enum class Weather { Summer, Rain, Snow, Winter, WinterBlur, Cloud };

struct SeasonLook {
    std::string name, temperature;
    std::vector<Weather> weather;
    float warmest = 0;  // the top of the temperature range, in degrees Celsius: the thermometer's reading
};

// The thermometer's scale: its column empty at the first, full at the second.
inline constexpr float kThermometerLowest = 0, kThermometerHighest = 50;

// A country's look for a season number 1 to 4; null for any other number.
const SeasonLook* LookOf(Country c, int season);

}  // namespace Seasons
