"""The variety-in-cells topic's part of the cell chapter's scene: cells by
number (a beaker of pond water with amoebae or of hay water with paramecia, a drop on a slide, the
microscope; or a slide of onion peel or of cheek cells), by shape (a pricked finger's red blood cells,
muscle cells, nerve cells) and by size (a bacterium under the microscope beside a hen's egg and an
ostrich's egg). Each bench stands on the lab's table while its topic is open; each microscope view
lies far from the table, where the camera flies through the eyepiece.

`make_scene.py` calls `build` with what the scene shares (its `Shared`) and puts what it returns in
place, then has the browser's chrome wire the examples' tour ends (`variety_ends`) to its tour
script. The benches stand under the scene's own microscope (a root of the scene, always on the
table); each bench's parts and labels are shown with its topic.
"""
import math

from scenes import apparatus, browser, meshes as M, topicparts, ui
from scenes.animators import After, Anim, St, Toggle, When
from scenes.core import O, R, bind, call
from scenes.curves import move, show, turn
from scenes.labels import ink
from scenes.namespace import Namespace
from scenes.topicparts import done

AMOEBA = [0.62, 0.72, 0.86, 0.95]
PARAMECIUM = [0.55, 0.78, 0.55, 0.95]
NUCLEUS = [0.35, 0.2, 0.5, 1]
ONION = [0.92, 0.88, 0.7, 1]
CHEEK = [0.95, 0.8, 0.75, 1]
BLOOD = [0.72, 0.05, 0.08, 1]
MUSCLE = [0.82, 0.35, 0.35, 1]
NERVE = [0.98, 0.8, 0.3, 1]
OSTRICH_SHELL = [0.97, 0.95, 0.88, 1]
BACTERIUM = [0.35, 0.65, 0.35, 1]
DARK = [0.05, 0.06, 0.1, 1]
LIGHT = [0.9, 0.94, 0.98, 1]
SKIN = [0.88, 0.67, 0.53, 1]
STEEL = [0.75, 0.77, 0.8, 1]

# The microscope views, far behind the bench camera and off to its side (so that a field shown early is out
# of its sight, and the lab out of theirs) and apart from one another.
NUMBER_VIEW = (-200, 0, -80)
SHAPE_VIEW = (-230, 0, -80)  # the shape examples' views, one at a time (their topic's view pose is one)
BLOOD_VIEW = MUSCLE_VIEW = NERVE_VIEW = SHAPE_VIEW
SIZE_VIEW = (-260, 0, -80)
VIEW_BACK = 5.5  # the camera stands this far in front of a view
TOP, MICROSCOPE_AT = 0.0, (0.3, 0, 0.1)  # the table's top height and the scene's microscope place
STAGE = (MICROSCOPE_AT[0], MICROSCOPE_AT[1] + 0.221, MICROSCOPE_AT[2] - 0.02)  # where a slide lies on its stage


# The tour's hints of the variety topics, by the tour script's fields, with the Next each carries.
HINTS = [("selectNumberI", "Press Variety In Cell, then Number: living things of one cell and of many.",
          "nextVarietyCellSelect"),
         ("selectUniI", "Press Unicellular Organisms.", "nextUniSelect"),
         ("selectMultiI", "Press Multicellular Organisms.", "nextMultiSelect"),
         ("selectShapeI", "Press Shape, under Variety In Cell: cells of different shapes.", "nextShapeSelect"),
         ("selectSRBCI", "Press Spherical Red Blood Cell.", "nextSRBCSelect"),
         ("selectSSMCI", "Press Spindle Shaped Muscle Cell.", "nextSSMCSelect"),
         ("selectLBNCI", "Press Long Branched Nerve Cell.", "nextLBNCSelect"),
         ("selectSizeI", "Press Size, under Variety In Cell: cells of very different sizes.", "nextSizeSelect"),
         ("clickBacteriaI", "Press Bacterial Cell.", "nextSizeBacteriaSelect")]


def build(shared):
    """Gives (topics, objects): the variety topic (with its component type), which joins the head
    chapter's entries, and every object it puts in the scene, that topic's included. Its screen objects join the
    scene's panels, its bench labels the bridge's table labels."""
    v = Variety(shared)
    ns = shared.ns

    def example(name, shown, view):
        fields = dict(exampleName=name, uiBridge=shared.bridge_ref, sizeTopic=R(v.size, ns + "SizeTopic"),
                      screenTitle=R(shared.screen_title, "Text"), titlePnl=R(shared.title_panel),
                      objectsToEnable=[R(o) for o in shown], _labTarget=R(shared.lab_center))
        if view:
            fields.update(cellCameraView=R(view[0]), _cellTarget=R(view[1]), microscopicViewScreenName=view[2],
                          singleCellScreenName=view[3])
        return O(name.replace(" ", ""), [shared.comp("Example", **fields)])

    v.examples(example)
    for field, words, next_field in HINTS:
        shared.hint(field, words, next_field)
    shared.nexts.update(v.nexts)
    shared.panels += v.screen
    shared.bench_labels += v.labels
    shared.variety_ends = v.ends
    return [(v.topic, ns + "VarietyInCellsTopic")], v.objects


def _v(a, b):
    return tuple(x + y for x, y in zip(a, b))


def _blob(name, radius, squash, bumps, seed, pos, color, label):
    """A soft body at `pos`, its mesh made there (shaped takes a mesh in its parent's space)."""
    return apparatus.shaped(name, M.cell(radius, squash, bumps, seed).moved(pos), label, pos, (1, 1, 1), color,
                            like="sphere")


class Variety:
    def __init__(self, ctx):
        self.ctx, self.ns = ctx, ctx.ns
        self.comp = Namespace(self.ns).comp
        self.objects, self.screen, self.labels, self.panels = [], [], [], []
        self.ends = []  # (end handler, an example's last panel's Next, that panel)
        self.nexts = {}  # tour Next buttons on the panels, by the tour script's fields
        self.number = self._number()
        self.shape = self._shape()
        self.size = self._size()
        self.topic = self._variety()
        for t in (self.number, self.shape, self.size):
            t["components"][0]["prevTopic"] = R(self.topic, self.ns + "VarietyInCellsTopic")
        self.objects = [self.topic, self.number, self.shape, self.size] + self.objects
        self.screen += self.panels

    # ----- shared pieces -------------------------------------------------------------------------

    def topic_fields(self, name, caption, bench, info):
        c = self.ctx
        return dict(topicName=caption, stateObjects=R(bench), mainCameraTrans=R(c.camera),
                    bridge=c.bridge_ref, uiConnect=c.bridge_ref, cameraSwitch=R(c.views_holder, c.ns + "CameraSwitch"),
                    labCenterTarget=R(c.lab_center), titlePnl=R(c.title_panel), screenTitle=R(c.screen_title, "Text"),
                    topicInfo=info, **c.parking.topic(name))

    def clickable(self, kind, name, obj_name, topic_field, state=None, condition="isClick", pos=(0, 0, 0), kids=(),
                  size=(0.1, 0.1, 0.1), center=(0, 0, 0), active=True, transitions=(), extra_states=(), params=(),
                  opens=None, **fields):
        """A part a step awaits (topicparts.clickable); the size topic's parts keep no outline of their
        own. `topic_field` names its field that wire_clickables points at the topic; a view's group
        that `opens` its one cell goes as it shows it."""
        o = topicparts.clickable(Namespace(self.ns), kind, name, obj_name, state, condition, size, center, kids, pos,
                                 active=active, extra_states=extra_states, params=params, transitions=transitions,
                                 outline=kind != "ClickableObjectSize", **fields)
        o["components"][0]["_topic_field"] = topic_field
        if opens is not None:
            o["components"][0].update(isActivation=True, activateObject=[R(opens)], deactivateObjects=[R(o)])
        return o

    def wire_clickables(self, topic, kind, clicks):
        for x in clicks:
            c = x["components"][0]
            c[c.pop("_topic_field")] = R(topic, self.ns + kind)

    def slide(self, kind, name, obj_name, field, rest, words, smear=None, hidden_smear=False, extra=()):
        """A glass slide on the table that the student carries onto the microscope's stage, `extra`
        lying on it."""
        # Its name goes as it reaches the stage, where it would stand over the microscope.
        carry = St("OnStage", 1.2, done(1.2), [move("", (0, rest), (0.6, (rest[0], rest[1] + 0.2, rest[2])),
                                                    (1.2, STAGE)), show(name + "Name", (0, True), (1.0, False))])
        kids = apparatus.slide(name + "Piece", (0, 0, 0), cover=False)["children"]
        if smear:
            kids.append(apparatus.prop(name + "Smear", "cylinder", (0, 0.0035, 0), (0.02, 0.001, 0.016), smear,
                                       active=not hidden_smear))
        lbl = ink(name + "Name", words, (0, 0.03, 0), 0.0058)
        self.labels.append(lbl)
        o = self.clickable(kind, name, obj_name, field, carry, pos=rest, kids=kids + [lbl] + list(extra),
                           size=(0.08, 0.02, 0.03), center=(0, 0.004, 0))
        o["components"][3]["runtimeAnimatorController"]["layers"][0]["states"][0] = St(
            "Idle", 0.1, curves=[show(name + "Name", (0, True))])
        return o

    def view_backdrop(self, name, at, color, active=False):
        return apparatus.prop(name, "cylinder", _v(at, (0, 0, 1.5)), (7, 0.02, 7), color, (90, 0, 0), active=active)

    def view_poses(self, name, at):
        pose = O(name + "View", pos=_v(at, (0, 0, -VIEW_BACK)))
        target = O(name + "Target", pos=at)
        self.objects += [pose, target]
        return pose, target

    def tour(self, name, steps):
        """The guided panels of a topic, in the order its actions come: (words, awaited object, end);
        a panel that ends an example carries a Next that tells the tour's end handler `end` ("": none)
        and takes the panel down; an `end` naming a tour Next button ("next...") makes the Next that
        button, which presses the next example's."""
        # Where the chapter's own tour panels stand, right of the top bar: across the middle they lay
        # over the bar's entries below the title.
        panels, out = browser.step_panels(name, [(words, obj) for words, obj, _ in steps], self.ctx.panel_at)
        for k, (p, (_, _, end)) in enumerate(zip(panels, steps)):
            if end is not None:
                nxt = browser.next_on(p, "%sPanel%dNext" % (name, k))
                if end.startswith("next"):
                    self.nexts[end] = nxt
                    self.ends.append(("", nxt, p))
                else:
                    self.ends.append((end, nxt, p))
        self.panels += panels
        return out

    def step(self, obj="", offers=False, shows=()):
        s = {"clickableObjName": obj, "isUIActivated": offers,
             "uiObjects": [R(self.ctx.microscope_button)] if offers else []}
        if shows:
            s.update(isObjActivation=True, objList=[R(o) for o in shows])
        return s

    def single(self, name, at, body, parts):
        """One opened cell or organism, large, on its light backdrop, with its labels (hidden until the
        tag button shows them)."""
        tags = O(name + "Tags", [], [ink("%sTag%d" % (name, i), t, (2.1, 1.0 - 0.55 * i, -0.4), 0.03)
                                     for i, t in enumerate(parts)], active=False)
        o = O(name, [], body + [tags], pos=at, active=False)
        return o, tags

    # ----- by number ---------------------------------------------------------------------------------

    def _number(self):
        ns, c, kind = self.ns, self.ctx, "ClickableObjectVICNumber"
        top = TOP
        clicks = []
        # The unicellular bench: two beakers, a slide for the drop.
        beakers = []
        for i, (obj, words, water) in enumerate((("Beaker1", "Pond water", [0.55, 0.6, 0.42, 0.7]),
                                                 ("Beaker2", "Hay water", [0.7, 0.62, 0.35, 0.7]))):
            rest = (-0.52 + 0.17 * i, top, -0.1)
            over = (-0.16, top + 0.12, -0.12)
            pour = St("Pour", 1.6, done(1.6), [move("", (0, rest), (0.5, over), (1.1, over), (1.6, rest)),
                                               turn("", (0, (0, 0, 0)), (0.5, (0, 0, 0)), (0.8, (0, 0, 60)),
                                                    (1.1, (0, 0, 0)))])
            body = apparatus.beaker(obj + "Glass", (0, 0, 0), 0.1, 0.035, 0.6, water)
            lbl = ink(obj + "Label", words, (0, 0.14, 0), 0.0058)
            self.labels.append(lbl)
            b = self.clickable(kind, "Number" + obj, obj, "numberTopic", pour, pos=rest, kids=[body, lbl],
                               size=(0.08, 0.11, 0.08), center=(0, 0.05, 0))
            beakers.append(b)
        extra_drop = apparatus.prop("NumberExtraDrop", "sphere", (0, 0.005, 0), (0.012, 0.004, 0.012),
                                    [0.5, 0.6, 0.45, 0.85], active=False)
        drop_slide = self.slide(kind, "NumberDropSlide", "GlassSlide", "numberTopic", (-0.05, top, -0.12), "Slide",
                                extra=[extra_drop])
        uni = O("NumberUnicellularSet", [], beakers + [drop_slide], active=False)
        # The multicellular bench: two prepared slides.
        slide1 = self.slide(kind, "NumberSlide1", "Slide1", "numberTopic", (-0.5, top, -0.02),
                            "Onion peel", smear=[0.9, 0.85, 0.6, 0.8])
        slide2 = self.slide(kind, "NumberSlide2", "Slide2", "numberTopic", (-0.3, top, -0.02),
                            "Cheek cells", smear=[0.85, 0.6, 0.75, 0.8])
        multi = O("NumberMulticellularSet", [], [slide1, slide2], active=False)
        for b in beakers:
            for ref in ("beaker1", "beaker2"):
                b["components"][0][ref] = R(beakers[int(ref[-1]) - 1], "MeshOutline")
        clicks += beakers + [drop_slide, slide1, slide2]
        bench = O("NumberBench", [], [uni, multi], active=False)

        # The microscope view.
        at = NUMBER_VIEW
        black = self.view_backdrop("NumberBlackSphere", at, DARK)
        white = self.view_backdrop("NumberWhiteSphere", at, LIGHT)
        view, target = self.view_poses("NumberCellTissue", at)

        def amoeba(name, p, r, seed):
            return [_blob(name, r, 0.45, 0.35, seed, p, AMOEBA, "amoeba"),
                    apparatus.prop(name + "Nucleus", "sphere", _v(p, (0.1 * r, 0, -0.3 * r)), (0.35 * r,) * 3, NUCLEUS)]

        def paramecium(name, p, r, spin):
            return [apparatus.prop(name, "sphere", p, (2.4 * r, r, 0.8 * r), PARAMECIUM, (0, 0, spin)),
                    apparatus.prop(name + "Nucleus", "sphere", p, (0.5 * r, 0.35 * r, 0.3 * r), NUCLEUS, (0, 0, spin))]

        field_at = [(math.cos(a) * d, math.sin(a) * d, 0) for a, d in
                    ((0.3, 0), (1.0, 1.3), (2.2, 1.5), (3.4, 1.2), (4.5, 1.6), (5.6, 1.3))]
        ameba_kids = sum((amoeba("NumberFieldAmoeba%d" % i, p, 0.5, i + 1) for i, p in enumerate(field_at)), [])
        para_kids = sum((paramecium("NumberFieldParamecium%d" % i, p, 0.42, 40 * i) for i, p in enumerate(field_at)), [])
        single_ameba, tags_ameba = self.single("NumberAmoeba", at, [
            _blob("NumberAmoebaBody", 1.4, 0.45, 0.4, 3, (0, 0, 0), AMOEBA, "amoeba"),
            apparatus.prop("NumberAmoebaNucleus", "sphere", (0.2, 0.1, -0.5), (0.5, 0.45, 0.3), NUCLEUS),
            apparatus.prop("NumberAmoebaVacuole", "sphere", (-0.6, 0.3, -0.5), (0.3, 0.3, 0.2), [0.9, 0.95, 1, 1]),
            apparatus.prop("NumberAmoebaFood", "sphere", (0.5, -0.5, -0.5), (0.25, 0.22, 0.2), [0.6, 0.5, 0.3, 1])],
            ["Pseudopodia", "Nucleus", "Contractile vacuole", "Food vacuole"])
        single_para, tags_para = self.single("NumberParamecium", at, [
            apparatus.prop("NumberParameciumBody", "sphere", (0, 0, 0), (3.2, 1.3, 0.9), PARAMECIUM, (0, 0, 10)),
            apparatus.prop("NumberParameciumNucleus", "sphere", (0.2, 0.1, -0.4), (0.7, 0.45, 0.3), NUCLEUS),
            apparatus.prop("NumberParameciumGullet", "sphere", (-0.4, -0.3, -0.4), (0.5, 0.2, 0.2), [0.4, 0.6, 0.4, 1])] +
            [apparatus.prop("NumberParameciumCilium%d" % k, "cube",
                            (1.6 * math.cos(k * math.pi / 9), 0.66 * math.sin(k * math.pi / 9), 0),
                            (0.03, 0.25, 0.03), [0.3, 0.5, 0.3, 1], (0, 0, math.degrees(k * math.pi / 9) - 90))
             for k in range(18)],
            ["Cilia", "Nucleus", "Oral groove"])
        anim_a = single_ameba["children"][0]
        anim_p = single_para["children"][0]
        wobble = lambda n: Anim(n, [], [St("Idle", 2, curves=[turn("", (0, (0, 0, 0)), (1, (0, 0, 8)), (2, (0, 0, 0)))],  # noqa: E731
                                           loop=True)], [])
        anim_a["components"].append(wobble("AmoebaCrawl"))
        anim_p["components"].append(wobble("ParameciumSwim"))
        ameba_field = self.clickable(kind, "NumberAmoebaField", "Ameba", "numberTopic", None, pos=at, kids=ameba_kids,
                                     size=(4, 4, 0.8), active=False, opens=single_ameba)
        para_field = self.clickable(kind, "NumberParameciumField", "Paramecium", "numberTopic", None, pos=at,
                                    kids=para_kids, size=(4, 4, 0.8), active=False, opens=single_para)

        # Onion peel: brick-like cells with walls; cheek cells: flat round cells, each with its nucleus.
        onion_kids = []
        for row in range(5):
            for col in range(5):
                x, y = -2.0 + col * 1.0 + (0.5 if row % 2 else 0), -1.6 + row * 0.8
                n = "NumberOnion%d_%d" % (row, col)
                onion_kids += [apparatus.prop(n, "cube", (x, y, 0), (0.92, 0.72, 0.1), ONION),
                               apparatus.prop(n + "Nucleus", "sphere", (x + 0.2, y, -0.08), (0.16, 0.16, 0.05), NUCLEUS)]
        cheek_kids = []
        for i, (x, y) in enumerate(((-1.4, 0.8), (0.2, 1.2), (1.5, 0.4), (-0.6, -0.6), (0.9, -1.0), (-1.8, -1.2),
                                    (2.0, -0.6))):
            n = "NumberCheek%d" % i
            cheek_kids += [apparatus.prop(n, "cylinder", (x, y, 0), (1.1, 0.02, 0.9), CHEEK, (90, 0, 20 * i)),
                           apparatus.prop(n + "Nucleus", "sphere", (x + 0.1, y, -0.06), (0.2, 0.2, 0.06), NUCLEUS)]
        single_plant, tags_plant = self.single("NumberPlantCell", at, [
            apparatus.prop("NumberPlantCellWall", "cube", (0, 0, 0), (3.6, 2.6, 0.3), [0.5, 0.75, 0.4, 1]),
            apparatus.prop("NumberPlantCellInside", "cube", (0, 0, -0.1), (3.3, 2.3, 0.3), ONION),
            apparatus.prop("NumberPlantCellVacuole", "cube", (-0.4, 0, -0.2), (1.8, 1.5, 0.2), [0.8, 0.9, 1, 1]),
            apparatus.prop("NumberPlantCellNucleus", "sphere", (1.0, 0.3, -0.3), (0.6, 0.6, 0.3), NUCLEUS)],
            ["Cell wall", "Cytoplasm", "Vacuole", "Nucleus"])
        single_animal, tags_animal = self.single("NumberAnimalCell", at, [
            _blob("NumberAnimalCellBody", 1.5, 0.5, 0.08, 5, (0, 0, 0), CHEEK, "cell"),
            apparatus.prop("NumberAnimalCellNucleus", "sphere", (0.2, 0.1, -0.6), (0.7, 0.6, 0.3), NUCLEUS)],
            ["Cell membrane", "Cytoplasm", "Nucleus"])
        plant_tissue, animal_tissue = (
            self.clickable(kind, "Number%sTissue" % n, "Cell", "numberTopic", None, pos=at, size=(5.5, 4.5, 0.5),
                           kids=kids + [self.view_backdrop("Number%sBack" % n, (0, 0, 0), LIGHT, active=True)],
                           active=False, opens=single)
            for n, kids, single in (("Onion", onion_kids, single_plant), ("Cheek", cheek_kids, single_animal)))
        clicks += [ameba_field, para_field, plant_tissue, animal_tissue]

        # The videos of the two organisms, and their play buttons.
        def player(name, video):
            return O(name, [{"type": "RawImage", "color": ui.WHITE},
                            {"type": "VideoPlayer", "clip": {"asset": video + ".mp4", "length": 8, "frameRate": 25},
                             "playOnAwake": False}], ui=True, active=False)
        ameba_player, para_player = player("AmoebaVideo", "AmoebaVideo"), player("ParameciumVideo", "ParameciumVideo")
        close = ui.button_at("VideoCloseButton", "Close", ((-16, 16), (150, 56), ui.BR, ui.BR), color=ui.RESET_RED)
        video_pnl = ui.rect(ui.paint(O("VideoPanel", [], [ui.rect(ameba_player, (0, 20), (640, 360)),
                                                        ui.rect(para_player, (0, 20), (640, 360)), close],
                                       ui=True, active=False), [0.13, 0.19, 0.3, 1]), (0, 0), (700, 480))
        play_a = ui.button_at("AmoebaPlayButton", "Play video", ((-24, 320), (260, 60), ui.BR, ui.BR), active=False)
        play_p = ui.button_at("ParameciumPlayButton", "Play video", ((-24, 320), (260, 60), ui.BR, ui.BR), active=False)
        self.screen += [play_a, play_p, video_pnl]

        # Step 0 awaits either beaker, and its hint outlines both.
        first = dict(self.step("Beaker1"), outlinesObjs=[R(b, "MeshOutline") for b in beakers])
        steps = [first, self.step(), self.step("GlassSlide"), self.step(offers=True), self.step("Ameba"),
                 self.step("Slide1"), self.step(offers=True), self.step("Cell"), self.step("Cell")]
        outlines = [R(beakers[0], "MeshOutline"), R(beakers[1], "MeshOutline"), R(drop_slide, "MeshOutline"), None, None,
                    R(slide1, "MeshOutline"), None, None, None]
        tour = self.tour("Number", [
            ("Click a beaker: pond water has amoebae, hay water paramecia.", "Beaker1", None),
            ("Click the slide to put the drop under the microscope.", "GlassSlide", None),
            ("Press Microscope view to look through the eyepiece.", "", None),
            ("Each of these is a whole organism of one cell. Click one.", "Ameba", None),
            ("Press Show Labels to name its parts.", "", None),
            ("Press One back to see them all again.", "", None),
            ("Press Full back, then Next: now many cells together.", "", "OnUniCellularEnd"),
            ("Click a slide: onion peel, or cells from inside the cheek.", "Slide1", None),
            ("Press Microscope view to look through the eyepiece.", "", None),
            ("Many cells make up this tissue. Click one cell.", "Cell", None),
            ("Press Show Labels to name its parts.", "", None),
            ("Press One back to see the whole tissue again.", "", None),
            ("Press Full back to return to the bench.", "", None),
            ("Well done! Press Next to go on.", "", "OnMultiCellularEnd")])
        topic = O("NumberTopic", [self.comp("NumberTopic", **self.topic_fields(
            "Number", "Number", bench, "Some living things are a single cell; others are made of many cells."),
            microscopeZoomView=R(c.zoom_view), NumberCellTissueView=R(view), cellTissueTarget=R(target),
            blackSphere=R(black), whiteSphere=R(white), amebaCellTissueTrans=R(ameba_field),
            parameciumTissueTrans=R(para_field), amebaCellTrans=R(single_ameba), parameciumCellTrans=R(single_para),
            plantCellTissueTrans=R(plant_tissue), animalCellTissueTrans=R(animal_tissue), plantCellTrans=R(single_plant),
            animalCellTrans=R(single_animal), extraDrop=R(extra_drop), tagsAmeba=R(tags_ameba),
            tagsParamiceum=R(tags_para), tagsPlantCell=R(tags_plant), tagsAnimalCell=R(tags_animal),
            videoPnl=R(video_pnl), ameobaVideoPlayer=R(ameba_player, "VideoPlayer"),
            parameceiumVideoPlayer=R(para_player, "VideoPlayer"), ameobaPlayButton=R(play_a),
            paramaceiumPlayButton=R(play_p), amebaAnim=R(anim_a), parameciumAnim=R(anim_p),
            microscopicViewScreenName="Under the microscope", clickableObjects=[R(x, ns + kind) for x in clicks],
            cellSequences=steps, outlinesObjs=outlines, instructionSequences=tour)])
        self.wire_clickables(topic, "NumberTopic", clicks)
        bind(play_a, call(topic, ns + "NumberTopic", "PlayVideo", 0))
        bind(play_p, call(topic, ns + "NumberTopic", "PlayVideo", 1))
        bind(close, call(topic, ns + "NumberTopic", "CloseVideo"), call(video_pnl, None, "SetActive", False))
        self.objects += [bench, black, white, ameba_field, para_field, single_ameba, single_para, plant_tissue,
                         animal_tissue, single_plant, single_animal]
        topic["_examples"] = [("Unicellular Organisms", [uni]), ("Multicellular Organisms", [multi])]
        return topic

    # ----- by shape ----------------------------------------------------------------------------------

    def _shape(self):
        ns, c, kind = self.ns, self.ctx, "ClickableObjectVICShape"
        top = TOP
        # The red blood cell bench: a hand palm up, the lancet beside it, a slide for the drop.
        # The hand lies on the bench palm up, its wrist at `hand_at` and its fingers toward the student;
        # the drop of blood comes out on the middle finger's tip, its name on the bench beside the
        # fingers (over the skin it read too faintly). The mesh is posed where it lies (a
        # turn of its object as well swung the hand far off the bench, and the drop hung in the air).
        hand_at = (-0.45, top + 0.013, -0.05)
        fingertip = _v(hand_at, (0.01, 0.008, -0.165))
        palm_up = M.hand(0.18).moved(offset=hand_at, rot=lambda p: (-p[0], -p[2], -p[1]))
        hand = apparatus.shaped("ShapeHand", palm_up, "hand", hand_at, (1, 1, 1), SKIN, like="capsule")
        hand["components"].append(Anim("HandFlinch", [], [St("Idle"), St("Flinch", 0.6, curves=[
            move("", (0, hand_at), (0.2, _v(hand_at, (0, 0.02, 0.02))), (0.6, hand_at))])],
            [When("Idle", "Flinch", "isInject"), After("Flinch", "Idle")], triggers=["isInject"]))
        rest = (-0.25, top, -0.2)
        prick = St("Prick", 1.6, [(0.7, "OnInject")] + done(1.6),
                   [move("", (0, rest), (0.7, _v(fingertip, (0, 0.02, 0))), (1.0, _v(fingertip, (0, 0.04, 0))),
                         (1.6, rest))])
        lancet_label = ink("ShapeLancetLabel", "Lancet", (0, 0.04, 0), 0.0058)
        lancet = self.clickable(kind, "ShapeLancet", "Lancet", "shapeTopic", prick, pos=rest, kids=[
            apparatus.rod("ShapeLancetGrip", (0, 0.006, 0.03), (0, 0.006, -0.02), 0.007, [0.2, 0.45, 0.85, 1]),
            apparatus.rod("ShapeLancetTip", (0, 0.006, -0.02), (0, 0.006, -0.035), 0.0015, STEEL), lancet_label],
            size=(0.03, 0.02, 0.08), center=(0, 0.006, 0))
        drop = O("ShapeBloodDrop", [], [apparatus.prop("ShapeBloodDropBead", "sphere", (0, 0, 0), (0.022, 0.016, 0.022),
                                                        BLOOD),
                                         ink("ShapeBloodDropLabel", "A drop of blood", (0.075, 0.02, 0), 0.004)],
                 pos=_v(fingertip, (0, 0.008, 0)), active=False)
        blood_slide = self.slide(kind, "ShapeBloodSlide", "BloodSlide", "shapeTopic", (-0.05, top, -0.12),
                                 "Slide", smear=BLOOD, hidden_smear=True)
        smear = blood_slide["children"][2]
        blood_set = O("ShapeBloodSet", [], [hand, lancet, blood_slide, drop], active=False)
        muscle_slide = self.slide(kind, "ShapeMuscleSlide", "MuscleSlide", "shapeTopic", (-0.4, top, -0.05),
                                  "Muscle", smear=MUSCLE)
        nerve_slide = self.slide(kind, "ShapeNerveSlide", "NerveSlide", "shapeTopic", (-0.4, top, -0.05),
                                 "Nerve", smear=NERVE)
        muscle_set = O("ShapeMuscleSet", [], [muscle_slide], active=False)
        nerve_set = O("ShapeNerveSet", [], [nerve_slide], active=False)
        self.labels.append(lancet_label)
        bench = O("ShapeBench", [], [blood_set, muscle_set, nerve_set], active=False)
        clicks = [lancet, blood_slide, muscle_slide, nerve_slide]

        # The microscope views, one per example.
        def disc(name, p, r, color):
            return [apparatus.prop(name, "cylinder", p, (r, 0.12 * r, r), color, (90, 0, 0)),
                    apparatus.prop(name + "Dip", "cylinder", _v(p, (0, 0, -0.05 * r)), (0.5 * r, 0.1 * r, 0.5 * r),
                                   [0.85, 0.3, 0.3, 1], (90, 0, 0))]
        rbc_kids = sum((disc("ShapeRBC%d" % i, (1.7 * math.cos(i * 1.1), 1.3 * math.sin(i * 1.7), 0), 0.7, [0.78, 0.1, 0.12, 1])
                        for i in range(9)), [])
        rbc_single, tags = self.single("ShapeRedBloodCell", BLOOD_VIEW, disc("ShapeRedBloodCellBody", (0, 0, 0), 2.6,
                                                                              [0.78, 0.1, 0.12, 1]) +
                                       [self.view_backdrop("ShapeRedBloodCellBack", (0, 0, 0), LIGHT, True)],
                                       ["Round and flat, thin in the middle", "No nucleus", "Carries oxygen"])
        rbc_anim = self.clickable(kind, "ShapeBloodCells", "BloodCells", "shapeTopic", None, pos=BLOOD_VIEW,
                                  kids=rbc_kids + [self.view_backdrop("ShapeBloodBack", (0, 0, 0), DARK, True)],
                                  size=(5, 4, 0.6), active=False, opens=rbc_single)
        rbc_anim["components"].append(Anim("BloodFlow", [], [St("Idle", 4, curves=[
            move("", (0, BLOOD_VIEW), (2, _v(BLOOD_VIEW, (0.3, 0.1, 0))), (4, BLOOD_VIEW))], loop=True)], []))
        muscle_kids = [apparatus.prop("ShapeMuscleFibre%d" % i, "sphere", (0.35 * (i % 3) - 0.35 + (0.9 if i >= 3 else -0.9) * 0,
                                                                             -1.6 + 0.55 * i, 0),
                                      (3.6, 0.5, 0.3), MUSCLE, (0, 0, 8 * ((i % 2) * 2 - 1))) for i in range(7)]
        muscle_kids += [apparatus.prop("ShapeMuscleFibre%dNucleus" % i, "sphere", (0.35 * (i % 3) - 0.35, -1.6 + 0.55 * i, -0.16),
                                       (0.4, 0.16, 0.06), NUCLEUS) for i in range(7)]
        muscle = self.clickable(kind, "ShapeMuscleTissue", "MuscleCell", "shapeTopic", None, pos=MUSCLE_VIEW,
                                kids=muscle_kids + [self.view_backdrop("ShapeMuscleBack", (0, 0, 0), LIGHT, True)],
                                size=(5, 4.5, 0.6), active=False)
        muscle_tags = O("ShapeMuscleTags", [], [ink("ShapeMuscleTag0", "Spindle-shaped cells", (0, 2.5, -0.4), 0.03)],
                        pos=MUSCLE_VIEW, active=False)

        def neuron(name, p, scale_):
            s = scale_
            kids = [apparatus.prop(name, "sphere", p, (0.6 * s, 0.6 * s, 0.3 * s), NERVE),
                    apparatus.prop(name + "Nucleus", "sphere", _v(p, (0, 0, -0.15 * s)), (0.25 * s,) * 3, NUCLEUS),
                    apparatus.rod(name + "Axon", p, _v(p, (2.6 * s, -0.4 * s, 0)), 0.06 * s, NERVE)]
            for k in range(5):
                a = math.pi * (0.5 + 0.25 * k)
                end = _v(p, (0.9 * s * math.cos(a), 0.9 * s * math.sin(a), 0))
                kids.append(apparatus.rod("%sDendrite%d" % (name, k), p, end, 0.05 * s, NERVE))
                kids.append(apparatus.rod("%sTwig%d" % (name, k), end, _v(end, (0.3 * s * math.cos(a + 0.6),
                                                                                 0.3 * s * math.sin(a + 0.6), 0)),
                                          0.03 * s, NERVE))
            return kids
        nerve_single, tags2 = self.single("ShapeNerveCell", NERVE_VIEW, neuron("ShapeNerveCellBody", (-1.2, 0.3, 0), 1.3) +
                                          [self.view_backdrop("ShapeNerveCellBack", (0, 0, 0), LIGHT, True)],
                                          ["Long and branched", "Cell body with nucleus", "Axon carries messages"])
        nerve_tissue = self.clickable(kind, "ShapeNerveTissue", "Neuron", "shapeTopic", None, pos=NERVE_VIEW,
                                      kids=neuron("ShapeNeuronA", (-1.5, 0.8, 0), 0.8) +
                                      neuron("ShapeNeuronB", (-0.8, -1.0, 0), 0.7) +
                                      [self.view_backdrop("ShapeNerveBack", (0, 0, 0), DARK, True)],
                                      size=(5, 4.5, 0.6), active=False, opens=nerve_single)
        # The boy who pulls his hand from a hot cup: nerve cells carry the message.
        boy_at = _v(NERVE_VIEW, (1.9, -1.5, -0.5))
        boy = O("ShapeBoy", [], [
            apparatus.prop("ShapeBoyHead", "sphere", (0, 1.6, 0), (0.35, 0.4, 0.35), SKIN),
            apparatus.prop("ShapeBoyBody", "capsule", (0, 0.9, 0), (0.45, 0.5, 0.3), [0.2, 0.45, 0.8, 1]),
            apparatus.prop("ShapeBoyArm", "capsule", (0.45, 1.05, 0), (0.12, 0.35, 0.12), SKIN, (0, 0, 60)),
            apparatus.prop("ShapeBoyCup", "cylinder", (0.95, 0.8, 0), (0.18, 0.12, 0.18), [0.9, 0.3, 0.2, 1]),
            ink("ShapeBoyWords", "Hot! The nerves tell the hand to pull back.", (-1.6, -0.6, 0), 0.028,
                 color=ui.WHITE)], pos=boy_at, active=False)
        clicks += [rbc_anim, muscle, nerve_tissue]
        blood_view, blood_target = self.view_poses("ShapeCellTissue", SHAPE_VIEW)
        muscle_view, muscle_target = nerve_view, nerve_target = blood_view, blood_target
        drop_pose = O("ShapeBloodDropLocation", pos=_v(fingertip, (0, 0.3, -0.32)), rot=(42, 0, 0))
        init_pose = O("ShapeCamInitLocation", pos=(0, top + 0.62, -0.85), rot=(30, 0, 0))
        self.objects += [drop_pose, init_pose]

        steps = [self.step("Lancet"), self.step("BloodSlide", shows=[smear]), self.step(offers=True),
                 self.step("BloodCells"), self.step("MuscleSlide"), self.step(offers=True), self.step("MuscleCell"),
                 self.step("NerveSlide"), self.step(offers=True), self.step("Neuron"), self.step("Neuron")]
        outlines = [R(lancet, "MeshOutline"), R(blood_slide, "MeshOutline"), None, None, R(muscle_slide, "MeshOutline"),
                    None, None, R(nerve_slide, "MeshOutline"), None, None, None]
        tour = self.tour("Shape", [
            ("Click the lancet to prick the finger.", "Lancet", None),
            ("Click the slide: the drop of blood goes under the microscope.", "BloodSlide", None),
            ("Press Microscope view to look through the eyepiece.", "", None),
            ("Red blood cells are round discs. Click them.", "BloodCells", None),
            ("Press Show Labels.", "", None),
            ("Press One back.", "", None),
            ("Press Full back to return to the bench.", "", None),
            ("Well done! Press Next, then choose the muscle cell.", "", "OnSRBCEnd"),
            ("Click the muscle slide.", "MuscleSlide", None),
            ("Press Microscope view.", "", None),
            ("Muscle cells are long spindles. Click them.", "MuscleCell", None),
            ("Press Full back to return to the bench.", "", None),
            ("Well done! Press Next, then choose the nerve cell.", "", "OnSCMCEnd"),
            ("Click the nerve slide.", "NerveSlide", None),
            ("Press Microscope view.", "", None),
            ("Nerve cells are long and branched. Click one.", "Neuron", None),
            ("Press Show Labels.", "", None),
            ("Press One back.", "", None),
            ("Press Full back to return to the bench.", "", None),
            ("Well done! Press Next to go on.", "", "OnLBNCEnd")])
        topic = O("ShapeTopic", [self.comp("ShapeTopic", **self.topic_fields(
            "Shape", "Shape", bench, "Cells have the shape of their work: round, spindle-shaped or long and branched."),
            microscopeZoomView=R(c.zoom_view), ShapeCellTissueView=R(blood_view), tags=R(tags),
            tags2=R(tags2), nerveCellTissueTrans=R(nerve_tissue), nerveCellTrans=R(nerve_single),
            muscleCellTrans=R(muscle), bloodCellsViewTrans=R(drop), rbcCellAnimTrans=R(rbc_anim),
            rbcCellTrans=R(rbc_single), boyAnimTrans=R(boy), handController=R(hand, "Animator"),
            bloodDropLocation=R(drop_pose), camInitLocation=R(init_pose),
            clickableObjects=[R(x, ns + kind) for x in clicks], cellSequences=steps, outlinesObjs=outlines,
            instructionSequences=tour)])
        self.wire_clickables(topic, "ShapeTopic", clicks)
        self.objects += [bench, rbc_anim, rbc_single, muscle, muscle_tags, nerve_tissue, nerve_single, boy]
        views = {"Spherical Red Blood Cell": (blood_view, blood_target, "Red blood cells", "A red blood cell"),
                 "Spindle Shaped Muscle Cell": (muscle_view, muscle_target, "Muscle cells", "A muscle cell"),
                 "Long Branched Nerve Cell": (nerve_view, nerve_target, "Nerve cells", "A nerve cell")}
        topic["_examples"] = [(n, [s]) for n, s in zip(views, (blood_set, muscle_set, nerve_set))]
        topic["_views"] = views
        topic["_extra"] = {"Spindle Shaped Muscle Cell": [muscle_tags]}
        return topic

    # ----- by size -----------------------------------------------------------------------------------

    def _size(self):
        ns, c, kind = self.ns, self.ctx, "ClickableObjectSize"
        top = TOP
        # The topic's own animator: the microscope's click plays it, and its end moves the steps on.
        topic = O("SizeTopic", [Toggle("SizeSteps", "isLooking", "Look", on_len=1.0,
                                       events=[(1.0, "OnAnimationCompleted")])])
        # The eggs beside the scene's microscope, so that each example's view shows the others beside
        # it; the microscope takes the size topic's clicks through a collider fitted round it.
        scope_at = MICROSCOPE_AT
        hen_at, ostrich_at = _v(scope_at, (-0.28, 0, -0.15)), _v(scope_at, (-0.5, 0, -0.1))
        scope_click = self.clickable(kind, "SizeMicroscopeClick", "Microscope", "sizeTopic", None, "isLooking",
                                     pos=scope_at, size=(0.24, 0.5, 0.32), center=(0, 0.24, 0.04), animating=True)
        scope_click["components"][0]["objAnimator"] = R(topic, "Animator")
        scope_click["components"] = [x for x in scope_click["components"] if x["type"] != "Animator"]
        hen = self.clickable(kind, "SizeHenEgg", "HenEgg", "sizeTopic", None, pos=hen_at, kids=[
            apparatus.prop("SizeHenEggShell", "sphere", (0, 0.03, 0), (0.045, 0.058, 0.045), [0.9, 0.75, 0.58, 1]),
            apparatus.prop("SizeHenEggCup", "cylinder", (0, 0.006, 0), (0.04, 0.006, 0.04), [0.3, 0.5, 0.8, 1])],
            size=(0.05, 0.07, 0.05), center=(0, 0.03, 0))
        ostrich = self.clickable(kind, "SizeOstrichEgg", "OstrichEgg", "sizeTopic", None, pos=ostrich_at, kids=[
            apparatus.prop("SizeOstrichEggShell", "sphere", (0, 0.078, 0), (0.13, 0.155, 0.13), OSTRICH_SHELL),
            apparatus.prop("SizeOstrichEggRing", "cylinder", (0, 0.008, 0), (0.09, 0.008, 0.09), [0.3, 0.5, 0.8, 1])],
            size=(0.14, 0.17, 0.14), center=(0, 0.078, 0))
        for o in (hen, ostrich):
            o["components"][0].pop("outlineObj", None)
        tags = O("SizeTags", [], [
            ink("SizeTagBacterium", "A bacterium: about 1 micrometre", _v(SIZE_VIEW, (0, 2.4, -0.4)), 0.03),
            ink("SizeTagHen", "Hen egg: one cell, about 5 cm", _v(hen_at, (0, 0.11, 0)), 0.0058),
            ink("SizeTagOstrich", "Ostrich egg: one cell, about 15 cm", _v(ostrich_at, (0, 0.2, 0)), 0.0058)],
            active=False)
        slide = apparatus.slide("SizeBacteriaSlide", _v(scope_at, (0, 0.221, -0.02)))
        bacteria = O("SizeBacteria", [], [apparatus.prop("SizeBacterium%d" % i, "capsule",
                                                         (1.6 * math.cos(i * 2.4) * math.sqrt(i / 12),
                                                          1.6 * math.sin(i * 2.4) * math.sqrt(i / 12), 0),
                                                         (0.18, 0.4, 0.18), BACTERIUM, (0, 0, 37 * i)) for i in range(12)] +
                     [self.view_backdrop("SizeBacteriaBack", (0, 0, 0), DARK, True)], pos=SIZE_VIEW)
        bench = O("SizeBench", [], [scope_click, hen, ostrich, tags, slide, bacteria], active=False)
        view, target = self.view_poses("SizeCellTissue", SIZE_VIEW)
        # (The camera's near plane is a few tenths of a metre away: no pose stands closer to its model.)
        poses = {"microscopeZoomView": (_v(scope_at, (-0.18, 0.5, -0.83)), (30, 0, 0)),
                 "heneggZoomView": (_v(scope_at, (-0.22, 0.45, -0.78)), (30, 0, 0)),
                 "ostricheggZoomView": (_v(scope_at, (-0.26, 0.5, -0.86)), (30, 0, 0)),
                 "bacteriaCellCameraView": (_v(scope_at, (0, 0.75, -0.5)), (35, 0, 0)),
                 "henEggCameraView": (_v(hen_at, (0, 0.25, -0.42)), (30, 0, 0)),
                 "ostrichEggCameraView": (_v(ostrich_at, (0, 0.35, -0.55)), (28, 0, 0)),
                 "baseEyePosition": ((0, top + 0.62, -0.85), (30, 0, 0))}
        pose_objs = {k: O("Size" + k[0].upper() + k[1:], pos=p, rot=r) for k, (p, r) in poses.items()}
        self.objects += list(pose_objs.values())
        clicks = [scope_click, hen, ostrich]
        steps = [self.step("Microscope"), self.step(offers=True), self.step()]
        tour = self.tour("Size", [
            ("A bacterium is far too small to see: click the microscope, then Next for a hen's egg.", "Microscope",
             "nextHenSelect"),
            ("A hen's egg is one single cell. Click it, then Next for an ostrich's egg.", "HenEgg",
             "nextOstrichSelect"),
            ("The ostrich's egg is the largest cell of all. Press Exit tour to finish.", "OstrichEgg", None)])
        topic["components"].append(self.comp("SizeTopic", **self.topic_fields(
            "Size", "Size", bench, "Cells differ in size: a bacterium is a thousandth of a millimetre, an ostrich egg "
            "15 cm."), SizeCellTissueView=R(view), cellTissueTarget=R(target), tags=R(tags),
            microscopicViewScreenName="Bacteria under the microscope", clickableObjects=[R(x, ns + kind) for x in clicks],
            cellSequences=steps, instructionSequences=tour, **{k: R(v) for k, v in pose_objs.items()}))
        self.wire_clickables(topic, "SizeTopic", clicks)
        self.objects += [bench]
        topic["_examples"] = [("Bacterial Cell", []), ("Hen Egg", []), ("Ostrich Egg", [])]
        return topic

    # ----- the variety topic -------------------------------------------------------------------------

    def _variety(self):
        c, ns = self.ctx, self.ns
        top = TOP
        # A board standing on the table, its words facing the student.
        x = -0.12  # beside the scene's microscope
        poster = O("VarietyPoster", [], [
            apparatus.block("VarietyPosterBoard", (x, top + 0.26, 0.25), (0.56, 0.4, 0.02), [0.98, 0.98, 0.94, 1]),
            apparatus.rod("VarietyPosterLegLeft", (x - 0.22, top, 0.27), (x - 0.22, top + 0.07, 0.27), 0.012,
                          apparatus.WOOD),
            apparatus.rod("VarietyPosterLegRight", (x + 0.22, top, 0.27), (x + 0.22, top + 0.07, 0.27), 0.012,
                          apparatus.WOOD),
            ink("VarietyPosterWords", "Cells vary in number,\nshape and size.", (x, top + 0.33, 0.235), 0.01),
            ink("VarietyPosterKinds", "Choose Number, Shape or Size.", (x, top + 0.19, 0.235), 0.0075)],
            active=False)
        self.objects.append(poster)
        topic = O("VarietyInCellsTopic", [self.comp("VarietyInCellsTopic", topicName="Variety In Cell",
                                                    stateObjects=R(poster), bridge=c.bridge_ref,
                                                    prevTopic=R(c.chapter, ns + "CellStructureChapter"),
                                                    titlePnl=R(c.title_panel), screenTitle=R(c.screen_title, "Text"),
                                                    topicInfo="Cells are not all alike.", **c.parking.topic("Variety"))])
        topic["components"][0]["subTopics"] = [R(self.number, ns + "NumberTopic"), R(self.shape, ns + "ShapeTopic"),
                                               R(self.size, ns + "SizeTopic")]
        return topic

    def examples(self, make):
        """The benches' examples: `make(name, objects_to_enable, extra)` gives an example object (the
        cell scene's Example); each topic's `examples` field names them, in bottom-bar order."""
        out = []
        for topic, kind in ((self.number, "NumberTopic"), (self.shape, "ShapeTopic"), (self.size, "SizeTopic")):
            refs = []
            views = topic.pop("_views", {})
            extra = topic.pop("_extra", {})
            for name, shown in topic.pop("_examples"):
                ex = make(name, shown + extra.get(name, []), views.get(name))
                out.append(ex)
                refs.append(R(ex, self.ns + "Example"))
            topic["components"][-1]["examples"] = refs
        self.objects += out
        return out
