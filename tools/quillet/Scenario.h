#pragma once
// A scenario script drives the app headless, one command a line:
//   wait SECONDS               run the frames of that many seconds of the scene
//   click PATH                 press and release the pointer on a screen element
//   press PATH                 press and release the pointer on a 3D object
//   type PATH TEXT             type into an input field (the whole rest of the line)
//   drag PATH TO               drag a screen element from its centre onto another's, or a 3D object
//                              from where it shows onto where another shows
//   drag PATH DX DY            press on a screen element or a 3D object, move DX, DY pixels, release
//   hold PATH SECONDS          press the pointer on a screen element, keep it down that many seconds of
//                              the scene, release (a pedal held down)
//   call PATH METHOD [ARG...]  call a declared method of a component of the object by name: the rest
//                              of the line is its argument, or one word a parameter for a method of
//                              several ("two words" in quotes are one)
//   key KEY                    press and release a key ("Escape", "Space", "A")
//   scroll NOTCHES             turn the mouse wheel where the pointer is (positive: away from the
//                              student, as a zoom in), a notch a frame; a notch goes as far as a
//                              notch of a mouse's wheel in the window
//   dump                       print the visible texts and the open windows
//   expect TEXT                fail unless a visible text contains TEXT
//   until TEXT [SECONDS]       run until a visible text contains TEXT (default limit 30 s of the scene)
//   while TEXT [SECONDS]       run while a visible text contains TEXT (a progress panel a student
//                              waits out; the same limit)
//   legible                    fail unless the window's frame is legible (not checked headless)
//   shot FILE.png              write a picture of the window's frame (not taken headless)
// A PATH (and drag's TO) may be written in double quotes ("Lab/Dough_F 1/Dough"), so that the words
// after it can follow a name with spaces; unquoted, click and press take the whole rest of the line
// and the other commands the first word. Blank lines and lines starting with '#' are skipped.
// Seconds are the scene's: the frames of that many seconds at the frame step, not the clock's, so a
// slow (loaded) machine runs a walk as far as a fast one.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Player;
}

namespace quillet {

struct ScenarioLine {
    int number = 0;
    std::string command;
    std::vector<std::string> words;  // after the command
    std::string rest;                // everything after the command
    std::string path;                // the object path: quoted, or the first word
    std::string afterPath;           // what follows the path, trimmed
    bool quoted = false;             // the path was written in quotes
    std::string error;               // a malformed line (an unclosed quote)
};

struct ScenarioResult {
    bool ok = true;
    std::string error;
};

std::vector<ScenarioLine> ParseScenario(const std::string& text);

// What a student sees: every visible text, and the windows that are open.
void DumpView(std::ostream& out);
std::vector<std::string> VisibleTexts();

ScenarioResult RunScenario(engine::Player& player, const std::vector<ScenarioLine>& lines, std::ostream& out,
                           float frameStep);

// Pointer and key drivers the scenario uses; the input service installs them.
struct ScenarioDrivers {
    std::function<bool(const std::string& path, std::string& error)> click;
    std::function<bool(const std::string& path, std::string& error)> press;
    // A click on a control a student sees greyed out: it must be disabled, and nothing follows.
    std::function<bool(const std::string& path, std::string& error)> clickDisabled;
    // Opens a drop-down by a click and picks the option whose text is `option`, as a student does.
    std::function<bool(const std::string& path, const std::string& option, std::string& error)> choose;
    std::function<bool(const std::string& path, const std::string& text, std::string& error)> type;
    std::function<bool(const std::string& path, const std::string& onto, std::string& error)> drag;
    std::function<bool(const std::string& path, float dx, float dy, std::string& error)> dragBy;
    std::function<bool(const std::string& key, std::string& error)> key;
    std::function<bool(float notches, std::string& error)> scroll;
    // Presses on the element, runs `whileHeld` with the pointer down, then releases.
    std::function<bool(const std::string& path, const std::function<void()>& whileHeld, std::string& error)> hold;
};
ScenarioDrivers& Drivers();
// Puts the engine's headless pointer, field and key drivers behind the commands.
void InstallDrivers();

}  // namespace quillet
