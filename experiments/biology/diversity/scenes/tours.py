"""The two guided tours of the diversity browser: their cards, their buttons and banners, and the
handlers and gates wired to the cards and to the controls each step asks the student to use. The
animal tour's handlers are the scene's InstructionsMainFullScript; the plant tour's gates its
instructionButton and one gate component per specimen. A handler that acts only in the tour is bound
to the control the student presses; the others run from the cards' Next buttons."""

from scenes import tour, ui
from scenes.core import O, R, component, find, set_active

CARD_AT = ((0, -96), (820, 150), ui.T, ui.T)
PLACE = tour.card_place(ui.T, (-410, -246), (410, -96), hand=False)
# A card shown with a specimen's model up stands low, over the table's front and above the model's
# buttons: at the top it stood over the tall models' tops and their part names.
LOW_PLACE = tour.card_place(ui.B, (-410, 190), (410, 340), hand=False)


def calls(button, *more):
    """Adds calls to what a button calls when clicked."""
    component(button, "Button").setdefault("onClick", []).extend(more)
    return button


def Btn(name, caption, where, color=ui.BLUE, size=24, active=True, locked=(0.55, 0.55, 0.6, 1)):
    return ui.button_at(name, caption, where, color=color, size=size, active=active, locked=locked)


def B(o):
    return R(o, "Button")


def cards_of(rows, handler):
    """The cards: (words, the button whose press moves it on, the handlers its Next calls)."""
    return [tour.instruction(words, PLACE, button=button, nexts=[handler(n) for n in nexts])
            for words, button, nexts in rows]


def next_presses(rows, cards):
    """A card that asks for a control's press: its Next does what the press does, the control's calls
    all bound by now (on its own Next moved the card on with nothing pressed, and the next card asked
    for what was not there)."""
    for (words, button, nexts), card in zip(rows, cards):
        if button is not None and not nexts:
            card["onClickNextBtn_Events"] = list(component(button, "Button").get("onClick", []))


def tour_screen(name, start_caption, where):
    displayer = tour.displayer(name + "Card", CARD_AT, ((0, -12), (780, 80), ui.T, ui.T),
                               ((0, 10), (180, 48), ui.B, ui.B), size=24)
    start = Btn(name + "Button", start_caption, where, size=26)
    leave = Btn(name + "Exit", "Exit tour", where, color=ui.RESET_RED, size=26, active=False)
    banner = ui.banner(name + "Banner", start_caption, ((where[0][0], where[0][1] - 70), (where[1][0], 44),
                                                        where[2], where[3]), size=24)
    return displayer, start, leave, banner


def build(c):
    ns, NS = c["ns"], c["NS"]
    out = []

    # ---- the animal kingdom's tour ----
    displayer, start, leave, banner = tour_screen("AnimalTour", "Animal tour", ((-24, -20), (240, 60), ui.TR, ui.TR))
    pdisp, pstart, pleave, pbanner = tour_screen("PlantTour", "Plant tour", ((-288, -20), (240, 60), ui.TR, ui.TR))
    c["plant_start"] = pstart
    script = O("AnimalTourScript")
    h = lambda method: ns.call(script, "InstructionsMainFullScript", method)  # noqa: E731
    pb = c["phylum_buttons"]
    spongilla = c["specimen_btns"]["Porifera"][1]
    fluke = c["specimen_btns"]["Platyhelminthes"][1]
    rows = [
        ("The animal tour shows you round the animal kingdom. Press Next.", None, ["EnableScroll"]),
        ("Turn the mouse wheel or use the zoom slider and its buttons to zoom, then press Next.", None,
         ["EnableCamMove"]),
        ("Drag over the lab to turn the camera round it, then press Next.", None, ["DisableCamMove"]),
        ("In a specimen's view the labels button shows and hides the names of its parts. Press Next.", None,
         ["DisableLabels"]),
        ("Key characteristics lists what the animals of a group share. Press Next.", None, ["EnablePoliferaButton"]),
        ("Press Porifera, the sponges.", pb[0], []),
        ("Sponges live fixed to rocks under water. Press Spongilla.", None, ["NextToSpongilla"]),
        ("Spongilla is a sponge of fresh water. Press Next to leave it.", None, ["ClickExit"]),
        ("Press Back to phyla.", c["back_btn"], []),
        ("Press Platyhelminthes, the flatworms.", pb[2], []),
        ("Press Liver fluke.", fluke, []),
        ("The liver fluke lives in the liver of cattle and sheep. Press Next.", None, ["Exit2"]),
        ("Press Next to go back to the phyla.", None, ["Back2"]),
        ("Annelida are the ringed worms. Press Next to open them.", None, ["ClickAnnelida"]),
        ("Press Next to look at the leech.", None, ["ClickLeech"]),
        ("The leech sucks blood with its two suckers. Press Next.", None, ["Back3"]),
        ("Arthropoda have jointed legs. Press Next to open them.", None, ["ClickArthropoda"]),
        ("Insects, spiders and crabs are arthropods. Press Next.", None, ["Back4"]),
        ("Mollusca are soft-bodied, most with a shell. Press Next to open them.", None, ["ClickMollusca"]),
        ("Snails and octopuses are molluscs. Press Next.", None, ["Back5"]),
        ("Echinodermata have spiny skins. Press Next to open them.", None, ["ClickEchinodermata"]),
        ("Starfish and sea urchins live only in the sea. Press Next.", None, ["Back6"]),
        ("Vertebrata have a backbone. Press Next to see their classes.", None, ["ClickVertibreta"]),
    ]
    order = c["vertebrate_order"]  # the row's buttons by index; the tour visits 0, 3, 1, 4, 2, 5
    backs = ["BackToVertibreta", "BackToVertibreta2", "BackToVertibreta3", "BackToVertibreta4", "BackToVertibreta5",
             "OverInstructions"]
    for k, idx in enumerate((0, 3, 1, 4, 2, 5)):
        name = order[idx]
        b = c["class_btns"][name]
        rows.append(("Press %s." % name.capitalize(), b, []))
        last = k == 5
        rows.append(("That is the end of the animal tour. Press Finish." if last else
                     "Read its key characteristics, then press Next for the next class.", None, [backs[k]]))
    shown = [set_active(c[k], True) for k in ("animal_groups", "animal_bar")]
    hidden = [set_active(c[k], False) for k in ("plant_bar", "plant_groups", "plant_start")]
    cards = cards_of(rows, h)
    manager = tour.started("AnimalTourManager", displayer, start, leave, cards, banner,
                           [h("OnClickInstrucButton")], shown + hidden)
    # The tour's own handlers on the controls the student presses.
    calls(pb[0], h("ClickPorifera"))
    calls(spongilla, h("ClickSpongilla"))
    calls(c["back_btn"], h("ClickBack"))
    calls(pb[2], h("ClickPlatyhelminthes"))
    calls(fluke, h("ClickLiverFluke"))
    next_presses(rows, cards)
    phyla = c["phylum_objs"]
    sponges = c["habitat"]["Porifera"]
    sycon_board, spongilla_board = find(sponges, "syconBoard"), find(sponges, "spongillaBoard")
    script["components"].append(ns.comp(
        "InstructionsMainFullScript", exitScript=R(c["exits"], NS + "Exit"), zoomInBtn=B(c["zoom_in"]),
        zoomOutBtn=B(c["zoom_out"]), camSlider=R(c["zoom"], "Slider"), mainCam=R(c["cam"]), backBtn=B(c["back_btn"]),
        resetBtn=B(c["reset_btn"]), exit=B(c["exit_btn"]), animalie=B(c["animals_btn"]),
        childParent=R(c["animal_groups"]), childTabs=[R(b) for b in pb],
        vertibretaChilds=[B(c["class_btns"][n]) for n in order],
        platyhelminthesChild=[B(b) for b in c["specimen_btns"]["Platyhelminthes"]],
        annelidaChild=[B(b) for b in c["specimen_btns"]["Annelida"]], keyButton=R(c["key_btn"]),
        rightButtons=R(c["right_buttons"]), labeslButtonLogo=R(c["labels_logo"]), labelsButton=B(c["labels_btn"]),
        syconMeshHeight=R(sycon_board, "BoxCollider"), spongillaMeshHeight=R(spongilla_board, "BoxCollider"),
        backGround=R(banner)))
    # The sponges' views move the cards on by themselves while the tour shows.
    tour_fields = dict(instructionManagerRef=R(manager, "InstructionsManager"),
                       instructionBackground=R(banner))
    for o in [phyla["Porifera"], sycon_board, spongilla_board]:
        component(o, NS + "Porifera").update(tour_fields)
    c["managers"]["children"] += [manager, script]
    out += [displayer, banner, start, leave]

    # ---- the plant kingdom's tour ----
    gates = O("PlantTourGates")
    control = O("PlantaeInstructionControl")
    g = lambda method: ns.call(gates, "instructionButton", method)  # noqa: E731
    so, sc, quits, backs_, rows_ = c["spec_open"], c["spec_close"], c["quits"], c["backs"], c["model_rows"]
    vb = c["view_buttons"]
    gb = c["group_btns"]
    plant = c["plant"]
    comp_of = c["component_of"]

    # In the tour a specimen's model is left by a quit button of the tour's, straight back to the groups.
    tour_quits = {}
    for member in ("chara", "riccia", "marchantia", "marsilea", "fern"):
        holder, comp = plant[member], comp_of[member]
        q = Btn(member.capitalize() + "TourQuit", "Quit model", ((-230, 30), (200, 64), ui.B, ui.B), size=26,
                active=False)
        calls(q, ns.call(holder, comp, "modelFalse"), ns.call(holder, comp, comp + "False"),
              ns.call(holder, comp, c["show_tabs"][member]), set_active(q, False))
        tour_quits[member] = q
        c["plant_bar"]["children"].append(q)

    def gate(name, kind, **fields):
        o = O(name, [ns.comp(kind, **fields)])
        gates["children"].append(o)
        return o

    bg = R(pbanner)
    chara_g = gate("CharaGate", "charaIns", exitButn=R(quits["chara"]), charaQuit=R(tour_quits["chara"]),
                   InstructionBg=bg, label=B(rows_["chara"]["children"][1]), byophata=B(gb["Bryophyta"]),
                   charaKey=B(rows_["chara"]["children"][0]))
    ricc_g = gate("RicciaGate", "riccaIns", Exitbtn=R(quits["riccia"]), riccaExitBtn=R(tour_quits["riccia"]),
                  InstructionBg=bg, riccaKey=B(rows_["riccia"]["children"][0]))
    march_g = gate("MarchantiaGate", "marchantiaIns", Exitbtn=R(quits["marchantia"]),
                   marchantiaQuitBtn=R(tour_quits["marchantia"]), intructionBg=bg,
                   marchanKey=B(rows_["marchantia"]["children"][0]))
    mars_g = gate("MarsileaGate", "marsileaIns", fern=B(so["fern"]), marselia=B(so["marsilea"]),
                  petridophyta=B(gb["Pteridophyta"]), plantae=B(c["plants_btn"]), backBtn=B(backs_["marsilea"]),
                  restartBtn=B(c["plant_restart"]), key=B(rows_["marsilea"]["children"][0]), quit=R(quits["marsilea"]),
                  marsileaQuitBtn=R(tour_quits["marsilea"]), InstructionBg=bg)
    fern_g = gate("FernGate", "fernIns", gymno=B(gb["Gymnosperms"]), fern=B(so["fern"]), plantae=B(c["plants_btn"]),
                  bck=B(backs_["fern"]), fernKey=B(rows_["fern"]["children"][0]), restart=B(c["plant_restart"]),
                  key=B(rows_["fern"]["children"][0]), quit=R(quits["fern"]), fernQuit=R(tour_quits["fern"]),
                  InstructionBg=bg)
    bar = {ch["name"]: ch for ch in c["plant_bar"]["children"]}
    span_back, span_key = [{m: bar[m.capitalize() + what] for m in ("perennial", "biennial", "annual")}
                           for what in ("SpanBack", "KeyButton")]
    per_g = gate("PerennialGate", "perennialIns", biennial=B(so["biennial"]), annual=B(so["annual"]),
                 perennial=B(so["perennial"]), gymno=B(gb["Gymnosperms"]), bck=B(span_back["perennial"]),
                 key=B(span_key["perennial"]), InstructionBg=bg, bckBtn=R(span_back["perennial"]))
    bie_g = gate("BiennialGate", "biennialIns", biennial=B(so["biennial"]), perennial=B(so["perennial"]),
                 annual=B(so["annual"]), gymno=B(gb["Gymnosperms"]), key=B(span_key["biennial"]),
                 bieBck=B(span_back["biennial"]), perbck=R(span_back["perennial"]), biebck=R(span_back["biennial"]),
                 InstructionBg=bg)
    ann_g = gate("AnnualGate", "annualIns", key=B(span_key["annual"]), bck=B(span_back["annual"]),
                 restart=B(c["plant_restart"]), quit=B(span_back["annual"]), instrutionBg=bg,
                 perBck=R(span_back["perennial"]))
    syp_row = rows_["spirogyra"]["children"]
    gates["components"].append(ns.comp(
        "instructionButton", plantae=B(c["plants_btn"]), thyllophata=B(gb["Thallophyta"]),
        byrophata=B(gb["Bryophyta"]), petridophata=B(gb["Pteridophyta"]), gymnosperms=B(gb["Gymnosperms"]),
        syprogaya=B(so["spirogyra"]), chara=B(so["chara"]), riccia=B(so["riccia"]), marchantiahra=B(so["marchantia"]),
        Marselea=B(so["marsilea"]), Fern=B(so["fern"]), backButton=B(backs_["riccia"]),
        syprogayabackButton1=B(c["syp_back2"]), syprogayabackButton2=B(c["syp_back2"]),
        restartButton=B(c["plant_restart"]), label=B(syp_row[1]), key=B(syp_row[0]), spyrogyraKey=B(syp_row[0]),
        charaKey=B(rows_["chara"]["children"][0]), charaBack=B(backs_["chara"]),
        ricciaKey=B(rows_["riccia"]["children"][0]), ricciaBack=B(backs_["riccia"]),
        marchantiahraKey=B(rows_["marchantia"]["children"][0]), marchantiahraBack=B(backs_["marchantia"]),
        quit=B(quits["spirogyra"]), cameraR=B(vb["Right"]), cameraL=B(vb["Left"]), cameraF=B(vb["Front"]),
        cameraB=B(vb["Top"]), zoomin=B(c["zoom_in"]), zoomout=B(c["zoom_out"]), sypBck1=R(c["syp_back2"]),
        sypBck2=R(c["syp_back2"]), Instructionbg=bg, mouseMovement=R(c["cam"], NS + "MouseMovement")))

    # A card that asks for a name board's (or the filament's) click: its Next does the click's work.
    board = lambda member: ns.call(c["env_labels"][member], c["label_comp"][member], "Open")  # noqa: E731
    rows = [
        ("The plant tour shows you round the plant kingdom. Press Next.", None, [g("cameraTrue")]),
        ("Press the Left view button to look from the left.", vb["Left"], []),
        ("Press the Front view button to look from the front again.", vb["Front"], []),
        ("Drag over the lab to turn the camera round it, then press Next.", None, [g("scrollTrue")]),
        ("Zoom in and out with the + and - buttons, then press Next.", None, [g("keyTrue")]),
        ("A specimen's Key characteristics button lists what its group shares. Press Next.", None,
         [g("plantaeTrue")]),
        ("Press Plants.", c["plants_btn"], []),
        ("Press Thallophyta, the plants with no roots, stems or leaves.", gb["Thallophyta"], []),
        ("Press Spirogyra.", so["spirogyra"], []),
        ("Spirogyra grows in ponds. Click its name board in the tray.", None, [board("spirogyra")]),
        ("Its model shows the filament of cells. Click the filament to look closer.", None,
         [ns.call(c["syp_models"][0], "modelSwitch", "Open")]),
        ("The spiral bands are its chloroplasts. Press Quit model.", quits["spirogyra"], []),
        ("Press Close Spirogyra to choose another plant.", sc["spirogyra"], []),
        ("Press Chara.", so["chara"], []),
        ("Chara grows in fresh water. Click its name board.", None, [board("chara")]),
        ("Its branches grow in whorls at the nodes. Press Quit model.", tour_quits["chara"], []),
        ("Press Bryophyta, the plants of damp places.", gb["Bryophyta"], []),
        ("Press Riccia.", so["riccia"], []),
        ("Riccia grows flat on damp soil. Click its name board.", None, [board("riccia")]),
        ("Its thallus forks again and again. Press Quit model.", tour_quits["riccia"], []),
        ("Press Marchantia.", so["marchantia"], []),
        ("Click Marchantia's name board.", None, [board("marchantia")]),
        ("Its umbrella-like stalks carry its sex organs. Press Quit model.", tour_quits["marchantia"], []),
        ("Press Pteridophyta, the plants with roots, stems and leaves but no seeds.", gb["Pteridophyta"], []),
        ("Press Marsilea.", so["marsilea"], []),
        ("Marsilea is a water fern. Click its name board.", None, [board("marsilea")]),
        ("Four leaflets like a clover. Press Quit model.", tour_quits["marsilea"], []),
        ("Press Fern.", so["fern"], []),
        ("Click the fern's name board.", None, [board("fern")]),
        ("Its fronds unroll from the crown. Press Quit model.", tour_quits["fern"], []),
        ("Press Gymnosperms to see plants by how long they live.", gb["Gymnosperms"], []),
        ("Press Perennial.", so["perennial"], []),
        ("Mango and banyan trees live for many years. Press Back.", span_back["perennial"], []),
        ("Press Biennial.", so["biennial"], []),
        ("Radish lives for two years. Press Back.", span_back["biennial"], []),
        ("Press Annual.", so["annual"], []),
        ("Sunflower and marigold live for one season. Press Next.", None,
         [ns.call(ann_g, "annualIns", "annualKeyTrue"), ns.call(ann_g, "annualIns", "annualBackTrue")]),
        ("Press Key characteristics.", span_key["annual"], []),
        ("That is the end of the plant tour. Press Finish.", None, [ns.call(ann_g, "annualIns", "annualKeyTrue2")]),
    ]
    hidden = [set_active(o, False) for o in (c["animal_bar"], c["animal_groups"], start)]
    # The cards shown with a model up: those after a name board's click, up to the model's Quit.
    closer = ns.call(c["syp_models"][0], "modelSwitch", "Open")
    with_model = [any(b is q for q in list(tour_quits.values()) + [quits["spirogyra"]]) or closer in n
                  for _, b, n in rows]
    cards = [tour.instruction(w, LOW_PLACE if low else PLACE, button=b, nexts=n)
             for (w, b, n), low in zip(rows, with_model)]
    pmanager = tour.started("PlantTourManager", pdisp, pstart, pleave, cards, pbanner, after=hidden)
    control["components"].append(ns.comp("PlantaeInstructionControl",
                                         instructionManagerRef=R(pmanager, "InstructionsManager"), instructionBG=bg))
    # Each control the plant tour asks for passes its gate on to the next.
    calls(vb["Left"], g("cameraTrue2"))
    calls(vb["Front"], g("cameraMove"))
    calls(gb["Thallophyta"], g("thyllophataTrue"))
    calls(so["spirogyra"], g("syprogayaTrue1"))
    calls(sc["spirogyra"], g("charaTrue"))
    calls(tour_quits["chara"], ns.call(chara_g, "charaIns", "byophataTrue"), g("bryophataTrue"))
    calls(tour_quits["riccia"], g("marchantiahraTrue"))
    calls(tour_quits["marchantia"], g("petridophytaTrue"))
    calls(gb["Pteridophyta"], ns.call(mars_g, "marsileaIns", "marsileaTrue"))
    calls(so["marsilea"], ns.call(mars_g, "marsileaIns", "marsileaTrue2"))
    calls(tour_quits["marsilea"], ns.call(mars_g, "marsileaIns", "marsileaTrue3"))
    calls(so["fern"], ns.call(fern_g, "fernIns", "fernTrue"))
    calls(tour_quits["fern"], ns.call(fern_g, "fernIns", "fernTrue2"))
    calls(gb["Gymnosperms"], ns.call(per_g, "perennialIns", "perennialTrue"))
    calls(so["perennial"], ns.call(per_g, "perennialIns", "perennialBckTrue"))
    calls(span_back["perennial"], ns.call(per_g, "perennialIns", "perennialTrue2"),
          ns.call(bie_g, "biennialIns", "biennialTrue"))
    calls(so["biennial"], ns.call(bie_g, "biennialIns", "bieBackTrue"))
    calls(span_back["biennial"], ns.call(bie_g, "biennialIns", "biennialTrue2"))
    next_presses(rows, cards)
    # The annual's two key gates act in and out of the tour alike: they run from the cards alone.
    # The specimens' exit gates, and the name boards' tour control.
    for member, gate_obj, kind in (("chara", chara_g, "charaIns"), ("riccia", ricc_g, "riccaIns"),
                                   ("marchantia", march_g, "marchantiaIns"), ("marsilea", mars_g, "marsileaIns"),
                                   ("fern", fern_g, "fernIns")):
        field = {"riccia": "riccaIns", "marchantia": "marchantiaIns"}.get(member, kind)
        component(plant[member], NS + comp_of[member])[field] = R(gate_obj, NS + kind)
        comp = component(c["env_labels"][member], NS + c["label_comp"][member])
        comp[field] = R(gate_obj, NS + kind)
        comp["PlantaeInstructionControl" if member == "fern" else "instructionControl"] = R(
            control, NS + "PlantaeInstructionControl")
        if member == "chara":
            comp.update(CharaExitbtn=B(tour_quits["chara"]), label=B(rows_["chara"]["children"][1]))
    component(c["env_labels"]["spirogyra"], NS + "spirogyraLabel")["instructionControl"] = R(
        control, NS + "PlantaeInstructionControl")
    component(c["syp_models"][0], NS + "modelSwitch").update(
        instructionControl=R(control, NS + "PlantaeInstructionControl"),
        instructionButton=R(gates, NS + "instructionButton"))
    c["managers"]["children"] += [pmanager, gates, control]
    out += [pdisp, pbanner, pstart, pleave]
    return out
