"""The camera of a lab whose view buttons and zoom stand on a white card of their own at the top
right, so that their captions read over any bench or backdrop: the view buttons and the zoom slider
(camera.view_column's), the card under them ("CameraCard", with the buttons, and the zoom where
`zoom_on_card`, in "CameraControls"), the "Target" the camera orbits, the views' poses, the main
camera at the front view with its orbit ("MouseMovement", zoomed by the slider) and pointer guard
("MouseCursor"), and the view switch on the camera or on an object of its own named `switch`."""
import math

from . import camera, ui
from .core import O, R, call


class CameraCard:
    """`places` maps each view to its (position, rotation); `button` makes the view buttons as
    ui.button_at does; `background` is the camera's colour behind the bench; `zoom_fields` are more
    fields of the zoom's Slider."""

    def __init__(self, ns, places, target_at, button, background=camera.BACKGROUND, switch=None,
                 zoom_on_card=True, zoom_fields=None):
        self.column, self.view_buttons, self.zoom, self.zoom_panel = camera.view_column(button)
        card = ui.panel("CameraCard", [], ui.WHITE, where=((-20, -100), (160, 330), ui.TR, ui.TR))
        self.controls = ui.group("CameraControls", [card, self.column]
                                 + ([self.zoom_panel] if zoom_on_card else []))
        self.target = O("Target", pos=target_at)
        self.poses = camera.poses(places)
        # The orbit at the distance the front view stands from the target: at the camera's default
        # radius a drag threw the camera back (or in) from the bench.
        orbit = {"type": ns + "MouseMovement", "target": R(self.target),
                 "cameraZoomInOutSlider": R(self.zoom, "Slider"),
                 "distance": round(math.dist(places["Front"][0], target_at), 3)}
        self.camera = camera.main(*places["Front"], comps=[orbit, {"type": ns + "MouseCursor"}],
                                  background=background)
        self.switch = camera.switch(self.camera if switch is None else O(switch), ns, self.poses,
                                    self.view_buttons, self.camera)
        slider = self.zoom["components"][0]
        slider.update(zoom_fields or {})
        slider["onValueChanged"] = [call(self.camera, ns + "MouseMovement", "SliderZoom")]
