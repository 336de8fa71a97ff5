// The periodic table scene, headless: the table laid out from the element records, the cards'
// texts, colours and nuclei, a card opened by a press on the table and closed, and the nucleus's
// motion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "experiments/chemistry/periodic_table/Atom.h"
#include "experiments/chemistry/periodic_table/ElementData.h"
#include "experiments/chemistry/periodic_table/ElementPeriodic.h"
#include "experiments/chemistry/periodic_table/JigsawPeriodicTable.h"
#include "experiments/chemistry/periodic_table/PeriodicTableGenerator.h"
#include "experiments/chemistry/periodic_table/PresentToPlayerPeriodic.h"
#include "experiments/chemistry/periodic_table/UIManager.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/chemistry/periodic_table/PeriodicTableLab.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using PeriodicTable::ElementPeriodic;

// Finds a card by its path under the table. The element's name is part of that path, so a card
// whose parent has been renamed is no longer found; a missing object or a missing component both
// give nullptr.
ElementPeriodic* Card(const std::string& element) {
    GameObject* go = Any("PeriodicTable/Cards/" + element + "/Card");
    return go ? go->GetComponent<ElementPeriodic>() : nullptr;
}

// Starts each test from a freshly loaded scene. The generator is fetched only after Load, since it
// comes out of the scene, and a null one stops the set-up before a test body can use it.
struct PeriodicTableScene : periodic_table_test::PeriodicTableLab {
    PeriodicTable::PeriodicTableGenerator* generator = nullptr;
    void SetUp() override {
        Load();
        generator = PeriodicTable::PeriodicTableGenerator::instance.get();
        ASSERT_NE(generator, nullptr);
    }
    // Presses a card where the camera sees it and waits until it has flown out and opened.
    void Open(const std::string& element) {
        // The press only starts the flight, so the world is run on until the card reports itself
        // opened, for at most 3 simulated seconds. The card is looked up anew at each check and
        // may be null there without harm.
        engine::testkit::PressPart(world, "PeriodicTable/Cards/" + element + "/Card");
        ASSERT_TRUE(world.RunUntil([&] { return Card(element) && Card(element)->opened; }, 3)) << element;
    }
};

TEST_F(PeriodicTableScene, EveryRecordHasItsCardAtItsColumnAndRow) {
    // One child for each of the 118 elements; a record dropped or made twice shows here before the
    // single places are looked at.
    EXPECT_EQ(Any("PeriodicTable/Cards")->transform()->childCount(), 118);
    const float d = generator->ElementSeperationDistance;
    struct Case {
        const char* element;
        int column, row;
        const char* number;
        const char* symbol;
    } cases[] = {{"Hydrogen", 1, 1, "1", "H"},      {"Helium", 18, 1, "2", "He"},   {"Sodium", 1, 3, "11", "Na"},
                 {"Iron", 8, 4, "26", "Fe"},         {"Lanthanum", 3, 9, "57", "La"}, {"Uranium", 6, 10, "92", "U"},
                 {"Oganesson", 18, 7, "118", "Og"}};
    for (const Case& c : cases) {
        GameObject* card = Any(std::string("PeriodicTable/Cards/") + c.element);
        ASSERT_NE(card, nullptr) << c.element;
        Vector3 p = card->transform()->localPosition;
        // Column 9 is the table's middle, at x = 0. Hydrogen in column 1 stands at d * 1 - d * 9 =
        // -8d and Helium in column 18 at +9d.
        EXPECT_NEAR(p.x, d * c.column - d * 9, 1e-4) << c.element;
        // Rows count downward while y grows upward, so the row is subtracted: row 1 is at 8d,
        // Lanthanum's row 9 at 0 and Uranium's row 10 at -d.
        EXPECT_NEAR(p.y, d * 9 - d * c.row, 1e-4) << c.element;
        EXPECT_NEAR(p.z, 2, 1e-4) << c.element;
        EXPECT_EQ(TextOf(std::string("PeriodicTable/Cards/") + c.element + "/Card/Number"), c.number);
        EXPECT_EQ(TextOf(std::string("PeriodicTable/Cards/") + c.element + "/Card/Symbol"), c.symbol);
    }
    // The whole table is in view, and row 1 stays under the app's Back corner (top 125 of 1080).
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The sums below use half of this angle, 26 degrees; a change of the scene's field of view has
    // to be carried into them.
    EXPECT_EQ(cam->fieldOfView, 52);
    // The ends of the top row and of the actinides' row stand for the table's outer edge: if these
    // four are in view, so are the cards between them.
    for (const char* e : {"Hydrogen", "Helium", "Lawrencium", "Actinium"}) {
        Vector3 at = Any(std::string("PeriodicTable/Cards/") + e)->transform()->position();
        // Half the height the camera sees at the card's depth, taking the camera at the origin
        // looking along z. At a depth of 2 it is 2 * tan(26°), about 0.975.
        const float halfHeight = at.z * std::tan(26.f * 3.14159265f / 180.f);
        // The 0.15 is room for the card itself around its centre, so that its edge is in view and
        // not just its middle.
        EXPECT_LT(std::abs(at.y) + 0.15f, halfHeight) << e;
        // The width in view follows from a 16:9 screen: 0.975 * 16 / 9 is about 1.73 to either
        // side.
        EXPECT_LT(std::abs(at.x) + 0.15f, halfHeight * 16 / 9) << e;
        // 125 of 1080 rows is a share of the full height, so it counts double against the half
        // height: 1 - 250 / 1080 is about 0.769, which leaves cards about 0.75 above the middle.
        EXPECT_LT(at.y + 0.15f, halfHeight * (1 - 2 * 125.f / 1080)) << e;
    }
}

TEST_F(PeriodicTableScene, CardsOfACategoryShareItsColourAndOneHighlight) {
    ElementPeriodic* sodium = Card("Sodium");
    ElementPeriodic* potassium = Card("Potassium");
    ElementPeriodic* neon = Card("Neon");
    ASSERT_TRUE(sodium && potassium && neon);
    EXPECT_EQ(sodium->dimMaterial, generator->MatAlkaliMetal);
    EXPECT_EQ(neon->dimMaterial, generator->MatNobleGas);
    // The material itself is compared, not its colour: two alkali metals must hold one and the
    // same highlight, and a noble gas another.
    EXPECT_EQ(sodium->highlightMaterial, potassium->highlightMaterial);
    EXPECT_NE(sodium->highlightMaterial, neon->highlightMaterial);
    const engine::Color dim = generator->MatAlkaliMetal->color(), lit = sodium->highlightMaterial->color();
    // The highlight is the category's colour with its channels raised by half, so a channel of 0.4
    // becomes 0.6.
    EXPECT_NEAR(lit.r, dim.r * 1.5f, 1e-4);
    EXPECT_NEAR(lit.b, dim.b * 1.5f, 1e-4);
    EXPECT_EQ(sodium->PanelFront->sharedMaterial(), generator->MatAlkaliMetal);
    EXPECT_EQ(sodium->BoxRenderer->sharedMaterial(), generator->MatAlkaliMetal);
    // Highlight and Dim swap the shared material on the panels. The front is checked after the one
    // and the back after the other, so a panel left out of its swap shows up.
    sodium->Highlight();
    EXPECT_EQ(sodium->PanelFront->sharedMaterial(), sodium->highlightMaterial);
    sodium->Dim();
    EXPECT_EQ(sodium->PanelBack->sharedMaterial(), generator->MatAlkaliMetal);
}

TEST_F(PeriodicTableScene, ACardShowsItsRecordsNumbersAndNucleus) {
    // The pointer is taken once and kept, because each record below renames the card's parent and
    // a lookup under "Carbon" would then fail.
    ElementPeriodic* card = Card("Carbon");
    ASSERT_NE(card, nullptr);
    PeriodicTable::CategoryTable table = generator->Categories();
    struct Case {
        float mass, melt;
        int boil;
        // The noble gas case has spaces around its category and still expects a colour, so the
        // lookup has to ignore them.
        const char* category;
        const char* weight;
        const char* meltShown;
        const char* boilShown;
        const char* number;
        int protons, neutrons;
        float radius;
        bool coloured;
    } cases[] = {
        // Hydrogen's one proton and no neutron; the nearest whole mass less the protons are neutrons.
        // The nucleus's radius: 0.002 times the cube root of the mass.
        {1.008f, 0, 0, "diatomic nonmetal", "1.008", "Unknown", "Unknown", "1", 1, 0, 0.0020053f,
         true},
        {4.0026f, 0.5f, 4, " noble gas ", "4.0026", "0.5", "4", "2", 2, 2, 0.0031755f, true},
        {55.845f, 1811, 3134, "transition metal", "55.845", "1811", "3134", "26", 26, 30, 0.0076447f,
         true},
        {157, 1585, 3546, "lanthanide", "157", "1585", "3546", "64", 64, 93, 0.0107894f, true},
        {294, 0, 0, "unknown, probably a metal", "294", "Unknown", "Unknown", "118", 118, 176, 0.0132988f,
         false},
        // A record whose number is not a whole number has no protons; its mass is all neutrons.
        {12.011f, 0, 0, "polyatomic nonmetal", "12.011", "Unknown", "Unknown", "six", 0, 12, 0.0045803f,
         true},
    };
    for (const Case& c : cases) {
        // One card takes all the records in turn, so what the last one left must go first: an old
        // log line or an old material would pass for this record's own.
        world.log().Clear();
        card->dimMaterial = nullptr;
        PeriodicTable::ElementData e;
        e.name = "Test";
        e.symbol = "Ts";
        e.number = c.number;
        e.atomic_mass = c.mass;
        e.melt = c.melt;
        e.boil = c.boil;
        e.category = c.category;
        card->SetFromElementData(e, table);
        EXPECT_EQ(card->atomicWeight, c.weight) << c.mass;
        // A melting or boiling point of 0 stands for no figure and reads "Unknown"; any other is
        // shown as it is, without padding zeros, as 0.5 and 1811 are.
        EXPECT_EQ(card->meltingPoint, c.meltShown) << c.mass;
        EXPECT_EQ(card->boilingPoint, c.boilShown) << c.mass;
        EXPECT_EQ(card->Atom->NumProtons, c.protons) << c.mass;
        // Iron's 55.845 rounds to 56, and 56 less 26 protons leaves 30 neutrons.
        EXPECT_EQ(card->Atom->NumNeutrons, c.neutrons) << c.mass;
        // The radius takes the mass unrounded. For 1.008 that gives 0.0020053, where a rounded 1
        // would give 0.0020000 and miss the tolerance. For 55.845 the cube root is about 3.8224,
        // hence 0.0076447.
        EXPECT_NEAR(card->Atom->Radius, c.radius, 1e-6) << c.mass;
        // A category without a colour leaves the material as it was, here the null set above, and
        // the log names both the category and the element.
        EXPECT_EQ(card->dimMaterial != nullptr, c.coloured) << c.category;
        EXPECT_EQ(world.log().Contains("Couldn't find unknown, probably a metal in element Test"), !c.coloured);
        EXPECT_EQ(card->transform()->parent()->gameObject()->name, "Test");
    }
}

// Needs no scene, only the parser and a captured log. A document that can't be read gives an empty
// list and a message, not a failure the caller has to catch.
TEST(PeriodicTableRecords, ABrokenDocumentGivesNoRecordsAndSaysSo) {
    engine::Log::Capture log;
    struct Case {
        const char* json;
        // The last document's list holds an object and a bare 5, and both count: an entry that is
        // not an object still takes its place in the list, so 2 records are expected.
        size_t records;
        const char* said;
    } cases[] = {{"not json", 0, "not a JSON object"},
                 {"{\"elemnts\": []}", 0, "no \"elements\" list"},
                 {"{\"elements\": [{\"name\": \"Neon\", \"xpos\": \"18\", \"number\": \"10\"}, 5]}", 2, nullptr}};
    for (const Case& c : cases) {
        log.Clear();
        auto data = PeriodicTable::ElementsData::FromJSON(c.json, "test records");
        EXPECT_EQ(data.elements.size(), c.records) << c.json;
        // A null here means that the log is not looked at, not that it must be empty.
        if (c.said) {
            EXPECT_TRUE(log.Contains(c.said)) << c.json;
        }
    }
    auto data = PeriodicTable::ElementsData::FromJSON(
        "{\"elements\": [{\"name\": \"Neon\", \"xpos\": \"18\", \"number\": \"10\"}]}");
    ASSERT_EQ(data.elements.size(), 1u);
    EXPECT_EQ(data.elements[0].name, "Neon");
    EXPECT_EQ(data.elements[0].xpos, 0);  // a text where a number belongs leaves the default
    EXPECT_EQ(data.elements[0].number, "10");
}

TEST_F(PeriodicTableScene, APressedCardFliesOutOpensAndGoesBackWhenClosed) {
    // Read before the press, as the card itself is what moves; afterwards there would be no
    // resting place to compare with.
    const Vector3 rest = Card("Hydrogen")->transform()->position();
    Open("Hydrogen");
    ElementPeriodic* hydrogen = Card("Hydrogen");
    const Vector3 out = hydrogen->transform()->position();
    // An opened card hangs just below the view's centre at a depth of 1, half as far off as the
    // table at 2. The tolerance of 0.06 is wide because opened may be set before the flight has
    // quite ended.
    EXPECT_NEAR(out.x, 0, 0.06);
    EXPECT_NEAR(out.y, -0.1, 0.06);
    EXPECT_NEAR(out.z, 1, 0.06);
    EXPECT_TRUE(Shown("CardCanvas/ElementCard"));
    EXPECT_EQ(TextOf("CardCanvas/ElementCard/ElementNameDetail"), "Hydrogen");
    EXPECT_EQ(TextOf("CardCanvas/ElementCard/DataAtomicNumber"), "1");
    EXPECT_EQ(TextOf("CardCanvas/ElementCard/DataAtomicWeight"), "1.008");
    EXPECT_TRUE(kit::AtStep(PeriodicTable::kOpenElementStep));
    EXPECT_FALSE(hydrogen->Atom->Collapse);
    EXPECT_TRUE(Shown("PeriodicTable/Cards/Hydrogen/Card/NucleusPlate"));

    engine::testkit::Click(world, "CardCanvas/ElementCard/CloseCard");
    // The details must be gone as soon as the click is done, while the card has up to 3 seconds
    // more to fly home.
    EXPECT_FALSE(Shown("CardCanvas/ElementCard"));
    ASSERT_TRUE(world.RunUntil([&] { return !hydrogen->present->Presenting(); }, 3));
    const Vector3 back = hydrogen->transform()->position();
    // The way back is held to 1e-4, far closer than the way out: the card has to land on its own
    // place in the table, not merely near it.
    EXPECT_NEAR(back.x, rest.x, 1e-4);
    EXPECT_NEAR(back.y, rest.y, 1e-4);
    EXPECT_NEAR(back.z, rest.z, 1e-4);
    EXPECT_TRUE(hydrogen->Atom->Collapse);
}

// An open card shows its nucleus on a dark plate beside it. The plate stands between the guidance's
// hint over the table and the Jigsaw and Crossword buttons under it, whichever element is open and
// wherever on the table it came from, and every nucleus, the heaviest too, keeps to its plate; the
// details beside them are opaque over the table, and the hint ends short of them.
TEST_F(PeriodicTableScene, TheOpenFaceStandsClearOfTheHintAndTheButtonsAndHoldsItsNucleus) {
    using engine::RectTransformUtility;
    // Screen y grows upward, so a rectangle's y is its bottom edge and y plus height its top. The
    // camera's screen points are compared with these in the same pixels.
    auto below = [](const std::string& path) {  // the lowest screen row of a control
        const engine::Rect r = RectTransformUtility::ScreenRect(Any(path)->transform());
        return r.y;
    };
    auto above = [](const std::string& path) {  // and its highest
        const engine::Rect r = RectTransformUtility::ScreenRect(Any(path)->transform());
        return r.y + r.height;
    };
    PeriodicTable::Atom::Seed(7);  // the nucleons' drift and jitter, the same each run
    // From the lightest nucleus, 1 nucleon, to the heaviest, 118 + 176 = 294, and from places
    // spread over the table.
    for (const char* element : {"Hydrogen", "Sodium", "Iron", "Uranium", "Oganesson"}) {
        SCOPED_TRACE(element);
        Open(element);
        world.RunFor(2.0f);  // the nucleus grows to its size
        ASSERT_TRUE(Shown("ContextualHelp/SideHint/SideHintBox")) << "the step's hint is up";
        engine::Camera* cam = engine::Camera::main();
        ElementPeriodic* card = Card(element);
        GameObject* plate = Any(std::string("PeriodicTable/Cards/") + element + "/Card/NucleusPlate");
        ASSERT_TRUE(plate && plate->activeInHierarchy());
        const engine::Bounds b = plate->GetComponent<engine::MeshRenderer>()->bounds();
        // Only two corners of the bounds are projected. Which of them comes out higher or further
        // right is left open, so the edges are sorted out with min and max.
        const Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
        const float top = std::max(lo.y, hi.y), bottom = std::min(lo.y, hi.y);
        const float left = std::min(lo.x, hi.x), right = std::max(lo.x, hi.x);
        EXPECT_LT(top, below("ContextualHelp/SideHint/SideHintBox")) << "the plate is under the hint";
        for (const char* button : {"Canvas/MenuControls/JigsawButton", "Canvas/MenuControls/CrosswordButton"})
            EXPECT_GT(bottom, above(button)) << "the plate is over " << button;
        // Each nucleon drawn on the plate: its centre inside it by at least half its radius (a
        // jittering nucleon at the ball's edge may touch the plate's rim, never hang off it).
        int drawn = 0;
        for (const auto* nucleons : {&card->Atom->protonMatrixes, &card->Atom->neutronMatrixes})
            for (const auto& m : *nucleons) {
                const Vector3 c = cam->WorldToScreenPoint(m.position);
                // A nucleon's scale is its diameter. Its rim is found half a scale to the camera's
                // right, and the distance between the two projected points is its radius in
                // pixels.
                const Vector3 e = cam->WorldToScreenPoint(m.position + cam->transform()->right() * (m.scale.x / 2));
                const float r = std::abs(e.x - c.x);
                const float in = r / 2;
                EXPECT_TRUE(c.x - in > left && c.x + in < right && c.y - in > bottom && c.y + in < top)
                    << "a nucleon at (" << c.x << ", " << c.y << ") off the plate " << left << ".." << right
                    << " x " << bottom << ".." << top;
                ++drawn;
            }
        // Without this count the loop above would pass on empty lists, with no nucleon drawn at
        // all.
        EXPECT_EQ(drawn, card->Atom->NumProtons + card->Atom->NumNeutrons);
        // The details stand over the table's right-hand columns: none of their symbols shows through.
        GameObject* details = engine::testkit::Obj("CardCanvas/ElementCard");
        ASSERT_NE(details, nullptr);
        EXPECT_FLOAT_EQ(details->GetComponent<engine::Image>()->VisibleColor().a, 1.f);
        const engine::Rect hint = RectTransformUtility::ScreenRect(Any("ContextualHelp/SideHint/SideHintBox")->transform());
        EXPECT_LT(hint.x + hint.width, RectTransformUtility::ScreenRect(details->transform()).x)
            << "the hint ends left of the details";
        engine::testkit::Click(world, "CardCanvas/ElementCard/CloseCard");
        // The next element is opened only once this card is home, so each round begins with a
        // closed table.
        ASSERT_TRUE(world.RunUntil([&] { return !card->present->Presenting(); }, 3));
    }
}

// An open card's words agree with its figures: a state at room temperature is told only where the
// melting point is known; where the card shows it "Unknown", the words say the state is not known.
TEST_F(PeriodicTableScene, ACardTellsAStateAtRoomTemperatureOnlyWhereItsMeltingPointIsKnown) {
    struct Case {
        const char* element;
        const char* melting;
        const char* state;  // what the description says of it, or nullptr: no state told
    } cases[] = {
        {"Iron", "1811", "At room temperature it is a solid."},
        {"Mercury", "234.32", "At room temperature it is a liquid."},
        {"Oganesson", "Unknown", nullptr},
        {"Rutherfordium", "Unknown", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Open(c.element);
        // Iron melts at 1811 K, far above room temperature, so it is told as a solid; Mercury
        // melts at 234.32 K, below it, and is told as a liquid.
        EXPECT_EQ(TextOf("CardCanvas/ElementCard/DataMeltingPoint"), c.melting);
        const std::string words = TextOf("CardCanvas/ElementCard/ElementDescription");
        if (c.state) {
            EXPECT_NE(words.find(c.state), std::string::npos) << words;
        } else {
            // Both state sentences contain "it is a ", so its absence rules out solid and liquid
            // alike.
            EXPECT_EQ(words.find("it is a "), std::string::npos) << words;
            EXPECT_NE(words.find("state at room temperature are not known"), std::string::npos) << words;
        }
        engine::testkit::Click(world, "CardCanvas/ElementCard/CloseCard");
        ASSERT_TRUE(world.RunUntil([&] { return !Card(c.element)->present->Presenting(); }, 3));
    }
}

TEST_F(PeriodicTableScene, PressingAnotherCardClosesTheOpenOneAndASecondPressKeepsItOpen) {
    const Vector3 rest = Card("Sodium")->transform()->position();
    Open("Sodium");
    ElementPeriodic* sodium = Card("Sodium");
    const Vector3 out = sodium->transform()->position();
    // This press meets the card where it now hangs, in front of the camera. It must neither close
    // it nor start the flight again, so the position is compared with the one before the press.
    engine::testkit::PressPart(world, "PeriodicTable/Cards/Sodium/Card");
    world.RunFor(0.5f);
    EXPECT_TRUE(sodium->opened);
    EXPECT_NEAR(engine::Vector3::Distance(sodium->transform()->position(), out), 0, 1e-4);

    // Sodium is still open here. By the time Iron has opened, Sodium must have given up its opened
    // state and Iron be the active element, though Sodium may still be on its way back.
    Open("Iron");
    EXPECT_FALSE(sodium->opened);
    EXPECT_EQ(ElementPeriodic::ActiveElement(), Card("Iron"));
    EXPECT_EQ(TextOf("CardCanvas/ElementCard/ElementNameDetail"), "Iron");
    EXPECT_EQ(TextOf("CardCanvas/ElementCard/NucleusText"), "Nucleus: 26 protons (red), 30 neutrons (blue)");
    ASSERT_TRUE(world.RunUntil([&] { return !sodium->present->Presenting(); }, 3));
    EXPECT_NEAR(engine::Vector3::Distance(sodium->transform()->position(), rest), 0, 1e-4);
    // Checked after Sodium has landed: the end of its flight must not hide the details, which
    // belong to Iron by now.
    EXPECT_TRUE(Shown("CardCanvas/ElementCard"));
}

TEST_F(PeriodicTableScene, AZoomedViewIsPutBackByTheFirstPressAndOpensNothing) {
    auto* cam = engine::Camera::main();
    // The zoom is set straight on the camera: a narrower angle than 52 and a place off the centre,
    // so both have to be put back.
    cam->fieldOfView = 40;
    cam->transform()->SetPosition({0.2f, 0.1f, 0});
    engine::testkit::PressPart(world, "PeriodicTable/Cards/Carbon/Card");
    world.RunFor(1.5f);
    EXPECT_EQ(cam->fieldOfView, 52);
    EXPECT_NEAR(cam->transform()->position().x, 0, 1e-5);
    // The press is spent on restoring the view, and the card under it stays put. The same press on
    // the restored view then opens it as usual.
    EXPECT_FALSE(Card("Carbon")->present->Presenting());
    EXPECT_FALSE(Shown("CardCanvas/ElementCard"));
    Open("Carbon");
}

TEST_F(PeriodicTableScene, TheNucleusSettlesWithinTheUnitSphereAndCollapsesToADot) {
    PeriodicTable::Atom::Seed(7);
    auto* atom = Card("Neon")->Atom.get();
    ASSERT_NE(atom, nullptr);
    EXPECT_EQ(atom->NumProtons, 10);
    // Neon's 10 protons and 10 neutrons share one list of 20 targets but are drawn from two lists
    // of 10.
    EXPECT_EQ(atom->nucleusTargetPositions.size(), 20u);
    EXPECT_EQ(atom->protonMatrixes.size(), 10u);
    EXPECT_EQ(atom->neutronMatrixes.size(), 10u);

    // With odds of 0 no nucleon is given a new target, so the copy taken next stays good and the
    // current positions have time to reach it.
    atom->NucleusChangeSpeedOdds = 0;
    const auto targets = atom->nucleusTargetPositions;
    atom->Collapse = false;
    world.RunFor(3);
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(atom->nucleusTargetPositions[i].x, targets[i].x);
        EXPECT_NEAR((atom->nucleusCurrentPositions[i] - targets[i]).magnitude(), 0, 1e-3);
    }
    EXPECT_TRUE(atom->protonsDrawn->GetComponent<engine::MeshRenderer>()->enabled());

    // With odds of 1 the targets keep changing, which puts many fresh ones to the test; the extra
    // 0.0001 allows for rounding on the sphere's surface.
    atom->NucleusChangeSpeedOdds = 1;
    world.RunFor(1);
    for (const Vector3& t : atom->nucleusTargetPositions) EXPECT_LE(t.magnitude(), 1.0001f);

    atom->Collapse = true;
    world.RunFor(1.0f);
    EXPECT_LT(atom->atomScale.x, 0.01f);
    EXPECT_LT(atom->transform()->localScale.x, 0.02f);
    // A collapsed nucleus is not only tiny: its renderer is switched off too, so nothing of it is
    // drawn.
    EXPECT_FALSE(atom->protonsDrawn->GetComponent<engine::MeshRenderer>()->enabled());
}

}  // namespace

namespace {

using PeriodicTable::JigsawPeriodicTable;
using PeriodicTable::movepiece;

// Ends in a slash, so that "Pieces/", "Slots/" and "Tray/" with an element's name can be added
// directly.
const std::string kBoard = "ModuleCanvas/Jigsaw/JigsawPanel/Board/";

struct PeriodicTableJigsaw : PeriodicTableScene {
    JigsawPeriodicTable* jigsaw = nullptr;
    void SetUp() override {
        PeriodicTableScene::SetUp();
        // Seeded before the click, so that what the jigsaw draws at random on opening is the same
        // each run.
        JigsawPeriodicTable::Seed(3);
        engine::testkit::Click(world, "Canvas/MenuControls/JigsawButton");
        world.Step();
        jigsaw = JigsawPeriodicTable::instance.get();
        ASSERT_NE(jigsaw, nullptr);
    }
    GameObject* Piece(const std::string& name) { return Any(kBoard + "Pieces/" + name); }
    engine::RectTransform* Rect(const std::string& name) {
        return dynamic_cast<engine::RectTransform*>(Piece(name)->transform());
    }
    // Drags a piece onto an element's place, as the student does.
    void DragOnto(const std::string& piece, const std::string& slot) {
        // The callback steps the world while the drag goes on, so that frames pass between taking
        // the piece up and letting it go.
        ASSERT_TRUE(engine::UiTestDriver::DragUITo(Piece(piece), Any(kBoard + "Slots/" + slot), 10,
                                                           [&] { world.Step(); }))
            << piece << " onto " << slot;
    }
    // Returns a copy, so a test can keep the old question and compare it after a drop has changed
    // it.
    std::string Asked() const { return jigsaw->questionName; }
};

TEST_F(PeriodicTableJigsaw, OnlyTheAskedPieceOnItsOwnPlaceStaysAndTheRestGoBackToTheTray) {
    EXPECT_FALSE(Shown("Canvas/MenuControls/JigsawButton"));
    EXPECT_TRUE(Shown("ModuleCanvas/Jigsaw/BackToTable"));
    const std::string asked = Asked();
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(TextOf("ModuleCanvas/Jigsaw/JigsawPanel/Question").find(asked), std::string::npos);
    // A piece that is surely not the one asked: Hydrogen, or Helium when Hydrogen is the question.
    const std::string other = asked == "Hydrogen" ? "Helium" : "Hydrogen";
    const engine::Vector2 tray = Rect(other)->anchoredPosition;
    // Pieces lie in the tray at 0.4 of their size and grow to full size once locked in place.
    EXPECT_NEAR(Rect(other)->localScale.x, 0.4f, 1e-5);

    struct Case {
        std::string piece, slot;
    } wrong[] = {{other, other}, {asked, other}};  // its own place while another is asked; the asked one elsewhere
    for (const Case& c : wrong) {
        DragOnto(c.piece, c.slot);
        EXPECT_EQ(Piece(c.piece)->GetComponent<movepiece>()->pieceStatus, "free") << c.piece;
        // A wrong drop costs nothing: the piece stays free and the same question stands.
        EXPECT_EQ(Asked(), asked);
    }
    // Compared exactly, since the piece is put back on its tray position, not just moved towards
    // it.
    EXPECT_EQ(Rect(other)->anchoredPosition.x, tray.x);
    EXPECT_EQ(Rect(other)->anchoredPosition.y, tray.y);

    DragOnto(asked, asked);
    auto* placed = Piece(asked)->GetComponent<movepiece>();
    EXPECT_EQ(placed->pieceStatus, "locked");
    EXPECT_NEAR(Rect(asked)->localScale.x, 1, 1e-5);
    // One of the 18 pieces is locked and leaves the list, and the next question is another
    // element.
    EXPECT_EQ(jigsaw->DragablePieces.size(), 17u);
    EXPECT_NE(Asked(), asked);
    // A locked piece is not dragged again.
    const engine::Vector2 at = Rect(asked)->anchoredPosition;
    // The drag goes sideways only, so comparing x is enough to see that the piece stayed.
    engine::UiTestDriver::DragUI(Piece(asked), {200, 0}, 5, [&] { world.Step(); });
    EXPECT_EQ(Rect(asked)->anchoredPosition.x, at.x);
}

TEST_F(PeriodicTableJigsaw, AllPiecesPlacedShowTheCompletionAfterFiveSecondsAndStartAgainResetsTheTray) {
    for (int placed = 0; placed < 18; ++placed) {
        // The question is read anew each round, since every right drop changes it; the order is
        // whatever the jigsaw asks.
        const std::string asked = Asked();
        ASSERT_FALSE(asked.empty()) << placed;
        DragOnto(asked, asked);
    }
    EXPECT_TRUE(jigsaw->DragablePieces.empty());
    // The two checks stand on either side of the five seconds: at about 4.5 the completion is
    // still hidden, at about 5.5 it is shown.
    world.RunFor(4.5f);
    EXPECT_FALSE(Shown("ModuleCanvas/Jigsaw/JigsawPanel/Complete"));
    world.RunFor(1);
    EXPECT_TRUE(Shown("ModuleCanvas/Jigsaw/JigsawPanel/Complete"));

    engine::testkit::Click(world, "ModuleCanvas/Jigsaw/StartAgain");
    EXPECT_FALSE(Shown("ModuleCanvas/Jigsaw/JigsawPanel/Complete"));
    EXPECT_EQ(jigsaw->DragablePieces.size(), 18u);
    // The list was emptied by the placing, so it has to be filled again, and in its order with
    // Hydrogen first.
    EXPECT_EQ(jigsaw->DragablePieces.front().dragableName, "Hydrogen");
    EXPECT_FALSE(Asked().empty());
    // The first and the last of the 18 elements stand for the whole tray.
    for (const char* name : {"Hydrogen", "Argon"}) {
        EXPECT_EQ(Piece(name)->GetComponent<movepiece>()->pieceStatus, "free");
        EXPECT_NEAR(Rect(name)->localScale.x, 0.4f, 1e-5);
        // Each piece has a marker of its own name in the tray, and a reset lays it exactly there.
        auto* marker = dynamic_cast<engine::RectTransform*>(Any(kBoard + "Tray/" + name)->transform());
        EXPECT_EQ(Rect(name)->anchoredPosition.x, marker->anchoredPosition.x);
        EXPECT_EQ(Rect(name)->anchoredPosition.y, marker->anchoredPosition.y);
    }

    engine::testkit::Click(world, "ModuleCanvas/Jigsaw/BackToTable");
    EXPECT_FALSE(Shown("ModuleCanvas/Jigsaw"));
    EXPECT_TRUE(Shown("Canvas/MenuControls/JigsawButton"));
    // Opening a card shows that the table takes presses again after the jigsaw is left.
    Open("Helium");
}

TEST_F(PeriodicTableJigsaw, TheTableIgnoresPressesWhileTheJigsawIsOpen) {
    auto* ui = PeriodicTable::UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->isMenuScreen);
    // The handler is called directly, not through a press on the screen, so it is the card's own
    // refusal that is tested and not the jigsaw's panel lying over it.
    Card("Hydrogen")->OnMouseDown();
    // Time enough for a card that had wrongly started its flight to be seen presenting.
    world.RunFor(1.5f);
    EXPECT_FALSE(Card("Hydrogen")->present->Presenting());
    ui->BackButton();
    ui->BackButton();  // a second Back on the table does nothing more
    EXPECT_TRUE(ui->isMenuScreen);
    EXPECT_FALSE(Shown("ModuleCanvas/Jigsaw"));
}

}  // namespace
