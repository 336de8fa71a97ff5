"""The guided tour of the kinetics lab, for make_scene.py: every card from the camera's first lesson
to the catalytic converter, in the order the tour shows them, with what each card's Next does for
the student, the control whose press moves the card on, the card's wait and the hooks on the card's
own object (they lock and unlock the bench's controls by card number).

The card numbers are fixed by the benches: the thiosulphate benches run cards 8 to 43, the iodine
clock's step routine sets cards by step index (iodide ion: card = step + 44, potassium iodide:
card = step + 118), collision theory is 219 to 227 and the converter 228 to 237, the last card."""
from scenes import tour
from scenes.core import O, R, call

import iodine

NS = "CK."
IODIDE_AT, KI_AT = 44, 118  # the card of each iodine bench's step 0
LAST = 237
IODINE_HOOKS = ("Instructionon_Iodide", "Instruction_KI")

# Where a card shows: a strip above the bottom edge (clear of the lab objective at the bottom left),
# its hand over its top edge; on the converter's bench a row higher, clear of the compartment
# explanations along the bottom.
PLACE = tour.card_place((0.5, 0), (-450, 140), (450, 236), hand=False)
HIGH_PLACE = tour.card_place((0.5, 0), (-450, 250), (450, 346), hand=False)

# ---- the thiosulphate benches: card -> (text, what Next does, the card's wait) -----------------
# Next actions are the hook's methods on the card's own object. A wait hides the card (and holds
# its hook) while the step before it still plays, so a control it frees cannot be pressed early.
NOTE = "Press a flask's bulb when its cross disappears, for all five flasks."
THIOSULPHATE = {
    8: ("Press Thiosulphate to start the first experiment: the effect of concentration.", "SubtabClick", 0),
    9: ("Press the thiosulphate cylinder to pour it into flasks A to E.", "NextonInstruction", 0),
    10: ("Press the water cylinder to make each flask up to 50 ml.", "NextonInstruction", 0),
    11: ("Press the acid bottle to fill the five burettes.", "NextonInstruction", 0),
    12: ("Press Pour 5 ml acid to run the first half of the acid in.", "NextonInstruction", 3),
    13: ("Press Shake flasks to mix them: the stopwatch starts.", "NextonInstruction", 4.5),
    14: ("Press Pour 5 ml acid again to run the rest in.", "NextonInstruction", 0),
    15: (NOTE, None, 0),
    16: ("Press Show readings to see the times you noted.", "Showreading", 0),
    17: ("Your times stand beside the expected ones. Press Next.", None, 0),
    18: ("Press Plot graph to plot 1 / time against the concentration.", "plotgraph", 0),
    19: ("Press Reset to clear the bench for the next experiment.", "Resett", 0),
    20: ("Press Acid to start the second experiment: the effect of the acid.", "SubtabRightClick", 0),
    21: ("Press the thiosulphate jug to fill flasks A to E.", "NextonInstruction", 0),
    22: ("Press the acid bottle: each burette gets its own flask's acid.", "NextonInstruction", 0),
    23: ("Press Pour 5 ml acid to run half of each burette in.", "NextonInstruction", 3),
    24: ("Press Shake flasks to mix them: the stopwatch starts.", "NextonInstruction", 4.5),
    25: ("Press Pour 5 ml acid again to empty the burettes.", "NextonInstruction", 0),
    26: (NOTE, None, 0),
    27: ("Press Show readings to see your times against the acid volumes.", "Showreading", 0),
    28: ("The more acid, the sooner the cross disappears. Press Next.", None, 0),
    29: ("Press Plot graph to plot 1 / time against the acid volume.", "plotgraph", 0),
    30: ("Press Reset to clear the bench.", "Resett", 0),
    31: ("Press the Temperature tab to open the third experiment.", None, 0),
    32: ("Press the thiosulphate jug to fill the warmed flasks.", "NextonInstruction", 0),
    33: ("Press the acid bottle to put 5 ml of acid in each burette.", "NextonInstruction", 0),
    34: ("Press Pour 5 ml acid: the stopwatch starts when the acid has run in.", "NextonInstruction", 0),
    35: ("Press Shake flasks: the glass rod stirs each flask.", "NextonInstruction", 4.5),
    36: ("Press Pour 5 ml acid again to empty the burettes.", "NextonInstruction", 0),
    37: (NOTE, None, 0),
    38: ("Press Show readings to see your times against the temperatures.", "Showreading", 0),
    39: ("The warmer the flask, the sooner its cross disappears. Press Next.", None, 0),
    40: ("Press Plot graph to plot 1 / time against the temperature.", "plotgraph", 0),
    41: ("Press Reset to clear the bench.", "Resett", 0),
    42: ("The iodine clock comes next, on two benches. Press Next.", None, 0),
    43: ("Press the Iodide ion tab to open the first iodine clock.", None, 0),
}
# Each card's hooks, by the range of cards each experiment's hook acts on.
CONC, ACID, TEMP = range(8, 22), range(20, 32), range(31, 44)

# ---- the iodine clock: a text for every step index, from the bench's own step list -------------
LABELS = {"H2O2": "hydrogen peroxide", "H2SO4": "sulphuric acid", "Starch": "starch", "Water": "water",
          "Na2S2O3": "sodium thiosulphate", "KI": "potassium iodide", "Na2SO3": "sodium sulphite"}


def step_text(variant, s, k):
    """What the student does at step k of the bench whose step list is s."""
    key = s[k]
    reaction = iodine.REACTION[variant]
    mixing_from = next(i for i, x in enumerate(s) if x in reaction) - 2
    letters = [i for i, x in enumerate(s) if len(x) == 1]
    last = lambda cond: next((s[i] for i in reversed(letters) if i < k and cond(s[i])), "")
    if key in LABELS:
        return "Press the %s bottle to pour it into the measuring cylinder." % LABELS[key]
    if key == "Cyl":
        target = next(s[i] for i in letters if i > k)
        return "Press the measuring cylinder to pour it into flask %s." % target
    if key == "Stir":
        return "The magnetic bead stirs flask %s." % last(lambda x: True)
    if key == "Burette":
        return "Press the burette: it runs into flask %s and the stopwatch starts." % last(lambda x: x in reaction)
    if key == "Clock":
        return "When flask %s turns blue-black, press Note time." % last(lambda x: x in reaction)
    if k < mixing_from:
        if s[k - 1] != "Stir":
            return "Press flask %s to stand it on the magnetic stirrer." % key
        if variant == "IodideIon" and key != "A":
            return "Press flask %s to put it in the cool bath." % key
        return "Press flask %s to take it off the stirrer." % key
    if key == "A":
        return "Press flask A to pour it into the measuring cylinder."
    if key not in reaction:
        return "Press flask %s to pour it into the burette." % key
    before = next(s[i] for i in range(k - 1, -1, -1) if s[i] != "Stir")
    if before == "Clock":
        return "Press flask %s to take it off the stirrer." % key
    return "Press flask %s to stand it on the magnetic stirrer." % key


# After the run: the readings, the replay, the next tab (card -> text, Next's action).
AFTER_RUN = [("Press Repeat for the 2nd reading on the replay panel.", "Again"),
             ("The table holds your first readings; a second run fills the next column.", None),
             ("Each mean is taken from the two readings of its flask. Press Next.", None),
             ("With both runs done, Plot graph draws your mean times. Press Next.", None),
             ("Press Reset to clear the bench.", "Resett")]
IODIDE_AFTER = dict(enumerate([("Press Show readings to see your first readings.", "ShowReaing")] + AFTER_RUN +
                              [("Press the Potassium iodide tab to open the second iodine clock.", None)], 111))
KI_AFTER = dict(enumerate([("Press flask I to take it off the stirrer, then press Show readings.",
                            "NextonInstruction ShowReaing")] + AFTER_RUN +
                          [("Press the Collision theory tab to open the next experiment.", None)], 212))
# The potassium bench's note time jumps a step (72 to 74 ...): its card is one further on as well.
KI_NOTE_JUMPS = {72: 74, 82: 84, 92: 94}

# ---- collision theory and the converter ---------------------------------------------------------
COLLISION = {
    219: ("Press the beaker to pour the reactants for the control run.", "Beakerclick"),
    220: ("Press Run: the molecules meet and react.", "Runreaction"),
    221: ("Choose Concentration from the cases.", "Chnagedropdow"),
    222: ("Press Increase to make the solution more concentrated.", "Increment"),
    223: ("Press the beaker to pour the stronger solution.", "Beakerclick"),
    224: ("Press Run to compare its rate with the control's.", "Runreaction"),
    225: ("Compare the two bars under Rate of reaction. Press Next.", None),
    226: ("Press Reset to clear the bench.", "Resett"),
    227: ("Press the Catalytic converter tab to open the last experiment.", None),
}
CONVERTER = {
    228: ("Choose the temperature of the exhaust, then press Next.", None),
    229: ("Choose the structure of the converter, then press Next.", None),
    230: ("Choose with or without the catalyst, then press Next.", None),
    231: ("Press Start the car.", "Startcar"),
    232: ("Watch the efficiency climb, then press Internal View.", "Next"),
    233: ("Press Labels to name the parts of the converter.", "Labels"),
    234: ("Press the first compartment of the converter.", "firstcomp"),
    235: ("Press the second compartment.", "Secondcomp"),
    236: ("Press External View to look at the car again.", "Next"),
    237: ("That was the whole tour. Press Finish to start the lab afresh.", None),
}


# The cards the benches' code moves the tour to, by their names ("name" in the card list).
NAMES = {9: "ConcentrationThiosulphate", 34: "TemperaturePourAcid", 222: "CollisionIncrease",
         223: "CollisionStrongerPour", 232: "ConverterInternalView", 233: "ConverterLabels",
         234: "ConverterFirstCompartment", 235: "ConverterSecondCompartment", 236: "ConverterExternalView",
         237: "TourEnd"}


# The cards that ask for a tab, by the tab's place in the bar.
OPENS = {1: 0, 31: 1, 43: 2, 117: 3, 218: 4, 227: 5}


def manager(f):
    """The object "InstructionsManager": the card list, the per-card arrays and the cards' own
    objects. `f` holds the frame's controls: views (by name), tabs (1.1 to 1.6), tabs_toggle,
    zoom_slider, experiments (with the tab methods), displayer (the card on the screen)."""
    mgr = O("InstructionsManager", [], [])
    im = R(mgr, "InstructionsManager")
    tab = [R(t, "Button") for t in f["tabs"]]
    cards = {}

    def own(k, *hooks):
        # The hooks that read the manager are given it; the iodine clock's find it by name.
        o = O("Card%d" % k, [h if h["type"].endswith(IODINE_HOOKS) else dict(h, instructionsManager=im)
                             for h in hooks], active=False)
        mgr["children"].append(o)
        return o

    def card(k, text, button=None, nexts=(), wait=0, obj=None, place=PLACE):
        """Card k; Next on a card that asks for a tab opens it, as the tab's own press would."""
        if k in OPENS:
            button = f["tabs"][OPENS[k]]
            tm = NS + "TabMethods"
            nexts = [call(f["experiments"], tm, "SetTabon", R(button)),
                     call(f["experiments"], tm, "SetExperimentobjectOn", R(button)),
                     call(f["experiments"], NS + "TourTabLock", "KeepTabsLocked")]
        assert len(text) <= 90, text
        cards[k] = (tour.instruction(text, place, wait, NAMES.get(k), button, nexts), button, obj)

    # The camera and the frame (cards 0 to 7). The tour starts on a cleared table: the flasks are
    # set up (card 1) before the camera's cards, so that they turn round them.
    camera = tour.camera_cards(NS, mgr, PLACE, "the kinetics lab", f["views"], "the flasks", names=None)
    cards.update(zip((0, 2, 3, 4, 5), camera))
    top_bar = {k: own(k, {"type": NS + "EnableTopBar", "idel": tab[0], "degree": tab[1],
                          "labelsManager": R(f["zoom_slider"], NS + "HideTabsBySlider")}) for k in (6, 7)}
    card(1, "Press Concentration to set up the thiosulphate bench.")
    card(6, "The tab bar hides while you work; Show tabs brings it back.", obj=top_bar[6])
    card(7, "Press Show tabs to bring the tab bar back.", f["tabs_toggle"], obj=top_bar[7],
         nexts=[call(f["zoom_slider"], NS + "HideTabsBySlider", "ShowHideTabs", True)])

    # The thiosulphate benches (8 to 43).
    for k, (text, action, wait) in THIOSULPHATE.items():
        hooks = [{"type": NS + "InstructionEffect_of_Conc"}] if k in CONC else []
        if k in ACID:
            hooks.append({"type": NS + "InstructionEffectConc_HCL", "Effect_Temp_tab": tab[1]})
        if k in TEMP:
            hooks.append({"type": NS + "InstructionEffectTemp", "Effect_Temp_tab": tab[1], "Exp1": tab[0],
                          "Exp2_left": tab[2], "Exp2_Right": tab[3]})
        o = own(k, *hooks)
        # The acid's cards act through the acid's hook, the temperature's through theirs.
        kind = hooks[0 if action in ("SubtabClick", "SubtabRightClick") else -1]["type"]
        card(k, text, nexts=[call(o, kind, action)] if action else [], wait=wait, obj=o)

    # The iodine clock benches (44 to 218).
    for variant, at, after, kind in (("IodideIon", IODIDE_AT, IODIDE_AFTER, "Instructionon_Iodide"),
                                     ("PotassiumIodide", KI_AT, KI_AFTER, "Instruction_KI")):
        s = iodine.steps(variant)
        hook = {"type": NS + kind, "Left": tab[2], "Right": tab[3]}
        ki_hook = dict(hook, type=NS + "Instruction_KI", Exp2=tab[3], Exp3=tab[4])
        if variant == "PotassiumIodide":
            hook = ki_hook
        for k in range(at, min(after)):
            step = k - at
            o = own(k, hook)
            nexts = [call(o, NS + kind, "Notetime" if s[step] == "Clock" else "NextonInstruction")]
            if s[step] == "Clock" and step in KI_NOTE_JUMPS and variant == "PotassiumIodide":
                # Next notes the time and lands on the jumped-to step's card.
                nexts.append(call(o, NS + kind, "DesiredInstructionNo", KI_NOTE_JUMPS[step] + at - 1))
            card(k, step_text(variant, s, step), nexts=nexts, obj=o)
        for k, (text, actions) in after.items():
            # Card 115 belongs to the iodide bench but its hook is the potassium bench's (it locks both tabs).
            o = own(k, ki_hook if k == 115 else hook)
            card(k, text, nexts=[call(o, o["components"][0]["type"], a) for a in (actions or "").split()], obj=o)

    # Collision theory (219 to 227) and the catalytic converter (228 to 237).
    for table, kind, extra, place in ((COLLISION, "Instruction_onExp3", {"Exp3": tab[4], "Exp4": tab[5]}, PLACE),
                                      (CONVERTER, "Instruction_onExp4", {}, HIGH_PLACE)):
        for k, (text, action) in table.items():
            o = own(k, dict({"type": NS + kind}, **extra))
            card(k, text, nexts=[call(o, NS + kind, action)] if action else [], obj=o, place=place)

    assert sorted(cards) == list(range(LAST + 1)), "the tour has a gap"
    return tour.reverting(NS, mgr, f["displayer"], [cards[k] for k in range(LAST + 1)])
