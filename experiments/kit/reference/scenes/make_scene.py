#!/usr/bin/env python3
"""Writes the kit's reference scenes, bound by the reference module (experiments/kit/reference):

- KitReference.json: a tabbed lab with one group ("Reference") of one experiment ("Heating"): a
  burner with its flame, a beaker that turns see-through and a stand, awaited in turn by the step
  sequencer; the tour with its camera lesson, the camera with its views and zoom, the inference
  panel, the graph panel with its line graph, the heat-transfer quiz, the stopwatch, the enlarged
  instruction, an inset camera following the main one;
- KitReferenceMotor.json: the motor bench with its start panel;
- KitReferenceHolders.json: two tabs, each a holder that builds a fresh copy of its experiment.

Every builder is the scene library's; this file holds only the benches' data.
"""
from scenes import apparatus, camera, holders, kit, labframe, motor, out_path, tour, ui, write_json
from scenes.core import O, R, bind, call, find, ids_after
from scenes.curves import colour, scale, show

NS = "KitReference."
PANEL = ui.PANEL

# ---- KitReference: the tabbed lab ------------------------------------------------------------
# The apparatus the experiment copies: the burner (its flame grows as it is lit), the beaker (six
# states; it is poured and turns see-through), the stand (answers the beaker's event "fill").
flame = apparatus.prop("Flame", "capsule", (0, 1.35, 0), (0.2, 0.1, 0.2), apparatus.FLAME, active=False)
flame["components"].append({"type": NS + "BurnerFlame", "flame": R(flame)})
burner = kit.clips(kit.part(NS, "Burner", ["lightBurner"], kids=[flame]),
                   lightBurner=[show("Flame", (0, True)), scale("Flame", (0, (0.2, 0.1, 0.2)), (1, (0.55, 0.55, 0.55)))])
apparatus.look(burner, "cylinder", (-0.6, 0.3, 0), (0.26, 0.3, 0.26), [0.3, 0.34, 0.42, 1])
apparatus.dress(burner, "burner")
BEAKER_STATES = ["fill", "stir", "heat", "cool", "pour", "rinse"]
beaker = kit.clips(kit.part(NS, "Beaker", BEAKER_STATES, extra=[{"type": NS + "MakeTransparent",
                                                                  "Normal": {"colors": {"_Color": apparatus.GLASS}},
                                                                  "Transparent": {"colors": {"_Color": [1, 1, 1, 0.2]}}}]),
                   heat=[colour("", (0, tuple(apparatus.GLASS)), (1, (1, 0.8, 0.7, 0.5)))])
apparatus.look(beaker, "cylinder", (0.4, 0.35, 0), (0.45, 0.35, 0.45), apparatus.GLASS)
apparatus.dress(beaker, "beaker")
stand = kit.part(NS, "Stand", ["fill"], collider=False, animator=False, outline=False)
stand["children"].append(apparatus.stand_and_clamp("StandRod", (1.2, 0, 0), height=1.2, clamp_at=0.9))
watch = kit.stopwatch(NS + "Clock", pos=(1.1, 0.3, -0.6))
watch["children"][0]["components"][0].update(characterSize=0.03, fontSize=48, anchor="MiddleCenter", color=ui.INK)
watch["children"][0]["transform"] = {"position": [0, 0, -0.03]}
watch["children"].append(apparatus.prop("StopwatchCase", "cube", (0, 0, 0), (0.36, 0.18, 0.05), [0.9, 0.95, 0.88, 1]))
thermometer = O("Thermometer", [{"type": NS + "ObserveTrigger", "observeTime": 1}])
apparatus.look(thermometer, "cylinder", (0.4, 0.9, 0), (0.03, 0.35, 0.03), [0.92, 0.92, 0.96, 1])
bench = O("Apparatus", [{"type": NS + "PoseRecorder"}], [burner, beaker, stand, watch, thermometer])

# The screen: the frame's pieces (tour, views, zoom, reset, congratulations), the inference panel,
# the graph panel, the quiz and the objective.
tab_bar = ui.at(labframe.tab_bar(), (300, -20), (800, 60), ui.TL)
pause = ui.at(ui.button("PauseButton", "Pause"), (-244, -20), (150, 56), ui.TR)
zoom = zoom_box, zoom_slider, zoom_in, zoom_out = labframe.zoom()
views, view_buttons = camera.view_buttons()
reset = labframe.reset()
congrats = kit.congratulations()
inference = ui.rect(kit.inference_panel(NS), (0, 16), (900, 150), ui.B, ui.B)
instructions = ui.fill(O("ExperimentInstructions", ui=True))
objective_next = ui.button("ObjectiveNext", "Next")
objective_text = ui.text("ObjectiveText", "The kit's reference lab: every family of the lab kit in one scene.")
objective_text["components"].append({"type": NS + "InstructionZoom"})
objective = ui.at(ui.paint(O("ObjectivePanel", [], [ui.rect(objective_text, *ui.top_strip(90, 10)),
                                                     ui.at(objective_next, (0, 14), (140, 50), ui.B)], ui=True), PANEL),
                  (24, -120), (320, 170), ui.TL)
lesson = tour.lesson(color=ui.YELLOW)
tour_btn, exit_tour, banner = tour.buttons()
# The tour's last hint: its button starts the first experiment.
label_hint = ui.at(ui.paint(O("LabelHint", [{"type": NS + "ShowLabelInstruction", "enabled": False}], [
    ui.fill(ui.button("LabelHintButton", "Start the experiment"), 6)], active=False, ui=True), ui.YELLOW),
    (0, 330), (420, 70), ui.C)
label_hint["components"][-1]["labelInstruction"] = R(label_hint)
bind(find(label_hint, "LabelHintButton"), call(label_hint, NS + "ShowLabelInstruction", "Showlabelclick"))
# The graph panel: the line graph's container with the templates of its labels and dashes.
GRAPH = [0.96, 0.97, 0.99, 1]
templates_ = [O(n, [{"type": "Text", "text": "0", "fontSize": 16, "color": ui.INK, "alignment": "MiddleCenter"}],
                active=False, ui=True, size=(70, 24)) for n in ("labelTemplateX", "labelTemplateY")] + \
    [O(n, [{"type": "Image", "color": ui.INK}], active=False, ui=True, size=s)
     for n, s in (("dashTemplateX", (2, 8)), ("dashTemplateY", (8, 2)))]
container = ui.rect(O("graphContainer", [{"type": "Image", "color": GRAPH}], templates_, ui=True), (0, -20), (-40, -120),
                    (0, 0), ui.C, (1, 1))
# The viewer shows and hides the panel's picture and its graph's (child 0) with the graph's texts
# (its children 1 to 3): hidden as the scene starts.
words = [ui.at(ui.text("Graph" + n, said, 20, color=[0.1, 0.12, 0.18, 0]), at, (380, 30), anchor)
         for n, said, at, anchor in (("Title", "Temperature against time", (0, -6), ui.T),
                                     ("XCaption", "time (s)", (0, 6), ui.B), ("YCaption", "temperature", (0, -36), ui.T))]
graph = ui.at(O("GraphPanel", [{"type": "Image", "color": PANEL, "enabled": False}, {"type": NS + "GraphViewer"}], [
    ui.fill(O("Graph", [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": NS + "LineGraph", "color": [0.35, 0.6, 0.95, 1]}],
              [container] + words, ui=True))], ui=True), (24, 0), (420, 300), ui.L)
graph_button, hide_graph = (ui.at(ui.button(n, c, calls=[call(graph, NS + "GraphViewer", m)]), (x, 200), (170, 52),
                                   ui.BR) for n, c, m, x in (("GraphButton", "Graph", "ShowGraph", -24),
                                                ("HideGraphButton", "Hide graph", "HideGraph", -204)))
# The heat-transfer quiz, opened by its button.
QUESTIONS = kit.HEAT_QUIZ_QUESTIONS
quiz_comp, quiz_ui = kit.heat_quiz(NS, QUESTIONS, "Warm air rises, cools and sinks", "All four answered",
                                   "Pick a way heat travels, then its box")
quiz = ui.fill(ui.paint(O("QuizController", [quiz_comp], quiz_ui, active=False, ui=True), [1, 1, 1, 1]))
ui.lay(quiz, kit.heat_quiz_rects(QUESTIONS))
quiz_button = ui.at(ui.button("QuizButton", "Quiz", calls=[call(quiz, None, "SetActive", True)]), (-384, 200),
                    (170, 52), ui.BR)
canvas = ui.canvas("Canvas", [tab_bar, pause, zoom_box, zoom_in, zoom_out, views, reset, inference, instructions,
                              objective, *lesson.values(), tour_btn, exit_tour, ui.paint(banner, ui.YELLOW), label_hint,
                              graph, graph_button, hide_graph, quiz_button, congrats, quiz,
                              labframe.zoom_manager(NS)], sorting=1)
ui.lay(canvas, labframe.SHELL_RECTS)
ui.legible_tints(canvas)

bubble = kit.instruction_bubble()
templates, tab_prefab, row_prefab = labframe.templates(bubble=bubble, extra=[bench])
manager = labframe.ui_manager(O("UIManager"), NS, {"Heating": None, "More": ["Titration"]}, tab_bar, tab_prefab, row_prefab, reset,
                              pause, congrats, zoom, views)
heating = labframe.experiment(NS, "Heating", bench, [0, 1], reset, bubble, instructions,
                              ["Click the burner to light it.", "Click the beaker to fill it."], holds=False,
                              stepAnimationSeconds=0.5, InferencePanel=R(inference, NS + "InferencePanelSetText"))
titration = O("Titration", [{"type": NS + "Bench", "resetButton": R(reset, "Button")}], active=False)
controller = labframe.controller(NS, manager, [heating, titration])

target = O("Target", pos=(0, 0.5, 0))
poses = camera.poses({"Front": ((0, 1.8, -4), (15, 0, 0)), "Left": ((-4, 1.8, 0), (15, 90, 0)),
                      "Right": ((4, 1.8, 0), (15, -90, 0)), "Top": ((0, 6, 0), (90, 0, 0))})
main_cam = camera.main((0, 1.8, -4), (15, 0, 0), outline=True, comps=[
    {"type": NS + "MouseMovement", "target": R(target), "cameraZoomInOutSlider": R(zoom_slider, "Slider")}])
switch = camera.switch(O("CameraSwitch"), NS, poses, view_buttons, main_cam, caption=find(views, "CameraViewCaption"))
inset = O("InsetCamera", [{"type": "Camera", "fieldOfView": 20, "depth": 1, "rect": [0.8, 0.02, 0.18, 0.2]},
                          {"type": NS + "FollowPose", "target": R(main_cam)}], active=False)
tour_obj = tour.script(O("Tour"), NS, tour_btn, exit_tour, banner, objective, lesson, nexts=[objective_next],
                       ui_manager=manager, labelInstruction=R(label_hint))
scene = {"objects": [O("EventManager", [{"type": NS + "EventManager"}]), main_cam, target, *poses.values(), inset,
                     camera.sun(), apparatus.prop("Table", "cube", (0, -0.1, 0), (4, 0.2, 2), [0.62, 0.46, 0.3, 1]),
                     manager, canvas, controller, switch, O("MouseCursor", [{"type": NS + "MouseCursor"}]), tour_obj,
                     O("Label", [{"type": NS + "Label"}]), O("Pointer", [{"type": NS + "PointerLabel"}]), templates]}
write_json(out_path(__file__, "KitReference.json"), scene)

# ---- KitReferenceMotor: the motor bench and its start panel ----------------------------------
ids_after(0)
write_json(out_path(__file__, "KitReferenceMotor.json"), motor.bench("KitReferenceMotor.", {
    "title": "Reference motor", "objective": "The kit's motor bench: seat the battery and the coil turns.",
    "done": "The coil turns while a current flows in a field.", "legend": "Yellow: current\nBlue: field",
    "hints": motor.tour_hints(field_steps=True), "slow_motion": True, "lesson_class": "ComponentButtonClickDCMotor",
    "video": "dc-motor", "video_title": "Video: the motor", "assessment": "https://assessments.quillet.example/dc-motor",
    "plan": "The reference motor: seat the battery.",
    "guidance_steps": [("SeatBattery", "Drag the battery into its holder."), ("ChangeTheMotor", "Change the motor.")]}))

# ---- KitReferenceHolders: the tab-holder frame -----------------------------------------------
ids_after(0)
HS = "KitReferenceHolders."
HOLDER_POSES = {"Front": ((0, 1.5, -3.2), (16, 0, 0)), "Left": ((-3, 1.5, -1.2), (16, 60, 0)),
                "Right": ((3, 1.5, -1.2), (16, -60, 0)), "Top": ((0, 4, -0.5), (80, 0, 0))}
h_target = O("OrbitTarget", pos=(0, 0.5, 0))
h_poses = camera.poses(HOLDER_POSES)
# Each tab's bench and screen panel, copied afresh by its holder whenever the tab is opened; the
# panel's note below the app's Back.
BENCHES = [("1.1", "Beaker", apparatus.beaker("Beaker", (0, 0, 0), height=0.5, radius=0.2), "A beaker: the first tab's bench"),
           ("1.2", "Flask", apparatus.flask("Flask", (0, 0, 0), radius=0.2), "A flask: the second tab's bench")]
tabs, benches, panels, slots = [], [], [], []
for k, (tab, name, piece, note) in enumerate(BENCHES):
    tabs.append(ui.at(ui.button(tab, name, size=20), (-110 + 220 * k, -20), (200, 56), ui.T))
    benches.append(O(name + "Bench", [], [piece], active=False))
    panels.append(ui.fill(O(name + "Panel", [], [ui.at(ui.paint(ui.text(name + "Note", note, 24), PANEL), (24, -140),
                                                        (460, 50), ui.TL)], ui=True)))
    slots.append(ui.fill(O("Panel" + tab, active=False, ui=True)))
h_views, h_view_buttons = camera.view_buttons()
h_zoom_slider = ui.at(ui.slider("ZoomSlider", 20, 120, 60), (-24, -64), (170, 20), ui.RIGHT)
h_zoom_in, h_zoom_out = [ui.at(ui.button(n, c), at, (80, 56), ui.RIGHT) for n, c, at in
                         (("ZoomInButton", "+", (-114, -10)), ("ZoomOutButton", "-", (-24, -10)))]
h_pause = ui.at(ui.button("PauseButton", "Pause"), (-24, -20), (150, 56), ui.TR)
h_reset = ui.at(ui.paint(ui.button("ResetButton", "Reset"), ui.RESET_RED), (-184, -20), (150, 56), ui.TR)
h_canvas = ui.canvas("UICanvas", tabs + slots + [h_views, h_zoom_slider, h_zoom_in, h_zoom_out, h_pause, h_reset],
                     sorting=1)
ui.lay(h_canvas, camera.VIEW_RECTS)
lab_room = O("Laboratory", [], [apparatus.prop("BackWall", "cube", (0, 2, 2.5), (9, 4.5, 0.1), [0.86, 0.88, 0.84, 1])])
sky = O("Sky", [], [apparatus.prop("SkyDome", "sphere", (0, 0, 0), (40, 40, 40), [0.55, 0.75, 0.95, 1])], active=False)
floor = apparatus.prop("Floor", "plane", (0, -1.0, 0.5), (3, 1, 3), [0.55, 0.58, 0.62, 1])
environment = holders.surroundings(HS, [lab_room], [sky], [floor])
places = holders.positions(HS, h_poses, h_target)
holder_list = [holders.holder(HS, tab, bench_, panel, slot, environment, places,
                              {v: HOLDER_POSES[v][0] for v in holders.VIEWS}, (0, 0.5, 0), active=k == 0, isphyciallab=True)
               for k, ((tab, *_), bench_, panel, slot) in enumerate(zip(BENCHES, benches, panels, slots))]
h_experiments = holders.experiments(HS, tabs, holder_list)
h_cam = camera.main(HOLDER_POSES["Front"][0], HOLDER_POSES["Front"][1], fov=50, outline=True)
h_cam["components"].insert(1, {
    "type": HS + "CameraController", "target": R(h_target, "Transform"), "mainCam": R(h_cam),
    "cameraZoomInOutSlider": R(h_zoom_slider, "Slider"), "cameraZoomInButton": R(h_zoom_in, "Button"),
    "cameraZoomOutButton": R(h_zoom_out, "Button"),
    "AlldefaultButton": [R(b, "Button") for b in list(h_view_buttons.values()) + [h_zoom_in, h_reset, h_zoom_out]],
    **{"cam%sPos" % v: R(o) for v, o in h_poses.items()}})
for v, b in h_view_buttons.items():
    bind(b, call(h_cam, HS + "CameraController", v + "View"))
h_canvas["components"].append({"type": HS + "UIManager", "resetButton": R(h_reset, "Button"),
                               "pauseButton": R(h_pause, "Button"), "ExperimentObjects": [R(h) for h in holder_list],
                               "ChildTabs": [], "TabButtons": [R(t, "Button") for t in tabs]})
bind(h_pause, call(h_canvas, HS + "UIManager", "Pause"))
bind(h_reset, call(h_canvas, HS + "UIManager", "resetexperiment"))
ui.legible_tints(h_canvas)
write_json(out_path(__file__, "KitReferenceHolders.json"), {"objects": [
    O("EventManager", [{"type": HS + "EventManager"}]), h_cam, h_canvas, h_experiments, environment, places,
    O("CameraPoses", [], list(h_poses.values())), h_target, camera.sun(),
    apparatus.prop("Table", "cube", (0, -0.1, 0), (3, 0.2, 1.6), [0.62, 0.46, 0.3, 1]),
    O("Templates", [], benches + panels, active=False)]})

# ---- KitReferenceMolecules: the molecules' movers in a glass tank ------------------------------
ids_after(0)


def ball(name, pos, colour, comps=(), body=True):
    m = apparatus.prop(name, "sphere", pos, (0.03, 0.03, 0.03), colour)
    if body:
        m["components"] += [{"type": "Rigidbody", "useGravity": False, "drag": 1},
                            {"type": "SphereCollider", "radius": 0.5}]
    m["components"] += list(comps)
    return m


tank = apparatus.beaker("Tank", (0, 0, 0), height=0.4, radius=0.3, liquid=0)
walls = O("Walls", [], [O("Wall%d" % i, [{"type": "BoxCollider", "size": list(size)}], pos=p) for i, (p, size) in
                        enumerate((((0, 0.01, 0), (0.5, 0.02, 0.5)), ((0, 0.39, 0), (0.5, 0.02, 0.5)),
                                   ((-0.23, 0.2, 0), (0.02, 0.4, 0.5)), ((0, 0.2, -0.23), (0.5, 0.4, 0.02)),
                                   ((0, 0.2, 0.23), (0.5, 0.4, 0.02)),
                                   # the gas's compartment, apart from the nozzle's channel
                                   ((0.06, 0.2, 0.09), (0.02, 0.4, 0.3)), ((-0.09, 0.2, -0.05), (0.3, 0.4, 0.02))))])
gas = O("Gas", [{"type": NS + "RandomizeForce", "speed": 2}],
        [ball("GasMolecule%d" % i, p, [0.85, 0.3, 0.25, 1]) for i, p in
         enumerate(((-0.1, 0.2, 0.05), (-0.05, 0.25, 0.1), (0, 0.15, 0.15)))])
nozzle = O("Nozzle", [{"type": NS + "GasMolecularMovement", "speed": 1}],
           [ball("Drifting", (-0.15, 0.1, -0.15), [0.25, 0.45, 0.85, 1]),
            ball("Follower", (-0.15, 0.2, -0.14), [0.3, 0.6, 0.3, 1], [{"type": NS + "MoveMeRandomely"}])])
solid = O("Solid", [], [ball("Shaking", (0.1, 0.05, 0.1), [0.9, 0.9, 1, 1], [{"type": NS + "ObjectShake",
                                                                               "shakeAmount": 0.01}], body=False),
                        ball("ShakingEvery", (0.14, 0.05, 0.1), [0.9, 0.9, 1, 1],
                             [{"type": NS + "ObjectShake1", "shakeAmount": 0.01}], body=False)])
# The drifting gas runs along its channel to the zone on the tank's right, which takes it away.
zone = O("Zone", [{"type": "BoxCollider", "size": [0.1, 0.36, 0.16], "isTrigger": True},
                  {"type": NS + "DestroyMolecule"}], pos=(0.15, 0.2, -0.15))
write_json(out_path(__file__, "KitReferenceMolecules.json"), {"objects": [
    camera.main((0, 0.5, -1.2), (15, 0, 0)), camera.sun(),
    apparatus.prop("Table", "cube", (0, -0.1, 0), (2, 0.2, 1.2), [0.62, 0.46, 0.3, 1]),
    tank, walls, gas, nozzle, solid, zone]})
