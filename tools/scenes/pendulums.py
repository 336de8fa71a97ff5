"""Pendulums and what holds them: `pendulum` (a string from its pivot and a bob the student drags,
on the lab's `PendulumController`), `stand` (a retort stand whose clamp's arm reaches out at its
top), `clamp` (the small clamp that holds a string's top) and `trail` (the period trace behind a
bob); `newtons_cradle` (steel balls on twin strings from a frame, the vacuum chamber over it)."""
from . import apparatus
from .core import O, R

METAL, DARK = apparatus.METAL, apparatus.DARK
STRING = [0.95, 0.95, 0.9, 1]
WOOD = apparatus.WOOD
STEEL = [0.78, 0.8, 0.84, 1]
GLASS = [0.75, 0.88, 1.0, 0.22]


def pendulum(ns, name, pivot, length, colour, bob=0.035, draggable=True, shapes=True, active=True, gravity=9.8,
             extra=(), rot=(0, 0, 0), constraints=False, sliders=None):
    """A pendulum at `pivot`: the object turns about z there, its string (a holder stretched to the
    length, the thread from 0 to -1 inside it) and its bob (the sphere, or the four shapes the
    shape chooser picks among) at the string's lower end. The bob takes the drag."""
    holder = apparatus.group(name + "StringHolder", (0, 0, 0), [
        apparatus.rod(name + "Thread", (0, 0, 0), (0, -1, 0), 0.0018, STRING)])
    if shapes:
        kids = [apparatus.prop(name + "Sphere", "sphere", (0, 0, 0), (2 * bob,) * 3, colour),
                apparatus.prop(name + "Cube", "cube", (0, 0, 0), (1.6 * bob,) * 3, colour, active=False),
                apparatus.prop(name + "Cuboid", "cube", (0, 0, 0), (2.4 * bob, 1.2 * bob, 1.2 * bob), colour,
                               active=False),
                apparatus.prop(name + "Cylinder", "cylinder", (0, 0, 0), (1.8 * bob, bob, 1.8 * bob), colour,
                               active=False)]
    else:
        kids = [apparatus.prop(name + "Sphere", "sphere", (0, 0, 0), (2 * bob,) * 3, colour)]
    hook = apparatus.rod(name + "Hook", (0, 0, 0), (0, bob * 0.9, 0), 0.004, METAL)
    bob_obj = apparatus.group(name + "Bob", (0, 0, 0), kids + [hook])
    end = apparatus.group(name + "PivotForBob", (0, -length, 0), [bob_obj])
    c = {"type": ns + "PendulumController", "StringHolder": R(holder), "PivotForBob": R(end), "Bob": R(bob_obj),
         "length": length, "setGravity": [0, -gravity, 0], "draggable": draggable, "ToggleConstraints": constraints}
    if sliders:
        c.update({k: R(s, "Slider") for k, s in sliders.items() if s is not None})
    comps = [c]
    if draggable:
        comps.append({"type": "SphereCollider", "center": [0, -length, 0], "radius": bob * 1.8})
    comps += list(extra)
    return O(name, comps, [holder, end], pos=pivot, rot=rot, active=active)


def stand(name, x, top, reach, foot=(0.42, 0.3)):
    """A retort stand on the table: a heavy base, the upright rod at `x` and the clamp's arm reaching
    `reach` along x at height `top`, with a boss where the arm meets the rod."""
    return apparatus.group(name, (0, 0, 0), [
        apparatus.block(name + "Base", (x + reach / 2 * 0.3, 0.015, 0), (foot[0], 0.03, foot[1]), DARK),
        apparatus.rod(name + "Rod", (x, 0.03, 0), (x, top + 0.08, 0), 0.011, METAL),
        apparatus.block(name + "Boss", (x, top, 0), (0.05, 0.05, 0.05), DARK),
        apparatus.rod(name + "Arm", (x, top, 0), (x + reach, top, 0), 0.008, METAL)])


def clamp(name, at):
    """The small clamp on the arm that holds a string's top."""
    x, y, z = at
    return apparatus.block(name, (x, y + 0.008, z), (0.03, 0.035, 0.035), DARK)


def trail(ns, name, string, colour):
    """The period trace of a pendulum: a trail following its bob."""
    return O(name, [{"type": "TrailRenderer", "time": 10000, "minVertexDistance": 0.01, "startWidth": 0.006,
                     "endWidth": 0.006, "startColor": colour, "endColor": colour},
                    {"type": ns + "TrailMoment", "String": R(string, ns + "PendulumController")}], active=False)


CRADLE_GAP = 0.0005  # between two balls at rest


def newtons_cradle(ns, balls=5, ball_r=0.06, string=0.6, bar_y=0.82, gap=CRADLE_GAP):
    """Newton's cradle on its frame: a row of steel balls on twin strings `string` long from two bars (each arm the
    lab's `NewtonsCradle`, each ball its `NewtonsBallCollider` with its click), the cradle turned by a
    drag (`RotateOnDrag`), and the vacuum chamber over it, hidden. Gives the cradle, its arms and the
    chamber."""
    xs = [(i - (balls - 1) / 2) * (2 * ball_r + gap) for i in range(balls)]
    arms = []
    for i, x in enumerate(xs):
        ball = apparatus.prop("Bob-%d" % (i + 1), "sphere", (0, -string, 0), (2 * ball_r,) * 3, STEEL)
        ball["components"] += [{"type": "AudioSource", "playOnAwake": False, "clip": {"asset": "sounds/click.wav"}},
                               {"type": "SphereCollider", "radius": 0.5}]
        ball["components"].append({"type": ns + "NewtonsBallCollider", "audioSource": R(ball, "AudioSource")})
        ball["tag"] = "NewtonBall"
        strings = [apparatus.rod("Arm%dString%d" % (i + 1, s), (0, 0, z), (0, -string + ball_r * 0.6, 0), 0.0015,
                                 STRING)
                   for s, z in enumerate((-0.12, 0.12))]
        arm = O("Arm-%d" % (i + 1), [{"type": ns + "NewtonsCradle", "Bob": R(ball), "ArmLength": string}],
                strings + [ball], pos=(x, bar_y, 0))
        arms.append(arm)
    frame = [apparatus.block("CradleBase", (0, 0.025, 0), (0.95, 0.05, 0.44), WOOD),
             *[apparatus.rod("CradlePost%d" % k, (sx, 0.05, sz), (sx, bar_y, sz), 0.01, METAL)
               for k, (sx, sz) in enumerate([(-0.42, -0.12), (-0.42, 0.12), (0.42, -0.12), (0.42, 0.12)])],
             apparatus.rod("CradleBarFront", (-0.42, bar_y, -0.12), (0.42, bar_y, -0.12), 0.009, METAL),
             apparatus.rod("CradleBarBack", (-0.42, bar_y, 0.12), (0.42, bar_y, 0.12), 0.009, METAL)]
    vacuum = apparatus.group("VacuumChamber", (0, 0, 0), [
        apparatus.prop("ChamberGlass", "cylinder", (0, 0.46, 0), (1.1, 0.44, 0.62), GLASS),
        apparatus.prop("ChamberLid", "cylinder", (0, 0.91, 0), (1.12, 0.015, 0.64), DARK),
        apparatus.rod("ChamberPipe", (0.56, 0.05, 0), (0.9, 0.05, 0), 0.014, DARK)], active=False)
    cradle = O("Cradle", [{"type": "BoxCollider", "center": [0, 0.025, 0], "size": [0.95, 0.05, 0.44]},
                          {"type": ns + "RotateOnDrag", "_sensitivity": 0.3, "y": True}],
               frame + arms, pos=(0, 0, 0))
    return cradle, arms, vacuum
