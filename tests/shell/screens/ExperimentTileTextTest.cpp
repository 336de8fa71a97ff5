// The texts of an experiment tile: title, topics and description stand one under another by the
// lines each takes, and a text too long for the tile is cut at a line end with "…", never drawn
// over its neighbour or past the tile's edge.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../AppScene.h"
#include "engine/ui/TextMeasure.h"

namespace {

using engine::Prefs;
using shelltest::AppScene;

// A tile is found by adding "/" and the experiment's title to this path, so each case below needs
// a title of its own.
constexpr const char* kList = "PhysicsScreen/UICanvas/ViewContent/ScrollView/Viewport/Content";
// Three bytes in UTF-8. The cut checks count bytes, not characters, so they take three off the end
// of a shown text.
const std::string kEllipsis = "\xE2\x80\xA6";

// Splits at whitespace. Runs of spaces count as one break, and a blank text gives no words, hence
// no lines in LinesAt.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The lines a text takes in a box of `width`, words wrapped whole.
int LinesAt(const engine::Text& t, float width) {
    const bool bold = t.fontStyle == engine::FontStyle::Bold;
    int lines = 0;
    std::string line;
    for (const std::string& w : Words(t.text)) {
        std::string longer = line.empty() ? w : line + " " + w;
        // A word opens a new line only if the current one already holds something, so a word wider
        // than the box stands alone without an empty line before it. With width 100, a space of 5
        // and words of 60, 30 and 50, the first two make 95 and stay together. The third would
        // make 150, so it wraps and the result is 2.
        if (!line.empty() && engine::TextMeasure::Width(longer, t.fontSize, bold) > width) {
            ++lines;
            line = w;
        } else {
            line = longer;
        }
    }
    // The loop counts a line only when the next one starts, so the last line is added here.
    return lines + (line.empty() ? 0 : 1);
}

// The y axis runs upwards from the tile's middle, so top is the larger number and half the tile's
// height is its edge.
struct Span {
    std::string name;
    float top, bottom;  // the tile's y, upwards
};

// Where a text's lines stand in the tile: its box's height if they fit it, more if they run over.
Span Drawn(engine::GameObject* tile, const std::string& box, const std::string& name) {
    auto* rect = dynamic_cast<engine::RectTransform*>(tile->transform()->Find(box));
    // The text may sit on the box itself or below it, as with ScrollArea, whose text is in
    // TextContainer.
    auto* text = rect->gameObject()->GetComponentInChildren<engine::Text>(true);
    const float needed = LinesAt(*text, rect->sizeDelta.x) * engine::TextMeasure::LineHeight(text->fontSize);
    // Takes the position as the box's middle and sizeDelta as its full size, so it counts on a
    // centred pivot and anchors that do not stretch.
    const float top = rect->anchoredPosition.y + rect->sizeDelta.y / 2;
    const float middle = rect->anchoredPosition.y;
    // Centred text runs over its box both ways, other text only downwards. For a 40 high box at 0
    // with 60 of lines, centred text spans 30 to -30, the rest 20 to -40.
    if (text->alignment == engine::TextAnchor::MiddleCenter) return {name, middle + needed / 2, middle - needed / 2};
    return {name, top, top - std::max(needed, 0.f)};
}

// The three texts go into the JSON unescaped, so they must not hold a double quote or a backslash.
std::string UseCase(const std::string& title, const std::string& topics, const std::string& description) {
    return R"({"Module": ")" + title + R"(", "Topics": ")" + topics + R"(", "Description": ")" + description +
           R"(", "Version": "1", "AndroidUrl": "http://127.0.0.1:9/files/bundles/lab.bundle", "IconUrl": "",
           "SimulationImageUrl": "", "ComingSoonText": null, "UseCaseQuestions": []})";
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (out.empty() ? "" : " ") + s;
    return out;
}

TEST(ExperimentTiles, TextsStandOneUnderAnotherInsideTheTileAndALongOneEndsWithAnEllipsis) {
    const std::string longTitle = "Focal Length of Concave and Convex Mirrors and of Thin Convex Lenses Found";
    const std::string longTopics = Repeat("Ohm's law, the V-I curve of a wire, resistance,", 4);
    const std::string longDescription =
        Repeat("Set out a battery, an ammeter and a voltmeter, turn their terminals the right way.", 8);
    struct Case {
        std::string title, topics, description;
        // One flag for the whole tile. Four copies of the topics count as uncut beside a short
        // title and description; the "Gas Laws" case has 3 x 4 = 12 copies, and there the topics
        // are the text expected to be cut.
        bool cut;  // some text is too long for the room the tile has for it
    } cases[] = {
        {longTitle, longTopics, longDescription, true},
        {"Current Electricity", longTopics, "Close the key.", false},
        {"Gas Laws", Repeat(longTopics, 3), "Close the key.", true},
        {"DC Motor", "Force on a current", "Seat the battery and watch the coil turn.", false},
    };
    AppScene app;
    engine::GameObject* screen = AppScene::Obj("PhysicsScreen");
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    app.world.Step();
    std::string list;
    for (const Case& c : cases)
        list += (list.empty() ? "" : ",") + UseCase(c.title, c.topics, c.description);
    // The tiles are built from these values when the screen is shown, so both must be stored
    // before Show().
    Prefs::SetString("moduleDetails", "[" + list + "]");
    Prefs::SetString("selectedSubject", "9-Physics");
    ASSERT_NE(shell::PhysicsScreen::instance.get(), nullptr);
    shell::PhysicsScreen::instance->Show();
    app.world.Step();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The tile's object keeps the full title as its name, even where the title drawn on it is
        // cut.
        engine::GameObject* tile = AppScene::Obj(std::string(kList) + "/" + c.title);
        ASSERT_NE(tile, nullptr);
        auto* frame = dynamic_cast<engine::RectTransform*>(tile->transform());
        auto* icon = dynamic_cast<engine::RectTransform*>(tile->transform()->Find("Icon"));
        // The order is from top to bottom: the loop compares each span with the one before it.
        const Span spans[] = {
            {"icon", icon->anchoredPosition.y + icon->sizeDelta.y / 2, icon->anchoredPosition.y - icon->sizeDelta.y / 2},
            Drawn(tile, "UseCaseName", "title"),
            Drawn(tile, "UseCaseTopics", "topics"),
            Drawn(tile, "ScrollArea", "description"),
        };
        for (size_t i = 0; i < std::size(spans); ++i) {
            EXPECT_LE(spans[i].top, frame->sizeDelta.y / 2) << spans[i].name << " leaves the tile's top";
            EXPECT_GE(spans[i].bottom, -frame->sizeDelta.y / 2) << spans[i].name << " leaves the tile's bottom";
            if (i > 0) {
                // With y upwards, a text's top must be at or below the bottom of the one above it.
                // Touching is allowed.
                EXPECT_LE(spans[i].top, spans[i - 1].bottom)
                    << spans[i].name << " runs over " << spans[i - 1].name;
            }
        }
        // The description is drawn only inside its box: its lines must all fit it.
        auto* area = dynamic_cast<engine::RectTransform*>(tile->transform()->Find("ScrollArea"));
        EXPECT_GE(area->anchoredPosition.y - area->sizeDelta.y / 2 + 0.01f, spans[3].bottom)
            << "the description's last line is cut through by its box";

        // A cut text ends at a word of its own with "…".
        const std::pair<const char*, std::string> texts[] = {
            {"UseCaseName", c.title},
            {"UseCaseTopics", "Topics : " + c.topics}, {"ScrollArea/TextContainer", c.description}};
        bool anyCut = false;
        for (const auto& [path, full] : texts) {
            const std::string shown = tile->transform()->Find(path)->gameObject()
                                          ->GetComponentInChildren<engine::Text>(true)->text;
            if (shown == full) continue;
            anyCut = true;
            // Stops the test here, as the subtraction below would wrap round for a shorter text
            // and substr would throw.
            ASSERT_GE(shown.size(), kEllipsis.size()) << path;
            EXPECT_EQ(shown.substr(shown.size() - kEllipsis.size()), kEllipsis) << path << ": " << shown;
            const std::string kept = shown.substr(0, shown.size() - kEllipsis.size());
            // rfind from position 0 matches only at the start, so this asks whether the kept part
            // is a prefix of the full text.
            EXPECT_EQ(full.rfind(kept, 0), 0u) << path << " is not cut from its own text: " << shown;
            // The first dropped character must be the space after a whole word. "Ohm's law, the"
            // passes; "Ohm's law, th" fails on the "e", and a space kept before the "…" fails on
            // the next word's first letter.
            EXPECT_TRUE(full.size() > kept.size() && full[kept.size()] == ' ')
                << path << " is cut inside a word: " << shown;
        }
        EXPECT_EQ(anyCut, c.cut);
    }
}

}  // namespace
