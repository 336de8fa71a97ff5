/*
 * Holds the experiments' reactions as one constant table, from experiment key to event name to an
 * ordered list of lines. Small builder functions turn each kind of reaction into a ReactionLine,
 * so that the table reads as a script. The table is built on the first lookup and not changed
 * afterwards; ReactionFor hands out pointers into it instead of copies. Nothing is played here:
 * the caller walks the lines and carries them out. Object, state and event names are plain strings
 * matched by exact spelling, so a name changed here must change wherever it is matched too.
 */
#include "experiments/chemistry/abs/Reactions.h"

#include <map>

namespace ABS {

namespace {

using D = ReactionLine::Do;
using Lines = std::vector<ReactionLine>;

// Fills the fields that the kinds of line have in common. The After options are left at their
// defaults (`then` empty, `actIfMissing` true, `hideAwaited` false), so a builder that needs
// others sets them on the returned line.
ReactionLine Line(D what, std::string object = "", std::string state = "", std::string text = "",
                  int number = 0) {
    ReactionLine l{};
    l.what = what;
    l.object = std::move(object);
    l.state = std::move(state);
    l.text = std::move(text);
    l.number = number;
    return l;
}

ReactionLine Play(const char* object, const char* state) { return Line(D::Play, object, state); }
ReactionLine AwaitAlso(const char* object) { return Line(D::AwaitAlso, object); }
// The event name travels in `state` and its argument in `text`; `object` stays empty, since a bus
// event is aimed at no bench part.
ReactionLine Fire(const char* event, const char* argument) { return Line(D::Fire, "", event, argument); }
ReactionLine Hide(const char* object) { return Line(D::Hide, object); }
ReactionLine ShowChild(const char* object, int child) { return Line(D::ShowChild, object, "", "", child); }
// `number` carries the speed here, while the same field is a child index in ShowChild and a row in
// TableRow; `what` decides how it is read.
ReactionLine ClockSpeed(int speed) { return Line(D::ClockSpeed, "", "", "", speed); }
ReactionLine TableRow(int row) { return Line(D::TableRow, "", "", "", row); }
// An empty `awaited` means the pressed part's own animation. Each pair in `then` is an object and
// the state it plays, so {"Liquid", "Color_Change"} makes Liquid play Color_Change. With
// `actIfMissing` false the follow-up is dropped when the awaited object is not there.
ReactionLine After(const char* awaited, std::vector<std::pair<std::string, std::string>> then,
                   bool actIfMissing = true) {
    ReactionLine l = Line(D::After, awaited);
    l.then = std::move(then);
    l.actIfMissing = actIfMissing;
    return l;
}
// The turmeric paper, once cut, is the strips: the uncut paper goes and the strips come.
ReactionLine CutIntoStrips(const char* paper, const char* strips) {
    // `then` stays empty because the follow-up is a swap of objects and not another clip. With
    // `actIfMissing` false, strips do not appear for a paper that is missing.
    ReactionLine l = Line(D::After, paper);
    l.actIfMissing = false;
    l.hideAwaited = true;
    l.showChildrenOf = strips;
    return l;
}

using Table = std::map<std::string, std::map<std::string, Lines>>;

// Within an event the lines keep their written order, and some depend on it: Splinter sets the
// clock speed to 100 before it fires TimeLapse, and Scissor starts the Filter_Paper clip before
// the line that waits for it. Misspelt-looking names such as "Litums_Paper (1)" or "Boilling" are
// lookup keys, so tidying them here alone would break the match.
const Table& Reactions() {
    static const Table table = {
        {"TURMERIC",
         {{"Spatula_Powder", {Play("China_Dish", "China_Dish")}},
          {"Beaker",
           {Play("Spatula", "Spatula"), Play("China_Dish", "Powder_Paste"),
            Play("Filter_Paper", "Filter_Paper_Color"), AwaitAlso("Spatula")}},
          {"Scissor",
           {Play("Filter_Paper", "Filter_Paper"), CutIntoStrips("Filter_Paper", "Litums_Paper (1)")}}}},
        {"ROSE",
         {{"Pot", {Play("Beaker 1", "Beaker"), Fire("StartClock", "Start")}},
          {"Burner",
           {Play("Pot", "Boilling"), AwaitAlso("Pot"), Fire("TimeLapse", "Start"),
            ShowChild("Canvas1.2", 0)}},
          {"Burner_Off", {Play("Pot", "Stop_Boilling"), Line(D::HideChild, "Canvas1.2")}},
          {"Dish", {ShowChild("Pot", 0), Play("Pot", "PotWaterRoseColor")}},
          {"Splinter", {Play("Pot", "PotWaterColorChange"), ClockSpeed(100), Fire("TimeLapse", "Start")}},
          {"Strainer", {Play("Pot", "Pot_Return"), Play("Beaker", "Bekar_Liquid")}}}},
        {"Indicator",
         {{"Red_Litums_Paper", {TableRow(0)}},
          {"Blue_Litmus_paper", {Hide("Red_Litums_Paper"), TableRow(1)}},
          {"Yellow_paper", {Hide("blue_Litums_Paper"), TableRow(2)}},
          {"Pipette_ind", {Hide("Yellow_paper"), After("", {{"Liquid", "Color_Change"}}), TableRow(3)}}}},
        {"Methyl",
         {{"Test_Tube_Holder_3_2",
           {Play("Test_Tube_1", "Test_tube_1"), Play("NaOH_Pallets_Bottle_Cap", "NaOH_Pallets_Bottle_Cap")}},
          {"Spatula", {Play("Test_Tube", "Spatula_Crystel1")}},
          {"Beaker_2",
           {Play("Test_Tube", "Test_Tube_Liquid"),
            After("", {{"Test_Tube_Holder", "Test_Tube_Holder_Stair"}})}},
          {"Pipette_use_Methyl_Orange",
           {Play("Test_Tube", "YellowColorLiquid1"), Play("Methyl_Orange_Bottel", "Methyl_Orange_Bottel_Cap"),
            After("Methyl_Orange_Bottel", {{"Methyl_Orange_Bottel", "Methyl_Orange_Bottel_Cap_Return"}})}},
          {"Pipette_3_2",
           {Play("Test_Tube", "Color_dissolve_re"), Play("Test_Tube_Holder", "Test_Tube_Holder_Stair_2")}},
          {"Spatula_final",
           {Play("Test_Tube", "RedDissolve"), Play("Test_Tube_Holder", "Test_Tube_Holder_Stair_Final"),
            After("Test_Tube_Holder", {{"Test_Tube", "FinalLiquidSolution"}})}}}},
        {"UPI",
         {{"Test_Tube_Holder_InitialPlacement", {Play("Test_Tube (1)", "Disable_testtube")}},
          {"Pipette_3_1_phenolp",
           {Play("Test_Tube_Holder", "TestTube_rotation"), Play("Test_Tube", "Color_Disolve"),
            AwaitAlso("Test_Tube_Holder"),
            After("",
                  {{"Pipette", "Pipette_3_1_sodium"},
                   {"Phenolphthalein_Bottel", "Phenolphthalein_Bottel_CapClose"}},
                  false)}},
          {"HCl_Drops", {Play("Test_Tube", "Neutralised")}},
          {"NaOH_Drop", {Play("Test_Tube", "Pink_Again")}}}},
    };
    return table;
}

}  // namespace

// Looks up the experiment first and then the event, with null for a miss at either stage: ("ROSE",
// "Dish") gives two lines, ("ROSE", "Scissor") gives null. The comparison is case-sensitive, so
// "Rose" finds nothing. The pointer refers to the static table, so the caller may keep it but must
// not free it.
const std::vector<ReactionLine>* ReactionFor(const std::string& key, const std::string& event) {
    auto k = Reactions().find(key);
    if (k == Reactions().end()) return nullptr;
    auto e = k->second.find(event);
    return e == k->second.end() ? nullptr : &e->second;
}

// The order is written out because the table's std::map sorts its keys, which would give
// Indicator, Methyl, ROSE, TURMERIC, UPI. A new experiment therefore needs an entry both here and
// in the table.
const std::vector<std::string>& ExperimentKeys() {
    static const std::vector<std::string> keys = {"TURMERIC", "ROSE", "Indicator", "UPI", "Methyl"};
    return keys;
}

// The cut falls between rows 2 and 3: the three paper rows (0 to 2) get 6 s, and row 3, which
// Pipette_ind shows, gets 25 s. A further row would also get 25 s unless the test changes.
float TableRowDelay(int row) { return row <= 2 ? 6.f : 25.f; }

}  // namespace ABS
