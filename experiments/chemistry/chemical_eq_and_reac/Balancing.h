#pragma once
// The balancing quiz's rules, apart from its screen: the word equations it knows and which element
// slots each shows, the formula text and the balanced text built from the slots and coefficients,
// the atom counts per side, and the points of one question.
//
// Thirteen slots in four terms: left first 0..3, left second 4..6, right first 7..9, right second
// 10..12; coefficient control k belongs to term k.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ChemicalEqAndReac {

inline constexpr int kSlots = 13;
inline constexpr int kTerms = 4;
inline constexpr int kPointsPerPart = 5;

// The term (0..3) a slot belongs to, -1 outside 0..12.
int TermOf(int slot);

struct Slot {
    std::string symbol;     // empty: no element placed
    std::string subscript;  // empty counts as 1
};
using Slots = std::array<Slot, kSlots>;
using Coefficients = std::array<int, kTerms>;

// Which slots a question shows, and the plus signs and coefficient controls it hides.
struct Layout {
    std::vector<int> shown;
    bool hideLHSPlus = false, hideRHSPlus = false;
    std::vector<int> hiddenControls;
};
// The layout of one of the twelve equations (compared exactly), none for any other text.
std::optional<Layout> LayoutFor(const std::string& question);
// The twelve equations, in the order the quiz asks them, with the expected formula and balanced
// texts (as FormulaText and BalancedText write them).
struct Question {
    std::string words, formula, answer, formulaTex, answerTex;
};
const std::vector<Question>& Questions();

// A subscript's value: a whole number of 1 or more, 1 when empty. Anything else (the box is a text
// field) is not a subscript: nullopt.
std::optional<int> SubscriptValue(const std::string& text);

// Places an element in a slot: the same element again raises the subscript by one, another element
// replaces the symbol and clears the subscript.
void PlaceElement(Slot& slot, const std::string& symbol);

// The two sides' texts: each slot's symbol then subscript, in slot order ("N2" "H2" | "NH3").
std::pair<std::string, std::string> FormulaText(const Slots& slots);
// The same with the coefficients: a term's coefficient (when not 1) before its first symbol, e.g.
// N2 + 3H2 -> 2NH3 gives "N23H2" | "2NH3".
std::pair<std::string, std::string> BalancedText(const Slots& slots, const Coefficients& k);

// Atoms of each element per side (subscript x coefficient), in the order elements first appear
// on the left; an element only on the right is counted there but has no row of its own. A
// subscript that is not a number counts as 1.
struct AtomRow {
    std::string element;
    int left = 0, right = 0;
};
std::vector<AtomRow> AtomTable(const Slots& slots, const Coefficients& k);
// Every row's two sides agree (and there is at least one row).
bool Balanced(const std::vector<AtomRow>& rows);

// One question's points: the formula and the balance are worth 5 each, 0 when the hint was opened
// (or closed) during that part. Each part is awarded once: reaching the right coefficients again
// after moving away adds nothing.
class QuestionScore {
  public:
    // The points this award adds (0 for a part already awarded).
    int AwardFormula();
    int AwardAnswer();
    void HintUsed() { hintUsed_ = true; }
    bool formulaAwarded() const { return formula_.has_value(); }
    bool answerAwarded() const { return answer_.has_value(); }
    int formula() const { return formula_.value_or(0); }
    int answer() const { return answer_.value_or(0); }
    int total() const { return formula() + answer(); }

  private:
    int Award(std::optional<int>& part);
    bool hintUsed_ = false;
    std::optional<int> formula_, answer_;
};

}  // namespace ChemicalEqAndReac
