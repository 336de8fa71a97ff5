/*
 * Turns filled element slots and coefficients into formula texts and atom counts, and looks up
 * each question's layout and expected texts in two fixed tables. TermOf is the shared key: it
 * picks the coefficient for a slot and, by being below 2 or not, the side of the equation.
 * AtomTable feeds Balanced, while the text builders give strings in the form the question table
 * stores. QuestionScore stands apart and keeps only what has been awarded and whether a hint is
 * pending.
 */
#include "experiments/chemistry/chemical_eq_and_reac/Balancing.h"

#include <algorithm>
#include <cctype>

namespace ChemicalEqAndReac {

// The range test comes first, so the comparisons after it see only 0 to 12. The first term has
// four slots and the others three: slot 3 gives 0, slot 4 gives 1, slot 10 gives 3.
int TermOf(int slot) {
    if (slot < 0 || slot >= kSlots) return -1;
    if (slot <= 3) return 0;
    if (slot <= 6) return 1;
    if (slot <= 9) return 2;
    return 3;
}

namespace {

struct Entry {
    const char* words;
    Layout layout;
};

// Two-term sides hide nothing; a one-term side hides its plus sign and its second control.
const std::vector<Entry>& Entries() {
    // Each layout lists the shown slots, then whether the left and right plus signs are hidden,
    // then the hidden controls. Water shows 0 and 1 for H and O on the left, 7 for hydrogen and 10
    // for oxygen; its left side has one term, so the left plus and control 1 are hidden.
    static const std::vector<Entry> entries = {
        {"Nitrogen + Hydrogen -> Ammonia", {{0, 4, 7, 8}, false, true, {3}}},
        {"Hydrogen + Fluorine -> Hydrogen fluoride", {{0, 4, 7, 8}, false, true, {3}}},
        {"Water -> Hydrogen + Oxygen", {{0, 1, 7, 10}, true, false, {1}}},
        {"Sulphur trioxide -> Sulphur dioxide + Oxygen", {{0, 1, 7, 8, 10}, true, false, {1}}},
        {"Carbon Monoxide -> Carbon + Carbon dioxide", {{0, 1, 7, 10, 11}, true, false, {1}}},
        {"Methane + Oxygen -> Carbon dioxide + Water", {{0, 1, 4, 7, 8, 10, 11}, false, false, {}}},
        {"Ethane + Oxygen -> Carbon dioxide + Water", {{0, 1, 4, 7, 8, 10, 11}, false, false, {}}},
        {"Ethene + Oxygen -> Carbon dioxide + Water", {{0, 1, 4, 7, 8, 10, 11}, false, false, {}}},
        {"Ethanol + Oxygen -> Carbon dioxide + Water", {{0, 1, 2, 3, 4, 7, 8, 10, 11}, false, false, {}}},
        {"Ammonia + Oxygen -> Nitrogen dioxide + Water", {{0, 1, 4, 7, 8, 10, 11}, false, false, {}}},
        {"Nitrogen + Water -> Ammonia + Nitrogen monoxide", {{0, 4, 5, 7, 8, 10, 11}, false, false, {}}},
        {"Carbon dioxide + Water -> Ethyne + Oxygen", {{0, 1, 4, 5, 7, 8, 10, 11}, false, false, {}}},
    };
    return entries;
}

int Atoms(const Slot& s) { return SubscriptValue(s.subscript).value_or(1); }

}  // namespace

// The comparison includes case and spacing, so the words here and in Questions() must stay
// identical; a change in one table alone leaves that question without a layout.
std::optional<Layout> LayoutFor(const std::string& question) {
    for (const Entry& e : Entries())
        if (question == e.words) return e.layout;
    return std::nullopt;
}

const std::vector<Question>& Questions() {
    // The answer is both sides joined without a separator, so a coefficient can follow a subscript
    // directly: "N23H22NH3" reads N2, 3H2, 2NH3. The last two strings are TeX, with backslashes
    // doubled for the C++ literal.
    static const std::vector<Question> q = {
        {"Nitrogen + Hydrogen -> Ammonia", "N2H2NH3", "N23H22NH3", "N_{2} + H_{2} \\rightarrow NH_{3}",
         "N_{2} + 3H_{2} \\rightarrow 2NH_{3}"},
        {"Hydrogen + Fluorine -> Hydrogen fluoride", "H2F2HF", "H2F22HF", "H_{2} + F_{2} \\rightarrow HF",
         "H_{2} + F_{2} \\rightarrow 2HF"},
        {"Water -> Hydrogen + Oxygen", "H2OH2O2", "2H2O2H2O2", "H_{2}O \\rightarrow H_{2} + O_{2}",
         "2H_{2}O \\rightarrow 2H_{2} + O_{2}"},
        {"Sulphur trioxide -> Sulphur dioxide + Oxygen", "SO3SO2O2", "2SO32SO2O2",
         "SO_{3} \\rightarrow SO_{2} + O_{2}", "2SO_{3} \\rightarrow 2SO_{2} + O_{2}"},
        {"Carbon Monoxide -> Carbon + Carbon dioxide", "COCCO2", "2COCCO2", "CO \\rightarrow C + CO_{2}",
         "2CO \\rightarrow C + CO_{2}"},
        {"Methane + Oxygen -> Carbon dioxide + Water", "CH4O2CO2H2O", "CH42O2CO22H2O",
         "CH_{4} + O_{2} \\rightarrow CO_{2} + H_{2}O", "CH_{4} + 2O_{2} \\rightarrow CO_{2} + 2H_{2}O"},
        {"Ethane + Oxygen -> Carbon dioxide + Water", "C2H6O2CO2H2O", "2C2H67O24CO26H2O",
         "C_{2}H_{6} + O_{2} \\rightarrow CO_{2} + H_{2}O",
         "2C_{2}H_{6} + 7O_{2} \\rightarrow 4CO_{2} + 6H_{2}O"},
        {"Ethene + Oxygen -> Carbon dioxide + Water", "C2H4O2CO2H2O", "C2H43O22CO22H2O",
         "C_{2}H_{4} + O_{2} \\rightarrow CO_{2} + H_{2}O", "C_{2}H_{4} + 3O_{2} \\rightarrow 2CO_{2} + 2H_{2}O"},
        {"Ethanol + Oxygen -> Carbon dioxide + Water", "C2H5OHO2CO2H2O", "C2H5OH3O22CO23H2O",
         "C_{2}H_{5}OH + O_{2} \\rightarrow CO_{2} + H_{2}O",
         "C_{2}H_{5}OH + 3O_{2} \\rightarrow 2CO_{2} + 3H_{2}O"},
        {"Ammonia + Oxygen -> Nitrogen dioxide + Water", "NH3O2NO2H2O", "4NH37O24NO26H2O",
         "NH_{3} + O_{2} \\rightarrow NO_{2} + H_{2}O", "4NH_{3} + 7O_{2} \\rightarrow 4NO_{2} + 6H_{2}O"},
        {"Nitrogen + Water -> Ammonia + Nitrogen monoxide", "N2H2ONH3NO", "5N26H2O4NH36NO",
         "N_{2} + H_{2}O \\rightarrow NH_{3} + NO", "5N_{2} + 6H_{2}O \\rightarrow 4NH_{3} + 6NO"},
        {"Carbon dioxide + Water -> Ethyne + Oxygen", "CO2H2OC2H2O2", "4CO22H2O2C2H25O2",
         "CO_{2} + H_{2}O \\rightarrow C_{2}H_{2} + O_{2}",
         "4CO_{2} + 2H_{2}O \\rightarrow 2C_{2}H_{2} + 5O_{2}"},
    };
    return q;
}

std::optional<int> SubscriptValue(const std::string& text) {
    if (text.empty()) return 1;
    // At most four digits means at most 9999, so the sum below cannot overflow an int.
    if (text.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : text) {
        // The cast matters because isdigit is undefined for negative char values, which typed
        // non-ASCII text can produce.
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // Rejects "0" and "000"; leading zeros are otherwise accepted, so "02" gives 2.
    if (n < 1) return std::nullopt;
    return n;
}

void PlaceElement(Slot& slot, const std::string& symbol) {
    // Must run before the symbol is overwritten below. An empty subscript counts as 1, so placing
    // H on H gives "2", then "3". Without the empty test, clearing an already empty slot would
    // give it a subscript of 2.
    if (!symbol.empty() && symbol == slot.symbol)
        slot.subscript = std::to_string(SubscriptValue(slot.subscript).value_or(1) + 1);
    else
        slot.subscript.clear();
    slot.symbol = symbol;
}

std::pair<std::string, std::string> FormulaText(const Slots& slots) {
    std::string lhs, rhs;
    for (int i = 0; i < kSlots; ++i) (TermOf(i) < 2 ? lhs : rhs) += slots[i].symbol + slots[i].subscript;
    return {lhs, rhs};
}

std::pair<std::string, std::string> BalancedText(const Slots& slots, const Coefficients& k) {
    std::string lhs, rhs;
    int lastTerm = -1;
    for (int i = 0; i < kSlots; ++i) {
        const Slot& s = slots[i];
        // Empty slots are skipped before lastTerm changes, so the coefficient goes before the
        // term's first filled slot even when its first slot is empty.
        if (s.symbol.empty()) continue;
        const int term = TermOf(i);
        std::string& side = term < 2 ? lhs : rhs;
        // For NH3 in slots 7 and 8 with coefficient 2, slot 7 starts term 2 and writes "2N"; slot
        // 8 is in the same term and adds only "H3".
        if (term != lastTerm && k[term] != 1) side += std::to_string(k[term]);
        lastTerm = term;
        side += s.symbol + s.subscript;
    }
    return {lhs, rhs};
}

// Left elements create rows in slot order, while right counts wait in a map until the rows are
// complete. CH4 + 2O2 -> CO2 + 2H2O gives C 1 and 1, H 4 and 4, and O 4 on the left against 2 + 2
// on the right.
std::vector<AtomRow> AtomTable(const Slots& slots, const Coefficients& k) {
    std::vector<AtomRow> rows;
    std::map<std::string, int> right;
    for (int i = 0; i < kSlots; ++i) {
        const Slot& s = slots[i];
        if (s.symbol.empty()) continue;
        const int term = TermOf(i);
        const int n = Atoms(s) * k[term];
        if (term >= 2) {
            right[s.symbol] += n;
            continue;
        }
        // An element met again on the left adds to its row: in C2H5OH with coefficient 1, H counts
        // 5 and then 1 more, making 6.
        auto it = std::find_if(rows.begin(), rows.end(), [&](const AtomRow& r) { return r.element == s.symbol; });
        if (it == rows.end())
            rows.push_back({s.symbol, n, 0});
        else
            it->left += n;
    }
    // An element absent from the right gets 0, which keeps its row unequal.
    for (AtomRow& r : rows) r.right = right.count(r.element) ? right[r.element] : 0;
    return rows;
}

bool Balanced(const std::vector<AtomRow>& rows) {
    // With no rows the loop would find no mismatch, so an empty equation has to be refused here.
    if (rows.empty()) return false;
    for (const AtomRow& r : rows)
        if (r.left != r.right) return false;
    return true;
}

int QuestionScore::Award(std::optional<int>& part) {
    // Returns before touching hintUsed_, so a repeated award cannot use up a hint meant for the
    // part still open.
    if (part) return 0;
    // A part that earns 0 still holds a value and so counts as awarded. A hint during the formula
    // gives 0 and is then cleared, so the answer can still earn 5, for a total of 5.
    part = hintUsed_ ? 0 : kPointsPerPart;
    hintUsed_ = false;
    return *part;
}

// No order is enforced between the two parts; a pending hint is charged to whichever is awarded
// first.
int QuestionScore::AwardFormula() { return Award(formula_); }
int QuestionScore::AwardAnswer() { return Award(answer_); }

}  // namespace ChemicalEqAndReac
