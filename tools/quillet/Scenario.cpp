/*
 * Turns a scenario script into a list of lines and plays them one after the other on the engine's
 * player. ParseScenario cuts up the text without judging it: a malformed line carries its error
 * along, and RunScenario reports it when it gets there. Waiting commands step the player here,
 * while pointer, key and field commands go through the shared table of Drivers(), which must be
 * filled before the run. Checks read the texts that are visible at that moment. The first line
 * that fails ends the run with its number and reason.
 */
#include "Scenario.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "engine/assets/Picture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/player/Player.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowFrontEnd.h"

namespace quillet {

using engine::GameObject;

// One table for the whole program, made on the first call, so that what InstallDrivers puts in is
// what RunScenario finds. Its functions start out empty.
ScenarioDrivers& Drivers() {
    static ScenarioDrivers d;
    return d;
}

namespace {

// Takes blanks and tabs off both ends and keeps those inside; a string of blanks gives an empty
// one. For "  a b " a is 2 and b is 4, so three characters from 2 on are kept.
std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Two numbers and nothing else: a drag by pixels rather than onto a target.
bool ByPixels(const std::string& rest, float& dx, float& dy) {
    // The second read must fail for the answer to be yes: "40 -10" is a movement, "40 -10 x" is
    // not, and "Lab/Slot" fails at the first number. The values in dx and dy count only when this
    // returns true.
    std::istringstream by(rest);
    std::string more;
    return static_cast<bool>(by >> dx >> dy) && !(by >> more);
}

void SplitPath(ScenarioLine& l) {
    // Commands not named here keep an empty path and work from words or rest. A new command that
    // takes a path has to be added to this list.
    if (l.command != "click" && l.command != "press" && l.command != "type" && l.command != "call" &&
        l.command != "drag" && l.command != "hold" && l.command != "click-disabled" && l.command != "choose")
        return;
    if (!l.rest.empty() && l.rest[0] == '"') {
        size_t close = l.rest.find('"', 1);
        if (close == std::string::npos) {
            l.error = "the quoted path has no closing quote";
            return;
        }
        l.quoted = true;
        // For "Lab/Dough 1" in quotes the closing quote is at 12, so the 11 characters from 1 on
        // are the path. What follows the quote is trimmed, with or without a blank between.
        l.path = l.rest.substr(1, close - 1);
        l.afterPath = Trimmed(l.rest.substr(close + 1));
        if (l.path.empty()) l.error = "the quoted path is empty";
        return;
    }
    // Without quotes the path ends at the first blank. With no blank at all, end is npos: substr
    // then takes the whole rest as the path, and afterPath has to be set to empty separately.
    size_t end = l.rest.find_first_of(" \t");
    l.path = l.rest.substr(0, end);
    l.afterPath = end == std::string::npos ? std::string() : Trimmed(l.rest.substr(end));
}

constexpr char kSmallLetters[] = "small-letters";

// Splits on blanks; a word in double quotes may hold blanks. False for an unclosed quote.
bool SplitWords(const std::string& s, std::vector<std::string>& out) {
    // A quote counts only at the start of a word: one "two words" gives two words, and "" gives an
    // empty one. In a"b c" the quotes are plain characters, so it splits at the blank. On false,
    // out may already hold the words before the open quote.
    size_t i = 0;
    while (true) {
        i = s.find_first_not_of(" \t", i);
        if (i == std::string::npos) return true;
        if (s[i] == '"') {
            size_t close = s.find('"', i + 1);
            if (close == std::string::npos) return false;
            out.push_back(s.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t end = s.find_first_of(" \t", i);
            out.push_back(s.substr(i, end == std::string::npos ? std::string::npos : end - i));
            // At the last word end is npos, and the search at the top of the loop then finds
            // nothing and returns true.
            i = end;
        }
    }
}

}  // namespace

std::vector<ScenarioLine> ParseScenario(const std::string& text) {
    std::vector<ScenarioLine> out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so the number in an error message
        // is the line's number in the script.
        ++n;
        // Scripts with Windows line endings leave a carriage return here, which would otherwise
        // become part of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        ScenarioLine l;
        l.number = n;
        // These words are split at blanks without regard to quotes. Commands that allow quoted
        // words go back to rest or afterPath and use SplitWords.
        std::istringstream words(line.substr(start));
        words >> l.command;
        std::string w;
        while (words >> w) l.words.push_back(w);
        size_t cmdEnd = line.find_first_of(" \t", start);
        if (cmdEnd != std::string::npos) {
            size_t restStart = line.find_first_not_of(" \t", cmdEnd);
            // The text keeps its inner spacing and what trails it; just the blanks before it are
            // dropped.
            if (restStart != std::string::npos) l.rest = line.substr(restStart);
        }
        // Has to come after command and rest are set, as it works from both.
        SplitPath(l);
        out.push_back(std::move(l));
    }
    return out;
}

namespace {

// A text-like component is any registered component with a "text" field.
bool TextOf(const engine::Component* c, std::string& text) {
    // Reads the field through the type registry, so this code needs no knowledge of the
    // component's class. An unregistered type, a missing field or a value that is not a string
    // returns false and leaves text alone.
    const engine::TypeInfo* t = engine::TypeRegistry::Get().TypeOf(c);
    if (!t) return false;
    const engine::FieldInfo* f = t->FindField("text");
    if (!f) return false;
    engine::WriteContext ctx;
    // The writer wants a way to write object references. A plain string holds none, so an empty
    // value will do.
    ctx.refOf = [](const engine::Object*) { return engine::Json(); };
    engine::Json j = f->write(c, ctx);
    if (!j.is_string()) return false;
    text = j.get<std::string>();
    return true;
}

bool Visible(const engine::Component* c) {
    // Covers the component and its object; the loop below adds the canvas groups from its own
    // object up to the root.
    if (!c->isActiveAndEnabled()) return false;
    // A canvas group faded to nothing hides what it holds.
    for (engine::Transform* t = c->transform(); t; t = t->parent()) {
        if (auto* g = t->gameObject()->GetComponent("CanvasGroup")) {
            const engine::TypeInfo* ti = engine::TypeRegistry::Get().TypeOf(g);
            if (const engine::FieldInfo* a = ti ? ti->FindField("alpha") : nullptr) {
                engine::WriteContext ctx;
                ctx.refOf = [](const engine::Object*) { return engine::Json(); };
                engine::Json v = a->write(g, ctx);
                // The small threshold takes a fade that stops just short of zero as finished.
                // Groups are judged one by one; their alphas are not multiplied.
                if (v.is_number() && v.get<float>() <= 0.001f) return false;
            }
        }
    }
    return true;
}

// Waits count the scene's own seconds: the frames of that many seconds at the scenario's frame step,
// however long the machine takes to step and draw them. On a loaded machine a windowed run then
// sees the lab go on exactly as far as an idle one does, only later; with --fast (virtual real time)
// the clock and the frames agree anyway.
long FramesOf(float seconds, float frameStep) {
    // Written as a negated comparison so that NaN gives no frames too, along with zero and
    // negative values.
    if (!(seconds > 0) || !(frameStep > 0)) return 0;
    // Rounds up, so part of a frame costs a whole one: 0.03 s at a step of 0.02 runs 2. The small
    // subtraction absorbs float error: 0.02 as a float is slightly too small, 0.5 s divided by it
    // comes to just above 25, and without the subtraction that would run 26 frames.
    return static_cast<long>(std::ceil(static_cast<double>(seconds) / frameStep - 1e-4));
}

void RunSceneSeconds(engine::Player& player, float seconds, float frameStep) {
    // Ends early once the app asks to quit, since further frames would run an app that is closing.
    for (long i = FramesOf(seconds, frameStep); i > 0 && !player.quitRequested(); --i) player.Step(frameStep);
}

bool RunSceneSecondsUntil(engine::Player& player, const std::function<bool()>& condition, float limit,
                          float frameStep) {
    // The condition is tested before a frame is stepped, so one that already holds costs no
    // frames, and a limit of zero is a plain test. A limit of 0.5 s at 0.02 steps at most 25
    // frames, with a test after the last one as well.
    for (long left = FramesOf(limit, frameStep); !condition(); --left) {
        if (left <= 0 || player.quitRequested()) return condition();
        player.Step(frameStep);
    }
    return true;
}

}  // namespace

// An entry reads path, colon, text, and that whole string is what expect, until and while search
// in.
std::vector<std::string> VisibleTexts() {
    // Screen and 3D texts as the UI draws them; then any other component with a text (formula boards).
    std::vector<std::string> out;
    for (auto& t : engine::UiTestDriver::VisibleTexts())
        if (!t.text.empty()) out.push_back(t.path + ": " + t.text);
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            for (auto& c : go->components()) {
                // Texts of this type come from the UI driver's list above; without the skip they
                // would be listed twice.
                if (dynamic_cast<engine::Text*>(c.get())) continue;
                std::string text;
                if (TextOf(c.get(), text) && Visible(c.get()) && !text.empty())
                    out.push_back(go->transform()->GetPath() + ": " + text);
            }
        },
        false);
    return out;
}

void DumpView(std::ostream& out) {
    out << "--- at " << std::fixed << std::setprecision(2) << engine::Time::realtimeSinceStartup
        << " s, scene " << engine::SceneManager::GetActiveScene().name << " ---\n";
    for (auto& t : VisibleTexts()) out << "text " << t << "\n";
    // Windows: the active children of each canvas.
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            auto* canvas = go->GetComponent("Canvas");
            if (!canvas || !canvas->isActiveAndEnabled()) return;
            // Only direct children of a canvas count as windows; what lies deeper belongs to one
            // of them.
            for (engine::Transform* child : go->transform()->children())
                if (child->gameObject()->activeInHierarchy()) out << "window " << child->GetPath() << "\n";
        },
        false);
    // Flushed so that the dump is out before the next command runs, even if that one ends the
    // program.
    out.flush();
}

// Runs the lines in order and stops at the first failure. Earlier lines have taken effect by then,
// and nothing is rolled back. The player must be the current one for the drivers' own frames to
// reach it.
ScenarioResult RunScenario(engine::Player& player, const std::vector<ScenarioLine>& lines, std::ostream& out,
                           float frameStep) {
    auto fail = [](const ScenarioLine& l, const std::string& msg) {
        return ScenarioResult{false,
                              "scenario line " + std::to_string(l.number) + " (" + l.command + "): " + msg};
    };
    // Collects the texts afresh at each call, which is what lets until and while notice a change
    // from one frame to the next.
    auto anyTextContains = [](const std::string& s) {
        for (auto& t : VisibleTexts())
            if (t.find(s) != std::string::npos) return true;
        return false;
    };
    for (const ScenarioLine& l : lines) {
        std::string error;
        if (l.command == "wait") {
            float s = 0;
            try {
                // A bare wait runs no frames. A word that does not begin with a number makes stof
                // throw, which becomes the line's error.
                s = l.words.empty() ? 0.f : std::stof(l.words[0]);
            } catch (...) {
                return fail(l, "not a number of seconds");
            }
            RunSceneSeconds(player, s, frameStep);
        } else if (l.command == "dump") {
            DumpView(out);
        } else if (!l.error.empty()) {
            // Parse errors are raised here, ahead of the commands that use a path, so those need
            // not look at l.error themselves.
            return fail(l, l.error);
        } else if (l.command == "call") {
            // The method is the first word after the path; the argument is the rest of the line.
            size_t end = l.afterPath.find_first_of(" \t");
            // For "SetLevel 3 4" after the path, the method is SetLevel and the argument "3 4".
            // Whether that is one argument or two is settled below by what the components declare.
            std::string method = l.afterPath.substr(0, end);
            std::string arg = end == std::string::npos ? std::string() : Trimmed(l.afterPath.substr(end));
            if (l.path.empty() || method.empty()) return fail(l, "needs an object path and a method");
            GameObject* go = GameObject::Find(l.path);
            if (!go) return fail(l, "no active object '" + l.path + "'");
            // A method of several parameters takes one word each (a word in quotes may hold spaces),
            // on every component that declares it, as a scene's listener with "arguments" calls it.
            std::vector<engine::Component*> several;
            size_t arity = 0;
            for (auto& c : go->components())
                if (const engine::TypeInfo* t = engine::TypeRegistry::Get().TypeOf(c.get()))
                    if (const engine::MethodInfo* m = t->FindMethod(method); m && m->TakesSeveral()) {
                        several.push_back(c.get());
                        arity = m->params.size();
                    }
            if (several.empty()) {
                // Used when no component declares the method with several parameters; the rest of
                // the line then goes as one argument. With nothing written, an empty Arg is sent
                // rather than an empty string.
                go->SendMessage(method, arg.empty() ? engine::Arg() : engine::Arg(arg));
            } else {
                std::vector<std::string> words;
                if (!SplitWords(arg, words)) return fail(l, "an argument's quote is not closed");
                // The count is checked before the first call, so a line with too few or too many
                // words changes nothing.
                if (words.size() != arity)
                    return fail(l, "'" + method + "' takes " + std::to_string(arity) + " arguments, not " +
                                       std::to_string(words.size()));
                std::vector<engine::Arg> args(words.begin(), words.end());
                for (engine::Component* c : several)
                    if (!engine::CallMethodWithArgs(c, method, args))
                        return fail(l, "'" + method + "' cannot take " + arg);
            }
            // One frame lets the effects of the call show before the next line looks at the
            // screen.
            player.Step(frameStep);
        } else if (l.command == "click" || l.command == "press" || l.command == "click-disabled") {
            if (l.path.empty()) return fail(l, "needs an object path");
            // Nothing can follow a quoted path in these commands, so leftover words are taken as a
            // mistake in the script instead of being dropped.
            if (l.quoted && !l.afterPath.empty()) return fail(l, "takes nothing after the quoted path");
            auto& driver = l.command == "click"   ? Drivers().click
                           : l.command == "press" ? Drivers().press
                                                  : Drivers().clickDisabled;
            // Calling an empty std::function would throw; the test turns a missing driver into an
            // ordinary failure of the line.
            if (!driver) return fail(l, "no pointer driver in this build");
            // Without quotes the whole rest is the path, so "click Lab/Dough 1" finds a name with
            // a blank in it. l.path would hold just "Lab/Dough".
            if (!driver(l.quoted ? l.path : l.rest, error)) return fail(l, error);
        } else if (l.command == "choose") {
            std::vector<std::string> option;
            if (!SplitWords(l.afterPath, option)) return fail(l, "the quoted option has no closing quote");
            if (l.path.empty() || option.size() != 1)
                return fail(l, "needs a drop-down's path and one option (quoted when it has spaces)");
            if (!Drivers().choose) return fail(l, "no pointer driver in this build");
            if (!Drivers().choose(l.path, option[0], error)) return fail(l, error);
        } else if (l.command == "type") {
            if (l.path.empty()) return fail(l, "needs an object path and a text");
            if (!Drivers().type) return fail(l, "no input-field driver in this build");
            if (!Drivers().type(l.path, l.afterPath, error)) return fail(l, error);
        } else if (float dx = 0, dy = 0; l.command == "drag" && ByPixels(l.afterPath, dx, dy)) {
            // How far the pointer moves, in pixels: right and up.
            if (l.path.empty()) return fail(l, "needs an object path");
            if (!Drivers().dragBy) return fail(l, "no pointer driver in this build");
            if (!Drivers().dragBy(l.path, dx, dy, error)) return fail(l, error);
        } else if (l.command == "drag") {
            // Reached when the words after the path are not two bare numbers. A target whose name
            // is two numbers can still be given in quotes, as the quote makes ByPixels fail.
            std::vector<std::string> onto;
            if (!SplitWords(l.afterPath, onto)) return fail(l, "the quoted target has no closing quote");
            if (l.path.empty() || onto.size() != 1) return fail(l, "needs an object path and a target path");
            if (!Drivers().drag) return fail(l, "no pointer driver in this build");
            if (!Drivers().drag(l.path, onto[0], error)) return fail(l, error);
        } else if (l.command == "hold") {
            float s = 0;
            try {
                // With no seconds given afterPath is empty and stof throws, so a missing number
                // and a wrong one give the same message.
                s = std::stof(l.afterPath);
            } catch (...) {
                return fail(l, "needs an object path and a number of seconds");
            }
            if (l.path.empty() || s <= 0) return fail(l, "needs an object path and a number of seconds");
            if (!Drivers().hold) return fail(l, "no pointer driver in this build");
            // The driver calls this back between press and release, so the held time runs at the
            // scenario's frame step like a wait does.
            if (!Drivers().hold(l.path, [&] { RunSceneSeconds(player, s, frameStep); }, error)) return fail(l, error);
        } else if (l.command == "key") {
            if (l.words.empty()) return fail(l, "needs a key name");
            if (!Drivers().key) return fail(l, "no key driver in this build");
            if (!Drivers().key(l.words[0], error)) return fail(l, error);
        } else if (l.command == "scroll") {
            float notches = 0;
            try {
                // A missing word, extra words and an unreadable number all leave notches at 0, and
                // the one test below reports them together with a written 0.
                notches = l.words.size() == 1 ? std::stof(l.words[0]) : 0.f;
            } catch (...) {
            }
            if (notches == 0) return fail(l, "needs a number of notches");
            if (!Drivers().scroll) return fail(l, "no wheel driver in this build");
            if (!Drivers().scroll(notches, error)) return fail(l, error);
        } else if (l.command == "legible") {
            // Needs the drawn frame: headless there is nothing to look at. "legible small-letters
            // PATH..." leaves out the letter height of the texts at or below those paths, still to be
            // made larger (scripts/check_scenarios.py lists each such line with its reason).
            std::vector<std::string> small;
            if (!l.rest.empty()) {
                if (!SplitWords(l.rest, small)) return fail(l, "the quoted path has no closing quote");
                // The keyword needs at least one path after it. A path without the keyword is
                // refused too, so a line cannot leave texts out by accident.
                if (small.size() < 2 || small[0] != kSmallLetters)
                    return fail(l, std::string("takes nothing, or ") + kSmallLetters +
                                       " and the paths it leaves out");
                small.erase(small.begin());
            }
            // The result has three cases: no value means there is no window to look at, an empty
            // list means legible, and otherwise the list holds the problems.
            auto problems = engine::window::LegibilityProblems();
            if (problems) {
                auto leftOut = [&](const std::string& p) {
                    // Problems of other kinds stay in the list even for a path that was named,
                    // since the exception is for letter height alone.
                    if (p.find(" has letters ") == std::string::npos) return false;
                    for (const std::string& path : small)
                        if (p.find("(" + path + ")") != std::string::npos ||
                            p.find("(" + path + "/") != std::string::npos)
                            return true;
                    return false;
                };
                std::erase_if(*problems, leftOut);
            }
            if (!problems) {
                out << "legible: not checked (no window)\n";
            } else if (!problems->empty()) {
                // The problems are gathered into one message, so a single run shows everything
                // there is to mend on this screen.
                std::string all;
                for (const std::string& p : *problems) all += "\n  " + p;
                return fail(l, "the screen is not legible at " + std::to_string(engine::Screen::width()) +
                                   " x " + std::to_string(engine::Screen::height()) + ":" + all);
            } else {
                out << "legible at " << engine::Screen::width() << " x " << engine::Screen::height() << "\n";
            }
        } else if (l.command == "shot") {
            // A picture of the window as the walk has it now (a lab's README shot, taken in the app):
            // headless there is nothing drawn, and the walk goes on.
            if (l.rest.empty()) return fail(l, "needs the PNG file to write");
            auto frame = engine::window::Capture();
            if (!frame) {
                out << "shot: not taken (no window)\n";
            } else {
                const std::vector<uint8_t> png = engine::Picture::EncodePng(*frame);
                // An empty result means the picture could not be encoded; the || then skips the
                // write, and both cases fail the line.
                if (png.empty() ||
                    !engine::WriteFileAtomic(l.rest, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
                    return fail(l, "the shot could not be written to " + l.rest);
                out << "shot written to " << l.rest << "\n";
            }
        } else if (l.command == "expect") {
            // Looks once and runs no frames. A text that is still to come needs until.
            if (!anyTextContains(l.rest)) return fail(l, "no visible text contains \"" + l.rest + "\"");
        } else if (l.command == "until" || l.command == "while") {
            std::string text = l.rest;
            float limit = 30.f;
            if (!l.words.empty()) {
                try {
                    size_t used = 0;
                    float v = std::stof(l.words.back(), &used);
                    // The last word is a limit only if it is a number to its end and other words
                    // stand before it. "until Score 5 10" waits 10 s for "Score 5"; "until 100"
                    // looks for the text 100; and in "until Part 3D" stof stops after the 3, so 3D
                    // stays in the text.
                    if (used == l.words.back().size() && l.words.size() > 1) {
                        limit = v;
                        // Cut from rest rather than joined from words, which keeps the spacing
                        // inside the text. The search runs from the end because the same number
                        // may also occur earlier in it.
                        text = l.rest.substr(0, l.rest.rfind(l.words.back()));
                        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
                    }
                } catch (...) {
                }
            }
            const bool until = l.command == "until";
            // One condition serves both commands: until waits for the text to be there, while
            // waits for it to be gone. If the app quits first, the line passes only if the
            // condition holds at that point.
            if (!RunSceneSecondsUntil(
                    player, [&] { return anyTextContains(text) == until; }, limit, frameStep))
                return fail(l, (until ? "no visible text contained \"" : "a visible text still contained \"") + text +
                                   "\" after " + std::to_string(limit) + " s");
        } else {
            return fail(l, "unknown command");
        }
        // An app that asked to quit ends the walk without an error, and the lines after this one
        // are not run.
        if (player.quitRequested()) break;
    }
    return {};
}

}  // namespace quillet
