#!/usr/bin/env python3
"""Writes the illness module's four scenes: "_CommonScene", a town (a home, the school, the clinic
and its doctor, the three children who fell ill) from which the student opens a case, and one
scene per case ("Case_1 Update", "Case_2 Update", "Case_3 Update"): the place the child spent time
in, made in 3D, and the chain of panels over it (the doctor, the report, the place's picture to
zoom, the clean-or-dirty assessment, its result with two questions, the final report), with a
guided tour of cards. Laid out against 1920 x 1080; every picture is drawn here."""

from scenes import camera as views, camera_card, drawn_picture, out_path, tour, ui
from scenes import neighbourhood as S, screens, write_json
from scenes.core import O, R, bind, bind_each, component, refs, set_active
from scenes.namespace import Namespace
from scenes.tickbox import tick_box
import pictures as P

NS = "Why_We_Fall_Ill."
ns = Namespace(NS)
Btn, Label, Panel, Notice = ui.button_at, ui.text_at, ui.panel, ui.notice
NAVY, WHITE = [0.13, 0.19, 0.3, 1], [1, 1, 1, 1]
GREEN_BTN, RED_BTN = [0.1, 0.45, 0.2, 1], [0.7, 0.16, 0.12, 1]
ORANGE = [0.62, 0.3, 0.02, 1]
PICTURES = "textures/WhyWeFallIll/"


def picture_asset(name, shapes, width=512, height=512):
    return drawn_picture(PICTURES + name + ".png", width, height, shapes)


def image(name, asset, where, comps=(), kids=(), active=True):
    return ui.rect(O(name, [{"type": "Image", "color": [1, 1, 1, 1], "sprite": {"asset": asset}}] + list(comps),
                     list(kids), ui=True, active=active), *where)


def button(name, caption, where, color=ui.BLUE, size=24, active=True):
    return ui.legible_tints(Btn(name, caption, where, color=color, size=size, active=active))


def camera_rig(places, target_at, background):
    """The main camera orbiting the place, the four views and their buttons, the zoom slider."""
    rig = camera_card.CameraCard(NS, places, target_at, button, background, "CameraSwitch")
    # The zoom's caption in the letters of the lab's other captions (the card's own were too small to
    # read at 1366 x 768), the slider and the card's foot moved down to make it room.
    caption = next(k for k in rig.zoom_panel["children"] if k["name"] == "ZoomLabel")
    component(caption, "Text")["fontSize"] = 32
    caption["rect"].update(anchoredPosition=[-30, -350], sizeDelta=[150, 46])
    rig.zoom["rect"]["anchoredPosition"] = [-30, -402]
    card = next(k for k in rig.controls["children"] if k["name"] == "CameraCard")
    card["rect"]["sizeDelta"] = [160, 376]
    return rig.camera, rig.target, rig.poses, rig.switch, rig.controls, rig.zoom


def event_system():
    """The pointer's event system, and the framework's event bus the view controls speak on."""
    return [screens.event_system(), O("EventManager", [{"type": "EventManager"}])]


# --- the three cases ---------------------------------------------------------------------------

CASES = [
    {"n": 1, "scene": "Case_1 Update", "child": "Ravi", "girl": False, "shirt": (0.9, 0.45, 0.15), "legs": (0.2, 0.25, 0.45),
     "title": "Case 1: Ravi is ill", "complaint": "loose motions and vomiting",
     "doctor": "Ravi is 12. Since last night he has had loose motions and has been vomiting. He feels weak and "
               "very thirsty.\n\nThe doctor asks where he ate yesterday. \"At the food court in the mall,\" says "
               "his mother.",
     "report": [("Patient", "Ravi, 12 years"), ("Temperature", "37.8 \u00b0C"),
                ("Symptoms", "loose motions, vomiting, weakness"),
                ("Test", "bacteria found in the stool"), ("The doctor thinks", "cholera, a disease spread by "
                                                                               "dirty water and food")],
     "place": "the mall's food court", "place_words": "Ravi ate at this food court yesterday. Enlarge the picture "
                                                         "and look closely: which things could carry germs into "
                                                         "his food?",
     "picture": P.food_court, "marks": P.FOOD_COURT_MARKS, "images": "mallImages", "scripts": "mallScripts",
     "colour_reset": "MallImageColorReset",
     "items": [("OpenBin", "Open dustbin with flies", P.dustbin(True), True,
                "Dirty: flies from the open bin carry germs onto food."),
               ("CoveredFood", "Food under a glass cover", P.food(True), False,
                "Clean: covered food keeps flies and dust away."),
               ("OpenFruit", "Cut fruit left open", P.food(False), True,
                "Dirty: flies sit on cut fruit left open and leave germs."),
               ("Plates", "Washed plates on a rack", P.plates(), False, "Clean: the plates are washed and dry."),
               ("OpenDrum", "Drinking water in an open drum", P.water_drum(True), True,
                "Dirty: open, murky water carries the germs of cholera."),
               ("Basin", "Hand basin with soap", P.basin(), False, "Clean: washing hands with soap stops germs.")],
     "result": "Ravi ate cut fruit from an open cart and drank water from an open drum, right beside an open "
               "dustbin full of flies. The flies and the dirty water carried bacteria into his food.",
     "q1": ("What made Ravi ill?", ["Bacteria in dirty water and food", "A cold wind", "Eating too many sweets",
                                    "Playing in the sun"]),
     "q2": ("How could Ravi have stayed well?", ["Eat cut fruit from an open cart", "Drink water from an open drum",
                                                 "Eat without washing his hands",
                                                 "Eat covered food and drink boiled water"]),
     "final": "Illness: cholera, an infectious disease.\n\nCause: bacteria carried by flies and dirty water into "
              "food.\n\nTreatment: oral rehydration (salt and sugar in clean water) and the doctor's medicine.\n\n"
              "Prevention: eat covered food, drink boiled or clean water, wash hands with soap, keep dustbins "
              "closed."},
    {"n": 2, "scene": "Case_2 Update", "child": "Meena", "girl": True, "shirt": (0.85, 0.35, 0.6), "legs": (0.45, 0.25, 0.6),
     "title": "Case 2: Meena is ill", "complaint": "fever with chills",
     "doctor": "Meena is 10. Every other day she gets a high fever with shivering and chills, then sweats and "
               "feels tired.\n\nThe doctor asks about her home. \"Mosquitoes bite us every evening,\" says her "
               "father.",
     "report": [("Patient", "Meena, 10 years"), ("Temperature", "39.5 \u00b0C, every other day"),
                ("Symptoms", "fever with chills, sweating, tiredness"),
                ("Test", "malaria parasites seen in the blood"),
                ("The doctor thinks", "malaria, spread by mosquitoes")],
     "place": "Meena's home", "place_words": "This is Meena's home and its yard. Enlarge the picture and look "
                                               "closely: where could mosquitoes breed?",
     "picture": P.home_yard, "marks": P.HOME_YARD_MARKS, "images": "homeImages", "scripts": "homeScripts",
     "colour_reset": "HomemageColorReset",
     "items": [("OpenTank", "Water tank with its lid off", P.tank(True), True,
                "Dirty: mosquitoes lay their eggs in open standing water."),
               ("Shelf", "Kitchen shelf with closed jars", P.shelf(), False, "Clean: the food is kept closed."),
               ("Tyres", "Old tyres holding rainwater", P.tyres(), True,
                "Dirty: rainwater standing in old tyres breeds mosquitoes."),
               ("NetWindow", "Window with a mosquito net", P.net_window(), False,
                "Clean: the net keeps mosquitoes out."),
               ("Drain", "Open drain by the door", P.drain(), True,
                "Dirty: the blocked drain's water breeds mosquitoes and flies."),
               ("Floor", "Swept floor", P.swept_floor(), False, "Clean: the floor is swept every day.")],
     "result": "The open tank, the old tyres and the blocked drain all hold standing water, where female "
               "Anopheles mosquitoes lay their eggs. Their bites carried the malaria parasite to Meena.",
     "q1": ("What carries malaria to people?", ["Flies on food", "Female Anopheles mosquitoes", "Dirty hands",
                                                "Dust in the air"]),
     "q2": ("Where do these mosquitoes breed?", ["On a dry swept floor", "In stagnant water", "In cooked food",
                                                 "In a closed cupboard"]),
     "final": "Illness: malaria, an infectious disease.\n\nCause: a parasite carried by the bite of the female "
              "Anopheles mosquito.\n\nTreatment: the doctor's medicine, rest and plenty of water.\n\n"
              "Prevention: let no water stand (cover tanks, empty tyres and pots, clear drains), sleep under a "
              "mosquito net."},
    {"n": 3, "scene": "Case_3 Update", "child": "Arjun", "girl": False, "shirt": (0.2, 0.45, 0.85), "legs": (0.15, 0.15, 0.2),
     "title": "Case 3: Arjun is ill", "complaint": "fever, headache and a rash",
     "doctor": "Arjun is 14. He has a high fever, a bad headache, pain in his joints and a red rash on his arms."
               "\n\nThe doctor asks where he spends his afternoons. \"Playing football at school,\" he says.",
     "report": [("Patient", "Arjun, 14 years"), ("Temperature", "39.8 \u00b0C"),
                ("Symptoms", "fever, headache, joint pain, rash"),
                ("Test", "platelets low in the blood"),
                ("The doctor thinks", "dengue, spread by mosquitoes")],
     "place": "the school's football ground", "place_words": "Arjun plays here every afternoon. Enlarge the "
                                                               "picture and look closely: where could dengue "
                                                               "mosquitoes breed?",
     "picture": P.football_ground, "marks": P.FOOTBALL_MARKS, "images": "footBallImages", "scripts": "footScripts",
     "colour_reset": "FootBallImageColorReset",
     "items": [("Puddles", "Puddles of rainwater", P.puddles(), True,
                "Dirty: Aedes mosquitoes breed in the puddles' still water."),
               ("Grass", "Mown grass", P.mown_grass(), False, "Clean: the grass is cut short."),
               ("Cups", "Cups and bottles thrown around", P.cups(), True,
                "Dirty: rainwater in thrown cups and bottles breeds mosquitoes."),
               ("Bin", "Dustbin with its lid on", P.covered_bin(), False, "Clean: the bin is closed."),
               ("Cooler", "Water cooler never cleaned", P.dirty_cooler(), True,
                "Dirty: water left standing in the cooler's tray breeds mosquitoes."),
               ("Tap", "Clean drinking-water tap", P.tap(), False, "Clean: the tap gives clean water.")],
     "result": "Rainwater stands in the puddles, in the cups and bottles thrown on the ground and in the tray of "
               "the cooler nobody cleans: Aedes mosquitoes breed there and bite the players.",
     "q1": ("Which illness does Arjun have?", ["Cholera", "Tuberculosis", "Dengue", "A broken bone"]),
     "q2": ("What should the school do?", ["Leave the cups lying around", "Keep the cooler full of old water",
                                           "Drain puddles and empty water containers", "Play only at night"]),
     "final": "Illness: dengue, an infectious disease.\n\nCause: a virus carried by the bite of the Aedes "
              "mosquito, which bites in the daytime.\n\nTreatment: rest, plenty of water and the doctor's care; "
              "the blood is tested again.\n\nPrevention: drain puddles, throw cups and bottles in a covered bin, "
              "clean coolers every week, wear full sleeves."},
]

# Each case's submit marks a ticked wrong option: the mark's name beside each wrong option (1 to 4)
# of each question (the same marks, placed by case), the right option having none.
MARKS = {1: ({2: "red1", 3: "red3", 4: "red4"}, {1: "red21", 2: "red22", 3: "red23"}),
         2: ({1: "red1", 3: "red3", 4: "red4"}, {1: "red21", 4: "red22", 3: "red23"}),
         3: ({1: "red1", 2: "red3", 4: "red4"}, {1: "red21", 2: "red22", 4: "red23"})}

PANEL_AT = ((40, 120), (1200, 800), ui.BL, ui.BL)


def heading(name, words):
    return Label(name, words, ((30, -20), (900, 60), ui.TL, ui.TL), size=34, align="MiddleLeft")


def chain_panel(name, kids, color=(0.97, 0.97, 0.95, 1)):
    return Panel(name, kids, list(color), False, PANEL_AT)


def question(prefix, said, options, marks_by_option, y, toggles_out, marks_out, index_names):
    """A question over its four options (two rows of two); beside each wrong option its red mark."""
    group = O(prefix + "Options", [{"type": "ToggleGroup", "allowSwitchOff": True}], [], ui=True)
    kids = []
    for k, words in enumerate(options):
        col, row = k % 2, k // 2
        x, oy = 20 + col * 570, -56 - row * 66
        t = ui.rect(tick_box(prefix + "Option%d" % (k + 1), words, words=(30, 64), tick=NAVY, group=group), (x, oy),
                    (460, 56), ui.TL, ui.TL)
        kids.append(t)
        toggles_out[index_names[k]] = t
        mark_name = marks_by_option.get(k + 1)
        if mark_name:
            mark = Notice(prefix + "Wrong%d" % (k + 1), "Wrong", ((x + 466, oy - 8), (90, 40), ui.TL, ui.TL), (8, 4), 20,
                          [0.8, 0.12, 0.1, 1], WHITE, active=False)
            kids.append(mark)
            marks_out[mark_name] = mark
    group["children"] = kids
    ui.rect(group, (0, 0), (0, 0), (0, 0), ui.C, (1, 1))
    text = Label(prefix + "Question", said, ((20, 0), (1100, 48), ui.TL, ui.TL), size=26, align="MiddleLeft")
    return ui.rect(O(prefix + "Block", [], [text, group], ui=True), (30, y), (1140, 200), ui.TL, ui.TL)


def case_scene(c):
    n, child = c["n"], c["child"]

    # --- the place in 3D ---------------------------------------------------------------------
    if n == 1:
        place = [S.ground("Floor", [0.8, 0.78, 0.74, 1], (30, 24)),
                 S.building("Mall", (0, 0, 7), (16, 5, 2), wall=[0.85, 0.86, 0.9, 1], windows=[(-5, 2.5), (-2.5, 2.5),
                                                                                               (2.5, 2.5), (5, 2.5)],
                            flat=True, kids=[S.sign("MallSign", "CITY MALL - FOOD COURT", (0, 4.2, -1.03), 6, 0.7,
                                                    letters=0.12)]),
                 S.stall("CoveredCounter", (-4.5, 0, 3), covered=True), S.stall("FruitCart", (0, 0, 2.5), covered=False),
                 S.table_and_chairs("Table1", (3, 0, 0.5)), S.table_and_chairs("Table2", (5.5, 0, 2.2)),
                 S.bin_("OpenBin", (-2.2, 0, 0.6), lid=False, overflowing=True), S.drum("OpenDrum", (1.6, 0, 2.4)),
                 S.person(child, (-5.5, 0, -0.5), c["shirt"] + (1,), c["legs"] + (1,), 0.75, rot=(0, 20, 0))]
        front, target, bg = ((0, 3.4, -9.5), (12, 0, 0)), (0, 1, 2), [0.85, 0.88, 0.92, 1]
    elif n == 2:
        place = [S.ground("Yard", [0.7, 0.6, 0.45, 1], (30, 24)), S.home("Home", (0, 0, 4)),
                 S.tank("OpenTank", (-4.2, 0, 2.5), open_top=True), S.tyre("Tyre1", (-2.6, 0, -0.5)),
                 S.tyre("Tyre2", (-1.6, 0, -1.2)), S.drain("Drain", (2.5, 0, 1.8), 4.0),
                 S.fence("Fence", (0, 0, 9), 16), S.tree("Tree", (5.5, 0, 5)),
                 S.person(child, (0.8, 0, 0.8), c["shirt"] + (1,), c["legs"] + (1,), 0.7, long_hair=True),
                 S.person(child + "Father", (-0.4, 0, 1.1), (0.3, 0.5, 0.4, 1), (0.3, 0.3, 0.32, 1), 1.0)]
        front, target, bg = ((0, 3.2, -9), (12, 0, 0)), (0, 1, 2), [0.72, 0.84, 0.95, 1]
    else:
        place = [S.ground("Pitch", S.GRASS, (34, 26)), S.pitch_lines("Lines", (22, 14)),
                 S.goal("Goal", (0, 0, 7)), S.school("School", (-9, 0, 11)),
                 S.puddle("Puddle1", (-3, 0, -1), 0.9), S.puddle("Puddle2", (-1.6, 0, -2.2), 0.6),
                 S.bottle("Bottle1", (1.2, 0, -2)), S.bottle("Bottle2", (2.0, 0, -1.4)),
                 S.cooler("Cooler", (5, 0, 1)),
                 S.person(child, (-0.5, 0, 1), c["shirt"] + (1,), c["legs"] + (1,), 0.85),
                 S.person(child + "Friend", (1.5, 0, 2.5), (0.9, 0.3, 0.2, 1), (0.95, 0.95, 0.95, 1), 0.82)]
        front, target, bg = ((0, 3.6, -10), (14, 0, 0)), (0, 1, 2), [0.72, 0.84, 0.95, 1]
    # The child can be pointed at (the contact is only noted).
    patient = next(o for o in place if o["name"] == child)
    patient["components"] += [{"type": "BoxCollider", "size": [0.8, 1.8, 0.6], "center": [0, 0.9, 0]},
                              ns.comp("Obj_Instractions")]
    places = {"Front": front, "Left": ((-9, 3.4, -3), (14, 60, 0)), "Right": ((9, 3.4, -3), (14, -60, 0)),
              "Top": ((0, 13, -1), (75, 0, 0))}
    cam, target_o, poses, switch, controls, zoom = camera_rig(places, target, bg)
    world = O("Place", [], place)

    # --- the tab bar -------------------------------------------------------------------------
    topic = button("CaseStudyButton", "Case study", ((320, -24), (240, 60), ui.TL, ui.TL), color=NAVY)
    all_cases = button("AllCasesButton", "All cases", ((574, -24), (200, 60), ui.TL, ui.TL), color=NAVY)
    # The hint stays up under the tour's first and last cards: it stands between Reset and the card.
    start_hint = Notice("StartHint", "Press Case study to meet %s at the doctor's." % child,
                        ((-40, 40), (760, 64), ui.B, ui.B), size=26, color=ui.YELLOW)
    tabs = ui.group("CaseTabs", [topic, all_cases, start_hint])
    title = Notice("CaseTitle", c["title"], ((160, -28), (640, 68), ui.T, ui.T), size=38, text_name="CaseTitleText")

    # --- the six panels ----------------------------------------------------------------------
    doctor_pic = image("DoctorPicture", picture_asset("Doctor%d" % n, P.doctor_room(c["shirt"], c["legs"], c["girl"])),
                       ((0, 0), (520, 520), ui.C, ui.C), comps=[ns.comp("Zoom", Zoomspeed=0.05, maxZoom=1.5)])
    doctor_frame = ui.rect(O("DoctorFrame", [{"type": "Image", "color": [0.9, 0.9, 0.9, 1]}, {"type": "RectMask2D"}],
                             [doctor_pic], ui=True), (30, -100), (520, 520), ui.TL, ui.TL)
    report_btn = button("ReportButton", "Read the report", ((-30, 30), (340, 70), ui.BR, ui.BR))
    p1 = chain_panel("DoctorPanel", [heading("DoctorHeading", "At the doctor's"), doctor_frame,
                                     Label("DoctorWords", c["doctor"], ((580, -100), (590, 560), ui.TL, ui.TL), size=26,
                                           align="UpperLeft"),
                                     Label("DoctorZoomHint", "Turn the mouse wheel over the picture to enlarge it.",
                                           ((30, -630), (520, 40), ui.TL, ui.TL), size=20), report_btn])

    sheet = image("ReportSheet", picture_asset("ReportSheet", P.report_sheet(), 320, 400), ((30, -100), (320, 400),
                                                                                           ui.TL, ui.TL))
    rows = []
    for k, (key, value) in enumerate(c["report"]):
        rows += [Label("ReportKey%d" % k, key + ":", ((390, -110 - k * 90), (260, 80), ui.TL, ui.TL), size=26,
                       align="UpperLeft"),
                 Label("ReportValue%d" % k, value, ((660, -110 - k * 90), (510, 80), ui.TL, ui.TL), size=26,
                       align="UpperLeft")]
    view_btn = button("ViewSceneButton", "View the place", ((-30, 30), (340, 70), ui.BR, ui.BR))
    p2 = chain_panel("ReportPanel", [heading("ReportHeading", "The doctor's report"), sheet] + rows + [view_btn])

    # A mark's place is of the square the picture is drawn in, its height (480) wide and centred across
    # the picture's width: taken across the whole width, the rings stood off their things, on the margins.
    marks = [image("Mark%d" % (k + 1), picture_asset("Mark", [("ring", 0.5, 0.5, 0.42, 0.1, (1, 0.85, 0.1))], 128, 128),
                   ((480 * (x - 0.5), 480 * (0.5 - y)), (90, 90), ui.C, ui.C)) for k, (x, y) in enumerate(c["marks"])]
    place_pic = image("PlacePicture", picture_asset("Place%d" % n, c["picture"](), 760, 480), ((0, 0), (760, 480), ui.C,
                                                                                            ui.C), kids=marks)
    place_frame = ui.rect(O("PlaceFrame", [{"type": "Image", "color": [0.9, 0.9, 0.9, 1]}, {"type": "RectMask2D"}],
                            [place_pic], ui=True), (30, -100), (760, 480), ui.TL, ui.TL)
    slider = ui.rect(ui.slider("PictureZoom", 20, 80, 80, whole=True), (30, -640), (760, 30), ui.TL, ui.TL)
    place_pic["components"].append(ns.comp("ImageZoomControl", imageToZoom=R(place_pic, "Image"),
                                           sliderForImageZoom=R(slider, "Slider"), zoomSpeed=0.1, minZoomX=1,
                                           minZoomY=1, maxZoomX=2.5, maxZoomY=2.5))
    judge_btn = button("JudgeButton", "Judge the place", ((-30, 30), (340, 70), ui.BR, ui.BR))
    p3 = chain_panel("PlacePanel", [heading("PlaceHeading", "Where %s spent time: %s" % (child, c["place"])),
                                    place_frame, slider,
                                    Label("PictureZoomLabel", "Slide to the left (or turn the wheel) to enlarge",
                                          ((30, -590), (760, 40), ui.TL, ui.TL), size=22),
                                    Label("PlaceWords", c["place_words"], ((820, -100), (350, 480), ui.TL, ui.TL),
                                          size=26, align="UpperLeft"), judge_btn])

    # The assessment: six things in two rows, each with its Clean and Dirty buttons; the three
    # dirty ones are the ones to find.
    found_label = Label("FoundLabel", "Dirty things found:", ((470, -20), (250, 56), ui.TL, ui.TL), size=24,
                        align="MiddleRight")
    todo = [Notice("ToFind%d" % k, "?", ((730 + (k - 1) * 62, -22), (52, 52), ui.TL, ui.TL), (4, 4), 28, ui.GREY)
            for k in (1, 2, 3)]
    done = [Notice("Found%d" % k, "\u2713", ((730 + (k - 1) * 62, -22), (52, 52), ui.TL, ui.TL), (4, 4), 30,
                   [0.06, 0.42, 0.15, 1], WHITE, active=False) for k in (1, 2, 3)]
    hint_btn = button("HintButton", "Hint", ((-30, -20), (160, 56), ui.TR, ui.TR), color=ORANGE)
    next_btn = button("AssessNextButton", "Next", ((-30, -20), (160, 56), ui.TR, ui.TR), active=False)
    cards, item_images, blinkers, clean_btns, dirty_btns = [], [], [], [], []
    first_dirty = None
    for k, (key, words, shapes, dirty, said) in enumerate(c["items"]):
        col, row = k % 3, k // 3
        img = image(key + "Image", picture_asset("Item%d%s" % (n, key), shapes, 256, 192), ((0, -12), (220, 165), ui.T,
                                                                                         ui.T))
        item_images.append(img)
        cb = button(key + "Clean", "Clean", ((14, 12), (160, 54), ui.BL, ui.BL), color=GREEN_BTN, size=22)
        db = button(key + "Dirty", "Dirty", ((-14, 12), (160, 54), ui.BR, ui.BR), color=RED_BTN, size=22)
        clean_btns.append(cb)
        dirty_btns.append(db)
        if dirty:
            img["components"].append(dict(ns.comp("HighlightScript", highlightColor=[1, 0.3, 0.25, 1],
                                                  blinkInterval=0.5), enabled=False))
            blinkers.append(img)
            if first_dirty is None:
                first_dirty = db
        cards.append(ui.rect(ui.paint(O(key + "Card", [], [img, Label(key + "Caption", words, ((0, -182), (350, 40),
                                                                                                 ui.T, ui.T), size=22),
                                                              cb, db], ui=True), [1, 1, 1, 1]),
                             (30 + col * 385, -100 - row * 320), (360, 300), ui.TL, ui.TL))
    clean_msg = Notice("CleanMessage", "", ((0, 20), (1100, 56), ui.B, ui.B), size=24, color=[0.1, 0.5, 0.2, 1],
                       ink=WHITE, active=False)
    dirty_msg = Notice("DirtyMessage", "", ((0, 20), (1100, 56), ui.B, ui.B), size=24, color=[0.7, 0.15, 0.1, 1],
                       ink=WHITE, active=False)
    hint_done = button("HintDoneButton", "Done", ((0, 24), (180, 60), ui.B, ui.B))
    # Beside the panel, not over the pictures it asks the student to look at.
    hint_panel = Panel("HintPanel", [Label("HintWords", "The blinking pictures are the things to look at closely. "
                                                        "Press Done when you have seen them.",
                                           ((0, -20), (420, 200), ui.T, ui.T), size=26), hint_done],
                       [1, 0.96, 0.78, 1], False, ((20, 0), (460, 320), ui.RIGHT, ui.L))
    p4 = chain_panel("AssessPanel", [heading("AssessHeading", "Clean or dirty?")] + [found_label] + todo + done +
                     [hint_btn, next_btn] + cards + [clean_msg, dirty_msg, hint_panel])
    p4["children"][0]["rect"]["sizeDelta"] = [430, 60]

    toggles, red = {}, {}
    q1 = question("Q1", c["q1"][0], c["q1"][1], MARKS[n][0], -220, toggles, red,
                  ["Toggle1", "Toggle2", "Toggle3", "Toggle4"])
    q2 = question("Q2", c["q2"][0], c["q2"][1], MARKS[n][1], -440, toggles, red,
                  ["Toggle21", "Toggle22", "Toggle23", "Toggle24"])
    submit = button("SubmitButton", "Submit", ((30, 30), (220, 64), ui.BL, ui.BL))
    final_btn = button("FinalReportButton", "Final report", ((-30, 30), (300, 64), ui.BR, ui.BR))
    # Over the line that asks for the ticks: a right answer submitted said nothing at all.
    right_note = Notice("RightNote", "Both answers are right.", ((280, 30), (540, 64), ui.BL, ui.BL), size=24,
                        color=[0.1, 0.5, 0.2, 1], ink=WHITE, active=False)
    p5 = chain_panel("ResultPanel", [heading("ResultHeading", "What you found"),
                                     Label("ResultWords", c["result"], ((30, -90), (1140, 120), ui.TL, ui.TL), size=26,
                                           align="UpperLeft"), q1, q2,
                                     Label("ResultHint", "Tick one answer to each question, then press Submit.",
                                           ((280, 30), (600, 64), ui.BL, ui.BL), size=22, align="MiddleLeft"),
                                     right_note, submit, final_btn])
    p5["components"].append(ns.comp("UI_QA", **{k: R(t, "Toggle") for k, t in toggles.items()},
                                    **{k: R(m) for k, m in red.items()}, rightNote=R(right_note)))
    bind(submit, ns.call(p5, "UI_QA", "submit%d" % n))

    cases_btn = button("BackToCasesButton", "Back to the cases", ((-30, 30), (340, 64), ui.BR, ui.BR), color=NAVY)
    final_pic = image("FinalPicture", picture_asset("Doctor%d" % n, P.doctor_room(c["shirt"], c["legs"], c["girl"])),
                      ((-30, -100), (360, 360), ui.TR, ui.TR))
    p6 = chain_panel("FinalPanel", [heading("FinalHeading", "The doctor's final report"),
                                    Label("FinalWords", c["final"], ((30, -100), (740, 600), ui.TL, ui.TL), size=26,
                                          align="UpperLeft"), final_pic, cases_btn])
    all_panel = ui.group("CasePanels", [p1, p2, p3, p4, p5, p6], active=False)
    # Back names the panel it leads to (the case's code writes it), so it is wide enough for "Back to the
    # results"; Reset stays clear of the tab bar's hint at the bottom's middle.
    back = button("BackButton", "Back", ((40, 30), (270, 70), ui.BL, ui.BL), color=NAVY, active=False)
    reset = button("ResetButton", "Reset", ((326, 30), (180, 70), ui.BL, ui.BL), color=ui.RESET_RED)

    # --- the tour ----------------------------------------------------------------------------
    tour_btn = button("TourButton", "Guided tour", ((-24, -20), (220, 56), ui.TR, ui.TR), color=ORANGE)
    tour_exit = button("ExitTourButton", "Exit tour", ((-24, -20), (220, 56), ui.TR, ui.TR), color=ui.RESET_RED,
                       active=False)
    displayer = tour.displayer("TourCard", ((-24, 24), (560, 300), ui.BR, ui.BR), ((0, -16), (520, 200), ui.T, ui.T),
                               ((0, 16), (160, 56), ui.B, ui.B), size=24)
    ui.legible_tints(displayer)
    place_card = tour.card_place(ui.BR, (-584, 24), (-24, 324), hand=False)

    canvas = ui.canvas("Canvas", [title, tabs, all_panel, back, reset, controls, tour_btn, tour_exit, displayer])

    # --- the components ----------------------------------------------------------------------
    panels = dict(zip(["doctorSetupPanel", "reportViewPanel", "MallViewPanel", "assesmentPanel",
                       "assesmentResultPanel", "finalReportPanel"], [p1, p2, p3, p4, p5, p6]))
    frame = O("CaseFrame", [
        ns.comp("BackButton", AllPanel=R(all_panel), tabsParent=R(tabs), backScreenB=R(back),
                **{k: R(v) for k, v in panels.items()}),
        ns.comp("UI_ChangingScenes"),
        ns.comp("CleanAndDirty_Check", clean=R(clean_msg), dirty=R(dirty_msg),
                cleanMessage=R(clean_msg["children"][0], "Text"), dirtyMessage=R(dirty_msg["children"][0], "Text")),
        ns.comp("Instruction_Manager", camSlider=R(zoom, "Slider"), mainCam=R(cam, "Camera"),
                reportBtn=R(report_btn, "Button"), ViewSceneBtn=R(view_btn, "Button"),
                HintDoneBtn=R(hint_done, "Button"), Dirty1Btn=R(first_dirty, "Button"), backBtn=R(back, "Button"),
                resetBtn=R(reset, "Button"), case1TopicBtn=R(topic, "Button"))])
    hints = O("Assessment", [
        ns.comp("Hint", cleanButtons=refs(clean_btns, "Button"), dirtyButtons=refs(dirty_btns, "Button"),
                highlightObjects=refs(blinkers, NS + "HighlightScript"),
                sceneHightlightObjects=refs(marks)),
        ns.comp("UI_Manager", O1=R(todo[0]), O2=R(todo[1]), O3=R(todo[2]), I1=R(done[0]), I2=R(done[1]),
                I3=R(done[2]), nextButton=R(next_btn), hintButton=R(hint_btn),
                **{"Toggle%d" % k: R(toggles["Toggle%d" % k], "Toggle") for k in (1, 2, 3, 4)},
                **{"Toggle1%d" % k: R(toggles["Toggle2%d" % k], "Toggle") for k in (1, 2, 3, 4)},
                **{c["images"]: refs(item_images, "Image"),
                   c["scripts"]: [R(i, NS + "HighlightScript") if i in blinkers else None for i in item_images]})])
    bm = ns.on(frame, "BackButton")
    imc = ns.on(frame, "Instruction_Manager")
    chk = ns.on(frame, "CleanAndDirty_Check")
    hint = ns.on(hints, "Hint")
    uim = ns.on(hints, "UI_Manager")

    bind(topic, bm("doctorsetup"), set_active(tabs, False))
    bind(all_cases, ns.call(frame, "UI_ChangingScenes", "BacktoMain"))
    bind(cases_btn, ns.call(frame, "UI_ChangingScenes", "BacktoMain"))
    bind(report_btn, bm("reportView"), imc("I_ViewSceneBtn"))
    bind(view_btn, bm("MallView"))
    bind(judge_btn, bm("assesmentView"), imc("I_HintDoneBtn"))
    bind(hint_btn, hint("hintEnable_All"), set_active(hint_panel, True))
    bind(hint_done, set_active(hint_panel, False), uim(c["colour_reset"]), imc("I_DirtyBtn"))
    bind(next_btn, bm("assesmentResultView"), hint("DiableButton_Intraction"))
    bind(final_btn, bm("finalReport"))
    bind(back, bm("Back_Button"), imc("I_ResetBtn"))
    dirty_index = 0
    for (key, words, shapes, dirty, said), cb, db in zip(c["items"], clean_btns, dirty_btns):
        if dirty:
            bind(cb, chk("CleanSelected", "Look again: is it really clean? " + said.split(": ", 1)[1]))
            k = dirty_index
            dirty_index += 1
            bind(db, chk("DirtySelected", said), set_active(todo[k], False), set_active(done[k], True),
                 set_active(marks[k], False))
        else:
            bind(cb, chk("CleanSelected", said))
            bind(db, chk("DirtySelected", "Look again: " + said[len("Clean: "):].rstrip(".") + ", so it is clean."))
    reset_calls = [uim("mallReset"), uim("toogleReset"), uim(c["colour_reset"]), hint("ResetHighlight"),
                   hint("EnableButton_Intraction"), bm("deactivateAllPanel"), bm("falseAllBools"),
                   set_active(all_panel, False), set_active(hint_panel, False), set_active(back, False),
                   set_active(tabs, True), set_active(right_note, False)] + [
                       set_active(m, False) for m in red.values()]
    bind(reset, *reset_calls)

    # A card a button moves on hides its Next (a Next there moved the card on with the step not done,
    # so the next card asked for a button not on screen): the Next before such cards hides it, and the
    # press that leads to a card of Next shows it again.
    guide_next = displayer["children"][1]
    hide_next, show_next = set_active(guide_next, False), set_active(guide_next, True)
    for control in (view_btn, first_dirty, reset):
        component(control, "Button")["onClick"].append(show_next)
    cards_ = [
        ("Welcome", "%s's case: meet the doctor, read the report, look at the place %s spent time in and judge "
                    "it. Press Next." % (child, "she" if c["girl"] else "he"), None,
         [bm("doctorsetup"), set_active(tabs, False), imc("I_ReportBtn"), hide_next]),
        ("Report", "The doctor has seen %s. Press Read the report." % child, report_btn, []),
        ("Place", "Press View the place to see where %s spent time." % child, view_btn, []),
        ("Camera", "The place is also behind the panels. Press Next, then turn the mouse wheel to zoom the camera "
                   "in on it.", None, [imc("EnableScroll")]),
        ("Zoom", "Turn the mouse wheel to zoom in, then press Next.", None, [imc("EnableCamMovement")]),
        ("Orbit", "Drag on the place to turn the camera round it, then press Next.", None,
         [imc("D_Zoom"), imc("DisableCamMovement"), hide_next]),
        ("Picture", "Slide the picture's zoom to the left to enlarge it, then press Judge the place.", judge_btn, []),
        ("Hint", "Press Hint: the things to look at blink. Then press Done.", hint_done, []),
        ("Dirty", "The first blinking thing is dirty: press its Dirty button.", first_dirty, []),
        ("Judge", "Judge the others yourself: find the two more dirty things. Then press Next here.", None,
         [imc("I_BackBtn"), hide_next]),
        ("Back", "Press Back to the place to go back one panel.", back, []),
        ("Reset", "Press Reset to start the case again.", reset, []),
        ("Done", "That is the tour. Press Finish, then solve the case yourself.", None, []),
    ]
    instructions = [tour.instruction(text, place_card, name=name, button=b, nexts=nexts)
                    for name, text, b, nexts in cards_]
    # The tour starts the case afresh: its cards lead through a case not yet judged.
    started = [imc("InstructionStarted"), imc("DeactivateAllBtns"), imc("DisableScroll"), show_next]
    im = tour.started("InstructionsManager", displayer, tour_btn, tour_exit, instructions,
                      before=reset_calls, after=started)
    component(tour_exit, "Button")["onClick"].insert(0, imc("InstructionEnded"))

    scene = {"objects": [cam, views.sun(), target_o, world, switch, canvas, frame, hints, im] + event_system() +
             list(poses.values())}
    write_json(out_path(__file__, c["scene"] + ".json"), scene)


# --- the common scene: the town ------------------------------------------------------------------

# The camera lesson's hints over the town, clear of the case buttons along the bottom; the turn's on
# the grass in front of the road, off the children and the doctor; the zoom's high at the left, over
# the sky: zooming in, the people grow down from the middle of the screen, into the grass.
HINT_RECTS = {"leftClickI": ((-210, 250), (420, 56), ui.RIGHT, ui.RIGHT),
              "frontClickI": ((-210, 310), (420, 56), ui.RIGHT, ui.RIGHT),
              "camZoomClickI": ((20, 290), (460, 120), ui.L, ui.L),
              "camZoomClickI/camZoomText": ui.top_strip(56, 6),
              "camZoomClickI/ZoomHintButton": ((0, 6), (150, 48), ui.B, ui.B),
              "camOrbitClickI": ((0, 230), (560, 120), ui.B, ui.B),
              "camOrbitClickI/camOrbitText": ui.top_strip(56, 6),
              "camOrbitClickI/OrbitHintButton": ((0, 6), (150, 48), ui.B, ui.B),
              "cubeClickI": ((0, 230), (760, 60), ui.B, ui.B)}

def common_scene():
    town = [S.ground("Ground", S.GRASS, (40, 30)),
            S.prop("Road", "cube", (0, 0.005, -1), (40, 0.01, 3), [0.35, 0.35, 0.37, 1]),
            S.home("Home", (-8, 0, 4)), S.school("School", (0, 0, 5)), S.clinic("Clinic", (8, 0, 4)),
            S.tree("Tree1", (-12, 0, 6)), S.tree("Tree2", (12.5, 0, 6), 0.9), S.tree("Tree3", (-4, 0, 8), 0.8)]
    people = [S.person(c["child"], (-3 + 3 * k, 0, 1.2), c["shirt"] + (1,), c["legs"] + (1,), 0.72, long_hair=c["girl"])
              for k, c in enumerate(CASES)]
    people.append(S.person("Doctor", (6.5, 0, 1.6), (0.4, 0.6, 0.8, 1), (0.2, 0.22, 0.3, 1), 1.0, long_hair=True,
                           coat=(0.98, 0.98, 0.98, 1)))
    front = ((0, 3.6, -11), (12, 0, 0))
    places = {"Front": front, "Left": ((-10, 3.6, -5), (14, 50, 0)), "Right": ((10, 3.6, -5), (14, -50, 0)),
              "Top": ((0, 16, -2), (75, 0, 0))}
    cam, target_o, poses, switch, controls, zoom = camera_rig(places, (0, 1.5, 2), [0.72, 0.84, 0.95, 1])
    world = O("Town", [], town + people)

    title = Label("Title", "Why Do We Fall Ill", ((0, -24), (800, 70), ui.T, ui.T), size=46)
    intro = Notice("Intro", "Three children of this town fell ill. Open a case to find out why.",
                   ((0, -110), (1000, 64), ui.T, ui.T), size=28, color=ui.YELLOW)
    case_btns = [button("Case%dButton" % c["n"], "Case %d: %s\n%s" % (c["n"], c["child"], c["complaint"]),
                        (((c["n"] - 2) * 470, 40), (440, 120), ui.B, ui.B), color=NAVY, size=28) for c in CASES]
    help_btn = button("HelpButton", "Help", ((320, -24), (160, 60), ui.TL, ui.TL), color=NAVY)
    help_ok = button("HelpOk", "OK", ((0, 14), (160, 60), ui.B, ui.B))
    # Help's card stands on the grass over the case buttons, clear of the town and its children.
    guidance = Panel("GuidancePanel", [Label("GuidanceWords", "Each case is a child who fell ill. Meet the doctor, "
                                                              "read the report, look at the place the child spent "
                                                              "time in and judge each thing there clean or dirty: "
                                                              "the dirty things tell you how the germs got in.",
                                             ((0, -16), (1040, 130), ui.T, ui.T), size=26), help_ok],
                     ui.WHITE, False, ((0, 170), (1100, 230), ui.B, ui.B))

    # The camera lesson of the organism modules.
    hints = tour.lesson(tour.camera_words("the town", last="That is the camera. Leave the tour and open a case.",
                                          by_hint=True),
                        text=lambda name, said, active=True: ui.text(name, said, size=26, active=active),
                        button=lambda name, said: ui.legible_tints(ui.button(name, said, color=ORANGE)),
                        color=ui.YELLOW)
    # The objective slides away as the tour starts: the banner's Start takes the lesson on.
    camera_tour = tour.CameraTour(
        hints, "Look round the town: the home, the school and the clinic, where the doctor waits.",
        "card", ((24, 170), ui.BL), ((0, -190), (480, 60), ui.T, ui.T), None,
        at=((-24, -20), (220, 56), ui.TR, ui.TR), banner_color=ui.YELLOW, button=button)
    canvas = ui.canvas("Canvas", [title, intro] + case_btns + [help_btn, controls]
                       + camera_tour.screen + list(hints.values()) + [guidance])
    ui.lay(canvas, HINT_RECTS)
    frame = O("TownFrame", [
        ns.comp("UI_ChangingScenes"),
        ns.comp("Instruction_Manager", camSlider=R(zoom, "Slider"), mainCam=R(cam, "Camera"),
                case1=R(case_btns[0], "Button"), case2=R(case_btns[1], "Button"), case3=R(case_btns[2], "Button"),
                Guidance_Panel=R(guidance), objective=R(camera_tour.objective))])
    for k, b in enumerate(case_btns):
        bind(b, ns.call(frame, "UI_ChangingScenes", "SceneCase%d" % (k + 1)))
    bind_each((help_btn, help_ok), frame, NS + "Instruction_Manager", ("GuidancePanel", "CloseGuidancePanel"))
    tour_obj = camera_tour.script(O("InstructionDataScript"), NS)
    scene = {"objects": [cam, views.sun(), target_o, world, switch, canvas, frame, tour_obj] + event_system() +
             list(poses.values())}
    write_json(out_path(__file__, "_CommonScene.json"), scene)


if __name__ == "__main__":
    for case in CASES:
        case_scene(case)
    common_scene()
