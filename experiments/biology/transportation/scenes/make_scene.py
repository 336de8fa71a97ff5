#!/usr/bin/env python3
"""Writes TransportationInAnimalsAndPlants.json: transport in animals and plants in one scene, its
activities chosen from a tab bar of topics and their activities. The circulatory system's concept
panel: a person standing in the laboratory with the heart on the chest and the red arteries and blue
veins along the body; a click on the heart puts a large model of the heart on its stand in the
person's place, labelled chamber by chamber, with a play button; play switches to the close camera
and plays the blood flow (the heart beats, a drop of blood goes round from the lungs through the left
side, out to the body and back through the right side), seven texts appearing one after the other in
the hint panel, with pause and play. The zoom slider and its buttons, the labels button, the reset of
the activity shown and the way back to the tabs frame it. Laid out against 1920 x 1080.
"""
from scenes import apparatus, camera as views, geometry as g, guidance, meshes as M
from scenes import out_path, pointers, screens, tour, ui, write_json
from scenes.anatomy import ARTERY, BLADDER, HEART, KIDNEY, URINE, VEIN
from scenes.anatomy import body, heart_model, kidney_model
from scenes.kit import anim
from scenes.animators import St
from scenes.core import O, R, bind, bind_each, set_active
from scenes.curves import carry, colour, curve, move, pour, scale, turn
from scenes.freeing import freeing_tour
from scenes.namespace import Namespace

NS = "TransportationInAnimalsAndPlants."
ns = Namespace(NS)
prop, group, tube = apparatus.prop, apparatus.group, apparatus.tube
Btn, Label, Panel = ui.button_at, ui.text_at, ui.panel

STAND = [0.35, 0.36, 0.4, 1]
GREEN = [0.12, 0.45, 0.18, 1]
HINT = [0.65, 0.28, 0.02, 1]  # white on it reads at about 6:1

# --- the room and the cameras ------------------------------------------------------------------

room = O("Room", [], [prop("Floor", "plane", (0, 0, 0), (1.4, 1, 1.4), [0.55, 0.58, 0.62, 1]),
                      prop("BackWall", "cube", (0, 2.2, 1.6), (9, 4.4, 0.1), [0.86, 0.88, 0.84, 1])])
use_cam = views.main((0, 1.15, -2.9), (3, 0, 0))
use_cam["name"] = "UseCaseCamera"
# The close camera of the animation, level with the heart model on its stand.
anim_cam = O("AnimationCamera", [{"type": "Camera", "fieldOfView": 40, "clearFlags": "SolidColor",
                                  "backgroundColor": list(views.BACKGROUND)}], pos=(0.25, 1.3, -1.35), rot=(4, 0, 0),
             active=False)

# --- the person with the circulatory system ----------------------------------------------------

HEART_ON_CHEST = (0.035, 1.24, -0.125)


# In front of the skin (the person faces -z): the aorta from the heart down the trunk to the legs,
# the arteries to the arms and the head in red; the vena cava and the veins beside them in blue.
vessels = [tube("Aorta", [HEART_ON_CHEST, (0.03, 1.34, -0.13), (0.01, 1.3, -0.13), (0.0, 1.0, -0.12),
                            (0.0, 0.9, -0.12)], 0.014, ARTERY),
           tube("Carotid", [(0.02, 1.33, -0.13), (0.02, 1.5, -0.06), (0.03, 1.62, -0.05)], 0.009, ARTERY),
           tube("VenaCava", [(0.0, 1.22, -0.13), (-0.035, 1.1, -0.125), (-0.035, 0.9, -0.12)], 0.013, VEIN),
           tube("Jugular", [(-0.02, 1.33, -0.13), (-0.025, 1.5, -0.06), (-0.03, 1.62, -0.05)], 0.009, VEIN)]
for side, word in ((-1, "Right"), (1, "Left")):
    vessels += [tube(word + "ArmArtery", [(side * 0.1, 1.38, -0.12), (side * 0.22, 1.42, -0.055),
                                            (side * 0.27, 1.17, -0.03), (side * 0.29, 0.95, -0.03)], 0.008, ARTERY),
                tube(word + "LegArtery", [(0.0, 0.9, -0.12), (side * 0.085, 0.84, -0.07), (side * 0.1, 0.5, -0.05),
                                            (side * 0.1, 0.12, -0.04)], 0.009, ARTERY),
                tube(word + "LegVein", [(-0.035, 0.9, -0.12), (side * 0.06, 0.84, -0.075),
                                          (side * 0.075, 0.5, -0.055), (side * 0.08, 0.12, -0.045)], 0.009, VEIN)]
person = body("Person")
chest_heart = prop("ChestHeart", M.asset(M.heart(0.13), "heart"), HEART_ON_CHEST, (1, 1, 1), HEART)
chest_heart["components"] += [{"type": "SphereCollider", "radius": 0.08}]
human_model = group("HumanModel", (0, 0, 0), [person, chest_heart] + vessels, comps=[ns.comp("ModelParent")])


def pointer(name, words, at, target_at, target, target_pos, right=True, size=0.011):
    """A 3D label the labels button shows and hides: its words at `at` and a line to `target_at`; it
    keeps its place from its target (whose position is `target_pos`) as the target moves."""
    offset = [target_pos[i] - at[i] for i in range(3)]
    return pointers.pointer(name, words, at, target_at, size, 0.003, right, font=48, target=target, offset=offset)


human_labels = O("HumanLabels", [], [
    pointer("HeartLabel", "Heart", (0.42, 1.36, -0.2), HEART_ON_CHEST, chest_heart, HEART_ON_CHEST),
    pointer("ArteryLabel", "Artery (red)", (0.55, 1.05, -0.15), (0.28, 1.05, -0.03), chest_heart, HEART_ON_CHEST),
    pointer("VeinLabel", "Vein (blue)", (-0.42, 0.6, -0.15), (-0.075, 0.6, -0.055), chest_heart, HEART_ON_CHEST,
            right=False)])
non_animation = group("NonAnimation", (0, 0, 0), [human_model, human_labels])

# --- the heart model on its stand --------------------------------------------------------------

MODEL_AT = (0, 1.3, 0)  # the heart's centre, on the stand's column
stand = group("HeartStand", (0, 0, 0), [
    prop("StandBase", "cylinder", (0, 0.02, 0), (0.5, 0.02, 0.5), STAND),
    prop("StandColumn", "cylinder", (0, 0.55, 0), (0.07, 0.53, 0.07), STAND),
    prop("StandCradle", "cylinder", (0, 1.09, 0), (0.22, 0.01, 0.22), STAND)])
still_heart = heart_model("StillHeart", MODEL_AT)
# The blood's path through the model: in from the lungs to the left atrium, down to the left
# ventricle, out by the aorta to the body, back by the vena cava to the right atrium and ventricle,
# and out by the pulmonary artery to the lungs.
c = MODEL_AT
PATH = [(0.0, (0.26, 0.07, -0.09)), (2.0, (0.08, 0.05, -0.2)), (4.0, (0.05, -0.1, -0.2)),
        (6.0, (-0.02, 0.3, -0.08)), (8.0, (-0.16, -0.05, -0.04)), (9.0, (-0.11, -0.22, -0.04)),
        (10.0, (-0.11, 0.28, -0.02)), (12.0, (-0.07, 0.02, -0.2)), (14.0, (-0.03, -0.12, -0.2)),
        (16.0, (0.22, 0.24, -0.1))]
drop = prop("BloodDrop", "sphere", (c[0] + 0.26, c[1] + 0.07, c[2] - 0.09), (0.05, 0.05, 0.05), ARTERY)
beat = [(t / 4, (1, 1, 1) if k % 2 == 0 else (1.06, 1.06, 1.06)) for k, t in enumerate(range(0, 65))]
# The seven texts come up in turn as the drop goes round.
flow = St("AllStepsInOne", 16.5, events=[(t, "Trigger_ShowStep_%d" % (k + 1)) for k, t in enumerate(
    (0.2, 2.0, 4.5, 7.0, 10.0, 12.5, 14.5))] + [(16.4, "Trigger_HideText")],
          curves=[scale("AnimatedHeartMuscle", *beat),
                  move("BloodDrop", *[(t, (c[0] + x, c[1] + y, c[2] + z)) for t, (x, y, z) in PATH]),
                  colour("BloodDrop", (0, ARTERY), (7.5, ARTERY), (8.0, VEIN), (15.5, VEIN), (16.0, ARTERY))])
animated_heart = heart_model("AnimatedHeart", MODEL_AT, [drop], active=False)

# --- the heart's labels ------------------------------------------------------------------------

at = lambda dx, dy, dz=-0.12: (c[0] + dx, c[1] + dy, c[2] + dz)  # noqa: E731
HEART_PARTS = [("LeftAtrium", "Left Atrium", (0.55, 0.16), (0.08, 0.05), True),
               ("LeftVentricle", "Left Ventricle", (0.55, -0.12), (0.06, -0.08), True),
               ("PulmonaryArteryName", "Pulmonary Artery", (0.55, 0.36), (0.16, 0.23), True),
               ("AortaName", "Aorta", (-0.5, 0.4), (-0.06, 0.33), False),
               ("RightAtrium", "Right Atrium", (-0.5, 0.1), (-0.06, 0.05), False),
               ("RightVentricle", "Right Ventricle", (-0.5, -0.14), (-0.04, -0.1), False),
               ("VenaCavaName", "Vena Cava", (-0.5, -0.3), (-0.11, -0.18), False)]
heart_labels = O("HeartLabels", [], [pointer(n, w, at(*p), at(*t), still_heart, (0, 0, 0), right=r, size=0.011)
                                     for n, w, p, t, r in HEART_PARTS], active=False)

# --- the excretory system: the person's organs of excretion and the kidney model ---------------
# On the person, drawn over the skin like the vessels: the two kidneys, the ureters down to the
# bladder and the urethra below it. A click on the person turns to the kidney model on its stand,
# with its renal artery and vein running to the aorta and the vena cava and its ureter to the bladder.

organs = []
for side, word in ((-1, "Right"), (1, "Left")):
    organs += [prop(word + "Kidney", M.asset(M.kidney(0.05, 0.085, 0.03, dip=-side), "kidney-small"),
                    (side * 0.075, 1.07, -0.125), (1, 1, 1), KIDNEY),
               tube(word + "Ureter", [(side * 0.058, 1.05, -0.13), (side * 0.045, 0.96, -0.125),
                                        (side * 0.02, 0.9, -0.122)], 0.006, URINE)]
organs += [prop("Bladder", "sphere", (0, 0.885, -0.115), (0.06, 0.05, 0.04), BLADDER),
           tube("Urethra", [(0, 0.86, -0.115), (0, 0.8, -0.1)], 0.006, URINE)]
ex_person = body("ExPerson")
ex_labels = O("ExcretoryLabels", [], [
    pointer("KidneysLabel", "Kidneys", (0.42, 1.2, -0.2), (0.09, 1.07, -0.13), ex_person, (0, 0, 0)),
    pointer("UreterLabel", "Ureter", (0.42, 0.98, -0.2), (0.05, 0.97, -0.13), ex_person, (0, 0, 0)),
    pointer("BladderLabel", "Bladder", (-0.42, 0.88, -0.2), (-0.03, 0.885, -0.13), ex_person, (0, 0, 0),
            right=False)])
full_model = group("FullModel", (0, 0, 0), [ex_person] + organs + [ex_labels])

K = (-0.06, 1.36, 0)  # the kidney model's centre
kat = lambda dx, dy, dz=0: (K[0] + dx, K[1] + dy, K[2] + dz)  # noqa: E731
still_kidney = kidney_model("StillKidney", K)
# In by the renal artery (red), through the kidney and out by the renal vein (blue); the urine
# (yellow) down the ureter to the bladder and out by the urethra.
kflow = [(0.0, kat(0.4, 0.28)), (1.0, kat(0.4, 0.08)), (2.0, kat(0.08, 0.03)), (3.0, kat(-0.02, 0.0)),
         (4.0, kat(0.08, -0.02)), (5.0, kat(0.48, -0.03)), (5.8, kat(0.48, 0.28))]
uflow = [(5.8, kat(-0.02, 0.0)), (6.6, kat(0.07, -0.07)), (7.4, kat(0.16, -0.2)), (8.2, kat(0.16, -0.36)),
         (8.8, kat(0.12, -0.5)), (9.6, kat(0.12, -0.5)), (10.2, kat(0.12, -0.68))]
kidney_drop = prop("KidneyDrop", "sphere", kat(0.4, 0.28), (0.045, 0.045, 0.045), ARTERY)
urine_drop = prop("UrineDrop", "sphere", kat(-0.02, 0.0), (0.04, 0.04, 0.04), URINE)
kidney_flow = St("AllStepsInOne", 10.5, events=[(t, "Show_KidneyText_%d" % (k + 1)) for k, t in enumerate(
    (0.2, 3.0, 5.8, 8.6))] + [(10.4, "Trigger_HideText")],
                 curves=[move("KidneyDrop", *kflow), colour("KidneyDrop", (0, ARTERY), (3.0, ARTERY), (4.0, VEIN)),
                         curve("KidneyDrop", "active", (0, True), (5.8, False)),
                         move("UrineDrop", (0, kat(-0.02, 0.0)), *uflow),
                         curve("UrineDrop", "active", (0, False), (5.8, True), (10.3, False))])
animated_kidney = kidney_model("AnimatedKidney", K, [kidney_drop, urine_drop], active=False)
kidney_stand = group("KidneyStand", (0, 0, 0), [
    prop("KStandBase", "cylinder", (0, 0.02, 0.1), (0.5, 0.02, 0.5), STAND),
    prop("KStandColumn", "cylinder", (0, 0.55, 0.1), (0.05, 0.53, 0.05), STAND),
    prop("KStandArm", "cube", (0, 1.08, 0.06), (0.06, 0.04, 0.12), STAND)])
KIDNEY_PARTS = [("KidneyName", "Kidney", (-0.45, 0.22), (-0.1, 0.12, -0.06), False),
                ("RenalArteryName", "Renal artery", (0.62, 0.22), (0.4, 0.18, -0.03), True),
                ("RenalVeinName", "Renal vein", (0.62, 0.02), (0.48, -0.03, -0.03), True),
                ("UreterName", "Ureter", (-0.45, -0.28), (0.15, -0.28, -0.03), False),
                ("BladderName", "Bladder", (0.62, -0.5), (0.2, -0.5, -0.06), True)]
kidney_parts = O("KidneyParts", [], [pointer(n, w, kat(*p, -0.12), kat(*t), still_kidney, (0, 0, 0), right=r)
                                     for n, w, p, t, r in KIDNEY_PARTS], active=False)

# --- transport in plants: the potato osmometer on the bench ------------------------------------
# The bench stands in front of the use-case camera: from left to right a knife, a beaker of water,
# an empty petri dish, a peeled potato, a beaker of dyed sugar solution and a pin in its cushion.
# The potato is drawn as two halves, so that hiding the front one shows the hollow in section.

POTATO = [0.93, 0.84, 0.55, 1]
SUGAR = [0.86, 0.3, 0.5, 0.85]
WOOD = [0.55, 0.38, 0.22, 1]
BLADE = [0.78, 0.8, 0.84, 1]
BENCH_AT = (0, 0.95, -2.05)
POTATO_OUT = [(0, 0), (0.045, 0), (0.06, 0.018), (0.064, 0.045), (0.06, 0.075), (0.055, 0.085)]
POTATO_WALL = 0.03
HOLLOW_FOOT = POTATO_WALL  # the hollow's bottom above the potato's foot
DISH_AT = (0, 0, 0)
POTATO_REST = (0.17, 0, 0)
POTATO_IN_DISH = (0, 0.006, 0)
LIQUID_SPAN = 0.05  # the hollow's height the liquid's scale 1 fills
FIRST_LEVEL, RISEN_LEVEL = 0.45, 0.9
MARK_Y = POTATO_IN_DISH[1] + HOLLOW_FOOT + FIRST_LEVEL * LIQUID_SPAN


def flattened(mesh, keep_back):
    """The mesh with its front half (z < 0) pressed onto z = 0, or its back half: a half with its cut
    face flat."""
    mesh.positions = [(x, y, max(z, 0.0) if keep_back else min(z, 0.0)) for x, y, z in mesh.positions]
    return mesh


def potato_half(name, keep_back):
    mesh = flattened(g.vessel(POTATO_OUT, POTATO_WALL, lip=False), keep_back)
    return prop(name, M.asset(mesh, "potato-half-" + ("back" if keep_back else "front")), (0, 0, 0), (1, 1, 1),
                POTATO)


top = POTATO_OUT[-1][1]
liquid_mesh = flattened(g.filling(POTATO_OUT, POTATO_WALL, HOLLOW_FOOT + LIQUID_SPAN).moved((0, -HOLLOW_FOOT, 0)),
                        True)
potato_liquid = prop("PotatoLiquid", M.asset(liquid_mesh, "potato-liquid"), (0, HOLLOW_FOOT, 0), (1, FIRST_LEVEL, 1),
                     SUGAR, active=False)
potato_front = potato_half("PotatoFront", False)
potato_plug = prop("PotatoPlug", "cylinder", (0, (HOLLOW_FOOT + top) / 2, 0), (0.052, (top - HOLLOW_FOOT) / 2, 0.052),
                   POTATO)
potato_cap = prop("PotatoCap", "cylinder", (0, top - 0.002, 0), (0.112, 0.003, 0.112), POTATO)
potato = group("Potato", POTATO_REST, [potato_half("PotatoBack", True), potato_front, potato_plug, potato_cap,
                                       potato_liquid])

knife = group("Knife", (-0.4, 0.006, -0.03), [
    prop("KnifeBlade", M.asset(g.rounded_box((0.13, 0.004, 0.026), 0.002).moved((0.065, 0, 0)), "knife-blade"),
         (0, 0, 0), (1, 1, 1), BLADE),
    prop("KnifeHandle", M.asset(g.rounded_box((0.09, 0.016, 0.024), 0.007).moved((-0.045, 0, 0)), "knife-handle"),
         (0, 0, 0), (1, 1, 1), WOOD)])
water_beaker = apparatus.beaker("WaterBeaker", (-0.24, 0, 0.02), height=0.12, radius=0.045, liquid=0.55)
sugar_beaker = apparatus.beaker("SugarSolution", (0.33, 0, 0.02), height=0.1, radius=0.04, liquid=0.5,
                                liquid_color=SUGAR)
dish_mesh = g.revolve([(0, 0), (0.075, 0), (0.077, 0.02), (0.072, 0.02), (0.07, 0.004), (0, 0.004)], 32).outward()
dish = group("PetriDish", DISH_AT, [prop("PetriGlass", M.asset(dish_mesh, "petri-dish"), (0, 0, 0), (1, 1, 1),
                                         apparatus.GLASS)])
dish_water = prop("PetriWater", "cylinder", (0, 0.009, 0), (0.138, 0.005, 0.138), apparatus.WATER, active=False)
dish["children"].append(dish_water)
PIN_REST = (0.45, 0.018, -0.03)
PIN_HEAD_UP = 0.072  # the head's height on the pin
pin = group("Pin", PIN_REST, [
    prop("PinShaft", M.asset(g.sweep([(0, 0, 0), (0, 0.07, 0)], 0.0018), "pin-shaft"), (0, 0, 0), (1, 1, 1), BLADE),
    prop("PinHead", "sphere", (0, PIN_HEAD_UP, 0), (0.016, 0.016, 0.016), [0.85, 0.12, 0.12, 1])])
cushion = prop("PinCushion", M.asset(g.rounded_box((0.06, 0.03, 0.06), 0.012).moved((0, 0.015, 0)), "pin-cushion"),
               (0.45, 0, -0.03), (1, 1, 1), [0.25, 0.45, 0.75, 1])
water_stream = prop("WaterStream", "cylinder", (0.004, 0.085, 0), (0.008, 0.075, 0.008), apparatus.WATER, active=False)
sugar_stream = prop("SugarStream", "cylinder", (0.006, 0.115, 0), (0.007, 0.07, 0.007), SUGAR, active=False)
bench_top = prop("BenchTop", M.asset(g.rounded_box((1.3, 0.05, 0.5), 0.01).moved((0, -0.025, 0)), "bench-top"),
                 (0, 0, 0.05), (1, 1, 1), [0.72, 0.6, 0.45, 1])
bench_legs = [prop("BenchLeg%d" % k, "cube", (x, -0.5, z), (0.05, 0.95, 0.05), [0.45, 0.35, 0.25, 1])
              for k, (x, z) in enumerate([(-0.6, -0.15), (0.6, -0.15), (-0.6, 0.25), (0.6, 0.25)])]

# The clips: each lab object's own, on its own animator (off until its click), with its events.
rest = lambda o: tuple(o["transform"]["position"])  # noqa: E731
K0 = rest(knife)
above_hole = (POTATO_REST[0], 0.25, POTATO_REST[2])
in_hole = (POTATO_REST[0], 0.16, POTATO_REST[2])
DOWN = (0, 0, -90)
knife_clip = St("Knife", 3.2, events=[(1.3, "TriggerEvent_DeactivatePotatoHoleCloser"),
                                      (1.8, "TriggerEvent_DeactivatePotatoCuttingPart"), (3.15, "SetAnimationPlayed")],
                curves=[move("", (0, K0), (0.8, above_hole), (1.3, in_hole), (1.8, in_hole), (2.3, above_hole),
                             (3.2, K0)),
                        turn("", (0, (0, 0, 0)), (0.8, DOWN), (1.3, DOWN), (1.55, (0, 90, -90)), (1.8, DOWN),
                             (2.3, DOWN), (3.2, (0, 0, 0)))])
water_clip = St("WaterFallingToPetridish", 3.2,
                events=[(1.45, "Trigger_FillLiquidToPetridish"), (1.6, "Trigger_PetridishLiquidActive"),
                        (2.35, "DeactivateFallingLiquid"), (3.15, "SetAnimationPlayed")],
                curves=pour(rest(water_beaker), (-0.1, 0.1, 0), -60, length=3.2))
potato_clips = [St("PotatoToPetridish", 2, events=[(1.95, "SetAnimationPlayed")],
                   curves=carry(POTATO_REST, POTATO_IN_DISH, via=(0.085, 0.14, 0), length=2)),
                St("PotatoLiquid", 1.5, curves=[move("", (0, POTATO_IN_DISH)),
                                                scale("PotatoLiquid", (0, (1, 0.05, 1)), (1.5, (1, FIRST_LEVEL, 1)))]),
                St("FillLiquidMore", 4, curves=[move("", (0, POTATO_IN_DISH)),
                                                scale("PotatoLiquid", (0, (1, FIRST_LEVEL, 1)),
                                                      (4, (1, RISEN_LEVEL, 1)))])]
sugar_clip = St("SugarSolnFillingToPotato", 3.2, events=[(1.5, "FillPotatoLiquid"), (2.35, "DeactivateFallingLiquid"),
                                                         (3.15, "SetAnimationPlayed")],
                curves=pour(rest(sugar_beaker), (0.1, 0.13, 0), 60, length=3.2))
PIN_IN = (0.022, MARK_Y, 0)
SIDEWAYS = (0, 0, -90)
pin_clip = St("PinStickingToPotato", 2, events=[(1.85, "Trigger_StartFillingPotatoMore"), (1.9, "SetAnimationPlayed")],
              curves=[move("", (0, PIN_REST), (0.6, (PIN_REST[0], 0.16, PIN_REST[2])), (1.2, (0.12, MARK_Y, 0)),
                           (1.8, PIN_IN)),
                      turn("", (0, (0, 0, 0)), (0.6, (0, 0, 0)), (1.2, SIDEWAYS), (1.8, SIDEWAYS))])
for o, clips in ((knife, [knife_clip]), (water_beaker, [water_clip]), (potato, potato_clips),
                 (sugar_beaker, [sugar_clip]), (pin, [pin_clip])):
    o["components"].append(anim(o["name"] + "Animator", clips, idle=False, enabled=False))

COLLIDERS = {"Knife": ((0.24, 0.04, 0.06), (0.0, 0.01, 0)), "WaterBeaker": ((0.11, 0.13, 0.11), (0, 0.065, 0)),
             "Potato": ((0.13, 0.09, 0.13), (0, 0.045, 0)), "SugarSolution": ((0.1, 0.11, 0.1), (0, 0.055, 0)),
             "Pin": ((0.04, 0.1, 0.04), (0, 0.045, 0))}
for o in (knife, water_beaker, potato, sugar_beaker, pin):
    o["components"].append(apparatus.box_collider(*COLLIDERS[o["name"]]))


B = BENCH_AT
wb = lambda p: (B[0] + p[0], B[1] + p[1], B[2] + p[2])  # noqa: E731
PIN_HEAD = wb((PIN_REST[0], PIN_REST[1] + PIN_HEAD_UP, PIN_REST[2]))


def bench_label(name, words, at, target, target_at, right=True):
    """A label over a lab object that follows it as it moves."""
    return pointer(name, words, at, target_at, target, wb(rest(target)), right=right, size=0.006)


# Each name stands beside its part, a little above it, on the side away from where its short line goes,
# level in depth with the point it names (the pin's a little in front, clear of the sugar's name from
# above): so from the front, the sides and above the line runs away from its own word. Higher and
# behind or beside their points, the lines ran long, and across "Water" from above and across "Sugar
# solution" from the right.
bench_labels = O("BenchLabels", [], [
    # The knife's name ends left of its handle, its line short to the handle: in front of the knife the
    # line ran long to the blade and, seen from the right, across its own word.
    bench_label("KnifeName", "Knife", wb((-0.52, 0.04, -0.06)), knife, wb((-0.47, 0.012, -0.03)), right=False),
    bench_label("WaterName", "Water", wb((-0.31, 0.155, -0.01)), water_beaker, wb((-0.275, 0.12, -0.01)), right=False),
    # The dish's name on the bench in front of the dish: over it, it ran onto the potato standing in it.
    bench_label("DishName", "Petri dish", wb((-0.055, 0.01, -0.135)), dish, wb((-0.03, 0.018, -0.071)),
                right=False),
    bench_label("PotatoName", "Potato", wb((0.085, 0.12, 0.0)), potato, wb((0.12, 0.085, 0.0)), right=False),
    # The sugar's name and its point at the back of its beaker, level in depth, the name high enough to
    # clear the beaker's rim from the front: at the beaker's middle the name stood, seen from above,
    # over the pin cushion in front of it.
    bench_label("SugarName", "Sugar solution", wb((0.395, 0.16, 0.05)), sugar_beaker, wb((0.36, 0.1, 0.05))),
    # The pin's name keeps beside its head, which turns sideways as the pin goes into the potato: kept
    # beside the pin's foot it stood on the potato's name, its line on the air where the head had been.
    pointer("PinName", "Pin", (PIN_HEAD[0] + 0.035, PIN_HEAD[1] - 0.025, PIN_HEAD[2] - 0.045), PIN_HEAD, pin["children"][1],
            PIN_HEAD, size=0.006)])
# The names turn to the camera in every view (facing the front alone, from a side they stood edge-on).
for name in bench_labels["children"]:
    name["children"][0]["children"][0]["components"].append({"type": "kit.FaceCamera"})
potato_bench = group("PotatoBench", BENCH_AT, [bench_top] + bench_legs + [
    dish, cushion, knife, water_beaker, potato, sugar_beaker, pin, water_stream, sugar_stream])
plants_world = group("PlantsTopicWorld", (0, 0, 0), [], active=False)
potato_world = group("PotatoWorld", (0, 0, 0), [potato_bench, bench_labels], active=False)

# --- the screen ---------------------------------------------------------------------------------

tab_buttons, tab_rows, tab_subs = ui.tab_rows(
    [("CirculatoryTab", "Circulatory System", "CirculatoryRow", [("ConceptCirculatoryTab", "Concept and System"),
                                                                 ("BloodTab", "Blood Activity"),
                                                                 ("HeartbeatTab", "Heartbeat Quiz")]),
     ("ExcretoryTab", "Excretory System", "ExcretoryRow", [("ConceptExcretoryTab", "Concept and System"),
                                                           ("KidneyQuizTab", "Kidney Quiz")]),
     ("PlantsTab", "Transport in Plants", "PlantsRow", [("CardQuizTab", "Xylem and Phloem"),
                                                       ("PotatoTab", "Potato Osmometer")])],
    Btn, width=300)
tab_bar = ui.group("TabBar", tab_buttons + tab_rows)
# The prompts low in the middle: to choose, a topic's (hidden until it opens), to click the model (yellow).
choose, plants_ui_notice, circ_ui, click_heart, ex_topic_ui, click_person = [
    ui.notice(n, said, ((0, 120), (w, 70), ui.B, ui.B), size=26, color=c, active=shown) for n, said, w, c, shown in (
        ("ChooseTopic", "Choose a topic, then one of its activities.", 900, ui.PANEL, True),
        ("PlantsTopicPrompt", "Transport in plants: choose an activity.", 900, ui.PANEL, True),
        ("CirculatoryTopicUI", "The circulatory system: choose Concept and System.", 900, ui.PANEL, False),
        ("ClickOnHeart", "Click the heart on the person's chest.", 760, ui.YELLOW, True),
        ("ExcretoryTopicUI", "The excretory system: choose Concept and System.", 900, ui.PANEL, False),
        ("ClickOnPerson", "Click the person to see a kidney on its own; click again to go back.", 1000, ui.YELLOW,
         True))]
tabs_back = Btn("TabsBackButton", "Back to topics", ((300, -20), (280, 56), ui.TL, ui.TL), color=ui.NAVY,
                active=False)
reset = Btn("ResetButton", "Reset", ((-30, 30), (200, 64), ui.BR, ui.BR), color=ui.RESET_RED, size=26)
labels_btn = Btn("LabelsButton", "Hide Labels", ((-250, 30), (220, 64), ui.BR, ui.BR), size=26)
zoom_in = Btn("ZoomInButton", "+", ((-30, -110), (64, 64), ui.TR, ui.TR), size=34)
zoom_out = Btn("ZoomOutButton", "-", ((-30, -330), (64, 64), ui.TR, ui.TR), size=34)
zoom_slider = ui.rect(ui.slider("ZoomSlider", 25, 70, 60), (-62, -252), (146, 36), ui.TR, ui.C)
zoom_slider["transform"] = {"rotation": [0, 0, 90]}
zoom_panel = ui.group("ZoomPanel", [zoom_in, zoom_slider, zoom_out])

def view_buttons(name, poses):
    """Left, Top, Front and Right down the left edge, below the app's Back: each glides the use-case
    camera to its pose (an empty object of the activity's world). Gives (the buttons' group, the
    poses)."""
    marks = [O(name + word + "Pose", pos=at, rot=turn_to) for word, (at, turn_to) in poses]
    buttons = [Btn(name + word + "View", word, ((30, -140 - 60 * k), (150, 52), ui.TL, ui.TL), size=24)
               for k, (word, _) in enumerate(poses)]
    for b, mark in zip(buttons, marks):
        bind(b, ns.call(use_cam, "CameraMotion", "Button_LTFR_CameraView", R(mark)))
    return ui.group(name + "Views", buttons), marks


FRONT = ((0, 1.15, -2.9), (3, 0, 0))
PERSON_POSES = [("Left", ((-2.7, 1.15, 0), (3, 90, 0))), ("Top", ((0, 3.7, -0.5), (80, 0, 0))), ("Front", FRONT),
                ("Right", ((2.7, 1.15, 0), (3, -90, 0)))]
person_views, person_poses = view_buttons("Person", PERSON_POSES)
ex_views, ex_poses = view_buttons("Excretory", PERSON_POSES)
bench_views, bench_poses = view_buttons("Bench", [
    ("Left", ((-0.5, 1.45, -2.9), (24, 30, 0))), ("Top", ((0, 1.85, -2.12), (85, 0, 0))), ("Front", FRONT),
    ("Right", ((0.5, 1.45, -2.9), (24, -30, 0)))])
use_cam["components"].append(ns.comp("CameraMotion"))
# The poses stand apart from the models, which a drag turns.
view_poses = O("ViewPoses", [], person_poses + ex_poses + bench_poses)

bench_prompt = ui.notice("BenchPrompt", "Click the objects on the bench in turn: the knife, the water, the potato, "
                         "the sugar solution, then the pin.", ((0, 110), (1100, 80), ui.B, ui.B), size=26)
clock_words = Label("ClockReading", "00:00", ((0, -22), (220, 60), ui.C, ui.C), size=44)
clock_panel = Panel("ClockPanel", [Label("ClockCaption", "Hours passing", ((0, 34), (300, 40), ui.C, ui.C), size=26),
                                   clock_words], color=ui.PANEL, where=((0, -120), (340, 150), ui.T, ui.T),
                    active=False)
conclusion = ui.notice("Conclusion", "The sugar solution in the hollow has risen above the pin. Water from the "
                       "petri dish passed through the living cells of the potato into the stronger sugar solution: "
                       "this is osmosis.", ((0, 200), (1100, 120), ui.B, ui.B), size=26, color=ui.YELLOW,
                       active=False)
clock_host = ui.group("ClockHost", [clock_panel])
potato_ui = ui.group("PotatoUI", [bench_prompt, clock_host, conclusion, bench_views], active=False)

play_anim = Btn("PlayAnimationButton", "Play the blood flow", ((0, 120), (380, 70), ui.B, ui.B), color=GREEN,
                size=28, active=False)
hint_words = Label("HintText", "", ((0, 0), (-40, -20), (0, 0), ui.C, (1, 1)), size=26, align="MiddleLeft")
# Right of the heart and the kidney that the close camera shows a little left of the middle: at the
# left it lay over them, the very part its words were about.
hint_panel = Panel("HintPanel", [hint_words], color=ui.YELLOW, where=((-130, 60), (620, 330), ui.RIGHT, ui.RIGHT))
hint_panel["transform"] = {"scale": [0, 0, 1]}
hint_panel["components"].append(anim("HintPanelAnimator", [
    St("HintText_Appear", 0.3, curves=[scale("", (0, (0, 0, 1)), (0.3, (1, 1, 1)))]),
    St("HintText_Disppear", 0.3, curves=[scale("", (0, (1, 1, 1)), (0.3, (0, 0, 1)))])],
    idle=False))
pause, play, prev_clip, next_clip = [
    Btn(n + "Button", n, ((x, 30), (180, 64), ui.B, ui.B), size=26, color=c, active=False) for n, x, c in (
        ("Pause", -100, ui.BLUE), ("Play", -100, GREEN), ("Previous", -330, ui.BLUE), ("Next", 130, ui.BLUE))]
# The player panel serves the heart's and the kidney's animations.
player = ui.group("AnimPlayer", [hint_panel, pause, play, prev_clip, next_clip], active=False)
concept_ui = ui.group("ConceptCirculatoryUI", [click_heart, play_anim, person_views], active=False)
play_kidney = Btn("PlayKidneyButton", "Play the kidney at work", ((0, 200), (420, 70), ui.B, ui.B), color=GREEN,
                  size=28, active=False)
ex_ui = ui.group("ConceptExcretoryUI", [click_person, play_kidney, ex_views], active=False)
demo_btn = Btn("DemonstrationButton", "Demonstration", ((-500, 30), (250, 64), ui.BR, ui.BR), size=26)
demo_exit = Btn("ExitDemonstration", "Exit demonstration", ((-500, 30), (290, 64), ui.BR, ui.BR), size=26,
                color=ui.RESET_RED, active=False)
demo_card = tour.notice_card("DemonstrationCard", ((0, 450), (900, 90), ui.B, ui.B), 26)
# --- the quizzes ----------------------------------------------------------------------------------
# Each quiz is a panel over the laboratory, below the tab bar and above the bottom row of buttons
# and the topic's prompt. Chosen options and cards are marked by their outline.

PICTURES = "sprites/Transport/"
OUTLINE_OFF = {"type": "Outline", "enabled": False, "effectColor": [0, 1, 1, 1], "effectDistance": [5, -5]}
QUIZ_PANEL = ((0, -20), (1150, 640), ui.C, ui.C)
SEEN = [0.9, 0.95, 1, 1]
# Each quiz's Submit at its panel's bottom right, and in its place once submitted its Restart or Done.
(heart_submit, heart_restart), (kidney_submit, kidney_done), (blood_submit, blood_done), (card_submit, card_restart) = [
    [Btn(quiz + word, word, ((-40, 20), (200, 60), ui.BR, ui.BR), color=GREEN if word == "Submit" else ui.BLUE,
         size=24, active=False) for word in ("Submit", last)]
    for quiz, last in (("Heart", "Restart"), ("Kidney", "Done"), ("Blood", "Done"), ("Card", "Restart"))]


def outlined(o, colour=(0, 1, 1, 1)):
    o["components"].append(dict(OUTLINE_OFF, effectColor=list(colour)))
    return o


def picture(name, file, where, active=True, comps=()):
    return ui.rect(O(name, [{"type": "Image", "sprite": {"asset": PICTURES + file}, "raycastTarget": False}] +
                     list(comps), active=active, ui=True), *where)


def result_rows(prefix, count, top=-70, height=92, gap=98):
    """The result panel's rows: the question, the right answer, the answer given, and a tick or a cross."""
    rows = []
    for k in range(count):
        row = ui.panel("%sRow%d" % (prefix, k + 1), [
            Label("Question", "", ((20, -6), (900, 38), ui.TL, ui.TL), size=21, align="MiddleLeft"),
            Label("RightAns", "", ((20, -48), (440, 36), ui.TL, ui.TL), size=20, align="MiddleLeft"),
            Label("Answered", "", ((480, -48), (440, 36), ui.TL, ui.TL), size=20, align="MiddleLeft"),
            picture("RightSign", "right.png", ((-24, 0), (60, 60), ui.RIGHT, ui.RIGHT), active=False),
            picture("WrongSign", "wrong.png", ((-24, 0), (60, 60), ui.RIGHT, ui.RIGHT), active=False)],
            color=SEEN, where=((0, top - k * gap), (1060, height), ui.T, ui.T))
        outlined(row)
        kids = row["children"]
        row["components"].append(ns.comp("QuestionResultUnit", questionText=R(kids[0], "Text"),
                                         rightAnsText=R(kids[1], "Text"), answeredText=R(kids[2], "Text")))
        rows.append(row)
    return rows


# The heartbeat quiz: five people, each making the heart beat at their pace; a rate for each.
PEOPLE = [("Cyclist", "cyclist", "Cyclist", 2), ("Kid", "kid", "10 Years Old Kid", 4),
          ("Woman", "womanTV", "35 Years Old Women Watching TV", 5), ("Patient", "heartPatient", "Heart Patient", 1),
          ("OldMan", "oldMan", "75 Years Old Man", 3)]
RATES = ["About 200 beats a minute", "About 150 beats a minute", "About 100 beats a minute",
         "About 80 beats a minute", "About 65 beats a minute"]
person_cards = []
for k, (name, _, caption, _) in enumerate(PEOPLE):
    card = outlined(Btn(name + "Card", caption, ((24 + k * 222, -62), (210, 84), ui.TL, ui.TL), size=19))
    card["children"].append(Label("ItAnsweredSign", "Answered", ((0, -4), (210, 28), ui.B, ui.T), size=18, active=False))
    person_cards.append(card)
person_pictures = [picture(name + "Picture", file + "Card.png", ((40, -196), (300, 240), ui.TL, ui.TL), active=False)
                   for name, file, _, _ in PEOPLE]
beating = picture("BeatingHeart", "heartBeat0.png", ((370, -216), (200, 200), ui.TL, ui.TL))
beating["components"].append(ns.comp("AnimateUIImageFrameByFrame", animationsFrames=[
    {"asset": PICTURES + "heartBeat%d.png" % n} for n in range(6)]))
person_words = Label("PersonDescription", "", ((40, -446), (560, 46), ui.TL, ui.TL), size=24, align="MiddleLeft")
rate_options = [outlined(Btn("Rate%d" % (k + 1), words, ((-40, -196 - k * 68), (430, 60), ui.TR, ui.TR), size=22))
                for k, words in enumerate(RATES)]
right_rates = ui.notice("RightRates", "Right rates: Heart Patient about 200, Cyclist about 150, 75 Years Old Man "
                        "about 100, 10 Years Old Kid about 80, 35 Years Old Women Watching TV about 65 beats a minute.",
                        ((30, 20), (820, 96), ui.BL, ui.BL), size=19, color=ui.YELLOW, active=False)
heart_panel = ui.panel("HeartbeatPanel", [
    Label("HeartbeatTitle", "Choose a person, watch their heart beat, then choose its rate.",
          ((0, -10), (1100, 44), ui.T, ui.T), size=24)] + person_cards + person_pictures +
    [beating, person_words] + rate_options + [heart_submit, heart_restart, right_rates], where=QUIZ_PANEL)
heart_quiz_ui = ui.group("HeartbeatQuizUI", [heart_panel], active=False)
heart_panel["components"].append(ns.comp(
    "HeartBeatQuiz", heartAnimation=R(beating, NS + "AnimateUIImageFrameByFrame"),
    quizUnitDescriptionText=R(person_words, "Text"),
    quizUnits=[{"quizUnitHeadingText": caption, "quizMainImage": R(pic), "rightOptionIndex": right}
               for (_, _, caption, right), pic in zip(PEOPLE, person_pictures)],
    **{"ansOption_%d" % (k + 1): R(b, "Button") for k, b in enumerate(rate_options)},
    **dict(zip(("cyclistCard", "kid10yearsOldCard", "womenWatchingTVCard", "heartPatientCard", "oldManCard"),
               [R(c, "Button") for c in person_cards])),
    submitButton=R(heart_submit, "Button"), restartQuizButton=R(heart_restart, "Button"),
    rightAnsOptionsCotainer=R(right_rates)))

# The kidney quiz: four-option questions, then the results and the total.
KIDNEY_QUESTIONS = [
    ("Which organ filters the blood to make urine?", ["Heart", "Kidney", "Lungs", "Liver"], 2),
    ("Which tube carries urine from the kidney to the bladder?", ["Urethra", "Renal vein", "Ureter", "Renal artery"], 3),
    ("Which blood vessel brings blood to the kidney to be cleaned?",
     ["Renal artery", "Renal vein", "Ureter", "Vena cava"], 1),
    ("Where is urine stored until it leaves the body?", ["Kidney", "Ureter", "Urethra", "Bladder"], 4)]


def text_questions(name, questions, rows, blood):
    """A four-option quiz's question part: the question, its four options, previous and next."""
    options = [outlined(Btn("%sOption%d" % (name, k + 1), "", ((0, -150 - k * 74), (720, 62), ui.T, ui.T),
                            size=22)) for k in range(4)]
    words = Label("QuestionText", "", ((0, -30), (1060, 100), ui.T, ui.T), size=26)
    prev = Btn(name + "Previous", "Previous", ((40, 20), (200, 60), ui.BL, ui.BL), size=24)
    nxt = Btn(name + "Next", "Next", ((260, 20), (200, 60), ui.BL, ui.BL), size=24)
    part = ui.group(name, [words] + options + [prev, nxt])
    part["components"].append(ns.comp(
        "QuizTextType", t_BloodActivity_F_KidneyQuiz=blood, questions=[
            {"questionText": q, "optionsText": opts, "rightOptionIndex": right} for q, opts, right in questions],
        resultUnits_UI=[R(r, NS + "QuestionResultUnit") for r in rows], questionTextUI=R(words, "Text"),
        textOptionsButtons={"button_%d" % (k + 1): R(b, "Button") for k, b in enumerate(options)},
        previousButton=R(prev, "Button"), nextButton=R(nxt, "Button")))
    return part


kidney_rows = result_rows("Kidney", len(KIDNEY_QUESTIONS))
kidney_total = Label("KidneyTotal", "", ((0, 26), (600, 50), ui.B, ui.B), size=28)
kidney_results = ui.group("KidneyResults", [Label("KidneyResultsTitle", "Your answers", ((0, -14), (600, 46), ui.T, ui.T),
                                                  size=26)] + kidney_rows + [kidney_total], active=False)
kidney_scroll = ui.panel("KidneyScrollBar", [], color=ui.GREY, active=False,
                         where=((-8, -70), (10, 400), ui.TR, ui.TR))
kidney_questions = text_questions("KidneyQuestions", KIDNEY_QUESTIONS, kidney_rows, False)
kidney_panel = ui.panel("KidneyQuizPanel", [kidney_questions, kidney_results, kidney_scroll, kidney_submit,
                                            kidney_done], where=QUIZ_PANEL)
kidney_panel["components"].append(ns.comp(
    "KidneyQuiz", kidneyTextQuiz=R(kidney_questions, NS + "QuizTextType"), resultPanel=R(kidney_results),
    scrollBar=R(kidney_scroll), totalScoreText=R(kidney_total, "Text"), submitButton=R(kidney_submit, "Button"),
    doneButton=R(kidney_done, "Button")))
kidney_quiz_ui = ui.group("KidneyQuizUI", [kidney_panel], active=False)

# The blood activity quiz: picture questions on a drop of blood under the microscope (its parts'
# names hidden until Hint), then four-option questions.
BLOOD_PARTS = [("RedCell", "Red blood cell", (60, 100)), ("WhiteCell", "White blood cell", (388, 168)),
               ("Platelets", "Platelets", (512, 320)), ("Plasma", "Plasma", (550, 75))]
BLOOD_PICTURE_QUESTIONS = [("Which part of the blood carries oxygen round the body?", 1),
                           ("Which part of the blood fights germs?", 2),
                           ("Which part of the blood helps it to clot at a cut?", 3)]
BLOOD_TEXT_QUESTIONS = [
    ("Which blood vessels carry blood away from the heart?", ["Veins", "Arteries", "Capillaries", "Valves"], 2),
    ("What gives the red blood cells their colour?", ["Plasma", "Platelets", "Haemoglobin", "Glucose"], 3)]
picture_panels = []
for k, (question, _) in enumerate(BLOOD_PICTURE_QUESTIONS):
    options = []
    for j, (name, words, (px, py)) in enumerate(BLOOD_PARTS):
        b = outlined(Btn("Part%d" % (j + 1), str(j + 1), ((px - 28, -(py - 28)), (56, 56), ui.TL, ui.TL), size=26),
                     (1, 0.6, 0, 1))
        b["children"].append(ui.notice(name + "Label", words, ((0, -4), (200, 40), ui.B, ui.T), size=19))
        options.append(b)
    shown = picture("BloodPicture", "bloodCells.png", ((0, -126), (600, 400), ui.T, ui.T))
    shown["children"] = options
    words = Label("PictureQuestionText", "", ((0, -30), (1060, 80), ui.T, ui.T), size=26)
    unit = ui.group("PictureQuestion%d" % (k + 1), [words, shown], active=False)
    unit["components"].append(ns.comp("BloodActQuestionUnitUI", questionText=R(words, "Text"),
                                      optionsButtons=[R(b, "Button") for b in options]))
    picture_panels.append(unit)
blood_rows = result_rows("Blood", len(BLOOD_PICTURE_QUESTIONS) + len(BLOOD_TEXT_QUESTIONS), top=-64, height=86, gap=92)
blood_total = Label("BloodTotal", "", ((-160, 26), (600, 46), ui.B, ui.B), size=28)
blood_results = ui.group("BloodResults", [Label("BloodResultsTitle", "Your answers", ((0, -12), (600, 44), ui.T, ui.T),
                                                size=26)] + blood_rows + [blood_total], active=False)
blood_scroll = ui.panel("BloodScrollBar", [], color=ui.GREY, active=False, where=((-8, -64), (10, 460), ui.TR, ui.TR))
hint_btn = Btn("HintButton", "Hint", ((40, 20), (200, 60), ui.BL, ui.BL), color=HINT, size=24)
pic_prev = Btn("PicturePrevious", "Previous", ((260, 20), (200, 60), ui.BL, ui.BL), size=24)
pic_next = Btn("PictureNext", "Next", ((480, 20), (200, 60), ui.BL, ui.BL), size=24)
picture_part = ui.group("PictureQuestions", [ui.group("PictureQuizPanel", picture_panels), hint_btn, pic_prev, pic_next])
picture_part["components"].append(ns.comp(
    "PictureWithOptionsQuiz",
    questions=[{"questionText": q, "optionsLabelsTexts": [w for _, w, _ in BLOOD_PARTS], "rightOptionIndex": right}
               for q, right in BLOOD_PICTURE_QUESTIONS],
    quizPanel=R(picture_part["children"][0]), resultPanel=R(blood_results),
    questionUnits_UI=[R(u, NS + "BloodActQuestionUnitUI") for u in picture_panels],
    resultUnits_UI=[R(r, NS + "QuestionResultUnit") for r in blood_rows[:len(BLOOD_PICTURE_QUESTIONS)]],
    totalScoreText=R(blood_total, "Text"), hintButton=R(hint_btn, "Button"), previousButton=R(pic_prev, "Button"),
    nextButton=R(pic_next, "Button")))
blood_text = text_questions("BloodQuestions", BLOOD_TEXT_QUESTIONS, blood_rows[len(BLOOD_PICTURE_QUESTIONS):], True)
blood_text["active"] = False
blood_panel = ui.panel("BloodQuizPanel", [picture_part, blood_text, blood_results, blood_scroll, blood_submit,
                                          blood_done], where=QUIZ_PANEL)
blood_panel["components"].append(ns.comp(
    "BloodActivityQuiz", pictureQuestions_1to8=R(picture_part, NS + "PictureWithOptionsQuiz"),
    textQuestions_9to10=R(blood_text, NS + "QuizTextType"), resultPanel=R(blood_results), scrollBar=R(blood_scroll),
    submitButton=R(blood_submit, "Button"), doneButton=R(blood_done, "Button")))
blood_quiz_ui = ui.group("BloodQuizUI", [blood_panel], active=False)

# The xylem and phloem cards: face down until turned, sorted into their box.
CARDS_OF_PLANTS = [("Carries water up from the roots", "XYLEM"), ("Carries food made in the leaves", "PHLOEM"),
                   ("Carries minerals up the stem", "XYLEM"), ("Moves food up and down the plant", "PHLOEM"),
                   ("Made of dead, hollow cells", "XYLEM"), ("Takes sugar to the fruits and roots", "PHLOEM")]
CARD_FACE = [0.85, 0.95, 0.82, 1]
plant_cards = []
for k, (words, kind) in enumerate(CARDS_OF_PLANTS):
    x, y = 85 + (k % 3) * 340, -70 - (k // 3) * 160
    answer_words = Label("RightBox", "", ((-30, 0), (200, 36), ui.C, ui.C), size=20)
    mark = ui.rect(O("Mark", [{"type": "Image", "raycastTarget": False}], ui=True), (100, 0), (34, 34), ui.C, ui.C)
    answer = ui.panel("Answer", [answer_words, mark], color=ui.YELLOW, active=False,
                      where=((0, 6), (280, 42), ui.B, ui.B))
    back = ui.notice("CardBack", "?", ((0, 0), (300, 140), ui.C, ui.C), size=44, color=[0.13, 0.19, 0.3, 1],
                     ink=ui.WHITE, hit=False)

    card = ui.rect(O("Card%d" % (k + 1), [{"type": "Image", "color": CARD_FACE}, {"type": "Button"}],
                     [Label("CardWords", words, ((0, 18), (280, 90), ui.C, ui.C), size=22), answer, back], ui=True),
                   (x, y), (300, 140), ui.TL, ui.TL)
    card["components"] += [dict(OUTLINE_OFF, enabled=True, effectColor=[1, 0, 0, 0]), ns.comp("HighlightOutline"),
                           ns.comp("QuizCard", cardType=kind, ansUnitParent=R(answer),
                                   rightAnsText=R(answer_words, "Text"), rightWrongImage=R(mark, "Image"),
                                   cardBackImage=R(back))]
    plant_cards.append(card)
xylem_box = Btn("XylemBox", "XYLEM", ((-220, 100), (320, 90), ui.B, ui.B), color=[0.2, 0.45, 0.75, 1], size=30)
phloem_box = Btn("PhloemBox", "PHLOEM", ((220, 100), (320, 90), ui.B, ui.B), color=[0.55, 0.35, 0.15, 1], size=30)
for box, kind in ((xylem_box, "XYLEM"), (phloem_box, "PHLOEM")):
    box["components"].append(ns.comp("CardsBucket", cardType=kind))
flying = ui.rect(O("MovingCard", [{"type": "Image", "color": CARD_FACE, "raycastTarget": False}],
                   [Label("MovingWords", "", ((0, 0), (280, 90), ui.C, ui.C), size=22, hit=False)], ui=True,
                   active=False), (0, 0), (300, 140), ui.C, ui.C)
flying["components"].append(ns.comp("MovingCard"))
card_panel = ui.panel("CardQuizPanel", [Label("CardQuizTitle", "Click a card to turn it up, then click the box it "
                                              "belongs in.", ((0, -12), (1100, 44), ui.T, ui.T), size=24)] +
                      plant_cards + [xylem_box, phloem_box, card_submit, card_restart, flying], where=QUIZ_PANEL)
card_panel["components"].append(ns.comp(
    "TransportationQuiz", movingCard=R(flying, NS + "MovingCard"), XYLEM_Box_Button=R(xylem_box, "Button"),
    PHELOEM_Box_Button=R(phloem_box, "Button"), submitButton=R(card_submit, "Button"),
    restartQuizButton=R(card_restart, "Button"), rightSprite={"asset": PICTURES + "right.png"},
    wrongSprite={"asset": PICTURES + "wrong.png"}))
card_quiz_ui = ui.group("CardQuizUI", [card_panel], active=False)
quiz_uis = [blood_quiz_ui, heart_quiz_ui, kidney_quiz_ui, card_quiz_ui]

# --- transport in plants: the plant in its pot and the parts of a plant ----------------------------
# The topic's page: a plant in a pot with water (blue) rising from the roots to the leaves and food
# (orange) going down from the leaves, each drop carried along a hidden line, round and round; a click
# on the pot names them. Over it a picture of a plant whose five parts are numbered, their names a
# hint away.
PLANT_AT = (-1.6, 0, 0.2)
LEAF = [0.3, 0.62, 0.25, 1]
STEM = [0.22, 0.5, 0.2, 1]
XYLEM_PATH = [(0.0, 0.2, 0.0), (0.0, 0.45, -0.03), (0.0, 0.75, -0.03), (0.14, 0.86, -0.04), (0.24, 0.9, -0.04)]
PHLOEM_PATH = [(-0.22, 0.72, -0.04), (-0.12, 0.68, -0.04), (0.0, 0.6, -0.04), (0.0, 0.3, -0.04), (0.0, 0.2, -0.04)]


def route(name, points, drop):
    line = O(name, [{"type": "LineRenderer", "positions": [list(p) for p in points], "useWorldSpace": False,
                     "startWidth": 0.01, "endWidth": 0.01}])
    line["components"].append(ns.comp("MoveOnCurvedLine", lineRenderer=R(line, "LineRenderer"), objectToMove=R(drop),
                                      speed=0.25, loop=True, loopByInstantToFirstPoint=True, hideLineRend=True))
    return line


water_drop = prop("WaterDrop", "sphere", (0, 0.2, -0.03), (0.035, 0.035, 0.035), [0.2, 0.45, 0.95, 1])
sugar_drop = prop("FoodDrop", "sphere", (-0.22, 0.72, -0.04), (0.035, 0.035, 0.035), [0.95, 0.55, 0.1, 1])
plant_note = ui.notice("PlantNote", "Water rises in the xylem from the roots to the leaves (blue); food made in the "
                       "leaves goes down the phloem (orange).", ((230, -150), (560, 120), ui.TL, ui.TL), size=22,
                       color=ui.YELLOW, active=False)
pot = prop("Pot", M.asset(g.vessel([(0, 0), (0.1, 0), (0.14, 0.22)], 0.015, lip=False), "plant-pot"), (0, 0, 0),
           (1, 1, 1), [0.7, 0.35, 0.2, 1])
pot["components"] += [apparatus.box_collider((0.3, 0.25, 0.3), (0, 0.11, 0)),
                      ns.comp("OnMouseClickOnCollider", onClickOnAttachedCollider=[set_active(plant_note, True)])]
plant = group("Plant", PLANT_AT, [
    pot, prop("Soil", "cylinder", (0, 0.2, 0), (0.26, 0.01, 0.26), [0.4, 0.27, 0.15, 1]),
    apparatus.tube("Stem", [(0, 0.2, 0), (0, 0.6, 0), (0, 0.9, 0)], 0.018, STEM),
    apparatus.tube("Twig", [(0, 0.75, 0), (0.14, 0.86, 0), (0.24, 0.9, 0)], 0.01, STEM),
    apparatus.tube("LeftTwig", [(0, 0.6, 0), (-0.12, 0.68, 0), (-0.22, 0.72, 0)], 0.01, STEM),
    prop("LeafRight", "sphere", (0.3, 0.92, 0), (0.16, 0.035, 0.1), LEAF),
    prop("LeafLeft", "sphere", (-0.28, 0.74, 0), (0.16, 0.035, 0.1), LEAF),
    prop("LeafTop", "sphere", (0, 0.97, 0), (0.1, 0.035, 0.16), LEAF),
    water_drop, sugar_drop, route("XylemRoute", XYLEM_PATH, water_drop), route("PhloemRoute", PHLOEM_PATH, sugar_drop)],
    comps=[ns.comp("ModelParent")])
plants_world["children"].append(plant)

PLANT_PARTS = [("Root", (240, 324)), ("Stem", (240, 252)), ("Leaf", (161, 158)), ("Flower", (240, 43)),
               ("Fruit", (319, 180))]
part_options = []
for k, (word, (px, py)) in enumerate(PLANT_PARTS):
    answer = Btn("PartButton", str(k + 1), ((0, 0), (50, 50), ui.C, ui.C), size=24, color=ui.NAVY)
    left = word == "Leaf"  # the leaf's name on its left, clear of the fruit
    name_tag = ui.notice("PartLabel", word, ((-6, 0) if left else (56, 0), (120, 40), ui.L, ui.RIGHT if left else ui.L),
                         size=20)
    option = ui.rect(O("PlantPart%d" % (k + 1), [ns.comp("ButtonAndLabel")], [answer, name_tag], ui=True),
                     (px - 25, -(py - 25)), (50, 50), ui.TL, ui.TL)
    part_options.append(option)
parts_picture = picture("PlantPicture", "plantParts.png", ((30, -70), (480, 360), ui.TL, ui.TL))
parts_picture["children"] = part_options
parts_words = Label("PartsQuestion", "", ((530, -90), (340, 200), ui.TL, ui.TL), size=24)
parts_hint = Btn("PartsHint", "Hint", ((-40, 20), (180, 60), ui.BR, ui.BR), color=HINT, size=24)
parts_prev = Btn("PartsPrevious", "Previous", ((40, 20), (200, 60), ui.BL, ui.BL), size=24)
parts_next = Btn("PartsNext", "Next", ((260, 20), (200, 60), ui.BL, ui.BL), size=24)
PARTS_QUESTIONS = ["Which part takes in water from the soil?", "Which part carries water up to the leaves?",
                   "Which part makes food for the plant?"]
plant_parts = ui.panel("PlantParts", [Label("PartsTitle", "The parts of a plant", ((0, -14), (860, 44), ui.T, ui.T),
                                            size=26), parts_picture, parts_words, parts_hint, parts_prev, parts_next],
                       where=((-150, 10), (900, 560), ui.RIGHT, ui.RIGHT))
plant_parts["components"].append(ns.comp(
    "ImagePartsOptionAndClickable",
    questions=[{"questionText": q, "optionsText": [w for w, _ in PLANT_PARTS]} for q in PARTS_QUESTIONS],
    questionTextUI=R(parts_words, "Text"),
    **{"buttonAndLabel_%d" % (k + 1): R(o, NS + "ButtonAndLabel") for k, o in enumerate(part_options)},
    hintToggle=R(parts_hint, "Button"), previousButton=R(parts_prev, "Button"), nextButton=R(parts_next, "Button")))
plants_ui = ui.group("PlantsTopicUI", [plants_ui_notice, plant_parts, plant_note], active=False)

# A control the demonstration locks stays readable: its colour only darkens.
canvas = screens.canvas("UICanvas", [choose, tab_bar, tabs_back, circ_ui, concept_ui, ex_topic_ui, ex_ui, plants_ui,
                                     potato_ui] + quiz_uis + [player, zoom_panel, labels_btn, reset, demo_btn,
                                                              demo_exit, demo_card])
player["components"] = [ns.comp("AnimPlayPauseTextRelated", uiCanvas=R(canvas), playButton=R(play, "Button"),
                                pauseButton=R(pause, "Button"), previousButton=R(prev_clip, "Button"),
                                nextButton=R(next_clip, "Button"), textPanel=R(hint_panel, "Animator"),
                                hintText=R(hint_words, "Text"))]

# --- the activity's components ------------------------------------------------------------------

playing = R(player, NS + "AnimPlayPauseTextRelated")  # the player the heart's and the kidney's animations share
animated_heart["components"] += [anim("HeartAnimator", [flow], idle=False),
                                 ns.comp("ShowHeartAnimationsTexts", animPlayPauseTextRel=playing)]
heart_branch = group("HeartBranch", (0, 0, 0), [still_heart, animated_heart], active=False, comps=[
    ns.comp("CirculatorySystemAnimations", nonAnimChild=R(still_heart), animatorCompChild=R(animated_heart, "Animator"),
            circulatoryAnimationClips=["AllStepsInOne"], playAnim_Button=R(play_anim, "Button"),
            animPlayPauseRelated=playing),
    ns.comp("ObjectRotator"), apparatus.box_collider((0.6, 0.7, 0.5), (0, 1.35, 0))])
concept_world = group("ConceptCirculatoryWorld", (0, 0, 0), [non_animation, heart_branch, heart_labels, stand],
                      active=False)
concept_world["components"] = [ns.comp("CirculatorySystem", nonAnimation=R(non_animation),
                                       animationRelated=R(heart_branch), humanModel=R(human_model),
                                       humanLabels=R(human_labels), theHeart=R(heart_branch),
                                       theHeartLabels=R(heart_labels), animPlayPasueRel=playing),
                               ns.comp("ObjectRotator"),
                               {"type": "BoxCollider", "size": [0.7, 1.8, 0.3], "center": [0, 0.9, 0]}]
chest_heart["components"].append(ns.comp("ActivateHeart", humanModel=R(human_model), humanModelLabels=R(human_labels),
                                         heartModel=R(heart_branch), heartModelLabels=R(heart_labels),
                                         playAnimationButton=R(play_anim), clickOnHeart=R(click_heart)))
# The bench's activity sits on the bench, the parent of its lab objects.
clock_host["components"].append(ns.comp("Timer", timerText=R(clock_words, "Text")))
timer_ref = R(clock_host, NS + "Timer")
potato_ref = R(potato, NS + "Potato")
knife["components"].append(ns.comp("Knife", potatoCuttingPart=R(potato_plug), potatoHoleCloser=R(potato_cap)))
water_beaker["components"].append(ns.comp("WaterBeaker", petridishLiquid=R(dish_water), fallingLiquid=R(water_stream)))
potato["components"].append(ns.comp("Potato", potatoLiquid=R(potato_liquid), timer2hrs=R(clock_panel),
                                    potato2part=R(potato_front), timer=timer_ref))
sugar_beaker["components"].append(ns.comp("SugarSolution", potato=potato_ref, fallingLiquid=R(sugar_stream)))
pin["components"].append(ns.comp("Pin", potato=potato_ref))
potato_bench["components"].append(ns.comp(
    "TransportationActivity", knife=R(knife, NS + "Knife"), potato=potato_ref,
    sugarSolution=R(sugar_beaker, NS + "SugarSolution"), water=R(water_beaker, NS + "WaterBeaker"),
    pin=R(pin, NS + "Pin"), timer=timer_ref, conclusion=R(conclusion),
    benchPrompt=R(bench_prompt)))
# The excretory concept panel: the person (clicked to turn to the kidney), the kidney's branch.
animated_kidney["components"] += [anim("KidneyAnimator", [kidney_flow], idle=False),
                                  ns.comp("ShowKidneyAnimationsTexts", animPlayPauseTextRel=playing)]
kidney_branch = group("KidneyBranch", (0, 0, 0), [still_kidney, animated_kidney, kidney_stand], active=False,
                      comps=[ns.comp("KidnyAnimations", nonAnimChild=R(still_kidney),
                                     animatorCompChild=R(animated_kidney, "Animator"),
                                     circulatoryAnimationClips=["AllStepsInOne"], kidneyPartsPic=R(kidney_parts),
                                     playAnim_Button=R(play_kidney, "Button"), animPlayPauseRelated=playing)])
ex_model = group("ExcretoryModel", (0, 0, 0), [full_model], comps=[
    ns.comp("KidneySelection", fullHumanoidModel=R(full_model), labels=R(ex_labels), kidneyModel=R(kidney_branch),
            kidneyPicWithParts=R(kidney_parts), playButton=R(play_kidney), clickPrompt=R(click_person)),
    {"type": "BoxCollider", "size": [0.8, 1.4, 0.5], "center": [0, 1.1, 0]}])
ex_world = group("ConceptExcretoryWorld", (0, 0, 0), [ex_model, kidney_branch, kidney_parts], active=False, comps=[
    ns.comp("ExcretorySyst", nonAnimRelated=R(ex_model), kidneySelection=R(ex_model, NS + "KidneySelection"),
            animationRelated=R(kidney_branch), animPlayPauseRel=playing),
    ns.comp("ObjectRotator")])
ex_main, ex_concept_main, plants_main, potato_main, circ_main, concept_main = [O(n) for n in (
    "ExcretorySystemMain", "ConceptExcretoryMain", "PlantsTopicMain", "PotatoMain", "CirculatorySystemMain",
    "ConceptCirculatoryMain")]
lab = O("Lab", [], [room])

frame = O("TransportFrame")
tabs = ns.comp("TabsObjectsController", circulatorySystem_Main=R(circ_main), circulatorySystem_UI=R(circ_ui),
               conceptAndSystem_Circulatory_Main=R(concept_main), conceptAndSystem_Circulatory_UI=R(concept_ui),
               conceptAndSystem_Circulatory_World=R(concept_world), excretorySystem_Main=R(ex_main),
               excretorySystem_UI=R(ex_topic_ui), conceptAndSystem_Excretory_Main=R(ex_concept_main),
               conceptAndSystem_Excretory_UI=R(ex_ui), conceptAndSystem_Excretory_World=R(ex_world),
               transportationSystem_Main=R(plants_main), transportationSystem_UI=R(plants_ui),
               transportationSystem_World=R(plants_world), bloodActivity_UI=R(blood_quiz_ui),
               heartBeatQuiz_UI=R(heart_quiz_ui), kidneyQuiz_UI=R(kidney_quiz_ui), transportationQuiz_UI=R(card_quiz_ui),
               transportationActivity_Main=R(potato_main), transportationActivity_UI=R(potato_ui),
               transportationActivity_World=R(potato_world))
labels_manager = {"type": "LabelsManager", "showHideText": R(labels_btn["children"][0], "Text")}
frame["components"] = [tabs, labels_manager,
                       ns.comp("UI_Manager", tabsManager=R(tab_bar), tabsBackButton=R(tabs_back, "Button"),
                               toggleLabelsButton=R(labels_btn),
                               backPressDeactivateObjects=[R(o) for o in tab_rows + [
                                   circ_ui, concept_ui, concept_world, ex_topic_ui, ex_ui, ex_world, plants_ui, potato_ui,
                                   potato_world, player] + quiz_uis]),
                       ns.comp("GameController", useCaseCamera=R(use_cam, "Camera"),
                               animationCamera=R(anim_cam, "Camera"), labObject=R(lab), cam_LTFR_parent=R(zoom_panel)),
                       ns.comp("CameraZoomInOutSliderContainer", slider=R(zoom_slider, "Slider"),
                               zoomInButton=R(zoom_in, "Button"), zoomOutButton=R(zoom_out, "Button"),
                               mainCam=R(use_cam, "Camera"), animationCam=R(anim_cam, "Camera"))]
reset["components"].append(ns.comp("ResetCurrentExperiment",
                                   circulatorySystem=R(concept_world, NS + "CirculatorySystem"),
                                   bloodActivityQuiz=R(blood_panel, NS + "BloodActivityQuiz"),
                                   heartBeatQuiz=R(heart_panel, NS + "HeartBeatQuiz"),
                                   exceretSystem=R(ex_world, NS + "ExcretorySyst"),
                                   kidneyQuiz=R(kidney_panel, NS + "KidneyQuiz"),
                                   transportationQuiz=R(card_panel, NS + "TransportationQuiz"),
                                   transportationActivity=R(potato_bench, NS + "TransportationActivity")))
labels_btn["components"].append(ns.comp("HideContextualsByLabelsToggle"))
bind(labels_btn, {"target": R(frame, "LabelsManager"), "method": "OnClick_ToggleShowHideLabels"})

tab_call = ns.on(frame, "TabsObjectsController")
reset_call = ns.call(reset, "ResetCurrentExperiment", "Button_ResetButton", False)
hide_tabs = ns.call(frame, "UI_Manager", "TabButton_HideTabsAndShowBackButton")
# The model's prompts are screen elements the activity's reset leaves alone: the scene puts them
# back, with the still heart, wherever the activity starts again.
restart = [set_active(click_heart, True), set_active(play_anim, False), set_active(still_heart, True),
           set_active(animated_heart, False), set_active(still_kidney, True), set_active(animated_kidney, False),
           set_active(player, False)]
# A system's concept opens with its model still.
for sub, op, prompt in ((tab_subs[0][0], "Button_ConceptAndSystem_Circulatory", circ_ui),
                        (tab_subs[1][0], "Button_ConceptAndSystem_Excretory", ex_topic_ui)):
    bind(sub, tab_call(op), hide_tabs, set_active(prompt, False), *restart, reset_call)
bind(reset, *restart)
bind(tabs_back, *restart, set_active(choose, True))
# A quiz's Done takes the way back too: the prompt to choose comes back with the tabs.
bind(blood_done, set_active(choose, True))
bind(kidney_done, set_active(choose, True))
# A topic opens its row of activities; an activity opens fresh, its guidance at its first step.
for k, op in enumerate(("Button_CirculatorySystem", "Button_ExcretorySystem", "Button_TransportSystemInPlants")):
    bind(tab_buttons[k], tab_call(op), *[set_active(row, j == k) for j, row in enumerate(tab_rows)],
         set_active(choose, False), set_active(plant_parts, True), set_active(plant_note, False),
         set_active(plants_ui_notice, True), set_active(plant, True))
# A quiz opens fresh over the laboratory; it has no labels to hide.
for sub, op in ((tab_subs[0][1], "Button_BloodActivity"), (tab_subs[0][2], "Button_HeartbeatQuiz"),
                (tab_subs[1][1], "Button_KidneyQuiz"), (tab_subs[2][0], "Button_TransportationQuiz")):
    bind(sub, tab_call(op), hide_tabs, *[set_active(o, False) for o in (
        labels_btn, plant_parts, plant_note, circ_ui, ex_topic_ui, plants_ui_notice, plant)], reset_call)
bind(tab_subs[2][1], tab_call("Button_TransportationActivity"), hide_tabs,
     *[set_active(o, False) for o in (plant_parts, plant_note, plants_ui_notice, plant)], reset_call)
# The close camera frames the heart for the flow: its names give way to the hint panel.
bind(play_anim, set_active(heart_labels, False))
bind_each([prev_clip, next_clip], heart_branch, NS + "CirculatorySystemAnimations",
          ["Button_OnPreviousClicked", "Button_OnNextClicked"])

# --- the guided demonstration ------------------------------------------------------------------
# "Demonstration" goes back to the topics and, a second later, shows the first card. Each card frees
# the control it asks for (an InstructionUI marker with the card's number) and moves on when it is
# pressed, or when the model or lab object the card names reports its click. "Exit demonstration"
# leaves it at any card by reloading the lab.
CARD_PLACE = tour.card_place((0.5, 0), (-450, 450), (450, 540), hand=False)
# On the potato bench that place is over the potato and the pin, where the sugar solution rises: the
# bench's cards stand at the top, between the view buttons and the hint. Over an organ's animation it
# is over the organ and its words' panel: those cards stand low at the left, clear of both.
BENCH_PLACE = tour.card_place((0.5, 1), (-560, -210), (340, -120), hand=False)
ANIMATION_PLACE = tour.card_place((0, 0), (28, 205), (720, 295), hand=False)
view = lambda views, word: next(b for b in views["children"] if b["name"].endswith(word + "View"))  # noqa: E731
CARDS = [("Press Circulatory System.", tab_buttons[0], True),
         ("Press Concept and System.", tab_subs[0][0], True),
         ("Press Left to see the person from the left.", view(person_views, "Left"), True),
         ("Press Front to come back to the front.", view(person_views, "Front"), True),
         ("Click the heart on the person's chest.", None, False),
         ("Press Play the blood flow and watch the blood go round.", play_anim, True),
         ("When you have watched it, press Back to topics.", tabs_back, True),
         ("Press Excretory System.", tab_buttons[1], True),
         ("Press Concept and System.", tab_subs[1][0], True),
         ("Click the person to see a kidney on its own.", None, False),
         ("Press Play the kidney at work and watch the urine made.", play_kidney, True),
         ("When you have watched it, press Back to topics.", tabs_back, True),
         ("Press Transport in Plants.", tab_buttons[2], True),
         ("Press Potato Osmometer.", tab_subs[2][1], True),
         ("Click the knife to hollow out the potato.", None, False),
         ("Click the beaker of water to pour water into the petri dish.", None, False),
         ("Click the potato to stand it in the water in the dish.", None, False),
         ("Click the sugar solution to pour some into the hollow of the potato.", None, False),
         ("Click the pin to mark the level of the sugar solution.", None, False),
         ("Watch the sugar solution rise above the pin. That was the demonstration: press Exit demonstration.",
          None, False)]
FIRST_BENCH_CARD = next(k for k, (text, _, _) in enumerate(CARDS) if text.startswith("Click the knife"))


def card_place(k, text):
    if k >= FIRST_BENCH_CARD:
        return BENCH_PLACE
    return ANIMATION_PLACE if text.startswith(("Press Play", "When you have watched it")) else CARD_PLACE


instructions = freeing_tour("InstructionsManager", demo_card, demo_btn, demo_exit, CARDS, card_place,
                            ["OnClick_StartToShowInstruction", "OnClick_ShowNextInst_FromObjectivePanel"])
ui_manager = next(c for c in frame["components"] if c["type"] == NS + "UI_Manager")
ui_manager.update(insManager=R(instructions, "InstructionsManager"), instructionShowButton=R(demo_btn, "Button"))
# The buttons the demonstration frees, each by its field.
freed = dict({w.lower() + "Button": view(person_views, w) for w in ("Left", "Top", "Front", "Right")},
             circularSystem_parentButton=tab_buttons[0], concept_CircuSyst_childButton=tab_subs[0][0],
             exeretorySystem_parentButton=tab_buttons[1], concept_ExectSyst_childButton=tab_subs[1][0],
             transportationSystem_parentButton=tab_buttons[2], bloodActivity_childButton=tab_subs[0][1],
             heartbeatQuiz_childButton=tab_subs[0][2], kidneyQuiz_childButton=tab_subs[1][1],
             transportationQuiz_childButton=tab_subs[2][0], transportationActivity_childButton=tab_subs[2][1],
             zoomIn_Button=zoom_in, zoomOut_Button=zoom_out, tabsBackButton=tabs_back, restartButton=reset,
             contextualToggleButton=labels_btn)
frame["components"].append(ns.comp("InstruSpecifiButtonsControl", **{f: R(b, "Button") for f, b in freed.items()}))
tab_bar["components"].append(ns.comp("EnableAllChildsButtonOfTabsManager"))

PLAN = ("Transport in animals and plants: see the heart and the kidney at work and answer their quizzes, sort "
        "xylem and phloem cards, and set up a potato osmometer to watch water move into it.")
STEPS = [("ChooseActivity", "Choose a topic along the top, then one of its activities."),
         ("CirculatoryConcept", "Click the heart on the person's chest to see it on its own."),
         ("HeartChosen", "Click the heart on the person's chest."),
         ("CirculatoryLabels", "Press Play the blood flow to watch the blood go round. Hide Labels hides the names."),
         ("CirculatoryDone", "Watch the blood go round, or go back to the topics for another activity."),
         ("BloodQuiz", "Pick the part each picture shows; Hint shows the names, but a right answer with it scores 5, "
          "not 10."),
         ("BloodQuizDone", "Press Submit to see your score, then Done."),
         ("HeartbeatQuiz", "Choose a person, watch their heart beat, then pick how fast it beats."),
         ("HeartbeatQuizDone", "Press Submit to see which rates were right, or Restart.")]
EX_STEPS = [("KidneyChosen", "Click the person to see a kidney on its own."),
            ("KidneyPlayed", "Press Play the kidney at work to watch the blood cleaned and the urine made."),
            ("ExcretoryDone", "Watch the kidney at work, or go back to the topics for another activity."),
            ("KidneyQuiz", "Answer each question, then press Submit to see your score.")]
PLANT_STEPS = [("CardQuiz", "Turn a card up, then click XYLEM or PHLOEM to sort it."),
               ("PlantLabels", "Hide Labels hides the names of the things on the bench."),
               ("PotatoActivity", "Click the knife to hollow out the potato."),
               ("CutPotato", "Click the knife to hollow out the potato."),
               ("PourWater", "Click the beaker of water to pour water into the petri dish."),
               ("PotatoInDish", "Click the potato to stand it in the water in the dish."),
               ("PourSugar", "Click the sugar solution to pour some into the hollow of the potato."),
               ("MarkLevel", "Click the pin to mark the level of the sugar solution."),
               ("WatchLevel", "Watch the hours pass and the sugar solution rise above the pin.")]
help_canvas = guidance.windows(PLAN, hint_rect=((-120, -100), (460, 110), ui.TR, ui.TR), tabs=[
    guidance.tab("Circulatory System", STEPS), guidance.tab("Excretory System", EX_STEPS),
    guidance.tab("Transport in Plants", PLANT_STEPS)])

scene = {"objects": [use_cam, anim_cam, views.sun(), lab, circ_main, concept_main, concept_world, ex_main,
                     ex_concept_main, ex_world, plants_main,
                     potato_main, plants_world, potato_world, view_poses, frame, canvas, instructions,
                     help_canvas, screens.event_system()]}
write_json(out_path(__file__, "TransportationInAnimalsAndPlants.json"), scene)
