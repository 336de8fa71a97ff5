#!/usr/bin/env python3
"""Writes Elasticity.json, the elasticity lab: five experiments under a tab bar, run on one process
state of the lab.

"Lifting with crane" holds "Tensile Stress" (a crane lifts four containers on a wire of a chosen
material and radius; each lift's extension shows on the crane's inset and is a row of the table,
and a quiz follows) and "Shearing stress"; "Young's modulus" sits on the bar itself; "Stress-strain
curve" holds "Compression" and "Elongation" on a testing machine. Each bench's steps are process
states (the lab's numbers, `STATE`): a part announces one when its animation has run through, and
the parts waiting for it unlock, show or play.

Every builder is the scene library's; this file holds only the lab's data.
"""
import functools
import json

from scenes import apparatus, camera, cranes, kit, labels, labframe, out_path, questions, tour, ui, write_json
from scenes import screens
from scenes.animators import state
from scenes.core import O, R, bind, call, find, set_active
from scenes.namespace import Namespace
from scenes.questions import pinned
from scenes.curves import move, scale, turn

NS = "Elasticity."
# The process states the scene's parts name, by the lab's fixed numbers.
STATE = {"NULL": 0, "ANIMATING": 1, "IronSet": 58, "StartCompression": 59, "CompressionEnd": 60, "SteelSet": 62,
         "AlumSet": 64, "CopperSet": 66, "NikelSet": 68, "TempState": 299, "ElongationIronSet": 301,
         "ElongationStart": 302, "ElongationEnd": 303, "ElongationSteelSet": 305, "ElongationAlumSet": 307,
         "ElongationCopperSet": 309, "ElongationNikelSet": 311, "FIRSTWEIGHTSET": 3, "SECONDWEIGHTSET": 4, "THIRDWEIGHTSET": 5,
         "FOURTHWEIGHTSET": 6, "ScrewGaugeReading": 10, "LevelAdjustedAdd2": 16, "LevelAdjustedAdd3": 17,
         "LevelAdjustedAdd4": 18, "LevelAdjustedRemove2": 19, "LevelAdjustedRemove3": 20, "LevelAdjustedRemove4": 21,
         "ScaleReading": 22, "FOURTHWEIGHTREMOVED": 39, "THIRDWEIGHTREMOVED": 40, "SECONDWEIGHTREMOVED": 41, **{"Container%d_%s_Lifted" % (n, x): 96 + 3 * i + n - 1
                                        for i, x in enumerate("ABC") for n in (1, 2, 3)}, "Container1Lifted": 69, "Container1Set": 70, "Container2Lifted": 71,
         "Container2Set": 72, "Container3Lifted": 73, "Container3Set": 74, "Container4Interact": 75,
         "Quiz1Done": 76, "Quiz2Done": 77, "IDLE": 300}
TENSILE, SHEARING, YOUNG, COMPRESSION, ELONGATION = ("Tensile Stress", "Shearing stress", "Young's modulus",
                                                     "Compression", "Elongation")
CRANE_TAB, CURVE_TAB = "Lifting with crane", "Stress-strain curve"
TABS = {CRANE_TAB: [TENSILE, SHEARING], YOUNG: None, CURVE_TAB: [COMPRESSION, ELONGATION]}
MATERIALS = ["Stainless Steel", "Tungsten", "Aluminium", "Copper"]
CONCRETE, GRASS = cranes.CONCRETE, [0.5, 0.66, 0.4, 1]
CONTAINER_COLOURS = [[0.16, 0.36, 0.62, 1], [0.62, 0.18, 0.14, 1], [0.16, 0.45, 0.24, 1], [0.55, 0.32, 0.06, 1]]
# The benches' side panels start below the corner the app's Back button keeps free (to 125 of 1080).
SIDE_TOP = 130
text3d = functools.partial(labels.text3d, size=0.05, color=(1, 1, 1, 1), font=48, rot=(0, 0, 0))

states = Namespace(NS).add  # states(o, "Kind", ...): a process-state component of the lab on `o`


def clickable(name, mesh_obj_args, activate, deactivate, sets, animator, trigger):
    """A part the student clicks while one of `activate` is the state; its click plays `trigger`
    on `animator` and announces `sets` once that has run through."""
    o = O(name, [{"type": NS + "InteractiveObject", "animationTrigger": trigger,
                  "StatesToActivate": [STATE[s] for s in activate],
                  "StatesToDeactivate": [STATE[s] for s in deactivate], "StateToSet": STATE[sets],
                  **({"AnimController": R(animator, "Animator")} if animator is not None else {})},
                 {"type": "CapsuleCollider", "radius": 0.5, "height": 1, "enabled": False},
                 {"type": "MeshOutline", "enabled": False}])
    return apparatus.look(o, *mesh_obj_args)


# ---- screen pieces of the benches --------------------------------------------------------------------
# Their captions read from their left.
label = functools.partial(ui.text, align="MiddleLeft")

# ---- the tensile bench: a crane on a building site -------------------------------------------------------

HOOK_UP = 3.2
GROUND_X = [-1.6, -0.55, 0.5, 1.55]  # the containers waiting, left to right
PLATFORM_X = 3.6


def container(name, set_name, x, n, lifted, crane_ref, watchers):
    """Container n (5 n tonnes) waiting at `x` for the crane to lift it, and its copy `set_name` set on
    the platform, stacked (shown by a watcher on the bench, since a hidden object's own parts do not
    start). Gives the part, its place on the platform and the copy."""
    colour, tonnes, top = CONTAINER_COLOURS[n - 1], 5 * n, (PLATFORM_X, 0.55 + 0.5 * (n - 1), 0)
    part = clickable(name, ("cube", (x, 0.25, 0), (0.85, 0.5, 0.5), colour), ["NULL", "IDLE"], ["ANIMATING"], lifted,
                     crane_ref, "Lift" + name)
    part["children"].append(text3d(name + "Label", "%d t" % tonnes, (0, 0, -0.51), size=0.07))
    states(part, "DisableObjectOnState", ObjectToDisable=R(part), StateToDeactivate=STATE[lifted])
    on = apparatus.group(set_name, top, [apparatus.block(set_name + "Box", (0, 0, 0), (0.85, 0.5, 0.5), colour),
                                         text3d(set_name + "Label", "%d t" % tonnes, (0, 0, -0.26), size=0.035)],
                         active=False)
    states(watchers, "EnableObjectOnState", ObjectToEnable=R(on), StateToActivate=STATE[lifted])
    return part, top, on


def tensile_bench():
    site = [apparatus.prop("TensileGround", "cube", (0, -0.05, 4), (60, 0.1, 40), GRASS),
            apparatus.block("TensilePlatform", (PLATFORM_X, 0.15, 0), (1.4, 0.3, 1.2), CONCRETE)]
    crane_ref = O("TensileCrane")  # the animator's object, made below; parts point at it by id
    ground, placed, loads, watchers = [], [], [], O("TensileWatchers", [])
    for n, x in enumerate(GROUND_X, 1):
        lifted = "Container%dLifted" % n if n < 4 else "Container4Interact"
        part, top, on = container("Container%d" % n, "Container%dSet" % n, x, n, lifted, crane_ref, watchers)
        ground.append(part)
        loads.append((part, (x, 0.25, 0), top))
        placed.append(on)
    body = cranes.tower_crane("Tensile", loads, HOOK_UP)
    body["id"] = crane_ref["id"]
    return site, body, ground, placed, watchers


site, tensile_crane, tensile_ground, tensile_placed, tensile_watchers = tensile_bench()


# The site's markers: a captioned button over the crane, its wire and the platform, kept inside the
# screen's edges; a click opens that part's card (and closes the others').
MARKERS = [("Crane", "Crane", (-2.9, 3.2, 0), "The crane's mast and jib carry the trolley; its hook hangs from the test wire."),
           ("Wire", "Wire", (GROUND_X[0], 3.6, 0), "The wire is the specimen: its material and radius are yours; its "
                                                   "length is 10 m of cable."),
           ("Platform", "Platform", (PLATFORM_X + 1.3, 0.1, -0.7), "Each lifted container is set on the platform.")]


def site_markers(prefix):
    template = ui.button(prefix + "Marker", "", size=20, color=ui.NAVY, active=False)
    ui.rect(template, (0, 0), (140, 44), (0, 0))
    cards = [ui.note(prefix + name + "Card", text) for name, _, _, text in MARKERS]
    for c in cards:
        ui.at(c, (0, 160), (620, 90), ui.B)
    holder = ui.fill(O(prefix + "MarkerHolder", [], [], ui=True))
    card_holder = ui.fill(O(prefix + "Cards", [], cards, ui=True))
    canvas = ui.canvas(prefix + "MarkerCanvas", [holder, card_holder], sorting=0)
    anchors = [O(prefix + name + "Anchor", [{"type": NS + "LabeledObject", "mainCanvas": R(canvas),
                                             "m_targetIconOnScreen": R(template), "SectorName": caption,
                                             "Inset": R(card), "m_edgeBuffer": 60}], pos=pos)
               for (name, caption, pos, _), card in zip(MARKERS, cards)]
    return canvas, template, anchors


t_marker_canvas, t_marker_template, t_marker_anchors = site_markers("Tensile")

# The time of day over the site: its slider's whole values 1 to 5 (6 am to 6 pm) set the sky's
# colour and the sunlight's colour and strength; the sun's disc runs across the sky as the slider
# scrubs its clip.
SKY_COLOURS = [[0.98, 0.78, 0.6, 1], [0.75, 0.86, 0.98, 1], [0.62, 0.8, 1, 1], [0.75, 0.86, 0.98, 1], [0.98, 0.62, 0.45, 1]]
sky_slider = ui.slider("TensileTimeOfDay", 1, 5, 3, whole=True)
sky_panel = ui.paint(O("TensileSkyPanel", [], [label("TensileSkyLabel", "Time of day", 22), sky_slider,
                                               ui.text("TensileSkyHours", "6 am          noon          6 pm", 18)],
                       ui=True), ui.PANEL)
ui.lay(sky_panel, pinned({"TensileSkyLabel": ((14, -6), (200, 30), ui.TL), "TensileTimeOfDay": ((0, -44), (300, 26), ui.T),
                          "TensileSkyHours": ((0, 6), (300, 26), ui.B)}))
ui.at(sky_panel, (-200, 30), (330, 110), ui.B)
# The sky is a far backdrop behind the site (its second material slot is the sky's colour).
sky_dome = apparatus.prop("TensileSky", "cube", (0, 10, 34), (120, 40, 0.5), SKY_COLOURS[2])
sky_dome["components"][0]["materials"] = [{"colors": {"_Color": SKY_COLOURS[2]}},
                                          {"colors": {"_Color": SKY_COLOURS[2], "_EmissionColor": SKY_COLOURS[2]}}]
sky_dome["components"][0].pop("material", None)
sun_disc = apparatus.prop("TensileSunDisc", "sphere", (0, 9, 30), (2.5, 2.5, 2.5), [1, 0.92, 0.55, 1])
# The site's own sunlight, over the lab's, so that it goes with the bench.
sun_light = O("TensileSunlight", [{"type": "Light", "lightType": "Directional", "intensity": 0.3}], rot=(50, -30, 0))
sky_rig = O("TensileSkyRig", [{"type": NS + "SliderControlledSim", "slider": R(sky_slider, "Slider"),
                               "animationClip": "SunPath", "Sky": R(sky_dome, "MeshRenderer"),
                               "ShadowPlane": R(site[0], "MeshRenderer"), "Directional": R(sun_light, "Light"),
                               "SixAMColor": SKY_COLOURS[0], "NineAMColor": SKY_COLOURS[1], "TwelvePMColor": SKY_COLOURS[2],
                               "ThreePMColor": SKY_COLOURS[3], "SixPMColor": SKY_COLOURS[4], "LightIntensityDelta": -0.45,
                               "ShadowOpacity": [0, 0, 0, 0.4]},
                              kit.anim("TensileSkyRig", [state("SunPath", 1, curves=[
                                  move("TensileSunDisc", (0, (-28, 4, 30)), (0.5, (0, 16, 30)), (1, (28, 4, 30)))])])],
            [sun_disc, sun_light])
environment = O("Clear Day", [], [O("TensileSkyHolder", [], [sky_rig])])


def bench_screen(prefix, title, quizzes, inset_title="Extension \u0394L (m)"):
    """The bench's panel (material, radius, length, mass and length captions, the inset titled
    `inset_title` and the table button), its quizzes, table and final question."""
    drop, mat_buttons = questions.dropdown(prefix + "WireMaterial", MATERIALS, prefix + "MaterialCaption",
                                           prefix + "Material")
    radius = ui.slider(prefix + "Radius", 1, 5, 1, whole=True)
    length = ui.slider(prefix + "Length", 10, 20, 10, whole=True)
    radius_value, length_value = [ui.text(prefix + n + "Value", "", 22) for n in ("Radius", "Length")]
    for value, slider in ((radius_value, radius), (length_value, length)):
        value["components"].append({"type": NS + "CurrentSliderValue", "slider": R(slider, "Slider"), "factor": 1})
    mass = label(prefix + "MassText", "Mass: -", 24)
    init_len = label(prefix + "InitialLengthText", "Initial Length: 10 m", 24)
    inset_text = ui.text(prefix + "InsetValue", "", 26)
    inset = ui.paint(O(prefix + "CraneInset", [], [ui.text(prefix + "InsetTitle", inset_title, 22),
                                                   inset_text], active=False, ui=True), ui.YELLOW)
    ui.lay(inset, pinned({prefix + "InsetTitle": ((0, -6), (360, 34), ui.T),
                          prefix + "InsetValue": ((0, 10), (360, 44), ui.B)}))
    table_btn = ui.button(prefix + "TableButton", "Table of readings", size=22)
    kids = [ui.text(prefix + "Title", title, 28), label(prefix + "MaterialLabel", "Wire material", 22),
            drop, *mat_buttons, label(prefix + "RadiusLabel", "Radius (mm)", 22), radius, radius_value,
            label(prefix + "LengthLabel", "Length (m)", 22), length, length_value, mass, init_len, inset, table_btn]
    side = ui.paint(O(prefix + "BenchPanel", [], kids, ui=True), ui.PANEL)
    rects = {prefix + "Title": ((0, -10), (400, 40), ui.T), prefix + "MaterialLabel": ((20, -56), (200, 30), ui.TL),
             prefix + "WireMaterial": ((-20, -54), (190, 40), ui.TR),
             prefix + "RadiusLabel": ((20, -200), (200, 30), ui.TL), prefix + "RadiusValue": ((-20, -200), (80, 30), ui.TR),
             prefix + "Radius": ((0, -240), (360, 26), ui.T),
             prefix + "LengthLabel": ((20, -280), (200, 30), ui.TL), prefix + "LengthValue": ((-20, -280), (80, 30), ui.TR),
             prefix + "Length": ((0, -320), (360, 26), ui.T),
             prefix + "MassText": ((20, -362), (360, 34), ui.TL), prefix + "InitialLengthText": ((20, -400), (360, 34), ui.TL),
             prefix + "CraneInset": ((0, -446), (380, 96), ui.T), prefix + "TableButton": ((0, 14), (300, 50), ui.B)}
    for i, b in enumerate(mat_buttons):
        rects[b["name"]] = ((20 + 190 * (i % 2), -104 - 46 * (i // 2)), (180, 40), ui.TL)
    ui.lay(side, pinned(rects))
    ui.at(side, (24, -SIDE_TOP), (420, 620), ui.TL)
    return dict(side=side, drop=drop, radius=radius, length=length, mass=mass, init_len=init_len, inset=inset,
                wire_controls=[*mat_buttons, radius, length],
                inset_text=inset_text, table_btn=table_btn, quizzes=quizzes)


def tour_cards(prefix, first_text, end_text, end_state="NULL"):
    """The tour's cards on a bench: the first one when the bench opens, and the last one, shown once
    the bench's cycle is done, whose button ends the bench's part of the tour."""
    def card(name, parts, said, caption):
        words = ui.rect(ui.text(parts + "Text", said, 22), *ui.top_strip(80, 8))
        ok = ui.rect(ui.button(parts + "OK", caption, size=22), (0, 10), (120, 44), ui.B)
        # Right of the crane bench's time-of-day panel, which stands left of the bottom's middle.
        where = ((320, 40), (640, 150), ui.B, ui.B)
        return ui.panel(name, [words, ok], ui.YELLOW, False, where), ok

    first, first_ok = card(prefix + "FirstInstruction", prefix + "First", first_text, "OK")
    bind(first_ok, set_active(first, False))
    last, last_ok = card(prefix + "TourEnd", prefix + "TourEnd", end_text, "Done")
    last["components"].append({"type": NS + "ShowIfInstructionMode"})
    bind(last_ok, call(last, NS + "ShowIfInstructionMode", "EndInstructionsAndShowReset"),
         set_active(last, False))
    watcher = states(O(prefix + "TourEndWatcher", []), "EnableObjectOnState", ObjectToEnable=R(last),
                     StateToActivate=STATE[end_state])
    return first, last, watcher


def crane_screens(prefix, title, quiz_class, quizzes, final, delta_column, cards):
    """A crane bench's screen: its panel, its two quizzes (closing them announces "Quiz1Done" and
    "Quiz2Done"), the final ordering question, the table of readings and the tour's cards."""
    # The shearing bench's reading is the block's displacement, as its question calls it.
    screen = bench_screen(prefix, title, None,
                          "Extension \u0394L (m)" if prefix == "Tensile" else "Displacement \u0394x (m)")
    screen["quiz1"], screen["quiz2"] = [
        questions.numeric_quiz(NS, quiz_class, "Case%dQuiz" % i, q, prefix, STATE["Quiz%dDone" % i])
        for i, q in enumerate(quizzes, 1)]
    screen["final"] = questions.ordering_question(NS, "CraneFinalQuestionController", prefix + "FinalQuiz", final[0],
                                                  final[1], list(range(len(final[1]))))
    kind = "Tensile" if prefix == "Tensile" else "Shearing"
    screen["table"], screen["row"] = questions.readings_table(
        NS, prefix + "Table", "TableOfReadings" + kind, "TableEntry" + kind,
        # A row holds the wire's length a hundredth and its radius ten times over (the readings are
        # worked in those units), so the headings give the factors back to the panel's metres and mm.
        ["No.", "Material", "Length (x 100 m)", "Radius (x 0.1 mm)", "Mass (t)", delta_column, "Stress (N/m\u00b2)",
         "Strain (x 10<sup>-11</sup>)", "Y (x 10<sup>9</sup>)"], (150, 0))
    bind(screen["table_btn"], set_active(screen["table"], True))
    screen["first"], screen["last"], screen["last_watch"] = tour_cards(prefix, *cards)
    # The table comes after the final question, so it opens over it: the question asks for the wires
    # in the order the table's readings give.
    screen["canvas"] = screens.canvas(prefix + "Canvas", [screen["side"], screen["quiz1"], screen["quiz2"],
                                                          screen["final"], screen["table"], screen["first"],
                                                          screen["last"]] +
                                      ([sky_panel] if prefix == "Tensile" else []), sorting=2)
    screen["inset"]["components"].append({"type": NS + "UpdateCraneInset" + ("Elongation" if kind == "Tensile" else kind),
                                          "ScaleText": [R(screen["inset_text"], "Text")]})
    return screen


def crane_bench(name, cls, screen, crane_obj, kids, **fields):
    """The bench object with its crane bench component wired to its screen."""
    bench = O(name, [dict({"type": NS + cls, "InitialLength": R(screen["length"], "Slider"),
                           "InitialRadius": R(screen["radius"], "Slider"), "WireMaterial": R(screen["drop"], "Dropdown"),
                           "CraneAnimator": R(crane_obj, "Animator"), "FinalQuiz": R(screen["final"]),
                           "MassText": R(screen["mass"], "Text"), "InitialLengthText": R(screen["init_len"], "Text"),
                           "FirstInstruction": R(screen["first"]),
                           "wireControls": [R(c) for c in screen["wire_controls"]]}, **fields)],
              [*kids, screen["last_watch"], screen["canvas"], screen["row"]], active=False)
    screen["drop"]["components"][1]["onValueChanged"] = [call(bench, NS + cls, "ChangeDeltaIndex")]
    return bench


ts = crane_screens("Tensile", "Tensile stress", "CraneQuizController",
                   ["The crane has lifted the container. Find the wire's extension \u0394L (x 10<sup>-11</sup> m).",
                    "From the extension, find the wire's Young's modulus (x 10<sup>9</sup> Pa)."],
                   ("Order the wires from the most to the least stretch under the same load:",
                    ["Aluminium", "Copper", "Stainless Steel", "Tungsten"]), "\u0394L (x 10<sup>-11</sup>)",
                   ("Choose the wire's material and radius, then click each container for the crane to lift it.",
                    "Every container is lifted: the table holds the readings. Press Done for the next experiment."))
case1, case2 = ts["quiz1"], ts["quiz2"]
# The quizzes follow the lifts: container 1 and 3 ask for the extension, container 2 for the modulus.
quiz_watch = O("TensileQuizzes", [])
for lifted, quiz in (("Container1Lifted", case1), ("Container2Lifted", case2), ("Container3Lifted", case1)):
    states(quiz_watch, "EnableObjectOnState", ObjectToEnable=R(quiz), StateToActivate=STATE[lifted])
    states(quiz_watch, "EnableObjectOnState", ObjectToEnable=R(ts["inset"]), StateToActivate=STATE[lifted])
states(quiz_watch, "DisableObjectOnState", ObjectToDisable=R(ts["inset"]), StateToDeactivate=STATE["ANIMATING"])
tensile = crane_bench("TensileBench", "TensileStress", ts, tensile_crane,
                      [*site, tensile_crane, *tensile_placed, tensile_watchers, quiz_watch, sky_dome, environment,
                       *t_marker_anchors, t_marker_canvas, t_marker_template],
                      **{"Container%d" % n: R(p) for n, p in enumerate(tensile_ground, 1)},
                      **{"Container%dSet" % n: R(p) for n, p in enumerate(tensile_placed, 1)})


# ---- the shearing bench: the crane lifts three containers of one of three arrangements -----------------------

ARRANGEMENTS = {"A": [-1.6, -0.55, 0.5], "B": [0.5, -1.6, -0.55], "C": [-0.55, 0.5, -1.6]}


def shearing_bench():
    site = [apparatus.prop("ShearGround", "cube", (0, -0.05, 4), (60, 0.1, 40), [0.62, 0.6, 0.55, 1]),
            apparatus.block("ShearPlatform", (PLATFORM_X, 0.15, 0), (1.4, 0.3, 1.2), CONCRETE)]
    crane_ref = O("ShearCrane")
    loads, groups, fields, watchers = [], [], {}, O("ShearWatchers", [])
    for key, xs in ARRANGEMENTS.items():
        rhs_kids, lhs_kids = [], []
        for n, x in enumerate(xs, 1):
            name, lifted = "Container%d_%s" % (n, key), "Container%d_%s_Lifted" % (n, key)
            part, top, on = container(name, name + "_Set", x, n, lifted, crane_ref, watchers)
            rhs_kids.append(part)
            loads.append((part, (x, 0.25, 0), top, "Set%sRHS/%s" % (key, name)))
            lhs_kids.append(on)
        rhs = O("Set%sRHS" % key, [], rhs_kids, active=key == "A")
        lhs = O("Set%sLHS" % key, [], lhs_kids, active=key == "A")
        groups.append(rhs)
        site.append(lhs)
        fields["Set%sRHS" % key], fields["Set%sLHS" % key] = R(rhs), R(lhs)
    body = cranes.tower_crane("Shear", loads, HOOK_UP, extra=groups)
    body["id"] = crane_ref["id"]
    return site, body, watchers, fields


shear_site, shear_crane, shear_watchers, shear_sets = shearing_bench()
ss = crane_screens("Shear", "Shearing stress", "CraneQuizControllerShearing",
                   ["The block has sheared under the load. Find its displacement \u0394x (x 10<sup>-11</sup> m).",
                    "From the displacement, find the shearing modulus."],
                   ("Order the materials from the stiffest to the least stiff in shear:",
                    ["Tungsten", "Stainless Steel", "Copper", "Aluminium"]), "\u0394x (x 10<sup>-11</sup>)",
                   ("Choose the material and radius, then click each container: two questions follow every lift.",
                    "The three containers are lifted. Press Done for the next experiment."))
s_quiz_watch = O("ShearQuizzes", [])
for key in "ABC":
    for n in (1, 2, 3):
        lifted = "Container%d_%s_Lifted" % (n, key)
        states(s_quiz_watch, "EnableObjectOnState", ObjectToEnable=R(ss["quiz1"]), StateToActivate=STATE[lifted])
        states(s_quiz_watch, "EnableObjectOnState", ObjectToEnable=R(ss["inset"]), StateToActivate=STATE[lifted])
states(s_quiz_watch, "EnableObjectOnState", ObjectToEnable=R(ss["quiz2"]), StateToActivate=STATE["Quiz1Done"])
states(s_quiz_watch, "DisableObjectOnState", ObjectToDisable=R(ss["inset"]), StateToDeactivate=STATE["ANIMATING"])
shearing = crane_bench("ShearBench", "ShearingStress", ss, shear_crane,
                       [*shear_site, shear_crane, shear_watchers, s_quiz_watch], **shear_sets)


# ---- the Young's modulus bench: two wires from a rigid support, the test wire loaded with slotted weights -------

WOOD, BRASS, DARK, METAL = apparatus.WOOD, [0.78, 0.62, 0.28, 1], apparatus.DARK, apparatus.METAL
TABLE_TOP = 0.75
HANGER_TOP = 0.78  # where the first slotted weight sits on the hanger
WEIGHT_H = 0.035


def bench_room(room, bench, x, width):
    """The floor and the wall behind, and the bench (its top `width` wide at `x`) on its four legs; the
    room's parts are named after `room`, the bench's after `bench`."""
    return [apparatus.prop(room + "Floor", "cube", (0, -0.02, 1), (8, 0.04, 6), [0.78, 0.74, 0.68, 1]),
            apparatus.prop(room + "Wall", "cube", (0, 1.6, 1.2), (8, 3.2, 0.1), [0.86, 0.88, 0.84, 1]),
            apparatus.prop(bench + "BenchTop", "cube", (x, TABLE_TOP - 0.03, 0), (width, 0.06, 0.6), WOOD),
            *[apparatus.rod(bench + "BenchLeg%d" % i, (x + dx, 0, dz), (x + dx, TABLE_TOP - 0.06, dz), 0.02, DARK)
              for i, (dx, dz) in enumerate([(-(width / 2 - 0.05), -0.25), (width / 2 - 0.05, -0.25),
                                            (-(width / 2 - 0.05), 0.25), (width / 2 - 0.05, 0.25)])]]


def own_anim(name, clip, curves, length=1.0):
    """A part's own animator with its one clip."""
    return kit.anim(name, [state(clip, length, curves=curves)])


def young_part(name, mesh_args, activate, sets, clip, curves, length=1.0):
    """A Young's modulus part that plays its own clip when clicked."""
    o = clickable(name, mesh_args, activate, ["ANIMATING"], sets, None, clip)
    o["components"].append(own_anim(name, clip, curves, length))
    o["components"][0]["AnimController"] = R(o, "Animator")
    return o


def young_bench():
    room = bench_room("Lab", "", 0.75, 0.9)
    # The rigid support is a beam out of the wall.
    support = [apparatus.block("RigidSupport", (0, 2.25, 0.55), (0.6, 0.1, 1.25), WOOD),
               apparatus.rod("ReferenceWire", (-0.1, 2.2, 0), (-0.1, 1.05, 0), 0.004, [0.7, 0.7, 0.72, 1]),
               apparatus.rod("TestWire", (0.1, 2.2, 0), (0.1, 1.05, 0), 0.004, [0.7, 0.7, 0.72, 1]),
               apparatus.block("LevelFrame", (0, 1.0, 0), (0.34, 0.04, 0.06), BRASS),
               apparatus.block("SpiritLevel", (0, 1.03, -0.035), (0.16, 0.02, 0.02), [0.6, 0.85, 0.6, 1]),
               apparatus.rod("ReferenceHangerRod", (-0.1, 0.98, 0), (-0.1, 0.85, 0), 0.006, DARK),
               apparatus.barrel("ReferenceWeight", (-0.1, 0.82, 0), (0.08, 0.04, 0.08), [0.4, 0.42, 0.45, 1]),
               apparatus.rod("HangerRod", (0.1, 0.98, 0), (0.1, HANGER_TOP - 0.02, 0), 0.006, DARK)]
    hanger = young_part("Hanger", ("cylinder", (0.1, HANGER_TOP - 0.03, 0), (0.09, 0.01, 0.09), DARK), ["NULL"],
                        "FIRSTWEIGHTSET", "Hang", [move("", (0, (0.1, HANGER_TOP - 0.03, 0)), (0.5, (0.1, HANGER_TOP - 0.05, 0)),
                                                          (1, (0.1, HANGER_TOP - 0.03, 0)))])
    gauge = young_part("ScrewGauge", ("cube", (0.55, TABLE_TOP + 0.03, -0.1), (0.16, 0.05, 0.03), [0.35, 0.4, 0.5, 1]),
                       ["FIRSTWEIGHTSET"], "ScrewGaugeReading", "Measure",
                       [move("", (0, (0.55, TABLE_TOP + 0.03, -0.1)), (0.6, (0.18, 1.6, -0.05)), (1.2, (0.18, 1.6, -0.05)),
                             (1.8, (0.55, TABLE_TOP + 0.03, -0.1)))], 1.8)
    scale_part = young_part("MetreScale", ("cube", (0.95, TABLE_TOP + 0.01, -0.1), (0.5, 0.01, 0.05), [0.95, 0.9, 0.7, 1]),
                            ["ScrewGaugeReading"], "ScaleReading", "Read",
                            [move("", (0, (0.95, TABLE_TOP + 0.01, -0.1)), (0.5, (0.95, TABLE_TOP + 0.05, -0.1)),
                                  (1, (0.95, TABLE_TOP + 0.01, -0.1)))])
    weights, offs = [], []
    knob_steps = [("SECONDWEIGHTSET", "LevelAdjustedAdd2"), ("THIRDWEIGHTSET", "LevelAdjustedAdd3"),
                  ("FOURTHWEIGHTSET", "LevelAdjustedAdd4"), ("FOURTHWEIGHTREMOVED", "LevelAdjustedRemove4"),
                  ("THIRDWEIGHTREMOVED", "LevelAdjustedRemove3"), ("SECONDWEIGHTREMOVED", "LevelAdjustedRemove2")]
    loads = [("Weight2", "ScaleReading", "SECONDWEIGHTSET", "LevelAdjustedAdd4", "FOURTHWEIGHTREMOVED"),
             ("Weight3", "LevelAdjustedAdd2", "THIRDWEIGHTSET", "LevelAdjustedRemove4", "THIRDWEIGHTREMOVED"),
             ("Weight4", "LevelAdjustedAdd3", "FOURTHWEIGHTSET", "LevelAdjustedRemove3", "SECONDWEIGHTREMOVED")]
    watchers = O("YoungWatchers", [])
    for i, (name, put_when, put_sets, off_when, off_sets) in enumerate(loads):
        table = (0.45 + 0.12 * i, TABLE_TOP + WEIGHT_H / 2, 0.12)
        on = (0.1, HANGER_TOP + WEIGHT_H * (i + 0.5), 0)
        mesh = ("cylinder", table, (0.09, WEIGHT_H / 2, 0.09), [0.45, 0.47, 0.5, 1])
        w = young_part(name, mesh, [put_when], put_sets, "PutOn",
                       [move("", (0, table), (0.5, (table[0], 1.0, 0.06)), (1.0, (0.1, on[1] + 0.1, 0)), (1.3, on))], 1.3)
        w["children"].append(text3d(name + "Label", "1 kg", (0, 0, -0.46), size=0.012, color=(1, 1, 1, 1), rot=(0, 0, 0)))
        states(watchers, "DisableObjectOnState", ObjectToDisable=R(w), StateToDeactivate=STATE[put_sets])
        # The weight on the hanger, taken off in the reverse order it went on.
        order = len(loads) - 1 - i
        off_name, (on_when, on_sets) = name + "On", (loads[order][3], loads[order][4])
        off = young_part(off_name, ("cylinder", on, (0.09, WEIGHT_H / 2, 0.09), [0.45, 0.47, 0.5, 1]), [on_when], on_sets,
                         "TakeOff", [move("", (0, on), (0.4, (0.1, on[1] + 0.1, 0)), (0.9, (table[0], 1.0, 0.06)),
                                          (1.3, table))], 1.3)
        off["active"] = False
        states(watchers, "EnableObjectOnState", ObjectToEnable=R(off), StateToActivate=STATE[put_sets])
        weights.append(w)
        offs.append(off)
    knobs = [young_part("LevelScrew%d" % (i + 1), ("cylinder", (0.12, 1.07, 0), (0.03, 0.015, 0.03), BRASS), [when],
                        sets, "Turn", [turn("", (0, (0, 0, 0)), (1, (0, 360, 0)))])
             for i, (when, sets) in enumerate(knob_steps)]
    return [*room, *support, hanger, gauge, scale_part, *weights, *offs, *knobs, watchers]


young_parts = young_bench()


def young_screen():
    drop, buttons = questions.dropdown("YoungWireMaterial", ["Steel", "Aluminium", "Copper"], "YoungMaterialCaption",
                                       "YoungMaterial")
    length, radius = ui.slider("YoungLength", 4, 12, 8, whole=True), ui.slider("YoungRadius", 1, 5, 2, whole=True)
    lv, rv = ui.text("YoungLengthValue", "", 22), ui.text("YoungRadiusValue", "", 22)
    lv["components"].append({"type": NS + "CurrentSliderValue", "slider": R(length, "Slider"), "factor": 0.25})
    rv["components"].append({"type": NS + "CurrentSliderValue", "slider": R(radius, "Slider"), "factor": 0.2})
    mass = label("YoungEffectiveMass", "Effective Mass: -", 24)
    avg = label("YoungAverage", "", 24)
    table_btn = ui.button("YoungTableButton", "Table of readings", size=22)
    insets = []
    for name, title, n in (("ScrewInset", "Screw gauge (mm)", 1), ("ScaleInset", "Scale (mm)", 1),
                           ("SpheroInset", "Spherometer", 4)):
        values = [ui.text(name + "Value%d" % i, "", 22) for i in range(n)]
        p = ui.paint(O(name, [], [ui.text(name + "Title", title, 22)] + values, active=False, ui=True), ui.YELLOW)
        rects = {name + "Title": ((0, -6), (300, 32), ui.T)}
        for i, v in enumerate(values):
            rects[v["name"]] = ((10 + 72 * i, 8), (70, 36), ui.BL) if n > 1 else ((0, 8), (300, 36), ui.B)
        ui.lay(p, pinned(rects))
        insets.append((p, values))
    kids = [ui.text("YoungTitle", "Young's modulus", 28), drop, *buttons,
            label("YoungLengthLabel", "Length (m)", 22), length, lv, label("YoungRadiusLabel", "Radius (mm)", 22), radius, rv,
            mass, avg, table_btn] + [p for p, _ in insets]
    side = ui.paint(O("YoungBenchPanel", [], kids, ui=True), ui.PANEL)
    rects = {"YoungTitle": ((0, -10), (400, 40), ui.T), "YoungWireMaterial": ((-20, -54), (190, 40), ui.TR),
             "YoungLengthLabel": ((20, -150), (200, 30), ui.TL), "YoungLengthValue": ((-20, -150), (80, 30), ui.TR),
             "YoungLength": ((0, -190), (360, 26), ui.T), "YoungRadiusLabel": ((20, -230), (200, 30), ui.TL),
             "YoungRadiusValue": ((-20, -230), (80, 30), ui.TR), "YoungRadius": ((0, -270), (360, 26), ui.T),
             "YoungEffectiveMass": ((20, -312), (360, 34), ui.TL), "YoungAverage": ((20, -350), (380, 34), ui.TL),
             "ScrewInset": ((0, -392), (300, 80), ui.T), "ScaleInset": ((0, -392), (300, 80), ui.T),
             "SpheroInset": ((0, -392), (300, 80), ui.T), "YoungTableButton": ((0, 14), (300, 50), ui.B)}
    for i, b in enumerate(buttons):
        rects[b["name"]] = ((20 + 126 * i, -104), (120, 40), ui.TL)
    ui.lay(side, pinned(rects))
    ui.at(side, (24, -SIDE_TOP), (420, 560), ui.TL)
    return dict(side=side, drop=drop, length=length, radius=radius, mass=mass, avg=avg, table_btn=table_btn,
                insets=insets)


ys = young_screen()
y_table, y_row = questions.readings_table(NS, "YoungTable", "TableOfReadings", "TableEntry",
                                ["No.", "Load (kg)", "Loading (mm)", "Unloading (mm)", "Mean (mm)", "Y (x 10<sup>9</sup>)"],
                                (150, 0))
bind(ys["table_btn"], set_active(y_table, True))
y_first, y_last, y_last_watch = tour_cards(
    "Young", "Hang the hanger, measure the wire with the screw gauge and the scale, then load and unload the weights, "
             "levelling the frame after each.",
    "The table is complete. Press Done for the next experiment.", end_state="LevelAdjustedRemove2")
young_canvas = screens.canvas("YoungCanvas", [ys["side"], y_table, y_first, y_last], sorting=2)
inset_watch = O("YoungInsets", [])
inset_cls = {"ScrewInset": ("UpdateScrewGuageInset", "ScrewText", ["ScrewGaugeReading"]),
             "ScaleInset": ("UpdateScaleInset", "ScaleText", ["ScaleReading"]),
             "SpheroInset": ("UpdateSpherometerInset", "SpheroText",
                             ["LevelAdjustedAdd2", "LevelAdjustedAdd3", "LevelAdjustedAdd4", "LevelAdjustedRemove4",
                              "LevelAdjustedRemove3", "LevelAdjustedRemove2"])}
for p, values in ys["insets"]:
    cls, field, shows = inset_cls[p["name"]]
    p["components"].append({"type": NS + cls, field: [R(v, "Text") for v in values]})
    states(inset_watch, "DisableObjectOnState", ObjectToDisable=R(p), StateToDeactivate=STATE["ANIMATING"])
    for st in shows:
        states(inset_watch, "EnableObjectOnState", ObjectToEnable=R(p), StateToActivate=STATE[st])
young = O("YoungBench", [{"type": NS + "YoungsModulus", "InitialLength": R(ys["length"], "Slider"),
                          "InitialRadius": R(ys["radius"], "Slider"), "WireMaterial": R(ys["drop"], "Dropdown"),
                          "AvgResult": R(ys["avg"], "Text"), "EffectiveMass": R(ys["mass"], "Text"),
                          "FirstInstruction": R(y_first)}],
          [*young_parts, inset_watch, y_last_watch, young_canvas, y_row], active=False)
ys["drop"]["components"][1]["onValueChanged"] = [call(young, NS + "YoungsModulus", "ChangeDeltaIndex")]


# ---- the testing machine: compression and elongation of five specimens --------------------------------------

SPECIMEN_COLOURS = {"Iron": [0.45, 0.45, 0.48, 1], "Steel": [0.7, 0.72, 0.76, 1], "Aluminium": [0.82, 0.84, 0.86, 1],
                    "Copper": [0.78, 0.45, 0.25, 1], "Nickel": [0.62, 0.6, 0.52, 1], "Rubber": [0.15, 0.15, 0.15, 1],
                    "Glass": [0.75, 0.9, 0.95, 1]}


def testing_machine(prefix, specimens, start, end, elongation):
    """The testing machine on its bench: base, columns and the crosshead that presses (compression)
    or pulls (elongation) the specimen set between its platens; the specimens wait on the bench.
    `specimens`: (name, the state its setting announces). Its start lever announces `start`; the
    crosshead's run announces `end`, its return NULL."""
    machine_ref = O(prefix + "Machine")
    table = bench_room(prefix, prefix, 0.9, 1.0)
    frame = [apparatus.block(prefix + "MachineBase", (0, 0.25, 0), (0.7, 0.5, 0.5), [0.2, 0.35, 0.55, 1]),
             apparatus.rod(prefix + "ColumnLeft", (-0.25, 0.5, 0), (-0.25, 1.9, 0), 0.03, METAL),
             apparatus.rod(prefix + "ColumnRight", (0.25, 0.5, 0), (0.25, 1.9, 0), 0.03, METAL),
             apparatus.block(prefix + "TopBeam", (0, 1.92, 0), (0.7, 0.1, 0.2), [0.2, 0.35, 0.55, 1]),
             apparatus.block(prefix + "LowerPlaten", (0, 0.53, 0), (0.3, 0.06, 0.2), METAL)]
    rest = 1.2
    crosshead = apparatus.group(prefix + "Crosshead", (0, rest, 0), [
        apparatus.block(prefix + "CrossBeam", (0, 0, 0), (0.6, 0.08, 0.18), [0.85, 0.55, 0.1, 1]),
        apparatus.block(prefix + "UpperPlaten", (0, -0.07, 0), (0.3, 0.06, 0.2), METAL)])
    in_machine, on_bench, watchers = [], [], O(prefix + "Watchers", [])
    height = 0.3 if not elongation else 0.6
    for i, (name, sets) in enumerate(specimens):
        colour = SPECIMEN_COLOURS[name]
        spot = (0.5 + 0.16 * i, TABLE_TOP + 0.08, 0)
        seat = (0, 0.56 + height / 2, 0)
        part = clickable(prefix + name, ("cylinder", spot, (0.05, 0.08, 0.05), colour), ["NULL"], ["ANIMATING"], sets,
                         None, "ToMachine")
        part["components"][0]["AnimController"] = R(part, "Animator")
        part["components"].append(own_anim(prefix + name, "ToMachine", [
            move("", (0, spot), (0.5, (spot[0], 1.3, -0.2)), (1.1, (0, 1.3, -0.2)), (1.5, (0, 0.64, 0)))], 1.5))
        part["children"].append(text3d(prefix + name + "Label", name, (0, 0, -0.6), size=0.012, color=(0, 0, 0, 1)))
        states(watchers, "DisableObjectOnState", ObjectToDisable=R(part), StateToDeactivate=STATE[sets])
        held = apparatus.group(prefix + name + "InMachine", seat, [
            apparatus.prop(prefix + name + "Sample", "cylinder", (0, 0, 0), (0.06, height / 2, 0.06), colour)], active=False)
        states(watchers, "EnableObjectOnState", ObjectToEnable=R(held), StateToActivate=STATE[sets])
        states(watchers, "DisableObjectOnState", ObjectToDisable=R(held), StateToDeactivate=STATE[end])
        in_machine.append(held)
        on_bench.append(part)
    # The run squeezes (or stretches) whichever specimen is held, and the crosshead with it.
    squash = 0.55 if not elongation else 1.6
    run_curves = [move(prefix + "Crosshead", (0, (0, 0.56 + height + 0.1, 0)), (3, (0, 0.56 + height * squash + 0.1, 0)))]
    for held in in_machine:
        run_curves += [move(held["name"], (0, (0, 0.56 + height / 2, 0)), (3, (0, 0.56 + height * squash / 2, 0))),
                       scale(held["name"], (0, (1, 1, 1)), (3, (1, squash, 1)))]
    back = [move(prefix + "Crosshead", (0, (0, 0.56 + height * squash + 0.1, 0)), (1, (0, rest, 0)))]
    lever = clickable(prefix + "StartLever", ("cube", (0.38, 0.4, -0.2), (0.06, 0.16, 0.06), [0.8, 0.15, 0.1, 1]),
                      [sets for _, sets in specimens], ["ANIMATING"], start, machine_ref, "Press")
    body = apparatus.group(prefix + "Machine", (0, 0, 0), frame + [crosshead, lever] + in_machine, comps=[
        kit.anim(prefix + "Machine", [state("Press", 0.6, curves=[move(prefix + "Crosshead", (0, (0, rest, 0)),
                                                                          (0.6, (0, 0.56 + height + 0.1, 0)))]),
                                      state("Run", 3, curves=run_curves), state("Release", 1, curves=back)])])
    body["id"] = machine_ref["id"]
    runner = O(prefix + "Run", [{"type": NS + "ImpactingObject", "AnimationToPlay": "Run", "StateToActivate": STATE[start],
                                 "StateToSet": STATE[end], "AnimController": R(body, "Animator")},
                                {"type": NS + "ImpactingObject", "AnimationToPlay": "Release",
                                 "StateToActivate": STATE[end], "StateToSet": 0, "AnimController": R(body, "Animator")}])
    return table, body, on_bench, watchers, runner


def machine_screen(prefix, title, graph_class, name_field, question, options):
    """The machine's panel: the graph of the specimen set (its picture and name), the fast-forward
    button, the question after the last specimen and the tour's cards."""
    graph_name = ui.text(prefix + "GraphMaterial", "-", 26)
    graph_picture = O(prefix + "GraphPicture", [{"type": "Image", "color": [1, 1, 1, 1]}], ui=True)
    axes = [ui.text(prefix + "StressAxis", "Stress \u2191", 20), ui.text(prefix + "StrainAxis", "Strain \u2192", 20)]
    fast = ui.button(prefix + "FastForward", "Normal speed", size=22)
    side = ui.paint(O(prefix + "MachinePanel", [], [ui.text(prefix + "MachineTitle", title, 28),
                                                    label(prefix + "GraphCaption", "Specimen in the machine:", 22),
                                                    graph_name, graph_picture, *axes, fast], ui=True), ui.PANEL)
    ui.lay(side, pinned({prefix + "MachineTitle": ((0, -10), (400, 40), ui.T),
                         prefix + "GraphCaption": ((20, -60), (380, 30), ui.TL),
                         prefix + "GraphMaterial": ((0, -96), (380, 40), ui.T),
                         prefix + "GraphPicture": ((0, -146), (300, 200), ui.T),
                         prefix + "StressAxis": ((20, -146), (150, 30), ui.TL),
                         prefix + "StrainAxis": ((-20, -350), (150, 30), ui.TR),
                         prefix + "FastForward": ((0, 14), (260, 50), ui.B)}))
    ui.at(side, (24, -SIDE_TOP), (420, 470), ui.TL)
    # The slots are named for the compression set; the elongation set holds rubber and glass in
    # the steel and nickel slots.
    curves = ["Iron", "Rubber", "Copper", "Glass", "Aluminium"] if prefix == "Elongation" else \
        ["Iron", "Steel", "Copper", "Nickel", "Aluminium"]
    slots = ["ironGraph", "steelGraph", "copperGraph", "nikelGraph", "alumGraph"]
    side["components"].append({"type": NS + graph_class, "graphParent": R(graph_picture),
                               name_field: R(graph_name, "Text"),
                               **{slot: {"asset": "sprites/Elasticity/%sGraph.png" % m} for slot, m in zip(slots, curves)}})
    quiz = questions.ordering_question(
        NS, "ElongationFinalQuestionController" if prefix == "Elongation" else "CraneFinalQuestionController",
        prefix + "Question", question, options, list(range(len(options))))
    quiz["components"].append({"type": NS + "SetStateOnDeactivate", "StateToSet": STATE["TempState"]})
    first, last, last_watch = tour_cards(
        prefix, "Click a specimen to set it in the machine, then the red lever to run the test.",
        "Every specimen is tested. Press Done for the next experiment.", end_state="TempState")
    canvas = screens.canvas(prefix + "Canvas", [side, quiz, first, last], sorting=2)
    return dict(canvas=canvas, fast=fast, quiz=quiz, first=first, last_watch=last_watch)


def machine_bench(prefix, specimens, start, end, elongation, title, graph_class, name_field, question, options):
    table, machine_obj, on_bench, watchers, runner = testing_machine(prefix, specimens, start, end, elongation)
    sc = machine_screen(prefix, title, graph_class, name_field, question, options)
    bench = O(prefix + "Bench", [{"type": NS + "ElongationHandler", "specimen": [R(p) for p in on_bench],
                                  "firstQuiz": R(sc["quiz"]), "fastForward": R(sc["fast"], "Button"),
                                  "FirstInstruction": R(sc["first"])}],
              [*table, machine_obj, *on_bench, watchers, runner, sc["last_watch"], sc["canvas"]], active=False)
    bind(sc["fast"], call(bench, NS + "ElongationHandler", "NormalSpeed"))
    return bench


compression = machine_bench("Compression", [("Iron", "IronSet"), ("Steel", "SteelSet"), ("Aluminium", "AlumSet"),
                                            ("Copper", "CopperSet"), ("Nickel", "NikelSet")],
                            "StartCompression", "CompressionEnd", False, "Compression", "GraphHandler", "MaterialName",
                            "Order the specimens from the most to the least squeezed under the same load:",
                            ["Aluminium", "Copper", "Iron", "Nickel"])
elongation = machine_bench("Elongation", [("Iron", "ElongationIronSet"), ("Rubber", "ElongationSteelSet"),
                                          ("Aluminium", "ElongationAlumSet"), ("Copper", "ElongationCopperSet"),
                                          ("Glass", "ElongationNikelSet")],
                           "ElongationStart", "ElongationEnd", True, "Elongation", "GraphHandlerElongation",
                           "MaterialText", "Order the specimens from the least to the most stretched before they break:",
                           ["Glass", "Iron", "Copper", "Aluminium"])


# ---- the frame: tabs, reset, tour, camera -------------------------------------------------------------------

# The crane benches' views, and the lab's own before an experiment is chosen.
VIEWS = {"Front": ((0.3, 2.6, -8.0), (5, 0, 0)), "Left": ((-7, 2.6, 0), (15, 90, 0)),
         "Right": ((8, 2.6, 0), (15, -90, 0)), "Top": ((0.5, 11, 0), (88, 0, 0))}


def activity(name, bench, front, target_pos, views=None):
    """An experiment under "Main": its camera poses (child 0), its orbit target (child 1, "target")
    and its bench template (among the templates)."""
    poses = dict(VIEWS, Front=front, **(views or {}))
    holder = O(name + "Poses", [], [O(v + "Pos", pos=p, rot=r) for v, (p, r) in poses.items()], active=False)
    act = shell.experiment(name, bench, [], None)
    act["children"] = [holder, O("target", pos=target_pos, active=False)]
    return act


shell = labframe.Shell(NS, "Load wires, blocks and specimens and measure how they stretch, shear and compress: "
                           "stress, strain and the moduli of elasticity.", ((120, -110), (560, 180), ui.T),
                       title="Elasticity", rects={"TabBar": ((480, -20), (960, 60), ui.TL, ui.TL)})
# The pause button's child 0 is the notice the lab shows when it pauses itself after a quiet spell.
shell.pause["children"].insert(0, ui.note("PausedNotice", "Paused: press Pause to go on",
                                          ((0, -64), (300, 44), ui.T, ui.T), 20))
# Before an experiment is chosen the room is empty: under the title (which goes when one opens) the
# student is told where to choose one. The tour, which leads there itself, takes it down.
find(shell.canvas, "ScreenTitle")["children"] = [ui.at(ui.note(
    "ChooseHint", "Choose an experiment on the tab bar above to begin.", size=24, active=True),
    (0, -70), (300, 100), ui.TL)]
shell.templates([tensile, shearing, young, compression, elongation])
manager = shell.manager(labConfigJson=json.dumps({"levels": 2, "mainTabs": [
    dict({"name": g}, **({"subTabs": [{"name": n} for n in subs]} if subs else {})) for g, subs in TABS.items()]}))
experiments = [activity(TENSILE, tensile, VIEWS["Front"], (0.5, 2.0, 0)),
               activity(SHEARING, shearing, VIEWS["Front"], (0.5, 2.0, 0)),
               # Back far enough that the rigid support's beam stands whole under the tab bar.
               activity(YOUNG, young, ((0.35, 1.5, -2.4), (5, 0, 0)), (0.3, 1.2, 0),
                        {"Left": ((-2.2, 1.5, 0), (10, 90, 0)), "Right": ((2.6, 1.5, 0), (10, -90, 0)),
                         "Top": ((0.3, 4.0, 0), (88, 0, 0))}),
               *[activity(n, b, ((0.35, 1.25, -2.3), (6, 0, 0)), (0.35, 1.0, 0),
                          {"Left": ((-2.2, 1.3, 0), (10, 90, 0)), "Right": ((2.8, 1.3, 0), (10, -90, 0)),
                           "Top": ((0.4, 3.8, 0), (88, 0, 0))}) for n, b in ((COMPRESSION, compression),
                                                                           (ELONGATION, elongation))]]
controller = labframe.controller(NS, manager, experiments, name="Main")

# The lab's default camera poses and orbit target, by the names its experiments and tour look for
# ("CameraPositions" with "FrontPos" ..., "target"): each experiment hides them and shows its own.
default_target = O("target", pos=(0.5, 2.0, 0))
default_poses = O("CameraPositions", [], [O(v + "Pos", pos=p, rot=r) for v, (p, r) in VIEWS.items()])
main_cam = camera.main(*VIEWS["Front"], outline=True, comps=[
    {"type": NS + "MouseMovement", "target": R(default_target), "cameraZoomInOutSlider": R(shell.zoom_slider, "Slider")}])
switch_views = camera.switch(O("CameraSwitch"), NS, dict(zip(camera.VIEWS, default_poses["children"])),
                             shell.view_buttons, main_cam, caption=find(shell.views, "CameraViewCaption"))
tour_obj = tour.script(O("InstructionMode"), NS, shell.tour_btn, shell.exit_tour, shell.banner, shell.objective,
                       shell.lesson, nexts=[shell.objective_next], ui_manager=manager)
tour_obj["components"][0].update(defaultCamPositions=R(default_poses), defaultTarget=R(default_target))
scene = {"objects": [O("EventManager", [{"type": NS + "EventManager"}]), main_cam, default_target, default_poses,
                     camera.sun(), manager, shell.canvas, controller, switch_views,
                     O("MouseCursor", [{"type": NS + "MouseCursor"}]), tour_obj, shell.templates_,
                     screens.event_system()]}
write_json(out_path(__file__, "Elasticity.json"), scene)
