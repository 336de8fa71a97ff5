#include "engine/window/Legibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

namespace engine::window {

namespace {

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Empty(Rect r) { return r.width < 1.f || r.height < 1.f; }

bool Contains(Rect r, float x, float y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

// Where the boxes drawn over a point are together at least 97% opaque, a student sees only them
// there: what comes through is a ghost (a letter at most about 1.07:1 against its background), not
// something to read. Up to that, what lies under them is seen through them and judged so.
constexpr float kHiddenFrom = 0.97f;
bool Hidden(float through) { return 1 - through >= kHiddenFrom - 1e-4f; }

// What the boxes of colour drawn after an element over one of its points make of it, blended one
// over the other as the window draws them: the share of the element's colour that comes through
// and the colour they add.
struct Over {
    float through = 1;
    Color added{0, 0, 0, 0};
    const DrawnCover* most = nullptr;  // the most opaque of them
};

// The covers in drawing order (the record notes them so; a hand-made one may not).
std::vector<const DrawnCover*> InDrawingOrder(const FrameRecord& record) {
    std::vector<const DrawnCover*> out;
    for (const DrawnCover& c : record.covers) out.push_back(&c);
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawnCover* a, const DrawnCover* b) { return a->order < b->order; });
    return out;
}

Over OverAt(float x, float y, size_t order, const std::vector<const DrawnCover*>& covers) {
    Over o;
    for (const DrawnCover* c : covers) {
        if (c->order <= order || !Contains(Intersect(c->box, c->clip), x, y)) continue;
        const float a = std::clamp(c->color.a, 0.f, 1.f);
        o.added = Color(o.added.r * (1 - a) + c->color.r * a, o.added.g * (1 - a) + c->color.g * a,
                        o.added.b * (1 - a) + c->color.b * a, 1);
        o.through *= 1 - a;
        if (!o.most || a > o.most->color.a) o.most = c;
    }
    return o;
}

// The points of a box the check looks at: a grid of 12 x 12, at the middles of its cells.
template <typename Each>
void ForEachPoint(Rect box, Each&& each) {
    const int steps = 12;
    for (int i = 0; i < steps; ++i)
        for (int j = 0; j < steps; ++j)
            each(box.x + box.width * (static_cast<float>(i) + 0.5f) / steps,
                 box.y + box.height * (static_cast<float>(j) + 0.5f) / steps);
}

// Some of the box shows through what is drawn over it.
bool Shows(Rect box, size_t order, const std::vector<const DrawnCover*>& covers) {
    bool shows = false;
    ForEachPoint(box,
                 [&](float x, float y) { shows = shows || !Hidden(OverAt(x, y, order, covers).through); });
    return shows;
}

// Half a pixel of slack: boxes of laid-out elements land on fractions of a pixel.
bool PartlyOutside(Rect box, Rect window) {
    return box.x < window.x - 0.5f || box.y < window.y - 0.5f ||
           box.x + box.width > window.x + window.width + 0.5f ||
           box.y + box.height > window.y + window.height + 0.5f;
}

std::string Ratio(float r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f:1", r);
    return buf;
}

// The contrast most of the text's background gives where the text shows (four in five of those
// points do at least as well), so one stray pixel of a neighbour neither fails nor passes a text;
// none when nothing of it shows. `behind` is the finished frame without letters, so at each point
// the text's background is what the student sees there, and a letter is the text's colour blended
// over it after passing through whatever is drawn over it:
//   seen letter = a (through T + added) + (1 - a) behind.
struct Contrast {
    float ratio = 0;
    const DrawnCover* over = nullptr;  // the most opaque of what is drawn over the text, if any
};
std::optional<Contrast> TextContrast(const DrawnText& t, Rect seen, const Texture2D& behind,
                                     const std::vector<const DrawnCover*>& covers) {
    std::vector<float> ratios;
    Contrast out;
    const float a = std::clamp(t.color.a, 0.f, 1.f);
    ForEachPoint(seen, [&](float x, float y) {
        const Over over = OverAt(x, y, t.order, covers);
        if (Hidden(over.through)) return;
        if (over.most && (!out.over || over.most->color.a > out.over->color.a)) out.over = over.most;
        auto p = behind.GetPixel(static_cast<int>(x), static_cast<int>(y));
        Color bg(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1.f);
        auto letter = [&](float c, float added, float b) {
            return a * (over.through * c + added) + (1 - a) * b;
        };
        Color fg(letter(t.color.r, over.added.r, bg.r), letter(t.color.g, over.added.g, bg.g),
                 letter(t.color.b, over.added.b, bg.b), 1.f);
        ratios.push_back(ContrastRatio(fg, bg));
    });
    if (ratios.empty()) return std::nullopt;
    std::sort(ratios.begin(), ratios.end());
    out.ratio = ratios[ratios.size() / 5];
    return out;
}

GameObject* ControlOf(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* s = t->gameObject()->GetComponent<Selectable>(); s && s->isActiveAndEnabled())
            return t->gameObject();
    return nullptr;
}

// A click at the point reaches both: going down from the topmost element, each of the two is met
// before anything that is part of neither control stops the click.
bool BothTakeClickAt(Vector2 p, GameObject* a, GameObject* b, const HitsAt& hitsAt) {
    bool seenA = false, seenB = false;
    for (GameObject* hit : hitsAt(p)) {
        GameObject* owner = ControlOf(hit);
        if (!owner) break;
        seenA |= owner == a;
        seenB |= owner == b;
        if (owner != a && owner != b) break;
    }
    return seenA && seenB;
}

}  // namespace

float LeastLetterHeight(float width) {
    return std::max(kLeastLetterHeightNarrow,
                    kLeastLetterHeight * std::min(1.f, width / kLeastLetterHeightAt));
}

float ContrastRatio(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<std::string> LegibilityProblems(const FrameRecord& record, const Texture2D& behind,
                                            const HitsAt& hitsAt) {
    std::vector<std::string> problems;
    std::set<std::string> reported;
    auto report = [&](const std::string& key, std::string line) {
        if (reported.insert(key).second) problems.push_back(std::move(line));
    };
    const Rect window{0, 0, static_cast<float>(behind.width), static_cast<float>(behind.height)};
    const float least = LeastLetterHeight(window.width);

    const std::vector<const DrawnCover*> covers = InDrawingOrder(record);

    // A text's letters are its largest run's: its smaller runs are sub- and superscripts (the 2 of
    // H2O, a degree sign), which type sets smaller by design.
    std::map<std::string, float> lettersOf;
    for (const DrawnText& t : record.texts) lettersOf[t.path] = std::max(lettersOf[t.path], t.size);

    for (const DrawnText& t : record.texts) {
        Rect seen = Intersect(t.box, t.clip);
        // Wholly off the window (a panel slid out of view) is not seen at all.
        Rect onScreen = Intersect(seen, window);
        if (Empty(seen) || Empty(onScreen)) continue;
        // Nothing of it shows through what is drawn over it: not there to be read.
        std::optional<Contrast> contrast = TextContrast(t, onScreen, behind, covers);
        if (!contrast) continue;
        const std::string name = "text \"" + t.text + "\" (" + t.path + ")";
        if (PartlyOutside(seen, window)) report("out " + t.path, name + " lies partly outside the window");
        // Half a tenth of a pixel of slack: sizes scaled from a layout land on fractions.
        if (const float letters = lettersOf[t.path]; letters < least - 0.05f) {
            char height[32], needed[32];
            std::snprintf(height, sizeof height, "%.1f", letters);
            std::snprintf(needed, sizeof needed, "%g", std::round(least * 10) / 10);
            report("small " + t.path,
                   name + " has letters " + height + " px high (at least " + needed + " px is needed)");
        }
        if (contrast->ratio < kLeastContrast) {
            std::string through;
            if (contrast->over)
                through = ", seen through " + contrast->over->path + " (" +
                          std::to_string(std::lround(contrast->over->color.a * 100)) +
                          "% opaque) drawn over it";
            report("contrast " + t.path, name + " has a contrast of " + Ratio(contrast->ratio) +
                                             " with what is drawn behind it" + through + " (at least " +
                                             Ratio(kLeastContrast) + " is needed)");
        }
    }

    struct Seen {
        const DrawnControl* control;
        Rect box;
    };
    std::vector<Seen> controls;
    for (const DrawnControl& c : record.controls) {
        Rect seen = Intersect(c.box, c.clip);
        if (Empty(seen) || Empty(Intersect(seen, window)) || !Shows(Intersect(seen, window), c.order, covers))
            continue;
        if (PartlyOutside(seen, window))
            report("out " + c.path, "control " + c.path + " lies partly outside the window");
        if (c.interactable) controls.push_back({&c, seen});
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            Rect both = Intersect(Intersect(controls[i].box, controls[j].box), window);
            if (Empty(both)) continue;
            const int steps = 5;
            bool clash = false;
            for (int x = 0; x < steps && !clash; ++x)
                for (int y = 0; y < steps && !clash; ++y)
                    clash = BothTakeClickAt({both.x + both.width * (static_cast<float>(x) + 0.5f) / steps,
                                             both.y + both.height * (static_cast<float>(y) + 0.5f) / steps},
                                            controls[i].control->object, controls[j].control->object, hitsAt);
            if (clash)
                report("clash " + controls[i].control->path + " " + controls[j].control->path,
                       "controls " + controls[i].control->path + " and " + controls[j].control->path +
                           " overlap: a click there could reach both");
        }
    return problems;
}

}  // namespace engine::window
