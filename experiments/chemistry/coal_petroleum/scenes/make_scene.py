#!/usr/bin/env python3
"""Writes coal_petroleum.json, the coal and petroleum lab: the tab "Coal" with "Formation of Coal"
(a forest landscape in cross-section on the table, buried by disasters until its dead plants are
coal) and "Destructive Distillation of Coal" (coal heated in a test tube over a burner, its
products collected and the coal gas tested with a candle), and the tab "Petroleum and Natural gas"
(a sea floor in cross-section where dead organisms become petroleum and natural gas). The activity
title sits at child path 0, 1, 3, 0, 0 under the frame's "UIManager"; the camera lesson and the tour
lead through the three experiments. Laid out against 1920 x 1080.
"""
from scenes import apparatus, chembench, emitters, geometry, kit, labframe, livestock, out_path, ui, viewpoints
from scenes import write_json
from scenes.animators import state
from scenes.core import O, R, bind, call
from scenes.curves import colour, held, move, scale, show, turn
from scenes.tiles import tile

NS = "coal_petroleum."
FORMATION, DISTILLATION, PETROLEUM = "Formation of Coal", "Destructive Distillation of Coal", "Petroleum and Natural gas"

WIDTH, DEPTH = 1.8, 0.6        # the landscapes' cross-section on the table
BASE = 0.08                    # the bedrock's top
# What one cycle of the story deposits, its seam and its soil, and the formation's bedrock: thin
# enough that the ten cycles' stack and its forest stay below the timeline's panel.
LAYER, SEAM = 0.02, 0.008
F_BASE = 0.04
GREEN, DARK_GREEN, AUTUMN, BARE = (0.2, 0.55, 0.2, 1), (0.12, 0.4, 0.14, 1), (0.85, 0.5, 0.12, 1), (0.45, 0.32, 0.2, 1)
SOIL, PEAT, COAL = (0.55, 0.4, 0.24, 1), (0.36, 0.3, 0.12, 1), (0.07, 0.07, 0.07, 1)
ROCK, SAND, WATER = (0.46, 0.44, 0.42, 1), (0.86, 0.76, 0.52, 1), (0.3, 0.55, 0.85, 0.45)
TRUNK, BURNT = (0.4, 0.26, 0.14, 1), (0.1, 0.08, 0.06, 1)


def cone_prop(name, label, pos, radius, top, height, color):
    """A cone standing on its base (a volcano, a crater's cap)."""
    mesh = geometry.revolve([(0, 0), (radius, 0), (top, height), (0, height)], 32).outward().moved(offset=pos)
    return apparatus.shaped(name, mesh, label, (pos[0], pos[1] + height / 2, pos[2]),
                            (2 * radius, height / 2, 2 * radius), color)


def tree(name, x, z, crown=GREEN, lying=False):
    """A tree standing on the ground at (x, z): its trunk and its round crown (`Crown`)."""
    if lying:  # felled by the earthquake or the flood, along the ground
        return apparatus.group(name, (x, 0.012, z), [
            apparatus.prop("Trunk", "cylinder", (0, 0, 0), (0.022, 0.05, 0.022), TRUNK, (0, 0, 90)),
            apparatus.prop("Crown", "sphere", (0.09, 0.01, 0), (0.1, 0.06, 0.08), PEAT)])
    return apparatus.group(name, (x, 0, z), [
        apparatus.prop("Trunk", "cylinder", (0, 0.05, 0), (0.02, 0.05, 0.02), TRUNK),
        apparatus.prop("Crown", "sphere", (0, 0.13, 0), (0.1, 0.1, 0.1), crown)])


TREE_AT = [(-0.78 + 0.13 * i, -0.12 if i % 2 else 0.1) for i in range(10)]  # left of the volcano


def particles(name, pos, color, rate=14, size=0.03, speed=0.15, life=1.2, radius=0.05, angle=20, play=False,
              active=True):
    return O(name, [emitters.particles(color, size, life, speed, rate, (angle, radius), playOnAwake=play)], pos=pos,
             active=active)


def layer_curves(prefix, t0, t1, length, base, thick, color_from, color_to):
    """A layer that is deposited between t0 and t1 (normalised): it grows from nothing to `thick`
    on top of `base` (its bottom stays where it is) and changes colour until the story's end."""
    def at(t):
        return t * length
    return [show(prefix, (0, False), (at(t0), True)),
            move(prefix, (0, (0, base, 0)), (at(t0), (0, base, 0)), (at(t1), (0, base + thick / 2, 0)), smooth=False),
            scale(prefix, (0, (WIDTH, 0.0005, DEPTH)), (at(t0), (WIDTH, 0.0005, DEPTH)), (at(t1), (WIDTH, thick, DEPTH)),
                  smooth=False),
            colour(prefix, (0, color_from), (at(t0), color_from), (length, color_to))]


# ---- the frame ----------------------------------------------------------------------------------
shell = labframe.Shell(NS, "Learn how coal, petroleum and natural gas formed from living things millions of years "
                           "ago, and what heating coal without air gives. Choose a tab above to begin.",
                       # Under the timeline's panel, whose "Stages" and "Disasters" it covered.
                       ((24, -330), (360, 210), ui.TL), objective_lines=130, extra=[], labels=False)

# The activity title: child path 0, 1, 3, 0, 0 under the frame's object (a canvas of its own).
# Before a tab is chosen the bar names the lab; each experiment writes its own stage there.
title_text = ui.fill(ui.text("TitleText", "Coal and Petroleum", size=30, color=ui.WHITE))
title_card = ui.paint(O("TitleCard", [], [ui.fill(O("TitleRow", [], [title_text], ui=True))], ui=True), ui.NAVY)
title_bar = O("TitleBar", [], [O("TitleLeft", ui=True), O("TitleMid", ui=True), O("TitleRight", ui=True),
                               title_card], ui=True)
title_canvas = ui.canvas("TitleCanvas", [O("TitleSpacer", ui=True), ui.fill(title_bar)], sorting=0)
ui.lay(title_canvas, {"TitleBar/TitleCard": ((0, -96), (980, 50), ui.T, ui.T)})


def gauge(name, caption, where):
    """A round gauge: its face, its caption and its needle (turned about z from straight up)."""
    needle = ui.rect(ui.paint(O(name + "Needle", ui=True), (0.75, 0.12, 0.1, 1)), (0, 0), (8, 56), ui.C, (0.5, 0.08))
    face = ui.paint(O(name + "Face", [], [needle], ui=True), (0.95, 0.95, 0.9, 1))
    g = ui.paint(O(name, [], [
        ui.rect(face, (0, 16), (130, 130), ui.C, ui.C),
        ui.rect(ui.text(name + "Caption", caption, size=20), (0, 6), (-8, 30), (0, 0), (0.5, 0), (1, 0)),
        ui.rect(ui.paint(O(name + "Hub", ui=True), (0.2, 0.2, 0.25, 1)), (0, 16), (14, 14), ui.C, ui.C)], ui=True),
        ui.PANEL)
    return ui.at(g, *where), needle


def timeline(name, hi, whole, back, back_height):
    """The timeline slider the story moves (the student does not drag it), and the top of its panel:
    the light card behind its controls, the slider and its caption."""
    s = ui.slider(name, 0, hi, 0, whole=whole, handle=False)
    s["components"][0]["interactable"] = False
    return s, [backdrop(back, -140, back_height), ui.at(s, (0, -160), (1000, 22), ui.T),
               ui.at(ui.text(name + "Caption", "Timeline", size=20, color=ui.INK), (-580, -160), (140, 30), ui.T)]


def backdrop(name, top, height):
    """The light card behind a block of the activity's controls, so that their captions read over
    the bench; it takes no clicks."""
    b = ui.at(ui.paint(O(name, ui=True), ui.PANEL), (0, top), (1380, height), ui.T)
    b["components"][0]["raycastTarget"] = False
    return b


# ---- Formation of Coal --------------------------------------------------------------------------
SEASON_LEN, STORY_LEN = 20, 10
layers, ground_curves = [], []
for k in range(10):
    t0, t1 = k / 10, (k + 1) / 10
    base = F_BASE + LAYER * k
    seam, soil = "Seam%d" % k, "Soil%d" % k
    layers += [apparatus.prop(seam, "cube", (0, base, 0), (WIDTH, 0.0005, DEPTH), PEAT, active=False),
               apparatus.prop(soil, "cube", (0, base + SEAM, 0), (WIDTH, 0.0005, DEPTH), SOIL, active=False)]
    ground_curves += layer_curves(seam, t0, t0 + 0.35 * (t1 - t0), STORY_LEN, base, SEAM, PEAT, COAL)
    ground_curves += layer_curves(soil, t0 + 0.35 * (t1 - t0), t1, STORY_LEN, base + SEAM, LAYER - SEAM, SOIL, ROCK)
f_ground = O("Ground", [kit.anim("Ground", [state("Ground", STORY_LEN, curves=ground_curves)], idle=False)], layers)

season_trees = [tree("Tree%d" % i, x, z) for i, (x, z) in enumerate(TREE_AT)]
season_curves = [c for i in range(len(TREE_AT)) for c in (
    colour("Tree%d/Crown" % i, (0, GREEN), (5, DARK_GREEN), (10, AUTUMN), (14, BARE), (18, GREEN), (20, GREEN)),
    scale("Tree%d/Crown" % i, (0, (0.1, 0.1, 0.1)), (10, (0.1, 0.1, 0.1)), (14, (0.06, 0.07, 0.06)),
          (18, (0.1, 0.1, 0.1))))]
f_season = apparatus.group("SeasonForest", (0, 0.04, 0), season_trees, comps=[
    kit.anim("SeasonChange", [state("Season_Change", SEASON_LEN, curves=season_curves)], idle=False)])

f_crack = apparatus.prop("Crack", "cube", (0, 0.004, 0), (0.001, 0.006, DEPTH * 0.9), (0.05, 0.04, 0.03, 1))
surface = apparatus.prop("Surface", "cube", (0, 0.0, 0), (WIDTH, 0.002, DEPTH), (0.42, 0.5, 0.25, 1))
surface["components"][0]["material"]["floats"] = {"_Crack": 0}
f_water = apparatus.prop("FloodWater", "cube", (0, -0.12, 0), (WIDTH - 0.01, 0.2, DEPTH - 0.01), WATER)
standing = apparatus.group("Forest", (0, 0, 0), [tree("Tree%d" % i, x, z) for i, (x, z) in enumerate(TREE_AT)])
f_tree_parent = apparatus.group("Treeparent", (0, 0, 0), [])
f_dust = [particles("Dust%d" % i, (-0.8 + 0.12 * i, 0.02, 0.12 * (i % 3 - 1)), (0.6, 0.52, 0.4, 0.8), rate=20,
                  size=0.025, speed=0.2, life=0.8) for i in range(12)]
f_disaster = apparatus.group("DisasterGround", (0, 0.041, 0), [
    apparatus.group("SurfaceHolder", (0, 0, 0), [surface, f_crack]), f_water, standing, f_tree_parent,
    apparatus.group("DustHolder", (0, 0, 0), f_dust)], active=False)
# Flood_Earthquake's children: 0 the surface (with the crack), 1 the water, 2 the forest.
f_felled = apparatus.group("FelledForest", (0, 0, 0), [tree("Log%d" % i, x - 0.05, z, lying=True)
                                                     for i, (x, z) in enumerate(TREE_AT)], active=False)

# The volcano at the right end: the cone, its cap (hidden while it erupts), the lava down its
# side and the forest it burns; smoke and fire from its crater.
burnt = [tree("Tree%d" % i, x, z) for i, (x, z) in enumerate(TREE_AT)]
burn_curves = [colour("BurntForest/Tree%d/Crown" % i, (0, GREEN), (1, BURNT)) for i in range(len(TREE_AT))]
lava = apparatus.prop("Lava", "capsule", (0.62, 0.12, -0.1), (0.03, 0.001, 0.03), (1, 0.35, 0.05, 1), (0, 0, 40))
lava_curves = [scale("Lava", (0, (0.03, 0.001, 0.03)), (1, (0.05, 0.16, 0.05))),
               move("Lava", (0, (0.66, 0.2, -0.1)), (1, (0.56, 0.1, -0.1)))]
f_smoke = [particles("Smoke%d" % i, (0.7, 0.26, 0), (0.3, 0.3, 0.3, 0.8), rate=25, size=0.05, speed=0.25, life=1.5,
                   radius=0.02) for i in range(2)]
f_fire = [particles("Fire%d" % i, (0.7, 0.25, 0), (1, 0.45, 0.1, 0.9), rate=30, size=0.03, speed=0.35, life=0.6,
                  radius=0.02) for i in range(2)]
volcano_anim = kit.anim("Volcano", [state("Burn", 1, curves=burn_curves)], idle="New State",
                        layers=[{"name": "Lava Layer", "states": [state("Idle"), state("Lava", 1, curves=lava_curves)]}])
f_volcano = apparatus.group("Volcano", (0, 0.041, 0), [
    cone_prop("Cone", "volcano-cone", (0.7, 0, 0), 0.2, 0.035, 0.26, (0.42, 0.3, 0.22, 1)),
    cone_prop("Cap", "volcano-cap", (0.7, 0.255, 0), 0.036, 0.0, 0.02, (0.85, 0.85, 0.85, 1)),
    lava, apparatus.group("BurntForest", (0, 0, 0), burnt), *f_smoke, *f_fire], active=False, comps=[volcano_anim])

topsoil = apparatus.prop("Topsoil", "cube", (0, 0.02, 0), (WIDTH, 0.04, DEPTH), (0.36, 0.46, 0.2, 1))
f_terrain = apparatus.group("Terrain", (0, F_BASE, 0), [topsoil, f_season, f_disaster, f_volcano], comps=[
    kit.anim("Terrain", [state("Up", STORY_LEN, curves=[
        move("", (0, (0, F_BASE, 0)), (STORY_LEN, (0, F_BASE + 10 * LAYER, 0)), smooth=False)])], idle=False)])
bedrock = apparatus.prop("Bedrock", "cube", (0, F_BASE / 2, 0), (WIDTH, F_BASE, DEPTH), ROCK)
# The diorama stands on its plinth, the plinth on the table (the bench raised by the plinth's height): a
# plinth sunk into the table top showed only where its face and the table's fought, a thin dark patch.
PLINTH = 0.012
stand = apparatus.prop("DioramaBase", "cube", (0, -PLINTH / 2, 0), (WIDTH + 0.06, PLINTH, DEPTH + 0.06), (0.3, 0.3, 0.32, 1))
formation = apparatus.group("FormationBench", (0, PLINTH, 0.1), [stand, bedrock, f_ground, f_terrain, f_felled],
                            active=False)

f_slider, f_timeline = timeline("CoalTimeline", 200, False, "TimelineBack", 180)
f_milestones = [ui.button(str(k), str(k), size=20) for k in range(10)]
f_disasters = [ui.button(n, c, size=22) for n, c in (("Earthquake", "Earthquake"), ("Volcano", "Volcano"),
                                                      ("Flood", "Flood"), ("Finished", "Finish"))]
f_temp, f_temp_needle = gauge("CoalTemperature", "Temperature", ((-206, 40), (170, 190), ui.BR))
f_press, f_press_needle = gauge("CoalPressure", "Pressure", ((-24, 40), (170, 190), ui.BR))
formation_panel = ui.fill(O("FormationPanel", [], [
    *f_timeline,
    ui.at(ui.text("StageCaption", "Stages", size=20), (-580, -206), (140, 30), ui.T),
    *[ui.at(b, (-500 + 100 * (k + 1) - 50, -206), (60, 40), ui.T) for k, b in enumerate(f_milestones)],
    ui.at(ui.text("DisasterCaption", "Natural disasters", size=20), (-580, -262), (180, 30), ui.T),
    *[ui.at(b, (-300 + 200 * i, -262), (180, 48), ui.T) for i, b in enumerate(f_disasters)],
    f_temp, f_press], active=False, ui=True))
for b in f_milestones:
    b["components"].append({"type": NS + "Slider_milestone_button", "milstonebutton": R(b, "Button")})
for b in f_disasters:
    b["components"].append({"type": NS + "DisasterButton", "ButtonOnclick": R(b, "Button")})
f_slider["components"].append({"type": NS + "Slider_Scrubber"})

INFO_TEXTS = [
    "Millions of years ago dense forests covered the earth. Click anywhere to watch the seasons change.",
    "Year after year the seasons change: watch the trees and the timeline slider.",
    "At the end of each cycle of seasons a natural disaster is due: press its button when it lights up.",
    "Earthquakes, volcanic eruptions and floods buried the forests under soil, layer after layer.",
    "Buried under the soil, the dead plants are cut off from air, so they do not rot away.",
    "Every new layer presses on the ones below: see the temperature and pressure gauges rise.",
    "Press Finish to let the remaining millions of years pass quickly.",
    "Deep down, heat and pressure slowly turn the dead plants into peat, then lignite, then coal.",
    "This slow change of dead vegetation into coal is called carbonisation. Click anywhere to go on.",
]
info_cards = [ui.at(tile("InfoText%d" % i, said, ui.YELLOW, 24, inset=12, active=False), (0, -330), (900, 100), ui.T)
              for i, said in enumerate(INFO_TEXTS)]
formation_panel["children"] += info_cards

formation["components"] += [
    {"type": NS + "FOC_Controller", "SeassonChange": R(f_season), "Ground": R(f_ground), "Terrain": R(f_terrain),
     "milestones": [R(b, "Button") for b in f_milestones], "Finished": R(f_disasters[3], "Button"),
     "panel": R(formation_panel)},
    {"type": NS + "SliderController", "slider": R(f_slider, "Slider"), "compasstempneedle": R(f_temp_needle),
     "compasspress": R(f_press_needle)},
    {"type": NS + "DisasterEvent", "Flood_Earthquake": R(f_disaster), "crackMark": R(f_crack), "Volcano": R(f_volcano),
     "Treedestroyprefab": R(f_felled), "Treeparent": R(f_tree_parent),
     "dustparticle": [R(d, "ParticleSystem") for d in f_dust],
     "moutainparticles": [R(s, "ParticleSystem") for s in f_smoke],
     "volcanootherparticles": [R(s, "ParticleSystem") for s in f_fire],
     "Floodwater": R(f_water), "floodHigh": 0.09, "floodLow": -0.12},
    {"type": NS + "InfoTextController", "Sequence": [R(c) for c in info_cards]}]
formation["components"][0]["sliderController"] = R(formation, NS + "SliderController")

# ---- Destructive Distillation of Coal -------------------------------------------------------------
GLASS = apparatus.GLASS_WALL
TUBE_AT, TUBE_TILT = (-0.28, 0.26, 0), -100   # the hard-glass tube in the clamp, its mouth a little down
COLLECT_AT = (0.3, 0.0, 0)                    # the beaker of cold water with the collecting tube


def Part(name, triggers, states, kids=(), events=None, extra=(), pos=(0, 0, 0)):
    p = kit.part(NS, name, triggers, states, kids=kids, events=events, extra=extra)
    p["transform"] = {"position": list(pos)}
    return p


coal_in_tube = apparatus.prop("CoalInTube", "capsule", (0, 0.05, 0), (0.03, 0.035, 0.03), COAL, active=False)
coal_in_tube["components"].append({"type": NS + "coketibe"})
hard_tube = apparatus.test_tube("HardTube", TUBE_AT, length=0.16, radius=0.02, tilt=TUBE_TILT)
hard_tube["children"].append(coal_in_tube)
fumes1 = particles("Fumes", (0, 0.1, 0), (0.9, 0.85, 0.6, 0.6), rate=10, size=0.02, speed=0.05, life=1.0,
                   radius=0.01, angle=10, active=False)
hard_tube["children"].append(fumes1)
stand = apparatus.stand_and_clamp("Stand", (-0.52, 0, 0.02), height=0.45, clamp_at=0.26, reach=0.26)

# The burner under the coal: its click lights it (the flame grows, Burneronanim) and brings the
# flame slider. The part is the burner's barrel; foot, collar and flame sit in its scaled space.
flame = O("Flame", [{"type": "MeshRenderer", "material": {"floats": {"_Flame_Size": 0}}}], active=False)
apparatus.look(flame, "capsule", (0, 1.86, 0), (1.1, 0.86, 1.1), apparatus.FLAME)
burner_part = Part("Burner", ["on"], [state("on", 1, [(0.9, "Burneronanim")],
                                           curves=[show("Flame", (0, True)),
                                                   scale("Flame", (0, (0.2, 0.2, 0.2)), (1, (1.1, 0.86, 1.1)))]),
                                     state("Default", 0.2, curves=[show("Flame", (0, False))])],
                   kids=[flame], extra=[{"type": NS + "Burneron"}])
apparatus.look(burner_part, "cylinder", (-0.2, 0.07, 0), (0.045, 0.07, 0.045), apparatus.BRASS)
apparatus.dress(burner_part, "burner")

# The coal jar: carried over the tube's mouth and tipped; the coal is in the tube at its end.
jar_rest, jar_over = (-0.6, 0.05, -0.25), (-0.15, 0.39, -0.05)
coal_jar = Part("CoalJar", ["coal"], [state("coal", 1.6, [(1.2, "oncoal")],
                                            curves=held(jar_rest, jar_over, (0.7, 1.2, 1.6), (0, 0, 70)))],
    kids=[apparatus.prop("JarCoal", "cylinder", (0, -0.4, 0), (0.86, 0.56, 0.86), COAL)])
apparatus.look(coal_jar, "cylinder", jar_rest, (0.07, 0.05, 0.07), (0.85, 0.9, 0.95, 0.45))

# The beaker of cold water round the collecting tube: the jug pours the water in.
beaker = apparatus.beaker("ColdBath", COLLECT_AT, height=0.16, radius=0.08, liquid=0)
bath_water = apparatus.prop("BathWater", "cylinder", (COLLECT_AT[0], 0.06, 0), (0.15, 0.06, 0.15), WATER,
                            active=False)
collect = apparatus.test_tube("CollectingTube", (COLLECT_AT[0], 0.02, 0), length=0.16, radius=0.02)
tar = apparatus.prop("CoalTar", "cylinder", (COLLECT_AT[0], 0.035, 0), (0.034, 0.02, 0.034), (0.12, 0.08, 0.05, 1),
                     active=False)
tar["components"].append(kit.anim("Tar", [state("Tar", 3, curves=[
    scale("", (0, (0.034, 0.001, 0.034)), (3, (0.034, 0.02, 0.034))),
    move("", (0, (COLLECT_AT[0], 0.022, 0)), (3, (COLLECT_AT[0], 0.04, 0)))])], idle=False))
jug_rest, jug_over = (0.62, 0.07, -0.2), (0.42, 0.29, -0.02)
jug = Part("WaterJug", ["water"], [state("water", 2, [(0.6, "onwater"), (0.6, "startliquidfill")],
                                         curves=held(jug_rest, jug_over, (0.6, 1.6, 2), (0, 0, 60)))],
    kids=[apparatus.prop("JugWater", "cylinder", (0, -0.3, 0), (0.88, 0.64, 0.88), WATER)])
apparatus.look(jug, "cylinder", jug_rest, (0.08, 0.07, 0.08), (0.85, 0.9, 0.95, 0.45))
jug["components"].append({"type": NS + "Coalandwateronoff", "testtubewater": R(bath_water),
                          "liquid1": R(bath_water, "MeshRenderer")})
coal_jar["components"].append({"type": NS + "Coalandwateronoff", "testubecoal": R(coal_in_tube)})

# The delivery tube: lying loose on the table until it is joined from the tube's mouth into the
# collecting tube, with the gas jet rising from the collecting tube's cork.
mouth = (TUBE_AT[0] + 0.18, TUBE_AT[1] - 0.03, 0)
joined = [apparatus.tube("DeliveryPipe", [mouth, (0.05, 0.24, 0), (COLLECT_AT[0], 0.24, 0),
                                          (COLLECT_AT[0], 0.08, 0)], 0.006, GLASS, active=False),
          apparatus.tube("GasJet", [(COLLECT_AT[0] + 0.012, 0.2, 0), (COLLECT_AT[0] + 0.09, 0.2, 0),
                                    (COLLECT_AT[0] + 0.09, 0.3, 0)], 0.005, GLASS, active=False),
          apparatus.prop("Cork", "cylinder", (COLLECT_AT[0], 0.19, 0), (0.044, 0.012, 0.044), (0.6, 0.45, 0.3, 1),
                         active=False)]
# The loose tube lying on the table is the part; joined, it gives way to the bent pipe.
loose_at, joined_at = (0.1, 0.008, -0.3), (0.1, 0.24, 0)
delivery = Part("DeliveryTube", ["Conical_Flask"], [state("Conical_Flask", 1.2, curves=[
    move("", (0, loose_at), (1.2, joined_at))])])
apparatus.look(delivery, "cylinder", loose_at, (0.012, 0.15, 0.012), GLASS, (0, 0, 90))

# The products: fumes in the tube, in the delivery pipe and at the jet; drops and bubbles in the
# collecting tube; the candle that tests the gas at the jet.
fumes2 = particles("PipeFumes", (0.05, 0.24, 0), (0.85, 0.82, 0.7, 0.5), rate=10, size=0.018, speed=0.04,
                   life=1.0, radius=0.01, angle=40, active=False)
gas = particles("CoalGasOut", (COLLECT_AT[0] + 0.09, 0.31, 0), (0.8, 0.8, 0.85, 0.6), rate=10, size=0.02,
                speed=0.1, life=1.0, radius=0.005, angle=10, active=False)
drops = apparatus.group("WaterDrops", (COLLECT_AT[0], 0.12, 0), [
    apparatus.prop("Drop%d" % i, "sphere", (0.012 * (i - 1), -0.02 * i, -0.014), (0.008, 0.01, 0.008), WATER)
    for i in range(3)], active=False)
bubble = apparatus.prop("Bubble", "sphere", (0, 0, 0), (0.008, 0.008, 0.008), (1, 1, 1, 0.7), active=False)
bubble["components"].append({"type": NS + "BubbleScript", "lifetime": 0.5, "riseSpeed": 0.08})
bubbles = apparatus.group("Bubbles", (COLLECT_AT[0], 0.04, 0), [
    O("BubbleSource", [{"type": NS + "bubbleRelease", "bubble": R(bubble), "minRandomRange": 0.3,
                        "maxRandomRange": 0.8}]), bubble], active=False)
candle_rest = (0.62, 0, 0.12)
candle = O("Candle", [{"type": NS + "interactionoflamp", "animationTrigger": "Test"},
                      {"type": "CapsuleCollider", "radius": 0.04, "height": 0.22, "center": [0, 0.08, 0],
                       "enabled": False},
                      {"type": NS + "Candleon"},
                      kit.anim("Candle", [state("default", 0.1), state("Test", 1.5, [(1.5, "candleonstand")],
                                                                       curves=[move("", (0, candle_rest),
                                                                                    (1.5, (0.45, 0.12, 0)))])],
                               idle="New State",
                               layers=[{"name": "Gas Flame", "states": [
                                   state("Idle", 0.1, curves=[show("GasFlame", (0, False))]),
                                   state("Flame", 0.5, curves=[show("GasFlame", (0, True)),
                                                               scale("GasFlame", (0, (0.02, 0.03, 0.02)),
                                                                     (0.5, (0.04, 0.06, 0.04)))])]}])],
           [apparatus.prop("Wax", "cylinder", (0, 0.06, 0), (0.035, 0.06, 0.035), (0.96, 0.94, 0.86, 1)),
            apparatus.prop("Lamp", "capsule", (0, 0.14, 0), (0.015, 0.02, 0.015), apparatus.FLAME),
            apparatus.prop("GasFlame", "capsule", (-0.06, 0.22, 0), (0.03, 0.05, 0.03), (0.3, 0.5, 1, 0.8),
                           active=False)], pos=candle_rest)
distillation = apparatus.group("DistillationBench", (0, 0, 0), [
    stand, hard_tube, burner_part, coal_jar, beaker, bath_water, collect, tar, jug, *joined, delivery,
    fumes2, gas, drops, bubbles, candle], active=False)
d = dict(coal=coal_in_tube, water=bath_water, joined=joined, loose=delivery, fumes=[fumes1, fumes2, gas],
         candle=candle, flame=flame, tar=tar, drops=drops, bubbles=bubbles, burner=burner_part)


flame_slider = ui.slider("FlameSlider", 0, 1, 0)
slider_hint = tile("FlameHint", "Drag the slider to turn the flame up to full.", ui.YELLOW, 20, inset=6, active=False)
flame_panel = ui.at(ui.paint(O("FlamePanel", [], [
    ui.rect(ui.text("FlameCaption", "Burner flame", size=22), *ui.top_strip(34, 6)),
    ui.at(flame_slider, (0, 40), (252, 28), ui.B), ui.at(slider_hint, (0, 10), (320, 70), ui.T, ui.B)],
    active=False, ui=True), ui.PANEL), (24, 250), (300, 112), ui.BL)
coke_hint = tile("CokeHint", "The coal left in the tube turns into coke.", ui.YELLOW, 20, inset=6, active=False)
products = [ui.button(n.replace(" ", ""), n, size=22) for n in ("Coke", "Coal Tar", "Coal Gas")]
candle_callout = O("CandleCallout", [{"type": NS + "CandleInfotext", "offset1": [40, 90, 0]}], [
    ui.rect(ui.paint(O("CandleMarker", ui=True), (1, 0.55, 0.1, 1)), size=(18, 18)),
    ui.rect(O("CandleActions", [], [ui.fill(ui.button("TestGas", "Test the gas with the candle", size=20))], ui=True),
            size=(330, 48))], ui=True)
coke_callout = O("CokeCallout", [{"type": NS + "coke"}], [
    ui.rect(ui.paint(O("CokeMarker", ui=True), (1, 0.55, 0.1, 1)), size=(14, 14)),
    ui.rect(ui.paint(O("CokeLabel", [], [ui.fill(ui.text("CokeLabelText", "Coal / coke", size=20), 4)], ui=True),
                     ui.PANEL), size=(150, 36))], ui=True)
# The apparatus note, on a card under the products once the gas has been tested.
note_text = ui.fill(ui.text("ApparatusNote", "", size=24), 8)
note_card = ui.at(ui.paint(O("NoteCard", [], [note_text], active=False, ui=True), ui.YELLOW), (0, -290), (620, 56), ui.T)
product_row = ui.at(ui.paint(O("Products", [], [
    ui.at(ui.text("ProductsCaption", "Products:", size=22), (12, 0), (110, 40), ui.L, ui.L),
    *[ui.at(b, (130 + 170 * i, 0), (160, 48), ui.L, ui.L) for i, b in enumerate(products)]], ui=True), ui.PANEL),
    (0, -150), (660, 64), ui.T)
distillation_panel = ui.fill(O("DistillationPanel", [], [
    product_row,
    ui.at(coke_hint, (0, -220), (520, 56), ui.T), note_card, ui.fill(candle_callout), ui.fill(coke_callout)],
    active=False, ui=True))
# The slider's component sits on a holder that is always there, so that it hears the burner's click.
flame_control = ui.fill(O("FlameControl", [{"type": NS + "Slidermove", "slider": R(flame_slider, "Slider"),
                                            "BurnerSlider": R(flame_panel), "Instrection": R(slider_hint),
                                            "Cokeinstructio": R(coke_hint)}], [flame_panel], ui=True))
distillation["components"].append({
    "type": NS + "DistillationofcoalController", "testtubewater": R(d["water"]), "testtubecoal": R(d["coal"]),
    "tube_pipe": [R(o) for o in d["joined"]], "tubes": [R(d["loose"])],
    "cloud1": R(d["fumes"][0], "ParticleSystem"), "cloud2": R(d["fumes"][1], "ParticleSystem"),
    "cloud3": R(d["fumes"][2], "ParticleSystem"), "candle": R(d["candle"]), "outlinecandles": [R(d["candle"])],
    "BurnerSilderGO": R(flame_panel), "flameSlider": R(flame_slider, "Slider"), "Bunsane_Plane": R(d["flame"]),
    "tar": R(d["tar"]), "text": R(note_text, "Text"), "note": R(note_card), "Waterdrop": R(d["drops"]), "bubbles": R(d["bubbles"]),
    "Coke": R(products[0], "Button"), "CoalTar": R(products[1], "Button"), "CoalGas": R(products[2], "Button"),
    "resetButton": R(shell.reset, "Button"), "Burner": R(d["burner"]), "panel": R(distillation_panel)})

# ---- Petroleum and Natural gas ----------------------------------------------------------------------
SEA_LEN = 12


# The sea floor in cross-section: bedrock, the layers that bury the dead organisms, the oil and
# the gas that form in them, the sea above, fish that die and sink.
layers, curves = [], []
for k in range(4):  # sand and rock deposited between 2 and 8
    t0, t1 = (2 + 1.5 * k) / SEA_LEN, (3.5 + 1.5 * k) / SEA_LEN
    base = BASE + 0.05 * k
    name = "Sediment%d" % k
    c = SAND if k % 2 == 0 else ROCK
    layers.append(apparatus.prop(name, "cube", (0, base, 0), (WIDTH, 0.0005, DEPTH), c, active=False))
    curves += layer_curves(name, t0, t1, SEA_LEN, base, 0.05, c, c)
# The dead organisms lying on the old sea floor, darkening as they decay.
bodies = [apparatus.prop("Body%d" % i, "capsule", (-0.7 + 0.16 * i, BASE + 0.008, 0.1 * (i % 3 - 1)),
                         (0.03, 0.012, 0.012), (0.85, 0.6, 0.5, 1), (0, 0, 90), active=False) for i in range(10)]
curves += [c for i in range(10) for c in (show("Body%d" % i, (0, False), (1.6, True), (8, False)),
                                           colour("Body%d" % i, (0, (0.85, 0.6, 0.5, 1)), (6, (0.3, 0.22, 0.15, 1))))]
# The oil and the gas trapped in the porous sand (layer 2) under the rock above it, drawn as pockets on
# the cross-section's face, where the tank's glass shows them: a dark pool of oil, the pale gas gathered
# over it, each growing as it forms.
FACE = -DEPTH / 2 + 0.001  # the pockets' middle, just behind the layers' front face
POCKET = 0.005              # how far they stand out of it (clear of the glass)
OIL_AT, GAS_AT = BASE + 0.12, BASE + 0.138
oil = apparatus.prop("Petroleum", "sphere", (0, OIL_AT, FACE), (0.001, 0.001, 0.001), (0.1, 0.08, 0.05, 1),
                     active=False)
natural_gas = apparatus.prop("NaturalGas", "sphere", (0, GAS_AT, FACE - 0.0005), (0.001, 0.001, 0.001),
                             (0.95, 0.92, 0.6, 1), active=False)
curves += [show("Petroleum", (0, False), (6.5, True)),
           scale("Petroleum", (0, (0.001, 0.001, 0.001)), (6.5, (0.15, 0.01, POCKET)), (8, (0.7, 0.04, POCKET))),
           show("NaturalGas", (0, False), (9, True)),
           scale("NaturalGas", (0, (0.001, 0.001, 0.001)), (9, (0.1, 0.006, POCKET)), (12, (0.42, 0.022, POCKET)))]
p_ground = O("SeaGround", [kit.anim("SeaGround", [state("Sea_Ground", SEA_LEN, curves=curves)], idle=False)],
           layers + bodies + [oil, natural_gas])
# The sea: its water stands above the floor, its depth shrinking as the layers rise; fish (a body,
# a tail and a back fin, a hand long, nose to the side, turned alternately) swim in it, each to and fro
# along its stretch, turning at its ends, then die, roll belly up and sink (layer 1, "Fish"). Capsules
# stood for them, which no student named as fish; and they kept still until they died.
FISH_SIZE = 0.25  # livestock's fish is 0.6 m long: 15 cm here, a tenth of the tank's width
SWIM = 8  # seconds to swim a stretch and back
fish_heading = [90 if i % 2 else -90 for i in range(5)]
fish_at = [(-0.6 + 0.3 * i, 0.45 - 0.05 * (i % 2), -0.05) for i in range(5)]


def swim_curves(i):
    """Fish i swims ahead along its nose (heading 90 is +x), turns about, swims back, turns again."""
    (x, y, z), h = fish_at[i], fish_heading[i]
    ahead = (1 if h > 0 else -1) * (0.08 + 0.01 * i)
    there = (x + ahead, y + 0.01, z)
    return [move("Swim%d" % i, (0, fish_at[i]), (3.5, there), (4.5, there), (7.5, fish_at[i]), (SWIM, fish_at[i])),
            turn("Swim%d" % i, (0, (0, h, 0)), (3.5, (0, h, 0)), (4.5, (0, h + 180, 0)), (7.5, (0, h + 180, 0)),
                 (SWIM, (0, h + 360, 0)))]


# Each fish swims in a holder of its own, moved by the school's animator; dying, it stops where it is
# (the sea's bench stops the school) and sinks from there in its holder, so it never jumps back.
swimmers = [apparatus.group("Swim%d" % i, fish_at[i],
                            [livestock.fish("Fish%d" % i, (0, 0, 0), 0, FISH_SIZE, (0.95, 0.55, 0.2, 1))],
                            rot=(0, fish_heading[i], 0)) for i in range(5)]
school = O("School", [kit.anim("School", [state("Swim", SWIM, curves=[c for i in range(5) for c in swim_curves(i)],
                                                loop=True)], idle=False, default="Swim")], swimmers)
fish_path = ["School/Swim%d/Fish%d" % (i, i) for i in range(5)]
fish_curves = [move(fish_path[i], (0, (0, 0, 0)), (2, (0, BASE + 0.03 - fish_at[i][1], 0))) for i in range(5)]
fish_curves += [turn(fish_path[i], (0, (0, 0, 0)), (0.6, (0, 0, 180))) for i in range(5)]
fish_curves += [show(fish_path[i], (0, True), (2, False)) for i in range(5)]
water = apparatus.prop("SeaWater", "cube", (0, BASE + 0.21, 0), (WIDTH - 0.01, 0.42, DEPTH - 0.01), WATER)
sea_top = BASE + 0.42
p_terrain = O("SeaTerrain", [kit.anim("SeaTerrain", [state("Sea_Terrain", SEA_LEN, curves=[
    move("SeaWater", (0, (0, BASE + 0.21, 0)), (8, (0, (BASE + 0.2 + sea_top) / 2, 0)), smooth=False),
    scale("SeaWater", (0, (WIDTH - 0.01, 0.42, DEPTH - 0.01)), (8, (WIDTH - 0.01, sea_top - BASE - 0.2, DEPTH - 0.01)),
          smooth=False)])], idle=False,
    layers=[{"name": "Fish Layer", "states": [state("Idle"), state("Fish", 2, curves=fish_curves)]}])],
    [water, school])
bubble = apparatus.prop("GasBubble", "sphere", (0, 0, 0), (0.015, 0.015, 0.015), (1, 1, 1, 0.6), active=False)
bubble["components"].append({"type": NS + "BubbleScript", "lifetime": 2.5, "riseSpeed": 0.1})
vent = apparatus.group("GasVent", (0.55, BASE + 0.2, 0.05), [
    O("VentSource", [{"type": NS + "bubbleRelease", "bubble": R(bubble), "minRandomRange": 0.6,
                      "maxRandomRange": 1.4}]), bubble], active=False)
p_ground["components"][0]["runtimeAnimatorController"]["layers"][0]["states"][0]["curves"].append(
    show("../GasVent", (0, False), (10, True)))
bedrock = apparatus.prop("SeaBedrock", "cube", (0, BASE / 2, 0), (WIDTH, BASE, DEPTH), ROCK)
stand = apparatus.prop("SeaBase", "cube", (0, -PLINTH / 2, 0), (WIDTH + 0.06, PLINTH, DEPTH + 0.06), (0.3, 0.3, 0.32, 1))
glass = [apparatus.prop("TankFront", "cube", (0, sea_top / 2, -DEPTH / 2 - 0.005), (WIDTH, sea_top, 0.004),
                        (0.85, 0.93, 1, 0.15))]
petroleum = apparatus.group("PetroleumBench", (0, PLINTH, 0.1), [stand, bedrock, p_ground, p_terrain, vent] + glass,
                            active=False)


p_slider, p_timeline = timeline("SeaTimeline", 12, True, "SeaTimelineBack", 100)
p_milestones = [ui.button(str(v), str(v), size=20) for v in (2, 4, 6, 8, 10, 12)]
p_temp, p_temp_needle = gauge("SeaTemperature", "Temperature", ((-206, 40), (170, 190), ui.BR))
p_press, p_press_needle = gauge("SeaPressure", "Pressure", ((-24, 40), (170, 190), ui.BR))
SEA_TEXTS = ["Press 8 to let millions of years pass: dead sea organisms sink and are buried under sand and rock.",
             "Read the panel and click anywhere to close it, then press 12 to see natural gas form."]
# Words on yellow cards, hidden until the story comes to them.
sea_cards = [ui.at(tile("SeaText%d" % i, said, ui.YELLOW, 24, inset=12, active=False), (0, -280), (900, 90), ui.T)
             for i, said in enumerate(SEA_TEXTS)]
petroleum_panel = ui.fill(O("PetroleumPanel", [
    {"type": NS + "infotextseacontroller", "Sequence": [R(c) for c in sea_cards],
     "milestone": [R(p_milestones[3], "Button"), R(p_milestones[5], "Button")]}], [
    *p_timeline,
    ui.at(ui.text("SeaStageCaption", "Millions of years", size=20), (-590, -206), (180, 30), ui.T),
    *[ui.at(b, (-500 + 1000 * v / 12, -206), (60, 40), ui.T) for v, b in zip((2, 4, 6, 8, 10, 12), p_milestones)],
    p_temp, p_press, *sea_cards], active=False, ui=True))
# The timeline's own copy binds each button to its stop point (its value over 12); the tour's texts
# move on from the first.
bind(p_milestones[3], call(petroleum_panel, NS + "infotextseacontroller", "Addcount"))
petroleum["components"].append({
    "type": NS + "Petroleum_NaturalGas", "Ground": R(p_ground), "Tarain": R(p_terrain),
    "school": R(school), "slider": R(p_slider, "Slider"),
    "Tempneedle": R(p_temp_needle), "pressureneedle": R(p_press_needle),
    "milestones": [R(b, "Button") for b in p_milestones], "panel": R(petroleum_panel)})

# ---- the lab --------------------------------------------------------------------------------------------
# Tall enough for the formation conclusion's nine lines.
inference = chembench.inference(NS, (1100, 350))
extra = [formation_panel, distillation_panel, petroleum_panel, flame_control, inference]
# The activity panels lie under the frame's tab bar (an open row covers them) and its tour screens.
shell.canvas["children"] = extra + shell.canvas["children"]
ui.lay(shell.canvas, dict(kit.INFERENCE_RECTS, **{"InferencePanel/Message": ((0, 10), (-40, 286), ui.BL, ui.B, ui.BR)}))
ui.legible_tints(shell.canvas)

shell.templates([formation, distillation, petroleum])
manager = shell.manager()
manager["children"] = [title_canvas]
experiments = [shell.experiment(FORMATION, formation, [], []),
               shell.experiment(DISTILLATION, distillation, labframe.step_order(NS, distillation, [
                   "CoalJar", "WaterJug", "DeliveryTube", "Burner"]), [
                   "Click the coal jar to put powdered coal into the hard glass test tube.",
                   "Click the jug to pour cold water into the beaker round the collecting tube.",
                   "Click the delivery tube to join the test tube to the collecting tube.",
                   "Click the burner to light it and heat the coal strongly."]),
               shell.experiment(PETROLEUM, petroleum, [], [])]
for e in experiments:
    e["components"][0].setdefault("resetButton", R(shell.reset, "Button"))
controller = labframe.controller(NS, manager, experiments)
scene = shell.scene(controller, (0, 0.2, 0.15),
                    viewpoints.around(((0, 0.62, -1.25), 17), ((1.4, 0.6, 0.15), 18), ((0, 1.6, 0.15), 88)),
                    room=chembench.room())
write_json(out_path(__file__, "coal_petroleum.json"), scene, ensure_ascii=False)
