// The balancing quiz's rules, apart from its screen: every one of its twelve equations builds its
// expected formula and balanced texts from the slots a student fills, balances in the atom table,
// and lays out its slots; placing elements, the subscripts a slot may hold, and the points of a
// question (each part awarded once, 0 after the hint).
#include "experiments/chemistry/chemical_eq_and_reac/Balancing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using namespace ChemicalEqAndReac;

// Fills a term's slots from a formula as written ("C2H5OH"): one slot per symbol.
void FillTerm(Slots& slots, int first, const std::string& formula) {
    // A formula must fit the slots its term owns, since nothing here stops i from running into the
    // next term. "C2H5OH" from slot 0 takes slots 0 to 3 (C2, H5, O, H), just short of slot 4,
    // where the second term begins.
    int i = first;
    for (size_t p = 0; p < formula.size();) {
        // One character is taken unconditionally, so the loop advances on any input; lowercase
        // letters that follow join the same symbol.
        std::string sym(1, formula[p++]);
        while (p < formula.size() && std::islower(static_cast<unsigned char>(formula[p]))) sym += formula[p++];
        // Stays empty when no digit follows, which stands for one atom: "NH3" gives {"N", ""} and
        // {"H", "3"}.
        std::string sub;
        while (p < formula.size() && std::isdigit(static_cast<unsigned char>(formula[p]))) sub += formula[p++];
        slots[i++] = {sym, sub};
    }
}

struct Case {
    const char* words;
    std::vector<std::string> terms;  // left first, left second, right first, right second ("" none)
    // In the same order as terms. An absent term keeps 1, and with no symbols in its slots it adds
    // no atoms.
    Coefficients k;
};

// Index of each term's first slot, in the order of Case::terms. The gaps give the first term four
// slots and the next two three each.
const int kFirstSlot[kTerms] = {0, 4, 7, 10};

class EveryEquation : public ::testing::TestWithParam<Case> {};

TEST_P(EveryEquation, BuildsItsFormulaAndBalanceAndBalancesInTheTable) {
    const Case& c = GetParam();
    const Question* q = nullptr;
    for (const Question& x : Questions())
        if (x.words == c.words) q = &x;
    // Must be an ASSERT: it leaves the test before q is dereferenced below.
    ASSERT_NE(q, nullptr) << c.words;
    Slots slots;
    for (int t = 0; t < kTerms; ++t)
        if (!c.terms[t].empty()) FillTerm(slots, kFirstSlot[t], c.terms[t]);
    auto [lhs, rhs] = FormulaText(slots);
    EXPECT_EQ(lhs + rhs, q->formula);
    auto [blhs, brhs] = BalancedText(slots, c.k);
    EXPECT_EQ(blhs + brhs, q->answer);
    // For ethane with {2, 7, 4, 6}: C is 4 on both sides, H is 12 on both, and O is 14 against 8 +
    // 6.
    EXPECT_TRUE(Balanced(AtomTable(slots, c.k)));
    // With every coefficient 1 the table must disagree, so an equation that already balances as
    // written can't be added to the list of cases. H2 + F2 -> HF has two H on the left and one on
    // the right.
    const Coefficients ones{1, 1, 1, 1};
    EXPECT_FALSE(Balanced(AtomTable(slots, ones))) << "the unbalanced equation reads as balanced";
    // Every slot the formula fills is one the question shows.
    auto layout = LayoutFor(c.words);
    ASSERT_TRUE(layout);
    // The check runs one way: empty slots are skipped, so a layout may show more slots than the
    // formula uses.
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i].symbol.empty()) continue;
        EXPECT_NE(std::count(layout->shown.begin(), layout->shown.end(), i), 0) << "slot " << i;
    }
}

// Ethanol is the case where one element sits in two slots of a term: H counts 5 + 1 = 6 against 3
// x 2, and O counts 1 + 6 = 7 against 4 + 3.
INSTANTIATE_TEST_SUITE_P(
    Quiz, EveryEquation,
    ::testing::Values(Case{"Nitrogen + Hydrogen -> Ammonia", {"N2", "H2", "NH3", ""}, {1, 3, 2, 1}},
                      Case{"Hydrogen + Fluorine -> Hydrogen fluoride", {"H2", "F2", "HF", ""}, {1, 1, 2, 1}},
                      Case{"Water -> Hydrogen + Oxygen", {"H2O", "", "H2", "O2"}, {2, 1, 2, 1}},
                      Case{"Sulphur trioxide -> Sulphur dioxide + Oxygen", {"SO3", "", "SO2", "O2"}, {2, 1, 2, 1}},
                      Case{"Carbon Monoxide -> Carbon + Carbon dioxide", {"CO", "", "C", "CO2"}, {2, 1, 1, 1}},
                      Case{"Methane + Oxygen -> Carbon dioxide + Water", {"CH4", "O2", "CO2", "H2O"}, {1, 2, 1, 2}},
                      Case{"Ethane + Oxygen -> Carbon dioxide + Water", {"C2H6", "O2", "CO2", "H2O"}, {2, 7, 4, 6}},
                      Case{"Ethene + Oxygen -> Carbon dioxide + Water", {"C2H4", "O2", "CO2", "H2O"}, {1, 3, 2, 2}},
                      Case{"Ethanol + Oxygen -> Carbon dioxide + Water", {"C2H5OH", "O2", "CO2", "H2O"}, {1, 3, 2, 3}},
                      Case{"Ammonia + Oxygen -> Nitrogen dioxide + Water", {"NH3", "O2", "NO2", "H2O"}, {4, 7, 4, 6}},
                      Case{"Nitrogen + Water -> Ammonia + Nitrogen monoxide", {"N2", "H2O", "NH3", "NO"}, {5, 6, 4, 6}},
                      Case{"Carbon dioxide + Water -> Ethyne + Oxygen", {"CO2", "H2O", "C2H2", "O2"}, {4, 2, 2, 5}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts no spaces or punctuation in a parameter name and needs each to be
        // unique, so only letters and digits are kept: "Water -> Hydrogen + Oxygen" becomes
        // WaterHydrogenOxygen.
        std::string name;
        for (char ch : std::string(info.param.words))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

TEST(BalancingRules, TheTableCountsAtomsTimesCoefficients) {
    Slots s;
    FillTerm(s, 0, "N2");
    FillTerm(s, 4, "H2");
    FillTerm(s, 7, "NH3");
    // N is 1 x 2 against 2 x 1 and H is 3 x 2 against 2 x 3. Rows are expected in the order the
    // elements first appear, N before H, not alphabetically.
    auto rows = AtomTable(s, {1, 3, 2, 1});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].element, "N");
    EXPECT_EQ(rows[0].left, 2);
    EXPECT_EQ(rows[0].right, 2);
    EXPECT_EQ(rows[1].element, "H");
    EXPECT_EQ(rows[1].left, 6);
    EXPECT_EQ(rows[1].right, 6);
    EXPECT_FALSE(Balanced({})) << "an empty table balances nothing";
}

TEST(BalancingRules, TheSameElementRaisesTheSubscriptAnotherReplacesIt) {
    Slot s;
    // The first placement counts as one atom, so three placements end at "3".
    for (int i = 0; i < 3; ++i) PlaceElement(s, "N");
    EXPECT_EQ(s.symbol, "N");
    EXPECT_EQ(s.subscript, "3");
    // The old count must not carry over: the slot becomes a single H, not H3.
    PlaceElement(s, "H");
    EXPECT_EQ(s.symbol, "H");
    EXPECT_EQ(s.subscript, "");
}

TEST(BalancingRules, ASubscriptIsAWholeNumberOfOneOrMore) {
    struct C {
        const char* text;
        std::optional<int> value;
    };
    // Empty text is a valid 1, while zero, signs, spaces, fractions and overlong numbers are
    // refused with nullopt.
    for (C c : {C{"", 1}, C{"1", 1}, C{"3", 3}, C{"12", 12}, C{"0", std::nullopt}, C{"-1", std::nullopt},
                C{"a", std::nullopt}, C{" 2", std::nullopt}, C{"2.5", std::nullopt}, C{"99999", std::nullopt}})
        EXPECT_EQ(SubscriptValue(c.text), c.value) << "'" << c.text << "'";
    // A slot whose subscript is not a number counts one atom.
    Slots s;
    // Slot 0 is on the left and slot 7 on the right, so the table balances only if "x" counts the
    // same as an empty subscript.
    s[0] = {"N", "x"};
    s[7] = {"N", ""};
    EXPECT_TRUE(Balanced(AtomTable(s, {1, 1, 1, 1})));
}

TEST(BalancingRules, OnlyTheTwelveEquationsLayOutTheirSlots) {
    EXPECT_TRUE(LayoutFor("Water -> Hydrogen + Oxygen"));
    // The words must match exactly: a change of case or one trailing space is enough to get no
    // layout.
    for (const char* other : {"water -> hydrogen + oxygen", "Finish", "", "Water -> Hydrogen + Oxygen "})
        EXPECT_FALSE(LayoutFor(other)) << other;
    auto water = *LayoutFor("Water -> Hydrogen + Oxygen");
    // Water stands alone on the left, so that side needs no plus, while the two products keep
    // theirs.
    EXPECT_TRUE(water.hideLHSPlus);
    EXPECT_FALSE(water.hideRHSPlus);
    EXPECT_EQ(water.hiddenControls, std::vector<int>{1});
}

TEST(BalancingRules, EachPartIsAwardedOnceAndTheHintSpoilsOnlyItsPart) {
    struct C {
        bool hintBeforeFormula, hintBeforeAnswer;
        int formula, answer;
    };
    // A hint costs only the part still open. In the second case it zeroes the formula, yet the
    // answer awarded afterwards still earns 5.
    for (C c : {C{false, false, 5, 5}, C{true, false, 0, 5}, C{false, true, 5, 0}, C{true, true, 0, 0}}) {
        QuestionScore q;
        if (c.hintBeforeFormula) q.HintUsed();
        EXPECT_EQ(q.AwardFormula(), c.formula);
        // Comes after AwardFormula on purpose: the formula part is already settled, so this hint
        // can only affect the answer.
        if (c.hintBeforeAnswer) q.HintUsed();
        EXPECT_EQ(q.AwardAnswer(), c.answer);
        // Reaching the balance again (or checking the formula again) adds nothing.
        EXPECT_EQ(q.AwardAnswer(), 0);
        EXPECT_EQ(q.AwardFormula(), 0);
        // The repeated awards must leave the total alone, so it is 10 without hints, 5 with one
        // and 0 with both.
        EXPECT_EQ(q.total(), c.formula + c.answer);
    }
}

}  // namespace
