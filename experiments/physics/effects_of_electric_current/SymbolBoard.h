#pragma once
// The components-and-symbols board: the components lie at the front of the bench (the palette),
// the symbol cards stand at the back, each with a place in front of it. The student taps a
// component (it lifts, lit), then the place of the symbol it belongs to: it goes there, and a
// component already there goes back to the palette. Submit marks each place green or red; a wrong
// component goes back to the palette and can be placed again.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "experiments/physics/effects_of_electric_current/LabFrame.h"

namespace effects_of_electric_current {

// Place by place, whether the component placed there ("" for none) is the one it expects; an
// empty place is wrong.
std::vector<bool> MatchPlaces(const std::vector<std::string>& placed, const std::vector<std::string>& expected);

class TouchReplace : public Lab::Thin<TouchReplace, engine::Behaviour, "TouchReplace"> {
  public:
    std::vector<std::string> pieces;      // the palette's components, by name
    std::vector<std::string> places;      // the symbols' places, in board order
    std::vector<std::string> rightimage;  // the component each place expects
    engine::Ref<engine::Button> SubmitButton;
    engine::Ref<engine::GameObject> panel;
    float lift = 0.03f;  // how far the chosen component rises off the bench

    std::string currentButton;  // the component chosen last ("" for none)

    void OnEnable() override;
    void OnDisable() override;
    // The component tapped: it is chosen (tapped again, it is put down).
    void oneClick(const std::string& piece);
    // The place tapped: the chosen component goes there.
    void leftImage(int place);
    void submit();
    void Reset();
    // What lies on each place ("" for none).
    const std::vector<std::string>& Placed() const { return placed_; }
    // The last check's marks (true right), empty before the first submit.
    const std::vector<bool>& Marks() const { return marks_; }

  private:
    engine::GameObject* Bench() const;
    void Home(const std::string& piece);
    void Mark(int place, engine::Color c);
    void Lifted(const std::string& piece, bool on);
    std::vector<std::string> placed_;
    std::vector<bool> marks_;
    std::vector<engine::Vector3> homes_;
    bool fresh_ = true;
};

// A component or a symbol's place on the board: a tap tells the board.
class BoardPiece : public Lab::Thin<BoardPiece, engine::Behaviour, "BoardPiece"> {
  public:
    int place = -1;  // the place it is (-1: a component of the palette)
    void OnMouseDown() override;

  private:
    // The place the pointer's ray meets behind this component, -1 for none.
    int PlaceBehind() const;
};

}  // namespace effects_of_electric_current

namespace effects_of_electric_current {

// Of the symbols drawn on a layout's places ("" for an empty place), the one found repeated last
// (comparing each place with the later ones, first match), or "" when none repeats. Two empty
// places repeat the empty name, which marks nothing.
std::string RepeatedSymbol(const std::vector<std::string>& drawn);

// The circuit layout board of the designed circuit: after the circuit is closed, "Design" lays the
// board over the bench: a loop of wire with four places and three symbol tiles (a battery, a bulb,
// a switch). A tile tapped, then a place, draws that symbol there (upright on the loop's sides).
// Submit marks the places: each symbol may be used once; a repeated one turns red, a design
// without repeats turns green and brings "Next", which empties the board for another design.
class imageClick : public Lab::Thin<imageClick, engine::Behaviour, "imageClick"> {
  public:
    std::vector<std::string> symbols;  // the tiles' symbols, by name
    std::vector<std::string> places;   // the layout's places
    engine::Ref<engine::Button> designButton, SubmitButton, NextButton;
    engine::Ref<engine::GameObject> panel;
    std::string boardName = "LayoutBoard", keepName = "CircuitBoard";  // the board, and what it lies on
    std::string currentButton;  // the symbol chosen ("" for none)
    bool doonce = false;        // Next has been offered

    void OnEnable() override;
    void OnDisable() override;
    void onGameObjects();
    void oneClick(const std::string& tile);
    void leftImage(int place);
    void submit();
    void pressnext();
    // The circuit is closed: the board may be opened.
    void CircuitClosed();
    const std::vector<std::string>& Drawn() const { return drawn_; }

  private:
    engine::GameObject* Bench() const;
    void Draw(int place, const std::string& symbol);
    void Mark(int place, engine::Color c);
    std::vector<std::string> drawn_;
};

}  // namespace effects_of_electric_current
