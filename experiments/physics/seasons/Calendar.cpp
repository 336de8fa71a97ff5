/*
 * Answers two questions from fixed tables: which month and season numbers belong to a point on the
 * orbit, and what a country looks like in a given season. The two are used in turn: MonthAt gives
 * a row, a country's number is taken from it, and LookOf turns that number into a name,
 * temperatures and weather. Nothing here changes once built.
 */
#include "experiments/physics/seasons/Calendar.h"

namespace Seasons {

// A value outside the enum gives 0, which LookOf answers with null.
int MonthSeasons::Of(Country c) const {
    switch (c) {
        case Country::India: return india;
        case Country::UnitedKingdom: return unitedKingdom;
        case Country::Australia: return australia;
        case Country::SouthAfrica: return southAfrica;
    }
    return 0;
}

MonthSeasons MonthAt(float p) {
    struct Row {
        float upTo;
        MonthSeasons seasons;
    };
    // Rows must stay in rising order, as the first match wins: 0.2 fails 0.08 and 0.16, then
    // matches 0.25, May. July's 4, 1, 3, 3 reads India, United Kingdom, Australia, South Africa.
    static const Row rows[] = {
        {0.08f, {"March", 3, 4, 2, 2}},     {0.16f, {"April", 1, 4, 2, 2}},    {0.25f, {"May", 1, 4, 2, 2}},
        {0.33f, {"June", 1, 1, 3, 3}},      {0.41f, {"July", 4, 1, 3, 3}},     {0.5f, {"August", 4, 1, 3, 3}},
        {0.58f, {"September", 4, 2, 4, 4}}, {0.66f, {"October", 2, 2, 4, 4}},  {0.75f, {"November", 2, 2, 4, 4}},
        {0.83f, {"December", 3, 3, 1, 1}},  {0.91f, {"January", 3, 3, 1, 1}},
    };
    // Without this test a negative value would match March's row. It falls through to February, as
    // 0.95 does.
    if (p >= 0)
        for (const Row& r : rows)
            if (p <= r.upTo) return r.seasons;
    return {"February", 3, 3, 1, 1};
}

const SeasonLook* LookOf(Country c, int season) {
    using W = Weather;
    // Position is the season number less one, so row order matters. The last figure repeats the
    // top of the range in the text, and both must be edited together. An empty weather list, as in
    // South Africa's spring, is allowed.
    static const SeasonLook india[] = {{"Summer/Pre-monsoon", "25 to 45", {W::Summer}, 45},
                                       {"Autumn/Post-monsoon", "20 to 25", {W::Cloud, W::Rain}, 25},
                                       {"Winter", "5 to 25", {W::WinterBlur, W::Winter}, 25},
                                       {"Monsoon/Rainy", "30 to 35", {W::Cloud, W::Rain}, 35}};
    static const SeasonLook australia[] = {{"Summer/Dry Season", "30", {W::Summer}, 30},
                                           {"Autumn/Rainy Season", "15 to 22", {W::Cloud, W::Rain}, 22},
                                           {"Winter", "8 to 17", {W::WinterBlur, W::Winter}, 17},
                                           {"Spring/Cyclone Season", "11 to 23", {W::Cloud, W::Rain}, 23}};
    static const SeasonLook unitedKingdom[] = {
        {"Summer", "18 to 20", {W::Summer}, 20},
        {"Autumn/Snowfall", "9 to 17", {W::Cloud, W::Snow}, 17},
        {"Winter/Snowfall", "6 to 7", {W::WinterBlur, W::Winter, W::Cloud, W::Snow}, 7},
        {"Spring/Rainy Season", "9 to 15", {W::Cloud, W::Rain}, 15}};
    static const SeasonLook southAfrica[] = {{"Summer", "23 to 25", {W::Summer}, 25},
                                             {"Autumn", "18 to 20", {W::Cloud, W::Rain}, 20},
                                             {"Winter", "8 to 17", {W::WinterBlur, W::Winter}, 17},
                                             {"Spring", "15 to 17", {}, 17}};
    // Keeps the index within 0 to 3. The pointer returned is into static tables, so it stays valid
    // and must not be freed.
    if (season < 1 || season > 4) return nullptr;
    switch (c) {
        case Country::India: return &india[season - 1];
        case Country::Australia: return &australia[season - 1];
        case Country::UnitedKingdom: return &unitedKingdom[season - 1];
        case Country::SouthAfrica: return &southAfrica[season - 1];
    }
    return nullptr;
}

}  // namespace Seasons
