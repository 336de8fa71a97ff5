"""The guided tour of the gas-law lab, for make_scene.py: every card from the welcome (then the gas
chamber set up for the camera's lessons) to the tyre's ride, in the order the tour shows them, with
the control whose press moves the card on, what the card's Next does for the student, its wait and
the gate on its own object (the kit's gas-law gates free each card's controls by the card's name)."""
from scenes import tour
from scenes.core import O, R, call

# Where a card shows: a strip above the bottom edge, its hand over its top edge.
PLACE = tour.card_place((0.5, 0), (-450, 140), (450, 236), hand=False)


class Card:
    def __init__(self, name, text, button=None, gate=None, nexts=(), wait=0):
        self.name, self.text, self.button, self.gate, self.nexts, self.wait = name, text, button, gate, nexts, wait
        self.obj = None  # the card's own object, made with its gate


def manager(ns, f):
    """The object "InstructionsManager": the card list, the per-card arrays and the cards' own objects
    (each with its activity's gate). `f` holds the frame's controls: views, tabs, displayer, and each
    activity's controls (ideal, dof, boyle, tyre)."""
    mgr = O("InstructionsManager", [], [])
    im = R(mgr, "InstructionsManager")
    tab_ideal, tab_dof, tab_boyle, tab_tyre = f["tabs"]
    # A tab's press lights the other tabs: each activity's cards keep the others' tabs locked, so none
    # opens its bench under a card (the next activity's tab is freed by its own card).
    def others(own):
        return {"lockedTabs": [R(t, "Button") for t in f["tabs"] if t is not own]}
    gates = {
        "ideal": dict(others(tab_ideal), type=ns + "EnableSomemethod_Ideal"),
        "dof": dict(others(tab_dof), type=ns + "Enable_RunSomeMethodIn_Degree"),
        "boyle": dict(others(tab_boyle), type=ns + "Enable_RunSomeMethodIn_Boyles", Ideal=R(tab_ideal, "Button"),
                      Boyls=R(tab_boyle, "Button")),
        "tyre": dict(others(tab_tyre), type=ns + "Enable_RunSomeMethodIn_Gas", ConceptTab=R(tab_ideal, "Button"),
                     BoylesTab=R(tab_boyle, "Button"), GasTab=R(tab_tyre, "Button")),
    }
    camera = tour.camera_cards(ns, mgr, PLACE, "the gas-law lab", f["views"], "the gas chamber")
    I, D, B, T = "ideal", "dof", "boyle", "tyre"
    # The tour starts on a cleared table: the chamber is set up before the camera's lessons, so that
    # they turn round it.
    first = Card("IdealOpenTab", "Press Ideal gas to set up the gas chamber.", tab_ideal)
    cards = [
        Card("IdealChamber", "The chamber's plate sets the volume; the valves let hydrogen in. Press Next.", gate=I),
        Card("IdealReadouts", "P, V and T show on the panel and on the gauge. Press Next.", gate=I),
        Card("IdealTurnValve", "Click the lower red valve to let 30 molecules in.", gate=I, nexts=["MoleculesFree"]),
        Card("IdealHoldTemperature", "Press Temperature to hold the temperature constant.", gate=I, nexts=["TempClick"]),
        Card("IdealPlateUp", "Press Up: the plate rises, the volume grows and the pressure falls.", gate=I,
             nexts=["VolumeUp"]),
        Card("IdealOpenDoor", "Click the chamber's door: the molecules escape.", gate=I, nexts=["lidopen"]),
        Card("IdealHeat", "The door is closed again. Press Heat to warm the gas.", gate=I, nexts=["Heatclick"], wait=0.5),
        Card("IdealHeaterOff", "Press Off to stop heating.", gate=I, nexts=["OffClick"]),
        Card("IdealCool", "Press Cool: liquid nitrogen cools the chamber.", gate=I, nexts=["CoolClick"]),
        Card("IdealPauseDrive", "Press Pause to hold the temperature where it is.", gate=I, nexts=["Play_PauseClick"]),
        Card("IdealAbsoluteZero", "Press 0 K: at absolute zero the molecules stand still.", gate=I, nexts=["TempZero"]),
        Card("IdealGraphCard", "Press Graph to plot the states the gas went through.", gate=I, nexts=["Graph"]),
        Card("IdealDone", "Press Next to go on to degrees of freedom.", gate=I),
        Card("DofOpenTab", "Press Degrees of freedom to open the molecules.", tab_dof),
        Card("DofMonoatomic", "Press Monoatomic to choose a molecule of one atom.", gate=D, nexts=["MonoClick"]),
        Card("DofTranslation", "Press Translational: the molecule moves along an axis.", gate=D,
             nexts=["MOnotransClick"]),
        Card("DofAxes", "Click an axis line: each axis is one degree of freedom.", gate=D, nexts=["autoClickonArrow"]),
        Card("DofSubmit", "Press Submit beside Mono to check the count.", gate=D, nexts=["TransSubmit"]),
        Card("DofDiatomic", "Press Diatomic: two atoms can also turn.", gate=D, nexts=["DiaClick"]),
        Card("DofDone", "Press Next to go on to Boyle's law.", gate=D),
        Card("BoyleOpenTab", "Press Boyle's law to set up the J-tube.", tab_boyle, gate=B),
        Card("BoyleRadius", "Press r = 0.5 cm to choose the tube's radius.", gate=B, nexts=["Clicked05"]),
        Card("BoylePourCard", "Click the beaker to pour mercury into the tube.", gate=B, nexts=["beakerClick"]),
        Card("BoyleReadingCard", "When the mercury has settled, press Take reading.", gate=B, nexts=["TakeReadingClick"],
             wait=11),
        Card("BoyleRaiseCard", "Press Raise: the open limb goes up 1 cm.", gate=B, nexts=["UparrowClick"], wait=0.5),
        Card("BoyleTypedCard", "Type 2 in the box and press Set \u0394h.", gate=B, nexts=["SubmitPress"], wait=1),
        Card("BoyleReadings", "Take a reading, raise the limb and take readings until the table has four.", gate=B,
             nexts=["AddFivedatinTable"], wait=1),
        Card("BoyleGraphCard", "Press Show graph: P x V stays the same.", gate=B, nexts=["PlotgraphClick"]),
        Card("BoyleDone", "Press Next to go on to the tyre.", gate=B),
        Card("TyreOpenTab", "Press Tyre pressure to go to the garage.", tab_tyre, gate=T),
        Card("TyreFillingCard", "Drag the filling temperature above 8 \u00b0C.", gate=T, nexts=["temp_Gauge_Move"]),
        Card("TyrePumpCard", "Click the pump to fill the tyre to 50 psi.", gate=T, nexts=["AirpumpClick"]),
        Card("TyreWeatherCard", "Choose a weather for the ride.", gate=T, nexts=["ClickonSession"], wait=6.5),
        Card("TyreSpeedUp", "Press Speed up to watch the ride faster.", gate=T, nexts=["ClickonSpeedup"], wait=1.5),
        Card("TyreDone", "That was the whole tour. Press Finish to start the lab afresh.", gate=T),
    ]
    # Each card's object named by the card's place in the whole tour.
    for k, c in enumerate(cards, len(camera) + 1):
        if c.gate:
            c.obj = O("Card%d" % k, [dict(gates[c.gate], instructionsManager=im)], active=False)
            mgr["children"].append(c.obj)
            c.nexts = [call(c.obj, gates[c.gate]["type"], n) for n in c.nexts]
        assert len(c.text) <= 90, c.text
    shown = [(tour.instruction(c.text, PLACE, c.wait, c.name, c.button, c.nexts), c.button, c.obj)
             for c in [first] + cards]
    # The camera's lessons come after the ideal gas's tab press, which lit the other tabs: they carry
    # the ideal gas's gate too (its own object for a lesson with none), which keeps those locked.
    lessons = []
    for k, (instruction, button, obj) in enumerate(camera[1:], 2):
        gate = dict(gates[I], instructionsManager=im)
        if obj:
            obj["components"].append(gate)
        else:
            obj = O("Card%d" % k, [gate], active=False)
            mgr["children"].append(obj)
        lessons.append((instruction, button, obj))
    return tour.reverting(ns, mgr, f["displayer"], camera[:1] + shown[:1] + lessons + shown[1:])
