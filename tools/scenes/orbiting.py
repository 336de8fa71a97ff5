"""The orbit camera's controller as most benches wire it: the lab's "MouseMovement" round its
target, zoomed by a slider, with the pointer guard after it."""
from .core import R, call


def zoom_orbit(cam, ns, target, zoom, on_zoom="SliderZoom", slider="cameraZoomInOutSlider",
               cursor=True, **fields):
    """`cam` with the lab's (prefix `ns`) orbit controller round `target` (`fields` more of its
    fields), zoomed by the slider `zoom` (named by the field `slider`) whose change calls `on_zoom`;
    the pointer guard ("MouseCursor") after it where `cursor`."""
    orbiter = {"type": ns + "MouseMovement", "target": R(target, "Transform"),
               slider: R(zoom, "Slider")}
    cam["components"].append(dict(orbiter, **fields))
    if cursor:
        cam["components"].append({"type": ns + "MouseCursor"})
    zoom["components"][0]["onValueChanged"] = [call(cam, ns + "MouseMovement", on_zoom)]
    return cam
