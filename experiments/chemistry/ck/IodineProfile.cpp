/*
 * Builds the two constant profiles that drive the iodine clock benches, and formats and parses the
 * times in their tables. Each maker fills one record, which the static accessors build on first
 * use and then hand out as the same object. Step numbers tie the record's maps and lists together,
 * and event names tie the step renames to the branches, so a step or name that changes has to
 * change in all of them. BoardText turns a step's list of keys into text through the shared table
 * of lines.
 */
#include "experiments/chemistry/ck/IodineProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace CK {

namespace {

// Lines() copies both dash strings into its map on its first call, so that call has to come after
// this file's globals are constructed.
const std::string R38(38, '-');
const std::string R46(46, '-');

// The map is built once, on the first call. Board lists hold these keys rather than the text, so a
// line shown on several boards is written once.
const std::map<std::string, std::string>& Lines() {
    static const std::map<std::string, std::string> l = {
        {"A1",
         "Flask A = 25ml of 3% H<sub>2</sub>O<sub>2</sub> + 25ml of 2.5M H<sub>2</sub>SO<sub>4</sub> + 5ml "
         "of starch solution + 195ml H<sub>2</sub>O"},
        {"B1", "Flask B = 10ml Na<sub>2</sub>S<sub>2</sub>O<sub>3</sub> + 10ml KI + 80ml H<sub>2</sub>O"},
        {"C1", "Flask C = 10ml Na<sub>2</sub>S<sub>2</sub>O<sub>3</sub> + 20ml KI + 70ml H<sub>2</sub>O"},
        {"D1", "Flask D = 10ml Na<sub>2</sub>S<sub>2</sub>O<sub>3</sub> + 30ml KI + 60ml H<sub>2</sub>O"},
        {"E1", "Flask E = 25ml of A + 25ml of B"},
        {"F1", "Flask F = 25ml of A + 25ml of C"},
        {"G1", "Flask G = 25ml of A + 25ml of D"},
        {"Q1",
         "2I<sup>-</sup>(aq) + H<sub>2</sub>O<sub>2</sub> (I) + 2H<sup>+</sup>(aq) = I<sub>2</sub>(g) + "
         "2H<sub>2</sub>O(I)"},
        {"Q2",
         "I<sub>2</sub>(g) + 2S<sub>2</sub>O<sub>3</sub><sup>2-</sup> (aq) = "
         "S<sub>4</sub>O<sub>6</sub><sup>2-</sup> "
         "(aq) + 2I<sup>-</sup>(aq)"},
        {"K1", "Flask A = 25ml of 6% KI + 25ml of 2.0M H<sub>2</sub>SO<sub>4</sub> + 50ml of H<sub>2</sub>O"},
        {"K1b",
         "Flask A = 25ml of 6% KI + 25ml of 2.5M H<sub>2</sub>SO<sub>4</sub> + 50ml of H<sub>2</sub>O"},
        {"K2", "Flask B = 20ml of Na<sub>2</sub>SO<sub>3</sub> + 5ml of Starch + 75ml of H<sub>2</sub>O"},
        {"K3", "Flask C = 15ml of Na<sub>2</sub>SO<sub>3</sub> + 5ml of Starch + 80ml of H<sub>2</sub>O"},
        {"K4", "Flask D = 10ml of Na<sub>2</sub>SO<sub>3</sub> + 5ml of Starch + 85ml of H<sub>2</sub>O"},
        {"K5", "Flask E = 5ml of Na<sub>2</sub>SO<sub></sub> + 5ml of Starch + 90ml of H<sub>2</sub>O"},
        {"K6", "Flask F = 25ml of Flask A solution + 25ml of Flask B solution"},
        {"K7", "Flask G = 25 ml of Flask A solution + 25ml of Flask C"},
        {"K8", "Flask H = 25ml of Flask A solution + 25ml of Flask D solution"},
        {"K9", "Flask I = 25ml of Flask A solution + 25ml of Flask E solution"},
        {"P1",
         "IO<sub>3</sub><sup>-</sup> + 3SO<sub>3</sub><sup>2-</sup> = I<sup>-</sup> + "
         "3SO<sub>4</sub><sup>2-</sup>"},
        {"P2",
         "5I<sup>-</sup> + 6H<sup>+</sup> + IO<sub>3</sub><sup>-</sup> = 3H<sub>2</sub>O + 3I<sub>2</sub>"},
        {"R38", R38},
        {"R46", R46},
    };
    return l;
}

// Leaves the current step for step `to` and moves the tour to `card`, so the steps in between are
// skipped.
IodineProfile::Branch Jump(IodineProfile::Run r, char bead, int to, int card) { return {r, bead, to, card}; }
// With the defaults the branch advances by one step and names no card; the bead is the mixture's,
// 'N'.
IodineProfile::Branch Mixed(int to = -1, int card = -1) { return {IodineProfile::Mix, 'N', to, card}; }

// A default-initialised profile leaves members without an initialiser, such as finalIndex,
// plotStep and the two bools, indeterminate, so a maker has to assign each of them.
IodineProfile MakeIodide() {
    IodineProfile p;
    p.key = "IodideIon";
    // Each entry is the whole board for that step, not an addition to the one before. Step 53
    // repeats step 46's keys and puts F1 in front of the second dash line.
    p.board = {{0, {"A1"}},
               {13, {"A1", "B1"}},
               {24, {"A1", "B1", "C1"}},
               {35, {"A1", "B1", "C1", "D1"}},
               {46, {"A1", "B1", "C1", "D1", "R38", "E1", "R46", "Q1", "Q2"}},
               {53, {"A1", "B1", "C1", "D1", "R38", "E1", "F1", "R46", "Q1", "Q2"}},
               {60, {"A1", "B1", "C1", "D1", "R38", "E1", "F1", "G1", "R46", "Q1", "Q2"}}};
    // Maps a step to its guidance number. The numbers run without a gap up to 12, and finalStep
    // below is the one after, 13.
    p.guidance = {{2, 1},  {4, 2},  {6, 3},  {7, 4},   {8, 5},   {12, 6},
                  {13, 7}, {23, 8}, {34, 9}, {46, 10}, {53, 11}, {60, 12}};
    p.finalIndex = 67;
    p.finalStep = 13;
    // Gives every listed step the same event and stop flag. Assignment through [] means a step
    // listed twice would keep the later entry.
    auto set = [&](std::initializer_list<int> ks, const char* e, bool stop = false) {
        for (int k : ks) p.renames[k] = {e, stop};
    };
    set({1, 3, 5}, "Measuring_cylinder");
    set({8}, "FlaskAinStir");
    set({9, 20, 31, 42}, "Magnetic_Bead");
    set({12}, "flask_A");
    set({14, 16, 18}, "B");
    set({19}, "FlaskBStrir");
    set({23}, "FlaskBCoolBath");
    set({25, 27, 29}, "C");
    set({30}, "FlaskCStirrer");
    set({34}, "FlaskCBath");
    set({36, 38, 40}, "D");
    set({41}, "FlaskDStire");
    set({45}, "FlaskDBath");
    set({46, 53, 60}, "m_Cy");
    set({47}, "E");
    set({48}, "flask_E");
    set({49}, "flask_B_up");
    set({50, 57, 64}, "Burette");
    set({52}, "flask_E 0", true);
    set({54}, "F");
    set({55}, "flask_F");
    set({56}, "flask_C_up");
    set({59}, "flask_F 0", true);
    set({61}, "G");
    set({62}, "flask_G");
    set({63}, "flask_D_up");
    set({66}, "flask_G 0", true);
    using R = IodineProfile;
    // Keys must match the event names set above. Step 8 is renamed FlaskAinStir and jumps to 12,
    // past the bead step 9 and the stir steps 10 and 11. The cards follow the targets at a fixed
    // distance of 44: 12 gives 56, 45 gives 89.
    p.branches = {{"FlaskAinStir", Jump(R::StirA, 'A', 12, 56)},
                  {"FlaskBStrir", Jump(R::Stir, 'B', 23, 67)},
                  {"FlaskCStirrer", Jump(R::Stir, 'C', 34, 78)},
                  {"FlaskDStire", Jump(R::Stir, 'D', 45, 89)},
                  {"flask_B_up", Mixed()},
                  {"flask_C_up", Mixed()},
                  {"flask_D_up", Mixed()}};
    // Each note step leads to a step whose rename stops the clock: 51 to 52, 58 to 59, 65 to 66.
    p.noteSteps = {{51, {52, -1}}, {58, {59, -1}}, {65, {66, -1}}};
    // Must equal the event of step 66, the last one that stops the clock.
    p.lastReading = "flask_G 0";
    p.replayIndex = 46;
    p.lastTourCard = 117;
    // Each rotation step is followed by its reverse step, 10 by 11 and 43 by 44; IsStirStep
    // accepts both lists.
    p.rotationSteps = {10, 21, 32, 43};
    p.reverseSteps = {11, 22, 33, 44};
    // One step ahead of each pour below: 49 before 50, 56 before 57, 63 before 64.
    p.buretteFills = {49, 56, 63};
    // The first number is the flask's position in reactionFlasks, so 'E' is 0 and 'G' is 2; the
    // order of the two has to agree.
    p.pours = {
        {50, {0, "02:10", "02:14", 'E'}}, {57, {1, "01:36", "01:30", 'F'}}, {64, {2, "01:14", "01:12", 'G'}}};
    // A larger volume has a smaller level value. Every ml amount in cylinderFills needs a key
    // here.
    p.cylinderLevels = {{5, 0.495f}, {10, 0.485f}, {20, 0.469f}, {25, 0.462f}, {30, 0.454f},
                        {60, 0.41f}, {70, 0.395f}, {80, 0.38f},  {195, 0.21f}};
    // The amounts add up to the recipes on the board: steps 0 to 6 give flask A 25 + 25 + 5 + 195
    // = 250 ml.
    p.cylinderFills = {{0, 25},  {2, 25},  {4, 5},   {6, 195}, {13, 10}, {15, 10}, {17, 80}, {24, 10},
                       {26, 20}, {28, 70}, {35, 10}, {37, 30}, {39, 60}, {46, 25}, {53, 25}, {60, 25}};
    // Each add comes one step after the cylinder fill it empties, and its level is the flask's
    // level after that add, so the values fall within a flask: A goes from 0.48 to 0.415.
    p.flaskAdds = {{1, 'A', 0.48f},    {3, 'A', 0.47f},   {5, 'A', 0.469f},  {7, 'A', 0.415f},
                   {14, 'B', 0.485f},  {16, 'B', 0.48f},  {18, 'B', 0.447f}, {25, 'C', 0.485f},
                   {27, 'C', 0.4766f}, {29, 'C', 0.447f}, {36, 'D', 0.485f}, {38, 'D', 0.47f},
                   {40, 'D', 0.447f},  {47, 'E', 0.478f}, {54, 'F', 0.478f}, {61, 'G', 0.478f}};
    p.reactionFlasks = "EFG";
    p.slowReactionFill = true;
    p.graphY = {0.3f, 0.267f, 0.25f};
    p.graphReference = {132, 92, 73};
    p.plotStep = 16;
    // These repeat the event names of steps 12, 23, 34 and 45, one for each stock flask A to D.
    p.replayStates = {"flask_A", "FlaskBCoolBath", "FlaskCBath", "FlaskDBath"};
    p.replayWritesBoard = true;
    return p;
}

IodineProfile MakePotassium() {
    IodineProfile p;
    p.key = "PotassiumIodide";
    const std::vector<std::string> head = {"K1", "K2", "K3", "K4", "R38", "K5"};
    // Works on a copy of head, so calls don't affect each other: with({"K6"}) gives K1 to K4, R38,
    // K5, K6, R46, P1, P2. `first` replaces the opening key.
    auto with = [&](std::vector<std::string> more, const char* first = "K1") {
        std::vector<std::string> v = head;
        v[0] = first;
        v.insert(v.end(), more.begin(), more.end());
        v.insert(v.end(), {"R46", "P1", "P2"});
        return v;
    };
    p.board = {{0, {"K1"}},
               {10, {"K1", "K2"}},
               {21, {"K1", "K2", "K3"}},
               {32, {"K1", "K2", "K3", "K4"}},
               {43, {"K1", "K2", "K3", "K4", "K5"}},
               {54, with({"K6"})},
               {64, with({"K6", "K7"})},
               {74, with({"K6", "K7", "K8"})},
               {84, with({"K6", "K7", "K8", "K9"}, "K1b")}};
    p.guidance = {{2, 1},  {4, 2},  {5, 3},   {6, 4},   {10, 5},  {11, 6}, {22, 7},
                  {33, 8}, {44, 9}, {55, 10}, {65, 11}, {75, 12}, {85, 13}};
    p.finalIndex = 94;
    p.finalStep = 14;
    auto set = [&](std::initializer_list<int> ks, const char* e, bool stop = false) {
        for (int k : ks) p.renames[k] = {e, stop};
    };
    set({1, 3, 5}, "Measuring_cylinder");
    set({6}, "FlaskAinStir");
    set({7, 18, 29, 40, 51, 60, 69, 79, 89}, "Magnetic_Bead");
    set({10}, "flask_A");
    set({12, 14, 16}, "B");
    set({17}, "FlaskBStrir");
    set({21}, "BackFlaskBStrir");
    set({23, 25, 27}, "C");
    set({28}, "FlaskCStirrer");
    set({32}, "BackFlaskCStirrer");
    set({34, 36, 38}, "D");
    set({39}, "FlaskDStire");
    set({43}, "BackFlaskDStire");
    set({45, 47, 49}, "E");
    set({50}, "flask_E");
    set({54}, "flask_E 0");
    set({55, 65, 75, 85}, "m_Cy_2");
    set({56}, "F");
    set({57}, "flask_F");
    set({58}, "FlaskBUp2");
    set({59, 71, 81, 91}, "Burette");
    set({64}, "flask_tr", true);
    set({66}, "G");
    set({67}, "flask_G");
    set({68}, "FlackCUp2");
    set({74}, "flask_tr1", true);
    set({76}, "H");
    set({77}, "flask_H");
    set({78}, "FlaskDUP2");
    set({84}, "flask_tr2", true);
    set({86}, "I");
    set({87}, "flask_I");
    set({88}, "flask_E_up");
    set({94}, "flask_tr3", true);
    using R = IodineProfile;
    // Here the cards lie 118 after the targets, 10 to 128 and 91 to 209. The later mixtures also
    // jump: FlackCUp2 at step 68 goes to 71, past 69 and 70.
    p.branches = {{"FlaskAinStir", Jump(R::StirA, 'A', 10, 128)},
                  {"FlaskBStrir", Jump(R::Stir, 'B', 21, 139)},
                  {"FlaskCStirrer", Jump(R::Stir, 'C', 32, 150)},
                  {"FlaskDStire", Jump(R::Stir, 'D', 43, 161)},
                  {"flask_E", Jump(R::Stir, 'E', 54, 172)},
                  {"FlaskBUp2", Mixed()},
                  {"FlackCUp2", Mixed(71, 189)},
                  {"FlaskDUP2", Mixed(81, 199)},
                  {"flask_E_up", Mixed(91, 209)}};
    // Step 59 is renamed Burette, a name shared with 71, 81 and 91, so its jump can't be keyed by
    // event and is given by step number.
    p.specialFrom = 59;
    p.specialTo = 63;
    p.specialCard = 181;
    // The targets are the four steps that stop the clock. The first names no card; the others keep
    // the distance of 118, as 74 does with 192.
    p.noteSteps = {{63, {64, -1}}, {72, {74, 192}}, {82, {84, 202}}, {92, {94, 212}}};
    p.lastReading = "flask_tr3";
    p.replayIndex = 55;
    p.lastTourCard = 218;
    p.rotationSteps = {8, 19, 30, 41, 52, 61, 70, 80, 90};
    // The first reverse steps follow their rotation at once, but from 70 on they come three steps
    // later, with the pour in between: 70, 71, 73.
    p.reverseSteps = {9, 20, 31, 42, 53, 62, 73, 83, 93};
    p.buretteFills = {58, 68, 78, 88};
    p.pours = {{59, {0, "01:26", "01:20", 'F'}},
               {71, {1, "00:41", "00:47", 'G'}},
               {81, {2, "00:26", "00:22", 'H'}},
               {91, {3, "00:19", "00:17", 'I'}}};
    p.cylinderLevels = {{5, 0.495f},  {10, 0.485f}, {15, 0.482f}, {20, 0.469f}, {25, 0.462f},
                        {30, 0.454f}, {50, 0.41f},  {60, 0.41f},  {70, 0.395f}, {75, 0.395f},
                        {80, 0.38f},  {85, 0.37f},  {90, 0.25f},  {195, 0.21f}};
    p.cylinderFills = {{0, 25},  {2, 25},  {4, 50},  {11, 20}, {13, 5},  {15, 75}, {22, 15},
                       {24, 5},  {26, 80}, {33, 10}, {35, 5},  {37, 85}, {44, 5},  {46, 5},
                       {48, 90}, {55, 25}, {65, 25}, {75, 25}, {85, 25}};
    p.flaskAdds = {{1, 'A', 0.48f},    {3, 'A', 0.465f},  {5, 'A', 0.447f},  {12, 'B', 0.485f},
                   {14, 'B', 0.479f},  {16, 'B', 0.446f}, {23, 'C', 0.486f}, {25, 'C', 0.485f},
                   {27, 'C', 0.446f},  {34, 'D', 0.488f}, {36, 'D', 0.486f}, {38, 'D', 0.446f},
                   {45, 'E', 0.4899f}, {47, 'E', 0.488f}, {49, 'E', 0.446f}, {56, 'F', 0.48f},
                   {66, 'G', 0.48f},   {76, 'H', 0.48f},  {86, 'I', 0.48f}};
    p.reactionFlasks = "FGHI";
    p.slowReactionFill = false;
    p.graphY = {0.75f, 0.667f, 0.625f, 0.6f};
    // Each value is the mean in seconds of that flask's two pour times: 01:26 and 01:20 are 86 and
    // 80, which gives 83.
    p.graphReference = {83, 44, 24, 18};
    p.plotStep = 17;
    // Nine states, one for each flask A to I, where the iodide bench has only its four stock
    // flasks.
    p.replayStates = {"flask_A",   "New State", "New State", "New State", "New State",
                      "New State", "New State", "New State", "New State"};
    p.replayWritesBoard = false;
    return p;
}

}  // namespace

// The static is initialised once, even with concurrent first calls, and lives until the program
// ends, so callers may keep the reference.
const IodineProfile& IodineProfile::IodideIon() {
    static const IodineProfile p = MakeIodide();
    return p;
}

const IodineProfile& IodineProfile::PotassiumIodide() {
    static const IodineProfile p = MakePotassium();
    return p;
}

// A known key wins over the object name. An unknown key is not refused: the exact name
// "1.2.2(Clone)" then gives the potassium profile and any other name the iodide one.
const IodineProfile& IodineProfile::For(const std::string& key, const std::string& objectName) {
    if (key == "PotassiumIodide") return PotassiumIodide();
    if (key == "IodideIon") return IodideIon();
    return objectName == "1.2.2(Clone)" ? PotassiumIodide() : IodideIon();
}

bool IodineProfile::IsStirStep(int k) const {
    return std::count(rotationSteps.begin(), rotationSteps.end(), k) ||
           std::count(reverseSteps.begin(), reverseSteps.end(), k);
}

// A step without a board entry gives an empty string, which lets a caller tell "no board for this
// step" from a text.
std::string IodineProfile::BoardText(int k) const {
    auto it = board.find(k);
    if (it == board.end()) return {};
    std::string out;
    for (const std::string& key : it->second) {
        // The break goes in front of every line but the first, so the text has no trailing
        // newline.
        if (!out.empty()) out += "\n";
        // at() throws std::out_of_range for a key missing from Lines(), and only when this step's
        // board is asked for.
        out += Lines().at(key);
    }
    return out;
}

// Minutes are neither padded nor carried into hours: 125.5 rounds to 126 and gives "2:06", while
// 3661 gives "61:01". The input must be finite and fit an int.
std::string MeanText(float seconds) {
    int s = static_cast<int>(std::floor(seconds + 0.5f));
    if (s < 0) s = 0;
    std::string sec = std::to_string(s % 60);
    if (sec.size() < 2) sec = "0" + sec;
    return std::to_string(s / 60) + ":" + sec;
}

// "02:10s" is cut to "02:10" and gives 130. The caller may use `seconds` only when the result is
// true, as the last check comes after the assignment.
bool CellSeconds(const std::string& cell, float& seconds) {
    // With no 's' find returns npos, and substr then takes the whole cell.
    std::string t = cell.substr(0, cell.find('s'));
    size_t colon = t.find(':');
    if (colon == std::string::npos) return false;
    char* end = nullptr;
    std::string m = t.substr(0, colon), s = t.substr(colon + 1);
    // strtof on an empty half would give 0 with `end` at the terminator, so ":10" would pass as a
    // time without this test.
    if (m.empty() || s.empty()) return false;
    float minutes = std::strtof(m.c_str(), &end);
    if (*end) return false;
    float secs = std::strtof(s.c_str(), &end);
    // Text left after the number rejects the cell; a second colon ends up here, so "1:02:03" is no
    // time.
    if (*end) return false;
    seconds = minutes * 60 + secs;
    // strtof also accepts words such as "inf" and "nan", which the earlier tests let through.
    return std::isfinite(seconds);
}

}  // namespace CK
