#!/usr/bin/env python3
"""Writes GasLaws.json: the gas-law lab. Four tabs, each a holder that builds a fresh copy of its bench
and its panel when it is opened: the ideal gas chamber ("1.1"), degrees of freedom ("1.2"), Boyle's
law on a J-tube ("1.3", the holder the reset rebuilds alone) and a bicycle tyre's pressure on the
road ("1.4"). The frame: pause, sound and reset, the view buttons and zoom slider, the camera lesson,
the guidance and the guided tour's cards (tour.py)."""

from scenes import apparatus, camera as camera_views, gaslaw, guidance, holders, out_path, ui
from scenes import write_json
from scenes.core import O

import tour_cards

NS = "TK417."

# ---- the frame's controls ----------------------------------------------------------------------

TAB_CAPTIONS = [("1.1", "Ideal gas"), ("1.2", "Degrees of freedom"), ("1.3", "Boyle's law"), ("1.4", "Tyre pressure")]
TABS = [ui.at(ui.button(n, caption, size=18), (-390 + 230 * k, 0), (220, 56)) for k, (n, caption) in enumerate(TAB_CAPTIONS)]
tab_bar = ui.at(O("TabBar", [], TABS, ui=True), (-150, -20), (940, 60), ui.T)

frame = holders.Frame(NS, "Objective: see how the pressure, volume, temperature and amount of a gas depend on "
                          "each other.")
# The one-time controls hint low in the middle, left of the zoom row: every tab's panels stand on the
# left, where the frame puts it (the tyre's road panel hid it there).
ui.at(frame.controls_hint, (200, 20), (360, 120), ui.B)

panel_holders = {n: ui.fill(O("Panel" + n, active=False, ui=True)) for n, _ in TAB_CAPTIONS}

# ---- the four benches and their panels (the scene library's gas-law builders) ------------------

# The panels stand below the app's Back (layout.BACK_CORNER); the ideal gas's banner of what is held
# constant beside its controls, right of the corner.
PANEL_TOP = 140
ideal_bench, _, ideal_glass = gaslaw.IdealBench(NS)
# The graph open short of the guidance's hint at the top right (at its full width the hint lay over
# its P-V button), its axis's caption under the numbers of the axis (at 40 it lay over the 400).
ideal_panel, ideal_ui = gaslaw.IdealPanel(NS, ideal_glass, top=PANEL_TOP, banner=(600, -104), graph_size=(860, 707),
                                          caption_at=(-10, 13))
dof_bench = gaslaw.DofBench(NS)
dof_panel, dof_ui = gaslaw.DofPanel(NS, top=PANEL_TOP)
# One J-tube: its bend's foot sunk into the base showed two stubs, and the open limb raised stood
# above its stub in the air.
boyle_bench = gaslaw.BoyleBench(NS, joined=True)
# Half a metre right of the middle, so that the J-tube's gauge and its reading stand clear of the
# panel on the left (in the middle the panel covered half the gauge).
boyle_bench["transform"]["position"][0] = 0.5
# The arrows right of the graph. The reading table under the controls on the left, clear of the
# J-tube (in the middle it covered the tube's bend) and of the graph, which stands right of it.
boyle_panel, boyle_ui = gaslaw.BoylePanel(NS, top=PANEL_TOP, arrows_at=(-420, -420), table_at=(20, -510),
                                          graph_at=(760, -100), graph_width=560)
tyre_bench = gaslaw.TyreBench(NS)
tyre_panel, tyre_ui = gaslaw.TyrePanel(NS, top=PANEL_TOP)

templates = O("Templates", [], [ideal_bench, ideal_panel, dof_bench, dof_panel, boyle_bench, boyle_panel, tyre_bench,
                                tyre_panel], active=False)

# ---- the world: camera, poses, surroundings, holders --------------------------------------------

POSES = {"Front": ((0.6, 1.2, -3.6), (10, 0, 0)), "Left": ((-3.2, 1.4, -1.8), (14, 60, 0)),
         "Right": ((3.2, 1.4, -1.8), (14, -60, 0)), "Top": ((0, 4.4, -0.6), (80, 0, 0))}
lab = O("PhysicsLab", [], [apparatus.prop("BackWall", "cube", (0, 2.2, 2.6), (10, 4.6, 0.1), [0.86, 0.88, 0.84, 1]),
                           apparatus.prop("Shelf", "cube", (-2.8, 1.9, 2.45), (2.2, 0.06, 0.3), apparatus.WOOD)])
target, poses, pose_group, environment, position_change = holders.world(NS, POSES, (0, 0.7, 0), lab, -0.45)
# Each holder with its activity's first guidance step: a fresh copy (a reset, the tab opened again or
# from another tab) puts the guidance there (a reset Boyle's law asked for a reading before the pour,
# and another tab opened mid-Boyle kept Boyle's hint).
HOLDER_ROWS = (("1.1", ideal_bench, ideal_panel, False, "IdealValveTwo"),
               ("1.2", dof_bench, dof_panel, False, "DofMono"),
               ("1.3", boyle_bench, boyle_panel, False, "BoylePour"),
               ("1.4", tyre_bench, tyre_panel, True, "TyreFilling"))
# The tyre's front view stands back and to the left: the garage and the whole ride (the bicycle from
# x = -1.5 to 1.5) lie right of the tyre's panels, where from the lab's front view the ride began
# under the road panel.
FRONTS = {"1.4": (-1.1, 1.3, -4.3)}
HOLDERS = [holders.holder(NS, name, bench, panel, panel_holders[name], environment, position_change,
                          dict({k: POSES[k][0] for k in holders.VIEWS}, **({"Front": FRONTS[name]} if name in FRONTS
                                                                          else {})),
                          (0, 0.7, 0), active=name == "1.1", issky=sky_on,
                          isphyciallab=not sky_on, guidanceFirst=first)
           for name, bench, panel, sky_on, first in HOLDER_ROWS]
experiments = holders.experiments(NS, TABS, HOLDERS)

camera = frame.camera(poses, POSES["Front"], target)
light = camera_views.sun()
table = apparatus.prop("Table", "cube", (0, -0.35, 0.1), (5.2, 0.2, 1.8), [0.62, 0.46, 0.3, 1])

# ---- the guidance: one step list for the four activities, by name -------------------------------
# An activity's first hint comes while the student still sees the activity before: it names the tab.

STEPS = [
    ("IdealValveTwo", "Turn the lower red valve to let hydrogen into the chamber."),
    ("IdealValveOne", "Turn the upper valve for more molecules."),
    ("IdealHold", "Choose what to hold constant."),
    ("IdealVolume", "Move the plate or hold the pressure or volume."),
    ("IdealTemperature", "Heat or cool the gas and watch P, V and T."),
    ("IdealGraph", "Open the graph and choose a pair."),
    ("IdealGraphClosed", "Close the graph."),
    ("IdealDoor", "Click the door: the molecules escape."),
    ("DofMono", "Open Degrees of freedom, then choose the monoatomic molecule."),
    ("DofMonoTranslation", "Choose translational motion."),
    ("DofAxisX", "Click the X axis."),
    ("DofAxisY", "Click the Y axis, then Z."),
    ("DofMonoSubmit", "Press Submit."),
    ("DofOtherMolecule", "Try the diatomic and triatomic molecules."),
    ("BoylePour", "Open Boyle's law, then click the beaker to pour mercury into the J-tube."),
    ("BoyleFirstReading", "Take the first reading."),
    ("BoyleRaise", "Raise the open limb with the arrow."),
    ("BoyleReading", "Take a reading after each change."),
    ("BoyleTyped", "Type a level difference in whole cm, between -4 and 4."),
    ("BoyleGraph", "Show the graph of your readings."),
    ("TyreFilling", "Open Tyre pressure, then set the temperature the tyre is filled at."),
    ("TyrePump", "Click the pump to fill the tyre to 50 psi."),
    ("TyreWeather", "Choose the weather of the ride."),
]
help_canvas = guidance.one_tab("Gas laws: Boyle's law, the ideal gas law, degrees of freedom and a tyre's pressure.",
                              "Gas laws", STEPS, hint_rect=((-20, -160), (420, 110), ui.TR, ui.TR))

# ---- the frame's components and bindings --------------------------------------------------------

canvas = frame.canvas([tab_bar], panel_holders.values())
frame.wire(canvas, poses, HOLDERS, TABS)

manager_obj = tour_cards.manager(NS, {"views": frame.view_buttons, "tabs": TABS, "displayer": frame.card,
                                      "experiments": experiments, "ideal": ideal_ui, "dof": dof_ui, "boyle": boyle_ui,
                                      "tyre": tyre_ui, "holders": HOLDERS})
frame.start_tour(canvas, manager_obj)

ui.legible_tints(templates)
scene = {"objects": [camera, canvas, help_canvas, manager_obj, experiments, environment, position_change, pose_group,
                     target, light, table, templates]}
write_json(out_path(__file__, "GasLaws.json"), scene, ensure_ascii=False)
