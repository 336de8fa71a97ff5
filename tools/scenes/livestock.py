"""The husbandry games' pieces (cattle, poultry and bee keeping, the kit's `FarmGame` on its presets):
the game's screen in the shape the game reads (`Game`: the opening panel, a panel per stage with its
cards and proceed button, the closing panel, the stage bar and the previews of the choices, the
totals, the score board with its row template, and the walk-through panel whose steps press the
game's own buttons), and the animals and farm things a student recognises, drawn in metres: a cow
of each breed, a hen and a cockerel, an egg, a honey bee, troughs, feeders, a hive of boxes with its
frames, flowers, a fish and a school of them swimming round, a farm pond on its banks and its
demand feeder; on the farm's ground, sky and sun, fences, barn and farmer (`farm`).

The game binds its card buttons itself by the card table, so a card button carries no call; the
proceed, score board, play-again, information and walk-through controls are bound here."""
import math

from . import camera as cam
from . import farm
from . import geometry
from . import guidance
from . import meshes as M
from . import tour as tours
from . import ui
from .animators import Anim, St
from .apparatus import METAL, block, group, prop, rod, shaped, turned
from .core import O, R, bind, call, component, set_active
from .curves import turn

# ---------------------------------------------------------------------------------------------------
# The game's screen

SLATE = [0.18, 0.21, 0.28, 1]
PALE_TEXT = [202 / 255, 212 / 255, 224 / 255, 1]  # the game's colour of a stage not reached
CARD_BLUE = [0.16, 0.36, 0.62, 1]
GLOW = [1, 0.82, 0.2, 1]

# Where the game's pieces stand against 1920 x 1080: the stage bar along the top right of the app's
# Back, the stage panels down the left, the previews and the totals along the bottom, the opening,
# closing, score board and walk-through panels in the middle.
STAGE_X, STAGE_W = 330, 262
# The opening panel stands left of the middle: the camera tour's hints beside the view buttons at the
# right edge (the left and front views', the zoom lesson's) reach 1290 from the left, and the tour
# leaves the panel up under them.
OPENING_X = -140


class Game:
    """The screen of one husbandry game. `stages`: (the stage's name in the bar, its question), in
    order; `cards`: (text, stage) by card index, the text the game matches; `walk`: the
    walk-through's steps in order, each (its words, the control it says the game presses or None)
    where a control is ("start",), ("card", k), ("proceed", stage) or ("board",), in the order the
    game presses them (its steps 2, 4 to 10, 11 ...); `health` False for a game that shows
    productivity alone; `closing_strip` puts the closing panel in a strip under the stage bar."""

    def __init__(self, ns, title, welcome, stages, cards, walk, closing, health=True, closing_strip=False):
        self.ns, self.kind = ns, ns + "GameManager"
        self.holder = O("GameManager")
        self.health = health
        n = len(stages)
        self.start = ui.button_at("StartButton", "Start", ((0, 30), (240, 64), ui.B, ui.B))
        self.opening = ui.panel("OpeningPanel", [
            ui.text_at("OpeningTitle", title, ((0, -24), (820, 56), ui.T, ui.T), 40),
            ui.text_at("OpeningText", welcome, ((0, -92), (820, 180), ui.T, ui.T), 26), self.start],
            where=((OPENING_X, 40), (900, 400), ui.C, ui.C))
        self.cards, self.proceeds, self.panels = [], [], []
        # Every stage panel as tall as the one with most cards, so each covers the one before.
        most = max(sum(1 for _, st in cards if st == s) for s in range(n))
        for s, (name, question) in enumerate(stages):
            own = [k for k, (_, st) in enumerate(cards) if st == s]
            buttons = []
            for row, k in enumerate(own):
                b = ui.button_at("Card%d" % k, cards[k][0], ((0, -150 - row * 76), (400, 64), ui.T, ui.T), size=24,
                                 color=CARD_BLUE)
                buttons.append((k, b))
            proceed = ui.button_at("Proceed%d" % s, "Proceed", ((0, 24), (240, 60), ui.B, ui.B),
                                   color=ui.BLUE, active=False)
            ui.paint(proceed, [0.05, 0.4, 0.2, 1])
            self.proceeds.append(proceed)
            self.panels.append(ui.panel("StagePanel%d" % s, [
                ui.text_at("StageTitle", "Stage %d of %d: %s" % (s + 1, n, name), ((0, -16), (420, 44), ui.T, ui.T), 28),
                ui.text_at("StageQuestion", question, ((0, -62), (420, 80), ui.T, ui.T), 22)]
                + [b for _, b in buttons] + [proceed], active=False,
                where=((20, -150), (460, 250 + 76 * most), ui.TL, ui.TL)))
            self.cards += buttons
        self.cards.sort(key=lambda kb: kb[0])
        self.board_button = ui.button_at("ScoreBoardButton", "Score board", ((0, 30), (280, 64), ui.B, ui.B))
        if closing_strip:  # under the stage bar, the finished farm in sight below it
            self.board_button = ui.button_at("ScoreBoardButton", "Score board", ((0, 0), (280, 64), ui.B, ui.B))
            self.closing = farm.closing_strip(None, closing, [self.board_button], ui.PANEL, ui.INK)
        else:
            self.closing = ui.panel("ClosingPanel", [
                ui.text_at("ClosingText", closing, ((0, -30), (780, 160), ui.T, ui.T), 28), self.board_button],
                active=False, where=((0, 40), (840, 300), ui.C, ui.C))

        # The stage bar and the previews with the totals: the shared top and bottom details bar the
        # game shows from the first proceed on.
        self.stage_cards = []
        for s, (name, _) in enumerate(stages):
            # A stage reached has its name in white (the game tints it) and its card green.
            card = ui.rect(O("StageCard%d" % s, [{"type": "Image", "color": SLATE}],
                             [ui.fill(ui.text("StageCardText", "%d. %s" % (s + 1, name), 22, PALE_TEXT))], ui=True),
                           (STAGE_X + s * STAGE_W, -24), (STAGE_W - 12, 56), ui.TL, ui.TL)
            self.stage_cards.append(card)
        self.previews = []
        for s, (name, _) in enumerate(stages):
            words = ui.fill(ui.text("PreviewText", "", 20, ui.WHITE), 6)
            holder = ui.fill(O("PreviewHolder", [], [words], ui=True))
            p = ui.panel("Preview%d" % s, [ui.text_at("PreviewStage", name, ((0, -4), (240, 26), ui.T, ui.T), 20,
                                                      PALE_TEXT)], ui.NAVY, active=False,
                         where=((20 + s * STAGE_W, 20), (STAGE_W - 12, 96), ui.BL, ui.BL))
            words["rect"]["sizeDelta"] = [-12, -34]
            words["rect"]["anchoredPosition"] = [0, -12]
            p["children"].insert(0, holder)
            self.previews.append(p)
        self.totals = {}
        totals_kids = []
        names = (("Productivity", "Productivity"),) + ((("Health", "Health"),) if health else ())
        for row, (field, said) in enumerate(names):
            totals_kids.append(ui.text_at(field + "Label", said, ((20, -12 - row * 48), (220, 44), ui.TL, ui.TL), 26,
                                          ui.WHITE, "MiddleLeft"))
            t = ui.text_at(field + "Total", "0", ((-20, -12 - row * 48), (100, 44), ui.TR, ui.TR), 30, ui.WHITE,
                           "MiddleRight")
            totals_kids.append(t)
            self.totals[field] = t
        tot_h = 24 + 48 * len(names)
        # The glow after a proceed: a frame round the totals, drawn behind their panel.
        self.highlight = ui.rect(O("ScoreHighLight", [{"type": "Image", "color": GLOW, "raycastTarget": False}],
                                   ui=True, active=False), (-12, 12), (396, tot_h + 16), ui.BR, ui.BR)
        self.totals_panel = ui.panel("Totals", totals_kids, [0.13, 0.19, 0.3, 1],
                                     where=((-20, 20), (380, tot_h), ui.BR, ui.BR))
        self.bar = ui.group("CommonTopBottomDetails", self.stage_cards + self.previews + [self.highlight, self.totals_panel],
                            active=False)

        # The score board: its board (child 0) with the row list (child 0) and the totals pair
        # (child 1: productivity, health), the heading, close and play again.
        self.row = ui.rect(O("TextScorePanel", [], [
            ui.text_at("RowLabel", "", ((12, 0), (440, 44), ui.L, ui.L), 24, ui.INK, "MiddleLeft"),
            ui.text_at("RowProductivity", "", ((480, 0), (160, 44), ui.L, ui.L), 24)]
            + ([ui.text_at("RowHealth", "", ((660, 0), (160, 44), ui.L, ui.L), 24)] if health else []),
            active=False, ui=True), (0, 0), (840, 48), ui.TL, ui.TL)
        rows = ui.rect(O("Rows", [{"type": "VerticalLayoutGroup", "spacing": 4, "childAlignment": "UpperLeft",
                                   "childControlWidth": True}], ui=True), (0, -70), (840, 4 * 52), ui.T, ui.T)
        pair = [ui.text_at("ProductivityBoardTotal", "", ((480, 0), (160, 48), ui.L, ui.L), 28)]
        if health:
            pair.append(ui.text_at("HealthBoardTotal", "", ((660, 0), (160, 48), ui.L, ui.L), 28))
        pair_o = ui.rect(O("BoardTotals", [], pair, ui=True), (0, -300), (840, 48), ui.T, ui.T)
        pair_o["children"].insert(0, ui.text_at("BoardTotalLabel", "Total", ((12, 0), (440, 48), ui.L, ui.L), 28,
                                                ui.INK, "MiddleLeft"))
        # The totals pair's children by position: the label goes last so the pair reads productivity
        # then health.
        pair_o["children"].append(pair_o["children"].pop(0))
        heads = [ui.text_at("HeadChoice", "Your choice", ((12, 0), (440, 44), ui.L, ui.L), 24, ui.INK, "MiddleLeft"),
                 ui.text_at("HeadProductivity", "Productivity", ((480, 0), (160, 44), ui.L, ui.L), 24)]
        if health:
            heads.append(ui.text_at("HeadHealth", "Health", ((660, 0), (160, 44), ui.L, ui.L), 24))
        head = ui.rect(O("BoardHeading", [], heads, ui=True), (0, -12), (840, 44), ui.T, ui.T)
        board = ui.rect(O("Board", [], [rows, pair_o, head], ui=True), (0, -70), (840, 360), ui.T, ui.T)
        self.close_board = ui.button_at("CloseBoardButton", "Close", ((-140, 24), (220, 60), ui.B, ui.B),
                                        color=ui.NAVY)
        self.play_again = ui.button_at("PlayAgainButton", "Play again", ((140, 24), (220, 60), ui.B, ui.B))
        self.board = ui.panel("ScorePanel", [board, ui.text_at("BoardTitle", "Score board",
                                                               ((0, -14), (600, 50), ui.T, ui.T), 34),
                                             self.close_board, self.play_again, self.row],
                              active=False, where=((0, 60), (900, 560), ui.C, ui.C))

        # The walk-through: one card a step, its words over its Next; the last card's button leaves.
        # The walk-through turns the button's own picture off while it runs: its caption stays on the
        # holder's navy.
        self.info_button = ui.fill(ui.button("HowToPlayButton", "How to play", color=[1, 1, 1, 0]))
        self.info_holder = ui.panel("HowToPlay", [self.info_button], ui.NAVY,
                                    where=((-240, -20), (220, 56), ui.TR, ui.TR))
        self.walk_cards, self.walk_nexts = [], []
        for i, (said, _) in enumerate(walk):
            last = i == len(walk) - 1
            b = ui.button_at("WalkClose" if last else "WalkNext", "Close" if last else "Next",
                             ((0, 14), (200, 54), ui.B, ui.B), color=ui.NAVY if last else ui.BLUE)
            self.walk_nexts.append(b)
            self.walk_cards.append(ui.panel("WalkStep%d" % i, [
                ui.text_at("WalkText", said, ((0, -12), (900, 96), ui.T, ui.T), 24), b],
                ui.YELLOW, active=False, where=((0, 0), (960, 180), ui.C, ui.C)))
        # The game presses a control at step 2 and at each step from 4 on (steps 0, 1 and 3 only
        # talk), so the pressed controls follow the steps in order.
        talking = [i for i, (_, what) in enumerate(walk) if what is None]
        if talking[:3] != [0, 1, 3] or any(i < len(walk) - 1 for i in talking[3:]) or walk[2][1] is None:
            raise ValueError("%s: the walk-through talks at steps 0, 1 and 3 and at its last, and presses at the "
                             "others" % title)
        self.info = ui.group("InformationPanel", self.walk_cards, ((0, 130), (960, 180), ui.B, ui.B), active=False)
        self.walk = walk
        self.start_calls = []  # what the opening panel's Start does besides leaving it
        self.info_calls = []  # what "How to play" does besides opening the walk-through
        self.fields = {}  # more of the game's fields

    def objects(self):
        """The screen elements, back to front."""
        return [self.bar, self.opening] + self.panels + [self.closing, self.board, self.info_holder, self.info]

    def wire(self, canvas, scene_objects, lands, poses, post=None, audio=None):
        """The game's component on its holder, with the screen (on `canvas`), the card scenes by card,
        the land visuals, the camera poses (index 6 the proceed's), the post-processing `post` (the
        tour's look() fields) and the ambient `audio` source."""
        kind = self.kind
        c = {"type": kind,
             "card_ho": farm.stage_bar_looks(self.stage_cards, SLATE),
             "ScenePanel": [R(p) for p in [self.opening] + self.panels + [self.closing]],
             "BottomPreviewPanel": [R(p) for p in self.previews],
             "CardCurrentPanel": [R(p) for p in self.stage_cards],
             "ProceedObj": [R(p) for p in self.proceeds],
             "SceneInteractivity": [R(o) for o in scene_objects],
             "LandChanging": [R(o) for o in lands],
             "ClickInfoDetails": [R(b, "Button") for _, b in self.cards],
             "CameraTransform": [R(p, "Transform") if p is not None else None for p in poses],
             "TopBottomPanel": R(self.bar),
             "InformationPanel": R(self.info),
             "Productivity": R(self.totals["Productivity"], "Text"),
             "ProductivityScorePoint": R(self.totals["Productivity"], "Text"),
             "ScorePanel": R(self.board), "ScoreHighLight": R(self.highlight),
             "InformationChild": [R(o) for o in self.walk_cards],
             "AllButton": [R(o) for o in self._pressed()],
             "TextScorePanel": R(self.row)}
        if self.health:
            c.update(Health=R(self.totals["Health"], "Text"), HealthScorePoint=R(self.totals["Health"], "Text"))
        if audio is not None:
            c["EnvironmentAudio"] = R(audio, "AudioSource")
        c.update(post or {})
        c.update(self.fields)
        self.holder["components"].append(c)
        h = self.holder
        # The game leaves the panel it proceeds from shown under the next one; each proceed takes
        # its own panel away, so the farm is not covered by the panels already played.
        for p, panel in zip(self.proceeds, self.panels):
            bind(p, call(h, kind, "ProceedButton"), set_active(panel, False))
        bind(self.start, call(h, kind, "ProceedButton"), set_active(self.opening, False), *self.start_calls)
        # The board opens over the closing panel, which would show through it: the panel steps aside
        # while the board shows and comes back when it closes.
        bind(self.board_button, call(h, kind, "OpenClickHearButton"), set_active(self.closing, False))
        bind(self.close_board, call(h, kind, "CloseClickHearButton"), set_active(self.closing, True))
        bind(self.play_again, call(h, kind, "PlayAgain", R(self.play_again, "Button")))
        bind(self.info_button, call(h, kind, "InformationButton", R(self.info_button, "Image")), *self.info_calls)
        for b in self.walk_nexts[:-1]:
            bind(b, call(h, kind, "InstructionNextButton"))
        bind(self.walk_nexts[-1], call(h, kind, "closeInformationButton"))
        return h

    def _pressed(self):
        """The objects the walk-through presses, in the order it presses them."""
        out = []
        for _, what in self.walk:
            if what is None:
                continue
            if what[0] == "start":
                out.append(self.start)
            elif what[0] == "card":
                out.append(dict(self.cards)[what[1]])
            elif what[0] == "proceed":
                out.append(self.proceeds[what[1]])
            elif what[0] == "board":
                out.append(self.board_button)
        return out


def walk(stages, place, picks, health=True, housed=""):
    """A game's walk-through in `Game`'s shape: the game played for the student, one card a stage.
    `stages` as `Game` takes them, `place` where a card's scene appears ("on the farm"), `picks` the
    card chosen at each stage as (what its step says, its index), `health` as `Game` has it (a game
    of productivity alone has one total and one score), `housed` what else the second stage's
    scoring shows."""
    names = [name.lower() for name, *_ in stages]
    total, score = ("totals show", "scores") if health else ("total shows", "score")
    proceeds = ["Proceed scores the choice: the %s at the bottom right." % total,
                "Proceed again: the %s stage is scored%s." % (names[1], housed),
                "Proceed: the %s stage is scored." % names[2],
                "The last proceed: the game is over."]
    steps = [("This walk-through plays one game for you. Press Next at each step.", None),
             ("The opening panel starts the game.", None),
             ("Start pressed: the %s stage. Each stage offers a few cards." % names[0], ("start",)),
             ("Choose a card and its scene appears %s." % place, None)]
    for k, ((said, card), proceed) in enumerate(zip(picks, proceeds)):
        steps += [(said, ("card", card)), (proceed, ("proceed", k))]
    return steps + [("The score board lists each choice with its %s." % score, ("board",)),
                    ("That is the whole game. Close the walk-through and play it yourself.", None)]


def scene(game, plan, world, scene_objects, lands, places, target=None, tour=None, sun=None, sky=None,
          objective_below=False):
    """The whole scene of a husbandry game: `world` (the farm's objects shown from the start), the
    card scenes and land visuals (also among them or in `world`), the main camera at the front
    view of `places` (view -> (position, rotation); "Proceed" the pose the proceed takes) and the
    game's screen, the guidance's game plan `plan`. With `tour` (the objective's words) the camera
    orbits `target` by the mouse, the view buttons glide it to the views and the guided tour
    teaches them (the cattle and bee games'), its objective under the opening panel with
    `objective_below`; without, the farm's orbit camera turns round `target` (the poultry game's)."""
    ns = game.ns
    world = [farm.ground()] + list(world)
    volume, look = tours.look()
    proceed = O("ProceedPose", pos=places["Proceed"][0], rot=places["Proceed"][1])
    comps, extra, screen = [], [], []
    if tour is not None:
        aim = O("Target", pos=target)
        comps = [{"type": ns + "MouseMovement", "target": R(aim, "Transform"), "yMinLimit": 5, "yMaxLimit": 60,
                  "minZoomV": 20, "maxZoomV": 120, "ignoreDragsFromScreenControls": True},
                 {"type": ns + "MouseCursor"}]
        extra.append(aim)
    elif target is not None:
        # The farm's own orbit camera: a drag turns the view round the yard.
        aim = O("Target", pos=target)
        # at the distance the front view stands from the yard (at its default radius a drag pulled it in)
        comps = [{"type": ns + "CameraMouseControll", "target": R(aim, "Transform"),
                  "distance": round(math.dist(places["Front"][0], target), 3)}]
        extra.append(aim)
    camera = cam.main(*places["Front"], fov=70, comps=comps, background=sky or farm.sky_camera_background())
    if tour is not None:
        holder, buttons = cam.view_buttons()
        views = cam.poses({v: places[v] for v in cam.VIEWS})
        switch = cam.switch(O("CameraSwitch"), ns, views, buttons, camera,
                            caption=next(k for k in holder["children"] if k["name"] == "CameraViewCaption"))
        sliding = tours.Sliding(tour)
        lesson = tours.lesson(words={"cubeClickI": ("Now press Start to play the game", None)}, color=ui.YELLOW)
        script = sliding.script(O("Tour"), ns, lesson, postProcessHolder=R(volume),
                                instructionModeProfile=look["instructionModeProfile"])
        # The lesson's last hint waits for the game: the opening panel's Start takes it down.
        game.start_calls.append(set_active(lesson["cubeClickI"], False))
        # One guide at a time: the tour and the walk-through each put their card over the farm and
        # the opening panel, so each takes the other's button away (each leaves by reloading).
        component(sliding.button, "Button")["onClick"].append(set_active(game.info_holder, False))
        game.info_calls.append(set_active(sliding.button, False))
        screen += [holder, sliding.button, sliding.leave, sliding.screen] + list(lesson.values())
        extra += list(views.values()) + [switch, script]
    canvas = ui.canvas("Canvas", game.objects() + screen)
    rects = dict(tours.Sliding.RECTS) if tour is not None else {}
    if tour is not None:
        # The orbit lesson and the last hint above the opening panel, which the tour leaves up.
        rects.update({"camOrbitClickI": ((OPENING_X, -140), (460, 110), ui.T, ui.T),
                      "cubeClickI": ((OPENING_X, -160), (560, 50), ui.T, ui.T)})
        if objective_below:
            # The tour's objective under the opening panel, whose words it covered in the middle.
            rects["TourScreen/ObjectiveSlider/ObjectivePanel"] = ((OPENING_X, -760), (900, 240), ui.T, ui.T)
    ui.lay(canvas, rects)
    ui.legible_tints(canvas)
    sound = farm.farmyard_sound()
    game.wire(canvas, scene_objects, lands, [None] * 6 + [proceed], post=look, audio=sound)
    # The game plan lies wholly over the opening panel: half over it, the panel's words and edges
    # showed round the plan.
    help_canvas = guidance.windows(plan, tabs=[], plan_rect=((OPENING_X, 40), (940, 440)))
    return {"objects": [camera, sun or farm.sun(), volume, proceed, game.holder, sound] + extra + world
            + [canvas, help_canvas, O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])]}


# ---------------------------------------------------------------------------------------------------
# The animals and farm things, each made of shaped meshes standing on the ground at its origin

_MADE = {}


def _once(key, make):
    if key not in _MADE:
        _MADE[key] = make()
    return _MADE[key]


def _turn(rot):
    return lambda p: turned(p, rot)


def _mesh(name, mesh, color, label):
    return prop(name, M.asset(mesh, label), (0, 0, 0), (1, 1, 1), color)


def _blob(parts, k=0.04, level=4):
    """Ellipsoids (centre, radii) joined smoothly, drawn from the first one's centre."""
    fields = [geometry.ellipsoid_field(p, rr) for p, rr in parts]
    reach = max(math.dist(parts[0][0], p) + max(rr) for p, rr in parts) * 1.3
    f = geometry.smooth_union(fields, k) if len(fields) > 1 else fields[0]
    return geometry.implicit(f, parts[0][0], reach, level=level)


def _limbs(paths, radius):
    out = None
    for path in paths:
        m = geometry.sweep(path, radius)
        out = m if out is None else out.merged(m)
    return out


def _balls(centres, radius):
    out = None
    for c in centres:
        m = _blob([(c, (radius, radius, radius))], level=2)
        out = m if out is None else out.merged(m)
    return out


BLACK, CREAM, PINK, HOOF = [0.08, 0.08, 0.09, 1], [0.93, 0.9, 0.8, 1], [0.92, 0.66, 0.66, 1], [0.2, 0.17, 0.15, 1]
BREEDS = {
    # body colour, patches (white) or none, a hump (the zebu breeds)
    "cross": ([0.12, 0.11, 0.1, 1], True, False),
    "jersey": ([0.72, 0.52, 0.32, 1], False, False),
    "sindhi": ([0.6, 0.25, 0.14, 1], False, True),
    "sick": ([0.62, 0.55, 0.48, 1], False, False),
}


def _cow_meshes(hump, lying):
    """A cow 1.4 m at the withers facing +z, its feet at y = 0 (folded under it when `lying`)."""
    drop = 0.55 if lying else 0
    body_y = 1.05 - drop
    parts = [((0, body_y, 0), (0.36, 0.36, 0.82)), ((0, body_y + 0.05, 0.55), (0.33, 0.36, 0.36)),
             ((0, body_y + 0.02, -0.55), (0.34, 0.36, 0.36))]
    if hump:
        parts.append(((0, body_y + 0.34, 0.48), (0.15, 0.16, 0.2)))
    head_y = body_y + (0.1 if lying else 0.22)
    parts += [((0, head_y, 1.02), (0.15, 0.18, 0.2)), ((0, head_y - 0.1, 1.2), (0.12, 0.12, 0.14)),
              ((0, body_y + 0.08, 0.85), (0.16, 0.22, 0.16))]
    body = _blob(parts, 0.08)
    if lying:
        legs = _limbs([[(s * 0.22, 0.25, z), (s * 0.32, 0.1, z + 0.25), (s * 0.3, 0.08, z + 0.5)]
                       for s in (-1, 1) for z in (-0.6, 0.3)], 0.08)
        hooves = _balls([(s * 0.3, 0.08, z + 0.55) for s in (-1, 1) for z in (-0.6, 0.3)], 0.07)
    else:
        legs = _limbs([[(s * 0.2, body_y - 0.1, z), (s * 0.2, 0.5, z + 0.02), (s * 0.19, 0.1, z)]
                       for s in (-1, 1) for z in (-0.58, 0.52)], 0.075)
        hooves = _limbs([[(s * 0.19, 0.02, z - 0.04), (s * 0.19, 0.1, z)] for s in (-1, 1) for z in (-0.58, 0.52)],
                        0.07)
    body = body.merged(legs, _limbs([[(0, body_y + 0.2, -0.8), (0, body_y - 0.2, -0.95), (0, body_y - 0.6, -0.93)]],
                                    0.03))
    horns = _limbs([[(s * 0.1, head_y + 0.15, 0.98), (s * 0.2, head_y + 0.22, 0.98), (s * 0.24, head_y + 0.32, 1.02)]
                    for s in (-1, 1)], 0.025)
    ears = _blob([((-0.2, head_y + 0.08, 0.93), (0.1, 0.04, 0.06))], level=2).merged(
        _blob([((0.2, head_y + 0.08, 0.93), (0.1, 0.04, 0.06))], level=2))
    body = body.merged(ears)
    eyes = _balls([(s * 0.13, head_y + 0.04, 1.1) for s in (-1, 1)], 0.03)
    nose = _blob([((0, head_y - 0.12, 1.32), (0.1, 0.07, 0.05))], level=3)
    udder = _blob([((0, body_y - 0.36, -0.35), (0.16, 0.12, 0.18))], level=3) if not lying else None
    tuft = _blob([((0, body_y - 0.62, -0.93), (0.05, 0.1, 0.05))], level=2)
    patches = _blob([((0.3, body_y + 0.08, 0.1), (0.1, 0.24, 0.3))], 0.02, 3).merged(
        _blob([((-0.3, body_y + 0.02, -0.35), (0.1, 0.26, 0.26))], level=3),
        _blob([((0, head_y + 0.04, 1.2), (0.07, 0.12, 0.05))], level=3),
        _blob([((-0.28, body_y + 0.14, 0.45), (0.1, 0.18, 0.2))], level=3))
    return body, hooves, horns, eyes, nose, udder, tuft, patches


def cow(name, pos, breed="jersey", rot=(0, 0, 0), lying=False, active=True):
    """A cow of `breed` (cross, jersey, sindhi, or a pale sick one) standing (or lying) at `pos`."""
    colour, patched, hump = BREEDS[breed]
    body, hooves, horns, eyes, nose, udder, tuft, patches = _once(("cow", hump, lying),
                                                                  lambda: _cow_meshes(hump, lying))
    kids = [_mesh(name + "Body", body, colour, "cow-body"), _mesh(name + "Hooves", hooves, HOOF, "cow-hooves"),
            _mesh(name + "Horns", horns, CREAM, "cow-horns"), _mesh(name + "Eyes", eyes, BLACK, "cow-eyes"),
            _mesh(name + "Muzzle", nose, PINK if breed != "cross" else [0.3, 0.25, 0.25, 1], "cow-muzzle"),
            _mesh(name + "Tuft", tuft, BLACK, "cow-tail")]
    if udder is not None:
        kids.append(_mesh(name + "Udder", udder, PINK, "cow-udder"))
    if patched:
        kids.append(_mesh(name + "Patches", patches, [0.97, 0.97, 0.95, 1], "cow-patches"))
    return group(name, pos, kids, rot=rot, active=active)


HEN_RED, COMB, BEAK = [0.62, 0.3, 0.12, 1], [0.85, 0.1, 0.1, 1], [0.95, 0.75, 0.2, 1]


def _hen_meshes():
    """A hen 0.4 m tall facing +z, her feet at y = 0."""
    body = _blob([((0, 0.24, 0), (0.13, 0.12, 0.17)), ((0, 0.3, -0.14), (0.08, 0.12, 0.06)),
                  ((0, 0.34, 0.13), (0.06, 0.08, 0.06)), ((0, 0.41, 0.16), (0.055, 0.055, 0.055))], 0.05)
    comb = _blob([((0, 0.47, 0.16), (0.015, 0.035, 0.05))], level=3).merged(
        _blob([((0, 0.37, 0.2), (0.012, 0.03, 0.015))], level=2))
    beak = geometry.revolve([(0, 0), (0.02, 0.0), (0.0, 0.045)], 16).outward().moved(
        (0, 0.41, 0.205), rot=_turn((90, 0, 0)))
    legs = _limbs([[(s * 0.05, 0.14, 0.0), (s * 0.05, 0.06, 0.01), (s * 0.05, 0.012, 0.02)] for s in (-1, 1)], 0.012)
    feet = _limbs([[(s * 0.05, 0.01, 0.02), (s * 0.05 + d, 0.01, 0.07)] for s in (-1, 1) for d in (-0.02, 0, 0.02)],
                  0.008)
    eyes = _balls([(s * 0.045, 0.425, 0.19) for s in (-1, 1)], 0.01)
    return body, comb, beak, legs.merged(feet), eyes


def hen(name, pos, rot=(0, 0, 0), color=HEN_RED, active=True, scale=1.0, hunch=1.0):
    """A hen, `scale` times the mesh's size, squashed to `hunch` of her height (a sick hen sits hunched)."""
    body, comb, beak, legs, eyes = _once("hen", _hen_meshes)
    o = group(name, pos, [_mesh(name + "Body", body, color, "hen-body"), _mesh(name + "Comb", comb, COMB, "hen-comb"),
                          _mesh(name + "Beak", beak, BEAK, "hen-beak"), _mesh(name + "Legs", legs, BEAK, "hen-legs"),
                          _mesh(name + "Eyes", eyes, BLACK, "hen-eyes")], rot=rot, active=active)
    if scale != 1.0 or hunch != 1.0:
        o["transform"]["scale"] = [scale, scale * hunch, scale]
    return o


def _egg_mesh():
    return geometry.revolve([(0, 0), (0.018, 0.006), (0.022, 0.022), (0.018, 0.042), (0.0, 0.056)], 20).outward()


def egg(name, pos, color=(0.96, 0.92, 0.84, 1)):
    """A hen's egg standing on its end at `pos`."""
    return group(name, pos, [_mesh(name + "Shell", _once("egg", _egg_mesh), list(color), "egg")])


BEE_SCALE = 1.6  # the mesh is ten times a bee; drawn larger still, a bee reads from the apiary's camera
BEE_STRIPE, BEE_BODY, WING = [0.95, 0.7, 0.1, 1], [0.12, 0.1, 0.08, 1], [0.9, 0.95, 1, 0.55]


def _bee_meshes():
    """A honey bee drawn 0.12 m long (ten times its size, to read from the camera), facing +z, its
    legs on y = 0."""
    body = _blob([((0, 0.035, 0.02), (0.02, 0.02, 0.022)), ((0, 0.04, 0.048), (0.014, 0.014, 0.014)),
                  ((0, 0.035, -0.03), (0.022, 0.02, 0.04))], 0.01)
    stripes = None
    for z in (-0.015, -0.035, -0.055):
        ring = geometry.revolve([(0, -0.0045), (0.021, -0.0045), (0.0225, 0), (0.021, 0.0045), (0, 0.0045)],
                                24).outward().moved((0, 0.035, z), rot=_turn((90, 0, 0)))
        stripes = ring if stripes is None else stripes.merged(ring)
    wings = _blob([((-0.03, 0.06, 0.0), (0.03, 0.003, 0.014))], level=3).merged(
        _blob([((0.03, 0.06, 0.0), (0.03, 0.003, 0.014))], level=3))
    legs = _limbs([[(s * 0.012, 0.03, z), (s * 0.03, 0.02, z), (s * 0.035, 0.002, z)]
                   for s in (-1, 1) for z in (-0.005, 0.015, 0.035)], 0.0025)
    return body.merged(legs), stripes, wings


def bee(name, pos, rot=(0, 0, 0), scale=BEE_SCALE, stripe=BEE_STRIPE):
    """A honey bee standing at `pos`, drawn `scale` times the mesh's size, its stripes of `stripe` (a
    species' own)."""
    body, stripes, wings = _once("bee", _bee_meshes)
    o = group(name, pos, [_mesh(name + "Body", body, BEE_BODY, "bee-body"),
                          _mesh(name + "Stripes", stripes, stripe, "bee-stripes"),
                          _mesh(name + "Wings", wings, WING, "bee-wings")], rot=rot)
    o["transform"]["scale"] = [scale] * 3
    return o


def _flower_meshes(petals):
    stem = geometry.sweep([(0, 0, 0), (0.01, 0.25, 0), (0, 0.5, 0.01)], 0.008)
    leaf = _blob([((0.05, 0.2, 0), (0.05, 0.006, 0.02))], level=2)
    head = None
    for i in range(petals):
        a = i * math.tau / petals
        p = _blob([((0.045 * math.cos(a), 0.5, 0.045 * math.sin(a)), (0.035, 0.006, 0.035))], level=2)
        head = p if head is None else head.merged(p)
    centre = _blob([((0, 0.505, 0), (0.025, 0.012, 0.025))], level=2)
    return stem.merged(leaf), head, centre


def flower(name, pos, color, petals=6, height=1.0):
    """A flower `height` times half a metre tall: its stem and leaf, petals round a yellow heart."""
    stem, head, centre = _once(("flower", petals), lambda: _flower_meshes(petals))
    o = group(name, pos, [_mesh(name + "Stem", stem, [0.2, 0.55, 0.2, 1], "flower-stem"),
                          _mesh(name + "Petals", head, list(color), "flower-petals"),
                          _mesh(name + "Heart", centre, [0.95, 0.75, 0.1, 1], "flower-heart")])
    o["transform"]["scale"] = [height] * 3
    return o


# Flower heads stand half a metre up (times their height): a bee sits on one there.
FLOWER_TOP = 0.51

WOOD, PALE_WOOD, TIN, WATER, STRAW = ([0.5, 0.34, 0.2, 1], [0.82, 0.68, 0.46, 1], [0.7, 0.73, 0.76, 1],
                                      [0.3, 0.55, 0.85, 0.8], [0.9, 0.78, 0.4, 1])


def water_trough(name, pos, length=2.0, rot=(0, 0, 0), active=True):
    """A concrete water trough on the ground, full of water."""
    w, h, d, t = length, 0.5, 0.6, 0.07
    grey = [0.66, 0.66, 0.64, 1]
    return group(name, pos, [
        block(name + "Floor", (0, t / 2, 0), (w, t, d), grey),
        block(name + "Front", (0, h / 2, -d / 2 + t / 2), (w, h, t), grey),
        block(name + "Back", (0, h / 2, d / 2 - t / 2), (w, h, t), grey),
        block(name + "Left", (-w / 2 + t / 2, h / 2, 0), (t, h, d), grey),
        block(name + "Right", (w / 2 - t / 2, h / 2, 0), (t, h, d), grey),
        block(name + "Water", (0, t + (h * 0.8 - t) / 2, 0), (w - 2 * t, h * 0.8 - t, d - 2 * t), WATER)],
        rot=rot, active=active)


def manger(name, pos, length=2.4, fill=None, fill_color=STRAW, rot=(0, 0, 0), active=True, heaped=False):
    """A wooden feed trough on its legs (a manger), with a heap of feed in it when `fill`, heaped over
    its rim where `heaped` (so that the feed shows from a camera level with it: a heap level in it is
    hidden by the front board)."""
    w, d, h = length, 0.6, 0.3
    leg_h = 0.35
    kids = [block(name + "Bottom", (0, leg_h + 0.03, 0), (w, 0.06, d), WOOD),
            block(name + "Front", (0, leg_h + h / 2, -d / 2), (w, h, 0.05), WOOD, rot=(-12, 0, 0)),
            block(name + "Back", (0, leg_h + h / 2, d / 2), (w, h, 0.05), WOOD, rot=(12, 0, 0)),
            block(name + "Left", (-w / 2, leg_h + h / 2, 0), (0.05, h, d), WOOD),
            block(name + "Right", (w / 2, leg_h + h / 2, 0), (0.05, h, d), WOOD)]
    for i, x in enumerate((-w / 2 + 0.1, w / 2 - 0.1)):
        for j, z in enumerate((-d / 2 + 0.06, d / 2 - 0.06)):
            kids.append(block(name + "Leg%d%d" % (i, j), (x, leg_h / 2, z), (0.08, leg_h, 0.08), WOOD))
    if fill:
        heap = _once(("heap", w), lambda: _blob([((0, 0, 0), (w * 0.45, 0.12, 0.24))], level=3))
        kids.append(prop(name + "Feed", M.asset(heap, "feed-heap"), (0, leg_h + 0.08 + (0.16 if heaped else 0), 0),
                         (1, 1.8, 1) if heaped else (1, 1, 1), list(fill_color)))
    return group(name, pos, kids, rot=rot, active=active)


def hay_bale(name, pos, rot=(0, 0, 0), active=True):
    """A round hay bale lying on its side."""
    m = _once("bale", lambda: geometry.revolve([(0, -0.6), (0.6, -0.6), (0.65, -0.5), (0.65, 0.5), (0.6, 0.6),
                                                (0, 0.6)], 32).outward().moved(rot=_turn((0, 0, 90))))
    return group(name, pos, [prop(name + "Hay", M.asset(m, "hay-bale"), (0, 0.65, 0), (1, 1, 1), STRAW)], rot=rot,
                 active=active)


def paddock(name, corners, active=True):
    """A paddock's fence round the corners' polygon (x, z) on the ground (open where the last corner
    does not meet the first): the farm's wooden fence along each side."""
    return group(name, (0, 0, 0), [farm.fence("%sSide%d" % (name, k), a, b) for k, (a, b) in
                                   enumerate(zip(corners, corners[1:]))], active=active)


def shed(name, pos, size=(7.0, 3.0, 4.0), walls=False, color=(0.75, 0.35, 0.25, 1), roof=(0.45, 0.47, 0.5, 1),
         active=True, kids=()):
    """A cattle or poultry shed: posts at its corners and middles, a back wall, a sloping roof on
    them, and (with `walls`) its side and front walls with a wide door opening."""
    w, h, d = size
    out = []
    for i, x in enumerate((-w / 2, 0, w / 2)):
        for j, z in enumerate((-d / 2, d / 2)):
            out.append(block("%sPost%d%d" % (name, i, j), (x, h / 2, z), (0.18, h, 0.18), WOOD))
    out.append(block(name + "BackWall", (0, h / 2, d / 2), (w, h, 0.15), list(color)))
    slope = math.degrees(math.atan2(0.6, d))
    out.append(block(name + "Roof", (0, h + 0.32, 0), (w + 0.6, 0.08, d + 0.8), list(roof), rot=(-slope, 0, 0)))
    out.append(block(name + "Floor", (0, 0.04, 0), (w, 0.08, d), [0.6, 0.58, 0.55, 1]))
    if walls:
        out.append(block(name + "LeftWall", (-w / 2, h / 2, 0), (0.15, h, d), list(color)))
        out.append(block(name + "RightWall", (w / 2, h / 2, 0), (0.15, h, d), list(color)))
        gap = 2.4
        side = (w - gap) / 2
        out.append(block(name + "FrontLeft", (-w / 2 + side / 2, h / 2, -d / 2), (side, h, 0.15), list(color)))
        out.append(block(name + "FrontRight", (w / 2 - side / 2, h / 2, -d / 2), (side, h, 0.15), list(color)))
        out.append(block(name + "FrontTop", (0, h - 0.3, -d / 2), (gap, 0.6, 0.15), list(color)))
    return group(name, pos, out + list(kids), active=active)


def wall_fan(name, pos, rot=(0, 0, 0)):
    """A ventilation fan in its square frame, hung on a wall (its back at the origin, facing -z)."""
    blades = None
    for i in range(3):
        a = i * 120
        b = _blob([((0.18 * math.cos(math.radians(a)), 0.18 * math.sin(math.radians(a)), -0.08),
                    (0.14, 0.06, 0.01))], level=2)
        blades = b if blades is None else blades.merged(b)
    return group(name, pos, [block(name + "Frame", (0, 0, -0.04), (0.7, 0.7, 0.08), [0.85, 0.87, 0.9, 1]),
                             prop(name + "Blades", M.asset(_once("fan", lambda: blades), "fan-blades"), (0, 0, 0),
                                  (1, 1, 1), [0.3, 0.35, 0.4, 1]),
                             rod(name + "Hub", (0, 0, -0.06), (0, 0, -0.12), 0.05, [0.2, 0.2, 0.22, 1])], rot=rot)


def thermometer_board(name, pos, said_color=(0.85, 0.1, 0.1, 1), rot=(0, 0, 0)):
    """A wall thermometer: a white board with its red column (its back at the origin, facing -z)."""
    return group(name, pos, [block(name + "Board", (0, 0, -0.02), (0.16, 0.6, 0.04), [0.97, 0.97, 0.97, 1]),
                             block(name + "Column", (0, -0.04, -0.045), (0.03, 0.4, 0.01), list(said_color)),
                             prop(name + "Bulb", "sphere", (0, -0.24, -0.045), (0.06, 0.06, 0.02), list(said_color))],
                 rot=rot)


def bucket(name, pos, color=TIN, milk=True, fill=None):
    """A pail on the ground (with milk in it); `fill`, a colour, fills a pail without milk with
    something else (honey)."""
    m = _once("bucket", lambda: geometry.vessel([(0.13, 0.0), (0.17, 0.32)], 0.012))
    kids = [prop(name + "Pail", M.asset(m, "bucket"), (0, 0, 0), (1, 1, 1), list(color))]
    if milk:
        top = _once("milk", lambda: geometry.revolve([(0, 0.0), (0.155, 0.0), (0.155, 0.26), (0, 0.26)], 24).outward())
        kids.append(prop(name + "Milk", M.asset(top, "milk"), (0, 0.012, 0), (1, 1, 1), [0.98, 0.98, 0.96, 1]))
    elif fill:
        # Tapered as the pail's inside, so that it shows only at the top.
        inside = _once("pail-fill", lambda: geometry.revolve([(0, 0.0), (0.116, 0.0), (0.146, 0.25), (0, 0.25)],
                                                             24).outward())
        kids.append(prop(name + "Fill", M.asset(inside, "pail-fill"), (0, 0.012, 0), (1, 1, 1), list(fill)))
    return group(name, pos, kids)


def milk_can(name, pos):
    """A tall milk churn with its lid."""
    m = _once("churn", lambda: geometry.revolve([(0, 0), (0.2, 0), (0.2, 0.5), (0.12, 0.62), (0.1, 0.7), (0.12, 0.72),
                                                 (0, 0.72)], 24).outward())
    return group(name, pos, [prop(name + "Churn", M.asset(m, "milk-churn"), (0, 0, 0), (1, 1, 1), TIN)])


def stool(name, pos):
    """A three-legged milking stool."""
    kids = [prop(name + "Seat", M.asset(_once("seat", lambda: geometry.revolve(
        [(0, 0), (0.16, 0), (0.16, 0.04), (0, 0.04)], 24).outward()), "stool-seat"), (0, 0.32, 0), (1, 1, 1), WOOD)]
    for i in range(3):
        a = i * math.tau / 3
        kids.append(rod(name + "Leg%d" % i, (0.14 * math.cos(a), 0, 0.14 * math.sin(a)),
                        (0.08 * math.cos(a), 0.33, 0.08 * math.sin(a)), 0.018, WOOD))
    return group(name, pos, kids)


def table(name, pos, size=(1.2, 0.8, 0.6), color=WOOD, kids=(), active=True):
    """A small table on four legs; `kids` stand on its top (y = its height); hidden unless `active`."""
    w, h, d = size
    out = [block(name + "Top", (0, h - 0.025, 0), (w, 0.05, d), list(color))]
    for i, x in enumerate((-w / 2 + 0.05, w / 2 - 0.05)):
        for j, z in enumerate((-d / 2 + 0.05, d / 2 - 0.05)):
            out.append(block("%sLeg%d%d" % (name, i, j), (x, (h - 0.05) / 2, z), (0.05, h - 0.05, 0.05), list(color)))
    return group(name, pos, out + list(kids), active=active)


def vaccine_kit(name, h):
    """What stands on the vet's table `h` high: the medicine box with its red cross, vaccine
    bottles and a syringe."""
    bottle = _once("vial", lambda: geometry.revolve([(0, 0), (0.03, 0), (0.03, 0.08), (0.012, 0.1), (0.012, 0.12),
                                                     (0, 0.12)], 16).outward())
    syringe = _once("syringe", lambda: geometry.sweep([(0, 0.015, -0.09), (0, 0.015, 0.09)], 0.014).merged(
        geometry.sweep([(0, 0.015, 0.09), (0, 0.015, 0.16)], 0.002)))
    kids = [block(name + "Box", (-0.25, h + 0.12, 0), (0.4, 0.24, 0.28), [0.97, 0.97, 0.97, 1]),
            block(name + "CrossUp", (-0.25, h + 0.12, -0.145), (0.06, 0.18, 0.01), [0.85, 0.1, 0.1, 1]),
            block(name + "CrossAcross", (-0.25, h + 0.12, -0.145), (0.18, 0.06, 0.01), [0.85, 0.1, 0.1, 1]),
            prop(name + "Syringe", M.asset(syringe, "syringe"), (0.25, h, 0.05), (1, 1, 1), [0.85, 0.9, 0.95, 1],
                 rot=(0, 60, 0))]
    for i, x in enumerate((0.1, 0.18, 0.26)):
        kids.append(prop(name + "Vial%d" % i, M.asset(bottle, "vial"), (x, h, -0.12), (1, 1, 1), [0.55, 0.75, 0.95, 1]))
    return kids


# ---------------------------------------------------------------------------------------------------
# Bees' things

HIVE_WHITE, HIVE_BLUE = [0.95, 0.93, 0.86, 1], [0.55, 0.72, 0.86, 1]


def hive(name, pos, boxes=2, color=HIVE_WHITE, frames=True, rot=(0, 0, 0), active=True, kids=()):
    """A hive of stacked boxes on its stand, its lid on top and the entrance with its landing board
    at the front (-z); with `frames`, the top box open beside it with its frames standing in it."""
    w, d, bh = 0.5, 0.42, 0.26
    out = [block(name + "Stand", (0, 0.12, 0), (w + 0.06, 0.24, d + 0.06), WOOD),
           block(name + "Landing", (0, 0.26, -d / 2 - 0.06), (w * 0.8, 0.03, 0.14), WOOD)]
    for b in range(boxes):
        out.append(block("%sBox%d" % (name, b), (0, 0.24 + bh / 2 + b * bh, 0), (w, bh - 0.004, d), list(color)))
    top = 0.24 + boxes * bh
    out.append(block(name + "Lid", (0, top + 0.03, 0), (w + 0.06, 0.06, d + 0.06), [0.6, 0.62, 0.65, 1]))
    out.append(block(name + "Entrance", (0, 0.27, -d / 2 - 0.001), (w * 0.6, 0.03, 0.01), [0.1, 0.08, 0.05, 1]))
    return group(name, pos, out + list(kids), rot=rot, active=active)


def frame(name, pos, rot=(0, 0, 0), comb=(0.92, 0.72, 0.2, 1)):
    """A hive frame: its wooden top bar and sides round a sheet of honeycomb, standing on its foot."""
    w, h = 0.45, 0.22
    return group(name, pos, [block(name + "TopBar", (0, h, 0), (w + 0.06, 0.025, 0.025), PALE_WOOD),
                             block(name + "Left", (-w / 2, h / 2, 0), (0.02, h, 0.025), PALE_WOOD),
                             block(name + "Right", (w / 2, h / 2, 0), (0.02, h, 0.025), PALE_WOOD),
                             block(name + "Bottom", (0, 0.01, 0), (w, 0.02, 0.025), PALE_WOOD),
                             block(name + "Comb", (0, h / 2, 0), (w - 0.02, h - 0.03, 0.012), list(comb))], rot=rot)


def skep(name, pos, active=True):
    """A natural hive: a dome of woven straw on a flat stone, its small door at the front."""
    m = _once("skep", lambda: geometry.revolve([(0, 0), (0.3, 0), (0.31, 0.1), (0.28, 0.25), (0.2, 0.38), (0.08, 0.45),
                                                (0, 0.46)], 32).outward())
    return group(name, pos, [block(name + "Stone", (0, 0.05, 0), (0.8, 0.1, 0.8), [0.55, 0.55, 0.55, 1]),
                             prop(name + "Dome", M.asset(m, "skep"), (0, 0.1, 0), (1, 1, 1), STRAW),
                             block(name + "Door", (0, 0.14, -0.3), (0.1, 0.07, 0.02), [0.12, 0.08, 0.05, 1])],
                 active=active)


def honey_jar(name, pos, honey=(0.9, 0.55, 0.1, 0.95)):
    """A glass jar of honey with its lid."""
    m = _once("jar", lambda: geometry.revolve([(0, 0), (0.06, 0), (0.065, 0.1), (0.05, 0.13), (0, 0.13)], 20).outward())
    lid = _once("jarlid", lambda: geometry.revolve([(0, 0), (0.052, 0), (0.052, 0.025), (0, 0.025)], 20).outward())
    return group(name, pos, [prop(name + "Honey", M.asset(m, "honey-jar"), (0, 0, 0), (1, 1, 1), list(honey)),
                             prop(name + "Lid", M.asset(lid, "jar-lid"), (0, 0.13, 0), (1, 1, 1), [0.85, 0.7, 0.2, 1])])


def wax_block(name, pos, rot=(0, 0, 0)):
    """A cake of yellow beeswax."""
    return group(name, pos, [block(name + "Cake", (0, 0.05, 0), (0.2, 0.1, 0.14), [0.96, 0.85, 0.45, 1])], rot=rot)


def candle(name, pos):
    """A beeswax candle on its saucer."""
    return group(name, pos, [prop(name + "Saucer", "cylinder", (0, 0.01, 0), (0.12, 0.01, 0.12), [0.8, 0.6, 0.3, 1]),
                             prop(name + "Wax", "cylinder", (0, 0.1, 0), (0.05, 0.08, 0.05), [0.96, 0.85, 0.45, 1]),
                             prop(name + "Wick", "cylinder", (0, 0.19, 0), (0.006, 0.015, 0.006), BLACK)])


# ---------------------------------------------------------------------------------------------------
# Poultry things

WIRE = [0.6, 0.62, 0.66, 1]


def cage_rack(name, pos, cols=3, rows=2, cell=(0.5, 0.45, 0.5), active=True, kids=()):
    """A rack of wire cages on its legs: a tray floor under each row, the wires round each cage and
    an egg roll-out ledge along the front."""
    w, h, d = cell
    leg = 0.4
    out = []
    for r in range(rows):
        y0 = leg + r * (h + 0.05)
        out.append(block("%sTray%d" % (name, r), (0, y0, 0), (cols * w, 0.03, d), [0.8, 0.8, 0.78, 1]))
        out.append(block("%sLedge%d" % (name, r), (0, y0 + 0.02, -d / 2 - 0.08), (cols * w, 0.02, 0.16), WIRE,
                         rot=(-10, 0, 0)))
        for c in range(cols + 1):
            x = -cols * w / 2 + c * w
            for z in (-d / 2, d / 2):
                out.append(rod("%sBar%d_%d_%d" % (name, r, c, int(z > 0)), (x, y0, z), (x, y0 + h, z), 0.008, WIRE))
        for k in range(cols * 5 + 1):
            x = -cols * w / 2 + k * w / 5
            out.append(rod("%sFront%d_%d" % (name, r, k), (x, y0, -d / 2), (x, y0 + h, -d / 2), 0.004, WIRE))
        out.append(block("%sTop%d" % (name, r), (0, y0 + h, 0), (cols * w, 0.01, d), [0.72, 0.74, 0.78, 0.6]))
    for i, x in enumerate((-cols * w / 2, cols * w / 2)):
        for j, z in enumerate((-d / 2, d / 2)):
            out.append(block("%sLeg%d%d" % (name, i, j), (x, leg / 2, z), (0.05, leg, 0.05), WIRE))
    return group(name, pos, out + list(kids), active=active)


def coop(name, pos, active=True, kids=()):
    """A wooden hen coop: a house on legs with a pitched roof, its pop hole and ramp down to the
    ground, and a wire run beside it."""
    w, d, h, leg = 1.2, 0.9, 0.7, 0.45
    out = [block(name + "House", (0, leg + h / 2, 0), (w, h, d), [0.72, 0.5, 0.3, 1])]
    for s in (-1, 1):
        out.append(block(name + "Roof%d" % (s > 0), (s * w / 4, leg + h + 0.17, 0), (w / 2 + 0.2, 0.05, d + 0.15),
                         [0.35, 0.25, 0.2, 1], rot=(0, 0, -s * 30)))
    for i, x in enumerate((-w / 2 + 0.05, w / 2 - 0.05)):
        for j, z in enumerate((-d / 2 + 0.05, d / 2 - 0.05)):
            out.append(block("%sLeg%d%d" % (name, i, j), (x, leg / 2, z), (0.07, leg, 0.07), WOOD))
    out.append(block(name + "PopHole", (0.3, leg + 0.15, -d / 2 - 0.005), (0.22, 0.26, 0.01), [0.1, 0.07, 0.05, 1]))
    out.append(block(name + "Ramp", (0.3, leg / 2 - 0.02, -d / 2 - 0.4), (0.25, 0.03, 0.9), PALE_WOOD,
                     rot=(-math.degrees(math.atan2(leg, 0.8)), 0, 0)))
    for k in range(7):
        x = w / 2 + 0.05 + k * 0.22
        out.append(rod("%sRunPost%d" % (name, k), (x, 0, -d / 2), (x, 0.7, -d / 2), 0.01, WIRE))
        out.append(rod("%sRunBack%d" % (name, k), (x, 0, d / 2), (x, 0.7, d / 2), 0.01, WIRE))
    x1 = w / 2 + 0.05 + 6 * 0.22
    for y in (0.05, 0.35, 0.68):
        out.append(rod("%sRunRail%.2f" % (name, y), (w / 2 + 0.05, y, -d / 2), (x1, y, -d / 2), 0.008, WIRE))
        out.append(rod("%sRunEnd%.2f" % (name, y), (x1, y, -d / 2), (x1, y, d / 2), 0.008, WIRE))
    return group(name, pos, out + list(kids), active=active)


def drinker(name, pos, active=True):
    """A round poultry drinker: a plastic bell over its water dish on the ground."""
    m = _once("drinker", lambda: geometry.revolve([(0, 0), (0.2, 0), (0.22, 0.06), (0.12, 0.08), (0.11, 0.35),
                                                   (0.04, 0.42), (0, 0.43)], 28).outward())
    return group(name, pos, [prop(name + "Bell", M.asset(m, "drinker"), (0, 0, 0), (1, 1, 1), [0.85, 0.2, 0.2, 1]),
                             prop(name + "Water", "cylinder", (0, 0.013, 0), (0.38, 0.012, 0.38), WATER)],
                 active=active)


def feeder(name, pos, fill_color, length=1.2, rot=(0, 0, 0), active=True, kids=()):
    """A long ground feeder for hens: a metal trough with its anti-waste rail, full of feed."""
    w, d, h = length, 0.22, 0.14
    out = [block(name + "Bottom", (0, 0.015, 0), (w, 0.03, d), TIN),
           block(name + "Front", (0, h / 2, -d / 2), (w, h, 0.02), TIN),
           block(name + "Back", (0, h / 2, d / 2), (w, h, 0.02), TIN),
           block(name + "Left", (-w / 2, h / 2, 0), (0.02, h, d), TIN),
           block(name + "Right", (w / 2, h / 2, 0), (0.02, h, d), TIN),
           prop(name + "Feed", "cube", (0, 0.075, 0), (w - 0.04, 0.09, d - 0.04), list(fill_color)),
           rod(name + "Rail", (-w / 2, h + 0.08, 0), (w / 2, h + 0.08, 0), 0.012, TIN),
           rod(name + "RailLeft", (-w / 2, h, 0), (-w / 2, h + 0.08, 0), 0.012, TIN),
           rod(name + "RailRight", (w / 2, h, 0), (w / 2, h + 0.08, 0), 0.012, TIN)]
    return group(name, pos, out + list(kids), rot=rot, active=active)


def bottle(name, pos, color, label=(0.97, 0.97, 0.97, 1)):
    """A medicine or supplement bottle with its label band and cap."""
    m = _once("bottle", lambda: geometry.revolve([(0, 0), (0.05, 0), (0.05, 0.14), (0.025, 0.18), (0.025, 0.2),
                                                  (0, 0.2)], 20).outward())
    return group(name, pos, [prop(name + "Glass", M.asset(m, "bottle"), (0, 0, 0), (1, 1, 1), list(color)),
                             prop(name + "Label", "cylinder", (0, 0.07, 0), (0.104, 0.035, 0.104), list(label)),
                             prop(name + "Cap", "cylinder", (0, 0.21, 0), (0.055, 0.012, 0.055), [0.1, 0.1, 0.1, 1])])


def nest_boxes(name, pos, boxes=3, eggs=2, active=True):
    """A row of wooden nest boxes on legs, straw in each and eggs on the straw."""
    w, d, h, leg = 0.4, 0.4, 0.35, 0.5
    out = [block(name + "Shelf", (0, leg, 0), (boxes * w, 0.03, d), WOOD),
           block(name + "Roof", (0, leg + h + 0.05, 0.03), (boxes * w + 0.08, 0.03, d + 0.1), [0.35, 0.25, 0.2, 1],
                 rot=(-10, 0, 0))]
    for k in range(boxes + 1):
        x = -boxes * w / 2 + k * w
        out.append(block("%sSide%d" % (name, k), (x, leg + h / 2, 0), (0.02, h, d), WOOD))
    out.append(block(name + "Back", (0, leg + h / 2, d / 2), (boxes * w, h, 0.02), WOOD))
    for k in range(boxes):
        x = -boxes * w / 2 + (k + 0.5) * w
        out.append(block("%sLip%d" % (name, k), (x, leg + 0.05, -d / 2), (w, 0.1, 0.02), WOOD))
        out.append(block("%sStraw%d" % (name, k), (x, leg + 0.035, 0), (w - 0.04, 0.04, d - 0.04), STRAW))
        for e in range(eggs):
            out.append(egg("%sEgg%d_%d" % (name, k, e), (x - 0.06 + e * 0.12, leg + 0.055, -0.02 + 0.05 * e)))
    for i, x in enumerate((-boxes * w / 2 + 0.03, boxes * w / 2 - 0.03)):
        for j, z in enumerate((-d / 2 + 0.03, d / 2 - 0.03)):
            out.append(block("%sLeg%d%d" % (name, i, j), (x, leg / 2, z), (0.05, leg, 0.05), WOOD))
    return group(name, pos, out, active=active)


def egg_tray(name, pos, rows=5, cols=6, filled=None):
    """A cardboard tray of eggs: `filled` of its cups (all unless told) hold an egg."""
    pitch = 0.055
    out = [block(name + "Tray", (0, 0.01, 0), (cols * pitch, 0.02, rows * pitch), [0.75, 0.68, 0.56, 1])]
    n = 0
    for r in range(rows):
        for c in range(cols):
            if filled is not None and n >= filled:
                break
            out.append(egg("%sEgg%d" % (name, n), (-cols * pitch / 2 + (c + 0.5) * pitch, 0.015,
                                                   -rows * pitch / 2 + (r + 0.5) * pitch)))
            n += 1
    return group(name, pos, out)


def egg_basket(name, pos, eggs=7):
    """A wicker basket of eggs on the ground."""
    m = _once("basket", lambda: geometry.vessel([(0.14, 0.0), (0.2, 0.16)], 0.012))
    out = [prop(name + "Wicker", M.asset(m, "basket"), (0, 0, 0), (1, 1, 1), [0.7, 0.5, 0.25, 1]),
           prop(name + "Handle", M.asset(_once("handle", lambda: geometry.sweep(
               [(-0.19, 0.15, 0), (-0.12, 0.32, 0), (0, 0.36, 0), (0.12, 0.32, 0), (0.19, 0.15, 0)], 0.012)),
               "basket-handle"), (0, 0, 0), (1, 1, 1), [0.6, 0.42, 0.2, 1])]
    for k in range(eggs):
        a = k * math.tau / eggs
        out.append(egg("%sEgg%d" % (name, k), (0.08 * math.cos(a), 0.012 + 0.02 * (k % 2), 0.08 * math.sin(a))))
    return group(name, pos, out)


def heat_lamp(name, pos, active=True):
    """A brooder's heat lamp on its stand, its bulb glowing red over the floor."""
    shade = _once("shade", lambda: geometry.vessel([(0.05, 0.0), (0.16, -0.14)], 0.01))
    return group(name, pos, [prop(name + "Base", "cylinder", (0, 0.02, 0), (0.35, 0.02, 0.35), [0.3, 0.3, 0.32, 1]),
                             rod(name + "Pole", (0, 0.04, 0), (0, 1.1, 0), 0.015, [0.3, 0.3, 0.32, 1]),
                             rod(name + "Arm", (0, 1.1, 0), (0.35, 1.1, 0), 0.012, [0.3, 0.3, 0.32, 1]),
                             prop(name + "Shade", M.asset(shade, "lamp-shade"), (0.35, 1.1, 0), (1, 1, 1),
                                  [0.75, 0.76, 0.78, 1]),
                             rod(name + "Cord", (0.35, 1.1, 0), (0.35, 1.04, 0), 0.006, BLACK),
                             prop(name + "Bulb", "sphere", (0.35, 1.0, 0), (0.09, 0.09, 0.09), [1, 0.35, 0.2, 1])],
                 active=active)


FISH = [0.85, 0.55, 0.25, 1]
POND_BANK = [0.55, 0.42, 0.28, 1]
POND_MUD = [0.36, 0.3, 0.22, 1]


def _fish_mesh():
    """A fish, nose along +z: its body, tail fin and back fin joined smoothly."""
    return M.asset(geometry.implicit(geometry.smooth_union([
        geometry.ellipsoid_field((0, 0, 0.02), (0.07, 0.1, 0.26)),
        geometry.ellipsoid_field((0, 0, -0.3), (0.015, 0.1, 0.07)),
        geometry.ellipsoid_field((0, 0.1, 0.0), (0.012, 0.05, 0.09))], 0.03), reach=0.45, level=3), "fish", "sphere")


def fish(name, pos, heading=0, size=1.0, color=FISH):
    """A fish about 0.6 m long at `size` 1, heading `heading` degrees about y."""
    return prop(name, _once("fish", _fish_mesh), pos, (size, size, size), color, (0, heading, 0))


def school(name, centre, radius, count, y, size=1.0, seconds=12, color=FISH):
    """Fish swimming round in a ring (their holder turns about its centre once in `seconds`)."""
    kids = []
    for k in range(count):
        a = 2 * math.pi * k / count
        r = radius * (0.6 + 0.4 * ((k * 7) % 5) / 4)
        kids.append(fish("Fish%d" % k, (r * math.cos(a), y + 0.05 * (k % 3), r * math.sin(a)),
                         -math.degrees(a), size, color))
    swim = Anim("Swim", [], [St("Swim", seconds, curves=[turn("", (0, (0, 0, 0)), (seconds / 2, (0, 180, 0)),
                                                                  (seconds, (0, 360, 0)), smooth=False)],
                                loop=True)], [], default="Swim")
    return group(name, centre, kids, comps=[swim])


def pond(name, pos, size, depth, material, bank=POND_BANK, wall=0.3):
    """A pond built up from the ground: its banks round the water and the muddy floor under it; the
    water ("Water") is drawn in `material`, which the lab may tint as the game goes."""
    w, d = size
    h = depth + 0.1
    floor = prop("Floor", "cube", (0, 0.02, 0), (w, 0.04, d), POND_MUD)
    water = prop("Water", "cube", (0, 0.04 + depth / 2, 0), (w, depth, d))
    water["components"][0]["material"] = material
    return group(name, pos, [
        floor, water,
        block("BankNorth", (0, h / 2, d / 2 + wall / 2), (w + 2 * wall, h, wall), bank),
        block("BankSouth", (0, h / 2, -d / 2 - wall / 2), (w + 2 * wall, h, wall), bank),
        block("BankEast", (w / 2 + wall / 2, h / 2, 0), (wall, h, d), bank),
        block("BankWest", (-w / 2 - wall / 2, h / 2, 0), (wall, h, d), bank)])


def pond_feeder(name, pos):
    """A demand feeder on its stand at a pond's bank: a hopper of pellets over a chute to the water."""
    # The hopper's mesh is made where it stands on the stand (a shaped mesh is in its parent's space):
    # made round its own middle, it sat half in the ground under a lid left hanging in the air.
    hopper = shaped("Hopper", geometry.revolve([(0.0, 1.3), (0.12, 1.3), (0.45, 1.95), (0.45, 2.0),
                                                (0.0, 2.0)]).outward(), "hopper", (0, 1.65, 0), (1, 1, 1),
                    [0.3, 0.55, 0.75, 1])
    lid = prop("Lid", "cylinder", (0, 2.03, 0), (0.95, 0.03, 0.95), [0.25, 0.45, 0.65, 1])
    legs = [rod("Leg%d" % k, (0.3 * math.cos(a), 1.3, 0.3 * math.sin(a)), (0.45 * math.cos(a), 0.0, 0.45 * math.sin(a)),
                0.04, METAL) for k, a in enumerate((0.5, 2.6, 4.7))]
    chute = rod("Chute", (0, 1.3, 0), (0, 0.55, -0.7), 0.07, METAL)
    return group(name, pos, legs + [hopper, lid, chute])
