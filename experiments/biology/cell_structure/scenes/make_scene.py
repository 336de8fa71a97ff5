#!/usr/bin/env python3
"""Writes CellStructure.json: the cell chapter's topic browser. A lab bench with a compound
microscope and, for the open topic, what the student prepares a slide from (an onion, forceps and a
glass slide for the plant cell); the chapter's topics in the bar at the top left ("Cell Structure"
opening " Plant Cell " and " Animal Cell "), the examples of the open topic at the bottom, the title
at the top, the camera views, the zoom slider and the guided tour on the right, the bench controls at
the bottom left. The microscope view (the tissue in the eyepiece's lit field, one cell on a dark disc
with its labels) lies far from the bench, where the camera arrives through the eyepiece.

The variety-in-cells topic joins the chapter from `variety.py` beside this file.
"""
import functools

from scenes import apparatus, browser, camera as camera_views, labels, meshes, out_path, topicparts, ui
from scenes import write_json
from scenes.animators import St, Toggle
from scenes.core import O, R, bind, call
from scenes.curves import move, scale, turn
from scenes.namespace import Namespace
from scenes.organelles import animal_cell, plant_cell
import variety

NS = "CellStructure."
ns = Namespace(NS)
comp = ns.comp
done = topicparts.done
label = labels.ink

VIEW = (0, 0, 40)  # the microscope view's centre, far from the bench
MICROSCOPE = (0.3, 0, 0.1)
STAGE = (MICROSCOPE[0], 0.221, MICROSCOPE[2] - 0.02)  # a slide lying on the stage
SLIDE_REST = (0.0, 0, -0.14)
ONION = (-0.42, 0, 0.02)
FORCEPS = (-0.22, 0, -0.16)
PEEL_REST = (-0.3, 0.004, -0.06)
PEEL_ON_SLIDE = 0.02  # the peel lies towards the slide's free end, the glass by its label still clear to take
LAID_BOX = 0.006  # the height of a part's box that is laid on the slide: below the top of the slide's own

ONION_SKIN = [0.62, 0.32, 0.42, 1]
PEEL = [0.93, 0.72, 0.8, 0.85]
METAL = [0.72, 0.74, 0.78, 1]
FIELD = [0.98, 0.96, 0.88, 1]
BACK_DARK = [0.05, 0.06, 0.1, 1]
NUCLEUS = [0.45, 0.25, 0.55, 1]


# ----- what the student clicks ----------------------------------------------------------------------

# A part a step awaits goes back to its place (and turn) as its click is cleared.
clickable = functools.partial(topicparts.clickable, ns, rot=(0, 0, 0), back=True)


def lists(o, show=(), hide=()):
    """A clickable part's accepted click shows `show` and hides `hide` (its reset undoes it)."""
    c = o["components"][0]
    c.update(isActivation=True, activateObject=[R(x) for x in show], deactivateObjects=[R(x) for x in hide])
    return o


# ----- the plant cell's bench -----------------------------------------------------------------------

def onion():
    """A red onion standing on its root, its papery skin and its neck."""
    return apparatus.group("Onion", ONION, [
        apparatus.prop("OnionBulb", "sphere", (0, 0.045, 0), (0.1, 0.09, 0.1), ONION_SKIN),
        apparatus.prop("OnionNeck", "cylinder", (0, 0.1, 0), (0.018, 0.02, 0.018), [0.75, 0.6, 0.4, 1]),
        apparatus.prop("OnionRoot", "cylinder", (0, 0.004, 0), (0.03, 0.004, 0.03), [0.85, 0.8, 0.65, 1]),
        label("OnionLabel", "Onion", (0, 0.16, 0), 0.005)], active=False)


def forceps():
    """Forceps lying on the bench: a click dips them into the onion and lifts a thin layer off it."""
    over = (ONION[0] + 0.05, 0.12, ONION[2] - 0.03)
    dip = (ONION[0] + 0.04, 0.07, ONION[2] - 0.04)
    peel = St("Peel", 1.6, done(1.6), [move("", (0, FORCEPS), (0.5, over), (0.8, dip), (1.1, over), (1.6, FORCEPS)),
                                        turn("", (0, (0, 20, 0)), (0.5, (0, 20, -40)), (1.1, (0, 20, -40)),
                                             (1.6, (0, 20, 0)))])
    arms = [apparatus.rod("ForcepsArmA", (-0.07, 0.004, 0.004), (0.06, 0.004, 0.0), 0.003, METAL),
            apparatus.rod("ForcepsArmB", (-0.07, 0.004, -0.004), (0.06, 0.004, 0.0), 0.003, METAL),
            label("ForcepsLabel", "Forceps", (0, 0.03, 0), 0.005)]
    return clickable("ClickableObject", "Forceps", "Peeler", peel, size=(0.14, 0.02, 0.03), center=(0, 0.005, 0),
                     kids=arms, pos=FORCEPS, rot=(0, 20, 0), active=False)


def onion_peel():
    """The thin layer of onion peel, lying beside the onion once the forceps have lifted it: a click
    lays it on the slide's middle."""
    on_slide = (SLIDE_REST[0] - PEEL_ON_SLIDE, 0.0045, SLIDE_REST[2])
    lay = St("ToSlide", 1.2, done(1.2), [move("", (0, PEEL_REST), (0.5, (PEEL_REST[0], 0.08, PEEL_REST[2])),
                                              (0.9, (on_slide[0], 0.05, on_slide[2])), (1.2, on_slide))])
    sheet = [apparatus.prop("OnionPeelSheet", "cube", (0, 0.001, 0), (0.018, 0.0015, 0.016), PEEL)]
    # Laid on the slide, its box lies inside the slide's (LAID_BOX), so a click on the peel there takes
    # the slide, the part the next step awaits.
    return clickable("ClickableObject", "OnionPeel", "OnionPeel", lay, size=(0.03, LAID_BOX, 0.03), kids=sheet,
                     pos=PEEL_REST, active=False)


def glass_slide(kind, name, specimen):
    """The glass slide: a click carries it onto the microscope's stage with what lies on it (its own
    copies of the `specimen` pieces, (name, scale, colour, x), shown once they are on it)."""
    onto = St("ToStage", 1.4, done(1.4), [move("", (0, SLIDE_REST), (0.6, (SLIDE_REST[0], 0.32, SLIDE_REST[2])),
                                               (1.0, (STAGE[0], 0.32, STAGE[2])), (1.4, STAGE))])
    s = apparatus.slide(name, SLIDE_REST, cover=False)
    own = [apparatus.prop(n, "cube", (x, 0.0045, 0), size, colour, active=False) for n, size, colour, x in specimen]
    # Its name stands in front of it, low, on a white card: on the stage it stands before the stage's
    # edge, clear of the arm and the clips (over the slide's middle the arm hid its first letters), and
    # reads on the dark stage.
    s["children"] += own + [labels.on_card(name + "Name", "Glass slide", (0, 0.012, -0.12), 0.005,
                                                card=(1.5, 6, 6))]
    o = clickable(kind, name, "Slide", onto, size=(0.08, 0.012, 0.03), center=(0, 0.004, 0), kids=s["children"],
                  pos=SLIDE_REST)
    return o, own


def stage_clips():
    """The stage's two clips, raised once the slide lies under them: a click swings them down onto it,
    which sets the slide (its SlideControl offers the microscope view)."""
    x0, y, z = STAGE[0], STAGE[1] + 0.004, STAGE[2] - 0.04
    sides = ((-1, "Left"), (1, "Right"))
    clamp = St("Clamp", 0.8, done(0.8),
               [turn("Clip" + w, (0, (0, 0, s * 25)), (0.8, (0, 0, 0))) for s, w in sides])
    kids = [O("Clip" + w, [], [apparatus.prop("Clip%sBar" % w, "cube", (-s * 0.012, 0, 0),
                                              (0.026, 0.004, 0.012), METAL)],
              pos=(s * 0.045, 0, 0), rot=(0, 0, s * 25)) for s, w in sides]
    raised = [turn("Clip" + w, (0, (0, 0, s * 25))) for s, w in sides]
    o = clickable("ClickableObject", "StageClips", "StageClips", clamp, size=(0.12, 0.02, 0.02), kids=kids,
                  pos=(x0, y, z), active=False, idle=raised)
    o["components"].append(comp("SlideControl"))
    return o


# ----- the animal cell's bench ------------------------------------------------------------------------

TOOTHPICK = (-0.26, 0.003, -0.2)
DROPPER = (-0.44, 0, 0.0)
COVER_REST = (-0.16, 0.002, -0.05)
STAIN = [0.15, 0.3, 0.8, 0.8]
SMEAR = [0.95, 0.92, 0.85, 0.9]


def toothpick():
    """A toothpick: a click lifts it to the cheek (towards the student), then smears what it scraped on
    the slide."""
    cheek = (TOOTHPICK[0], 0.45, -0.6)
    over = (SLIDE_REST[0] - 0.01, 0.02, SLIDE_REST[2])
    scrape = St("Scrape", 2.0, done(2.0), [move("", (0, TOOTHPICK), (0.6, cheek), (0.9, cheek), (1.4, over),
                                                 (1.6, (over[0] + 0.02, 0.01, over[2])), (2.0, TOOTHPICK))])
    kids = [apparatus.rod("ToothpickStick", (-0.035, 0, 0), (0.035, 0, 0), 0.0015, [0.9, 0.8, 0.55, 1]),
            label("ToothpickLabel", "Toothpick", (0, 0.025, 0), 0.005)]
    return clickable("ClickableObjectAnimal", "Toothpick", "Toothpick", scrape, size=(0.075, 0.01, 0.01), kids=kids,
                     pos=TOOTHPICK)


def dropper():
    """A bottle of methylene blue with its dropper: a click takes the dropper over the slide, lets a
    drop fall on the smear and puts it back."""
    over = (SLIDE_REST[0] - DROPPER[0], 0.1, SLIDE_REST[2] - DROPPER[2])
    drop = St("Drop", 1.6, done(1.6), [move("Pipette", (0, (0, 0.07, 0)), (0.5, (0, 0.16, 0)), (0.9, over),
                                            (1.1, over), (1.6, (0, 0.07, 0)))])
    bottle = [apparatus.prop("StainBottle", "cylinder", (0, 0.035, 0), (0.05, 0.035, 0.05), [0.2, 0.3, 0.75, 0.85]),
              O("Pipette", [], [apparatus.rod("PipetteGlass", (0, -0.03, 0), (0, 0.02, 0), 0.004, [0.9, 0.95, 1, 0.6]),
                                apparatus.prop("PipetteBulb", "sphere", (0, 0.028, 0), (0.014, 0.018, 0.014),
                                               [0.1, 0.1, 0.1, 1])], pos=(0, 0.07, 0)),
              label("StainLabel", "Methylene blue", (0, 0.13, 0), 0.005)]
    return clickable("ClickableObjectAnimal", "Dropper", "Dropper", drop, size=(0.05, 0.12, 0.05), center=(0, 0.06, 0),
                     kids=bottle, pos=DROPPER)


def cover_slip():
    """A cover slip: a click lays it over the stained smear."""
    on_slide = (SLIDE_REST[0] - PEEL_ON_SLIDE, 0.005, SLIDE_REST[2])
    lay = St("Cover", 1.2, done(1.2), [move("", (0, COVER_REST), (0.5, (COVER_REST[0], 0.06, COVER_REST[2])),
                                            (0.9, (on_slide[0], 0.04, on_slide[2])), (1.2, on_slide))])
    kids = [apparatus.prop("CoverSlipGlass", "cube", (0, 0, 0), (0.022, 0.001, 0.022), [0.85, 0.95, 1, 0.55]),
            label("CoverSlipLabel", "Cover slip", (0, 0.025, 0), 0.005)]
    return clickable("ClickableObjectAnimal", "CoverSlip", "CoverSlip", lay, size=(0.026, LAID_BOX, 0.026), kids=kids,
                     pos=COVER_REST)


# ----- the activities' examples ------------------------------------------------------------------------

TRAY = (-0.25, 0, -0.08)  # a shallow glass tray of pond water
TRAY_SIZE = (0.34, 0.03, 0.2)
GLASS = [0.85, 0.93, 1, 0.35]
POND = [0.55, 0.7, 0.55, 0.6]


def example(s, name, kids, pos=(0, 0, 0), enable=(), comps=()):
    """An example of the activities that shows its own objects on the bench while it is entered."""
    return O(name, [comp("Example", exampleName=name, uiBridge=s.bridge_ref, screenTitle=R(s.screen_title, "Text"),
                         titlePnl=R(s.title_panel), objectsToEnable=[R(x) for x in enable])] + list(comps), list(kids),
             pos=pos, active=False)


def amoeba_tray(s):
    """Amoebae in a tray of pond water, wandering between its glass walls."""
    w, h, d = TRAY_SIZE
    wall = lambda n, p, sc: apparatus.prop(n, "cube", p, sc, GLASS, tag="wall")  # noqa: E731
    walls = [wall("TrayWallFront", (0, h / 2, -d / 2), (w, h, 0.004)), wall("TrayWallBack", (0, h / 2, d / 2), (w, h, 0.004)),
             wall("TrayWallLeft", (-w / 2, h / 2, 0), (0.004, h, d)), wall("TrayWallRight", (w / 2, h / 2, 0), (0.004, h, d))]
    for x in walls:
        # The glass is thin; its collider reaches out behind it, so that an amoeba that touches it is
        # turned back long before it could be pushed out through it.
        sx, sy, sz = x["transform"]["scale"]
        px, py, pz = x["transform"]["position"]
        out = 0.03
        size = [1 + (out / sx if sx < 0.01 else 0), 1, 1 + (out / sz if sz < 0.01 else 0)]
        center = [(0.5 * out / sx) * (1 if px > 0 else -1) if sx < 0.01 else 0, 0,
                  (0.5 * out / sz) * (1 if pz > 0 else -1) if sz < 0.01 else 0]
        x["components"].append({"type": "BoxCollider", "size": size, "center": center})
    kids = [apparatus.prop("TrayFloor", "cube", (0, 0.002, 0), (w, 0.004, d), GLASS),
            apparatus.prop("PondWater", "cube", (0, 0.012, 0), (w - 0.01, 0.016, d - 0.01), POND)] + walls
    for i, (x, z) in enumerate(((-0.1, -0.04), (0.06, 0.05), (0.1, -0.05), (-0.04, 0.04))):
        body = apparatus.shaped("Amoeba%dBody" % i, meshes.cell(0.018, 0.35, 0.25, i + 2), "cell", (0, 0, 0),
                                (0.036, 0.012, 0.036), [0.85, 0.8, 0.95, 0.9], "sphere")
        nucleus = apparatus.prop("Amoeba%dNucleus" % i, "sphere", (0.004, 0.004, 0), (0.008, 0.005, 0.008),
                                 [0.4, 0.3, 0.6, 1])
        kids.append(O("Amoeba%d" % i, [comp("Random_Move", speed=0.03, repeatAfterSec=1.5),
                                        {"type": "Rigidbody", "useGravity": False},
                                        {"type": "SphereCollider", "radius": 0.018}], [body, nucleus],
                      pos=(x, 0.014, z)))
    kids.append(label("TrayLabel", "Amoebae in pond water", (0, 0.01, -0.15), 0.005))
    return example(s, "Amoebae In Pond Water", kids, pos=TRAY)


def muscle_cell(s):
    """A muscle cell: a press (or the button of the other state) contracts it and lets it relax."""
    relaxed = label("RelaxedLabel", "Relaxed", (0, 0.06, 0), 0.005)
    contracted = label("ContractedLabel", "Contracted", (0, 0.06, 0), 0.005, active=False)
    cell = [apparatus.prop("MuscleBody", "sphere", (0, 0, 0), (0.22, 0.03, 0.035), [0.85, 0.4, 0.4, 1]),
            apparatus.prop("MuscleNucleus", "sphere", (0, 0.004, -0.012), (0.03, 0.012, 0.012), [0.4, 0.2, 0.4, 1])]
    flex = Toggle("MuscleCell", "isFired", "Contracted", "Relaxed", 0.6, off_len=0.6,
                  curves=[scale("", (0, (1, 1, 1)), (0.6, (0.65, 1.5, 1.4)))],
                  back=[scale("", (0, (0.65, 1.5, 1.4)), (0.6, (1, 1, 1)))])
    body = O("MuscleCell", [{"type": "BoxCollider", "size": [0.22, 0.04, 0.04]}, flex,
                            comp("AnimationHandler"), comp("ObjectClickEvent", objectName="MuscleCell")], cell,
             pos=(0, 0.024, 0))
    body["components"][-1]["_AnimatorHanlder"] = R(body, NS + "AnimationHandler")
    relax_btn = ui.button_at("RelaxButton", "Relax", ((0, 190), (240, 60), ui.B, ui.B), active=False)
    contract_btn = ui.button_at("ContractButton", "Contract", ((0, 190), (240, 60), ui.B, ui.B))
    buttons = ui.rect(O("MuscleButtons", [], [relax_btn, contract_btn], active=False, ui=True), (0, 0), (1920, 1080))
    body["components"].append(comp("MuscleCellAnim", muscleController=R(body, "Animator"), relaxedObj=R(relaxed),
                                   contractedObj=R(contracted), relaxBtn=R(relax_btn), contractedBtn=R(contract_btn)))
    for b in (relax_btn, contract_btn):
        bind(b, call(body, NS + "MuscleCellAnim", "OnTriggerMuscleAnim"))
    s.panels.append(buttons)
    return example(s, "Muscle Cell", [body, relaxed, contracted], pos=(-0.2, 0, -0.1), enable=[buttons])


def leaf_cells(s):
    """Three leaf cells side by side, each filled with copies of its chloroplast, scattered."""
    cells = []
    for i in range(3):
        follower = O("Follower", [comp("MoveOffset")], [apparatus.prop("Chloroplast%d" % i, "sphere", (0, 0, 0),
                                                                       (0.09, 0.05, 0.06), [0.15, 0.55, 0.15, 1])])
        # The copies are made of the follower once it has scattered, and scatter again: the wall holds both.
        wall = apparatus.prop("LeafCellWall%d" % i, "cube", (0, 0, 0.05), (1.2, 0.3, 0.74), [0.55, 0.8, 0.45, 0.45])
        cells.append(O("LeafCell%d" % i, [], [wall, follower], pos=(-0.25 + 0.25 * i, 0.03, 0), scale=(0.2, 0.2, 0.2)))
    manager = comp("Manager", Cells=[R(c) for c in cells], NoOfItems=12, speed_min=0.1, speed_max=0.3)
    kids = cells + [label("LeafCellsLabel", "Leaf cells and their chloroplasts", (0, 0.08, 0), 0.005)]
    return example(s, "Chloroplasts In Leaf Cells", kids, pos=(-0.34, 0, -0.1), comps=[manager])


# ----- the microscope view ----------------------------------------------------------------------------

def onion_tissue():
    """The onion peel in the eyepiece: brick-like cells in rows, each with its wall and nucleus. A
    click on them opens one cell."""
    kids = []
    for row in range(4):
        for col in range(5):
            x = -2.0 + col * 1.0 + (0.5 if row % 2 else 0)
            y = -1.05 + row * 0.7
            n = "OnionCell%d_%d" % (row, col)
            kids += [apparatus.prop(n, "cube", (x, y, 0), (0.92, 0.6, 0.06), [0.95, 0.75, 0.82, 1]),
                     apparatus.prop(n + "Nucleus", "sphere", (x + 0.2, y + 0.05, -0.05), (0.14, 0.12, 0.05), NUCLEUS)]
    return clickable("ClickableObject", "OnionPeelCell", "OnionPeelCell", None, size=(5.2, 2.9, 0.3), kids=kids,
                     pos=(VIEW[0], VIEW[1], VIEW[2] + 1.4), active=False)


def cheek_cells():
    """The cheek cells in the eyepiece's lit field: flat, rounded, stained blue, each with its dark
    nucleus. A click on them opens one cell."""
    kids = [apparatus.prop("CheekField", "cylinder", (0, 0, 0.2), (6, 0.02, 6), FIELD, (90, 0, 0))]
    places = [(-1.6, 0.7), (0.1, 1.2), (1.7, 0.6), (-0.8, -0.5), (0.9, -0.6), (-2.0, -1.0), (2.1, -1.2), (0.0, 0.1)]
    for i, (x, y) in enumerate(places):
        n = "CheekCell%d" % i
        # The body is made where it stands in the field (shaped takes a mesh in its parent's space):
        # made round the field's centre, every cell was drawn there, away from its nucleus.
        kids += [apparatus.shaped(n, meshes.cell(0.5, 0.18, 0.12, i + 1).moved((x, y, 0)), "cell", (x, y, 0),
                                  (1.0, 0.18, 1.0),
                                  [0.55, 0.65, 0.95, 1], "sphere", rot=(90, 0, 0)),
                 apparatus.prop(n + "Nucleus", "sphere", (x + 0.05, y, -0.1), (0.16, 0.14, 0.06), [0.15, 0.15, 0.5, 1])]
    return clickable("ClickableObjectAnimal", "CellTisue", "CellTisue", None, size=(5.2, 3.2, 0.4), kids=kids,
                     pos=(VIEW[0], VIEW[1], VIEW[2] + 1.4), active=False)


def cell_model(s, name, build, centre, chrome):
    """An example of the cell-structure topic: a cell model in a view of its own (a light disc behind
    it), its parts named."""
    cell, _ = build(name + "ModelCell", (0, 0, 0), shown_tags=True, ink=labels.DARK_INK)
    cell["active"] = True
    return chrome.cell_view(name, name, [apparatus.prop(name + "Backdrop", "cylinder", (0, 0, 1.5), (8, 0.02, 8),
                                                        [0.9, 0.94, 0.98, 1], (90, 0, 0)), cell], centre, s.lab_center,
                            uiBridge=s.bridge_ref, screenTitle=R(s.screen_title, "Text"), titlePnl=R(s.title_panel))


# ----- the screen -----------------------------------------------------------------------------------

# The plant and the animal topics' tour panels: one per action the tour awaits, in order, and the
# object each one awaits ("" for a button).
PLANT_TOUR = [("Pick up the forceps: click them to peel a thin layer off the onion.", "Peeler"),
              ("Click the onion peel to lay it on the glass slide.", "OnionPeel"),
              ("Click the slide to put it on the microscope's stage.", "Slide"),
              ("Click the stage clips to hold the slide.", "StageClips"),
              ("Press Microscope view to look through the eyepiece.", ""),
              ("These are the onion peel's cells. Click them to look at one.", "OnionPeelCell"),
              ("Press Show Labels to name the parts of the plant cell.", ""),
              ("Press One back to see the whole peel again.", ""),
              ("Press Full back to return to the bench.", ""),
              ("Well done! Press Next to go on to the animal cell.", "")]

ANIMAL_TOUR = [("Click the toothpick to scrape the inside of your cheek and smear it on the slide.", "Toothpick"),
               ("Click the methylene blue to stain the smear with a drop.", "Dropper"),
               ("Click the cover slip to lay it over the smear.", "CoverSlip"),
               ("Click the slide to put it on the microscope's stage.", "Slide"),
               ("Press Microscope view to look through the eyepiece.", ""),
               ("These are cheek cells. Click them to look at one.", "CellTisue"),
               ("Press Show Labels to name the parts of the animal cell.", ""),
               ("Press One back to see all the cheek cells again.", ""),
               ("Press Full back to return to the bench.", ""),
               ("Well done! Press Next to go on.", "")]


def tour_panels(s, name, steps):
    """A topic's tour panels, with a Next on the last; gives (instruction records, that Next)."""
    panels, records = browser.step_panels(name, steps, PANEL_AT)
    s.panels += panels
    return records, browser.next_on(panels[-1], name + "TourNext"), panels[-1]


def topic_fields(s, **fields):
    """The fields every cell topic of the bench shares."""
    return dict(mainCameraTrans=R(s.camera), bridge=s.bridge_ref, uiConnect=s.bridge_ref,
                cameraSwitch=R(s.views_holder, NS + "CameraSwitch"), microscopeZoomView=R(s.zoom_view),
                labCenterTarget=R(s.lab_center), cellTissueTarget=R(s.view_target), titlePnl=R(s.title_panel),
                screenTitle=R(s.screen_title, "Text"), **fields)


class Shared:
    """What the scene's parts share: the browser, the camera, the title, the view buttons, the
    parking, the screen's panels (`panels`, hidden until shown) and the tour's hints and Next buttons
    by the tour script's fields (`hints`, `nexts`); `variety.build` reads it and adds to the last three."""

    def hint(self, field, words, next_field=None):
        """A selection hint of the tour (white words on navy under the title), with the Next button that
        does what the button it points at does."""
        h = browser.hint(field, words, PANEL_AT)
        self.hints[field] = h
        self.panels.append(h)
        if next_field:
            self.nexts[next_field] = browser.next_on(h, next_field)
        return h


# Where the tour's hints and the topics' panels stand: under the title and the tour's banner (which
# they covered half of), right of the chapter's bar and the entries that open under it, two lines high.
PANEL_AT = ((250, -132), (900, 100), ui.T, ui.T)

# The hints of the cell-structure part of the tour, by the tour script's fields.
HINTS = [("selectCellStrucutreI", "Press Cell Structure to begin.", "nextCellStructureSelect"),
         ("selectPlantCellI", "Press Plant Cell to prepare a slide of onion peel.", "nextPlantCellSelect"),
         ("selectAnimalCellI", "Press Animal Cell to prepare a slide of cheek cells.", "nextAnimalCellSelect")]


def main():
    s = Shared()
    s.ns, s.comp, s.panel_at = NS, comp, PANEL_AT
    s.lab_center = O("LabCenter", pos=(0, 0.15, 0.05))
    s.view_target = O("CellTissueTarget", pos=VIEW)
    s.cell_view = O("PlantCellTissueView", pos=(VIEW[0], VIEW[1], VIEW[2] - 6.5))
    s.zoom_view = O("MicroscopeZoomView", pos=(MICROSCOPE[0], 0.62, -0.2), rot=(55, 0, 0))
    s.camera = camera_views.main(pos=(0, 0.62, -0.85), rot=(30, 0, 0), outline=True)
    s.bridge = O("UIStateBridge", [])
    s.views_holder = O("CameraSwitch", [])
    s.parking = browser.Parking()
    s.bridge_ref = R(s.bridge, NS + "CellStructureUIStateBridge")
    s.bench_labels = []

    s.title_panel, s.screen_title = browser.title(" Cell ")
    # The open topic's information, over the examples' bar.
    info = ui.rect(ui.paint(O("InfoPanel", [], [ui.fill(ui.text("InfoPanelText", "", 24, ui.WHITE))], ui=True),
                            browser.TITLE), (0, 110), (1100, 48), ui.B, ui.B)
    s.microscope_button, s.tag_button, s.one_back, s.full_back = browser.close_up_buttons()
    chrome = browser.Chrome(NS, "CellStructureUIStateBridge", "In this tour you will learn to move the camera, "
                            "then open each topic and follow its panels: prepare a slide, look at it through the "
                            "microscope and name the parts of a cell.", lesson_color=None,
                            zoom_holder="ZoomControl", zoom_caption="Zoom")
    bars = browser.Bars(NS)
    s.panels, s.hints, s.nexts = [], {}, {}
    for field, words, next_field in HINTS:
        s.hint(field, words, next_field)

    # The bench and the room.
    table, room = browser.bench_room()
    scope = apparatus.microscope("Microscope", MICROSCOPE)
    scope["children"].append(label("MicroscopeLabel", "Microscope", (0.2, 0.3, 0), 0.005))
    s.bench_labels.append(scope["children"][-1])

    # The plant cell.
    onion_obj, tongs, peel = onion(), forceps(), onion_peel()
    slide, (slide_peel,) = glass_slide("ClickableObject", "Slide",
                                       [("SlidePeel", (0.018, 0.0015, 0.016), PEEL, -PEEL_ON_SLIDE)])
    clips = stage_clips()
    lists(tongs, show=[peel])
    lists(slide, show=[slide_peel, clips], hide=[peel])
    s.bench_labels += [onion_obj["children"][-1], tongs["children"][-1], slide["children"][-1]]
    plant_bench = O("PlantBench", [], [peel, slide, clips], active=False)
    # The plant bench's steps are worked closer in than the front view, which frames the whole table:
    # the onion, the forceps, the slide and the microscope's stage fill the screen, the microscope
    # whole up to its eyepiece.
    plant_view = O("PlantBenchView", pos=(-0.02, 0.56, -0.68), rot=(32, 0, 0))
    field = apparatus.prop("PlantField", "cylinder", (VIEW[0], VIEW[1], VIEW[2] + 1.6), (6, 0.02, 6), FIELD,
                           (90, 0, 0), active=False)
    black = apparatus.prop("BlackSphere", "cylinder", (VIEW[0], VIEW[1], VIEW[2] + 1.5), (7.5, 0.02, 7.5), BACK_DARK,
                           (90, 0, 0), active=False)
    tissue = onion_tissue()
    cell, tags = plant_cell(pos=VIEW)
    # A reset undoes the clicks' lists in this order: the slide gives the peel back, the forceps take it.
    clicks = [peel, slide, clips, tongs, tissue]
    steps = [{"clickableObjName": n} for n in ("Peeler", "OnionPeel", "Slide", "StageClips")]
    steps.append({"isUIActivated": True, "uiObjects": [R(s.microscope_button)]})
    outlines = [R(c, "MeshOutline") for c in (tongs, peel, slide, clips)] + [None]
    instructions, plant_next, plant_last = tour_panels(s, "Plant", PLANT_TOUR)
    plant = O("PlantCellTopic", [comp("PlantCellTopic", **topic_fields(
        s, topicName=" Plant Cell ", stateObjects=R(plant_bench), microscope=R(scope), blackSphere=R(black),
        onionTrans=R(onion_obj), peelerTrans=R(tongs), onionPeelCellTrans=R(tissue), plantCellTissueTrans=R(field),
        plantCellTrans=R(cell), slide=R(clips, NS + "SlideControl"), plantCellTissueView=R(s.cell_view), tags=R(tags),
        clickableObjects=[R(c, NS + "ClickableObject") for c in clicks], outlinesObjs=outlines, cellSequences=steps,
        instructionSequences=instructions, benchView=R(plant_view),
        microscopicViewScreenName=" Onion peel under the microscope ", singleCellScreenName=" A plant cell ",
        mainScreenName=" Plant Cell ", topicInfo="A plant cell has a cell wall round its membrane, a nucleus and a large vacuole.",
        **s.parking.topic("Plant")))])

    # The animal cell.
    pick, blue, cover = toothpick(), dropper(), cover_slip()
    a_slide, (smear, stain, a_cover) = glass_slide("ClickableObjectAnimal", "AnimalSlide", [
        ("AnimalSlideSmear", (0.02, 0.0012, 0.012), SMEAR, -PEEL_ON_SLIDE),
        ("AnimalSlideStain", (0.016, 0.0016, 0.01), STAIN, -PEEL_ON_SLIDE),
        ("AnimalSlideCover", (0.022, 0.001, 0.022), [0.85, 0.95, 1, 0.55], -PEEL_ON_SLIDE)])
    lists(pick, show=[smear])
    lists(blue, show=[stain])
    lists(a_slide, show=[a_cover], hide=[cover])
    lamp = apparatus.prop("MicroscopeLampOn", "cylinder", (MICROSCOPE[0], 0.075, MICROSCOPE[2] - 0.02),
                          (0.05, 0.006, 0.05), [1, 0.98, 0.6, 1], active=False)
    s.bench_labels += [pick["children"][-1], blue["children"][-1], cover["children"][-1], a_slide["children"][-1]]
    animal_bench = O("AnimalBench", [], [pick, blue, cover, a_slide, lamp], active=False)
    # Worked from the plant bench's pose: in the front view the toothpick was a thread and the cover
    # slip a speck, too small to aim at.
    animal_view = O("AnimalBenchView", pos=(-0.02, 0.56, -0.68), rot=(32, 0, 0))
    cheek, (a_cell, a_tags) = cheek_cells(), animal_cell(pos=VIEW)
    a_clicks = [a_slide, cover, pick, blue, cheek]
    a_steps = [{"clickableObjName": n} for n in ("Toothpick", "Dropper", "CoverSlip", "Slide")]
    a_steps.append({"isUIActivated": True, "uiObjects": [R(s.microscope_button), R(lamp)], "isObjActivation": True,
                    "objList": [R(lamp)]})
    a_instructions, animal_next, animal_last = tour_panels(s, "Animal", ANIMAL_TOUR)
    animal = O("AnimalCellTopic", [comp("AnimalCellTopic", **topic_fields(
        s, topicName=" Animal Cell ", stateObjects=R(animal_bench), blackSphere=R(black),
        animalCellTissueTrans=R(cheek), animalCellTrans=R(a_cell), AnimalCellTissueView=R(s.cell_view), tags=R(a_tags),
        clickableObjects=[R(c, NS + "ClickableObjectAnimal") for c in a_clicks],
        outlinesObjs=[R(c, "MeshOutline") for c in (pick, blue, cover, a_slide)] + [None], cellSequences=a_steps,
        instructionSequences=a_instructions, benchView=R(animal_view),
        microscopicViewScreenName=" Cheek cells under the microscope ",
        singleCellScreenName=" An animal cell ", mainScreenName=" Animal Cell ",
        topicInfo="An animal cell has a membrane round its cytoplasm and a nucleus, and no cell wall.",
        **s.parking.topic("Animal")))])

    # The chapter and its first topic.
    s.chapter = O("Chapter", [comp("CellStructureChapter", topicName="Cell", bridge=s.bridge_ref,
                                   topicInfo="The cell: the unit of life.", **s.parking.topic("Chapter"))])
    chapter_ref = R(s.chapter, NS + "CellStructureChapter")
    poster = O("CellPoster", [], [
        apparatus.prop("CellPosterBoard", "cube", (-0.3, 0.11, 0.45), (0.8, 0.22, 0.02), [0.98, 0.98, 0.94, 1]),
        # (three short lines, so that its letters read at 1366 x 768 and still fit the board)
        label("CellPosterWords", "Every living thing is made of cells.\nChoose Plant Cell or Animal Cell,\nor a model below.",
              (-0.3, 0.11, 0.438), 0.007)], active=False)
    models = [cell_model(s, "Plant Cell Model", lambda *a, **k: plant_cell(*a, chloroplasts=True, **k), (20, 0, 40),
                         chrome),
              cell_model(s, "Animal Cell Model", animal_cell, (30, 0, 40), chrome)]
    structure = O("CellStructureTopic", [comp(
        "CellStructureTopic", topicName="Cell Structure", stateObjects=R(poster), bridge=s.bridge_ref,
        prevTopic=chapter_ref, subTopics=[R(plant, NS + "PlantCellTopic"), R(animal, NS + "AnimalCellTopic")],
        titlePnl=R(s.title_panel), screenTitle=R(s.screen_title, "Text"), otherObjs=[R(s.title_panel)],
        examples=[R(e, NS + "Example") for e, _ in models],
        topicInfo="Cells: their parts, in a plant and in an animal.",
        **s.parking.topic("CellStructure"))])
    for topic, kind, topic_clicks in ((plant, "PlantCellTopic", clicks), (animal, "AnimalCellTopic", a_clicks)):
        topic["components"][0]["prevTopic"] = R(structure, NS + "CellStructureTopic")
        for c in topic_clicks:
            c["components"][0]["cellTopic"] = R(topic, NS + kind)

    # The variety-in-cells topic's part of the tree, between the cell structure and the activities.
    variety_topics, variety_objects = variety.build(s)
    examples = [amoeba_tray(s), muscle_cell(s), leaf_cells(s)]
    activities = O("ActivitiesTopic", [comp(
        "ActivitiesTopic", topicName="Activities", bridge=s.bridge_ref, prevTopic=chapter_ref,
        examples=[R(e, NS + "Example") for e in examples], titlePnl=R(s.title_panel),
        screenTitle=R(s.screen_title, "Text"),
        topicInfo="Activities: choose a living model below; the muscle cell works when pressed.", **s.parking.topic("Activities"))])
    s.chapter["components"][0].update(
        subTopics=[R(structure, NS + "CellStructureTopic")] + [R(o, t) for o, t in variety_topics] +
        [R(activities, NS + "ActivitiesTopic")], prevTopic=chapter_ref)

    s.bridge["components"].append(comp("CellStructureUIStateBridge", **bars.bridge(), **chrome.bridge(
        currentTopic=chapter_ref, HeadTopic=chapter_ref, transitionImg=R(chrome.splash, "Image"),
        microscopeView=R(s.microscope_button, "Button"), tableLbls=[R(x) for x in s.bench_labels],
        tagBtn=R(s.tag_button, "Button"), infoPanelText=R(info["children"][0], "Text"),
        uiElementsToHide=[R(bars.top), R(bars.bottom), R(chrome.views), R(chrome.zoom_box), R(chrome.reset), R(info)],
        **browser.close_up_fields(s.tag_button, s.one_back, s.full_back))))
    split = O("SplitManager", [comp("SplitManager", Simulation="Original")])

    poses = camera_views.poses(browser.BENCH_VIEWS)
    chrome.wire(s.bridge, s.views_holder, poses, s.camera, s.lab_center, cursor=True, view_caption=True)
    script = chrome.script(O("InstructionDataScript"), uiBridge=s.bridge_ref, uiConnect=s.bridge_ref,
                           stateBridge=s.bridge_ref, chapterTopic=chapter_ref,
                           **{k: R(v) for k, v in s.hints.items()}, **{k: R(v, "Button") for k, v in s.nexts.items()})
    # The last panel of each example's tour: its Next tells the tour the example is done.
    chrome.ends(script, [("OnPlantCellEnd", plant_next, plant_last), ("OnAnimalCellEnd", animal_next, animal_last)]
                + s.variety_ends)

    canvas = chrome.canvas([bars.top, bars.bottom, s.title_panel, info],
                           [s.microscope_button, s.tag_button, s.one_back, s.full_back] + s.panels,
                           [bars.top_template, bars.bottom_template, s.parking.holder()],
                           locked=[s.microscope_button, s.full_back, s.one_back, s.tag_button])
    scene = {"objects": [O("EventManager", [comp("EventManager")]), canvas, s.camera, camera_views.sun(), table, room, scope, onion_obj, tongs, s.lab_center,
                         s.view_target, s.cell_view, s.zoom_view, field, black, tissue, cell, s.bridge, s.views_holder,
                         split, script, s.chapter, poster, structure, plant, plant_bench, plant_view, animal, animal_bench, animal_view, cheek,
                         a_cell, activities] + examples + [x for e, objs in models for x in [e] + objs] + variety_objects +
             list(poses.values())}
    write_json(out_path(__file__, "CellStructure.json"), scene)


if __name__ == "__main__":
    main()
