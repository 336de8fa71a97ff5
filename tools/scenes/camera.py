"""The lab camera (the kit's camera family): the main camera with its orbit controller, the pose
objects of the four views, the view switch (`ViewSwitch` / `CameraViews`, a module's
`CameraSwitch`) with its buttons, and the light over the bench."""
from .core import O, R, bind, call, find
from . import ui

VIEWS = ("Front", "Left", "Right", "Top")
BACKGROUND = [0.86, 0.89, 0.93, 1]
# The yellow outline a part the student may click is drawn with.
OUTLINE = {"type": "OutlineEffect", "lineColor0": [1, 0.85, 0.1, 1], "lineThickness": 2}
SUN, WARM_SUN = [1, 0.97, 0.92, 1], [1, 0.98, 0.94, 1]


def main(pos=None, rot=None, fov=60, comps=(), outline=False, background=BACKGROUND,
         clear="SolidColor", name="Main Camera", **camera):
    """The main camera: its Camera (a plain colour behind the bench), then `comps`, then the outline
    effect when the lab outlines its parts."""
    cam = {"type": "Camera", "fieldOfView": fov, "clearFlags": clear}
    if background is not None:
        cam["backgroundColor"] = list(background)
    cam.update(camera)
    return O(name, [cam] + list(comps) + ([dict(OUTLINE)] if outline else []), tag="MainCamera",
             pos=pos, rot=rot)


# The view buttons in a column at the right edge, the caption under them.
VIEW_RECTS = dict({"CamViewButtons": ((-24, 170), (170, 290), ui.RIGHT, ui.RIGHT),
                   "CamViewButtons/CameraViewCaption": ((0, 0), (170, 40), ui.B, ui.B)},
                  **{"CamViewButtons/%sViewButton" % v: ((0, -i * 60), (170, 52), ui.T, ui.T)
                     for i, v in enumerate(VIEWS)})


def poses(places, name="Cam%sPos"):
    """The pose objects of the views: view -> (position, rotation or None) gives view -> object."""
    return {v: O(name % v, pos=p, rot=r) for v, (p, r) in places.items()}


def view_buttons(caption="Front View", button=None, text=None, views=VIEWS, name="CamViewButtons", size=24):
    """The view buttons ("FrontViewButton" ...) and the caption naming the view (`size` points), in
    their holder."""
    button, text = button or ui.button, text or (lambda name, said: ui.text(name, said, size=size))
    buttons = {v: button(v + "ViewButton", v) for v in views}
    # The caption on a card of its own: it reads over whatever part of the bench lies behind it.
    kids = list(buttons.values()) + ([ui.paint(text("CameraViewCaption", caption), ui.PANEL)] if caption is not None
                                     else [])
    return O(name, [], kids, ui=True), buttons


def view_column(button=ui.button_at, text=ui.text_at, views=VIEWS, zoom_at=ui.FULL):
    """The view buttons in a column at the top right ("CameraButtons") and the zoom slider under
    them with its caption, in a holder placed by `zoom_at` ("ZoomPanel"); `button` and `text` make
    them as ui.button_at and ui.text_at do. Gives (the column, the buttons by view, the slider, the
    zoom's holder)."""
    buttons = {v: button(v + "ViewButton", v, ((0, -k * 62), (140, 54), ui.TL, ui.TL), size=22)
               for k, v in enumerate(views)}
    column = ui.group("CameraButtons", buttons.values(), ((-30, -110), (140, 240), ui.TR, ui.TR))
    # The slider's track a little thinner than the caption's card is tall, with a gap between them:
    # the handle stands out above the track, and a track right under the card put the handle's top
    # over the caption's letters. The handle's foot stays where it was, so that what labs lay under
    # the slider stays clear of it.
    zoom = ui.rect(ui.slider("ZoomSlider", 20, 120, 60, whole=True), (-30, -388), (140, 22), ui.TR, ui.TR)
    # The caption in the view buttons' letters at least, on a card of its own: in smaller letters
    # straight over the sky or the bench it was a grey smudge at 1366 x 768.
    caption = ui.paint(text("ZoomLabel", "Zoom", ((-30, -350), (140, 28), ui.TR, ui.TR), size=26), ui.PANEL)
    return column, buttons, zoom, ui.group("ZoomPanel", [caption, zoom], zoom_at)


def view_caption(y, said="Front View"):
    """The caption naming the view, on a card of its own under view_column()'s column, `y` down
    from the top right."""
    return ui.paint(ui.text_at("CameraViewCaption", said, ((-30, y), (140, 36), ui.TR, ui.TR), size=20), ui.PANEL)


def switch(holder, ns, poses_, buttons, cam, caption=None, speed=1, comp="CameraSwitch", **fields):
    """Puts the view switch on `holder`: the four poses and their buttons (each button glides the
    camera to its view), the caption it writes the view's name on, the main camera."""
    kind = ns + comp
    c = {"type": kind}
    c.update({"cam%sPos" % v: R(o) for v, o in poses_.items()})
    c.update({v.lower() + "Button": R(b, "Button") for v, b in buttons.items()})
    if caption is not None:
        c["cameraText"] = R(caption, "Text")
    c["mainCam"] = R(cam)
    if speed is not None:
        c["camMoveSpeed"] = speed
    c.update(fields)
    holder["components"].append(c)
    for v, b in buttons.items():
        bind(b, call(holder, kind, v + "View"))
    return holder


def pose_switch(holder, kind, poses_, buttons, cam, caption, seconds, cam_field="mainCam", **fields):
    """Puts the view switch (`kind`) of the labs that name each view's pose "cam<View>GO" on
    `holder`: the poses, the buttons ("<view>Button"), the caption it names the view on
    ("camViewText"), the main camera as `cam_field` and the seconds it glides ("camRotationSpeed"),
    `fields` more of its own. The front button calls "FrontCamera", the others "<View>View"."""
    c = {"type": kind, cam_field: R(cam), "camRotationSpeed": seconds, "camViewText": R(caption, "Text")}
    c.update({"cam%sGO" % v: R(p) for v, p in poses_.items()})
    c.update({v.lower() + "Button": R(b, "Button") for v, b in buttons.items()})
    c.update(fields)
    holder["components"].append(c)
    for v, b in buttons.items():
        bind(b, call(holder, kind, "FrontCamera" if v == "Front" else v + "View"))
    return holder


def orbit(ns, target_at, places, buttons, holder, zoom_slider, zoom_buttons=None, mouse=None, pose_name="Cam%sPos",
          fov=60, clear="SolidColor", on_zoom=None, cursor=False, **fields):
    """The lab's camera as most labs wire it: the main camera at the front view (`places`: view ->
    (position, rotation)) with its orbit controller ("MouseMovement") round a "Target" at
    `target_at`, zoomed by `zoom_slider` (and the (in, out) `zoom_buttons`, `mouse` more of its
    fields; the slider's change calls its `on_zoom` where given), and the view switch
    ("CameraSwitch", `fields` more of its own, the pointer guard after it where `cursor`) on the
    view buttons of `holder` with its caption (none without a `holder`); the pose objects are named
    by `pose_name`, `fov` the camera's field of view, `clear` what it draws behind the bench. Gives
    (camera, target, poses, switch)."""
    target = O("Target", pos=target_at)
    poses_ = poses(places, pose_name)
    orbiter = {"type": ns + "MouseMovement", "target": R(target), "cameraZoomInOutSlider": R(zoom_slider, "Slider")}
    if zoom_buttons:
        orbiter.update(cameraZoomInButton=R(zoom_buttons[0], "Button"), cameraZoomOutButton=R(zoom_buttons[1], "Button"))
    orbiter.update(mouse or {})
    cam = main(*places["Front"], fov=fov, outline=True, comps=[orbiter], clear=clear)
    views = switch(O("CameraSwitch"), ns, poses_, buttons, cam,
                   caption=None if holder is None else find(holder, "CameraViewCaption"), **fields)
    if cursor:
        views["components"].append({"type": ns + "MouseCursor"})
    if on_zoom:
        zoom_slider["components"][0]["onValueChanged"] = [call(cam, ns + "MouseMovement", on_zoom)]
    return cam, target, poses_, views


def sun(pos=(0, 5, 0), rot=(50, -30, 0), color=SUN, intensity=1.0, name="Directional Light"):
    """The directional light over the bench (a fill light, a day's or an eclipse's sun by its `name`)."""
    return O(name, [{"type": "Light", "lightType": "Directional", "intensity": intensity,
                                    "color": list(color)}], pos=pos, rot=rot)


def zoom_by(cam, ns, slider, zoom_in=None, zoom_out=None, arg=None,
            methods=("CameraZoomIn", "CameraZoomOut")):
    """Wires the zoom of `cam`'s orbit controller (the lab's "MouseMovement", prefix `ns`): the
    slider's change calls "SliderValueCameraChanged" (with `arg`, where the lab's method takes one),
    the + and - buttons (where given) their `methods`."""
    kind = ns + "MouseMovement"
    for button, method in ((zoom_in, methods[0]), (zoom_out, methods[1])):
        if button is not None:
            bind(button, call(cam, kind, method))
    slider["components"][0]["onValueChanged"] = [call(cam, kind, "SliderValueCameraChanged", arg)]
    return cam


class Corner:
    """A lab's own views and zoom at the screen's right, as the labs with a first-visit tour have
    them: a button a view ("<View>ViewButton", captioned `caption` % view) down the top right from
    `views_y`, the caption naming the view ("ViewCaption") at `caption_y` above them, the zoom
    slider (`zoom`: low, high, start) over its - and + at the bottom right from `zoom_y`; `size`
    the buttons' letters (the ui's usual without it). `rects` lays them out."""

    def __init__(self, views_y, caption_y, zoom_y, caption="%s view", zoom=(20, 120, 60),
                 size=None):
        letters = {"size": size} if size else {}
        self.buttons = [ui.button("%sViewButton" % v, caption % v, **letters) for v in VIEWS]
        self.caption = ui.text("ViewCaption", "Front View", 22)
        self.zoom = ui.slider("ZoomSlider", *zoom)
        self.zoom_in = ui.button("ZoomIn", "Zoom +", **letters)
        self.zoom_out = ui.button("ZoomOut", "Zoom -", **letters)
        TR, BR = ui.TR, ui.BR
        self.rects = {"ViewCaption": ((-30, caption_y), (260, 32), TR, TR),
                      "ZoomSlider": ((-40, zoom_y), (240, 26), BR, BR),
                      "ZoomOut": ((-160, zoom_y + 40), (120, 56), BR, BR),
                      "ZoomIn": ((-30, zoom_y + 40), (120, 56), BR, BR)}
        for i, b in enumerate(self.buttons):
            self.rects[b["name"]] = ((-30, views_y - 64 * i), (260, 56), TR, TR)

    def mouse(self, ns, cam, touch, buttons=("cameraZoomIn", "cameraZoomOut"), **fields):
        """The orbit controller ("MouseMovement", `fields` its own) and the cursor on `cam`, zoomed
        by the slider and by the - and + (its fields `buttons`), its touch hint `touch`."""
        kind = ns + "MouseMovement"
        cam["components"] += [
            dict({"type": kind, "cameraZoomInOutSlider": R(self.zoom, "Slider"),
                  buttons[0]: R(self.zoom_in, "Button"), buttons[1]: R(self.zoom_out, "Button"),
                  "mobileControlMessage": R(touch)}, **fields),
            {"type": ns + "MouseCursor"}]
        return zoom_by(cam, ns, self.zoom, self.zoom_in, self.zoom_out)

    def switch(self, kind, holder, poses_, cam, **fields):
        """The view switch (`kind`) on `holder`: each view's pose of `poses_` ("<view>CamGO") and
        button, the caption, the main camera, `fields` more of its own; each button calls
        "<View>CameraView"."""
        comp = {"type": kind, "mainCam": R(cam), "camViewText": R(self.caption, "Text")}
        for v, b in zip(VIEWS, self.buttons):
            comp.update({v.lower() + "CamGO": R(poses_[v]), v.lower() + "Button": R(b, "Button")})
            bind(b, call(holder, kind, "%sCameraView" % v))
        comp.update(fields)
        return comp


def plain(name, pos, rot, fov, background=BACKGROUND, active=True):
    """A camera of the bench's own (a car's riding with it, a graph's road) drawn on a plain `background`."""
    return O(name, [{"type": "Camera", "fieldOfView": fov, "clearFlags": "SolidColor",
                     "backgroundColor": list(background)}], pos=pos, rot=rot, active=active)


def stage(name, pos, rot, active=True, background=None):
    """A stage's own camera (a scene far from the lab's bench, seen by itself); `background` clears
    it to the stage's sky where no backdrop reaches."""
    cam = {"type": "Camera", "fieldOfView": 60, "depth": 1}
    if background:
        cam.update(clearFlags="SolidColor", backgroundColor=background)
    return O(name, [cam], pos=pos, rot=rot, active=active)
