"""The catalytic converter bench of the kinetics lab, for make_scene.py: outside, a car on a road
with its exhaust and the smoke from it; inside (the cut-away view), the converter's casing with its
structure (honeycomb or cylindrical), its two compartments, the covers that stand for no catalyst,
the gases leaving it and the surface close-up. Its screen panel holds the three choices (as a list
each, with a button per option), the start, the efficiency and distance read-outs, the view and
label buttons, the compartments' explanations and the molecule displays."""
from scenes import apparatus, labels, panels, ui
from scenes.core import O, R, bind, bind_each, call
from scenes.curves import move, scale
from scenes.emitters import particles
from scenes.kit import anim, state
from scenes.materials import material
from scenes.namespace import Namespace

NS = "CK."
ck = Namespace(NS)
GREY = (0.55, 0.56, 0.6, 1)
HONEY = (0.9, 0.75, 0.3, 1)
CYLI = (0.7, 0.72, 0.78, 1)
# The gases at the exhaust: (name, colour) of the six particles, then the two left unconverted.
GASES = [("CO2", (0.3, 0.3, 0.3, 1)), ("H2O", (0.3, 0.55, 0.95, 1)), ("N2", (0.4, 0.8, 0.5, 1))] * 2
COMPARTMENTS_X = (-0.26, 0.26)


def labelled(name, text, pos, col, size=0.09):
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Ball", "sphere", (0, 0, 0), (size, size, size), col),
        apparatus.prop(name + "Tag", "cube", (0, size * 0.95, 0.002), (0.15, 0.055, 0.004), (1, 1, 1, 1)),
        labels.text3d(name + "Name", text, (0, size * 0.95, -0.004), 0.02)])


def grows(name, path, state_name, size):
    """An animator whose two states grow the object at `path` from nothing to `size` and shrink it back."""
    return anim(name, [state(state_name[0], 0.6, curves=[scale(path, (0, (0, 0, 0)), (0.6, size))]),
                       state(state_name[1], 0.6, curves=[scale(path, (0, size), (0.6, (0, 0, 0)))])], default="Idle")


def bench(template_name):
    ctrl = O("ConverterBench", [ck.comp("Experiment1_4Controller")])
    # Outside: the road, the car and its odometer (the drive's clip counts the kilometres).
    road = apparatus.prop("Road", "cube", (0, 0.005, 0), (4.8, 0.01, 0.7), (0.25, 0.25, 0.28, 1))
    stripes = [apparatus.prop("Stripe%d" % k, "cube", (-2.1 + 0.6 * k, 0.012, 0), (0.3, 0.004, 0.04), (1, 1, 1, 1))
               for k in range(8)]
    # Puffs that drift a little way up behind the car and fade there, low over the road (at the
    # window's default speed and life they rose some 25 m, into the sky over the sign board).
    smoke = O("Smoke", [particles(size=0.5, life=0.8, speed=0.3, cone=(35, 0.05))], pos=(-0.8, 0.09, -0.1))

    # The exhaust's silencer sticks out behind the car; it takes a press once the car body has been
    # pressed (its outline and collider come on), and then opens the inside of the converter.
    silencer = apparatus.prop("Silencer", "cylinder", (-0.66, 0.09, -0.1), (0.09, 0.1, 0.09), (0.2, 0.2, 0.2, 1),
                              (0, 0, 90), comps=[{"type": "BoxCollider", "size": [1, 2, 1], "enabled": False},
                                                 {"type": "MeshOutline", "enabled": False},
                                                 ck.comp("OnclickonSlincer", experiment1_4Controller=R(
                                                     ctrl, NS + "Experiment1_4Controller"))])
    car = apparatus.car("Car", (-1.6, 0, 0), length=1.0)
    car["children"] += [smoke, silencer]
    # A press on the car body shows it see-through, with the silencer outlined under it.
    body = car["children"][0]
    body_colour = body["components"][0]["material"]["colors"]["_Color"]
    see_through = material(body_colour[:3] + [0.35])
    body["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]},
                           ck.comp("Onmouseown", carbody=R(body, "MeshRenderer"), outline=R(silencer, "MeshOutline"),
                                   material=see_through, material1=see_through,
                                   materialold=material(body_colour),
                                   materialold1=material(body_colour))]
    odometer = labels.text3d("Odometer", "0", (1.9, 0.5, 0.45), 0.04, [1, 1, 1, 1], comps=[ck.comp("Settext")])
    post = apparatus.prop("SignBoard", "cube", (1.9, 0.5, 0.47), (0.4, 0.2, 0.02), (0.1, 0.35, 0.15, 1))
    # The drive ends with the car's front short of the close-up strip, on the road in the main view.
    drive = lambda name, length, km: state(name, length, curves=[
        move("Outside/Car", (0, (-1.6, 0, 0)), (length, (0.6, 0, 0))),
        {"path": "Outside/Odometer", "property": NS + "Settext.i", "keys": [[0, 0], [length, km]]}])
    outside = apparatus.group("Outside", (0, 0, 0), [road] + stripes + [car, post, odometer])
    ctrl["components"].append(anim("Drive", [drive("car", 8, 10), drive("car_2", 8, 6)], default="Idle"))
    # Inside: the converter's casing, its structure, the compartments and the covers.
    casing = apparatus.prop("Casing", "cylinder", (0, 0.45, 0), (0.7, 0.6, 0.7), (0.7, 0.7, 0.75, 0.35), (0, 0, 90))
    honey_parts = [apparatus.prop("Honey%d" % k, "cube", (-0.45 + 0.15 * k, 0.45, 0), (0.1, 0.5, 0.5), HONEY)
                   for k in range(7)]
    cyl_parts = [apparatus.prop("Tube%d" % k, "cylinder", (0, 0.3 + 0.1 * k, 0), (0.08, 0.5, 0.08), CYLI, (0, 0, 90))
                 for k in range(4)]
    structure = apparatus.prop("Structure", "cube", (0, 0.45, -0.27), (1.0, 0.5, 0.01), HONEY)
    structure2 = apparatus.prop("StructureBack", "cube", (0, 0.45, 0.27), (1.0, 0.5, 0.01), HONEY)
    covers = [apparatus.prop("Cover%d" % k, "cube", (x, 0.45, -0.3), (0.48, 0.52, 0.02), GREY, active=False)
              for k, x in enumerate(COMPARTMENTS_X)]
    comps = [O("Compartment%d" % (k + 1), [{"type": "BoxCollider", "size": [0.5, 0.55, 0.6], "enabled": True},
                                           ck.comp("InteractiononConverter", i=k + 1)], pos=(x, 0.45, 0))
             for k, x in enumerate(COMPARTMENTS_X)]
    # The close-up's surfaces and its frame start grown to nothing.
    surfaces = [apparatus.prop(name, "cube", (0, 1.15, 0), (0, 0, 0), col,
                               comps=[grows(name, "", (st, st + " 0"), (0.6, 0.6, 0.01))])
                for name, col, st in (("SurfaceSmall", CYLI, "planesmall"), ("SurfaceBig", HONEY, "plane_big"))]
    zoom = apparatus.group("SurfaceZoom", (0, 0, 0), [
        apparatus.prop("ZoomFrame", "cube", (0, 1.15, 0.01), (0, 0, 0), (1, 1, 1, 1))], active=True,
        comps=[grows("SurfaceZoom", "ZoomFrame", ("camraup", "cameraback"), (0.7, 0.7, 0.01))])
    zoom["components"][0]["enabled"] = False
    surface = apparatus.prop("SurfaceButton", "cube", (0.62, 0.45, 0), (0.12, 0.5, 0.5), (0.95, 0.85, 0.5, 1))
    surface["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]},
                              ck.comp("Interactiononsurfacearea", Small_plane=R(surfaces[0], "Animator"),
                                      Big_Plane=R(surfaces[1], "Animator"), Camera=R(zoom, "Animator"))]
    gases = [labelled("Gas%d" % k, name, (0.85 + 0.16 * k, 0.45 + 0.14 * (k % 2), -0.2), col)
             for k, (name, col) in enumerate(GASES)]
    extra_co = labelled("ExtraCO", "CO", (1.1, 0.75, -0.2), (0.9, 0.4, 0.2, 1))
    extra_no = labelled("ExtraNO", "NO", (1.5, 0.75, -0.2), (0.85, 0.2, 0.5, 1))
    labels_3d = apparatus.group("ConverterLabels", (0, 0, 0), [
        labels.text3d("LabelCasing", "Steel casing", (0, 0.85, -0.3), 0.025),
        labels.text3d("LabelIn", "Exhaust in", (-0.85, 0.45, -0.3), 0.025),
        labels.text3d("LabelOut", "Cleaner gases out", (1.4, 0.25, -0.3), 0.025)], active=False)
    inside = apparatus.group("Inside", (0, 0, 0), [casing, structure, structure2] + honey_parts + cyl_parts + covers +
                             comps + [apparatus.group("CloseUp", (0, 0, 0), surfaces), zoom, surface] + gases +
                             [extra_co, extra_no, labels_3d], active=False,
                             comps=[ck.comp("ParticulesController", Particuls=[R(g) for g in gases],
                                            Addictional_CO=R(extra_co), Additional_NO=R(extra_no))])
    ctrl["children"] = [outside, inside]
    camera, poses = SecondCamera()
    ctrl["components"][0].update(
        Car=R(ctrl, "Animator"), surfacearea=R(structure, "MeshRenderer"), syrfaceareaa=R(structure2, "MeshRenderer"),
        honeycom=material(HONEY), cyli=material(CYLI), first=[R(outside)],
        second=[R(inside)], Cir=[R(p) for p in cyl_parts], honey=[R(p) for p in honey_parts],
        settext=R(odometer, NS + "Settext"), particleSystemm=R(smoke, "ParticleSystem"),
        comp=[R(x, NS + "InteractiononConverter") for x in comps],
        interactiononsurfacearea=R(surface, NS + "Interactiononsurfacearea"), H_cover=[R(x) for x in covers],
        all=[R(x, "BoxCollider") for x in comps], othercameraMovement=R(camera, NS + "OthercameraMovement"))
    return O(template_name, [], [ctrl, camera, poses, Screen(labels_3d)], active=False)


# The converter's second camera: a close view of the converter in a strip above the zoom slider,
# its caption across the strip's top (viewport units, the same at every 16:9 size). Its view poses sit round the
# converter; the main camera's view buttons and zoom slider reach it, a press on the silencer
# turns it to the right-hand view.
INSET = (0.7448, 0.1343, 0.2448, 0.1806)
SECOND_POSES = {"Front": (0, 0.32, -1.25), "Right": (2.3, 0.4, 0), "Left": (-2.3, 0.4, 0), "Top": (0, 2.4, 0.45)}


def SecondCamera():
    poses = {v: O("Converter" + v + "Pos", pos=p) for v, p in SECOND_POSES.items()}
    target = O("ConverterTarget", pos=(0, 0.45, 0))
    camera = O("ConverterCamera", [
        {"type": "Camera", "fieldOfView": 50, "depth": 1, "rect": list(INSET), "clearFlags": "SolidColor",
         "backgroundColor": [0.93, 0.95, 0.97, 1]}], pos=SECOND_POSES["Front"])
    ck.add(camera, "OthercameraMovement", mainCam=R(camera), target=R(target, "Transform"), frontroto=0,
           rightroto=-90, leftroto=90, **{"cam%sPos" % v: R(p) for v, p in poses.items()})
    return camera, O("ConverterCameraPoses", [], list(poses.values()) + [target])


CHOICES = [("Temperature", ["High", "Low"], "TempatureChange"),
           ("Structure", ["Honeycomb", "Cylindrical"], "Surfaceareachange"),
           ("Catalyst", ["Yes", "No"], "Cataalyst")]
# The chosen button's tint (dark, as the chosen tab's) and the others' once the car has started.
CHOSEN_TINT, LOCKED_TINT = [0.45, 0.5, 0.62, 1], [0.8, 0.82, 0.88, 1]
# The read-outs beside the choices: (name, text, size, y, height).
READOUT = [("EfficiencyHead", "Efficiency", 18, -6, 28), ("Efficiency", "5 %", 34, -44, 44),
           ("DistanceHead", "Distance (km)", 18, -96, 28), ("Distance", "0.0", 26, -130, 40),
           ("StructureName", "Honeycomb structure", 18, -176, 28)]
# What becomes of the carbon monoxide and the nitrogen oxide: (name, text, colour, y).
BREAKS = [("COBreaks", "CO is turned into CO2", ui.YELLOW, -480), ("COStays", "CO leaves unchanged", ui.GREY, -480),
          ("NOBreaks", "NO is turned into N2", ui.YELLOW, -522), ("NOStays", "NO leaves unchanged", ui.GREY, -522)]
EXPLAIN = ["First compartment: the catalyst (platinum and rhodium) turns nitrogen oxides into nitrogen and oxygen.",
           "Second compartment: platinum and palladium oxidise carbon monoxide and unburnt fuel to carbon dioxide "
           "and water."]


def Screen(labels_3d):
    U = NS + "Experiment1_4UIController"
    heading = ui.at(ui.text("Heading", "Catalytic converter", size=24), (0, -8), (380, 40), ui.T)
    lists, kids = [], [heading]
    for k, (title, options, method) in enumerate(CHOICES):
        y = -56 - 62 * k
        kids.append(ui.at(ui.text(title + "Title", title, size=18, align="MiddleLeft"), (10, y), (120, 44), ui.TL))
        # The row of buttons shows the choice, as the tab bar does (the chosen one dark): the list
        # holds it unseen behind the row's title (beside the buttons its caption read "Low  High  Low").
        cap = ui.fill(ui.text(title + "Caption", options[0], size=18, active=False))
        lst = ui.panel(title + "List", [cap], [0, 0, 0, 0], where=((10, y), (1, 1), ui.TL, ui.TL))
        buttons = [ui.at(ui.button("%s%s" % (title, o), o, size=18), (140 + 120 * j, y), (115, 44), ui.TL)
                   for j, o in enumerate(options)]
        lst["components"] += [{"type": "TMP_Dropdown", "options": [{"text": o} for o in options],
                               "captionText": R(cap, "Text")},
                              ck.comp("DropdownChoices", buttons=[R(b, "Button") for b in buttons],
                                      chosenTint=CHOSEN_TINT, lockedTint=LOCKED_TINT)]
        for j, b in enumerate(buttons):
            bind(b, call(lst, "TMP_Dropdown", "set_value", j))
        lists.append((lst, method))
        kids += [lst] + buttons
    start = ui.at(ui.button("StartCar", "Start the car", size=20), (0, 20), (300, 50), ui.B)
    panel = ui.panel("Choices", kids + [start], where=((20, -140), (500, 320), ui.TL, ui.TL))
    texts = {name: ui.at(ui.text(name, said, size=size), (0, y), (220, h), ui.T) for name, said, size, y, h in READOUT}
    readout = ui.panel("Readout", list(texts.values()), where=((-20, -160), (240, 210), ui.TR, ui.TR))
    view = ui.at(ui.button("ViewButton", "Internal View", size=20), (-20, -390), (240, 50), ui.TR)
    label_btn = ui.at(ui.button("LabelsButton", "Labels", size=20), (-20, -450), (240, 50), ui.TR)
    label_glow = panels.glow("LabelsGlow", (-264, -450), (8, 50), ui.TR)
    h = [ui.at(ui.paint(ui.text("Explain%d" % (k + 1), said, size=18, active=False), ui.YELLOW), (0, 150), (760, 70),
               ui.B) for k, said in enumerate(EXPLAIN)]
    # Each pair shares its place and the lab shows one of it; the converter opens hot and with its
    # catalyst, so both gases break.
    breaks = [ui.at(ui.paint(ui.text(name, said, size=18, active=not name.endswith("Stays")), col), (20, y), (300, 36),
                    ui.TL) for name, said, col, y in BREAKS]
    screen_label = ui.at(ui.paint(ui.text("InsideLabel", "Inside the converter", size=20, active=False), ui.YELLOW),
                         (0, -100), (300, 36), ui.T)
    ix, iy, iw, ih = INSET
    inset_caption = ui.at(ui.paint(ui.text("CloseUpCaption", "Converter close-up", size=18), ui.PANEL),
                          (ix * 1920, (iy + ih) * 1080), (iw * 1920, 30), ui.BL, ui.TL)
    root = ui.fill(O("ConverterPanel", [], [panel, readout, view, label_btn, label_glow] + h + breaks +
                     [screen_label, inset_caption], ui=True))
    root["components"] += [
        {"type": U, "h1": R(h[0]), "h2": R(h[1]), "panel": R(panel), "submit": R(start, "Button"),
         "tMP_Dropdowns": [R(lst, "TMP_Dropdown") for lst, _ in lists], "efficientno": R(texts["Efficiency"], "Text"),
         "nexttext": R(view["children"][0], "Text"), "km": R(texts["Distance"], "Text"),
         "surfac": R(texts["StructureName"], "Text"), "label_highlet": R(label_glow),
         "alldefault": [R(lst) for lst, _ in lists] + [R(start), R(view), R(label_btn)], "label": R(screen_label),
         "labels": R(labels_3d)},
        ck.comp("ChckCOBreaks", no=[R(breaks[0])], other=[R(breaks[1])]),
        ck.comp("ChckNoBreaks", no=[R(breaks[2])], other=[R(breaks[3])])]
    for lst, method in lists:
        lst["components"][-2]["onValueChanged"] = [call(root, U, method, R(lst, "TMP_Dropdown"))]
    bind_each([start, view, label_btn], root, U, ["Startcar", "next", "Setlabels"])
    return ui.canvas("Screen", [root], sorting=2)
