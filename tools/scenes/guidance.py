"""The lab guidance framework's window set, in the shape `ContextualHelpSystem` reads: the game plan
(with its close button), the side hint (its box shown by the appear states, hidden by the disappear
states), the inference window and the toast, on a canvas of their own above the lab's, and the
guidance steps as main tabs of numbered steps."""
from .core import O, R
from . import ui

CORNERS = ("TopRight", "TopLeft", "BottomRight", "BottomLeft")
# The toast's box and its text's inset: two lines of its 24-size text (1.17 sizes a line) at 1100 wide,
# where the labs' longest toasts take two; its top stays under the hints labs keep above it.
TOAST_SIZE, TOAST_INSET = (1100, 76), 8


def step(name, hint, corner="TopRight", target=None, ui_target=None, **extra):
    """One guidance step: its object name, side hint and the corner its hint appears in."""
    s = {"objectName": name, "sideHintText": hint, "hintAppearType": corner}
    if target is not None:
        s["highlightObject"] = R(target)
    if ui_target is not None:
        s["highlightUI"] = R(ui_target)
    s.update(extra)
    return s


def tab(name, steps, children=()):
    """A main tab of guidance steps, in their order: each a step(), or the (name, hint) of one."""
    steps = [s if isinstance(s, dict) else step(*s) for s in steps]
    return {"tabName": name, "tabSpecificData": {"highlightingData": steps}, "childs": list(children)}


def Shown(name, appear, disappear, box):
    """A window's animator: `appear` shows its box, `disappear` hides it."""
    return {"type": "Animator", "runtimeAnimatorController": {"name": name, "layers": [{
        "name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle"},
            {"name": appear, "length": 0.3, "curves": [{"path": box, "property": "active", "keys": [[0, True]]}]},
            {"name": disappear, "length": 0.3, "curves": [{"path": box, "property": "active", "keys": [[0.3, False]]}]}]}]}}


def windows(plan_text, hint_rect=((-20, -150), (460, 110), ui.TR, ui.TR), start_by_sign_on=False, tabs=(),
            extra=None, plan_rect=((0, 0), (900, 420)), inference_at=(0, 150), inference_size=(800, 160)):
    """The guidance canvas. The side hint sits where `hint_rect` puts it; the game plan is shown on
    the first visit until its close button is pressed, where `plan_rect` (position, size, from the
    middle) puts it: over a screen's controls wholly or clear of them, never half over one. The
    inference window, `inference_size`, stands `inference_at` from the bottom's middle (elsewhere
    where a lab's own inference tray takes the bottom)."""
    def side_states():
        out = [{"name": "Idle"}]
        for c in CORNERS:
            out.append({"name": "SideHintWindow_Appear_" + c, "length": 0.3,
                        "curves": [{"path": "SideHintBox", "property": "active", "keys": [[0, True]]}]})
            out.append({"name": "SideHintWindow_Disappear_" + c, "length": 0.3,
                        "curves": [{"path": "SideHintBox", "property": "active", "keys": [[0.3, False]]}]})
        return out

    hint_text = ui.fill(ui.text("SideHintText", size=24, align="MiddleLeft"), 14)
    hint_text["components"][0]["raycastTarget"] = False
    hint_box = ui.fill(O("SideHintBox", [{"type": "Image", "color": ui.YELLOW, "raycastTarget": False}], [hint_text],
                         active=False, ui=True))
    side = ui.rect(O("SideHint", [{"type": "Animator", "runtimeAnimatorController": {
        "name": "SideHint", "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": side_states()}]}}],
        [hint_box], ui=True), *hint_rect)
    side["components"].append({"type": "GuidanceSideHintWindow", "hintText": R(hint_text, "Text"),
                               "containerAnimator": R(side, "Animator")})

    close = ui.rect(ui.button("CloseGamePlan", "Start"), (0, 24), (200, 56), ui.B, ui.B)
    plan_box = ui.fill(O("GamePlanBox", [{"type": "Image", "color": ui.PANEL}], [
        ui.rect(ui.text("GamePlanText", plan_text, size=28), (0, 30), (-60, -140), (0, 0), ui.C, (1, 1)), close],
        ui=True))
    plan = ui.rect(O("GamePlan", [Shown("GamePlan", "GamePlanAppear", "GamePlanDisappear", "GamePlanBox")],
                     [plan_box], active=False, ui=True), *plan_rect)
    plan["components"].append({"type": "GamePlanWindow", "containerAnimator": R(plan, "Animator")})
    close["components"][1]["onClick"] = [{"target": R(plan, "GamePlanWindow"), "method": "OnClick_CloseGamePlanWindow"}]

    heading = ui.rect(ui.text("InferenceHeading", size=26), (0, -10), (-20, 40), ui.TL, ui.T, ui.TR)
    body = ui.rect(ui.text("InferenceBody", size=22), (0, -50), (-20, 100), ui.TL, ui.T, ui.TR)
    for t in (heading, body):
        t["components"][0]["raycastTarget"] = False
    inference_box = ui.fill(O("InferenceBox", [{"type": "Image", "color": ui.PANEL}], [heading, body], active=False,
                              ui=True))
    inference = ui.rect(O("Inference", [Shown("Inference", "InferenceWindow_In", "InferenceWindow_Out",
                                              "InferenceBox")], [inference_box], ui=True), inference_at, inference_size,
                        ui.B, ui.B)
    inference["components"].append({"type": "InferenceWindow", "headingText": R(heading, "Text"),
                                    "bodyText": R(body, "Text"), "containerAnimator": R(inference, "Animator")})

    # The toast's box holds two lines of its text: the longest toasts the labs and the guidance give
    # wrap inside it instead of spilling out of a box one line high.
    toast_text = ui.fill(ui.text("ToastText", size=24), TOAST_INSET)
    toast_text["components"][0]["raycastTarget"] = False
    toast_box = ui.fill(O("ToastBox", [{"type": "Image", "color": ui.NAVY, "raycastTarget": False}], [toast_text],
                          active=False, ui=True))
    toast_text["components"][0]["color"] = ui.WHITE
    toast = ui.rect(O("Toast", [{"type": "Animator", "runtimeAnimatorController": {
        "name": "Toast", "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
            {"name": "Hidden"},
            {"name": "ToastAppear", "length": 0.3, "curves": [{"path": "ToastBox", "property": "active", "keys": [[0, True]]}]},
            {"name": "ToastDisappear", "length": 0.3,
             "curves": [{"path": "ToastBox", "property": "active", "keys": [[0.3, False]]}]}]}]}}],
        [toast_box], ui=True), (0, 110), TOAST_SIZE, ui.B, ui.B)
    toast["components"].append({"type": "ToastMessage", "toastText": R(toast_text, "Text"),
                                "toastMsgAnimator": R(toast, "Animator")})

    c = ui.canvas("ContextualHelp", [plan, side, inference, toast], sorting=2)
    engine = {"type": "ContextualHelpSystem", "isStartBySSOAuth": start_by_sign_on, "mainTabs": list(tabs)}
    engine.update(extra or {})
    c["components"].append(engine)
    return c


def one_tab(plan_text, title, steps, **where):
    """The guidance windows of a lab whose steps are one tab (`title`'s): `steps` as tab() takes
    them, `where` the windows' places (hint_rect, plan_rect) where not their usual ones."""
    return windows(plan_text, tabs=[tab(title, steps)], **where)
