#pragma once
// The electrolysis bench's settings: what one bench differs in from another that carries the same
// pieces (the electroplating and electrolysis bench, and the electrolytic half of the cells bench).
// Steps are named by the module (its `Lab::Step` constants); an empty name reports nothing.
#include <array>
#include <string>
#include <vector>

namespace kit {

// The six cases, in the order of the bench's case buttons.
enum class ElectroCase { Copper = 0, Silver, LeadBromide, Alumina, Brine, Water };
inline constexpr int kElectroCases = 6;

struct ElectroCaseText {
    std::string title;          // the case's title
    std::string plateCaption;   // what lies on the plate (rich text, subscripts as <sub>)
    std::string beakerCaption;  // the beaker's contents once the salt has dissolved ("" keeps the caption)
    std::string cathodeLabel, anodeLabel;  // "" leaves the labels as they are
};

struct ElectroCaseSteps {
    std::string jump;     // where the guidance goes when the case is chosen (and resumes after a reset)
    std::string plate;    // the salt tipped into the water
    std::string rodDown;  // the electrodes lowered
    std::string powerOn;  // the supply switched on
    std::string burner;   // the burner lit
    std::string gas;      // the gas collected
    std::string rodUp;    // the electrodes raised at the end
    std::string anodeTest, cathodeTest;
};

// The run's marks, in physics steps since the current started (the clock counts steps).
struct ElectroMarks {
    float erosion = 200;                       // the plating anode starts wearing away
    float copperEnd = 1300, silverEnd = 1200;  // the plating runs end past these
    float gasOn = 500, gasOff = 1000, leadEnd = 1500;
    float aluminaView = 100, aluminaBubbles = 250, aluminaEnd = 1500;
    float cellGas = 200, waterEnd = 1500, brineEnd = 1700;
    // The cells bench's copy: one end for every rod run, when above 0.
    float oneEnd = 0;
    // Steps after switch-on at which the electrode effects appear.
    float cathodeEffect = 50, anodeEffect = 100;
};

struct ElectroProfile {
    std::string bus;  // the module's channel: the pieces find each other on it
    std::array<ElectroCaseText, kElectroCases> text{{
        {"Brass key with Copper", "Copper Sulphate (CuSO<sub>4</sub>)", "Water (H<sub>2</sub>O)+CuSO<sub>4</sub>",
         "Brass Key (cathode -)", "Copper Rod (anode +)"},
        // The silver bath is sodium argentocyanide: the salt on the plate, the bath in the beaker and
        // the powder's look all say the same salt.
        {"Brass spoon with Silver", "Sodium Argentocyanide (Na[Ag(CN)<sub>2</sub>])",
         "Water (H<sub>2</sub>O)+Na[Ag(CN)<sub>2</sub>]", "Brass Spoon (cathode -)", "Silver Rod (anode +)"},
        {"Molten Lead Bromide", "Lead Bromide (PbBr<sub>2</sub>)", "", "Carbon Rod (cathode -)", "Carbon Rod (anode +)"},
        {"Aluminium Oxide", "Aluminium Oxide (Al<sub>2</sub>O<sub>3</sub>)", "", "", ""},
        {"Brine", "Sodium Chloride (NaCl) solution", "", "", ""},
        {"Acidified Water", "Dilute Sulphuric Acid (H<sub>2</sub>SO<sub>4</sub>)", "", "", ""},
    }};
    std::array<ElectroCaseSteps, kElectroCases> steps{};
    std::string openPlatingStep;         // opening the plating list at the start
    std::vector<std::string> listSteps;  // opening the electrolysis list: each while it is the current step
    std::string zoomStep;                // zooming the camera in below a field of view of 50
    std::string restingCaption = "Water (H<sub>2</sub>O)";  // the beaker before the salt
    ElectroMarks marks;
    // The cells bench's copy: the deposit grows on the cathode (`addedRod`) and the gas of its
    // anode shows, the copper solution's colour stays, and the reset runs the rod back up.
    bool cellsCopy = false;
    // The copper bath darkens each second of stirring, from its starting tint.
    bool copperDarkens = true;
};

}  // namespace kit
