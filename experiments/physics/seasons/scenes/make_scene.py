#!/usr/bin/env python3
"""Writes Seasons.json: the Sun with the planets seen from above at a slant, the Earth going round the
Sun on its elliptical path while it spins on its tilted axis, the month it has reached, the buttons
that focus the view on the Sun and the Earth, stop and restore the revolution and the spin, move the
Earth along its path, and the season check: the Earth close up with four countries to pick, each
showing its season, temperature and weather on the globe. With its guidance steps and its guided
tour. Laid out against 1920 x 1080; this file holds only the lab's data.
"""
import functools
import math

from scenes import apparatus, camera, guidance, labels, lights, out_path, screens, tour, ui, write_json
from scenes.core import O, R, bind, call
from scenes.presses import on, press

NS = "Seasons."
EARTH = NS + "EarthRotation"
PANEL = NS + "ButtonClick"
TOUR = NS + "InstructionDataScriptSeasons"
TITLE = "Seasons"
PLAN = ("Seasons: watch the Earth go round the Sun on its tilted axis. Focus on the Sun and the Earth, stop and "
        "restore its revolution and its spin, then check the season of four countries in the month the Earth has "
        "reached.")
STEPS = [("FocusSunAndEarth", "Press Focus on the Sun and the Earth."),
         ("StopRevolution", "Stop the Earth revolving round the Sun."),
         ("RestoreRevolution", "Restore the Earth's motions."),
         ("StopSpin", "Stop the Earth spinning on its axis."),
         ("RestoreSpin", "Restore the Earth's motions again."),
         ("CheckSeason", "Check the season: the Earth comes close."),
         ("ChooseCountry", "Pick a country to see its season."),
         ("ResetSeason", "Reset the season and pick another country.")]

SUN = [1, 0.8, 0.2, 1]
SPACE = [0.03, 0.04, 0.1, 1]
OCEAN = [0.15, 0.4, 0.85, 1]
LINE = [0.8, 0.85, 1, 1]
HINT = ui.YELLOW

# ---- space: the Sun, the planets, the Earth's path and the Earth on its tilted axis ----
sun = apparatus.prop("Sun", "sphere", (0, 0, 0), (0.7, 0.7, 0.7), SUN, glow=SUN)
# The opening view (the top camera at size 8) holds the whole row of planets, nearer than to scale,
# with the Earth's path large enough to follow. Each name stands on its planet's outer side, off the
# Earth's path and clear of the Earth's own name, which keeps outside the path as it goes round;
# Mercury and Venus lie inside the path, their names beside them.
CAMERA_SIZE = 8
NAME_SIZE = 0.09  # the names' letters, about 17 px a line at 1366 x 768
NAME_HIGH = NAME_SIZE * 40 / 10
SLANT = math.sin(math.radians(60))  # the top camera's pitch shortens depth on the view
PLANETS = [("Mercury", (1.2, 0), 0.1, [0.6, 0.55, 0.5, 1], "above"),
           ("Venus", (-1.9, 0), 0.16, [0.9, 0.75, 0.45, 1], "right"),
           ("Mars", (2.0, 3.46), 0.14, [0.8, 0.35, 0.2, 1], "out"),
           ("Jupiter", (-5.2, -2.4), 1.1, [0.85, 0.7, 0.5, 1], "out"),
           ("Saturn", (6.4, -3.2), 0.9, [0.9, 0.8, 0.55, 1], "out"),
           ("Uranus", (-8.4, 3.4), 0.6, [0.6, 0.85, 0.9, 1], "out"),
           ("Neptune", (10.2, 3.9), 0.6, [0.3, 0.45, 0.9, 1], "out")]


RINGS = 2.1  # Saturn's rings across, in the planet's widths


def name_half_wide(words):
    """About half the width of a name on the view: half an em a letter, a little more to be safe."""
    return 0.27 * NAME_HIGH * len(words)


def name_place(words, at, size, side):
    """Where a planet's name stands from the planet (in the planet's own space): above it, to its
    right, or out from the Sun, each just clear of the planet (of Saturn's rings) as the top camera
    sees it."""
    reach = size * (RINGS if words == "Saturn" else 1) / 2 + 0.1
    if side == "above":
        seen = (0, reach + NAME_HIGH / 2)
    elif side == "right":
        seen = (reach + name_half_wide(words), 0)
    else:
        x, y = at[0], at[1] * SLANT
        d = math.hypot(x, y)
        seen = (x / d * (reach + name_half_wide(words)), y / d * (reach + NAME_HIGH / 2))
    return (seen[0], 0, seen[1] / SLANT)


planets = []
for name, (x, z), size, colour, side in PLANETS:
    kids = [apparatus.prop(name, "sphere", (0, 0, 0), (size, size, size), colour)]
    if name == "Saturn":
        kids.append(apparatus.prop("Rings", "cylinder", (0, 0, 0), (size * RINGS, 0.005, size * RINGS),
                                   [0.85, 0.78, 0.6, 1], (20, 0, 0)))
    kids.append(labels.text3d(name + "Name", name, name_place(name, (x, z), size, side), size=NAME_SIZE,
                              color=ui.WHITE, rot=(60, 0, 0)))
    planets.append(apparatus.group(name + "Place", (x, 0, z), kids))
remaining = apparatus.group("RemainingPlanets", (0, 0, 0), planets)

ORBIT = {"xAxis": 2.6, "yAxis": 1.4}
orbit_line = O("EarthOrbit", [{"type": "LineRenderer", "startWidth": 0.02, "endWidth": 0.02, "startColor": LINE,
                               "endColor": LINE, "useWorldSpace": False}])
orbit_line["components"].append({"type": NS + "EllipseLRenderer", "lr": R(orbit_line, "LineRenderer"),
                                 "elipse": dict(ORBIT), "segments": 96})


def on_globe(name, lat, lon, colour, size=0.18, active=False):
    """A patch of land on the globe (of radius 0.5 in the Earth's own space): a country's, hidden
    until its season is checked, or a continent's."""
    la, lo = math.radians(lat), math.radians(lon)
    pos = (0.5 * math.cos(la) * math.cos(lo), 0.5 * math.sin(la), 0.5 * math.cos(la) * math.sin(lo))
    return apparatus.prop(name, "sphere", pos, (size, size * 0.6, size), colour, active=active)


def marked(name, lat, lon, colour, size=0.27):
    """A country picked for its season: its patch on the globe in a white rim (a white sphere a little
    larger and sunk a little deeper, showing round the patch's edge), so that it reads as a marked
    country rather than another patch of land."""
    o = on_globe(name, lat, lon, colour, size)
    la, lo = math.radians(lat), math.radians(lon)
    up = (math.cos(la) * math.cos(lo), math.sin(la), math.cos(la) * math.sin(lo))
    depth = 0.3 * size
    scale = (size, size * 0.6, size)
    o["children"] = [apparatus.prop(name + "Rim", "sphere", tuple(-depth * u / k for u, k in zip(up, scale)),
                                    (1.3, 1.3, 1.3))]
    return o


overlays = {"India": marked("IndiaOnGlobe", 21, -78, [1, 0.55, 0.1, 1]),
            "Australia": marked("AustraliaOnGlobe", -25, -134, [0.95, 0.75, 0.25, 1], 0.34),
            "UnitedKingdom": marked("UnitedKingdomOnGlobe", 54, 2, [0.85, 0.15, 0.2, 1], 0.24),
            "SouthAfrica": marked("SouthAfricaOnGlobe", -30, -25, [0.2, 0.7, 0.3, 1])}
land = [on_globe("Land%d" % k, la, lo, [0.25, 0.6, 0.25, 1], 0.3, active=True)
        for k, (la, lo) in enumerate(((15, -20), (45, -90), (40, 100), (-15, 60), (-30, -135)))]
earth = apparatus.prop("Earth", "sphere", (0, 0, 0), (0.3, 0.3, 0.3), OCEAN)
earth["children"] = land + list(overlays.values())
# The poles' letters are for the close camera: the top camera leaves their layer out (from it they
# would be specks on the Earth).
POLE_LAYER = 8
north, south = (labels.text3d(name + "Text", name[0], (0, y, 0), size=0.03, color=ui.WHITE, layer=POLE_LAYER)
                for name, y in (("North", 0.3), ("South", -0.3)))
axis = apparatus.group("NorthSouthPole", (0, 0, 0), [
    apparatus.prop("Axis", "cylinder", (0, 0, 0), (0.012, 0.24, 0.012), [0.95, 0.95, 0.95, 1]), north, south])
# The axis leans its north towards +x, the Sun's side in June (the path reaches -x then) and away from it
# in December, as the months' seasons have it: leaning to -x it showed the north turned from the Sun
# while India and the United Kingdom had their summer.
tilt = apparatus.group("Tilt", (0, 0, 0), [earth, axis], rot=(0, 0, -23.5))

# The weather a season shows round the globe, seen from the close camera in front of it. The clouds
# and what falls from them stand left of the axis's top: over it they hid the N (the axis leans its
# north to the right), and with it which half of the globe has the season.
CLOUD_X = -0.15
WEATHER = {
    "summer": apparatus.group("SummerSun", (-0.22, 0.2, -0.1), [
        apparatus.prop("Glow", "sphere", (0, 0, 0), (0.09, 0.09, 0.09), [1, 0.85, 0.2, 1])] + [
        apparatus.rod("Ray%d" % k, (0.06 * math.cos(k), 0.06 * math.sin(k), 0),
                      (0.11 * math.cos(k), 0.11 * math.sin(k), 0), 0.006, [1, 0.75, 0.1, 1]) for k in range(8)],
        active=False),
    "Cloud": apparatus.group("Clouds", (CLOUD_X, 0.22, -0.1), [
        apparatus.prop("Cloud%d" % k, "sphere", (x, 0, 0), (0.12, 0.06, 0.08), [0.95, 0.95, 0.97, 1])
        for k, x in enumerate((-0.1, 0.0, 0.1))], active=False),
    "rain": apparatus.group("Rain", (CLOUD_X, 0.12, -0.16), [
        apparatus.rod("Drop%d" % k, (-0.12 + 0.04 * k, 0.05, 0), (-0.13 + 0.04 * k, 0.0, 0), 0.004, [0.4, 0.6, 1, 1])
        for k in range(7)], active=False),
    "snow": apparatus.group("Snow", (CLOUD_X, 0.12, -0.16), [
        apparatus.prop("Flake%d" % k, "sphere", (-0.12 + 0.04 * k, 0.03 * (k % 2), 0), (0.015, 0.015, 0.015))
        for k in range(7)], active=False),
    "winter": apparatus.prop("Frost", "sphere", (0, 0, 0), (0.33, 0.33, 0.33), [0.8, 0.9, 1, 0.35], active=False),
}
# The Earth's name rides on its holder, which goes round the Sun but does not spin, on the side away
# from the Sun.
earth_name = labels.text3d("EarthName", "Earth", (0, 0, 0), size=NAME_SIZE, color=ui.WHITE, rot=(60, 0, 0))
earth_name["components"].append({"type": NS + "OuterName", "centre": R(sun, "Transform"), "bodyRadius": 0.15,
                                 "gap": 0.1, "halfWide": name_half_wide("Earth"), "halfHigh": NAME_HIGH / 2})
earth_holder = apparatus.group("EarthHolder", (0, 0, 1.4), [tilt, earth_name] + list(WEATHER.values()))
space = apparatus.group("SolarSystem", (0, 0, 0), [sun, remaining, orbit_line, earth_holder])

orbit = O("EarthRevolution")
orbit["components"].append({"type": NS + "PlanetRotation", "orbitingObject": R(earth_holder, "Transform"),
                            "orbitPath": dict(ORBIT), "orbitPeriod": 50})

# ---- the cameras ----
# The focused view: the Earth's path drawn smaller than at size 1.8 (which ran it under the buttons at
# the right, the hint at the left and the notice and slider below) and up and to the left of the
# screen's middle, where the screen keeps room for it; the camera moves along its own right and up.
FOCUS_SIZE = 2.2
FOCUS_AT = [0.6, round(17.32 - 0.47 * 0.5, 3), round(-10 - 0.47 * SLANT, 3)]
cam = O("Main Camera", [{"type": "Camera", "orthographic": True, "orthographicSize": CAMERA_SIZE, "clearFlags": "SolidColor",
                         "backgroundColor": SPACE, "cullingMask": ~(1 << POLE_LAYER)}, {"type": "AudioListener"}], tag="MainCamera",
        pos=(0, 17.32, -10), rot=(60, 0, 0))
close_cam = O("EarthCamera", [{"type": "Camera", "fieldOfView": 40, "clearFlags": "SolidColor",
                               "backgroundColor": SPACE, "enabled": False},
                              {"type": "AudioListener", "enabled": False}], rot=(12, 0, 0))
close_cam["components"].append({"type": NS + "CameraFollow", "earth": R(earth_holder, "Transform"),
                                "offset": [0, 0.25, -1.45]})
for t in (north, south):
    t["components"].append({"type": NS + "CameraFacingBillboard", "m_Camera": R(close_cam, "Camera"), "enabled": False})

# ---- the screen ----
month = ui.text_at("MonthText", "March", ((0, -20), (420, 56), ui.T, ui.T), 40, color=ui.WHITE)
title = ui.text_at("Title", TITLE, ((330, -24), (300, 50), ui.TL, ui.TL), 34, color=ui.WHITE, align="MiddleLeft")
focus = ui.button_at("FocusButton", "Focus on the Sun and the Earth", ((0, 30), (520, 62), ui.B, ui.B), size=28)
slider = ui.rect(ui.slider("OrbitSlider", 0, 1), (0, 66), (760, 30), ui.B, ui.B)
# The marks stand under the slider where the Earth reaches them: March, June, September, December.
marks = [ui.text_at("Mark%d" % k, words, ((-380 + 190 * k, -6), (180, 64), ui.B, ui.B), color=ui.WHITE)
         for k, words in enumerate(("Spring\nequinox", "Summer\nsolstice", "Autumn\nequinox", "Winter\nsolstice"))]
equinox = ui.group("EquinoxAndSolsticePanel", [ui.text_at("OrbitLabel", "Move the Earth along its path",
                                                           ((0, 110), (600, 40), ui.B, ui.B), 26, color=ui.WHITE),
                                                slider] + marks, ((0, 20), (900, 160), ui.B, ui.B), active=False)
BTN = (360, 60)
stop_rev = ui.button_at("StopRevolvingButton", "Stop revolving", ((-20, -200), BTN, ui.TR, ui.TR), size=26)
stop_spin = ui.button_at("StopSpinningButton", "Stop spinning", ((-20, -270), BTN, ui.TR, ui.TR), size=26)
restore = ui.button_at("RestoreButton", "Restore both motions", ((-20, -340), BTN, ui.TR, ui.TR), size=26,
                       color=ui.RESET_RED, active=False)
glow = ui.at(O("Highlight", [{"type": "Image", "color": ui.ORANGE, "raycastTarget": False}], ui=True), (0, 0),
             (BTN[0] + 12, BTN[1] + 12))
check_button = ui.fill(ui.button("CheckSeasonButton", "Check the season", size=26, color=[0.1, 0.45, 0.22, 1]))
season_check_holder = ui.at(O("SeasonCheck", [], [glow, check_button], ui=True), (-20, -420), BTN, ui.TR)
check_panel = ui.group("CheckSeasonPanel", [season_check_holder])
earth_buttons = ui.group("EarthButtonsPanel", [stop_rev, stop_spin, restore, check_panel], active=False)
stopped_rev = ui.notice("RevolutionStopped", "The Earth has stopped going round the Sun: the month stays the same.",
                        ((0, 200), (760, 80), ui.B, ui.B), size=26, active=False)
stopped_spin = ui.notice("SpinStopped", "The Earth has stopped spinning: each place keeps its day or its night.",
                         ((0, 200), (760, 80), ui.B, ui.B), size=26, active=False)

# The season check: the countries, the season reset, the season shown with its flag and thermometer.
COUNTRIES = [("India", "ClickIndia"), ("Australia", "ClickAustralia"), ("United Kingdom", "ClickUnitedKingdom"),
             ("South Africa", "ClickSouthAfrica")]
country_buttons = [ui.button_at(name.replace(" ", "") + "Button", name, ((20, -70 - 66 * k), (300, 56), ui.TL, ui.TL),
                                size=26) for k, (name, _) in enumerate(COUNTRIES)]
season_show = ui.panel("SeasonShowPanel", [ui.text_at("ChooseCountry", "Choose a country",
                                                      ((0, -14), (320, 44), ui.T, ui.T), 28)] + country_buttons,
                       active=False, where=((20, -150), (340, 350), ui.TL, ui.TL))
season_reset = ui.button_at("SeasonResetButton", "Reset season", ((20, 30), (300, 60), ui.BL, ui.BL), size=26,
                            color=ui.RESET_RED, active=False)


FLAG_W, FLAG_H = 180, 110
FLAG_BLUE, FLAG_RED, FLAG_WHITE = (0, 0.14, 0.49, 1), (0.8, 0.07, 0.18, 1), (1, 1, 1, 1)


def bar(name, colour, pos, size, turn=0):
    """A plain bar of a flag, turned `turn` degrees about its middle."""
    o = ui.rect(O(name, [{"type": "Image", "color": list(colour)}], ui=True), pos, size)
    if turn:
        o["transform"] = {"rotation": [0, 0, turn]}
    return o


def stripes(colours, vertical=False):
    """A flag's stripes, colours in order (top to bottom, or left to right)."""
    n = len(colours)
    return [bar("Stripe%d" % k, c, (k / n * FLAG_W - FLAG_W / 2 + FLAG_W / n / 2, 0), (FLAG_W / n, FLAG_H)) if vertical
            else bar("Stripe%d" % k, c, (0, FLAG_H / 2 - FLAG_H / n / 2 - k * FLAG_H / n), (FLAG_W, FLAG_H / n))
            for k, c in enumerate(colours)]


def union_flag(name, w, h, pos=(0, 0)):
    """The Union flag on a w x h box: the white and red diagonals under the white and red cross."""
    turn = math.degrees(math.atan2(h, w))
    a = math.radians(turn)

    def diagonal(thick):
        # As long as the box lets a bar that thick run corner to corner without sticking out.
        return min((w - thick * math.sin(a)) / math.cos(a), (h - thick * math.cos(a)) / math.sin(a))
    kids = [bar("Field", FLAG_BLUE, (0, 0), (w, h))]
    for k, (colour, thick) in enumerate(((FLAG_WHITE, h * 0.2), (FLAG_RED, h * 0.07))):
        kids += [bar("Diagonal%d_%d" % (k, i), colour, (0, 0), (diagonal(thick), thick), t)
                 for i, t in enumerate((turn, -turn))]
    kids += [bar("CrossAcross", FLAG_WHITE, (0, 0), (w, h / 3)), bar("CrossDown", FLAG_WHITE, (0, 0), (h / 3, h)),
             bar("RedAcross", FLAG_RED, (0, 0), (w, h / 5)), bar("RedDown", FLAG_RED, (0, 0), (h / 5, h))]
    return ui.rect(O(name, [], kids, ui=True), pos, (w, h))


def star(name, pos, size):
    """A white star, drawn as two squares turned across each other."""
    return ui.rect(O(name, [], [bar("Square", FLAG_WHITE, (0, 0), (size, size), 45),
                                bar("Square2", FLAG_WHITE, (0, 0), (size, size))], ui=True), pos, (size, size))


FLAG_EDGE = [0.45, 0.47, 0.52, 1]


def flag(name, kids):
    """A flag on a thin grey edge, so that a white stripe stands out of the white panel behind it."""
    edge = bar("Edge", FLAG_EDGE, (0, 0), (FLAG_W + 4, FLAG_H + 4))
    return ui.at(O(name, [], [edge] + kids, active=False, ui=True), (0, -70), (FLAG_W, FLAG_H), ui.T)


def chakra(size, colour=(0.0, 0.13, 0.5, 1)):
    """India's wheel in the white stripe: its spokes, twelve bars through its middle."""
    return [bar("ChakraSpoke%d" % k, colour, (0, 0), (size, 2), 15 * k) for k in range(12)]


def clipped(name, left, right, kids):
    """The flag's part from x = left to x = right (the flag's middle at 0), its kids laid in the flag's
    own frame and cut to that part, so that a bar turned along a diagonal stops at its edges."""
    mid = (left + right) / 2
    for k in kids:
        k["rect"]["anchoredPosition"][0] -= mid
    return ui.rect(O(name, [{"type": "RectMask2D"}], kids, ui=True), (mid, 0), (right - left, FLAG_H))


def along(name, colour, start, end, across, turn):
    """A bar from `start` to `end` (both on its middle line), `across` thick."""
    length = math.hypot(end[0] - start[0], end[1] - start[1])
    return bar(name, colour, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2), (length, across), turn)


def south_africa():
    """South Africa's flag: red over blue, parted by a green Y lying on its side, edged white towards them
    and gold towards the black triangle at the hoist. The Y's arms run from the hoist's corners to where
    they meet on the middle line; the hoist part is cut where they meet, the fly part carries the stem."""
    red, blue, green = (0.88, 0.24, 0.19, 1), (0, 0.08, 0.54, 1), (0, 0.47, 0.29, 1)
    gold, black = (1, 0.72, 0.11, 1), (0.05, 0.05, 0.05, 1)
    w, h = FLAG_W, FLAG_H
    meet = -w / 2 + 0.37 * w
    band, white, edge = h / 5, h / 15, h / 15  # the green, its white and gold edges
    fly = clipped("Fly", meet, w / 2, [
        bar("Red", red, (0, h / 4), (w, h / 2)), bar("Blue", blue, (0, -h / 4), (w, h / 2)),
        bar("StemWhite", FLAG_WHITE, (0, 0), (w, band + 2 * white)), bar("Stem", green, (0, 0), (w, band))])
    a = math.atan2(h / 2, meet + w / 2)
    kids, big = [bar("Black", black, ((meet - w / 2) / 2, 0), (meet + w / 2, h))], 2 * h
    strips = {"Gold": [], "White": [], "Green": []}
    for side, sign in (("Upper", 1), ("Lower", -1)):
        turn = -sign * math.degrees(a)
        ux, uy = math.sin(a), sign * math.cos(a)  # across the arm, away from the triangle
        dx, dy = math.cos(a), -sign * math.sin(a)  # along the arm, from its corner to the meeting point
        corner = (-w / 2, sign * h / 2)
        start = (corner[0] - dx * h / 3, corner[1] - dy * h / 3)  # past the corner: the hoist's edge cuts it

        def at(offset, p):
            return (p[0] + ux * offset, p[1] + uy * offset)
        kids.append(along(side + "Field", red if sign > 0 else blue, at(band / 2 + white + big / 2, start),
                          at(band / 2 + white + big / 2, (meet, 0)), big, turn))
        strips["Gold"].append(along(side + "Gold", gold, at(-band / 2 - edge / 2, start),
                                    at(-band / 2 - edge / 2, (meet, 0)), edge, turn))
        strips["White"].append(along(side + "White", FLAG_WHITE, at(band / 2 + white / 2, start),
                                     at(band / 2 + white / 2, (meet, 0)), white, turn))
        strips["Green"].append(along(side + "Arm", green, start, (meet, 0), band, turn))
    # The hoist part reaches past the meeting point to where the arms' white edges meet the stem's.
    hoist = clipped("Hoist", -w / 2, meet + (band / 2 + white) * math.tan(a / 2),
                    kids + strips["Gold"] + strips["White"] + strips["Green"])
    return flag("SouthAfricaFlag", [fly, hoist])


# The United Kingdom's and Australia's flags carry the Union flag: blue, red and white stripes alone
# read as no country's.
flags = {"India": flag("IndiaFlag", stripes([(1, 0.6, 0.2, 1), (1, 1, 1, 1), (0.07, 0.53, 0.03, 1)]) +
                      chakra(FLAG_H / 3 * 0.85)),
         "Australia": flag("AustraliaFlag", [
             bar("Field", FLAG_BLUE, (0, 0), (FLAG_W, FLAG_H)),
             union_flag("UnionFlag", FLAG_W / 2, FLAG_H / 2, (-FLAG_W / 4, FLAG_H / 4)),
             star("CommonwealthStar", (-FLAG_W / 4, -FLAG_H / 4), 16)] + [
             star("CrossStar%d" % k, p, 10) for k, p in enumerate([(45, 32), (22, 2), (68, 8), (45, -36), (58, -12)])]),
         "UnitedKingdom": flag("UnitedKingdomFlag", [union_flag("UnionFlag", FLAG_W, FLAG_H)]),
         "SouthAfrica": south_africa()}
season_name = ui.text_at("SeasonName", "", ((0, -10), (440, 50), ui.T, ui.T), 30)
season_name_panel = ui.group("SeasonNamePanel", [season_name], ((0, -190), (460, 70), ui.T, ui.T))
# The thermometer's red column rises from the bulb to the warmest of the country's range (the code
# sets its height): an empty tube read as cold beside "30 to 35".
column = ui.at(O("Column", [{"type": "Image", "color": [0.85, 0.15, 0.15, 1]}], ui=True), (0, 0), (8, 0), ui.B)
thermometer = ui.at(O("Thermometer", [], [
    ui.rect(O("Tube", [{"type": "Image", "color": [0.85, 0.85, 0.9, 1]}], [column], ui=True), (0, 10), (16, 70)),
    ui.rect(O("Bulb", [{"type": "Image", "color": [0.85, 0.15, 0.15, 1]}], ui=True), (0, -30), (30, 30))],
    active=False, ui=True), (-150, -250), (40, 100), ui.T)
temperature = ui.text_at("Temperature", "", ((30, -262), (300, 50), ui.T, ui.T), 30)
celsius = ui.text_at("TemperatureUnit", "Temperature in degrees Celsius", ((0, 12), (440, 40), ui.B, ui.B))
season_display = ui.panel("SeasonDisplayPanel", list(flags.values()) + [
    ui.text_at("SeasonHeading", "The season there now", ((0, -14), (440, 44), ui.T, ui.T), 28),
    season_name_panel, thermometer, temperature, celsius], active=False,
    where=((-20, -420), (480, 420), ui.TR, ui.TR))  # under "Restore both motions", which stays up
mini_map = ui.group("MiniMap", [ui.text_at("MiniMapTitle", "The Earth close up", ((0, 40), (500, 50), ui.B, ui.B),
                                           30, color=ui.WHITE)], active=False)
winter_blur = ui.fill(O("WinterBlur", [{"type": "Image", "color": [0.85, 0.92, 1, 0.18], "raycastTarget": False}],
                        active=False, ui=True))

# The tour: its buttons and banner, the objective, and a hint beside each control it waits for.
tour_btn, exit_tour, banner = tour.buttons()
for o, x in ((tour_btn, -20), (exit_tour, -20), (banner, -300)):
    ui.rect(o, (x, -20), (260, 60), ui.TR, ui.TR)
banner["components"][0]["color"] = list(ui.WHITE)
# The objective waits above the screen and slides down into it as the tour starts.
objective, objective_next = tour.objective(
    "Objective: see how the Earth's tilted axis and its path round the Sun make the seasons, and "
    "how one month brings different seasons to different countries.",
    ((0, 10), (780, 240), ui.T, ui.B), lines=140, size=26, active=False)


hint = functools.partial(ui.notice, size=24, color=HINT, active=False)


# The motions' and the check's hints stand under the buttons' column, where the Earth's path never
# goes (beside their buttons they stood over its right end).
UNDER_BUTTONS = ((-24, -500), (360, 90), ui.TR, ui.TR)


def framing(name, said, button_top):
    """A motion's hint under the column with an orange frame round the button it names (the button's
    top `button_top` down the column, as BTN), so the frame marks what the hint asks for."""
    o = hint(name, said, UNDER_BUTTONS)
    (right, top), pad, line = UNDER_BUTTONS[0], 6, 4
    w, h = BTN[0] + 2 * pad, BTN[1] + 2 * pad
    sides = [((0, 0), (w, line), ui.T), ((0, 0), (w, line), ui.B), ((0, 0), (line, h), ui.L), ((0, 0), (line, h), ui.RIGHT)]
    o["children"].append(ui.at(O("Frame", [], [
        ui.at(O("Side%d" % k, [{"type": "Image", "color": ui.ORANGE, "raycastTarget": False}], ui=True), *side)
        for k, side in enumerate(sides)], ui=True), (-20 - right + pad, button_top - top + pad), (w, h), ui.TR))
    return o


hints = {
    "cameraZoomI": hint("CameraZoomHint", "Turn the mouse wheel to zoom in on the Sun.", ((0, 200), (560, 80), ui.C)),
    "cameraPanI": hint("CameraPanHint", "Drag the view to move across the solar system.", ((0, 200), (560, 80), ui.C)),
    "focusSunAndEarthI": hint("FocusHint", "Press Focus on the Sun and the Earth.", ((0, 110), (520, 80), ui.B, ui.B)),
    "stopEarthRevolvingI": framing("StopRevolvingHint", "Stop the Earth going round the Sun.", -200),
    "stopsEarthRotatingI": framing("StopSpinningHint", "Now stop the Earth spinning.", -270),
    "resetEarthRotationAndRevolvingClickI": framing("RestoreHint", "Restore both motions.", -340),
    "checkSeasonI": hint("CheckSeasonHint", "Check the season in the month reached.", UNDER_BUTTONS),
    "clickIndiaI": hint("ClickIndiaHint", "Pick India to see its season.", ((340, -220), (400, 80), ui.TL, ui.TL)),
    "clickIndiaHand": ui.at(O("ClickIndiaHand", [{"type": "Image", "color": ui.ORANGE, "raycastTarget": False}],
                              active=False, ui=True), (330, -240), (24, 24), ui.TL),
    "resetSeasonCheckI": hint("ResetSeasonHint", "Reset the season before the next country.",
                              ((340, 30), (460, 80), ui.BL, ui.BL)),
    "clickAustraliaI": hint("ClickAustraliaHint", "Now pick Australia: it has the opposite season.",
                            ((340, -286), (460, 80), ui.TL, ui.TL)),
    "clickAustraliaHand": ui.at(O("ClickAustraliaHand", [{"type": "Image", "color": ui.ORANGE,
                                                         "raycastTarget": False}], active=False, ui=True),
                                (330, -306), (24, 24), ui.TL),
    "instructionDoneMI": hint("TourDoneHint", "Well done: the tour is over. Exit the tour to explore on your own.",
                              ((0, 110), (700, 80), ui.B, ui.B)),
}
touch = tour.touch_hint()
screen = screens.canvas("Canvas", [winter_blur, title, month, focus, equinox, earth_buttons, stopped_rev, stopped_spin,
                                   season_show, season_reset, season_display, mini_map, tour_btn, exit_tour, banner,
                                   objective] + list(hints.values()) + [touch])

# ---- the behaviours and their wiring ----
panel_obj = O("ButtonsPanel")
panel_obj["components"].append({"type": PANEL, "remainingPlanets": R(remaining), "earthName": R(earth_name),
                                "focusButton": R(focus),
                                "earthButtonsPanel": R(earth_buttons), "equinoxAndSolisticPanel": R(equinox),
                                "eStopsRevolvingButton": R(stop_rev), "eStopsRotatignButton": R(stop_spin),
                                "checkSeasonB": R(check_button), "resetButton": R(restore),
                                "input": R(orbit, NS + "PlanetRotation"), "sliderValue": R(slider, "Slider"),
                                "focusSize": FOCUS_SIZE})
slider["components"][0]["onValueChanged"] = [call(panel_obj, PANEL, "ChangeEarthRotationSpeed")]
game = O("GameManager")
game["components"].append({"type": NS + "CameraHandler", "cameraTwo": R(close_cam, "Camera"),
                           "earthorbitSpeed": R(orbit, NS + "PlanetRotation"), "defaultCameraPosition": FOCUS_AT,
                           "mobileControlMessage": R(touch)})
earth["components"].append({
    "type": EARTH, "earthorbitPeriod": R(orbit, NS + "PlanetRotation"), "month": R(month, "Text"),
    "seasonName": R(season_name, "Text"), "tempreturetext": R(temperature, "Text"),
    "indiaButton": R(country_buttons[0], "Button"), "australiaButton": R(country_buttons[1], "Button"),
    "canadaButton": R(country_buttons[2], "Button"), "southAfricaButton": R(country_buttons[3], "Button"),
    "seasonShowPanel": R(season_show), "checkSeasonPanel": R(check_panel), "earthRotationReset": R(season_reset),
    "earthRotaionButton": R(stop_rev), "earthSpiningButton": R(stop_spin),
    "earthStopsRotationPanel": R(stopped_rev), "earthStopsRevolvingPanal": R(stopped_spin),
    "SeasonCheckButton": R(season_check_holder), "resetButton": R(restore),
    "seasonDiplay_Panel": R(season_display), "seasonNamepanel": R(season_name_panel), "tempretureimage": R(thermometer),
    "thermometerColumn": R(column),
    "iFlag": R(flags["India"]), "auFlag": R(flags["Australia"]), "cFlag": R(flags["UnitedKingdom"]),
    "aFlag": R(flags["SouthAfrica"]),
    "inadiMapEarth": R(overlays["India"]), "australiaMapEarth": R(overlays["Australia"]),
    "canadaMapEarth": R(overlays["UnitedKingdom"]), "algeriaMapEarth": R(overlays["SouthAfrica"]),
    "summer": R(WEATHER["summer"]), "rain": R(WEATHER["rain"]), "snow": R(WEATHER["snow"]),
    "winter": R(WEATHER["winter"]), "winterBlur": R(winter_blur), "Cloud": R(WEATHER["Cloud"]),
    "miniMap": R(mini_map), "cam1": R(close_cam, "Camera"), "northSouthPole": R(axis), "northText": R(north),
    "southText": R(south)})
press(on(earth, EARTH), (stop_rev, "EarthStopRotating"), (stop_spin, "EarthStopsSpinig"),
      (restore, "resetERotationAndRevolutiion"), (check_button, "CheckSeason"),
      *[(b, method) for b, (_, method) in zip(country_buttons, COUNTRIES)],
      (season_reset, "ResetButton"))
bind(focus, call(panel_obj, PANEL, "FocusSunAndEarth"))

volume, look_fields = tour.look("postProcessing")
tour_obj = O("Tour")
tour_obj["components"].append(dict({
    "type": TOUR, "objectiveTransform": R(objective, "RectTransform"), "objectivePanel": R(objective),
    "instructionButton": R(tour_btn, "Button"), "instructionImage": R(banner), "exitInstruction": R(exit_tour),
    "gameManenger": R(game), "postProcessing": R(volume, "PostProcessVolume"),
    "instructionMode": look_fields["instructionModeProfile"], "resetButtonMainButton": R(season_reset)},
    **{k: R(v) for k, v in hints.items()}))
press(on(tour_obj, TOUR), (tour_btn, "InstructionClick"), (exit_tour, "ExitInstructinoMode"),
      (objective_next, "ObjectiveNextClick"))

help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((20, 200), (460, 110), ui.BL, ui.BL))
light = O("Sunlight", [lights.point(1.4, 60, [1, 0.97, 0.9, 1])], pos=(0, 0.5, 0))
fill_light = camera.sun(None, (60, 0, 0), [0.8, 0.85, 1, 1], 0.35, "FillLight")
scene = {"objects": [cam, close_cam, light, fill_light, volume, space, orbit, panel_obj, game, tour_obj, screen,
                     help_canvas, screens.event_system()]}
write_json(out_path(__file__, "Seasons.json"), scene)
