// The atom model family: the element table's shells and valencies, where a shell's electrons sit,
// an atom shown with an element's shells (and shown again with another's), a scene with fewer
// rings than shells, the packed nucleus and the orbit motion, headless on small scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/atoms/AtomModel.h"
#include "experiments/kit/atoms/Elements.h"

namespace {

using engine::GameObject;

// An element's symbol with its electrons per shell, innermost first, and the valency that goes
// with them.
struct ShellCase {
    const char* symbol;
    std::vector<int> shells;
    int valency;
};

class ElementShells : public ::testing::TestWithParam<ShellCase> {};

// Goes from the symbol to the element, and from its number to the shells, so a wrong number in the
// element table shows up as wrong shells here.
TEST_P(ElementShells, ShellsAndValencyAsTheBooksGiveThem) {
    const ShellCase c = GetParam();
    const kit::Element* e = kit::ElementBySymbol(c.symbol);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(kit::ShellCounts(e->number), c.shells);
    EXPECT_EQ(kit::Valency(c.shells), c.valency);
    // Adds up the expected shells, not the computed ones, which checks the case itself against the
    // table: iron's 2 + 8 + 14 + 2 must be its number, 26.
    int electrons = 0;
    for (int n : c.shells) electrons += n;
    EXPECT_EQ(electrons, e->number) << "a neutral atom has as many electrons as protons";
}

// The valencies show the rule's branches. A small outer shell gives its own count (Na 1, Ca 2, C
// 4), a nearly full one what it lacks of eight (O 8 - 6 = 2, Cl 8 - 7 = 1), a full one 0. Helium's
// 2 counts as full while calcium's outer 2 does not, and iron and copper go by the outermost shell
// alone.
INSTANTIATE_TEST_SUITE_P(
    Elements, ElementShells,
    ::testing::Values(ShellCase{"H", {1}, 1}, ShellCase{"He", {2}, 0}, ShellCase{"C", {2, 4}, 4},
                      ShellCase{"O", {2, 6}, 2}, ShellCase{"Ne", {2, 8}, 0}, ShellCase{"Na", {2, 8, 1}, 1},
                      ShellCase{"Cl", {2, 8, 7}, 1}, ShellCase{"Ar", {2, 8, 8}, 0}, ShellCase{"K", {2, 8, 8, 1}, 1},
                      ShellCase{"Ca", {2, 8, 8, 2}, 2}, ShellCase{"Fe", {2, 8, 14, 2}, 2},
                      ShellCase{"Cu", {2, 8, 18, 1}, 1}),
    [](const auto& info) { return std::string(info.param.symbol); });

// Lookups that find nothing answer with an empty list or null, not an error, and the valency of no
// shells is 0. Sodium's 12 neutrons go with its 11 protons to make the mass number 23.
TEST(Elements, UnknownElementsHaveNoShells) {
    EXPECT_TRUE(kit::ShellCounts(0).empty());
    EXPECT_TRUE(kit::ShellCounts(31).empty());
    EXPECT_EQ(kit::ElementBySymbol("Xx"), nullptr);
    EXPECT_EQ(kit::ElementBySymbol("na"), nullptr) << "symbols keep their letter case";
    EXPECT_EQ(kit::ElementBySymbol("Na")->neutrons(), 12);
    EXPECT_EQ(kit::Valency({}), 0);
    EXPECT_EQ(kit::ShellText({2, 8, 1}), "2, 8, 1");
}

// A ring of so many points, the electrons to place on it, and the point indices they should take.
struct SlotCase {
    int points, electrons;
    std::vector<int> slots;
};

class ShellSlots : public ::testing::TestWithParam<SlotCase> {};

// The step is the whole part of points over electrons: 36 / 7 gives 5, so the slots are 0, 5, 10
// and so on up to 30, and the remainder is left as a wider gap before the first point comes round
// again.
TEST_P(ShellSlots, EveryStepthPointFromTheFirst) {
    const SlotCase c = GetParam();
    EXPECT_EQ(kit::ElectronSlots(c.points, c.electrons), c.slots);
}

// Builds the expected slots as multiples of the step: Every(4, 8) is 0, 4, 8 up to 28.
std::vector<int> Every(int step, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(i * step);
    return v;
}

// Beyond the even cases: 36 / 40 would be a step of 0, so the step is held at 1 and the electrons
// stop at 36; no points, no electrons or a negative count give an empty list.
INSTANTIATE_TEST_SUITE_P(Rings, ShellSlots,
                         ::testing::Values(SlotCase{36, 0, {}}, SlotCase{36, 1, {0}}, SlotCase{36, 2, {0, 18}},
                                           SlotCase{36, 7, Every(5, 7)}, SlotCase{36, 8, Every(4, 8)},
                                           // More electrons than points: one on each, no division by zero.
                                           SlotCase{36, 40, Every(1, 36)}, SlotCase{0, 3, {}},
                                           SlotCase{36, -2, {}}));

// An atom of three rings on one electron template, a camera for its label to face.
const char* kAtomScene = R"({'objects':[
  {'id':1,'name':'Main Camera','tag':'MainCamera','components':[{'type':'Camera'}],'transform':{'position':[0,0,-5]}},
  {'id':2,'name':'Electron','active':false,'children':[{'id':3,'name':'Label'}]},
  {'id':10,'name':'Atom','components':[{'type':'kit.AtomModel','parentorbit':[{'ref':11},{'ref':12},{'ref':13}],
     'textProName':{'ref':15}}],'children':[
     {'id':14,'name':'Nucleus','children':[{'id':16,'name':'Holder'},{'id':15,'name':'Label','transform':{'position':[0,0.5,0]}}]},
     {'id':11,'name':'orbit1','active':false,'components':[{'type':'LineRenderer'},{'type':'kit.ElectronShell','electron':{'ref':2},'xradius':0.3,'yradius':0.3}]},
     {'id':12,'name':'orbit2','active':false,'components':[{'type':'LineRenderer'},{'type':'kit.ElectronShell','electron':{'ref':2},'xradius':0.5,'yradius':0.5}]},
     {'id':13,'name':'orbit3','active':false,'components':[{'type':'LineRenderer'},{'type':'kit.ElectronShell','electron':{'ref':2},'xradius':0.7,'yradius':0.7,'plane':1}]}]}]})";

class AtomScene : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        // The time scale is static and outlives a test's world, so it is set here in case an
        // earlier test left it changed; the turning test depends on it.
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneText(kAtomScene, "Atom");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    kit::AtomModel* Atom() { return GameObject::Find("Atom")->GetComponent<kit::AtomModel>(); }
    // The rings start inactive, so they are reached through the atom's transform by child name.
    // Null means that there is no such child.
    kit::ElectronShell* Ring(const std::string& name) {
        auto* t = GameObject::Find("Atom")->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<kit::ElectronShell>() : nullptr;
    }
    // Electrons per ring, with -1 for a hidden ring, which keeps it apart from a ring that is
    // shown but empty (0).
    std::vector<int> Counts() {
        std::vector<int> out;
        for (const char* n : {"orbit1", "orbit2", "orbit3"}) {
            kit::ElectronShell* s = Ring(n);
            out.push_back(s->gameObject()->activeSelf() ? static_cast<int>(s->instantiatedObjs.size()) : -1);
        }
        return out;
    }
};

TEST_F(AtomScene, SodiumThenChlorineShellsAreDrawnWithTheirElectronsOnTheRings) {
    Atom()->ShowShells(kit::ShellCounts(11));
    world.Step();
    EXPECT_EQ(Counts(), (std::vector<int>{2, 8, 1}));
    kit::ElectronShell* second = Ring("orbit2");
    auto* line = second->gameObject()->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->positionCount(), 36);
    // Each electron sits on a point of its ring, in the ring's plane.
    for (auto& e : second->instantiatedObjs) {
        // The second ring has no plane set and lies in x-z, so its radius of 0.5 is measured from
        // x and z while y stays 0.
        const engine::Vector3 p = e->transform()->localPosition;
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        EXPECT_TRUE(e->activeSelf());
    }
    EXPECT_FLOAT_EQ(Ring("orbit3")->instantiatedObjs[0]->transform()->localPosition.z, 0.0f)
        << "the third ring lies in its x-y plane";

    // Chlorine on the same atom: the outer ring drawn again with 7, no electron left over.
    Atom()->ShowShells(kit::ShellCounts(17));
    world.Step();
    // An electron left from sodium would make the outer ring 8 instead of 7.
    EXPECT_EQ(Counts(), (std::vector<int>{2, 8, 7}));
    // Hydrogen: one ring shown, the others hidden.
    Atom()->ShowShells({1});
    world.Step();
    EXPECT_EQ(Counts(), (std::vector<int>{1, -1, -1}));
}

TEST_F(AtomScene, MoreShellsThanRingsShowsTheRingsThereAre) {
    // The shells are 2, 8, 8, 1; the fourth has no ring to go on and is dropped without disturbing
    // the other three.
    Atom()->ShowShells(kit::ShellCounts(19));  // potassium's four shells on three rings
    world.Step();
    EXPECT_EQ(Counts(), (std::vector<int>{2, 8, 8}));
    // Sets the fields directly and calls ActivatingOrbits, past ShowShells, so that the count of
    // rings and the list of electrons can disagree: three rings against one entry. The rings
    // without an entry are shown with 0 electrons, not hidden.
    Atom()->numberOfOrbit = 3;
    Atom()->orbitElectrons = {2};  // counts the scene left out show no electrons
    Atom()->ActivatingOrbits();
    world.Step();
    EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 0}));
}

TEST_F(AtomScene, RingsTurnNeighboursOppositeAndTheLabelFacesAwayFromTheCamera) {
    Atom()->ShowShells({2, 8, 1});
    world.RunFor(1.0f);
    const float a = Ring("orbit1")->transform()->localEulerAngles().y;
    // Ten degrees in the second that was run, the other way round: -10 reads as 350 because the
    // angle is given between 0 and 360.
    const float b = Ring("orbit2")->transform()->localEulerAngles().y;
    EXPECT_NEAR(a, 10.0f, 0.5f);
    EXPECT_NEAR(b, 350.0f, 0.5f);
    // The camera stands at z = -5 and looks along +z, so a label turned away from it has a forward
    // vector close to +z. At a height of 0.5 the line from the camera gives a z of about 0.995,
    // well over the limit.
    const engine::Vector3 f = GameObject::Find("Atom/Nucleus/Label")->transform()->forward();
    EXPECT_GT(f.z, 0.9f) << "a label read from the camera looks away from it";
}

TEST(Nucleus, PackedBallsInTheRightNumbersWithinTheNucleus) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({'objects':[
      {'id':1,'name':'P','active':false},{'id':2,'name':'N','active':false},
      {'id':3,'name':'Na','components':[{'type':'kit.NucleusModel','protons':11,'neutrons':12,'proton':{'ref':1},'neutron':{'ref':2}}]},
      {'id':4,'name':'U','components':[{'type':'kit.NucleusModel','protons':92,'neutrons':146,'proton':{'ref':1},'neutron':{'ref':2},'maxShown':40}]}]})",
                                 "Nucleus");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    // Counts the direct children whose name begins with the template's, since the balls are copies
    // of P and N; rfind from position 0 is a starts-with test.
    auto count = [](const std::string& holder, const std::string& prefix) {
        int n = 0;
        for (auto* c : GameObject::Find(holder)->transform()->children())
            if (c->gameObject()->name.rfind(prefix, 0) == 0) ++n;
        return n;
    };
    EXPECT_EQ(count("Na", "P"), 11);
    EXPECT_EQ(count("Na", "N"), 12);
    EXPECT_EQ(count("U", "P") + count("U", "N"), 40) << "a big nucleus is drawn with maxShown balls";
    // 92 of 238 nucleons scaled to 40 balls is 92 * 40 / 238 = 15.46, shown as 15 protons, which
    // leaves 25 neutrons.
    EXPECT_EQ(count("U", "P"), 15) << "in the same proportion of protons";
    // The ball size for sodium's 23 nucleons in a nucleus of radius 0.5. A ball's centre distance
    // plus half its size must stay within that radius.
    const float size = kit::NucleonSize(23, 0.5f);
    for (auto* c : GameObject::Find("Na")->transform()->children())
        EXPECT_LE(c->localPosition.magnitude() + size / 2, 0.5f + 1e-4f) << "every ball within the nucleus";

    // Another element: the balls made before are replaced.
    GameObject::Find("Na")->GetComponent<kit::NucleusModel>()->SetCounts(1, 0);
    world.Step();
    EXPECT_EQ(count("Na", "P") + count("Na", "N"), 1);
}

// Asks index by index whether a ball is a proton; over the 23 indices the answers must add up to
// exactly 11, with none lost to rounding. The edges are a lone proton and a nucleus without
// protons.
TEST(Nucleus, ProtonsSpreadEvenly) {
    int p = 0;
    for (int i = 0; i < 23; ++i) p += kit::IsProton(i, 11, 23) ? 1 : 0;
    EXPECT_EQ(p, 11);
    EXPECT_TRUE(kit::IsProton(0, 1, 1));
    EXPECT_FALSE(kit::IsProton(0, 0, 2));
}

// A period of 0 would mean dividing by zero when progress is worked out from time; the component
// replaces it with 0.1, and the test sees the new value in the field itself.
TEST(OrbitMotion, APeriodOfZeroRunsAtATenthOfASecond) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({'objects':[
      {'id':1,'name':'Path','components':[{'type':'kit.OrbitMotion','orbitingObject':{'ref':2,'component':'Transform'},
        'orbitPeriod':0,'orbitPath':{'xAxis':2,'yAxis':1}}],'children':[{'id':2,'name':'Moon'}]},
      {'id':3,'name':'Idle','components':[{'type':'kit.OrbitMotion'}]}]})",
                                 "Orbit");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    auto* m = GameObject::Find("Path")->GetComponent<kit::OrbitMotion>();
    EXPECT_FLOAT_EQ(m->orbitPeriod, 0.1f);
    // Read after the first step, which may already have moved the object, so the expected progress
    // is counted from here and not from 0.
    const float before = m->orbitProgress;
    world.RunFor(0.25f, 0.05f);  // two and a half turns of a tenth of a second
    // Progress runs from 0 to 1 and wraps: 0.25 s over 0.1 s is 2.5 turns, so a start of 0.8 ends
    // at 0.3.
    EXPECT_NEAR(m->orbitProgress, std::fmod(before + 0.5f, 1.0f), 1e-3f);
    const engine::Vector3 p = GameObject::Find("Path/Moon")->transform()->localPosition;
    // The half axes are 2 along x and 1 along z (the path's yAxis), so a point on the ellipse
    // satisfies x² / 4 + z² = 1.
    EXPECT_NEAR(p.x * p.x / 4 + p.z * p.z, 1.0f, 1e-3f) << "on the ellipse";
    EXPECT_FALSE(GameObject::Find("Idle")->GetComponent<kit::OrbitMotion>()->orbitActive)
        << "without an object to move the motion is off";
}

}  // namespace
