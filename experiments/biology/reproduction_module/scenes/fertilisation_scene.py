"""Writes Fertilisation.json, the fertilisation picture stories on the classroom's board: internal
fertilisation (five pictures of the mother, week by week, two of the child under each, then the
baby) and external fertilisation (five pictures from the hen's egg to the grown chicken). Only the
first picture can be clicked; each click uncovers the next; Autoplay then replays the strip, a step
a second. Back stops a show and closes the story; guided mode leads through the mother's strip.
This file holds only the scene's data."""

from scenes import anatomy, apparatus, camera, drawn_picture, out_path, screens, tour, ui, write_json
from scenes import growth, meshes as M, sceneswitch
from scenes.animators import Anim, St, When
from scenes.curves import turn
from scenes.core import O, R, bind, call, component, refs, set_active
from scenes.props import made

NS = "Reproduction_Module."
PICTURES = "sprites/Reproduction_Module/"
SKIN, WOMB = growth.SKIN, (0.95, 0.75, 0.78)
WEEKS = ["4 weeks", "8 weeks", "16 weeks", "28 weeks", "38 weeks"]


def sprite(name, shapes, background=(1, 1, 1)):
    return {"asset": drawn_picture(PICTURES + name + ".png", 120, 120, shapes, background=background)}


def picture(name, where, sprite=None, clickable=False):
    comps = [{"type": "Image", "color": ui.WHITE, "preserveAspect": True}]
    if sprite is not None:
        comps[0]["sprite"] = sprite
    if clickable:
        comps.append({"type": "Button"})
    return ui.rect(O(name, comps, ui=True), *where)


def numbered(field, objects):
    """The fields `field` % 1, 2, ... referring to `objects` in turn."""
    return {field % (k + 1): R(o) for k, o in enumerate(objects)}


def fertilisation():
    black = sprite("covered", [("rect", 0.02, 0.02, 0.98, 0.98, 0.05, (0.08, 0.08, 0.1))], (0.08, 0.08, 0.1))
    ladies = [sprite("mother%d" % (k + 1), growth.mother(k)) for k in range(5)]
    children = [sprite("child%d" % (i + 1), growth.child(i), WOMB) for i in range(8)]
    womb = sprite("womb", [("circle", 0.5, 0.5, 0.46, WOMB)], (1, 1, 1))
    baby = sprite("baby", [("circle", 0.5, 0.35, 0.16, SKIN), ("rect", 0.32, 0.48, 0.68, 0.85, 0.12, (0.95, 0.9, 0.6))])
    baby_bg = sprite("crib", [("rect", 0.05, 0.55, 0.95, 0.95, 0.05, (0.75, 0.6, 0.45))])
    birds = [sprite("bird%d" % (k + 1), growth.bird(k), (0.85, 0.93, 0.8)) for k in range(5)]
    nest = sprite("nest", [("rect", 0.1, 0.6, 0.9, 0.9, 0.15, (0.6, 0.45, 0.25))], (0.85, 0.93, 0.8))
    chicken = sprite("chicken", growth.bird(4), (0.8, 0.9, 1.0))
    yard = sprite("yard", [("rect", 0.0, 0.7, 1.0, 1.0, 0.0, (0.45, 0.7, 0.35))], (0.8, 0.9, 1.0))

    # The mother's strip: a column a stage, the week, the mother, her two pictures of the child.
    internal = O("Instructions")
    mothers, weeks, kids, kid_bgs = [], [], [], []
    for k in range(5):
        x = -640 + 260 * k
        weeks.append(ui.text_at("WeeksText%d" % (k + 1), WEEKS[k], ((x, 270), (220, 40), ui.C, ui.C), 24))
        mothers.append(picture("LadyImage%d" % (k + 1), ((x, 130), (200, 220)), ladies[k] if k == 0 else black,
                               clickable=True))
        if k < 4:
            for j in range(2):
                n = 2 * k + j + 1
                kid_bgs.append(picture("ChildImage%dbg" % n, ((x - 55 + 110 * j, -90), (104, 104)), womb))
                kids.append(picture("ChildImage%d" % n, ((x - 55 + 110 * j, -90), (90, 90)), children[n - 1]))
    baby_bg_o = picture("BabyBg", ((640, 40), (200, 200)), baby_bg)
    baby_o = picture("Baby", ((640, 40), (150, 150)), baby)
    auto1 = ui.button_at("AutoPlayButton1", "Autoplay", ((640, -280), (220, 60), ui.C, ui.C), size=26)
    again1 = ui.button_at("PlayAgain1", "Play again", ((640, -200), (220, 60), ui.C, ui.C), size=26, active=False)
    # The story's words end short of its Autoplay and start right of the guided mode's card at the
    # bottom left, so that neither covers them.
    internal_text = ui.notice("InterFertilizationText", "Internal fertilisation: the sperm meets the egg inside the "
                              "mother's body; the child grows in her womb for about 38 weeks.",
                              ((85, -280), (880, 80), ui.C, ui.C), size=24)
    internal_board = ui.panel("InternalContent", [*weeks, *mothers, *kid_bgs, *kids, baby_bg_o, baby_o, auto1,
                                                  again1, internal_text], ui.PANEL, False, ((0, -20), (1600, 720), ui.C, ui.C))

    external = O("Instructions2")
    birds_o, bird_bgs = [], []
    for k in range(5):
        x = -640 + 260 * k
        bird_bgs.append(picture("Bird%dbg" % (k + 1), ((x, 60), (220, 220)), nest))
        birds_o.append(picture("Bird%d" % (k + 1), ((x, 60), (200, 200)), birds[k], clickable=True))
    hen_bg = picture("ChickenBg", ((0, -150), (200, 160)), yard)
    hen = picture("Chicken", ((0, -150), (180, 140)), chicken)
    auto2 = ui.button_at("AutoPlayButton2", "Autoplay", ((640, -280), (220, 60), ui.C, ui.C), size=26)
    again2 = ui.button_at("PlayAgain2", "Play again", ((640, -200), (220, 60), ui.C, ui.C), size=26, active=False)
    external_text = ui.notice("ExternalFertilizationText", "External fertilisation in frogs and fish; in the hen the "
                              "egg is fertilised inside, then laid and kept warm until the chick hatches.",
                              ((85, -280), (880, 80), ui.C, ui.C), size=24)
    external_board = ui.panel("ExternalContent", [*bird_bgs, *birds_o, hen_bg, hen, auto2, again2, external_text], ui.PANEL,
                              False, ((0, -20), (1600, 720), ui.C, ui.C))

    # In vitro fertilisation: the mother on her podium (a press starts the story), the video part, the
    # second set-up with the test tube (a press plays it), and the board with the mother week by week.
    podium = apparatus.barrel("Podium", (-0.35, 0.82, 0.3), (0.5, 0.04, 0.5), [0.35, 0.37, 0.42, 1])
    woman = anatomy.body("WomanModel", comps=[{"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.6, 1.8, 0.3]},
                                             Anim("EggOut", ["PlayAnim1"], [St("Idle"), St("EggOut", 3)],
                                                  [When("Idle", "EggOut", "PlayAnim1")])])
    woman["tag"] = "Player"
    woman["transform"] = {"position": [-0.35, 0.84, 0.3], "rotation": [0, 0, 0], "scale": [0.5, 0.5, 0.5]}
    embryo = apparatus.prop("EmbryoModel", "sphere", (0.2, 1.0, 0.2), (0.06, 0.06, 0.06), [0.95, 0.8, 0.65, 1],
                            active=False)
    woman2 = anatomy.body("WomanModel2", active=False)
    woman2["transform"] = {"position": [-0.35, 0.84, 0.3], "rotation": [0, 0, 0], "scale": [0.5, 0.5, 0.5]}
    podium1 = apparatus.barrel("Podium1", (0.35, 0.82, 0.3), (0.24, 0.04, 0.24), [0.35, 0.37, 0.42, 1], active=False)
    # The glass alone is a pale outline against the wall: the culture fluid with the embryo in it is
    # what makes the tube one at a glance.
    fluid = made("TestTubeFluid", M.test_tube_contents(0.045, 0.34, 0.14), "test-tube-contents",
                 color=[0.93, 0.55, 0.6, 1], like="sphere")
    speck = apparatus.prop("TestTubeEmbryo", "sphere", (0, 0.06, 0), (0.035, 0.035, 0.035), [0.98, 0.88, 0.72, 1])
    tube = made("TestTube", M.test_tube(0.045, 0.34), "test-tube", (0.35, 0.86, 0.3), [0.85, 0.92, 0.98, 0.7],
                active=False, like="cylinder")
    tube["children"] = [fluid, speck]
    tube["tag"] = "Testtube"
    tube["components"] += [{"type": "BoxCollider", "center": [0, 0.17, 0], "size": [0.12, 0.36, 0.12]},
                           Anim("TubeTilts", ["PlayAnim2"], [St("Idle"), St("Tilt", 3, curves=[
                               turn("", (0, (0, 0, 0)), (3, (0, 0, -40)))])], [When("Idle", "Tilt", "PlayAnim2")])]
    in_vitro_lab = O("InVitroLab", [], [podium, woman, embryo, woman2, podium1, tube], active=False)
    ivf_picture = ui.rect(O("InVitroPicture", [{"type": "RawImage", "color": ui.WHITE},
                                               {"type": "VideoPlayer", "source": "Url", "playOnAwake": False}], ui=True),
                          (0, 0), (640, 360), ui.C, ui.C)
    ivf_video = O("InVitroVideo", [{"type": NS + "videoScript", "videoName": "InVitro"}], [ivf_picture], ui=True,
                  active=False)
    ivf_video["components"][0].update(videoImage=R(ivf_picture), moviePlayer=R(ivf_picture, "VideoPlayer"))
    texts = [[ui.notice("InVitroText%d" % k, words, ((0, 260), (900, 64), ui.C, ui.C), size=24, active=False)]
             for k, words in enumerate(("Eggs are taken from the mother's ovary into a dish.",
                                        "Sperm are added: one enters an egg and fertilises it, outside the body.",
                                        "The fertilised egg divides into an embryo, which is put into the womb."))]
    dish_picture = ui.rect(O("RawImage", [{"type": "Image", "sprite": sprite("dish", [
        ("circle", 0.5, 0.5, 0.45, (0.8, 0.9, 0.96)), ("circle", 0.45, 0.5, 0.1, (0.96, 0.85, 0.72))]),
        "preserveAspect": True}], ui=True, active=False), (-560, 0), (220, 220), ui.C, ui.C)
    description = ui.notice("DiscriptionText", "In vitro means in glass: the egg meets the sperm in a dish.",
                            ((0, -240), (900, 64), ui.C, ui.C), size=24, active=False)
    big2 = ui.notice("Big2", "The embryo grows on in the mother's womb.", ((0, -240), (900, 64), ui.C, ui.C),
                     size=24, active=False)
    ivf_pause = ui.button_at("InVitroPause", "Pause", ((0, -310), (200, 56), ui.C, ui.C), size=24, active=False)
    ivf_play = ui.button_at("InVitroPlay", "Play", ((0, -310), (200, 56), ui.C, ui.C), size=24, active=False)
    # The hint over the lab; the video part hides it and the second set-up shows it again.
    ivf_hint = ui.notice("InVitroHint", "Click the model on its podium to go on.", ((0, -96), (700, 56), ui.T, ui.T),
                         size=26, active=False)
    freeze = O("VideoControl", [{"type": NS + "VideoPlayerInitControl"}])
    # One of the two at a time, as the video stands: Pause while it plays, Play while it is paused.
    control = NS + "VideoPlayerInitControl"
    for shown, other, method in ((ivf_pause, ivf_play, "ScenePause"), (ivf_play, ivf_pause, "ScenePlay")):
        bind(shown, call(freeze, control, method), set_active(shown, False), set_active(other, True))
    ivf_mothers, ivf_weeks = [], []
    for k in range(5):
        x = -640 + 260 * k
        ivf_weeks.append(ui.text_at("InVitroWeeks%d" % (k + 1), WEEKS[k], ((x, 200), (220, 40), ui.C, ui.C), 24))
        ivf_mothers.append(picture("InVitroLady%d" % (k + 1), ((x, 40), (200, 220)), ladies[k]))
    ivf_baby = picture("InVitroBaby", ((0, -170), (150, 150)), baby)
    auto3 = ui.button_at("AutoPlayButton3", "Autoplay", ((640, -280), (220, 60), ui.C, ui.C), size=26)
    ivf_board = ui.panel("InVitroBoard", [*ivf_weeks, *ivf_mothers, ivf_baby, auto3], ui.PANEL, False,
                         ((0, -20), (1600, 720), ui.C, ui.C))
    cycle3 = O("Cycle3", [dict({"type": NS + "AutoplayCycle3", "baby": R(ivf_baby)},
                               **numbered("ladyImage%d", ivf_mothers), **numbered("weeksText%d", ivf_weeks))])
    bind(auto3, call(cycle3, NS + "AutoplayCycle3", "PlayCycle3"))

    # The menu, the back and reset buttons, the way to the organs.
    open_internal = ui.button_at("InternalButton", "Internal fertilisation", ((60, 80), (380, 70), ui.L, ui.L), size=26)
    open_external = ui.button_at("ExternalButton", "External fertilisation", ((60, -10), (380, 70), ui.L, ui.L), size=26)
    open_in_vitro = ui.button_at("InVitroButton", "In vitro fertilisation", ((60, -100), (380, 70), ui.L, ui.L),
                                 size=26)
    organs = ui.button_at("OrgansButton", "Human reproductive organs", ((60, -190), (380, 64), ui.L, ui.L), size=22,
                          color=ui.NAVY)
    sceneswitch.opens_scene(organs, NS, "Reproduction_Module")
    menu = ui.group("StoryMenu", [open_internal, open_external, open_in_vitro, organs])
    title = ui.notice("Title", "Fertilisation: how the young develop", ((0, -24), (760, 60), ui.T, ui.T), size=28,
                      color=ui.NAVY, ink=ui.WHITE)
    back = ui.button_at("BackButton", "Back to menu", ((-120, 30), (200, 64), ui.BR, ui.BR), size=26)
    reset = ui.button_at("ResetButton", "Reset", ((-340, 30), (200, 64), ui.BR, ui.BR), size=26, color=ui.RESET_RED)
    tabs = ui.group("ParentTab", [])

    guide_holder = O("Guide")
    ip = NS + "Instructions"
    internal["components"].append(dict(
        {"type": ip, "back": R(back), "reset": R(reset), "internalContent": R(internal_board),
         "parentTab": R(menu), "childTab": R(tabs), "rightButtons": R(tabs), "slider": R(tabs),
         "baby": R(baby_o), "babyBg": R(baby_bg_o), "autoPlayButton1": R(auto1), "board": R(internal_board),
         "interFertilizationText": R(internal_text), "interFertilizationBg": R(internal_text),
         "blackImage": black, "childBgSprite": womb, "babySprite": baby, "babyBgSprite": baby_bg},
        **numbered("ladyImage%d", mothers), **numbered("childImage%d", kids), **numbered("childImage%dbg", kid_bgs),
        **numbered("weeksText%d", weeks), **{"lady%d" % (k + 1): s for k, s in enumerate(ladies)},
        **{"child%d" % (k + 1): s for k, s in enumerate(children)}))
    ep = NS + "Instructions2"
    external["components"].append(dict(
        {"type": ep, "back": R(back), "reset": R(reset), "externalContent": R(external_board),
         "parentTab": R(menu), "childTab": R(tabs), "rightButtons": R(tabs), "slider": R(tabs),
         "baby": R(hen), "babyBg": R(hen_bg), "autoPlayButton2": R(auto2), "board": R(external_board),
         "externalFertilizationText": R(external_text), "externalFertilizationBg": R(external_text),
         "chickBlackBg": black, "chickBg": nest, "chicken": chicken, "chickenBg": yard},
        **numbered("bird%d", birds_o), **numbered("bird%dbg", bird_bgs),
        **{"chick%d" % (k + 1): s for k, s in enumerate(birds)}))
    # The boards' cycles: the whole strip again at the show's own pace (guided mode frees their button).
    cycles = O("Cycles", [
        dict({"type": NS + "AutoplayCycle1", "baby": R(baby_o), "babyBg": R(baby_bg_o)},
             **numbered("ladyImage%d", mothers), **numbered("childImage%d", kids),
             **numbered("childImage%dbg", kid_bgs), **numbered("weeksText%d", weeks)),
        dict({"type": NS + "AutoplayCycle2", "baby": R(hen), "babyBg": R(hen_bg)}, **numbered("bird%d", birds_o),
             **numbered("bird%dbg", bird_bgs))])
    bind(again1, call(cycles, NS + "AutoplayCycle1", "PlayCycle1"))
    bind(again2, call(cycles, NS + "AutoplayCycle2", "PlayCycle2"))
    for k, m in enumerate(mothers):
        bind(m, call(internal, ip, "OnClickLadyImage%d" % (k + 1)))
    for k, b in enumerate(birds_o):
        bind(b, call(external, ep, "OnClickChick%d" % (k + 1)))
    bind(auto1, call(internal, ip, "OnAutoPlayClick"))
    bind(auto2, call(external, ep, "OnAutoPlayClick2"))
    # Back hides a story's board and its words; opening the story shows them again.
    bind(open_internal, call(internal, ip, "InternalFertilizationInstruction"), set_active(internal_text, True),
         call(guide_holder, NS + "BeginingInstruction", "Auto"))
    bind(open_external, call(external, ep, "ExternalFertilizationInstruction"), set_active(external_text, True),
         call(guide_holder, NS + "BeginingInstruction", "Auto2"))
    bind(open_in_vitro, set_active(menu, False), set_active(in_vitro_lab, True), set_active(ivf_hint, True))
    in_vitro = NS + "InVitroBeginingAnim"
    woman["components"].insert(0, {"type": in_vitro, "myAnimationController": R(woman, "Animator"),
                                   "animatorControl": R(tube, NS + "InVitoFertilization"), "video1": R(ivf_video),
                                   "womenModel": R(woman), "womenModel2": R(woman2), "embryoModel": R(embryo),
                                   "testTubeModel": R(tube), "podium1": R(podium1), "podium": R(podium),
                                   "resetButton": R(reset), "backButton": R(back), "pauseBtn": R(ivf_pause),
                                   "playBtn": R(ivf_play), "instructionBtn": R(ivf_hint), "rawImage": R(dish_picture), "big2": R(big2),
                                   "discriptionText": R(description), "testTube": R(tube, "MeshRenderer"),
                                   "text1": refs(texts[0]), "text2": refs(texts[1]),
                                   "text3": refs(texts[2]), "videoPanel": R(ivf_video, NS + "videoScript"),
                                   "testTubeVideoPosition": [0.35, 0.86, 0.3],
                                   # The tube is made at its real size: shown at a fifth of it, it was a
                                   # splinter on its podium.
                                   "testTubeScale": [1, 1, 1],
                                   "tubeHint": "Click the test tube on its podium to see the baby grow."})
    tube["components"].insert(0, {"type": NS + "InVitoFertilization", "background": R(ivf_board),
                                  "womenModel": R(woman2), "testTube": R(tube), "podium1": R(podium1),
                                  "slider": R(tabs), "animatorRef": R(tube, "Animator"), "hint": R(ivf_hint),
                                  "strip": R(cycle3, NS + "AutoplayCycle3")})
    bind(back, call(internal, ip, "OnBackClick"), call(external, ep, "OnBackClick"),
         set_active(in_vitro_lab, False), set_active(ivf_board, False), set_active(ivf_hint, False),
         call(cycles, NS + "AutoplayCycle1", "ExitAutoplay"), call(cycles, NS + "AutoplayCycle2", "ExitAutoplay"),
         set_active(again1, False), set_active(again2, False), set_active(menu, True))
    bind(reset, call(internal, ip, "ResetAutoplay"), call(external, ep, "ResetAutoplay"))

    # Guided mode: the mother's strip, each picture in its turn.
    guide = guide_holder
    guide["components"] = [{"type": NS + "BeginingInstruction", "backBtn": R(back, "Button"),
                            "resetBtn": R(reset, "Button"), "auto1": R(auto1, "Button"),
                            "auto1Again": R(again1, "Button"), "auto2": R(auto2, "Button"),
                            "auto2Again": R(again2, "Button")}]
    # The card stands lower than the lab's usual place, clear of the menu's last button (it covered
    # "Human reproductive organs" by half).
    guided = tour.GuidedMode(where=((40, 40), (460, 240), ui.BL, ui.BL))
    guide["components"][0]["instructionNext"] = R(guided.next, "Button")
    # The last mother picture also frees the autoplay in guided mode.
    bind(mothers[4], call(internal, ip, "OnClickLadyImage5"), call(guide, NS + "BeginingInstruction", "Lady5Cycle1"))
    bind(birds_o[4], call(external, ep, "OnClickChick5"), call(guide, NS + "BeginingInstruction", "Bird5Cycle2"))
    card = guided.card
    # The Next shows only on the cards that ask for it (this one and the last): on a card that asks
    # for a control or a click, it moved the card on with the control not pressed.
    cards = [card("Guided mode shows how a child grows in its mother. Press Next.", name="Welcome",
                  nexts=[set_active(guided.next, False)]),
             card("Press Internal fertilisation.", name="Open", button=open_internal)]
    cards += [card("Click the mother's picture: %s." % WEEKS[k], name="Mother%d" % (k + 1),
                   button=mothers[k]) for k in range(5)]
    # The way on to the bird strip is cards of its own, each moved on by the control it names: one card
    # that sent the student to the other story stayed up over the menu and the whole bird strip.
    cards += [card("Press Autoplay to see the whole strip again.", name="Autoplay", button=auto1),
              # "Back to menu" by its caption: "press Back" sent the student to the app's Back, out of
              # the lab.
              card("Watch the strip, then press Back to menu and try external fertilisation.", name="Done",
                   button=back),
              card("Press External fertilisation.", name="External", button=open_external)]
    cards += [card("Click the egg: each picture uncovers the next." if k == 0 else "Click the picture it uncovered.",
                   name="Bird%d" % (k + 1), button=birds_o[k]) for k in range(len(birds_o))]
    cards += [card("The chick has grown into a hen. Press Finish to end guided mode.", name="Finished",
                   nexts=[call(guide, NS + "BeginingInstruction", "InstructionEnded")])]
    manager = guided.manager(cards, [call(guide, NS + "BeginingInstruction", "InstructionStarted")])
    # The last bird leads to the last card, which asks for its Finish.
    component(birds_o[4], "Button")["onClick"].append(set_active(guided.next, True))
    # The in vitro models move the cards on when pressed in guided mode.
    for holder in (woman, tube):
        holder["components"][0].update(instructionManagerRef=R(manager, "InstructionsManager"),
                                       instructionBackground=R(guided.banner))

    screen = ui.canvas("Canvas", [title, menu, tabs, internal_board, external_board, ivf_video, *texts[0],
                                  *texts[1], *texts[2], dish_picture, description, big2, ivf_pause, ivf_play,
                                  ivf_hint, ivf_board, back, reset] + guided.screen)
    ui.legible_tints(menu, internal_board, external_board, ivf_board, ivf_pause, ivf_play, back,
                     reset, guided.button, guided.next)
    cam = camera.main(pos=(0, 1.5, -2.0), rot=(8, 0, 0))
    room = apparatus.lab_room("Classroom", 0.3, (2.4, 1.0), (2.2, 0.9), 2.0)
    scene = {"objects": [O("EventManager", [{"type": "EventManager"}]), guide, cam, camera.sun(), room, internal,
                         external, cycles, cycle3, freeze, in_vitro_lab, manager, screen, screens.event_system()]}
    write_json(out_path(__file__, "Fertilisation.json"), scene)
