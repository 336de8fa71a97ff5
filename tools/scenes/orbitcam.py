"""The orbit camera of the benches whose zoom slider sets its field of view (the view column's
slider, `camera.view_column`): the main camera at the front view, the lab's "MouseMovement" turning
it round a "Target", the slider's range and its call, and the views' pose objects."""
from . import camera
from .core import O, R, call


def orbit_camera(ns, target_at, places, zoom_slider, zoom, fov=50, before=(), init_pose=False, **mouse):
    """The main camera at the front view of `places` (view -> (position, rotation)) orbiting a
    "Target" at `target_at` by the lab's "MouseMovement" (`mouse` more of its fields, `before` the
    camera's components ahead of it, the front pose its starting place when `init_pose`), zoomed by
    `zoom_slider` over `zoom` (lowest, highest, starting field of view): (camera, target, poses)."""
    target = O("Target", pos=target_at)
    poses = camera.poses(places)
    orbit = {"type": ns + "MouseMovement", "target": R(target, "Transform"),
             "cameraZoomInOutSlider": R(zoom_slider, "Slider")}
    if init_pose:
        orbit["initTransform"] = R(poses["Front"])
    orbit.update(mouse)
    cam = camera.main(*places["Front"], fov=fov, comps=list(before) + [orbit])
    slider = zoom_slider["components"][-1]
    slider.update(minValue=zoom[0], maxValue=zoom[1], value=zoom[2])
    slider["onValueChanged"] = [call(cam, ns + "MouseMovement", "SliderValueCameraChanged", 0)]
    return cam, target, poses
