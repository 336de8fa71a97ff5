// Seed germination on the explorer's own scene: the four seeds into their bowls and pots by clicks,
// the two sprayings and the three days of growth, the pots' cards, and going back.
#include "experiments/biology/modes_of_reproduction/SeedGermination.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/experiments/biology/modes_of_reproduction/ModesLab.h"

namespace {

using namespace modes_test;
using Modes_Of_Reproduction::SeedDispersal;

// Prefix for the bench's parts. The bench itself is looked up as "Benches/SeedBench", without the
// slash.
const std::string kBench = "Benches/SeedBench/";

struct SeedLab : ModesLab {
    void OpenSeeds() { Open("SexualTab", "SeedButton"); }
    // Dereferences the activity's static instance, so it can be called only once SetUp has loaded
    // the scene.
    SeedDispersal& Seeds() { return *SeedDispersal::instance.get(); }
    // Reads a bool of the bench's animator, where a press on a seed, a pot or the sprayer leaves
    // its mark at once, before any movement has run.
    bool Flag(const char* name) { return Seeds().animator->GetBool(name); }
    // The seeds soaked and sown: the sprayer waits for its first press.
    void Sow() {
        // Each press is followed by 1.6 s because the next part answers only when the step before
        // it is over. The longer runs after the loops let the pots and then the sprayer come up;
        // in all this takes 6.4 + 4 + 6.4 + 3.5 = 20.3 s.
        for (const char* s : {"Beans", "Maize", "Wheat", "Gram"}) {
            Press(kBench + s);
            Run(1.6f);
        }
        Run(4);
        for (const char* p : {"Pot1", "Pot2", "Pot3", "Pot4"}) {
            Press(kBench + p);
            Run(1.6f);
        }
        Run(3.5f);
    }
};

TEST_F(SeedLab, EachClickSoaksOrSowsTheNextSeedAndOutlinesTheOneAfter) {
    OpenSeeds();
    EXPECT_TRUE(Shown("Benches/SeedBench"));
    EXPECT_TRUE(Shown(kUi + "SeedTitle"));
    EXPECT_FALSE(Shown(kUi + "TabBar/SeedButton")) << "the child tabs hide while the bench is open";
    EXPECT_TRUE(Outlined(kBench + "Beans"));
    struct Case {
        const char* part;
        const char* flag;
        float wait;
        const char* nextOutlined;
    };
    // The rows form a chain: each nextOutlined is the part pressed in the next row, so their order
    // matters. The pots do not follow the order of the bowls, as Pot1 takes the maize and Pot2 the
    // beans. The waits after Gram and Pot4 are longer because a new stage has to open.
    const Case cases[] = {{"Beans", "BeansToBowl", 1.6f, "Maize"}, {"Maize", "MaizeToBowl", 1.6f, "Wheat"},
                          {"Wheat", "WheatToBowl", 1.6f, "Gram"},  {"Gram", "GramsToBowl", 4.2f, "Pot1"},
                          {"Pot1", "MaizeToPot", 1.6f, "Pot2"},    {"Pot2", "BeansToPot", 1.6f, "Pot3"},
                          {"Pot3", "WheatToPot", 1.6f, "Pot4"},    {"Pot4", "GramToPot", 3.5f, "Sprayer"}};
    for (const Case& c : cases) {
        // A restless press on the step after next answers nothing: its collider is still off.
        EXPECT_FALSE(Flag(c.flag)) << c.part;
        Press(kBench + c.part);
        EXPECT_TRUE(Flag(c.flag)) << c.part;
        // Checked before any time runs: the outline goes with the press itself, not with the end
        // of the movement.
        EXPECT_FALSE(Outlined(kBench + c.part)) << c.part << " is used";
        Run(c.wait);
        EXPECT_TRUE(Outlined(kBench + c.nextOutlined)) << "after " << c.part;
        if (std::string(c.part) == "Gram") {
            EXPECT_TRUE(Shown(kUi + "BowlInfo"));
        }
    }
    EXPECT_FALSE(Shown(kUi + "BowlInfo")) << "the bowls' card goes with the bowl stage";
    EXPECT_TRUE(Shown(kBench + "Calendar"));
    EXPECT_TRUE(Shown(kBench + "Pot1Label"));
    // The pots turn see-through to show the roots, and so does the soil the roots grow in.
    for (const char* part : {"Pot1", "Pot1/Pot1Soil", "Pot3", "Pot3/Pot3Soil"}) {
        engine::GameObject* go = Any(kBench + part);
        ASSERT_TRUE(go) << part;
        // An alpha of 120 / 255 is about 0.471, compared with a tolerance because it is a rounded
        // float.
        EXPECT_NEAR(go->GetComponent<engine::Renderer>()->material()->color().a, 120 / 255.f, 1e-3) << part;
    }
}

TEST_F(SeedLab, PressingOutOfOrderMovesNothing) {
    OpenSeeds();
    const auto before = Any(kBench + "Wheat")->transform()->position();
    Press(kBench + "Wheat");
    Press(kBench + "Pot1");
    // Longer than the 1.6 s a step takes, so a movement wrongly started would show in the position
    // compared below.
    Run(2);
    EXPECT_FALSE(Flag("WheatToBowl"));
    EXPECT_FALSE(Flag("MaizeToPot"));
    EXPECT_EQ(Any(kBench + "Wheat")->transform()->position(), before);
}

TEST_F(SeedLab, TwoSprayingsGrowThreeDaysAndOpenThePotsCards) {
    OpenSeeds();
    Sow();
    Press(kBench + "Sprayer");
    EXPECT_TRUE(Flag("Sprayer"));
    EXPECT_FALSE(Outlined(kBench + "Sprayer"));
    // The sprayer's clip mists each pot in turn while it is over it.
    Run(1.5f);
    EXPECT_TRUE(Shown(kBench + "Spray1"));
    EXPECT_FALSE(Shown(kBench + "Spray2"));
    Run(2.5f);
    EXPECT_FALSE(Shown(kBench + "Spray1"));
    EXPECT_TRUE(Shown(kBench + "Spray2"));
    // Time since the first press adds up over the runs: 1.5 s in the mist is on Pot1, at 4 s on
    // Pot2, and at 15 s day 1 has grown. The sprayer is outlined by 17.2 s, and day 2 stands by
    // 22.2 s without a second press.
    Run(11);
    EXPECT_TRUE(Shown(kBench + "MaizeDay1"));
    Run(2.2f);
    EXPECT_TRUE(Outlined(kBench + "Sprayer")) << "the sprayer is ready again 17 s after the press";
    Run(5);
    EXPECT_FALSE(Shown(kBench + "MaizeDay1"));
    EXPECT_TRUE(Shown(kBench + "MaizeDay2"));
    EXPECT_TRUE(Shown(kBench + "WheatRootDay2"));
    Press(kBench + "Sprayer");
    EXPECT_TRUE(Flag("Sprayer2"));
    // Day 3 does need the second press. With the 2 s run further down, 22 s pass before the third
    // press, well beyond the 17 s the sprayer takes to be ready.
    Run(20);
    EXPECT_TRUE(Shown(kBench + "MaizeDay3"));
    EXPECT_TRUE(Shown(kBench + "WheatRootDay3"));
    EXPECT_FALSE(Shown(kBench + "MaizeDay2"));
    // A third press re-arms the sprayer 17 s later and starts nothing.
    Run(2);
    Press(kBench + "Sprayer");
    EXPECT_EQ(Seeds().t, 2);
    Run(17.5f);
    EXPECT_TRUE(Outlined(kBench + "Sprayer"));
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(Outlined(kBench + "Pot" + std::to_string(p) + "Board")) << p;
    Press(kBench + "Pot2Board");
    EXPECT_TRUE(Shown(kUi + "PotInfo2"));
    Press(kBench + "Pot3Board");
    EXPECT_FALSE(Shown(kUi + "PotInfo2")) << "a second pot's card replaces the first";
    EXPECT_TRUE(Shown(kUi + "PotInfo3"));
}

TEST_F(SeedLab, GoingBackMidGrowthStopsTheDaysAndTheBenchOpensAfresh) {
    OpenSeeds();
    // Taken before sowing moves the beans, so that the reopened bench can be compared with the
    // first opening.
    const auto beansAt = Any(kBench + "Beans")->transform()->position();
    Sow();
    Press(kBench + "Sprayer");
    Run(5);
    Click(kUi + "SeedActivity/SeedBack");

    EXPECT_FALSE(Shown("Benches/SeedBench"));
    EXPECT_FALSE(Shown(kUi + "SeedTitle"));
    EXPECT_TRUE(Shown(kUi + "TabBar/SeedButton"));
    EXPECT_TRUE(Shown(kUi + "Welcome"));
    // Brings the time since the press to 25 s, past the 15 s at which day 1 is found grown when
    // nobody leaves.
    Run(20);
    // The bench is hidden here, so Shown would be false whatever the day's own state; activeSelf
    // tells whether it was switched on.
    EXPECT_FALSE(Any(kBench + "MaizeDay1")->activeSelf())
        << "a day that falls due after leaving grows nothing";
    OpenSeeds();
    EXPECT_EQ(Any(kBench + "Beans")->transform()->position(), beansAt);
    for (const char* part : {"Pot1", "Pot1/Pot1Soil"})
        EXPECT_EQ(Any(kBench + part)->GetComponent<engine::Renderer>()->material()->color().a, 1)
            << part << " solid again";
    EXPECT_FALSE(Shown(kBench + "Sprayer"));
    EXPECT_EQ(Seeds().t, 0);
    EXPECT_TRUE(Outlined(kBench + "Beans"));
    Press(kBench + "Beans");
    EXPECT_TRUE(Flag("BeansToBowl")) << "a second visit soaks the seeds again";
    Run(1.6f);
    // The flag alone would not prove that the animator runs again after a reopening; the changed
    // position does.
    EXPECT_NE(Any(kBench + "Beans")->transform()->position(), beansAt) << "and they move";
}

// However far the first visit went, a second one sets the bench out as the first did: the sprayer
// and the calendar came out on the saucers, the calendar's name over the gram's.
TEST_F(SeedLab, ASecondVisitSetsTheBenchOutAsTheFirstDid) {
    const char* parts[] = {"Beans", "Maize", "Wheat", "Gram", "Sprayer", "Calendar", "Pot1", "Pot4"};
    // Lists the positions in the order of parts, so index k means the same part in every snapshot.
    // Hidden parts are read as well, such as the sprayer before the seeds are sown.
    auto where = [&] {
        std::vector<engine::Vector3> at;
        for (const char* p : parts) at.push_back(Any(kBench + p)->transform()->position());
        return at;
    };
    OpenSeeds();
    const auto opened = where();
    Sow();
    const auto sown = where();  // the sprayer and the calendar out
    Press(kBench + "Sprayer");
    Run(17.5f);
    Click(kUi + "SeedActivity/SeedBack");
    OpenSeeds();
    // Read straight after OpenSeeds with no time run in between, as the first snapshot was, so
    // both show the same moment.
    const auto again = where();
    for (size_t k = 0; k < std::size(parts); ++k)
        EXPECT_LT(engine::Vector3::Distance(again[k], opened[k]), 1e-3f)
            << parts[k] << " as the bench opens: " << again[k].x << "," << again[k].y << "," << again[k].z
            << " against " << opened[k].x << "," << opened[k].y << "," << opened[k].z;
    // Sown a second time because the sprayer and the calendar take their places only at the end of
    // sowing, which the comparison at opening cannot cover.
    Sow();
    const auto resown = where();
    for (size_t k = 0; k < std::size(parts); ++k)
        EXPECT_LT(engine::Vector3::Distance(resown[k], sown[k]), 1e-3f)
            << parts[k] << " once the seeds are sown";
}

TEST_F(SeedLab, StartAgainMidWayReturnsToTheFirstSeed) {
    OpenSeeds();
    Press(kBench + "Beans");
    Press(kBench + "Maize");
    // Half a second is less than the 1.6 s the beans' step takes, so the reset arrives while it is
    // still under way.
    Run(0.5f);
    Click(kUi + "SeedActivity/SeedReset");
    EXPECT_TRUE(Shown("Benches/SeedBench"));
    EXPECT_TRUE(Outlined(kBench + "Beans"));
    EXPECT_FALSE(Outlined(kBench + "Wheat"));
    EXPECT_FALSE(Flag("BeansToBowl"));
}

}  // namespace
