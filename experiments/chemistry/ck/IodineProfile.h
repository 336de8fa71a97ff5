#pragma once
// What the two iodine clock benches do differently, as data: the iodide-ion bench (flasks A to D
// made up, then the timed mixtures E, F, G) and the potassium-iodide bench (A to E, then F to I).
// Every class of the iodine clock asks its engine for the profile; none tells the variant by an
// object's name (the temperature bench's copy carries one of the names as well).
#include <map>
#include <string>
#include <vector>

namespace CK {

struct IodineProfile {
    enum Run { None, StirA, Stir, Mix };
    struct Branch {
        Run run = None;
        char bead = 0;    // 'A'..'E', or 'N' for the mixture's bead
        int jumpTo = -1;  // -1: advance by one
        int card = -1;    // the tour's card after the jump, -1 none
    };
    struct Rename {
        std::string event;
        bool stopClock = false;
    };
    struct NoteStep {
        int next;
        int card;  // -1 none
    };
    struct Pour {
        int colour;                 // which reaction flask, in pour order
        std::string first, second;  // its colour-change time in the first run and after the replay
        char flask;
    };
    struct CylinderFill {
        int step, ml;
    };
    struct FlaskAdd {
        int step;
        char flask;
        float level;
    };

    const char* key;  // "IodideIon" or "PotassiumIodide"
    std::map<int, std::vector<std::string>> board;
    std::map<int, int> guidance;
    int finalIndex;
    int finalStep;
    std::map<int, Rename> renames;
    std::map<std::string, Branch> branches;
    // A default-branch step that jumps instead of advancing (the first burette of the KI bench).
    int specialFrom = -1, specialTo = -1, specialCard = -1;
    std::map<int, NoteStep> noteSteps;
    std::string lastReading;
    int replayIndex;
    // The tour's card that asks for the next tab: a press on this bench moves the tour no further
    // (after the replay the second run's presses would walk it into the next bench's cards).
    int lastTourCard;
    std::vector<int> rotationSteps, reverseSteps;
    std::vector<int> buretteFills;
    std::map<int, Pour> pours;
    std::map<int, float> cylinderLevels;  // ml -> level; 1 drains, others empty
    std::vector<CylinderFill> cylinderFills;
    std::vector<FlaskAdd> flaskAdds;
    std::string reactionFlasks;  // "EFG" or "FGHI"
    bool slowReactionFill;       // the iodide bench fills its reaction flasks slowly
    std::vector<float> graphY, graphReference;
    int plotStep;
    std::vector<std::string> replayStates;  // stock flask states played by the replay, FlaskA first
    bool replayWritesBoard;

    static const IodineProfile& IodideIon();
    static const IodineProfile& PotassiumIodide();
    // By the key a scene sets; with none, by the copy's name as the lab always named them.
    static const IodineProfile& For(const std::string& key, const std::string& objectName);

    bool IsNoteStep(int k) const { return noteSteps.count(k) > 0; }
    bool IsStirStep(int k) const;
    int Rows() const { return static_cast<int>(reactionFlasks.size()); }
    std::string BoardText(int k) const;
};

// "m:ss" of a mean in seconds (halves upward), as the reading tables write it.
std::string MeanText(float seconds);
// Seconds of a table cell "mm:ss..." read up to its first "s"; false for a cell that holds no time.
bool CellSeconds(const std::string& cell, float& seconds);

}  // namespace CK
