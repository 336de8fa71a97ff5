// The farming games' frame bound the way a module binds it, on a small bench made to the frame's
// shape (panels, previews, card buttons, the score board, the card scenes and land visuals): the
// student picks a card in each stage and proceeds, and the board shows what each game scores.
#include "experiments/kit/farming/FarmGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/AudioListener.h"
#include "engine/ui/Image.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/farming/FarmGameFields.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace FarmRef {

// Builds a small scene as text for each of four farming games, loads it into a test world and
// plays it through its buttons, checking rows, totals, panels, scenes and camera. The scene names
// its component as FarmRef plus the class name, so the module name, the class names and the
// strings given to Bench have to agree. FarmBench owns the current world; each Open replaces it,
// and the game pointer with it, so objects fetched before an Open must not be used after it. Play
// drives a plain run of cards, while the crop tests step through the sowing stage themselves
// because a spacing has to be chosen there before its proceed button shows.
inline constexpr char kModule[] = "FarmRef";
using Lab = kit::Module<kModule>;

class BeeGame : public Lab::Thin<BeeGame, kit::FarmGame, "BeeGame"> {
  public:
    BeeGame() { profile = kit::FarmProfile::Bee(); }
};
class CattleGame : public Lab::Thin<CattleGame, kit::FarmGame, "CattleGame"> {
  public:
    CattleGame() { profile = kit::FarmProfile::Cattle(); }
};
class PoultryGame : public Lab::Thin<PoultryGame, kit::FarmGame, "PoultryGame"> {
  public:
    PoultryGame() { profile = kit::FarmProfile::Poultry(); }
};
class CropGame : public Lab::Thin<CropGame, kit::FarmGame, "CropGame"> {
  public:
    CropGame() { profile = kit::FarmProfile::Crop(); }
    // Both start at -1, a value the tests never expect, so reading 0 later shows that WriteSpacing
    // was really called and that the field does not merely hold its default.
    float drill = -1, hand = -1;
    void WriteSpacing(float d, float h) override {
        drill = d;
        hand = h;
    }
};

}  // namespace FarmRef

// Each class is bound with the same profile its constructor stores. Change one without the other
// and the fields read from a scene no longer belong to the profile the game plays by.
QUILLET_REGISTER(FarmRefModule) {
    using namespace FarmRef;
    kit::FarmGameFields(kit::ClassOf<Lab, BeeGame>(), kit::FarmProfile::Bee());
    kit::FarmGameFields(kit::ClassOf<Lab, CattleGame>(), kit::FarmProfile::Cattle());
    kit::FarmGameFields(kit::ClassOf<Lab, PoultryGame>(), kit::FarmProfile::Poultry());
    kit::FarmGameFields(kit::ClassOf<Lab, CropGame>(), kit::FarmProfile::Crop());
}

namespace {

using engine::GameObject;

// The bench of one game: `stages` stage panels, one card button and one card scene per button
// index (each scene with the anchors the crop cards ride on), four land visuals, eleven poses (pose
// i stands at x = i + 1).
std::string Bench(const std::string& game, int stages, int buttons) {
    // Ids are handed out from 101 up, which leaves 1, 2 and 3 free for the canvas, the camera and
    // the game, whose numbers are written by hand below.
    int id = 100;
    std::string objects;
    auto add = [&](const std::string& o) { objects += (objects.empty() ? "" : ",") + o; };
    // Returns the new object's id with its text but places it nowhere: the caller must nest the
    // text in a parent, put it on the canvas or add it at the top level, or a reference to that id
    // has no object behind it. Objects are active unless told otherwise.
    auto named = [&](const std::string& name, const std::string& components, const std::string& children = "",
                     bool active = true) {
        int my = ++id;
        return std::make_pair(my, "{'id':" + std::to_string(my) + ",'name':'" + name + "'" +
                                      (active ? "" : ",'active':false") + ",'components':[" + components + "]" +
                                      (children.empty() ? "" : ",'children':[" + children + "]") + "}");
    };
    auto text = [&](const std::string& name, const std::string& words = "") {
        return named(name, "{'type':'Text','text':'" + words + "'}");
    };
    // Turns ids into a list of references, to the objects themselves or, with a component name, to
    // that component on each. Ids 101 and 102 without a component give [{'ref':101},{'ref':102}].
    auto refs = [](const std::vector<int>& ids, const std::string& component = "") {
        std::string out;
        for (int i : ids)
            out += (out.empty() ? "" : ",") + std::string("{'ref':") + std::to_string(i) +
                   (component.empty() ? "" : ",'component':'" + component + "'") + "}";
        return "[" + out + "]";
    };
    // A control's call of the game (the game is object 3).
    auto call = [&](const std::string& method) {
        return "{'target':{'ref':3,'component':'FarmRef." + game + "'},'method':'" + method + "'}";
    };
    std::vector<int> panels, previews, stageCards, proceeds, cards, scenes, lands, poses, infos;
    std::string canvas;
    // Places an object directly under the canvas, records its id in the list when one is given,
    // and returns the id for the fields that hold a single reference.
    auto put = [&](std::pair<int, std::string> o, std::vector<int>* into = nullptr) {
        canvas += (canvas.empty() ? "" : ",") + o.second;
        if (into) into->push_back(o.first);
        return o.first;
    };
    // Two panels more than there are stages: Panel0 opens the game and the last one closes it.
    // With 4 stages the stage panels are Panel1 to Panel4 and the closing one is Panel5.
    for (int i = 0; i < stages + 2; ++i) put(named("Panel" + std::to_string(i), ""), &panels);
    for (int i = 0; i < stages; ++i) {
        put(named("Preview" + std::to_string(i), "", text("PreviewHolder").second), &previews);
        put(named("Stage" + std::to_string(i), "{'type':'Image'}", text("StageName", "stage").second), &stageCards);
        // The proceed buttons reach the game through a call written in the scene. The card buttons
        // below have no such call, so a press on them counts only through what the game does with
        // its ClickInfoDetails list.
        put(named("Proceed" + std::to_string(i), "{'type':'Image'},{'type':'Button','onClick':[" + call("ProceedButton") + "]}"),
            &proceeds);
    }
    for (int i = 0; i < buttons; ++i)
        put(named("Card" + std::to_string(i), "{'type':'Image'},{'type':'Button'}", text("Caption", "card").second),
            &cards);
    // The spacing reaches the game through onValueChanged, so setting the slider's value in a test
    // is enough. The 0 to 1 range is only what the scene starts with: the tests set 12 and 30 and
    // the walk-through expects to read 10.
    auto slider = named("Slider", "{'type':'Slider','minValue':0,'maxValue':1,'onValueChanged':[" +
                                      call("SliderOfEquidistant") + "]}");
    put(named("SliderFrame", "{'type':'Image'}", slider.second + "," + text("SliderLabel", "spacing").second));
    auto rows = named("Rows", "");
    auto prodTotal = text("ProductivityTotal"), healthTotal = text("HealthTotal");
    auto totals = named("Totals", "", prodTotal.second + "," + healthTotal.second);
    // The game is given a reference to Score alone, none to the rows or the totals, so it has to
    // find them by way of the children. Keep this nesting and order when changing the bench.
    auto board = named("Board", "", rows.second + "," + totals.second);
    int score = put(named("Score", "", board.second));
    // The pattern for a score row, with a label, a productivity and a health text. It starts
    // inactive, so the pattern itself never passes for a scored row on the screen.
    int row = put(named("Row", "", text("Label").second + "," + text("Prod").second + "," + text("Health").second,
                        false));
    int health = put(text("HealthText")), productivity = put(text("ProductivityText"));
    int healthPoint = put(text("HealthPoint")), productivityPoint = put(text("ProductivityPoint"));
    std::string infoCards;
    for (int i = 0; i < 24; ++i) {
        auto c = named("Info" + std::to_string(i), "");
        infoCards += (infoCards.empty() ? "" : ",") + c.second;
        infos.push_back(c.first);
    }
    int info = put(named("Information", "", infoCards));
    int infoImage = put(named("InfoImage", "{'type':'Image'}"));
    int highlight = put(named("ScoreHighLight", ""));
    int topBottom = put(named("CommonTopBottomDetails", ""));
    add("{'id':1,'name':'Canvas','components':[{'type':'Canvas'}],'children':[" + canvas + "]}");
    add("{'id':2,'name':'Main Camera','tag':'MainCamera','components':[{'type':'Camera','fieldOfView':55},"
        "{'type':'AudioListener'}]}");
    for (int i = 0; i < buttons; ++i) {
        // Each card scene holds Model as child 0 and Anchor as child 1, with Anchor0 and Anchor00
        // nested below. The camera test finds Anchor0 by these positions, so a child put in front
        // of Anchor would send it to the wrong object.
        auto deep = named("Anchor00", "");
        auto a0 = named("Anchor0", "", deep.second);
        auto s = named("Scene" + std::to_string(i), "", named("Model", "").second + "," +
                                                            named("Anchor", "", a0.second).second);
        add(s.second);
        scenes.push_back(s.first);
    }
    // The land visuals, like the scenes and panels, are all active in the text. When a test finds
    // one hidden, it is the game that hid it.
    for (int i = 0; i < 4; ++i) {
        auto l = named("Land" + std::to_string(i), "");
        add(l.second);
        lands.push_back(l.first);
    }
    for (int i = 0; i < 11; ++i) {
        auto p = named("Pose" + std::to_string(i), "");
        // Cuts the closing brace off the finished object to append a transform, then closes it
        // again. Pose0 ends up at (1, 2, -5) and Pose6 at (7, 2, -5), so the camera's x tells
        // which pose it took.
        add(p.second.substr(0, p.second.size() - 1) + ",'transform':{'position':[" + std::to_string(i + 1) + ",2,-5]}}");
        poses.push_back(p.first);
    }
    (void)topBottom;
    // The walk-through presses the card buttons; its tenth step sets the spacing slider.
    std::vector<int> pressed = cards;
    // Only the copy given to AllButton has the slider in slot 7; ClickInfoDetails keeps the real
    // Card7. The size check keeps the write inside the list when a bench has fewer than eight
    // buttons.
    if (pressed.size() > 7) pressed[7] = slider.first;
    // The references are joined up last, once every id is known. The row pattern goes under a
    // different field name in the crop game than in the other three.
    add("{'id':3,'name':'Game','components':[{'type':'FarmRef." + game + "'," +
        "'ScenePanel':" + refs(panels) + ",'BottomPreviewPanel':" + refs(previews) +
        ",'CardCurrentPanel':" + refs(stageCards) + ",'ProceedObj':" + refs(proceeds) +
        ",'SceneInteractivity':" + refs(scenes) + ",'LandChanging':" + refs(lands) +
        ",'ClickInfoDetails':" + refs(cards, "Button") + ",'CameraTransform':" + refs(poses) +
        ",'InformationPanel':{'ref':" + std::to_string(info) + "},'InformationChild':" + refs(infos) +
        ",'AllButton':" + refs(pressed) + ",'ScorePanel':{'ref':" + std::to_string(score) + "}" +
        ",'ScoreHighLight':{'ref':" + std::to_string(highlight) + "}" +
        ",'" + (game == "CropGame" ? "TextScorePanelPrefab" : "TextScorePanel") + "':{'ref':" + std::to_string(row) + "}" +
        ",'Health':{'ref':" + std::to_string(health) + ",'component':'Text'}" +
        ",'Productivity':{'ref':" + std::to_string(productivity) + ",'component':'Text'}" +
        ",'HealthScorePoint':{'ref':" + std::to_string(healthPoint) + ",'component':'Text'}" +
        ",'ProductivityScorePoint':{'ref':" + std::to_string(productivityPoint) + ",'component':'Text'}" +
        ",'Equidistant':{'ref':" + std::to_string(slider.first) + ",'component':'Slider'}" +
        ",'InfoImage':{'ref':" + std::to_string(infoImage) + "}}]}");
    return "{'objects':[" + objects + "]}";
}

struct FarmBench : ::testing::Test {
    engine::testkit::TempFolder folder;
    // Declared after the folder, so it is destroyed before it: the world is gone by the time the
    // temporary folder is removed.
    std::unique_ptr<engine::testkit::TestWorld> world;
    kit::FarmGame* game = nullptr;

    // Returns nothing because the ASSERT macros can only be used in a function that returns void;
    // the game is handed over through the member instead.
    void Open(const std::string& name, int stages, int buttons) {
        world = std::make_unique<engine::testkit::TestWorld>();
        ASSERT_TRUE(world->LoadSceneText(Bench(name, stages, buttons), "Farm").ok);
        world->Step();
        world->Step();
        // Looking the component up by the shared base type finds whichever of the four games the
        // scene holds.
        game = GameObject::Find("Game")->GetComponent<kit::FarmGame>();
        ASSERT_NE(game, nullptr);
    }
    // Finds hidden objects as well, which the checks on hidden buttons and scenes rely on. The
    // first match wins, so use it for names that occur once, such as Card3, and not for Caption or
    // Model, which repeat.
    GameObject* Any(const std::string& name) {
        GameObject* found = nullptr;
        engine::World::Current().ForEachObject([&](GameObject* go) {
            if (!found && go->name == name) found = go;
        }, true);
        return found;
    }
    // False for an object under a hidden parent and also for a name that does not exist, so a
    // misspelt name would satisfy an EXPECT_FALSE.
    bool Shown(const std::string& name) {
        GameObject* go = Any(name);
        return go && go->activeInHierarchy();
    }
    // Presses only what a student could press: the button must exist, be visible through all its
    // parents and be interactable. The frames that follow let the game act on the press before the
    // test looks at the result.
    void Press(const std::string& name) {
        GameObject* go = Any(name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(go->activeInHierarchy()) << name << " is hidden";
        auto* b = go->GetComponent<engine::Button>();
        ASSERT_TRUE(b && b->IsInteractable()) << name << " takes no press";
        b->Press();
        world->Step();
        world->Step();
    }
    void Choose(int card) { Press("Card" + std::to_string(card)); }
    // The stage's proceed button, which shows once its card is chosen (the opening panel's is the
    // game's own call, bound to the panel's button in a scene).
    void Proceed(int stage) {
        if (stage < 0) {
            game->ProceedButton();
            world->Step();
            return;
        }
        Press("Proceed" + std::to_string(stage));
    }
    // The marker for a missing text differs from an empty string, which is itself an expected
    // value for the bee game's health. The previews have their text on a child, so the search has
    // to go below the named object.
    std::string TextOf(const std::string& name) {
        GameObject* go = Any(name);
        auto* t = go ? kit::FindTextComponent(go) : nullptr;
        return t ? kit::GetText(t) : "<none>";
    }
    // Plays the stages: the opening panel's proceed, then each card and its stage's proceed.
    void Play(const std::vector<int>& cards) {
        Proceed(-1);
        // A card's stage comes from the game's own profile, so callers list just the button
        // numbers, in stage order. The list may stop early: three cards leave a game of four
        // stages waiting at its fourth.
        for (int c : cards) {
            const kit::FarmCard* card = nullptr;
            for (const auto& k : game->profile.cards)
                if (k.button == c) card = &k;
            ASSERT_NE(card, nullptr) << c;
            Choose(c);
            Proceed(card->stage);
        }
    }
};

// Four cards at up to 5 points each make the 20. In the first cattle case the cow brings 3 of the
// 16 productivity points and the other three cards bring 13, while 20/20 for health means a full 5
// from each card.
TEST_F(FarmBench, EachHusbandryGameScoresItsCardsOnTheBoardOutOfTwenty) {
    struct Case {
        const char* game;
        int buttons;
        std::vector<int> cards;
        const char* productivity;
        const char* health;  // null: the game shows productivity only
        std::vector<std::string> firstRow;
    } cases[] = {
        {"BeeGame", 10, {0, 3, 7, 8}, "20/20", nullptr, {"Apis Mellifera", "5/5"}},
        {"CattleGame", 11, {2, 5, 8, 9}, "16/20", "20/20", {"Red sindhi cow", "3/5", "5/5"}},
        {"CattleGame", 11, {1, 5, 6, 9}, "20/20", "17/20", {"Jersey cow", "5/5", "3/5"}},
        {"PoultryGame", 13, {2, 4, 6, 11}, "16/20", "19/20", {"Aseel (Meat)", "3/5", "5/5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Open(c.game, 4, c.buttons);
        Play(c.cards);
        // One row for each of the four stages, in playing order, so row 0 is the first card
        // chosen. A row has a name and one score in the bee game, and a name and two scores in the
        // others.
        auto rows = game->ScoreRows();
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0], c.firstRow);
        EXPECT_TRUE(Shown("Panel5")) << "the closing panel";
        // The bench has no button bound to this call, so the test makes it directly. The totals
        // are read only after the board is open.
        game->OpenClickHearButton();
        EXPECT_TRUE(Shown("Score"));
        EXPECT_EQ(TextOf("ProductivityTotal"), c.productivity);
        EXPECT_EQ(TextOf("HealthTotal"), c.health ? c.health : "");
        // The running health text has the bare number, so the expected value is the first two
        // characters of the total: "17/20" becomes "17". This works only while the totals listed
        // above have two digits.
        EXPECT_EQ(TextOf("HealthText"), c.health ? std::string(c.health).substr(0, 2) : "")
            << "a productivity-only game never writes its health";
    }
}

TEST_F(FarmBench, TheLandAndTheCardScenesShowWhatEachChoiceBuilt) {
    Open("CattleGame", 4, 11);
    Proceed(-1);
    Choose(0);  // "Cross breed Cow": no land visual of its own
    Proceed(0);
    EXPECT_TRUE(Shown("Land0")) << "the farm as it starts";
    EXPECT_FALSE(Shown("Land1"));
    Choose(3);
    // A second choice before the proceed replaces the first in the preview and in the score, but
    // the first card's scene is not taken away.
    Choose(4);  // two housings in one stage: both scenes stay, only the last is scored
    EXPECT_TRUE(Shown("Scene3"));
    EXPECT_TRUE(Shown("Scene4"));
    EXPECT_EQ(TextOf("Preview1"), "Basic stable");
    Proceed(1);
    EXPECT_EQ(game->ScoreRows().back(), (std::vector<std::string>{"Basic stable", "4/5", "4/5"}));
    EXPECT_TRUE(Shown("Land1"));

    // A second game in the same test starts from a fresh world, so nothing the cattle game showed
    // can satisfy the checks below.
    Open("PoultryGame", 4, 13);
    Play({0, 3, 6});
    EXPECT_TRUE(Shown("Land2"));
    Choose(11);  // "Vaccination": the health-care cards leave only their visual
    Proceed(3);
    EXPECT_TRUE(Shown("Land3"));
    EXPECT_FALSE(Shown("Land2"));
    EXPECT_FALSE(Shown("Land1"));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 55) << "the poultry game leaves the camera as the scene has it";
}

TEST_F(FarmBench, AStageIsScoredOnceWhateverIsPressedAgain) {
    Open("BeeGame", 4, 10);
    Proceed(-1);
    Choose(1);
    Proceed(0);
    // The first stage's proceed button is still there under the next panel: a second press moves
    // on but scores nothing more.
    Proceed(0);
    // One row and 4 points, the same as after a single proceed; scoring the press again would give
    // two rows and 8 points.
    EXPECT_EQ(game->ScoreRows().size(), 1u);
    EXPECT_EQ(game->ProductivityValue, 4);
    // A text that is no card chooses nothing.
    game->InformationButton(std::string("Apis"), 2);
    EXPECT_FALSE(Shown("Proceed2"));
}

TEST_F(FarmBench, TheCropGameScoresTheSowingSpacingInARowOfItsOwn) {
    // The slider's number is not the distance in the label: 12 gives the 20 to 30 row, 0.6 the
    // under 10 row and 30 the over 30 row.
    struct Case {
        int sowing;          // 6 seed drill, 7 by hand
        float slider;        // < 0: the random button
        std::vector<std::string> spacingRow;
    } cases[] = {{6, 12, {"Equidistant 20 to 30 cms", "4/5", "5/5"}},
                 {6, 0.6f, {"Equidistant <10 cms", "5/5", "3/5"}},
                 {6, 30, {"Equidistant >30 cms", "3/5", "5/5"}},
                 {7, -1, {"Random", "3/5", "3/5"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacingRow[0]);
        Open("CropGame", 7, 18);
        // The cast holds because Open was just asked for CropGame; it is needed to read the two
        // values that class records.
        auto* crop = static_cast<FarmRef::CropGame*>(game);
        auto* random = Any("Card8")->GetComponent<engine::Button>();
        EXPECT_FALSE(random->IsInteractable()) << "the random button waits for a sowing card";
        Play({0, 3});
        Choose(c.sowing);
        EXPECT_EQ(random->IsInteractable(), c.sowing == 7) << "only sowing by hand can scatter at random";
        EXPECT_FALSE(Shown("Proceed2")) << "the spacing is chosen first";
        // No longer the initial -1, so the game has written a spacing by the time a sowing card is
        // chosen, before the student has set any.
        EXPECT_EQ(crop->drill, 0);
        if (c.slider < 0) Choose(8);
        else Any("Slider")->GetComponent<engine::Slider>()->set_value(c.slider);
        world->Step();
        // The slider's value arrives with its fraction cut off: 0.6 becomes 0 and 12 stays 12. The
        // random button gives a fixed 50 instead.
        EXPECT_EQ(crop->hand, c.slider < 0 ? 50.f : static_cast<float>(static_cast<int>(c.slider)));
        Proceed(2);
        auto rows = game->ScoreRows();
        // Three stages give four rows, because the third adds two: the sowing card at index 2,
        // then its spacing at index 3.
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[2][0], c.sowing == 6 ? "Seed drill" : "Manually");
        EXPECT_EQ(rows[3], c.spacingRow);
        Choose(9);
        Proceed(3);
        EXPECT_EQ(game->ScoreRows().size(), 5u) << "the spacing is scored once";
    }
}

TEST_F(FarmBench, TheCropGamesBestAndPlainestFarmsScoreTheirTotals) {
    // Seven stages and the extra spacing row make eight rows of 5, hence 40. Full health needs 5/5
    // in each row, so slider 5 must fall in another band than 0.6, whose health is 3/5. In the
    // plain farm the random spacing brings 3 and 3, leaving 26 and 24 to the seven cards.
    struct Case {
        std::vector<int> cards;
        float slider;
        const char* productivity;
        const char* health;
    } cases[] = {{{0, 5, 6, 9, 13, 15, 17}, 5, "39/40", "40/40"},
                 {{2, 4, 7, 10, 11, 14, 16}, -1, "29/40", "27/40"}};
    for (const Case& c : cases) {
        Open("CropGame", 7, 18);
        Proceed(-1);
        for (int card : c.cards) {
            Choose(card);
            int stage = 0;
            for (const auto& k : game->profile.cards)
                if (k.button == card) stage = k.stage;
            // The spacing has to be set between the sowing card and its proceed, which stays
            // hidden until then. That is why this loop looks up the stage itself and does not use
            // Play.
            if (stage == 2) {
                if (c.slider < 0) Choose(8);
                else Any("Slider")->GetComponent<engine::Slider>()->set_value(c.slider);
                world->Step();
            }
            Proceed(stage);
        }
        game->OpenClickHearButton();
        EXPECT_EQ(TextOf("ProductivityTotal"), c.productivity);
        EXPECT_EQ(TextOf("HealthTotal"), c.health);
        EXPECT_TRUE(Shown("Land1")) << "the harvest leaves the weeded field";
        EXPECT_EQ(game->ScoreRows().size(), 8u);
    }
}

TEST_F(FarmBench, TheCropCardsGreyTheirGroupAndCarryTheCameraToTheirPose) {
    Open("CropGame", 7, 18);
    Proceed(-1);
    Choose(1);
    auto colour = [&](int card) { return Any("Card" + std::to_string(card))->GetComponent<engine::Image>()->color; };
    EXPECT_EQ(colour(1), kit::FarmGame::kSelected);
    EXPECT_EQ(colour(0), kit::FarmGame::kUnselected);
    EXPECT_EQ(colour(12), kit::FarmGame::kUnselected) << "the group reaches other stages";
    GameObject* cam = engine::Camera::main()->gameObject();
    // Child 1 of the scene is Anchor and its child 0 is Anchor0, so the camera hangs below the
    // chosen card's own scene.
    EXPECT_EQ(cam->transform()->parent(), Any("Scene1")->transform()->GetChild(1)->GetChild(0));
    EXPECT_NEAR(cam->transform()->position().x, 1, 1e-4f) << "pose 0";
    Proceed(0);
    // The camera has to leave the anchor as the stage ends: the card's scene is hidden, as checked
    // below, and anything still parented to it would be hidden too.
    EXPECT_EQ(cam->transform()->parent(), nullptr);
    EXPECT_NEAR(cam->transform()->position().x, 7, 1e-4f) << "pose 6 after each proceed";
    EXPECT_FALSE(Shown("Scene1"));
}

TEST_F(FarmBench, TheWalkThroughStartsAnEmptyBoardAndPressesTheGamesButtons) {
    Open("CropGame", 7, 18);
    Play({0, 3});
    ASSERT_EQ(game->ScoreRows().size(), 2u);
    // Opened in the middle of a game, with two rows already scored, so the checks below show that
    // the walk-through really resets the board and the panels.
    game->InformationButton(Any("InfoImage")->GetComponent<engine::Image>());
    world->Step();
    EXPECT_TRUE(game->ScoreRows().empty());
    EXPECT_EQ(TextOf("ProductivityText"), "0") << "an empty board's totals are none";
    EXPECT_TRUE(Shown("Panel0"));
    EXPECT_FALSE(Shown("Panel2"));
    // Reads each object's own active flag, so a hidden parent cannot make the check pass while the
    // object itself was left on.
    for (const char* left : {"Preview0", "Proceed0", "Proceed1"})
        EXPECT_FALSE(Any(left)->activeSelf()) << left << ": the new game shows no choice or proceed of the old";
    EXPECT_TRUE(Shown("Info0"));
    EXPECT_FALSE(Any("Main Camera")->GetComponent<engine::AudioListener>()->enabled());
    // Ten presses go from Info0 to Info10 and pass the second step, which turns the listener back
    // on, and the tenth, which sets the slider.
    for (int k = 1; k <= 10; ++k) game->InstructionNextButton();
    EXPECT_TRUE(Shown("Info10"));
    EXPECT_FALSE(Shown("Info9"));
    EXPECT_TRUE(Any("Main Camera")->GetComponent<engine::AudioListener>()->enabled()) << "step 2";
    EXPECT_FLOAT_EQ(Any("Slider")->GetComponent<engine::Slider>()->value(), 10) << "step 10 sets the spacing";
}

}  // namespace
