#!/usr/bin/env python3
"""Writes MO3.json: the food-preservation and nitrogen-cycle browser. A kitchen: a counter with an
induction hob, a fridge with a top and a bottom door, a wall cupboard and a low cabinet; on the
counter the jars, bottles, bowls and pans of the open example. The categories at the top left
("Preservation Methods", "Storage & Packaging", "Nitrogen Cycle"), the examples of the chosen one at
the bottom, the camera views, the zoom slider and the guided tour on the right, reset and the label
toggle at the bottom left. The nitrogen-cycle model (sky, cloud, lightning, soil, plants, bacteria)
stands behind the kitchen, where the camera flies to it.
"""
from scenes import apparatus, browser, camera as camera_views, labels, out_path, screens, topicparts, ui, write_json
from scenes.animators import Anim, Pulse, St, Toggle, When
from scenes.core import O, R, bind, call
from scenes.namespace import Namespace
from scenes.kitchen import bottle, bowl, cupboard, jar, stopwatch
from scenes.livestock import cow
from scenes.curves import move, pour, scale, show, turn

NS = "MO3."
BRIDGE_T = NS + "MO3UIStateBridge"
GLASS = [0.8, 0.9, 0.95, 0.45]
STEEL = [0.75, 0.77, 0.8, 1]
WHITE_GOODS = [0.94, 0.95, 0.96, 1]
WOOD = [0.62, 0.45, 0.3, 1]
DARK = [0.12, 0.12, 0.14, 1]
JAM = [0.75, 0.1, 0.2, 1]
PICKLE = [0.55, 0.6, 0.15, 1]
MILK = [0.98, 0.98, 0.95, 1]
OIL = [0.95, 0.8, 0.2, 0.85]
VINEGAR = [0.9, 0.9, 0.8, 0.6]
SALT = [1, 1, 1, 1]
FISH = [0.55, 0.62, 0.7, 1]
CYCLE = (0, 0, 12)  # the nitrogen-cycle model's centre, behind the kitchen wall
FRAMES = 60         # the stopwatch's frames
# The first view: close enough to the counter that its jars and their labels read, the fridge's doors
# (which two examples open) still in sight at the right.
FRONT = ((0.5, 0.62, -1.9), (16, 0, 0))
GLOW = (0.35, 0.35, 0.1)  # a process's light on the cycle model


ns = Namespace(NS)
comp = ns.comp
done = topicparts.done


def label(name, text, pos, size=0.012, active=True, card=False):
    """A label in the kitchen; one inside a cupboard stands on a white card, so it reads in the dark."""
    if card:
        return labels.on_card(name, text, pos, size, active=active, card=(2.7, 2, 5), depth=0.002, behind=0.004)
    return labels.ink(name, text, pos, size, active=active)


# ----- what the student clicks ----------------------------------------------------------------------

def clickable(kind, name, obj_name, kids, state, size, center=(0, 0, 0), pos=(0, 0, 0), condition="isClick",
              animator=True, **fields):
    """An object an example awaits (topicparts.clickable), told of the topic it belongs to; cleared, it
    goes back to its place."""
    return topicparts.clickable(ns, kind, name, obj_name, state, condition, size, center, kids, pos, back=True,
                                animating=True, animator=animator, currTopic=R(PM, NS + "PMTopic"), **fields)


def stream(name, top, bottom, color, flows=1.0):
    """A pour's stream, shown by the clip's pour event; it runs dry after `flows` seconds."""
    o = apparatus.rod(name, top, bottom, 0.006, color, active=False)
    o["components"].append(Anim(name, [], [St("Flow", flows, curves=[show("", (0, True), (flows, False))])], [],
                                default="Flow"))
    return o


def tipping(pos, over, tilt, length=1.6, events=(), extra=()):
    return St("Pour", length, list(events) + done(length), pour(pos, over, tilt, length=length) + list(extra))


BOWL_FOOD = (0.07 * 1.6, 0.03, 0.07 * 1.6)  # a bowl's heap of food (kitchen.bowl)


KEY = (0.05, 0.02, 0.03)


def pressing(name, length=0.8, state="Press"):
    """A switch pressed in and out (the `state` that presses it)."""
    down = (KEY[0], KEY[1] * 0.4, KEY[2])
    return St(state, length, done(length), [scale(name + "Key", (0, KEY), (0.3, down), (length, KEY))])


def into_fridge(name, flag, length, start, into):
    """A rig that carries what it holds from `start` to `into` in the fridge while `flag` is set."""
    return Toggle(name, flag, "In", on_len=length, off_len=0.1, back=[move("", (0, (0, 0, 0)))],
                  curves=[move("", (0, (0, 0, 0)), (length, tuple(i - s for i, s in zip(into, start))))])


def filling(name, fill, to, length, height=0.14, radius=0.045):
    """A jar's contents rising from `fill` to `to` of its height."""
    def at(f):
        return (radius * 1.8, height * f / 2, radius * 1.8), (0, height * f / 2, 0)
    (s0, p0), (s1, p1) = at(fill), at(to)
    return [scale(name + "Fill", (0, s0), (length, s1)), move(name + "Fill", (0, p0), (length, p1))]


LID_OFF = (0.11, 0.01, 0.0)  # a jar's lid on the counter at its right, until the jar is closed
JAR_HEIGHT = 0.14


def open_jar(name, color):
    """A jar with its lid off at its side and nothing in it yet, so a pour goes into the open jar; its
    click puts the lid on (lifted off the counter, over and down onto the jar)."""
    kids = jar(name, color, fill=None, lid_at=LID_OFF)
    close = St("Close", 1.0, done(1.0), [move(name + "Lid", (0, LID_OFF), (0.5, (0.05, JAR_HEIGHT + 0.12, 0)),
                                              (1.0, (0, JAR_HEIGHT + 0.01, 0)))])
    return kids, close, [move(name + "Lid", (0, LID_OFF))]


def poured(name, color, start, length, to=0.8, radius=0.045):
    """What a pour puts into a jar (a child of the jar): shown by the click that pours, it rises from
    the bottom while the stream runs, `start` s after the click for `length` s."""
    def at(f):
        return (radius * 1.8, max(JAR_HEIGHT * f / 2, 0.0005), radius * 1.8), (0, JAR_HEIGHT * f / 2, 0)
    (s0, p0), (s1, p1) = at(0), at(to)
    rise = St("Rise", start + length, curves=[scale(name + "Fill", (0, s0), (start, s0), (start + length, s1)),
                                              move(name + "Fill", (0, p0), (start, p0), (start + length, p1))])
    fill = apparatus.prop(name + "Fill", "cylinder", p0, s0, color)
    return O(name, [Anim(name, [], [rise], [], default="Rise")], [fill], active=False)


def emptied(path, full, start, end):
    """A vessel's contents going as it pours (`full` its scale), and back with the vessel's Idle."""
    gone = (full[0] * 0.6, 0.0005, full[2] * 0.6)
    return [scale(path, (0, full), (start, full), (end, gone))], [scale(path, (0, full))]


# ----- the kitchen ----------------------------------------------------------------------------------

HOB = (0.35, 0, -0.05)
FRIDGE = (1.55, -0.9, 0.1)
FREEZER_FLOOR = 1.24  # above the fridge's foot: the top of the freezer's floor, where the fish tray goes


def fridge():
    """The fridge: a tall white box with a top (freezer) door and a bottom door on hinges at their
    left edges; its animator opens the top door ("isOpen") or the bottom one ("isBopen")."""
    # A hollow cabinet, open at the front for the doors: a solid box kept what went in (the fish, the
    # milk, the vacuum packs) out of sight behind its front face with the doors open.
    lining = [0.85, 0.9, 0.95, 1]
    body = [apparatus.prop("FridgeBack", "cube", (0, 0.9, 0.28), (0.7, 1.8, 0.04), WHITE_GOODS),
            apparatus.prop("FridgeLeft", "cube", (-0.33, 0.9, 0), (0.04, 1.8, 0.6), WHITE_GOODS),
            apparatus.prop("FridgeRight", "cube", (0.33, 0.9, 0), (0.04, 1.8, 0.6), WHITE_GOODS),
            apparatus.prop("FridgeTop", "cube", (0, 1.78, 0), (0.7, 0.04, 0.6), WHITE_GOODS),
            apparatus.prop("FridgeBottom", "cube", (0, 0.02, 0), (0.7, 0.04, 0.6), WHITE_GOODS),
            apparatus.prop("FridgeInside", "cube", (0, 0.9, 0.255), (0.62, 1.72, 0.01), lining)]
    # The freezer's floor under the top door; two shelves behind the bottom door, which the milk jar
    # and the vacuum packs stand on.
    shelf = [apparatus.prop("FridgeDivider", "cube", (0, FREEZER_FLOOR - 0.015, 0), (0.62, 0.03, 0.56), lining),
             apparatus.prop("FridgeShelf", "cube", (0, 0.75, -0.02), (0.6, 0.02, 0.5), GLASS),
             apparatus.prop("FridgeShelfHigh", "cube", (0, 1.0, -0.02), (0.6, 0.02, 0.5), GLASS)]

    def door(name, y, h, kind, condition):
        """A door the example of `kind` opens by its animator's `condition`."""
        panel = apparatus.prop(name + "Panel", "cube", (0.35, 0, 0), (0.7, h, 0.04), WHITE_GOODS)
        handle = apparatus.prop(name + "Handle", "cube", (0.62, 0, -0.04), (0.03, h * 0.5, 0.03), STEEL)
        return topicparts.clickable(ns, kind, name, name, None, condition, (0.7, h, 0.06), (0.35, 0, 0), [panel, handle],
                                    (-0.35, y, -0.32), animating=True, animator=False, outline=False,
                                    currTopic=R(PM, NS + "PMTopic"))

    top = door("TopDoor", 1.55, 0.55, "ClickableCommonSalt", "isOpen")
    bottom = door("Bdoor", 0.62, 1.15, "ClickablePasteurization", "isBopen")
    closed = [turn("TopDoor", (0, (0, 0, 0))), turn("Bdoor", (0, (0, 0, 0)))]
    states = [St("Idle", 0.5, curves=closed),
              St("TopOpen", 1.0, done(1.0), [turn("TopDoor", (0, (0, 0, 0)), (1.0, (0, -100, 0)))]),
              St("BottomOpen", 1.0, done(1.0), [turn("Bdoor", (0, (0, 0, 0)), (1.0, (0, -100, 0)))])]
    trans = [When("Idle", "TopOpen", "isOpen"), When("TopOpen", "Idle", "isOpen", False),
             When("Idle", "BottomOpen", "isBopen"), When("BottomOpen", "Idle", "isBopen", False)]
    anim = Anim("Kitchen", ["isOpen", "isBopen"], states, trans)
    o = O("Fridge", [anim, comp("AnimationHandler")], body + shelf + [top, bottom], pos=FRIDGE)
    for d in (top, bottom):
        d["components"][0].update(objAnimator=R(o, "Animator"), outlineObj=R(d, "MeshOutline"))
    return o, top, bottom


def hob():
    plate = apparatus.prop("HobPlate", "cube", (0, 0.01, 0), (0.4, 0.02, 0.34), DARK)
    ring = apparatus.prop("HobRing", "cylinder", (0, 0.021, 0.02), (0.22, 0.002, 0.22), [0.3, 0.3, 0.32, 1])
    glow = apparatus.prop("HobGlow", "cylinder", (0, 0.023, 0.02), (0.2, 0.002, 0.2), [1, 0.3, 0.1, 1], active=False)
    anim = Toggle("Induction", "isClick", "On", on_len=0.5, off_len=0.1, curves=[show("HobGlow", (0, True))],
                  back=[show("HobGlow", (0, False))])
    return O("Hob", [anim], [plate, ring, glow], pos=HOB)


def switch(kind, name, **fields):
    """The hob's on/off key in front of its plate (`fields` more of its clickable's)."""
    key = apparatus.prop(name + "Key", "cube", (0, 0.01, 0), KEY, [0.2, 0.8, 0.3, 1])
    o = clickable(kind, name, "OnOff", [key], pressing(name), (0.07, 0.04, 0.05), (0, 0.01, 0),
                  (HOB[0] + 0.14, 0.02, HOB[2] - 0.14), inductionAnimator=R(HOB_OBJ, "Animator"), **fields)
    # Switching off is a press of its own, whose end moves the run on as switching on does.
    layer = o["components"][3]["runtimeAnimatorController"]["layers"][0]
    layer["states"].append(pressing(name, state="PressOff"))
    layer["transitions"] = [When("Idle", "Press", "isClick"), When("Press", "PressOff", "isClick", False),
                            When("PressOff", "Press", "isClick")]
    return o


# ----- the examples ---------------------------------------------------------------------------------

def chemical_method():
    jar_pos = (-0.3, 0, -0.05)
    over = (jar_pos[0] - 0.08, 0.28, jar_pos[2])
    pickle = O("PickleJar", [], jar(("PickleJar"), PICKLE, lid=False), pos=jar_pos)
    salt = stream("SaltPowder", (jar_pos[0], 0.22, jar_pos[2]), (jar_pos[0], 0.12, jar_pos[2]), SALT)
    # The jar's name at its right, clear of the bottles tipped over it.
    kids = [pickle, salt, label("PickleLabel", "Pickle", (jar_pos[0] + 0.13, 0.07, jar_pos[2]))]
    # Each bottle's name beside it and clear of its pour, which lifts it up, right and back over the
    # jar: the left one's to its left at its middle, the right one's in front of its foot on the counter
    # (side by side at one height the names ran into each other; above, the lifted bottle crossed them).
    for i, (n, col, tag, at) in enumerate((
            ("SodiumMetabisulphite", [0.95, 0.95, 1, 1], "Sodium metabisulphite", (-0.34, 0.1, 0)),
            ("SodiumBenzoate", [1, 0.95, 0.8, 1], "Sodium benzoate", (0.02, 0.015, -0.17)))):
        p = (-0.6 + 0.15 * i, 0, -0.1)
        kids.append(clickable("ClickableCheMethod", n, n, bottle(n, col), tipping(p, over, 70), (0.08, 0.23, 0.08),
                              (0, 0.11, 0), p))
        kids.append(label(n + "Label", tag, tuple(a + b for a, b in zip(p, at)), 0.0095))
    return kids, [[kids[3]], [kids[5]]], {"saltParticle": R(salt)}


def common_salt(top_door):
    tray_pos = (-0.1, 0, -0.1)
    # The fish's label rides on the tray: left on the counter it named an empty place once the tray
    # had gone into the fridge.
    fish = [apparatus.prop("FishTrayPlate", "cube", (0, 0.01, 0), (0.3, 0.02, 0.18), STEEL)] + [
        apparatus.prop("Fish%d" % i, "sphere", (-0.08 + 0.08 * i, 0.035, 0), (0.07, 0.03, 0.14), FISH) for i in range(3)] + [
        label("FishLabel", "Fish", (0, 0.1, -0.1), 0.0095)]
    into = (FRIDGE[0] - 0.1, FRIDGE[1] + FREEZER_FLOOR, FRIDGE[2] + 0.0)
    front = (FRIDGE[0] - 0.6, 0.05, -0.2)
    # The tray's rig carries it into the fridge at the end ("isTrayIn"), the tray itself to the fridge.
    tray = clickable("ClickableCommonSalt", "FishTray", "FishTray", fish,
                     St("Carry", 1.5, done(1.5), [move("", (0, tray_pos), (1.5, front))]), (0.32, 0.06, 0.2),
                     (0, 0.02, 0), tray_pos)
    rig = O("FishTrayRig", [into_fridge("TrayRig", "isTrayIn", 1.2, front, into)], [tray])
    salt_pos = (-0.5, 0, -0.12)
    salt = clickable("ClickableCommonSalt", "SaltContainer", "SaltContainer", bottle("SaltContainer", SALT, 0.16, 0.04),
                     tipping(salt_pos, (tray_pos[0] - 0.1, 0.25, tray_pos[2]), 80), (0.09, 0.17, 0.09), (0, 0.08, 0),
                     salt_pos)
    kids = [rig, salt, label("SaltLabel", "Common salt", (salt_pos[0], 0.21, salt_pos[2] - 0.05), 0.0095)]
    return kids, [[salt], [tray], [top_door]], {"commonSaltController": R(rig, "Animator")}


def sugar():
    pan_pos = (HOB[0], 0.02, HOB[2] + 0.02)
    pan = [apparatus.prop("PanBody", "cylinder", (0, 0.035, 0), (0.2, 0.035, 0.2), [0.25, 0.25, 0.28, 1]),
           apparatus.prop("PanJam", "cylinder", (0, 0.05, 0), (0.18, 0.01, 0.18), JAM),
           apparatus.rod("PanHandle", (0.1, 0.05, 0), (0.25, 0.06, 0), 0.012, DARK)]
    jar_pos = (0.75, 0, -0.1)
    pan_over = (jar_pos[0] - 0.12, 0.3, jar_pos[2])
    jam = stream("JamStream", (jar_pos[0], 0.25, jar_pos[2]), (jar_pos[0], 0.12, jar_pos[2]), JAM)
    sug = stream("SugarStream", (pan_pos[0], 0.3, pan_pos[2]), (pan_pos[0], 0.08, pan_pos[2]), SALT)
    straw_pos, sug_pos, spat_pos = (-0.35, 0, -0.1), (-0.15, 0, -0.15), (0.0, 0, -0.25)
    over_pan = (pan_pos[0] - 0.1, 0.3, pan_pos[2])
    # Each bowl's heap goes into the pan as the bowl is tipped over it (a tipped bowl that came back
    # full had put nothing in).
    berries_go, berries_back = emptied("StrawberryBowlFood", BOWL_FOOD, 0.6, 1.2)
    berries = clickable("ClickableSugar", "StrawberryBowl", "StrawberryBowl", bowl("StrawberryBowl", [0.9, 0.1, 0.15, 1]),
                        tipping(straw_pos, over_pan, 80, extra=berries_go), (0.15, 0.08, 0.15), (0, 0.03, 0), straw_pos,
                        idle=berries_back)
    sugar_go, sugar_back = emptied("SugarBowlFood", BOWL_FOOD, 0.7, 1.2)
    bowl_obj = clickable("ClickableSugar", "SugarBowl", "SugarBowl", bowl("SugarBowl", SALT),
                         tipping(sug_pos, over_pan, 80, events=[(0.7, "OnSugarFire")], extra=sugar_go),
                         (0.15, 0.08, 0.15), (0, 0.03, 0), sug_pos, idle=sugar_back)
    spatula = clickable("ClickableSugar", "Spatula", "Spatula",
                        [apparatus.rod("SpatulaStick", (0, 0.01, 0), (0.18, 0.01, 0), 0.008, WOOD),
                         apparatus.prop("SpatulaBlade", "cube", (0.21, 0.01, 0), (0.06, 0.006, 0.04), WOOD)],
                        St("Stir", 2.0, done(2.0), [move("", (0, spat_pos), (0.5, (pan_pos[0] - 0.1, 0.12, pan_pos[2])),
                                                         (1.0, (pan_pos[0] - 0.05, 0.12, pan_pos[2] + 0.04)),
                                                         (1.5, (pan_pos[0] - 0.12, 0.12, pan_pos[2] - 0.03)), (2.0, spat_pos))]),
                        (0.28, 0.04, 0.06), (0.12, 0.01, 0), spat_pos)
    # The jar stands open and empty until the pan pours the jam into it; its click then closes it.
    jar_kids, close, lid_back = open_jar("JamJar", JAM)
    jam_in = poured("JamJarPoured", JAM, 0.8, 1.0)
    pan_obj = clickable("ClickableSugar", "Pan", "Pan", pan,
                        tipping(pan_pos, pan_over, -80, 2.0, events=[(0.8, "OnJamPouring")]), (0.22, 0.08, 0.22),
                        (0, 0.035, 0), pan_pos, isActivation=True, activateObject=[R(jam_in)])
    jam_jar = clickable("ClickableSugar", "JamJar", "Jar", jar_kids + [jam_in], close, (0.1, 0.16, 0.1), (0, 0.07, 0),
                        jar_pos, idle=lid_back)
    jam_jar["components"][0]["jarFillAnimator"] = R(jam_jar, "Animator")
    on_off = switch("ClickableSugar", "SugarOnOff")
    watch, face, hand = stopwatch("SugarStopWatch", (1.05, 0, -0.05))
    kids = [berries, bowl_obj, spatula, pan_obj, jam_jar, on_off, jam, sug, watch,
            label("StrawberryLabel", "Strawberries", (straw_pos[0], 0.12, straw_pos[2] - 0.08), 0.0095),
            label("SugarLabel", "Sugar", (sug_pos[0], 0.21, sug_pos[2] - 0.08), 0.0095)]  # over the other one
    steps = [[berries], [bowl_obj], [on_off], [spatula], [on_off], [pan_obj], [jam_jar]]
    return kids, steps, {"sugarParticle": R(sug), "jamParticle": R(jam), "stopWatchMesh": R(face, "MeshRenderer"),
                         "stopWatchHand": R(hand, "Transform"),
                         "countDownTextures": [{"asset": "textures/MO3/StopWatch_%02d.png" % i} for i in range(FRAMES)]}


def oil_vinegar():
    jar_pos = (0.1, 0, -0.05)
    pickle_jar = jar("PickleJarOV", PICKLE, lid=False)
    # Each pour raises the pickle jar's contents; the second pour starts from the first one's level.
    fill = Toggle("OilJar", "isClick", "Fill", on_len=1.6, off_len=0.1, curves=filling("PickleJarOV", 0.6, 0.9, 1.6),
                  back=filling("PickleJarOV", 0.6, 0.6, 0.1))
    pj = O("PickleJarOV", [fill], pickle_jar, pos=jar_pos)
    over = (jar_pos[0] - 0.1, 0.32, jar_pos[2])
    oil_s = stream("OilStream", (jar_pos[0], 0.27, jar_pos[2]), (jar_pos[0], 0.1, jar_pos[2]), OIL)
    vin_s = stream("VinegarStream", (jar_pos[0], 0.27, jar_pos[2]), (jar_pos[0], 0.1, jar_pos[2]), VINEGAR)
    kids = [pj, oil_s, vin_s, label("PickleOVLabel", "Pickle", (jar_pos[0], 0.2, jar_pos[2] - 0.06), 0.0095)]
    steps = []
    for i, (n, col, ev) in enumerate((("Oil", OIL, "OnOilPouring"), ("Vinegar", VINEGAR, "OnVinegarPouring"))):
        p = (-0.35 + 0.18 * i, 0, -0.1)
        b = clickable("ClickableOilVinegar", n + "Bottle", n, bottle(n + "Bottle", col), tipping(p, over, 75, 1.6,
                                                                                                [(0.7, ev)]),
                      (0.08, 0.23, 0.08), (0, 0.11, 0), p, oilJar=R(pj, "Animator"))
        kids += [b, label(n + "Label", n, (p[0], 0.27, p[2] - 0.05), 0.0095)]
        steps.append([b])
    return kids, steps, {"oilPouringParticle": R(oil_s), "vinegarPouringParticle": R(vin_s)}


def pasteurization(bottom_door):
    pot_pos = (HOB[0], 0.02, HOB[2] + 0.02)
    pot = [apparatus.prop("PotBody", "cylinder", (0, 0.06, 0), (0.18, 0.06, 0.18), STEEL)]
    # The milk in the pot: the beaker fills it, the pour empties it ("isBeaker" cleared).
    liquid = Anim("PotLiquid", ["isClick", "isHit", "isBeaker"],
                  [St("Idle", 0.1, curves=[show("PotMilk", (0, False))]),
                   St("Filled", 0.5, curves=[show("PotMilk", (0, True))])],
                  [When("Idle", "Filled", "isClick"), When("Filled", "Idle", "isClick", False)])
    milk_rig = O("PotLiquidRig", [liquid], [apparatus.prop("PotMilk", "cylinder", (0, 0.06, 0), (0.16, 0.05, 0.16), MILK,
                                                           active=False)])
    beaker_pos = (-0.3, 0, -0.1)
    milk_jar_pos = (0.75, 0, -0.1)
    beaker_kids = apparatus.beaker("MilkBeaker", (0, 0, 0), 0.16, 0.05, 0.7, MILK)["children"]
    milk = next(k for k in beaker_kids if k["name"] == "MilkBeakerLiquid")
    milk_go, milk_back = emptied("MilkBeakerLiquid", milk["transform"]["scale"], 0.6, 1.1)
    beaker = clickable("ClickablePasteurization", "Beaker", "Beaker", beaker_kids,
                       tipping(beaker_pos, (pot_pos[0] - 0.12, 0.3, pot_pos[2]), 80, 1.6, [(0.6, "OnBeakerPouring")],
                               extra=milk_go),
                       (0.11, 0.17, 0.11), (0, 0.08, 0), beaker_pos, idle=milk_back)
    # The jar stands open and empty until the pot pours the hot milk into it; its click then closes it.
    jar_kids, close, lid_back = open_jar("MilkJar", MILK)
    milk_in = poured("MilkJarPoured", MILK, 0.8, 1.0)
    pot_obj = clickable("ClickablePasteurization", "Pot", "Pot", pot + [milk_rig],
                        tipping(pot_pos, (milk_jar_pos[0] - 0.12, 0.32, milk_jar_pos[2]), -80, 2.0,
                                [(0.8, "OnPotPouring")]), (0.2, 0.13, 0.2), (0, 0.06, 0), pot_pos,
                        isActivation=True, activateObject=[R(milk_in)])
    milk_jar = clickable("ClickablePasteurization", "MilkJar", "Jar", jar_kids + [milk_in], close, (0.1, 0.16, 0.1),
                         (0, 0.07, 0), milk_jar_pos, idle=lid_back)
    into = (FRIDGE[0] - 0.1, FRIDGE[1] + 0.76, FRIDGE[2])  # onto the low shelf
    rig = O("MilkJarRig", [into_fridge("MilkJarRig", "isJarIn", 1.0, milk_jar_pos, into)], [milk_jar])
    beaker_s = stream("BeakerStream", (pot_pos[0], 0.28, pot_pos[2]), (pot_pos[0], 0.08, pot_pos[2]), MILK)
    pot_s = stream("PotStream", (milk_jar_pos[0], 0.28, milk_jar_pos[2]), (milk_jar_pos[0], 0.12, milk_jar_pos[2]), MILK)
    on_off = switch("ClickablePasteurization", "PaOnOff", potFillAnimator=R(milk_rig, "Animator"))
    beaker["components"][0]["potFillAnimator"] = R(milk_rig, "Animator")
    watch, face, hand = stopwatch("PaStopWatch", (1.05, 0, -0.05))
    kids = [beaker, pot_obj, rig, beaker_s, pot_s, on_off, watch,
            label("MilkLabel", "Milk", (beaker_pos[0], 0.22, beaker_pos[2] - 0.06), 0.0095)]
    steps = [[beaker], [on_off], [on_off], [pot_obj], [milk_jar], [bottom_door]]
    return kids, steps, {"pasteurizationController": R(rig, "Animator"), "beakerPouringParticle": R(beaker_s),
                         "potPouringParticle": R(pot_s), "potLiquidController": R(milk_rig, "Animator"),
                         "paStopWatchMesh": R(face, "MeshRenderer"), "paStopWatchHand": R(hand, "Transform"),
                         "paCountDownTextures": [{"asset": "textures/MO3/StopWatch_%02d.png" % i} for i in range(FRAMES)]}


# ----- storage and packaging ------------------------------------------------------------------------

WALL = (-0.7, 0.45, 0.3)   # the wall cupboard of packaged foods
LOW = (-1.65, -0.9, 0.0)   # the low cabinet of stored foods


def packet(name, pos, size, color, words):
    return [apparatus.prop(name, "cube", pos, size, color),
            label(name + "Label", words, (pos[0], pos[1], pos[2] - size[2] / 2 - 0.01), 0.006, card=True)]


def storage_examples():
    """Each example's food, shown while it is open: packets in the wall cupboard, vacuum packs in the
    fridge, jars of grain in the low cabinet."""
    pf = packet("ChipsPacket", (WALL[0] - 0.15, WALL[1] + 0.12, WALL[2]), (0.14, 0.2, 0.05), [0.9, 0.7, 0.1, 1],
                "Chips") + \
        packet("BiscuitBox", (WALL[0] + 0.15, WALL[1] + 0.1, WALL[2]), (0.16, 0.16, 0.08), [0.3, 0.5, 0.8, 1], "Biscuits") + \
        packet("JuiceCarton", (WALL[0], WALL[1] + 0.42, WALL[2]), (0.08, 0.18, 0.06), [0.95, 0.5, 0.15, 1], "Juice")
    # The packs lie on the shelves behind the bottom door (the only one the example opens).
    vs = packet("VacuumMeat", (FRIDGE[0], FRIDGE[1] + 0.76 + 0.025, FRIDGE[2] - 0.1), (0.3, 0.05, 0.18),
                [0.85, 0.4, 0.4, 0.8], "Vacuum-sealed meat") + \
        packet("VacuumCheese", (FRIDGE[0], FRIDGE[1] + 1.01 + 0.025, FRIDGE[2] - 0.1), (0.25, 0.05, 0.15),
               [0.98, 0.85, 0.4, 0.8], "Vacuum-sealed cheese")
    sf = []
    for i, (n, col) in enumerate((("Rice", [0.97, 0.96, 0.92, 1]), ("Lentils", [0.85, 0.55, 0.2, 1]),
                                  ("Wheat", [0.8, 0.65, 0.35, 1]))):
        x = LOW[0] - 0.25 + 0.25 * i
        sf.append(O(n + "Jar", [], jar(n + "Jar", col, 0.8, 0.18, 0.05), pos=(x, LOW[1] + 0.47, LOW[2])))
        sf.append(label(n + "JarLabel", n, (x, LOW[1] + 0.55, LOW[2] - 0.06), 0.006, card=True))
    return pf, vs, sf


# ----- the nitrogen cycle ---------------------------------------------------------------------------

def cycle_model():
    """The cycle: soil with plants and the bacteria of the root nodules, a cloud with its lightning,
    arrows between them, and the process each arrow stands for; each process's clip lights its arrow."""
    cx, cy, cz = CYCLE
    # The ground reaches under every camera pose and past each side of its view, and the sky behind
    # it past the view's edges: a view of a process showed the empty background in a band beside them.
    soil = apparatus.prop("Soil", "cube", (cx, cy - 0.1, cz - 3.4), (24, 0.2, 10), [0.45, 0.3, 0.16, 1])
    grass = apparatus.prop("Grass", "cube", (cx, cy + 0.01, cz - 3.4), (24, 0.02, 10), [0.3, 0.6, 0.25, 1])
    sky = apparatus.prop("Sky", "cube", (cx, cy + 3, cz + 1.6), (30, 12, 0.05), [0.55, 0.75, 0.95, 1])
    cloud = [apparatus.prop("Cloud%d" % i, "sphere", (cx - 1.6 + 0.35 * i, cy + 2.4 + 0.08 * (i % 2), cz), (0.6, 0.4, 0.4),
                            [0.85, 0.86, 0.9, 1]) for i in range(4)]
    bolt = apparatus.tube("Lightning", [(cx - 1.2, cy + 2.2, cz - 0.1), (cx - 1.0, cy + 1.6, cz - 0.1),
                                        (cx - 1.2, cy + 1.5, cz - 0.1), (cx - 0.9, cy + 0.8, cz - 0.1)], 0.03,
                          [1, 0.95, 0.3, 1], active=False)
    thunder = O("Thunder", [Anim("Thunder", [], [St("Idle", 0.1, curves=[show("Lightning", (0, False))]),
                                                 St("Strike", 1.2, [(0.3, "OnLightingThunder")],
                                                    [show("Lightning", (0, True), (1.2, False))])],
                                 [When("Idle", "Strike", "isThunder")], triggers=["isThunder"]),
                            comp("AnimationHandler")], [bolt])
    plants = []
    for i in range(4):
        x = cx - 0.6 + 0.55 * i
        plants += [apparatus.rod("Stem%d" % i, (x, cy, cz), (x, cy + 0.7, cz), 0.02, [0.2, 0.55, 0.2, 1]),
                   apparatus.prop("Leaves%d" % i, "sphere", (x, cy + 0.75, cz), (0.35, 0.25, 0.3), [0.25, 0.65, 0.25, 1]),
                   apparatus.prop("Root%d" % i, "sphere", (x, cy - 0.12, cz - 0.1), (0.1, 0.08, 0.1), [0.8, 0.6, 0.5, 1])]
    bacteria = [apparatus.prop("Bacterium%d" % i, "capsule", (cx + 1.6 + 0.18 * (i % 3), cy + 0.06, cz - 0.6 + 0.2 * (i // 3)),
                               (0.06, 0.1, 0.06), [0.7, 0.3, 0.7, 1], (0, 0, 90)) for i in range(6)]
    # The animal whose dung and remains the bacteria turn to ammonia: a cow a student knows (a box
    # with a box for its head read as a house), facing the plants behind the bacteria, clear of the
    # ammonification's glow in its view and of the zoom in every view.
    cow_ = [apparatus.group("Animal", (cx + 2.1, cy, cz + 0.5), [cow("Cow", (0, 0, 0), rot=(0, -90, 0))],
                            scale=(0.35, 0.35, 0.35))]
    arrows, names = [], [("Fixation", (cx - 1.0, cy + 1.4, cz - 0.3), "Nitrogen fixation"),
                         ("Assimilation", (cx, cy + 1.1, cz - 0.3), "Assimilation"),
                         ("Ammonification", (cx + 1.5, cy + 0.6, cz - 0.3), "Ammonification"),
                         ("Nitrification", (cx + 1.0, cy + 0.25, cz - 0.7), "Nitrification"),
                         ("Denitrification", (cx + 2.2, cy + 1.5, cz - 0.3), "Denitrification")]
    # The overview names every process; a process's clip lights its part and names it alone (the
    # camera is close, where the other names would be cut by the window's edge).
    states = [St("Idle", 0.1, curves=[show("Glow" + n, (0, False)) for n, _, _ in names] +
                 [show("Name" + n, (0, True)) for n, _, _ in names])]
    for n, p, words in names:
        glow = apparatus.prop("Glow" + n, "sphere", p, GLOW, [1, 0.85, 0.2, 0.8], active=False)
        arrows += [glow, label("Name" + n, words, (p[0], p[1] + 0.3, p[2] - 0.05), 0.04, card=True)]
    for (n, _, _), st in zip(names, ("Nitrogen_Fixation", "Nitrogen_Assimilation", "Ammounification", "Nitrification",
                                      "Denitrification")):
        states.append(St(st, 3.0, curves=[show("Glow" + n, (0, True)), show("Name" + n, (0, True))] +
                         [show("Name" + m, (0, False)) for m, _, _ in names if m != n] +
                         [show("Glow" + m, (0, False)) for m, _, _ in names if m != n] +
                         [scale("Glow" + n, (0, GLOW), (1.5, tuple(1.6 * g for g in GLOW)), (3.0, GLOW))]))
    model = O("NitrogenCycleModel", [Anim("NitrogenCycle", [], states, [])],
              [soil, grass, sky] + cloud + plants + bacteria + cow_ + arrows + [thunder], active=False)
    return model, thunder


# ----- the screen -----------------------------------------------------------------------------------

HINTS = {
    "preservationMethodClickI": "Press Preservation Methods.",
    "chemicalMethodClickI": "Press Chemical Method.",
    "sodiumMetabisulphateClickI": "Click the sodium metabisulphite to add it to the pickle.",
    "SodiumBenzoateClickI": "Click the sodium benzoate to add it too.",
    "commonSaltClickI": "Chemicals keep the pickle. Now press Common Salt.",
    "saltContainerClickI": "Click the salt to sprinkle it over the fish.",
    "fishTrayClickI": "Click the fish tray to carry it to the fridge.",
    "fridgeTopDoorClickI": "Click the fridge's top door to put the fish inside.",
    "sugarClickI": "Salt keeps the fish. Now press Sugar.",
    "strBowlClickI": "Click the strawberries to put them in the pan.",
    "sugBowlClickI": "Click the sugar bowl to add the sugar.",
    "inductionONClickI": "Click the hob's green key to switch it on.",
    "spatulaClickI": "Click the spatula to stir the jam.",
    "inductionOFFClickI": "Click the green key again to switch the hob off.",
    "panClickI": "Click the pan to pour the jam.",
    "observTimeClickI": "Watch the stopwatch while the jam cools.",
    "jarClickI": "Click the jar to close it.",
    "resetClickI": "Sugar keeps the jam. Press Reset.",
    "oilVinegarClickI": "Press Oil & Vinegar.",
    "oilBottleClickI": "Click the oil to pour it over the pickle.",
    "observOilJarI": "Watch the oil cover the pickle.",
    "vinegarBottleClickI": "Click the vinegar to pour it in.",
    "observVinegarJarI": "Watch the vinegar fill the jar.",
    "reserOilVinegarI": "Oil and vinegar keep the pickle. Press Reset.",
    "pasteurizationClickI": "Press Pasteurization.",
    "milkJarClickI": "Click the beaker to pour the milk into the pot.",
    "inductionPaOnI": "Click the hob's green key to heat the milk.",
    "inductionPaOffI": "Click the green key again to switch the hob off.",
    "panPaClickI": "Click the pot to pour the hot milk into the jar.",
    "observTimerPaI": "Watch the stopwatch while the milk cools.",
    "jarPaClickI": "Click the jar to close it.",
    "fridgeBDoorClickI": "Click the fridge's bottom door to keep the milk cold.",
    "resetPaClickI": "Heating kills the germs in milk. Press Reset.",
    "storagePackCLickI": "Press Storage & Packaging.",
    "packageFoodClickI": "Press Packaged Foods.",
    "pfClickDragI": "Packets keep air and germs out. Now press Vacumsealed Foods.",
    "vacuumFoodClickI": "Press Vacumsealed Foods.",
    "vfClickDragI": "No air, no decay. Now press Stored Foods.",
    "storedFoodClickI": "Press Stored Foods.",
    "sfClickDragI": "Dry, closed jars keep grain. Now press Nitrogen Cycle.",
    "nitrogenCycleClickI": "Press Nitrogen Cycle.",
    "nitFixationClickI": "Press Nitrogen Fixation.",
    "nitAssiClickI": "Press Assimilation.",
    "nitAmmonClickI": "Press Ammonification.",
    "nitrificationClickI": "Press Nitrification.",
    "denitrificationClickI": "Press Denitrification.",
    "congratsClickI": "Well done! You have walked the whole nitrogen cycle.",
}


CATEGORIES = [("PreservationMethodButton", "Preservation Methods", "preservationMethodBtn"),
              ("StoragePackagingButton", "Storage & Packaging", "storagePackagingBtn"),
              ("NitrogenCycleButton", "Nitrogen Cycle", "nitrogenBtn")]
PRESERVATION = [("ChemicalMethodButton", "Chemical Method", "chemicalMethodBtn"),
                ("CommonSaltButton", "Common Salt", "commonSaltBtn"),
                ("SugarButton", "Sugar", "sugarBtn"),
                ("OilVinegarButton", "Oil & Vinegar", "oilVinegarBtn"),
                ("PasteurizationButton", "Pasteurization", "pasteurizationBtn")]
STORAGE = [("PackagedFoodButton", "Packaged Foods", "packagedFoodBtn"),
           ("VacuumSealedFoodButton", "Vacumsealed Foods", "vacuumSealedFoodBtn"),
           ("StoredFoodButton", "Stored Foods", "storedFoodBtn")]
CYCLES = ["Nitrogen Fixation", "Assimilation", "Ammonification", "Nitrification", "Denitrification"]


def main():
    global PM, HOB_OBJ
    PM = O("PMTopic", [])
    HOB_OBJ = hob()
    bridge = O("UIStateBridge", [])
    views_holder = O("CameraSwitch", [])
    lab_center = O("LabCenter", pos=(0, 0.1, 0))
    camera = camera_views.main(pos=FRONT[0], rot=FRONT[1], outline=True)

    # The kitchen.
    counter = apparatus.table("Counter", 0, (2.4, 0.9, 0.8), [0.85, 0.85, 0.82, 1])
    fridge_obj, top_door, bottom_door = fridge()
    wall_cb, pkg1, pkg2 = cupboard("WallCupboard", WALL, (0.7, 0.6, 0.3), 0.3)
    low_cb, st1, st2 = cupboard("LowCabinet", LOW, (0.9, 0.85, 0.5), 0.42)
    # The walls and the floor reach past every view's edges: the empty background showed in a band
    # beside the fridge and past the counter's ends. The side walls stand just past the side views.
    paint = [0.93, 0.88, 0.8, 1]
    wall = apparatus.prop("KitchenWall", "cube", (0, 1.6, 0.47), (16, 5.0, 0.04), paint)
    sides = [apparatus.prop("KitchenSideWall" + side, "cube", (x, 1.6, -1.3), (0.04, 5.0, 3.5), paint)
             for side, x in (("Left", -2.7), ("Right", 2.7))]
    floor = apparatus.prop("KitchenFloor", "cube", (0, -0.91, -2.5), (16, 0.02, 6.0), [0.6, 0.55, 0.5, 1])
    tiles = apparatus.prop("Splashback", "cube", (0, 0.2, 0.44), (2.4, 0.4, 0.02), [0.8, 0.9, 0.92, 1])
    kitchen = O("Kitchen", [], [counter, tiles, fridge_obj, wall_cb, low_cb, wall] + sides + [floor, HOB_OBJ])

    def steps(objs):
        return [{"objNames": [o["components"][0]["objectName"] for o in step],
                 "outlinesObjs": [R(o, "MeshOutline") for o in step]} for step in objs]

    def clicks(objs):
        seen = []
        for o in (o for step in objs for o in step):
            if o not in seen:
                seen.append(o)
        return [R(o, o["components"][0]["type"]) for o in seen]

    # The preservation examples, each its own objects on the counter, its steps and its clickables in
    # the topic's fields of its own.
    pm_examples, pm_fields = {}, {}
    for key, caption, (kids, objs, fields), sequences, clickables in (
            ("exampleCM", "Chemical Method", chemical_method(), "cmSequences", "cheMethodClickables"),
            ("exampleCS", "Common Salt", common_salt(top_door), "commonSaltSequences", "commonSaltClickables"),
            ("exampleSu", "Sugar", sugar(), "sugarSequences", "sugarClickables"),
            ("exampleOV", "Oil & Vinegar", oil_vinegar(), "oilVinegarSequences", "oilVinegarClickables"),
            ("examplePa", "Pasteurization", pasteurization(bottom_door), "pasteurizationSequences",
             "pasteurizationClickables")):
        pm_examples[key] = O(caption.replace(" ", "").replace("&", "And"), [comp("Example", exampleName=caption)], kids,
                             active=False)
        pm_fields.update(fields, **{sequences: steps(objs), clickables: clicks(objs)})

    # Low enough on the wall to stand below the tour's hints under the title bar.
    pm_sign = O("PreservationSign", [], [label("PreservationTitle", "Preservation methods", (0.45, 0.74, 0.44), 0.022)],
                active=False)
    sp_sign = O("StorageSign", [], [label("StorageTitle", "Storage & packaging", (0.45, 0.74, 0.44), 0.022)], active=False)

    # The screen.
    # Right of the app's Back, which takes the top left corner (tools/scenes/layout.py BACK_CORNER).
    cat_buttons = [browser.light_button(n, c, ((320 + 330 * i, -20), (310, 56), ui.TL, ui.TL)) for i, (n, c, _) in
                   enumerate(CATEGORIES)]
    pm_buttons = [browser.light_button(n, c, ((-600 + 300 * i, 40), (280, 56), ui.B, ui.B),
                                       active=False) for i, (n, c, _) in enumerate(PRESERVATION)]
    sp_buttons = [browser.light_button(n, c, ((-310 + 310 * i, 40), (290, 56), ui.B, ui.B),
                                       active=False) for i, (n, c, _) in enumerate(STORAGE)]
    cycle_buttons = [browser.light_button("CycleButton%d" % i, c, ((-600 + 300 * i, 0), (280, 56), ui.B, ui.B), 22)
                     for i, c in enumerate(CYCLES)]
    for b in cycle_buttons:
        b["components"].append(Pulse(b["name"] + "Blink", "Blink", 1.06))
    blinks = [R(b, "Animator") for b in cycle_buttons]
    cycle_panel = ui.rect(O("NitrogenCycleButtons", [], cycle_buttons, active=False, ui=True), (0, 40), (1500, 56),
                          ui.B, ui.B)
    chrome = browser.Chrome(NS, "MO3UIStateBridge", "In this tour you will learn to move the camera, then keep food "
                            "from spoiling in five ways, see how food is stored and packed, and follow nitrogen "
                            "round its cycle.", zoom_holder="ZoomControl", zoom_caption="Zoom")
    hints = {k: browser.hint(k, w) for k, w in HINTS.items()}

    # The topics.
    pf, vs, sf = storage_examples()
    # The topic's sign steps aside while a close view is open.
    sp_examples = {key: O(name, [comp("Example", exampleName=caption, objectsToDisable=[R(sp_sign)])], kids, active=False)
                   for key, name, caption, kids in (("examplePF", "PackagedFoods", "Packaged Foods", pf),
                                                    ("exampleVSF", "VacumsealedFoods", "Vacumsealed Foods", vs),
                                                    ("exampleSF", "StoredFoods", "Stored Foods", sf))}
    sp_poses = {"packagedFoodCamLocation": O("PackagedFoodView", pos=(WALL[0], WALL[1] + 0.3, -0.75), rot=(8, 0, 0)),
                "vacuumSealedFoodLocation": O("VacuumSealedFoodView", pos=(FRIDGE[0] + 0.1, 0.3, -1.0), rot=(16, -6, 0)),
                "storedFoodLocation": O("StoredFoodView", pos=(LOW[0] + 0.2, 0.05, -1.2), rot=(22, 0, 0))}
    model, thunder = cycle_model()
    cx, cy, cz = CYCLE
    # Each process's view, then the overview (which takes the first view's turn). The fixation's view
    # looks level, at the cloud whole with its lightning, the cow low at its right, under the zoom.
    cam_locs = [O("CycleView%d" % i, pos=p, rot=(pitch, 0, 0)) for i, (p, pitch) in enumerate((
        ((cx - 1.0, cy + 1.3, cz - 3.2), 0), ((cx, cy + 1.1, cz - 2.8), 10), ((cx + 1.5, cy + 0.9, cz - 2.8), 10),
        ((cx + 1.0, cy + 0.7, cz - 2.6), 10), ((cx + 2.0, cy + 1.5, cz - 3.0), 10),
        ((cx + 0.3, cy + 1.6, cz - 5.2), 10)))]
    bridge_ref = R(bridge, BRIDGE_T)
    PM["components"].append(comp(
        "PMTopic", topicName="Preservation Methods", stateObjects=R(pm_sign), uiConnect=bridge_ref, bridge=bridge_ref,
        exampleNames=[c for _, c, _ in PRESERVATION], **{k: R(v, NS + "Example") for k, v in pm_examples.items()},
        kitchenController=R(fridge_obj, "Animator"), **pm_fields))
    sp = O("SPTopic", [comp("SPTopic", topicName="Storage & Packaging", stateObjects=R(sp_sign), uiConnect=bridge_ref,
                            bridge=bridge_ref, exampleNames=[c for _, c, _ in STORAGE],
                            kitchenController=R(fridge_obj, "Animator"), pkgFoodDoor1=R(pkg1), pkgFoodDoor2=R(pkg2),
                            storedFoodDoor1=R(st1), storedFoodDoor2=R(st2), fridgeDoor=R(bottom_door),
                            **{k: R(v, NS + "Example") for k, v in sp_examples.items()},
                            **{k: R(v) for k, v in sp_poses.items()})])
    nc = O("NCTopic", [comp("NCTopic", topicName="Nitrogen Cycle", uiConnect=bridge_ref, bridge=bridge_ref,
                            nitrogenCycleObj=R(model), kitchenObj=R(kitchen), camLocations=[R(c) for c in cam_locs],
                            ncAnimation=R(model, "Animator"), thunderController=R(thunder, "Animator"),
                            ncBtns=[R(b, "Button") for b in cycle_buttons], ncBtnControllers=blinks,
                            resetButton=R(chrome.reset))])
    for i, b in enumerate(cycle_buttons):
        bind(b, call(nc, NS + "NCTopic", "OnSelectCycleNo", i))

    fields = {f: R(b, "Button") for b, (_, _, f) in zip(cat_buttons + pm_buttons + sp_buttons,
                                                          CATEGORIES + PRESERVATION + STORAGE)}
    bridge["components"].append(comp("MO3UIStateBridge", **chrome.bridge(
        tabelLbls=[], nitrogenCycleBtnPn=R(cycle_panel), pMTopic=R(PM, NS + "PMTopic"), spTopic=R(sp, NS + "SPTopic"),
        ncTopic=R(nc, NS + "NCTopic"), uiElementsToHide=[R(chrome.views), R(chrome.zoom_box)], **fields)))
    for b, (_, c, _) in zip(cat_buttons, CATEGORIES):
        bind(b, call(bridge, BRIDGE_T, "TriggerTopBtnEvent", c))
    for b, (_, c, _) in zip(pm_buttons + sp_buttons, PRESERVATION + STORAGE):
        bind(b, call(bridge, BRIDGE_T, "TriggerBottomBtnEvent", c))
    split = O("SplitManager", [comp("SplitManager", Simulation="Original")])

    poses = camera_views.poses({"Front": FRONT, "Left": ((-2.2, 0.6, -0.6), (18, 60, 0)),
                                "Right": ((2.2, 0.6, -0.6), (18, -60, 0)), "Top": ((0, 2.4, -0.2), (80, 0, 0))})
    chrome.wire(bridge, views_holder, poses, camera, lab_center, view_caption=True)
    script = chrome.script(O("InstructionDataScript"), hints, uiBridge=bridge_ref)
    canvas = chrome.canvas(cat_buttons + pm_buttons + sp_buttons + [cycle_panel], on_top=hints.values())
    buses = [O("EventManager", [comp("EventManager")]), O("EventsManager", [comp("EventsManager")])]
    scene = {"objects": buses + [canvas, camera, camera_views.sun(), kitchen,
                         lab_center, bridge, views_holder, split, script, PM, sp, nc, pm_sign, sp_sign, model] +
             list(pm_examples.values()) + list(sp_examples.values()) + list(poses.values()) + cam_locs +
             list(sp_poses.values()) + [screens.event_system()]}
    write_json(out_path(__file__, "MO3.json"), scene)


if __name__ == "__main__":
    main()
