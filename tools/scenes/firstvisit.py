"""What the labs with a first-visit tour (`tour.first_visit`) share beyond its pieces: where its
button, its exit and its objective stand, and the fields its script reads of them and of the tour's
look."""
from .core import R
from . import ui

# The tour's button and its exit in one place at the top right; the objective over the middle.
RECTS = {"TourButton": ((-30, -30), (260, 64), ui.TR, ui.TR),
         "ExitTourButton": ((-30, -30), (260, 64), ui.TR, ui.TR),
         "ObjectivePanel": ((0, 300), (760, 200), ui.T, ui.C)}
# The look the script gives the tour's volume while the tour runs.
PROFILE = {"name": "Instruction",
           "settings": {"vignette.intensity": 0.4, "colorGrading.saturation": -30}}


def script_fields(pieces, post, banner="instructionImage"):
    """The tour script's fields for the `pieces` first_visit gave (its objective, button, exit and
    banner, the banner's field named `banner`) and for the tour's volume `post` (tour.look's)."""
    objective = pieces["objective"]
    return {"objectivePanel": R(objective), "objectiveTransform": R(objective, "RectTransform"),
            "instructionButton": R(pieces["button"], "Button"),
            "exitInstructionMode": R(pieces["exit"]),
            banner: R(pieces["banner"]), "postProcessing": R(post, "PostProcessVolume"),
            "instructionMode": PROFILE}
