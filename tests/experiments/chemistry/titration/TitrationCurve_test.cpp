// The chemistry of the titration benches: the pH of the flask as the base runs in, for each pair,
// at the start, half-way, at and past the end point; the indicators' colours both ways across their
// ranges; the end point, the acid's molarity from the volume read, and how a stopped burette is
// judged and told.
#include "experiments/chemistry/titration/TitrationCurve.h"

#include <gtest/gtest.h>

#include <string>

#include "experiments/chemistry/titration/ExperimentObject.h"

namespace {

using namespace Titration;

struct PHCase {
    const char* pair;
    bool weakAcid, weakBase;
    float acidMl, baseMl, ph;
};

class PHOfTheFlask : public ::testing::TestWithParam<PHCase> {};

TEST_P(PHOfTheFlask, FollowsTheBaseRunIn) {
    const PHCase& c = GetParam();
    Pair p{c.weakAcid, c.weakBase, 0.1f, 0.1f};
    EXPECT_NEAR(PH(p, c.acidMl, c.baseMl), c.ph, 0.02f) << c.pair << " at " << c.baseMl << " mL";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PHOfTheFlask,
    ::testing::Values(PHCase{"strong-strong", false, false, 10, 0, 1.00f},
                      PHCase{"strong-strong", false, false, 10, 5, 1.48f},
                      PHCase{"strong-strong", false, false, 10, 9.9f, 3.30f},
                      PHCase{"strong-strong", false, false, 10, 10, 7.00f},
                      PHCase{"strong-strong", false, false, 10, 10.1f, 10.70f},
                      PHCase{"strong-strong", false, false, 10, 20, 12.52f},
                      PHCase{"weak acid", true, false, 10, 0, 2.88f},
                      PHCase{"weak acid", true, false, 10, 5, 4.74f},
                      PHCase{"weak acid", true, false, 10, 10, 8.72f},
                      PHCase{"weak acid", true, false, 10, 15, 12.30f},
                      PHCase{"weak base", false, true, 10, 0, 1.00f},
                      PHCase{"weak base", false, true, 10, 10, 5.28f},
                      PHCase{"weak base", false, true, 10, 15, 8.96f},
                      PHCase{"weak base", false, true, 10, 20, 9.26f},
                      PHCase{"strong-strong, a larger flask", false, false, 20, 20, 7.00f}));

TEST(PHOfTheFlask, RisesAllTheWayAndJumpsAtTheEndPoint) {
    for (Pair p : {Pair{false, false}, Pair{true, false}, Pair{false, true}}) {
        float before = PH(p, 15, 0);
        for (float ml = 0.25f; ml <= 30; ml += 0.25f) {
            const float now = PH(p, 15, ml);
            EXPECT_GE(now, before) << ml << " mL";
            before = now;
        }
        // The steepest rise is at the end point (15 mL).
        EXPECT_GT(PH(p, 15, 15.5f) - PH(p, 15, 14.5f), 2.f);
    }
}

TEST(Indicator, ColoursFollowThePHBothWays) {
    struct Case {
        Indicator indicator;
        float ph;
        engine::Color colour;
    };
    const engine::Color clear{1, 1, 1, 0.5f}, pink{1, 0, 0.84f, 0.6f};
    const engine::Color red{0.9f, 0.1f, 0.1f, 0.7f}, orange{1, 0.5f, 0.1f, 0.7f}, yellow{1, 0.9f, 0.15f, 0.7f};
    for (Case c : {Case{Indicator::Phenolphthalein, 3, clear}, Case{Indicator::Phenolphthalein, 8, clear},
                   Case{Indicator::Phenolphthalein, 8.2f, clear}, Case{Indicator::Phenolphthalein, 10, pink},
                   Case{Indicator::Phenolphthalein, 12.5f, pink},
                   // back below its range, the liquid is colourless again (not only at pH 0)
                   Case{Indicator::Phenolphthalein, 6, clear}, Case{Indicator::MethylOrange, 1, red},
                   Case{Indicator::MethylOrange, 3.75f, orange}, Case{Indicator::MethylOrange, 4.4f, yellow},
                   Case{Indicator::MethylOrange, 9, yellow}}) {
        engine::Color got = IndicatorColour(c.indicator, c.ph);
        SCOPED_TRACE(c.ph);
        EXPECT_NEAR(got.r, c.colour.r, 1e-3f);
        EXPECT_NEAR(got.g, c.colour.g, 1e-3f);
        EXPECT_NEAR(got.b, c.colour.b, 1e-3f);
    }
    // Half-way through phenolphthalein's range the pink is half there.
    EXPECT_NEAR(IndicatorColour(Indicator::Phenolphthalein, 9.1f).g, 0.5f, 1e-3f);
}

TEST(EndPoint, TheVolumeReadGivesTheAcidAndTheStopIsJudged) {
    const Pair p{false, false, 0.1f, 0.1f};
    EXPECT_FLOAT_EQ(EquivalenceMl(p, 10), 10);
    EXPECT_FLOAT_EQ(EquivalenceMl(Pair{false, false, 0.1f, 0.2f}, 10), 5);
    EXPECT_FLOAT_EQ(AcidMolarityFrom(p, 10, 10), 0.1f);
    EXPECT_FLOAT_EQ(AcidMolarityFrom(p, 20, 10), 0.05f);
    EXPECT_FLOAT_EQ(AcidMolarityFrom(p, 0, 10), 0) << "no acid, no molarity (not a division by zero)";
    // A stop within half a millilitre of the end point is the end point once the flask shows the
    // indicator's change; short of that (the strong pair's flask is still colourless at 9.6 mL and
    // at exactly 10 mL, where the pH is 7) the words say it has not changed yet, as the flask shows.
    const Pair weakAcid{true, false, 0.1f, 0.1f}, weakBase{false, true, 0.1f, 0.1f};
    struct Case {
        Pair pair;
        Indicator indicator;
        float ml;
        Stop stop;
        const char* says;
    };
    const Indicator pink = Indicator::Phenolphthalein, orange = Indicator::MethylOrange;
    for (Case c : {Case{p, pink, 9.4f, Stop::Before, "the end point lies further on, at 10.0 mL"},
                   Case{p, pink, 9.6f, Stop::AtEndPoint, "had not changed yet: a drop or two more"},
                   Case{p, pink, 10, Stop::AtEndPoint, "had not changed yet: a drop or two more"},
                   Case{p, pink, 10.2f, Stop::AtEndPoint, "the acid is 0.10 M"},
                   Case{p, pink, 10.5f, Stop::AtEndPoint, "at the end point"},
                   Case{p, pink, 10.6f, Stop::Past, "ran past the end point"},
                   Case{weakAcid, pink, 9.5f, Stop::AtEndPoint, "had not changed yet"},
                   Case{weakAcid, pink, 10, Stop::AtEndPoint, "the acid is 0.10 M"},
                   Case{weakBase, orange, 9.6f, Stop::AtEndPoint, "had not changed yet"},
                   Case{weakBase, orange, 10, Stop::AtEndPoint, "the acid is 0.10 M"}}) {
        SCOPED_TRACE(c.ml);
        SCOPED_TRACE(c.pair.weakAcid ? "weak acid" : c.pair.weakBase ? "weak base" : "strong pair");
        EXPECT_EQ(Judge(c.ml, 10), c.stop);
        const std::string said = ExperimentObject::Conclusion(
            c.pair, Flask{"A", "", "", "", 10}, c.ml, "hydrochloric acid", "sodium hydroxide", c.indicator);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.rfind("Flask A: 10.0 mL of hydrochloric acid, burette stopped at " + Reading(c.ml), 0), 0u) << said;
    }
}

}  // namespace
