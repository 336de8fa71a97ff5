#!/usr/bin/env python3
"""Writes SolarSystem.json, the solar-system lab on the scene library's tabbed lab
(tools/scenes/labframe.py): the frame (tabs, reset, pause, zoom, views, the tour with its camera
lesson, the instruction and inference panels) and the seven activities' templates, each a 3D scene
with a screen canvas of its own controls: the Sun and the eight planets on their orbits, the Earth
and the Moon (three views, the lunar days), the constellations and the pole star to join, the
comets on their long orbits, the meteoroids from a comet, the asteroid belt. Laid out against
1920 x 1080; this file holds only the lab's data. The content build runs it.
"""
import functools
import math

from scenes import apparatus, kit, labframe, meshes, out_path, screens, ui, write_json
from scenes import solar
from scenes.core import O, R, bind, call, component, find

NS = "SolarSystem."
SPACE = [0.01, 0.012, 0.035, 1]
CENTRE = (-10, 0, -12)  # the Sun, where the lab's front view looks
FRONT = ((-10, 55, -107), (30, 0, 0))
INK_ON_DARK = solar.INK_ON_DARK

# name, orbit radius, diameter, colour, angle on its orbit (degrees from +x towards +z)
PLANETS = [("Mercury", 14, 1.6, [0.62, 0.58, 0.55, 1], 40),
           ("Venus", 20, 2.6, [0.93, 0.78, 0.45, 1], 120),
           ("Earth", 27, 2.8, [0.2, 0.45, 0.9, 1], 60),
           ("Mars", 34, 2.0, [0.8, 0.35, 0.18, 1], 140),
           ("Jupiter", 46, 7.0, [0.82, 0.66, 0.5, 1], 30),
           ("Saturn", 58, 6.0, [0.88, 0.78, 0.52, 1], 110),
           ("Uranus", 69, 4.0, [0.55, 0.85, 0.9, 1], 55),
           ("Neptune", 80, 3.8, [0.25, 0.4, 0.95, 1], 150)]
GRIP_ANGLE = 180  # where the walk (and the tour's bubble) presses an orbit: its left side
FACTS = {
    "Sun": ["The Sun is a star, a huge ball of hot gases.", "It gives heat and light to all the planets."],
    "Mercury": ["The planet nearest to the Sun and the smallest.", "It has no moon."],
    "Venus": ["The brightest planet in the night sky.", "It spins the other way round from most planets."],
    "Earth": ["The only planet known to have life.", "It has one moon."],
    "Mars": ["The red planet.", "It has two small moons."],
    "Jupiter": ["The largest planet of the solar system.", "It has many moons."],
    "Saturn": ["Its bright rings are made of ice and rock.", "It is the second largest planet."],
    "Uranus": ["It spins lying on its side.", "It looks blue-green."],
    "Neptune": ["The planet farthest from the Sun.", "Strong winds blow on it."],
}


# ---- the bodies (the scene library's), round the lab's Sun -------------------------------
at_angle, local, sun, orbit = (functools.partial(f, centre=CENTRE)
                               for f in (solar.at_angle, solar.local, solar.sun, solar.orbit))
planet, label, comet = (functools.partial(f, NS)
                        for f in (solar.planet, solar.label, solar.comet))
ball, phase_look, burst = solar.ball, solar.phase_look, solar.burst
ellipse, path_line = solar.ellipse, solar.path_line


# ---- the screen pieces ------------------------------------------------------------------------------------------
def hint(name, said, size=(380, 120), where=((12, 0), ui.RIGHT, ui.L)):
    """A control's tour hint: a prompt card beside it (its child 1), hidden until the tour points at it."""
    p = ui.paint(kit.prompt(name + "Hint", said), ui.YELLOW)
    find(p, name + "HintActions")["active"] = False  # the control itself is what the student presses
    return p, kit.prompt_rects(name + "Hint", size, where)


def step_button(name, caption, said, trigger, where=((12, 0), ui.RIGHT, ui.L), size=22, hint_size=(380, 120)):
    """A control the tour awaits: its caption (child 0), its hint (child 1), the part the tour counts."""
    h, rects = hint(name, said, size=hint_size, where=where)
    b = ui.button(name, caption, kids=[h], size=size, tag="UI")
    b["components"].append({"type": NS + "InteractiveObjectTrigger", "animationTrigger": trigger})
    b["children"][0] = ui.fill(b["children"][0], 4)
    return b, {name + "/" + k: v for k, v in rects.items()}


def column(buttons, x=24, top=-460, step=62, width=240, height=52):
    return ui.in_line([b["name"] for b in buttons], (x, top), (0, -step), (width, height), ui.TL)


def card(name, width=460, height=300):
    """An information card: heading and text, at the right of the screen clear of the view buttons."""
    head = ui.text(name + "Heading", size=28)
    head["components"][0]["fontStyle"] = "Bold"
    body = ui.text(name + "Content", size=22, align="UpperLeft")
    c = ui.paint(O(name, [], [ui.rect(head, *ui.top_strip(44, 8)),
                              ui.rect(body, (0, 12), (-32, -70), ui.BL, (0.5, 0), ui.TR)], ui=True), ui.PANEL)
    return ui.at(c, (-220, 40), (width, height), ui.RIGHT, ui.RIGHT), head, body


def screen(name, kids, rects):
    return ui.lay(screens.canvas(name, kids, sorting=0), rects)


def marker(name, trigger, pos):
    """Where the tour's bubble points for a step done on a 3D thing (no collider of its own)."""
    return kit.part(NS, name, [trigger], pos=pos, outline=False, animator=False, collider=False)


# ---- the frame -----------------------------------------------------------------------------------------------
shell = labframe.Shell(NS, "Explore the solar system: place the planets, watch the Earth and the Moon, join the "
                           "stars of the constellations and meet comets, meteors and asteroids. Choose a tab above.",
                       ((24, -200), (360, 230), ui.TL), objective_lines=150, tab_width=1140, title="solar system",
                       zoom_panel=True)
start_panel = kit.start_panel(NS)
# The Task notch hangs from the card's right end, right of the tab bar: at the card's middle the row a
# tab opens lay over it.
ui.lay(start_panel, {"StartMessage": ((0, -136), (1000, 100), ui.T, ui.T),
                     "StartNotch": ((420, -136), (120, 36), ui.T, (0.5, 0))})
start_panel = ui.fill(start_panel)
inference = kit.inference_tray(NS, (1100, 200))
shell.canvas["children"] = [start_panel, inference] + shell.canvas["children"]
ui.legible_tints(shell.canvas)
# The tab rows open below their tabs, over the activity screens.
shell.templates([])
title = find(shell.canvas, "ScreenTitle")
title["components"][0]["color"] = INK_ON_DARK
# The title on a plate of its own, readable over whatever the camera shows behind it.
k = shell.canvas["children"].index(title)
shell.canvas["children"][k] = ui.panel("TitlePlate", [title], ui.NAVY, where=((24, -132), (260, 56), ui.TL, ui.TL))
ui.fill(title)
manager = shell.manager(ScreenTitle=R(title, "Text"))

# ---- Planets ---------------------------------------------------------------------------------------------
def planets_template():
    ctl = O("PlanetsController")
    orbits, bodies, markers, buttons, rects = [], [], [], [], {}
    for name, r, d, c, a in PLANETS:
        grip_at = local(at_angle(r, GRIP_ANGLE))
        o = orbit(name, r)
        o["components"].append({"type": "MeshOutline", "enabled": False})
        o["children"] = [O(name + "Grip", [{"type": "SphereCollider", "radius": 2.2}], pos=grip_at),
                         marker(name + "Step", "PlanetsController", grip_at)]
        orbits.append(o)
        info = {"type": NS + "DisplayInformation", "mainParent": R(ctl), "Heading": name, "ContentLines": FACTS[name],
                "enabled": False}
        bodies.append(planet(name, d, c, at_angle(r, a), [info], collider=True, with_land=name == "Earth"))
    the_sun = sun(comps=[{"type": NS + "DisplayInformation", "mainParent": R(ctl), "Heading": "Sun",
                          "ContentLines": FACTS["Sun"], "enabled": False}])
    saturn = PLANETS[5]
    markers.append(marker("SaturnInfoStep", "Saturn", at_angle(saturn[1], saturn[4])))
    for name, *_ in PLANETS:
        mark = ui.fill(ui.paint(O(name + "Mark", active=False, ui=True), ui.ORANGE), -4)
        mark["components"][0]["raycastTarget"] = False
        h, hr = hint(name, "Click here to pick " + name + ", then click its orbit")
        caption = ui.fill(ui.text(name + "Caption", name, color=ui.WHITE), 4)
        b = O(name, [{"type": "Image", "color": ui.BLUE}, {"type": "Button", "onClick": []},
                     {"type": NS + "OnClick", "mainParent": R(ctl), "controller": R(ctl, NS + "PlanetsController")},
                     {"type": NS + "InteractiveObjectTrigger", "animationTrigger": name}], [mark, h, caption],
              ui=True, tag="UI")
        buttons.append(b)
        rects.update({name + "/" + k: v for k, v in hr.items()})
    rects.update(column(buttons, x=0, top=0, step=58))
    pcard, head, body = card("PlanetCard")
    caption = ui.at(ui.text("PlanetListCaption", "Planets", color=INK_ON_DARK), (24, -416), (240, 40), ui.TL, ui.TL)
    plist = ui.at(O("PlanetList", [], buttons, ui=True), (24, -460), (240, 470), ui.TL, ui.TL)
    scr = screen("PlanetsScreen", [caption, plist, pcard],
                 {"PlanetList/" + k: v for k, v in rects.items()})
    ctl["components"].append({
        "type": NS + "PlanetsController", "mainParent": R(ctl), "sun": R(the_sun),
        "Planets": [R(b) for b in bodies], "allButtons": [R(b, "Button") for b in buttons],
        "PlanetPaths": [R(o) for o in orbits], "orbitRadii": [p[1] for p in PLANETS],
        "Wrong": {"colors": {"_Color": [0.95, 0.15, 0.1, 1]}}, "Normal": {"colors": {"_Color": [0.55, 0.65, 0.85, 1]}},
        "InformationPanel": R(pcard), "Heading": R(head, "Text"), "Content": R(body, "Text"),
        "ListCaption": R(caption, "Text")})
    t = O("PlanetsTemplate", [], [ctl, the_sun, O("Orbits", [], orbits), O("PlanetBodies", [], bodies),
                                  O("Markers", [], markers), scr], active=False)
    # Each planet's button, then its orbit; last, Saturn itself.
    order = [step for name, *_ in PLANETS for step in (name, name + "Step")] + ["SaturnInfoStep"]
    texts = [t for name, *_ in PLANETS for t in ("", "Now click the orbit of " + name)]
    return t, order, texts + ["Click on Saturn to see what it is like"]


# ---- Earth & Moon ------------------------------------------------------------------------------------------
# How far south of the camera the Sun's daily circle runs, and north of it the Moon's.
SUN_SOUTH, MOON_NORTH = 36, 33


def earth_moon_template():
    ctl = O("EarthMoonController")
    phases = O("PhasesOfMoon")
    # The view from space: the Sun, the Earth going round it and turning, the Moon going round the Earth.
    earth = planet("EarthBody", 4, [0.2, 0.45, 0.9, 1], (0, 0, 0), [{"type": NS + "PlanateRotate", "RotationSpeed": 60,
                                                                      "earth": True}], with_land=True)
    moon = ball("MoonBody", (5, 0, 0), 1.2, [0.82, 0.82, 0.78, 1])
    earth_system = O("EarthSystem", [{"type": NS + "PlanateRotate", "RotationSpeed": 40, "earth": True}],
                     [earth, O("MoonOrbit", [{"type": NS + "PlanateRotate", "RotationSpeed": 90, "earth": True}],
                               [moon])], pos=(24, 0, 0))
    earth_orbit = O("EarthOrbitHolder", [{"type": NS + "PlanateRotate", "RotationSpeed": 12, "earth": True}],
                    [earth_system], pos=CENTRE)
    space = O("SpaceView", [], [sun("SpaceSun", CENTRE, 12), orbit("EarthOrbit", 24), earth_orbit,
                                label("Sun", (CENTRE[0], 10, CENTRE[2]), 1.2)])
    # The view from the Earth's surface: the ground, and the Sun and the Moon crossing the sky.
    # They circle the observer about the north-south line, rising in front of the camera (the east):
    # the Sun a little to the south (right), the Moon to the north (left), so that each climbs past
    # the task note's ends instead of behind it.
    target = O("SkyCentre", pos=(-10, 33, -107))
    rising = {"type": NS + "DayCycle", "Target": R(target, "Transform"), "degreesPerSecond": -6}
    sky_sun, sky_moon = (ball(name, (-10 + side, 33 + 60 * math.sin(math.radians(a)),
                                     -107 + 60 * math.cos(math.radians(a))), size, colour, [dict(rising)])
                         for name, side, a, size, colour in (("SkySun", SUN_SOUTH, -5, 8, [1, 0.85, 0.3, 1]),
                                                             ("SkyMoon", -MOON_NORTH, -40, 5, [0.9, 0.9, 0.85, 1])))
    # The Sun shines by its own light, as bright at sunrise as at noon.
    sky_sun["components"][0]["material"]["colors"]["_EmissionColor"] = [1, 0.6, 0.1, 1]
    ground = apparatus.prop("Ground", "cube", (-10, 33, -60), (400, 1, 400), [0.3, 0.55, 0.25, 1])
    hills = [ball("Hill%d" % i, (-10 + x, 33, -60 + z), 30, [0.28, 0.5, 0.22, 1]) for i, (x, z) in
             enumerate(((-60, 80), (50, 100), (120, -20), (-130, -40)))]
    east = label("East", (-10, 45, -62), 1.6, ui.INK)
    earth_view = O("EarthView", [], [target, sky_sun, sky_moon, ground, east] + hills)
    # The phases: the Moon's look for each day of the counter, lit by the light whose place tells the day.
    looks = [phase_look(d, (0, 0, 0)) for d in range(31)]
    spot = O("SpotLight", pos=(0, 0, -4))  # its local x tells the day
    phases_moon = O("PhasesMoon", [], looks + [spot], pos=(-10, 53.5, -100), active=False)
    # The screen: the three view buttons, the phases panel (in the left half), the compass.
    (earth_btn, r1), (space_btn, r2), (phases_btn, r3) = (
        step_button(name, caption, said, "EarthMoonController") for name, caption, said in (
            ("EarthViewBtn", "View from Earth", "Click here to see the sky from the Earth"),
            ("SpaceViewBtn", "View from Space", "Click here to see the Earth from space"),
            ("PhasesOfMoonBtn", "Phases of Moon", "Click here to see the phases of the Moon")))
    day_text = ui.text("DayText", "Day 15", size=34, color=INK_ON_DARK)
    moon_name = ui.text("MoonName", "Full Moon", size=30, color=ui.YELLOW)
    # The day's hints under their buttons, clear of the day and the phase's name the student watches change,
    # and the last one under its own, clear of + and - while the student looks through the days.
    below = ((0, -12), ui.B, ui.T)
    (plus, r4), (minus, r5) = (step_button(name, caption, said, "PhasesOfMoon", size=30, where=below,
                                           hint_size=(380, 100))
                               for name, caption, said in (("PlusDayBtn", "+", "Click + to go to the next day"),
                                                           ("MinDayBtn", "-", "Click - to go back a day")))
    observe, r6 = step_button("ImageObserve", "I have observed", "Observe the Moon, then click here",
                              "PhasesOfMoon", where=below)
    caption = ui.text("PhasesCaption", "Lunar day", size=26, color=INK_ON_DARK)
    panel = ui.panel("MoonPanel", [caption, day_text, moon_name, minus, plus, observe], [0.08, 0.1, 0.2, 0.92],
                     where=((130, 0), (560, 520), ui.C, ui.C))
    panel_rects = {"MoonPanel/PhasesCaption": ((0, -20), (500, 40), ui.T, ui.T),
                   "MoonPanel/DayText": ((0, -80), (500, 50), ui.T, ui.T),
                   "MoonPanel/MoonName": ((0, -140), (500, 46), ui.T, ui.T),
                   "MoonPanel/MinDayBtn": ((-110, -250), (120, 70), ui.T, ui.T),
                   "MoonPanel/PlusDayBtn": ((110, -250), (120, 70), ui.T, ui.T),
                   "MoonPanel/ImageObserve": ((0, 30), (300, 56), ui.B, ui.B)}
    panel_rects.update({"MoonPanel/" + k: v for r in (r4, r5, r6) for k, v in r.items()})
    half = O("LeftHalf", [], [panel], ui=True)
    half_rect = {"LeftHalf": ((0, 0), (0, 0), (0, 0), (0, 0), (0.5, 1))}
    # The needle points where the student looks: its red half towards it, a pale tail behind, so that
    # it cannot be read the wrong way round.
    halves = [ui.at(ui.paint(O("NeedleTip", ui=True), ui.RED), (0, 0), (10, 55), ui.T),
              ui.at(ui.paint(O("NeedleTail", ui=True), [0.85, 0.86, 0.9, 1]), (0, 0), (10, 55), ui.B)]
    needle = ui.at(O("Needle", [], halves, ui=True), (0, 0), (10, 110))
    letters = [ui.at(ui.text("Compass" + k, k, size=26, color=INK_ON_DARK), p, (40, 40)) for k, p in
               (("N", (0, 95)), ("E", (95, 0)), ("S", (0, -95)), ("W", (-95, 0)))]
    compass = ui.panel("Compass", [needle] + letters, [0.08, 0.1, 0.2, 0.85],
                       where=((-300, 30), (240, 240), ui.BR, ui.BR))
    buttons = [earth_btn, space_btn, phases_btn]
    rects = dict(column(buttons), **r1, **r2, **r3, **half_rect,
                 **{"LeftHalf/" + k: v for k, v in panel_rects.items()})
    scr = screen("EarthMoonScreen", buttons + [half, compass], rects)
    ctl["components"].append({
        "type": NS + "EarthMoonController", "mainParent": R(ctl), "EarthViewBtn": R(earth_btn, "Button"),
        "SpaceViewBtn": R(space_btn, "Button"), "PhasesOfMoonBtn": R(phases_btn, "Button"),
        "MoonPanel": R(half), "EarthView": R(earth_view), "SpaceView": R(space), "PhasesMoon": R(phases_moon),
        "Compass": R(compass)})
    phases["components"].append({
        "type": NS + "PhasesOfMoon", "mainParent": R(ctl), "SpotLight": R(spot), "ImageObserve": R(observe),
        "PlusDayBtn": R(plus, "Button"), "MinDayBtn": R(minus, "Button"), "DayText": R(day_text, "Text"),
        "MoonName": R(moon_name, "Text"), "MoonPhases": [R(lk) for lk in looks]})
    bind(observe, call(phases, NS + "PhasesOfMoon", "ImageObserveFun"))
    t = O("EarthMoonTemplate", [], [ctl, phases, space, earth_view, phases_moon, scr], active=False)
    return t, ["EarthViewBtn", "PhasesOfMoonBtn", "PlusDayBtn", "MinDayBtn", "ImageObserve"], [""] * 5


# ---- Constellations and the pole star ----------------------------------------------------------------------
SKY_Z = -100
LINE_MATS = ({"colors": {"_Color": [0.7, 0.85, 1, 1]}}, {"colors": {"_Color": [1, 0.2, 0.15, 1]}})
# The stars shine by their own light, picked or not: lit only by the lamp they were dull grey balls.
STAR_MARKED = {"colors": {"_Color": [1, 0.75, 0.2, 1], "_EmissionColor": [0.9, 0.6, 0.15, 1]}}
STAR_PLAIN = {"colors": {"_Color": [0.95, 0.95, 1, 1], "_EmissionColor": [0.75, 0.75, 0.82, 1]}}


def shining(o):
    o["components"][0]["material"]["colors"]["_EmissionColor"] = list(STAR_PLAIN["colors"]["_EmissionColor"])
    return o


def line_template(name="LineTemplate"):
    return O(name, [{"type": "LineRenderer", "startWidth": 0.35, "endWidth": 0.35, "useWorldSpace": True,
                     "positions": [[0, 0, 0], [0, 0, 0]], "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 1],
                     "material": LINE_MATS[0]},
                    {"type": NS + "DrawLine", "mat1": LINE_MATS[0], "mat2": LINE_MATS[1]}], active=False)


def away_from(pos, neighbours):
    """The way in the sky's plane from a star that leads away from the lines it joins (up where they
    balance out)."""
    x = y = 0.0
    for n in neighbours:
        dx, dy = n[0] - pos[0], n[1] - pos[1]
        d = math.hypot(dx, dy) or 1.0
        x, y = x - dx / d, y - dy / d
    d = math.hypot(x, y)
    return (0.0, 1.0) if d < 0.3 else (x / d, y / d)


def star(name, pos, links, size=1.6, neighbours=()):
    """A star the student joins, its letter (which the hints name) clear of its ball, which would cut
    it out, and away from the lines it joins, which would cross it."""
    s = shining(ball(name, pos, size, STAR_PLAIN["colors"]["_Color"], collider=True))
    s["components"] += [{"type": NS + "InteractivePoints", "Destinations": links},
                        {"type": "MeshOutline", "enabled": False}]
    if name != POLE_NAME:  # the pole star is named on the sky by its own label, not by a letter
        x, y = away_from(pos, neighbours)
        s["children"].append(label(name, (1.4 * x, 1.4 * y, 0), 0.25))
    return s


def figure(name, stars, lines, ctl_fields, comps=(), active=True, extra=()):
    """A star figure: its stars (name -> position), its true connections; the figure's joining controller."""
    links = {n: [a + b for a, b in lines if n in (a, b)] for n in stars}
    kids = [star(n, p, links[n], neighbours=[stars[a if b == n else b] for a, b in lines if n in (a, b)])
            for n, p in stars.items()]
    o = O(name, list(comps), kids + list(extra), active=active)
    o["components"].append(dict({"type": NS + "PointsController", "PointsOrigin": [R(k) for k in kids],
                                 "TotalLines": len(lines), "SelectedPointMat": STAR_MARKED,
                                 "NotSelectedMat": STAR_PLAIN}, **ctl_fields))
    return o, kids


def sky(x, y):
    return (-10 + x, 31 + y, SKY_Z)


CONSTELLATIONS = [
    ("GreatBear", {"A": sky(8, 8), "B": sky(9, -2), "C": sky(-3, -4), "D": sky(-4, 5), "E": sky(-13, 7),
                   "F": sky(-21, 6), "G": sky(-29, 1)},
     [("A", "B"), ("B", "C"), ("C", "D"), ("D", "A"), ("D", "E"), ("E", "F"), ("F", "G")]),
    ("Orion", {"a": sky(-9, 12), "b": sky(9, 11), "c": sky(-4, 0), "d": sky(0, 1), "e": sky(4, 2),
               "f": sky(-8, -13), "g": sky(9, -12)},
     [("a", "c"), ("b", "e"), ("c", "d"), ("d", "e"), ("c", "f"), ("e", "g")]),
    ("Cassiopeia", {"H": sky(-20, 6), "I": sky(-10, -4), "J": sky(0, 4), "K": sky(10, -6), "L": sky(20, 5)},
     [("H", "I"), ("I", "J"), ("J", "K"), ("K", "L")]),
]


def picture(name, stars, lines):
    """A completed constellation's picture: its figure drawn in gold over the stars."""
    kids = [apparatus.rod("%sImg%d" % (name, i), stars[a], stars[b], 0.25, [1, 0.8, 0.3, 0.9])
            for i, (a, b) in enumerate(lines)]
    return O(name + "Img", [], kids, active=False)


def constellations_template():
    ctl = O("ConstellationsManager")
    hint_btn, hr = step_button("HintButton", "Hint", "Click for a hint: the stars of the figure glow", "GreatBear")
    figures, pictures = [], []
    for k, (name, stars, lines) in enumerate(CONSTELLATIONS):
        # The tour's bubbles, one per line of its first figure, at the line's first star.
        extra = [marker("%sLine%d" % (name, i + 1), name, stars[a]) for i, (a, b) in enumerate(lines)] if k == 0 else []
        f, _ = figure(name, stars, lines, {"mainParent": R(ctl), "HintButton": R(hint_btn, "Button"),
                                           "ExperimentName": "Constellations", "LineRendererObj": None},
                      active=k == 0, extra=extra)
        figures.append(f)
        pictures.append(picture(name, stars, lines))
    line = line_template()
    for f in figures:
        f["components"][-1]["LineRendererObj"] = R(line)
        f["components"][-1]["ActiveContellation"] = R(f)
    small = [shining(ball("BackgroundStar%d" % i, (0, 0, 0), s, [0.85, 0.88, 1, 1], active=False)) for i, s in
             enumerate((0.35, 0.5, 0.7))]
    anchors = [O("Anchor%d" % i, pos=sky(x, y)[:2] + (SKY_Z + 8,)) for i, (x, y) in
               enumerate((x, y) for x in range(-50, 51, 20) for y in range(-28, 29, 14))]
    holder = O("StarHolder")
    spawner = O("StarField", [{"type": NS + "SpawnRandomStars", "spawnees": [R(s) for s in small],
                               "spawnpoints": [R(a) for a in anchors], "radius": 9}], [holder] + small + anchors)
    nxt = ui.button("NextButton", "Next")
    prev = ui.button("PreviousButton", "Previous")
    name_text = ui.text("ConstellationName", "GreatBear", size=34, color=INK_ON_DARK)
    scr = screen("ConstellationsScreen", [nxt, prev, name_text, hint_btn],
                 dict({"NextButton": ((-24, 40), (220, 60), ui.BR, ui.BR), "PreviousButton": ((-24, 112), (220, 60), ui.BR, ui.BR),
                       "ConstellationName": ((0, -250), (600, 50), ui.T, ui.T),
                       "HintButton": ((24, -460), (200, 56), ui.TL, ui.TL)}, **hr))
    ctl["components"].append({
        "type": NS + "ConstellationsManager", "mainParent": R(ctl), "star": R(spawner, NS + "SpawnRandomStars"),
        "StarHolder": R(holder), "NextButton": R(nxt, "Button"), "PreviousButton": R(prev, "Button"),
        "Constellations": [R(f) for f in figures], "ConstellationImage": [R(p) for p in pictures],
        "ConstellationName": R(name_text, "Text"), "NumberOfStars": 60})
    ctl["children"] = figures
    t = O("ConstellationsTemplate", [], [ctl, spawner, line, O("Pictures", [], pictures), scr], active=False)
    order = ["HintButton"] + ["GreatBearLine%d" % (i + 1) for i in range(len(CONSTELLATIONS[0][2]))]
    texts = [""] + ["Join %s and %s: press %s and drag to %s" % (a, b, a, b) for a, b in CONSTELLATIONS[0][2]]
    return t, order, texts


def dipper(tag, angle, pointer_names):
    """The Great Bear turned by `angle` round the pole star: its two pointer stars are clickable,
    named for this stage; the others only draw it."""
    pole = POLE
    # Dubhe, Merak, Phecda, Megrez and the handle (Alioth, Mizar, Alkaid), the pole above: Merak to
    # Dubhe, twice on, reaches the pole star, as the pointers do in the sky (the pointers ran level
    # past it, the pole star well off their line).
    shape = [(0.55 * x, 0.55 * y) for x, y in
             [(4, -13), (6, -19.5), (-2, -21.5), (-2.6, -15), (-9, -15.6), (-14.3, -17.5), (-19.5, -22)]]
    a = math.radians(angle)

    def place(x, y):
        return (pole[0] + x * math.cos(a) - y * math.sin(a), pole[1] + x * math.sin(a) + y * math.cos(a), SKY_Z)
    pts = [place(*p) for p in shape]
    front, back = pointer_names  # Dubhe (nearest the pole) and Merak
    kids = [star(front, pts[0], [back + front, front + "r"], neighbours=[pts[1], pts[3], pole]),
            star(back, pts[1], [back + front], neighbours=[pts[0], pts[2]])] + [
        shining(ball("%sStar%d" % (tag, i), p, 1.1, [0.8, 0.84, 1, 1])) for i, p in enumerate(pts) if i > 1]
    drawn = [apparatus.rod("%sBody%d" % (tag, i), pts[i], pts[i + 1], 0.12, [0.5, 0.6, 0.9, 0.6])
             for i in range(1, len(pts) - 1)] + [apparatus.rod("%sBody0" % tag, pts[0], pts[3], 0.12,
                                                               [0.5, 0.6, 0.9, 0.6])]
    group = O("Stage" + tag, [], kids + drawn)
    arrow = apparatus.rod("Arrow" + tag, pts[0], pole, 0.2, [1, 0.85, 0.3, 0.5])
    arrow_group = O("ArrowStage" + tag, [], [arrow])
    return group, arrow_group, kids[:2], pts


POLE = sky(0, 1)
POLE_NAME = "r"


def pole_star_template():
    ctl = O("PoleStarController")
    stages, arrows, clickable, markers = [], [], [], []
    for k, (angle, names) in enumerate(((0, ("a", "b")), (90, ("c", "d")), (180, ("e", "f")), (270, ("g", "h")))):
        g, ar, kids, pts = dipper(str(k), angle, names)
        stages.append(g)
        arrows.append(ar)
        clickable += kids
        if k == 0:
            markers = [marker("PoleLine1", "PoleStarController", pts[1]),
                       marker("PoleLine2", "PoleStarController", pts[0])]
    final_arrow = O("ArrowFinal", [], [apparatus.rod("ArrowAll", sky(0, -9), POLE, 0.3, [1, 0.85, 0.3, 0.6])])
    arrows.append(final_arrow)
    polaris = star(POLE_NAME, POLE, ["ar", "cr", "er", "gr"], size=2.2)
    north = label("Pole Star (North)", (POLE[0], POLE[1] + 2.6, POLE[2]), 0.3)
    lines = O("DrawnLines")
    # In the top right corner, clear of every position of the Great Bear (at the top middle it lay over the
    # bowl of the bear above the pole) and of the conclusion at the bottom.
    clock = ui.panel("ClockPm", [ui.fill(ui.text("ClockText", "Later that night: the stars have moved"), 8)],
                     ui.YELLOW, False, ((-24, -96), (620, 56), ui.TR, ui.TR))
    scr = screen("PoleStarScreen", [clock], {})
    line = line_template()
    ctl["components"] += [
        {"type": NS + "PointsController", "mainParent": R(ctl), "PointsOrigin": [R(k) for k in clickable + [polaris]],
         "TotalLines": 8, "SelectedPointMat": STAR_MARKED, "NotSelectedMat": STAR_PLAIN, "LineRendererObj": R(line),
         "CollectionOFLines": R(lines), "ExperimentName": "Locating Pole Star"},
        {"type": NS + "PoleStarController", "mainParent": R(ctl), "ObjectPositions": [R(s) for s in stages],
         "ArrowPositions": [R(a) for a in arrows], "lineNormal": LINE_MATS[0], "ClockPm": R(clock)}]
    ctl["children"] = stages + arrows + [polaris, north, lines] + markers
    t = O("PoleStarTemplate", [], [ctl, line, scr], active=False)
    return t, ["PoleLine1", "PoleLine2"], ["Join the two pointer stars: press b and drag to a",
                                           "Now join a to the star it points at"]


# ---- Comets, meteors, asteroids ------------------------------------------------------------------------------
def comets_template():
    ctl = O("CometController")
    the_sun = sun("CometSun", (0, 0, 0), 10)
    earth_pts = ellipse(26, 26, 0)
    moon = ball("CometMoon", (0, 0, 0), 0.9, [0.82, 0.82, 0.78, 1],
                [{"type": NS + "PathFollower", "points": ellipse(3.2, 3.2, 0, 24), "speed": kSLOW[2]}])
    earth = ball("CometEarth", (0, 0, 0), 2.4, [0.2, 0.45, 0.9, 1],
                 [{"type": NS + "PathFollower", "points": earth_pts, "speed": kSLOW[0]}], [moon])
    small_pts, big_pts = ellipse(40, 16, 30, tilt=0.35), ellipse(52, 22, 42, tilt=-0.2)
    small, big = comet("SmallComet", the_sun, 1.8, active=False), comet("BigComet", the_sun, 2.8)
    small["components"].append({"type": NS + "PathFollower", "points": small_pts, "speed": kSLOW[1], "distance": 60})
    big["components"].append({"type": NS + "PathFollower", "points": big_pts, "speed": kSLOW[1], "distance": 80})
    small_path = path_line("SmallCometPath", small_pts, [0.6, 0.8, 1, 1], active=False)
    big_path = path_line("BigCometPath", big_pts, [0.6, 0.8, 1, 1])
    earth_path = path_line("EarthPath", earth_pts, [0.4, 0.55, 0.9, 1])
    # The Sun left of the view's middle and the big orbit turned a little less towards the camera, so
    # that both orbits run clear of the controls at either side: round the middle, the big comet's far
    # end ran off the right of the screen.
    system = O("CometSystem", [], [the_sun, earth, small, big, small_path, big_path, earth_path],
               pos=(CENTRE[0] - 35, CENTRE[1], CENTRE[2]))
    slow, r1 = step_button("SlowBtn", "Slow", "Click Slow to watch the comet slowly", "CometController")
    fast, r2 = step_button("FastBtn", "Fast", "Click Fast to speed it up", "CometController")
    info, r3 = step_button("InfoBtn", "Information", "Click to read about comets", "CometController")
    switch, r4 = step_button("SwitchCometBtn", "Small Comet", "Switch between the comets", "CometController")
    ccard, head, body = card("CometCard", 480, 320)
    head["components"][0]["text"] = "Comets"
    body["components"][0]["text"] = ("Comets go round the Sun in long elliptical orbits. Near the Sun the ice of the "
                                      "head turns to gas and dust that stream away from the Sun as a long glowing "
                                      "tail; far from the Sun the tail is short or gone.")
    buttons = [slow, fast, info, switch]
    scr = screen("CometsScreen", buttons + [ccard], dict(column(buttons), **r1, **r2, **r3, **r4))
    ctl["components"].append({
        "type": NS + "CometController", "mainParent": R(ctl), "Earth": R(earth, NS + "PathFollower"),
        "CometS": R(small, NS + "PathFollower"), "CometB": R(big, NS + "PathFollower"),
        "Moon": R(moon, NS + "PathFollower"), "SlowBtn": R(slow, "Button"), "FastBtn": R(fast, "Button"),
        "InfoBtn": R(info, "Button"), "SwitchCometBtn": R(switch, "Button"), "InformationPanel": R(ccard),
        "SmallComet": R(small), "BigComet": R(big), "SmallCometPath": R(small_path), "BigCometPath": R(big_path)})
    t = O("CometsTemplate", [], [ctl, system, scr], active=False)
    return t, ["SlowBtn", "FastBtn", "InfoBtn"], [""] * 3


def meteors_template():
    ctl = O("MeteorsController")
    earth_at = (12, 0, -24)
    earth = planet("MeteorEarth", 4.4, [0.2, 0.45, 0.9, 1], earth_at)
    atmosphere = apparatus.prop("Atmosphere", meshes.ring(6, 0.3, "atmosphere"), earth_at,
                                (1, 1, 1), [0.3, 0.6, 1, 0.7])
    atmosphere["children"].append(label("Atmosphere", (0, 7.5, 0), 0.5))
    meteor_sun = sun("MeteorSun", (-10, 0, 30), 10)
    # Far out, where the comets' tails are short: this one keeps a tail a student knows it by.
    the_comet = comet("Comet", meteor_sun, 3.6, lengths=(6, 5))
    # Low enough that the tour's bubble, up and right of it, stays below the task the bench opens with.
    comet_at = (-40, -4, 6)
    the_comet["transform"]["position"] = list(comet_at)
    the_comet["components"] += [{"type": "SphereCollider", "radius": 0.8}, {"type": "MeshOutline", "enabled": True}]
    the_comet["children"].append(label("Comet", (0, 1.1, 0), 0.2))
    comet_step = marker("CometStep", "Comet", comet_at)
    trail = apparatus.prop("Trail", "capsule", (0, 0, 0), (0.5, 2.2, 0.5), [0.3, 0.6, 1, 0.8], rot=(90, 0, 0))
    bang = burst("Bang")
    rock = apparatus.prop("Meteoroid", "sphere", (0, 0, 0), (0.9, 0.7, 0.8), [0.5, 0.42, 0.36, 1], active=False)
    rock["children"] = [O("TrailHolder", [], [trail])]
    rock["components"] += [{"type": NS + "MeteorSpawnAndDestroy", "Bang": R(bang), "driftSpeed": 7},
                           {"type": NS + "MeteorDestroy", "Time": 25}]
    moid, r1 = step_button("MeteoroidInfo", "Meteoroid", "Click to read about meteoroids", "MeteorsController")
    mor, r2 = step_button("MeteorInfo", "Meteor", "Click to read about meteors", "MeteorsController")
    mite, r3 = step_button("MeteoriteInfo", "Meteorite", "Click to read about meteorites", "MeteorsController")
    mcard, head, body = card("MeteorCard", 480, 320)
    buttons = [moid, mor, mite]
    scr = screen("MeteorsScreen", buttons + [mcard], dict(column(buttons), **r1, **r2, **r3))
    ctl["components"].append({
        "type": NS + "MeteorsController", "mainParent": R(ctl), "MeteorInfo": R(mor, "Button"),
        "MeteoriteInfo": R(mite, "Button"), "MeteoroidInfo": R(moid, "Button"), "MeteorTemplate": R(rock),
        "InformationPanel": R(mcard), "Heading": R(head, "Text"), "Content": R(body, "Text"), "Comet": R(the_comet),
        "Earth": R(earth, "Transform"), "atmosphereRadius": 6, "earthRadius": 2.4})
    t = O("MeteorsTemplate", [], [ctl, meteor_sun, earth, atmosphere, the_comet, comet_step,
                                  rock, bang, scr], active=False)
    return t, ["CometStep", "MeteoroidInfo", "MeteorInfo", "MeteoriteInfo"], ["Click on the comet to launch a meteoroid",
                                                                               "", "", ""]


def asteroids_template():
    ctl = O("AsteroidController")
    the_sun = sun("AsteroidSun", CENTRE, 12)
    bodies, orbits = [], []
    for name, r, d, c, a in PLANETS[:6]:
        p = planet(name, d, c, at_angle(r, a))
        p["tag"] = "Planet"
        bodies.append(p)
        orbits.append(orbit(name + "Orbit", r))
    bang = burst("AsteroidBang")
    rocks = []
    for i in range(36):
        ang = i * 10 + 3
        r = 40 + 1.6 * math.sin(i * 1.7)
        size = 0.8 + 0.5 * ((i * 7) % 5) / 4
        rock = apparatus.prop("Asteroid%d" % i, "sphere", at_angle(r, ang, 0.3 * math.sin(i)), (size * 1.3, size, size * 0.9),
                              [0.55, 0.5, 0.45, 1], rot=(i * 17 % 90, i * 31 % 180, 0), tag="Asteroid", comps=[
                                  {"type": "SphereCollider", "radius": 0.9},
                                  {"type": NS + "AsteroidClick", "Controller": R(ctl, NS + "AsteroidController"),
                                   "Bang": R(bang), "launchSpeed": 9}])
        rocks.append(rock)
    belt = apparatus.prop("AsteroidBelt", meshes.band(38, 42, "asteroid-belt", 0.05), CENTRE,
                          (1, 1, 1), [0.6, 0.55, 0.5, 0.25], comps=[{"type": "MeshOutline", "enabled": False}])
    step = marker("AsteroidStep", "AsteroidController", rocks[18]["transform"]["position"])
    info, r1 = step_button("AsteroidInfo", "Asteroids", "Click to read about asteroids", "AsteroidController")
    space, r2 = step_button("VieewFromSpace", "View from Space", "Click to see the belt from space", "AsteroidController")
    earthv, r3 = step_button("ViewFromEarth", "View from Earth", "Click to see an asteroid from the Earth",
                             "AsteroidController")
    acard, head, body = card("AsteroidCard", 480, 340)
    close, r4 = step_button("Close", "Close", "Click to close the card", "AsteroidController",
                            where=((0, -12), ui.B, ui.T))
    acard["children"].append(close)
    buttons = [info, space, earthv]
    rects = dict(column(buttons), **r1, **r2, **r3, **{"AsteroidCard/Close": ((-10, 10), (140, 50), ui.BR, ui.BR)},
                 **{"AsteroidCard/" + k: v for k, v in r4.items()})
    rects["AsteroidCard/AsteroidCardContent"] = ((0, 66), (-32, -124), ui.BL, (0.5, 0), ui.TR)
    scr = screen("AsteroidsScreen", buttons + [acard], rects)
    ctl["components"].append({
        "type": NS + "AsteroidController", "mainParent": R(ctl), "AsteroidInfo": R(info, "Button"),
        "ViewFromEarth": R(earthv, "Button"), "VieewFromSpace": R(space, "Button"), "Close": R(close, "Button"),
        "InformationPanel": R(acard), "Heading": R(head, "Text"), "Content": R(body, "Text"),
        "AsteroidBeltOutline": R(belt), "Planets": [R(b, "Transform") for b in bodies]})
    t = O("AsteroidsTemplate", [], [ctl, the_sun, O("AsteroidOrbits", [], orbits), O("AsteroidPlanets", [], bodies),
                                    O("Belt", [], rocks), belt, bang, step, scr], active=False)
    return t, ["AsteroidStep", "AsteroidInfo", "VieewFromSpace", "ViewFromEarth", "Close"], [
        "Click on an asteroid of the belt to launch it", "", "", "", ""]


# ---- the lab --------------------------------------------------------------------------------------------
kSLOW = (-1, -1.5, -3)  # the comet activity's starting paces, as its Slow button sets them
EXPERIMENTS = [("Planets", planets_template), ("Earth & Moon", earth_moon_template),
               ("Constellations", constellations_template), ("Locating Pole Star", pole_star_template),
               ("Comets", comets_template), ("Meteors", meteors_template), ("Asteroids", asteroids_template)]
holders = []
for name, make in EXPERIMENTS:
    template, order, texts = make()
    # The sequencer finds only the parts shown as the template is built.
    holders.append(labframe.experiment(NS, name, template, labframe.step_order(NS, template, order, shown_only=True),
                                       shell.reset, shell.bubble, shell.instructions, texts))


# The whole solar system, shown before an experiment is chosen and in the tour's camera lesson.
the_backdrop = O("SolarSystemBackdrop", [], [sun("BackdropSun")] + [
    body for name, r, d, c, a in PLANETS
    for body in (orbit("Backdrop%sOrbit" % name, r), planet("Backdrop" + name, d, c, at_angle(r, a)))])
controller = labframe.controller(NS, manager, holders, name="Main", SolarSystem_=R(the_backdrop),
                                 ZoomSlider=R(shell.zoom_box), SwitchCameraButtons=R(shell.views))
views = {"Front": FRONT, "Left": ((-125, 40, -12), (20, 90, 0)), "Right": ((105, 40, -12), (20, -90, 0)),
         "Top": ((-10, 150, -12), (90, 0, 0))}
scene = shell.scene(controller, CENTRE, views, orbit=dict(distance=110, distanceMax=300, yMinLimit=10, yMaxLimit=90),
                    extra=[the_backdrop, O("ActiveExperiment", [{"type": NS + "ActiveExperiment"}])])
cam = next(o for o in scene["objects"] if any(c["type"] == "Camera" for c in o["components"]))
component(cam, "Camera").update(backgroundColor=SPACE, clearFlags="SolidColor", farClipPlane=2000)
controller["components"][0]["MainCamera"] = R(cam)
for o in scene["objects"]:
    if o["name"] == "Directional Light":
        o["components"][0]["intensity"] = 0.35
        find(holders[1], "EarthMoonTemplate/EarthMoonController")["components"][0]["sunlight"] = R(o, "Light")
write_json(out_path(__file__, "SolarSystem.json"), scene, ensure_ascii=False)
