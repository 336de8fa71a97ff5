// The gas container: the pressure formula and the tablet's readouts (tables of cases), and on the
// lab's scene the pumps, the outlet and the limit of the container, the sliders and their one
// guidance report.
#include "experiments/chemistry/states_of_matter/GasContainer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/states_of_matter/StatesOfMatterLab.h"

namespace {

using namespace StatesOfMatter;
using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::TextOf;

struct PressureCase {
    int molecules;
    float kelvin, millilitres;
    const char* shown;
};

TEST(GasPressure, ReadsAsTheTabletShowsIt) {
    const PressureCase cases[] = {
        {9, 298, 1000, "2.20ATM"},   // as the container starts
        {14, 298, 1000, "3.42ATM"},  // after one pump of gas A
        {9, 596, 1000, "4.40ATM"},   // twice as hot
        {9, 298, 500, "4.40ATM"},    // half the volume
        {61, 400, 400, "50.06ATM"},  // full, hot and small
        {0, 298, 1000, "0.00ATM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PressureText(GasPressure(c.molecules, c.kelvin, c.millilitres)), c.shown)
            << c.molecules << " molecules, " << c.kelvin << " K, " << c.millilitres << " mL";
}

TEST(GasPressure, DoublingTheTemperatureOrHalvingTheVolumeDoublesIt) {
    for (int n : {9, 20, 61}) {
        const float p = GasPressure(n, 300, 800);
        EXPECT_NEAR(GasPressure(n, 600, 800), 2 * p, 1e-4f * p);
        EXPECT_NEAR(GasPressure(n, 300, 400), 2 * p, 1e-4f * p);
    }
}

TEST(GasReadouts, TemperatureInWholeDegreesTruncatedTowardZero) {
    const std::pair<float, const char*> cases[] = {{298, "24 \u00b0 C   (298K)"}, {273, "0 \u00b0 C   (273K)"},
                                                   {250, "-23 \u00b0 C   (250K)"}, {400, "126 \u00b0 C   (400K)"},
                                                   {273.9f, "0 \u00b0 C   (273K)"}};
    for (auto [kelvin, shown] : cases) EXPECT_EQ(TemperatureText(kelvin), shown) << kelvin;
}

TEST(GasReadouts, MoleculesMoveFasterHotterAndInLessRoom) {
    EXPECT_NEAR(SpeedAtVolume(400), 2.f, 1e-5f);
    EXPECT_NEAR(SpeedAtVolume(1000), 0.5f, 1e-5f);
    EXPECT_NEAR(SpeedAtTemperature(298), 2.704f, 1e-4f);
    EXPECT_GT(SpeedAtTemperature(400), SpeedAtTemperature(250));
}

class GasBench : public somtests::Lab {
  protected:
    Experiment3* gas = nullptr;
    void SetUp() override {
        somtests::Lab::SetUp();
        Section("ExperimentButton");
        gas = Experiment3::instance.get();
        ASSERT_NE(gas, nullptr);
    }
    int Inside() const { return gas->gasRoot->transform()->childCount(); }
    bool Full() { return Obj("3. Experiment/TabletCanvas/GasLimitText") != nullptr; }
};

TEST_F(GasBench, APumpAddsFiveMoleculesAndRaisesThePressure) {
    EXPECT_EQ(TextOf("3. Experiment/TabletCanvas/Tablet/PressureText"), "2.20ATM");
    gas->PumpGasA();
    EXPECT_EQ(gas->Molecules("GasA"), 10);
    EXPECT_EQ(gas->moleculeCount, 14);
    EXPECT_EQ(TextOf("3. Experiment/TabletCanvas/Tablet/PressureText"), "3.42ATM");
    gas->PumpGasB();
    EXPECT_EQ(gas->Molecules("GasB"), 9);
    EXPECT_EQ(Inside(), 19);
}

TEST_F(GasBench, TheLimitStopsThePumpsAndALetOutFreesRoomAtOnce) {
    for (int i = 0; i < 9; ++i) gas->PumpGasA();  // 9 + 45
    gas->PumpGasB();                               // 59
    EXPECT_FALSE(Full());
    gas->PumpGasB();  // 64: full
    EXPECT_TRUE(Full());
    const int n = gas->moleculeCount;
    gas->PumpGasA();
    EXPECT_EQ(gas->moleculeCount, n) << "a full container takes no more";
    EXPECT_EQ(Inside(), 64);
    gas->RemoveGases();
    // The molecules let out leave the container at once: the limit clears with the release.
    EXPECT_EQ(Inside(), 60);
    EXPECT_FALSE(Full());
    gas->PumpGasA();
    EXPECT_EQ(Inside(), 65);
    EXPECT_TRUE(Full());
}

TEST_F(GasBench, ALetOutOfFewerMoleculesThanAsksShowsNoPuffOfThatGas) {
    gas->RemoveGasB();  // the container starts with four of gas B
    EXPECT_EQ(gas->Molecules("GasB"), 0);
    EXPECT_NE(Obj("3. Experiment/GasContainer/GasBOutlet"), nullptr) << "four let out: the puff";
    world.RunFor(0.6f);
    EXPECT_EQ(Obj("3. Experiment/GasContainer/GasBOutlet"), nullptr);
    gas->RemoveGasB();
    world.Step();
    EXPECT_EQ(Obj("3. Experiment/GasContainer/GasBOutlet"), nullptr) << "none left: no puff";
    gas->RemoveGasA();  // five of gas A: four go, with their puff
    EXPECT_EQ(gas->Molecules("GasA"), 1);
    gas->RemoveGasA();
    EXPECT_EQ(gas->Molecules("GasA"), 0);
    EXPECT_EQ(gas->moleculeCount, 0);
}

TEST_F(GasBench, TheSlidersSetTheReadoutsTheHeightAndReportOnce) {
    engine::testkit::SetSlider("3. Experiment/TabletCanvas/Tablet/VolumeSlider", 500);
    EXPECT_EQ(TextOf("3. Experiment/TabletCanvas/Tablet/VolumeText"), "500mL");
    EXPECT_EQ(TextOf("3. Experiment/TabletCanvas/Tablet/PressureText"), "4.40ATM");
    world.RunFor(0.2f);
    EXPECT_NEAR(gas->mainContainer->transform()->localScale.y, 0.5f, 1e-5f);
    const int after = kit::GuidanceCounter();
    EXPECT_EQ(after, kit::StepIndex("SlidersMoved") + 1) << "the first slider change reports";
    engine::testkit::SetSlider("3. Experiment/TabletCanvas/Tablet/TemperatureSlider", 250);
    EXPECT_EQ(TextOf("3. Experiment/TabletCanvas/Tablet/TemperatureText"), "-23 \u00b0 C   (250K)");
    EXPECT_EQ(kit::GuidanceCounter(), after) << "only the first slider change reports";
}

// A smaller volume brings the lid down over the gas: every molecule stays in the closed container,
// under its lid and within its glass (they were left above the lid and flew off over the bench).
TEST_F(GasBench, ASmallerVolumeKeepsEveryMoleculeInsideTheContainer) {
    const std::string at = "3. Experiment/GasContainer/";
    for (void (Experiment3::*pump)() :
         {&Experiment3::PumpGasA, &Experiment3::PumpGasB, &Experiment3::PumpGasA}) {
        (gas->*pump)();
        world.RunFor(0.7f);
    }
    world.RunFor(3);  // the gas spreads up to the lid
    for (float millilitres : {750.f, 500.f, 400.f}) {
        SCOPED_TRACE(millilitres);
        engine::testkit::SetSlider("3. Experiment/TabletCanvas/Tablet/VolumeSlider", millilitres);
        for (int look = 0; look < 4; ++look) {
            world.RunFor(0.5f);
            const engine::Bounds glass = on_screen::WorldBox(at + "Container/ContainerGlass");
            const float lid = on_screen::WorldBox(at + "Container/ContainerLid").min().y;
            int n = 0;
            for (engine::Transform* m : gas->gasRoot->transform()->children()) {
                const engine::Vector3 p = m->position();
                ++n;
                EXPECT_LT(p.y, lid) << m->gameObject()->name << " " << n << " above the lid";
                EXPECT_GT(p.y, glass.min().y) << m->gameObject()->name << " " << n << " under the floor";
                EXPECT_LT(std::hypot(p.x - glass.center.x, p.z - glass.center.z), glass.extents.x)
                    << m->gameObject()->name << " " << n << " out through the glass";
            }
            EXPECT_EQ(n, 24);
        }
    }
}

}  // namespace
