#!/usr/bin/env python3
"""Writes AnimalTissuesScene.json, the animal tissue explorer. Two environments at one place: the
SimulationLab, a lab table with a compound microscope and the trays of epithelium slides, where the
student starts; and the BioLab, a display counter with the connective tissue specimens, the three
muscles and the nervous tissue. The "Animal Tissues" button opens the four groups (epithelial,
connective, muscular, nervous); inside a group the student picks a type: a slide is pulled from its
tray and its eye button opens the sample's microscope view (an image the wheel or the slider
enlarges, with its labels); a specimen or a muscle puts its picture or its cells' model in place of
the lab and names it. "Close group" closes the open group and, at the top, the tab panel. This file
holds only the bench's data.
"""
import math

from scenes import apparatus, camera as views, drawn_picture, labels, out_path, tour, ui, write_json
from scenes.animators import Toggle
from scenes.core import O, R, bind, call, set_active
from scenes.curves import move, turn
from scenes.namespace import Namespace
from scenes import micrographs as mg, screens

NS = "Tissues_Animals."
comp = Namespace(NS).comp
TOP = 0.8             # the table's top
PICTURES = "textures/TissuesAnimals/"
EYE_SLOTS = [(-560 + 280 * k, 150) for k in range(5)]


def picture(name, shapes):
    return drawn_picture(PICTURES + name + ".png", 256, 256, shapes)


# ----- the tissues: names, what the student reads, the labels over each image ---------------------
# A label: its words, where it stands and the spot of the part it names, from the picture's middle (the
# picture at its smallest, 640 across; a picture unit square's (u, v) is ((u - 0.5) * 640, (0.5 - v) * 640)).

SIMPLE = [("Squamous", "Squamous epithelium", "Thin, flat cells fit together like floor tiles. They line the "
           "blood vessels and the air sacs of the lungs, where substances pass through them.",
           mg.squamous, [("Nucleus", (215, 300), (54, -6)), ("Flat cell", (-215, -300), (-179, -106))]),
          ("Cuboidal", "Cuboidal epithelium", "Cube-shaped cells line the tubules of the kidney and the ducts "
           "of the salivary glands, and give them mechanical support.",
           mg.cuboidal, [("Lumen", (215, 300), (0, 0)), ("Cube-shaped cell", (-215, -300), (-100, -149))]),
          ("Columnar", "Columnar epithelium", "Tall, pillar-like cells line the inside of the intestine, where "
           "they absorb digested food and secrete juices.",
           lambda: mg.columnar(),
           [("Nucleus", (-215, -300), (-106, -64)), ("Pillar-like cell", (215, 300), (112, 32))]),
          ("Ciliated", "Ciliated columnar epithelium", "Columnar cells with hair-like cilia on top line the "
           "respiratory tract: the cilia beat and push mucus forward.",
           lambda: mg.columnar(cilia=True), [("Cilia", (215, 300), (19, 147)), ("Nucleus", (-215, -300), (-106, -64))]),
          ("Glandular", "Glandular epithelium", "Epithelial cells fold inwards to make a gland, a sac of cells "
           "that secretes substances such as sweat, saliva or mucus.",
           mg.glandular, [("Secretion", (215, 300), (-19, 0)), ("Gland cell", (-215, -300), (-120, -128))])]
COMPLEX = [("Stratified", "Stratified squamous epithelium", "Many layers of cells, the top ones flat: the skin "
            "and the lining of the mouth, where the layers stop wear and tear.", mg.stratified),
           ("Transitional", "Transitional epithelium", "Layers of rounded cells that flatten as the urinary "
            "bladder fills and stretches.", mg.transitional)]
FLUID = [("Blood", "Blood", "Red blood cells, white blood cells and platelets float in the plasma, which carries "
          "gases, digested food, hormones and wastes round the body.", mg.blood),
         ("Lymph", "Lymph", "A clear fluid with white blood cells (lymphocytes) that drains from the tissues into "
          "the lymph vessels and helps to fight infection.", mg.lymph)]
PROPER = [("Proper_connective1", "Aerolar", "Areolar tissue", "Loose fibres and cells fill the spaces between the "
           "skin and the muscles and round the blood vessels: it supports and repairs the organs.", mg.areolar,
           (0.93, 0.55, 0.65)),
          ("Proper_Connective2", "Fibrous", "Fibrous tissue", "Tightly packed parallel fibres: the tendons join "
           "muscles to bones and the ligaments join bones to bones.", mg.fibrous, (0.95, 0.92, 0.85)),
          ("Proper_Collider3", "Adipose", "Adipose tissue", "Cells filled with fat lie below the skin and round "
           "the organs: they store fat and keep the body warm.", mg.adipose, (1.0, 0.9, 0.55))]
MUSCLES = [("Muscles1", "Cardiac", "Cardiac Muscles", "The heart's wall: branched, striated cells with one "
            "nucleus each; they contract and relax all life long without tiring."),
           ("Muscles2", "SkeletalMuscle", "Skeletal Muscles", "Long, striated cells with many nuclei, attached "
            "to the bones: they move the body when we choose to."),
           ("Muscles3", "Smooth", "Smooth Muscles", "Spindle-shaped cells with one nucleus and no striations, in "
            "the stomach, the intestine and the blood vessels: they work on their own.")]


# ----- the screen ------------------------------------------------------------------------------------

def btn(name, caption, where, calls=(), color=ui.BLUE, size=24, active=True, chosen=True):
    """A button; `chosen` keeps it tinted as the student's choice after its press (a tab, a type),
    which a button that does something and is done (Close group, Reset) does not."""
    return ui.tints(ui.button_at(name, caption, where, calls=calls, color=color, size=size, active=active),
                    selected=(1, 0.8, 0.45, 1) if chosen else None)


def helper(name, calls=()):
    """A close control of a sub-screen that the group's close presses (it is never shown)."""
    return ui.button_at(name, "", ((0, 0), (10, 10), ui.C, ui.C), calls=calls, active=False)


parent = btn("ParentButton", "Animal Tissues", ((320, -24), (260, 60), ui.TL, ui.TL), color=ui.NAVY)
top_panel = ui.group("TopPanel", [parent])
TABS = [("EpithelialTab", "Epithelial"), ("ConnectiveTab", "Connective"), ("MuscularTab", "Muscular"),
        ("NervousTab", "Nervous")]
tabs = [btn(n, c, ((k * 226, 0), (214, 60), ui.TL, ui.TL), color=ui.NAVY) for k, (n, c) in enumerate(TABS)]
tabs_container = ui.group("Tabs", tabs, ((600, -24), (900, 60), ui.TL, ui.TL))
tab_panel = ui.group("TabPanel", [tabs_container], active=False)
# The group's caption left of the middle and no wider than its words need, so that it stays off
# the microscope standing behind it on the right of the table.
caption = ui.notice("Caption", "", ((-80, -104), (480, 60), ui.T, ui.T), size=32, color=ui.NAVY, ink=ui.WHITE,
                    active=False)
caption_text = caption["children"][0]

column, view_btns, zoom, zoom_panel = views.view_column()
# The zoom's caption on white: the room's right wall behind it is in shadow.
ui.paint(zoom_panel["children"][0], ui.WHITE)
camera_controls = ui.group("CameraControls", [column, zoom_panel])
back_button = btn("BackButton", "Close group", ((30, 30), (240, 62), ui.BL, ui.BL), color=ui.NAVY, chosen=False)
reset_button = btn("ResetButton", "Reset", ((290, 30), (160, 62), ui.BL, ui.BL), color=ui.RESET_RED, chosen=False)
welcome = ui.notice("Welcome", "Press \"Animal Tissues\" at the top to choose a group of tissues.",
                    ((0, 110), (900, 70), ui.B, ui.B))


def type_list(name, entries):
    """A group's list of types down the left, under the app's Back."""
    kids = [btn(n, c, ((0, -k * 70), (300, 60), ui.TL, ui.TL), size=22) for k, (n, c) in enumerate(entries)]
    return ui.group(name, kids, ((30, -200), (300, 70 * len(entries)), ui.TL, ui.TL)), kids


def eye(name, caption_, slot):
    return btn(name, "View " + caption_, ((slot[0], slot[1]), (260, 60), ui.B, ui.B), size=22, active=False,
               color=(0.1, 0.45, 0.3, 1))


def sheet(name, title_, words, shapes, image_y, side, head_y, about_y, image_x=-260, words_x=380):
    """A tissue's picture on the left (its middle `image_x` from the screen's) and its name and words
    on the right (theirs `words_x`)."""
    image = ui.rect(O(name + "Image", [{"type": "Image", "color": [1, 1, 1, 1],
                                        "sprite": {"asset": picture(name, shapes)}}], ui=True),
                    (image_x, image_y), (side, side), ui.C, ui.C)
    head = ui.text_at(name + "Title", title_, ((words_x, head_y), (560, 60), ui.C, ui.C), size=34, color=ui.WHITE)
    about = ui.text_at(name + "About", words, ((words_x, about_y), (540, 300), ui.C, ui.C), color=ui.WHITE,
                       align="UpperLeft")
    return image, head, about


def micro_view(name, title_, words, shapes, marks=(), zoom_class="ImageZoomControl"):
    """A sample's microscope view: the eyepiece's round field on black, the image the wheel and the
    slider enlarge (with its labels), the tissue's name and what the student reads, and the back."""
    # The picture further left and the words further right than a sheet's: enlarged to its largest
    # (1000 across) the picture reaches x = 100, short of the words and the zoom's slider (x = 150 on).
    image, head, about = sheet(name, title_, words, shapes, 0, 640, 260, 60, image_x=-400, words_x=420)
    # Each label stands at a corner of the picture, outside the round field, with a line to the part
    # it names (a label laid over the cells named none of them).
    label_objs = [ui.pointed_label("%sLabel%d" % (name, k), said, at, to) for k, (said, at, to) in enumerate(marks)]
    image["children"] = label_objs
    slider = ui.rect(ui.slider(name + "Zoom", 20, 80, 80, whole=True), (420, -225), (420, 30), ui.C, ui.C)
    zoom_words = ui.text_at(name + "ZoomLabel", "Zoom: slide to the left to enlarge",
                            ((420, -185), (440, 36), ui.C, ui.C), size=22, color=ui.WHITE)
    back = btn(name + "Back", "Back to the slides", ((420, -300), (320, 64), ui.C, ui.C), color=ui.NAVY)
    zoomer = dict({"type": NS + zoom_class, "imageToZoom": R(image, "Image"), "sliderForImageZoom": R(slider, "Slider"),
                   "zoomSpeed": 40, "minZoomX": 640, "minZoomY": 640, "maxZoomX": 1000, "maxZoomY": 1000},
                  **({"labels": [R(o) for o in label_objs]} if zoom_class == "ImageZoomControl" else {}))
    image["components"].append(zoomer)
    view = ui.whole(name + "View", [ui.paint(ui.whole(name + "Dark"), (0.02, 0.02, 0.03, 1)), image, slider,
                                    zoom_words, head, about, back], active=False)
    return view, back


def image_panel(name, title_, words, shapes):
    """A specimen's picture as the selector puts it in place of the lab: its image and its words."""
    image, head, about = sheet(name, title_, words, shapes, -20, 620, 200, 0)
    return ui.whole(name + "Panel", [ui.paint(ui.whole(name + "Dark"), (0.02, 0.02, 0.03, 1)), image, head, about],
                    active=False)


# ----- the two environments --------------------------------------------------------------------------

def slide_anim(name, bool_name, rest):
    """The slide pulled from its tray towards the student and tilted up, so its sample faces them."""
    out = (rest[0], rest[1] + 0.06, rest[2] - 0.1)
    return Toggle(name, bool_name, "Pull", on_len=1.0, off_len=0.3, back=[move("", (0, rest)), turn("", (0, (0, 0, 0)))],
                  curves=[move("", (0, rest), (0.5, (rest[0], rest[1] + 0.03, rest[2] - 0.04)), (1.0, out)),
                          turn("", (0, (0, 0, 0)), (1.0, (-40, 0, 0)))])


def slide(cls, name, words, rest, stain, bool_name, eye_obj, **fields):
    o = apparatus.slide(name, rest, comps=[
        comp(cls, **fields), {"type": "BoxCollider", "size": [0.08, 0.02, 0.03], "center": [0, 0.004, 0]},
        slide_anim(name, bool_name, rest)], cover=False)
    o["children"].append(apparatus.prop(name + "Smear", "cube", (-0.01, 0.0035, 0), (0.03, 0.001, 0.018), stain))
    # The name on the tray's front edge, turned up to the student (the slide's own label is too small).
    o["children"].append(labels.ink(name + "Name", words, (0, 0.002, -0.042), 0.0042, rot=(50, 0, 0)))
    key = "eyeButton1" if cls.startswith("Epithelial") else "eyeButton"
    o["components"][0][key] = R(eye_obj)
    return o


def tray(name, x, z, width, kids, active=False, title_=None):
    """A slide box on the table holding its slides."""
    base = apparatus.prop(name + "Base", "cube", (x, TOP + 0.004, z - 0.01), (width, 0.008, 0.09), (0.9, 0.85, 0.72, 1))
    extra = [labels.ink(name + "Title", title_, (x, TOP + 0.03, z + 0.06), 0.006, rot=(30, 0, 0))] if title_ else []
    return O(name, [], [base] + extra + kids, active=active)


def room(name, wall, top=(2.4, 1.0)):
    # The side walls close the room round the side views, which looked past the back wall's ends
    # onto the empty background.
    r = apparatus.lab_room(name, 0, top, (2.2, 0.8), side_x=2.4, side_depth=6.0)
    for k in r["children"]:
        if k["name"] in ("BackWall", "LeftWall", "RightWall"):
            next(c for c in k["components"] if c["type"] == "MeshRenderer")["material"]["colors"]["_Color"] = list(wall)
        k["name"] = name + k["name"]
    return r


def specimen_block(name, colour):
    """A stained tissue block in its glass dish on a small stand (in the selector's own frame)."""
    return [apparatus.prop(name + "Stand", "cylinder", (0, 0.03, 0), (0.06, 0.03, 0.06), (0.3, 0.3, 0.35, 1)),
            apparatus.prop(name + "Dish", "cylinder", (0, 0.065, 0), (0.11, 0.005, 0.11), (0.85, 0.95, 1, 0.6)),
            apparatus.prop(name + "Block", "cube", (0, 0.09, 0), (0.07, 0.045, 0.05), colour)]


def selector(cls, name, words, pos, look, size, **fields):
    o = apparatus.group(name, pos, look, comps=[comp(cls, **fields),
                                                {"type": "BoxCollider", "size": list(size), "center": [0, size[1] / 2, 0]}])
    o["children"].append(labels.ink(name + "Name", words, (0, size[1] + 0.04, 0), 0.006))
    return o


# ----- building it ------------------------------------------------------------------------------------

lab_model = room("LabModel", (0.86, 0.88, 0.84))
lab_model["children"].append(apparatus.microscope("Microscope", (0.5, TOP, 0.5), rot=(0, 200, 0)))
# The microscope's name on a card standing on the table beside it (dark letters on the wood would not read).
lab_model["children"].append(apparatus.prop("MicroscopeCard", "cube", (0.26, TOP + 0.022, 0.32), (0.15, 0.045, 0.004),
                                            (0.97, 0.96, 0.9, 1), (20, 0, 0)))
lab_model["children"].append(labels.ink("MicroscopeName", "Microscope", (0.26, TOP + 0.022, 0.316), 0.006, rot=(20, 0, 0)))
bio_room = room("BioRoom", (0.78, 0.88, 0.8))
# The shelf on the back wall above what the front view takes in, zoomed out a little too (at 1.5 m its
# edge ran along the top of the picture), whole where a view reaches it: on its brackets, with jars.
# Half a metre long, right of the table's middle: the side views zoomed fully out take it in whole
# (a longer one ran off the top of their pictures) and the left one shows it clear of the group's
# caption and the button beside it (in the middle it stood behind them).
SHELF_Y, SHELF_X, SHELF_LONG, SHELF_WOOD = 2.15, 0.4, 0.5, (0.45, 0.33, 0.22, 1)
bio_room["children"] += [apparatus.prop("BioShelf", "cube", (SHELF_X, SHELF_Y, 1.85), (SHELF_LONG, 0.04, 0.2),
                                        SHELF_WOOD)] + [
    apparatus.prop("BioShelfBracket%d" % k, "cube", (SHELF_X + x * SHELF_LONG, SHELF_Y - 0.09, 1.87), (0.04, 0.14, 0.16),
                   SHELF_WOOD)
    for k, x in enumerate((-0.38, 0.38))] + [
    apparatus.prop("BioShelfJar%d" % k, "cylinder", (SHELF_X + x * SHELF_LONG, SHELF_Y + 0.1, 1.85), (0.12, 0.08, 0.12),
                   colour)
    for k, (x, colour) in enumerate(((-0.36, (0.85, 0.75, 0.55, 0.8)), (-0.12, (0.75, 0.85, 0.7, 0.8)),
                                     (0.12, (0.85, 0.7, 0.75, 0.8)), (0.36, (0.7, 0.8, 0.9, 0.8))))]

simple_eyes, complex_eyes, fluid_eyes = [
    [eye("Eye%s%d" % (kind, k + 1), t[0], EYE_SLOTS[k + first]) for k, t in enumerate(types)]
    for kind, types, first in (("", SIMPLE, 0), ("Complex", COMPLEX, 1), ("Fluid", FLUID, 1))]
simple_eye_row, complex_eye_row, fluid_eye_row = [
    ui.group(n + "Eyes", es) for n, es in (("Simple", simple_eyes), ("Complex", complex_eyes), ("Fluid", fluid_eyes))]

SIMPLE_CLASSES = ["Epithelial", "Epithelial1", "Epithelial2", "Epithelial3", "Epithelial4"]
STAINS = [(0.9, 0.5, 0.65, 1), (0.8, 0.45, 0.7, 1), (0.85, 0.4, 0.55, 1), (0.7, 0.4, 0.75, 1), (0.9, 0.6, 0.5, 1)]
simple_slides = [slide(cls, "Slide" + s[0], s[0], (-0.4 + 0.11 * k, TOP + 0.008, -0.2), STAINS[k],
                       "Sample%d" % (k + 1), simple_eyes[k]) for k, (cls, s) in enumerate(zip(SIMPLE_CLASSES, SIMPLE))]
simple_tray = tray("SimpleSlides", -0.18, -0.2, 0.6, simple_slides, title_="Simple epithelium")
complex_slides = [slide(cls, "Slide" + c[0], c[0], (-0.21 + 0.1 * k, TOP + 0.008, -0.2), STAINS[k + 1],
                        b, complex_eyes[k])
                  for k, (cls, b, c) in enumerate(zip(["Complex_epithelial1", "Complex2_epithelial"],
                                                      ["sample1_complex", "sample2_complex"], COMPLEX))]
complex_tray = tray("ComplexSlides", -0.16, -0.2, 0.3, complex_slides, title_="Complex epithelium")
fluid_slides = [slide(cls, "Slide" + f[0], f[0], (-0.21 + 0.1 * k, TOP + 0.008, -0.2), c, b, fluid_eyes[k])
                for k, (cls, b, c, f) in enumerate(zip(["Epithelial", "Epithelial1"], ["Sample1", "Sample2"],
                                                       [(0.8, 0.15, 0.2, 1), (0.95, 0.9, 0.6, 1)], FLUID))]
fluid_tray = tray("FluidSlides", -0.16, -0.2, 0.3, fluid_slides, title_="Fluid connective tissue")

simple_views = [micro_view(s[0], s[1], s[2], s[3](), s[4]) for s in SIMPLE]
complex_views = [micro_view(c[0], c[1], c[2], c[3](), zoom_class="Sample_2") for c in COMPLEX]
fluid_views = [micro_view(f[0], f[1], f[2], f[3](), zoom_class="Sample_2") for f in FLUID]
panels = [image_panel(p[1], p[2], p[3], p[4]()) for p in PROPER]
skeletal_panel = image_panel("Bone", "Skeletal tissue: bone and cartilage", "Bone is a hard frame of rings of cells "
                             "in a matrix of calcium and phosphorus; cartilage, smoother and softer, covers the ends "
                             "of bones at the joints, as at the knee.", mg.bone())

# The connective specimens and the bone model; the muscles and their cells' models; the neuron.
proper_display, bone_display, muscle_display, neuron = [
    O(n, [], [], active=False) for n in ("ProperDisplay", "SkeletalDisplay", "MuscleDisplay", "NeuronModel")]


# What each muscle's selector shows on the counter: the heart, an arm's bone and biceps, the gut.
HEART = apparatus.M.asset(apparatus.M.heart(0.16), "heart")
SKIN = (0.93, 0.76, 0.62, 1)
ELBOW, WRIST = (-0.06, 0.05), (0.06, 0.19, 0)
GUT = [(0.08 * math.sin(t * 0.9), 0.04 + 0.025 * t, 0.05 * math.cos(t * 0.9)) for t in range(10)]
LOOKS = {"Cardiac": [apparatus.prop("HeartMesh", HEART, (0, 0.1, 0), (1, 1, 1), 
                                    (0.75, 0.15, 0.18, 1))],
         # An arm bent at the elbow, resting on it, its fist raised and its biceps (the skeletal
         # muscle) bulging red on the upper arm: a bone with a red ball on it was no arm to a student.
         "SkeletalMuscle": [
             apparatus.prop("Elbow", "sphere", (ELBOW[0], ELBOW[1], 0), (0.06, 0.06, 0.06), SKIN),
             apparatus.rod("UpperArm", (ELBOW[0], ELBOW[1], 0), (ELBOW[0], 0.29, 0), 0.028, SKIN),
             apparatus.prop("Shoulder", "sphere", (ELBOW[0], 0.29, 0), (0.064, 0.05, 0.064), SKIN),
             apparatus.rod("Forearm", (ELBOW[0], ELBOW[1], 0), WRIST, 0.024, SKIN),
             apparatus.prop("Fist", apparatus.M.asset(apparatus.M.hand(0.1, curl=1.0), "fist"), WRIST, (1, 1, 1),
                            SKIN, rot=(0, 0, -math.degrees(math.atan2(WRIST[0] - ELBOW[0], WRIST[1] - ELBOW[1])))),
             apparatus.prop("Biceps", "sphere", (ELBOW[0] + 0.014, 0.18, -0.006), (0.05, 0.12, 0.05),
                            (0.78, 0.25, 0.25, 1))],
         "Smooth": [apparatus.tube("Intestine", GUT, 0.022, (0.9, 0.55, 0.5, 1))]}


def cells_model(name, kind):
    """The cells of a muscle, large, as the student studies them: fibres with their stripes and nuclei."""
    kids = []
    if kind == "SkeletalMuscle":
        for k in range(4):
            y = TOP + 0.12 + 0.09 * k
            kids.append(apparatus.rod("%sFibre%d" % (name, k), (-0.45, y, 0), (0.45, y, 0), 0.035, (0.85, 0.35, 0.38, 1)))
            kids += [apparatus.rod("%sStripe%d_%d" % (name, k, j), (-0.4 + 0.05 * j, y - 0.036, -0.002),
                                   (-0.4 + 0.05 * j, y + 0.036, -0.002), 0.004, (0.55, 0.12, 0.2, 1))
                     for j in range(17)]
            kids += [apparatus.prop("%sNucleus%d_%d" % (name, k, j), "sphere", (-0.3 + 0.3 * j, y, -0.03),
                                    (0.025, 0.015, 0.015), (0.35, 0.15, 0.45, 1)) for j in range(3)]
        words = [("Striations", (0.52, TOP + 0.42)), ("Many nuclei", (0.52, TOP + 0.12))]
    elif kind == "Cardiac":
        for k in range(3):
            y = TOP + 0.12 + 0.11 * k
            kids.append(apparatus.rod("%sCell%d" % (name, k), (-0.4, y, 0), (0.4, y, 0), 0.04, (0.8, 0.3, 0.35, 1)))
            if k < 2:  # a branch joins each cell to the one above it; the top one's would stick up under the caption
                kids.append(apparatus.rod("%sBranch%d" % (name, k), (-0.1, y, 0), (0.05, y + 0.11, 0), 0.025,
                                          (0.8, 0.3, 0.35, 1)))
            kids += [apparatus.rod("%sStripe%d_%d" % (name, k, j), (-0.36 + 0.06 * j, y - 0.041, -0.002),
                                   (-0.36 + 0.06 * j, y + 0.041, -0.002), 0.004, (0.55, 0.12, 0.2, 1))
                     for j in range(13)]
            kids.append(apparatus.prop("%sDisc%d" % (name, k), "cube", (0.2, y, 0), (0.012, 0.09, 0.09),
                                       (0.3, 0.1, 0.2, 1)))
            kids.append(apparatus.prop("%sNucleus%d" % (name, k), "sphere", (-0.22, y, -0.035), (0.03, 0.018, 0.018),
                                       (0.35, 0.15, 0.45, 1)))
        words = [("Branches", (0.5, TOP + 0.3)), ("Cell junction", (0.5, TOP + 0.12))]
    else:
        for k in range(5):
            x, y = -0.32 + 0.16 * k, TOP + 0.14 + 0.08 * (k % 2)
            kids.append(apparatus.prop("%sCell%d" % (name, k), "sphere", (x, y, 0), (0.3, 0.07, 0.06),
                                       (0.88, 0.5, 0.5, 1), (0, 0, 12 - 6 * k)))
            kids.append(apparatus.prop("%sNucleus%d" % (name, k), "sphere", (x, y, -0.03), (0.05, 0.02, 0.02),
                                       (0.35, 0.15, 0.45, 1), (0, 0, 12 - 6 * k)))
        words = [("Spindle-shaped cell", (0.5, TOP + 0.34)), ("One nucleus", (0.5, TOP + 0.1))]
    kids += [labels.ink("%sMark%d" % (name, k), w, (x, y, -0.05), 0.008) for k, (w, (x, y)) in enumerate(words)]
    stand = apparatus.prop(name + "Stand", "cube", (0, TOP + 0.04, 0.05), (1.0, 0.08, 0.2), (0.85, 0.86, 0.9, 1))
    # Set back and lower than the specimens, so the caption over the screen leaves the cells free.
    return O(name + "Model", [], [stand] + kids, active=False, pos=(0, -0.05, 0.2))


muscle_models = {m[1]: cells_model(m[1], m[1]) for m in MUSCLES}

# The neuron: the cell body, its dendrites and the long axon with its endings.
neuron["children"] = [apparatus.prop("NeuronBody", "sphere", (-0.3, TOP + 0.3, 0), (0.12, 0.1, 0.08), (0.55, 0.4, 0.75, 1)),
                      apparatus.prop("NeuronNucleus", "sphere", (-0.3, TOP + 0.3, -0.04), (0.05, 0.05, 0.03),
                                     (0.3, 0.15, 0.45, 1))]
for k in range(6):
    a = 1.2 + k * 0.75
    neuron["children"].append(apparatus.tube("Dendrite%d" % k, [(-0.3 + 0.05 * math.cos(a), TOP + 0.3 + 0.05 * math.sin(a), 0),
                                                                 (-0.3 + 0.13 * math.cos(a), TOP + 0.3 + 0.13 * math.sin(a), 0),
                                                                 (-0.3 + 0.2 * math.cos(a + 0.3), TOP + 0.3 + 0.2 * math.sin(a + 0.3), 0)],
                                             0.008, (0.55, 0.4, 0.75, 1), thin=True))
neuron["children"].append(apparatus.tube("Axon", [(-0.19, TOP + 0.3, 0), (0.1, TOP + 0.28, 0), (0.4, TOP + 0.3, 0)],
                                         0.012, (0.55, 0.4, 0.75, 1)))
neuron["children"] += [apparatus.tube("Ending%d" % k, [(0.4, TOP + 0.3, 0), (0.47, TOP + 0.25 + 0.05 * k, 0)], 0.006,
                                      (0.55, 0.4, 0.75, 1), thin=True) for k in range(3)]
neuron["children"] += [labels.ink("NeuronMark%d" % k, w, p, 0.008) for k, (w, p) in
                       enumerate([("Cell body", (-0.3, TOP + 0.45, -0.05)), ("Dendrites", (-0.56, TOP + 0.33, -0.05)),
                                  ("Axon", (0.1, TOP + 0.36, -0.05)), ("Nerve endings", (0.5, TOP + 0.42, -0.05))])]
neuron["children"].append(apparatus.prop("NeuronStand", "cube", (0, TOP + 0.04, 0.05), (1.1, 0.08, 0.2),
                                         (0.85, 0.86, 0.9, 1)))
neuron["children"] += [apparatus.rod("NeuronPost" + n, (x, TOP + 0.08, 0.05), (x, TOP + h, 0.05), 0.01,
                                     (0.4, 0.4, 0.45, 1)) for n, x, h in (("", -0.3, 0.22), ("2", 0.3, 0.28))]
for m in muscle_models.values():  # the long models rest on posts on their stand
    m["children"] += [apparatus.rod(m["name"] + "Post%d" % k, (x, TOP + 0.08, 0.05), (x, TOP + 0.1, 0.05), 0.01,
                                    (0.4, 0.4, 0.45, 1)) for k, x in enumerate((-0.3, 0.3))]

# The screen's groups and their sub-screens.
epi_types, (simple_btn, complex_btn) = type_list("EpithelialTypes", [("SimpleButton", "Simple epithelium"),
                                                                     ("ComplexButton", "Complex epithelium")])
conn_types, (proper_btn, skeletal_btn, fluid_btn) = type_list("ConnectiveTypes", [
    ("ProperButton", "Proper connective"), ("SkeletalButton", "Skeletal connective"), ("FluidButton", "Fluid connective")])
epi_hint, conn_hint, muscle_hint, nerve_hint = [
    ui.notice(n + "Hint", w, ((0, 230), (900, 70), ui.B, ui.B), size=24) for n, w in (
    ("Epithelial", "Choose simple or complex epithelium on the left."),
    ("Connective", "Choose proper, skeletal or fluid connective tissue on the left."),
    ("Muscle", "Click a muscle on the counter: the heart, the arm or the intestine."),
    ("Nervous", "Press \"See a neuron\" to look at the cell of nervous tissue."))]
neuron_btn = btn("NeuronButton", "See a neuron", ((30, -200), (300, 60), ui.TL, ui.TL), size=22)
close_simple, close_complex = helper("CloseSimple"), helper("CloseComplex")
close_connective, close_muscular, close_nervous = helper("CloseConnective"), helper("CloseMuscular"), helper("CloseNervous")
cross_where = ((-30, 30), (200, 62), ui.BR, ui.BR)
proper_cross, bone_cross, muscle_cross, nerve_cross = [btn(n + "Cross", "Close", cross_where, color=ui.NAVY,
                                                            active=False)
                                                        for n in ("Proper", "Skeletal", "Muscle", "Nervous")]
epi_group = ui.group("EpithelialGroup", [epi_types, epi_hint, close_simple, close_complex], active=False)
conn_group = ui.group("ConnectiveGroup", [conn_types, conn_hint, close_connective], active=False)
muscle_group = ui.group("MuscularGroup", [muscle_hint, close_muscular], active=False)
nerve_group = ui.group("NervousGroup", [neuron_btn, nerve_hint, close_nervous], active=False)

screen = ui.canvas("Canvas", [welcome, camera_controls, top_panel, tab_panel, caption, epi_group, conn_group,
                              muscle_group, nerve_group, simple_eye_row, complex_eye_row, fluid_eye_row,
                              back_button, reset_button]
                   + [v for v, _ in simple_views + complex_views + fluid_views] + panels + [skeletal_panel]
                   + [proper_cross, bone_cross, muscle_cross, nerve_cross])

sim_lab = O("SimulationLab", [], [lab_model, simple_tray, complex_tray])
bio_lab = O("BioLab", [], [bio_room, proper_display, bone_display, fluid_tray, muscle_display, neuron]
            + list(muscle_models.values()), active=False)

# The front view looks a little over the table so that the microscope's top stands under the tab panel.
places = {"Front": ((0.05, TOP + 0.5, -0.9), (24, 0, 0)), "Left": ((-1.0, TOP + 0.5, -0.3), (22, 60, 0)),
          "Right": ((1.0, TOP + 0.5, -0.3), (22, -60, 0)), "Top": ((0, TOP + 1.3, -0.05), (85, 0, 0))}
target = O("Target", pos=(0.05, TOP, -0.05))
poses = views.poses(places)
cam = views.main(*places["Front"], comps=[comp("MouseCursor"), comp("MouseMovement", target=R(target, "Transform"),
                                                cameraZoomInOutSlider=R(zoom, "Slider"))])
switch = views.switch(O("CameraSwitch"), NS, poses, view_btns, cam)
zoom["components"][0]["onValueChanged"] = [call(cam, NS + "MouseMovement", "SliderZoom")]
tissues = O("Tissues", [comp("After_EYE_Pressed"), comp("Back_Button_Functioning"), comp("Complex_epithilial_Working")])
CLS = {"eye": NS + "After_EYE_Pressed", "back": NS + "Back_Button_Functioning", "complex": NS + "Complex_epithilial_Working",
       "caption": NS + "TopicNameDisplay"}
caption["components"].append(comp("TopicNameDisplay", displayText=R(caption_text, "Text")))

# The selectors: the connective specimens, the bone, the muscles.
COMMON = dict(cameraView=R(camera_controls), reset_=R(reset_button), backbutton=R(back_button), Top_Panel=R(top_panel),
              tabManager=R(tab_panel), mainCamera=R(switch), topicDisplay=R(caption, CLS["caption"]),
              MainCamera=R(cam, "Camera"), LabGameobject=R(bio_room))
for k, (cls, key, words, _about, _draw, colour) in enumerate(PROPER):
    pos = (-0.4 + 0.4 * k, TOP, 0)
    proper_display["children"].append(selector(cls, "Specimen" + key, key if key != "Aerolar" else "Areolar", pos,
                                               specimen_block(key, list(colour) + [1]),
                                               (0.14, 0.16, 0.14), Skeletal_3d=R(proper_display),
                                               Images_Panel=R(panels[k]), CrossButton=R(proper_cross),
                                               Types=R(conn_types), **COMMON))
bone_look = [apparatus.rod("BoneShaft", (-0.2, 0.06, 0), (0.2, 0.06, 0), 0.025, (0.95, 0.93, 0.85, 1))]
bone_look += [apparatus.prop("BoneEnd%d" % k, "sphere", (x, 0.06, 0), (0.08, 0.07, 0.07), (0.95, 0.93, 0.85, 1))
              for k, x in enumerate((-0.22, 0.22))]
bone_look += [apparatus.prop("Cartilage%d" % k, "sphere", (x, 0.06, 0), (0.03, 0.05, 0.05), (0.75, 0.85, 0.95, 1))
              for k, x in enumerate((-0.26, 0.26))]
bone_look += [apparatus.prop("BoneStand", "cube", (0, 0.01, 0), (0.5, 0.02, 0.12), (0.3, 0.3, 0.35, 1))]
bone_display["children"].append(selector("Connective_skeletal_working", "SpecimenBone", "Bone and cartilage",
                                         (0, TOP, 0), bone_look, (0.62, 0.13, 0.14),
                                         Skeletal_tissue_3d=R(bone_display), Images_Panel=R(skeletal_panel),
                                         CrossButton=R(bone_cross), Types=R(conn_types), **COMMON))
MUSCLE_NAMES = {"Cardiac": "Heart", "SkeletalMuscle": "Arm", "Smooth": "Intestine"}
for k, (cls, key, words, _about) in enumerate(MUSCLES):
    pos = (-0.45 + 0.45 * k, TOP, 0)
    field_name = "skeletal_Model" if cls == "Muscles3" else "Skeletal_Model"
    muscle_display["children"].append(selector(cls, "Muscle" + key, MUSCLE_NAMES[key], pos,
                                               LOOKS[key] + [apparatus.prop(key + "Stand", "cylinder", (0, 0.01, 0),
                                                                                 (0.2, 0.01, 0.2), (0.3, 0.3, 0.35, 1))],
                                               (0.22, 0.32, 0.2), Model_=R(muscle_models[key]),
                                               CrossButton=R(muscle_cross), Types=R(muscle_hint),
                                               **{field_name: R(muscle_display)}, **COMMON))

# ----- the wiring -------------------------------------------------------------------------------------


def shows(*objs):
    return [set_active(o, True) for o in objs]


def hides(*objs):
    return [set_active(o, False) for o in objs]


def say(words):
    return call(caption, CLS["caption"], "ChangeText", words)


def slide_comp(o):
    return o["components"][0]["type"]


bind(parent, *shows(tab_panel), *hides(welcome), call(parent, "Button", "set_interactable", False))
bind(tabs[0], *shows(epi_group, caption), *hides(tabs_container), say("Epithelial tissue"))
for tab, group_, words, display in [(tabs[1], conn_group, "Connective tissue", None),
                                    (tabs[2], muscle_group, "Muscular tissue", muscle_display),
                                    (tabs[3], nerve_group, "Nervous tissue", None)]:
    bind(tab, *shows(group_, caption, bio_lab), *hides(sim_lab, tabs_container), say(words),
         *(shows(display) if display else []))
rest = lambda slides: [call(s, slide_comp(s), "returnSample1") for s in slides]  # noqa: E731
bind(simple_btn, *shows(simple_tray, simple_eye_row), *hides(complex_tray, complex_eye_row, *complex_eyes, epi_hint),
     *rest(complex_slides))
bind(complex_btn, *shows(complex_tray, complex_eye_row), *hides(simple_tray, simple_eye_row, *simple_eyes, epi_hint),
     *rest(simple_slides))
bind(close_simple, *hides(simple_tray, simple_eye_row), *shows(tabs_container, epi_hint))
bind(close_complex, *hides(complex_tray, complex_eye_row, caption), *shows(tabs_container))

# The simple samples' eyes and views (the view switch of the microscope), the complex ones' by the scene.
for k, (e, (view, back)) in enumerate(zip(simple_eyes, simple_views)):
    bind(e, call(tissues, CLS["eye"], "onpressEyey%d_simple" % (k + 1)), *hides(simple_eye_row, caption))
    bind(back, call(tissues, CLS["eye"], "Epithilial_Back1"), *shows(simple_eye_row, caption))
# A complex or fluid sample's eye puts its bench away for its view; the view's back brings the bench back.
complex_lab = [lab_model, camera_controls, complex_tray, epi_types, back_button, reset_button, complex_eye_row, caption]
fluid_lab = [bio_room, camera_controls, fluid_tray, conn_types, back_button, reset_button, fluid_eye_row, caption]
for k, (e, (view, back)) in enumerate(zip(complex_eyes, complex_views)):
    bind(e, *hides(*complex_lab), *rest(complex_slides[k:k + 1]), *shows(view))
    bind(back, call(tissues, CLS["complex"], "Onpressed_BackButton"), *hides(complex_eyes[k]), *shows(*complex_lab))
for k, (e, (view, back)) in enumerate(zip(fluid_eyes, fluid_views)):
    bind(e, *hides(*fluid_lab), *rest(fluid_slides[k:k + 1]), *shows(view))
    bind(back, *hides(view, fluid_eyes[k]), *shows(*fluid_lab))

# The connective group's types, and the crosses that close a specimen's picture.
sub_displays = [proper_display, bone_display, fluid_tray, fluid_eye_row]
bind(proper_btn, *hides(*sub_displays, conn_hint), *shows(proper_display), *rest(fluid_slides), *hides(*fluid_eyes))
bind(skeletal_btn, *hides(*sub_displays, conn_hint), *shows(bone_display), *rest(fluid_slides), *hides(*fluid_eyes))
bind(fluid_btn, *hides(*sub_displays, conn_hint), *shows(fluid_tray, fluid_eye_row))
AFTER_CROSS = [bio_room, camera_controls, reset_button, back_button, top_panel, tab_panel]
bind(proper_cross, *hides(*panels, proper_cross), *shows(*AFTER_CROSS, conn_types, proper_display), say("Connective tissue"))
bind(bone_cross, *hides(skeletal_panel, bone_cross), *shows(*AFTER_CROSS, conn_types, bone_display),
     say("Connective tissue"))
bind(close_connective, *hides(*sub_displays, *panels, skeletal_panel, proper_cross, bone_cross, caption),
     *shows(tabs_container, conn_hint, conn_types))
bind(muscle_cross, *hides(*muscle_models.values(), muscle_cross), *shows(*AFTER_CROSS, muscle_hint, muscle_display),
     say("Muscular tissue"))
bind(close_muscular, *hides(*muscle_models.values(), muscle_cross, caption), *shows(tabs_container, muscle_hint))
bind(neuron_btn, call(neuron_btn, None, "SetActive", False), *shows(neuron), *hides(nerve_hint, caption))
neuron_btn["components"][1]["onClick"].insert(0, call(tissues, NS + "Nervous", "onpressed_Nervous"))
bind(nerve_cross, *hides(neuron, nerve_cross), *shows(bio_room, camera_controls, reset_button, back_button, top_panel,
                                                      neuron_btn, nerve_hint, caption))
bind(close_nervous, *hides(neuron, nerve_cross, caption), *shows(neuron_btn, nerve_hint))
bind(back_button, call(tissues, CLS["back"], "Onpressed_BackButton"))
bind(reset_button, call(tissues, CLS["eye"], "Reset_Button"))

tissues["components"].append(comp("Nervous", LabGameobject=R(bio_room), cameraView=R(camera_controls),
                                  reset_=R(reset_button), backbutton=R(back_button), Top_Panel=R(top_panel),
                                  CrossButton=R(nerve_cross)))
eye_view, back_fn, complex_fn = (tissues["components"][i] for i in range(3))
eye_view.update({("Epithelial" if k == 0 else "Epithelial%d" % k): R(s, slide_comp(s)) for k, s in enumerate(simple_slides)})
eye_view.update(LabGameobject=R(lab_model), cameraView=R(camera_controls), sampleModel1=R(simple_tray),
                Epithelial_types=R(epi_types), Connective_types=R(conn_types), backbutton=R(back_button),
                reset_=R(reset_button), Models=[R(v) for v, _ in simple_views], eyeButtons=[R(e) for e in simple_eyes])
back_fn.update(SimulationLab=R(sim_lab), BioLab=R(bio_lab), CameraSwitch=R(switch, NS + "CameraSwitch"),
               Epithilial=R(epi_group), connective=R(conn_group), muscular=R(muscle_group), nervous=R(nerve_group),
               ModelsEpithilial=[R(v) for v, _ in complex_views], modelsConnective=[R(fluid_views[0][0]),
                                                                                  R(fluid_views[1][0]), R(skeletal_panel)],
               ModelMuscular=R(muscle_display), nervousModel=R(neuron), TopPanel=R(top_panel), tabsContainer=R(tabs_container),
               Child_TopPanel=R(tab_panel), ParentAnimalTissue=R(parent, "Button"),
               ChildAnimalTissue=[R(t, "Button") for t in tabs],
               Cross_Muscular=[R(muscle_cross, "Button"), R(muscle_cross, "Button"), R(close_muscular, "Button")],
               back_epithelial=[R(close_simple, "Button"), R(close_complex, "Button")],
               back_Connective=[R(b, "Button") for b in [proper_cross, bone_cross, fluid_views[0][1], fluid_views[1][1],
                                                         close_connective, close_connective]],
               back_nervous=[R(b, "Button") for b in [nerve_cross, close_nervous, close_nervous, close_nervous]],
               **{"Epithilial0" if k == 0 else "Epithelial%d" % k: R(s, slide_comp(s)) for k, s in enumerate(simple_slides)},
               **{"EpithelialFor%s%d" % (kind, k + 1): R(s, slide_comp(s))
                  for kind, slides in (("Complex", complex_slides), ("Fluid", fluid_slides))
                  for k, s in enumerate(slides)},
               **{"Eye%dEpithelial" % (k + 1): R(e) for k, e in enumerate(simple_eyes)},
               Eye1ForComplex=R(complex_eyes[0]), Eye2ForComplex=R(complex_eyes[1]),
               EyeForFluid1=R(fluid_eyes[0]), EyeForFluid2=R(fluid_eyes[1]))
complex_fn.update(types=R(epi_types), Camera_Controls=R(camera_controls), BackButton_main=R(back_button),
                  reset_=R(reset_button), Models_complex_epithilial=[R(v) for v, _ in complex_views])

# ----- the guided tour: instruction cards; the tour's locks free one control at a time ---------------
# Each card: (name, words, what moves it on, the calls its Next makes). What moves it on: "next" (its
# Next), a control (its press), or "click" (a slide or a tissue the student clicks, through the
# instruction hook; its Next hides meanwhile, so that the click is the student's).
displayer = tour.displayer("InstructionCard", ((-40, 0), (440, 260), ui.RIGHT, ui.RIGHT), ((0, -16), (400, 160), ui.T, ui.T),
                           ((0, 20), (180, 60), ui.B, ui.B), size=26)
next_button = displayer["children"][1]
start = btn("GuidedTourButton", "Guided tour", ((-24, -24), (260, 64), ui.TR, ui.TR), size=28)
leave = btn("ExitTour", "Exit tour", ((-24, -24), (260, 64), ui.TR, ui.TR), color=ui.RESET_RED, size=26,
            active=False)
banner = ui.banner("TourBanner", "Guided tour", ((-24, 110), (260, 52), ui.BR, ui.BR))
locks = O("TourLocks", [comp("Zelk_Instructions_Script", Connective_Button=R(tabs[1], "Button"),
                             Epithelial_Button=R(tabs[0], "Button"), Muscular_Button=R(tabs[2], "Button"),
                             Nervous_Button=R(tabs[3], "Button"),
                             **{v + "_Camera_Button": R(b, "Button") for v, b in view_btns.items()},
                             BackButton_=R(back_button, "Button"), resetButton=R(reset_button, "Button"),
                             Simple_Epithelial=R(simple_btn, "Button"), Complex_Epithelial_button=R(complex_btn, "Button"),
                             Proper_Connective=R(proper_btn, "Button"), Skeletal_Connective_button=R(skeletal_btn, "Button"),
                             Fluid_Connective=R(fluid_btn, "Button"), Slider_=R(zoom_panel), MainCamera=R(cam, "Camera"))])
hook = O("InstructionHook", [comp("AnimalTissueInstructionHandler", instructionBackground=R(banner))])
LOCKS = NS + "Zelk_Instructions_Script"
moves = {"hide": set_active(next_button, False), "show": set_active(next_button, True)}
CARDS = [("Welcome", "A guided tour of the animal tissues. First the camera: press Next.", "next",
          ["ForEpithelial_Next", "hide"]),
         ("LeftView", "Press the Left view button to see the bench from its left.", view_btns["Left"], []),
         ("FrontView", "Press the Front view button to look from the front again.", view_btns["Front"], []),
         ("Groups", "Press Animal Tissues at the top to see the four groups of tissue.", parent, []),
         ("Epithelial", "Press Epithelial: the tissue that covers and lines the body.", tabs[0], []),
         ("Simple", "Press Simple epithelium: one layer of cells.", simple_btn, []),
         ("Slide", "Click the Squamous slide in the tray.", "click", []),
         ("Eye", "The slide comes out. Press View Squamous when it shows.", simple_eyes[0], []),
         ("Look", "Its flat cells fit like tiles. Slide the zoom to the left to enlarge, then press Back to the "
                  "slides.", simple_views[0][1], []),
         ("Epithelium", "Epithelium covers the body and lines its organs and vessels. Press Next.", "next",
          ["Muscular_Tissue_Pressed_Next", "hide"]),
         ("CloseEpithelial", "Press Close group to close the epithelial group.", back_button, []),
         ("Muscular", "Press Muscular: the tissue that moves the body.", tabs[2], []),
         ("Heart", "Click the heart on the counter: its wall is cardiac muscle.", "click", []),
         ("Cardiac", "Cardiac muscle cells are branched and striated and never tire. Press Close.", muscle_cross, []),
         ("Done", "You have met the tour. Press Finish to explore the other groups yourself.", "next", [])]
# The cards' Next shows only on a card that asks for it: a card a control or a click moves on hides it
# (else Next skipped what the card asks). A Next that leads to such cards hides it, the controls that
# lead back to a card of Next show it, and the tour's start shows it (a press in free mode cannot
# leave the first card without its Next).
for control in (simple_views[0][1], muscle_cross):
    control["components"][1]["onClick"].append(moves["show"])
# Under the zoom slider, whose lower edge a card at the middle of the right side covered, and over a
# microscope view's zoom label and slider.
CARD_PLACE = tour.card_place((1, 0.5), (-480, -140), (-40, 120), hand=False)
cards = [tour.instruction(words, CARD_PLACE, name=name, button=None if isinstance(moved_by, str) else moved_by,
                          nexts=[moves[x] if x in moves else call(locks, LOCKS, x) for x in steps])
         for name, words, moved_by, steps in CARDS]
# The tour starts from the lab's start: a muscle's or the neuron's model leaves the tour button up,
# and a tour begun over it asked for view buttons the model hides. Close group twice closes the open
# group with its model, then the tab panel (each press does nothing where there is nothing to close).
CLOSE_ALL = [call(tissues, CLS["back"], "Onpressed_BackButton")] * 2
manager = tour.started("InstructionsManager", displayer, start, leave, cards, banner, before=CLOSE_ALL,
                       after=hides(start) + shows(leave, banner, next_button))
hook["components"][0]["instructionManagerRef"] = R(manager, "InstructionsManager")
# The tour's buttons under the microscope views (a view covers the lab's controls), its card over them.
screen["children"][1:1] = [start, leave, banner]
screen["children"].append(displayer)
HOOK = R(hook, NS + "AnimalTissueInstructionHandler")
simple_slides[0]["components"][0]["animalTissueInstructionControl"] = HOOK
simple_slides[3]["components"][0]["animalTisseInstructionControl"] = HOOK
for o in proper_display["children"][1:2] + bone_display["children"] + muscle_display["children"][:2]:
    o["components"][0]["animalTissueInstructionControl"] = HOOK

scene = {"objects": [cam, target, *poses.values(), switch, views.sun(), sim_lab, bio_lab, tissues, locks, hook,
                     manager, screen, screens.event_system()]}
write_json(out_path(__file__, "AnimalTissuesScene.json"), scene)
