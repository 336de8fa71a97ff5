"""The start panel of a bench with an explainer video, the simulation and an assessment page (the
kit's lesson panel, experiments/kit/lesson): the panel's three buttons, the video view with its
progress bar and the assessment view (`panels`, for a lab's own canvas, or `canvas`, on a canvas of
their own drawn over the bench), and the lesson component and the progress bar on the objects the
kit's classes read.
"""
from . import ui
from .core import O, R, call

DISABLED = [0.45, 0.45, 0.5, 1]
T, B, C, L, BL = ui.T, ui.B, ui.C, ui.L, ui.BL
# The panel's three buttons in a row under its title, the video view with its title, its progress
# bar and times over the back button, the assessment view's text over its back button.
RECTS = {
    "LessonBackdrop": ui.FULL,
    "ComponentPanel": ui.FULL,
    "ComponentPanel/ComponentTitle": ((0, 100), (740, 60), C, C),
    "ComponentPanel/VideoButton": ((-250, -40), (220, 80), C, C),
    "ComponentPanel/SimulationButton": ((0, -40), (220, 80), C, C),
    "ComponentPanel/AssessmentButton": ((250, -40), (220, 80), C, C),
    "VideoPanel": ((0, 0), (1400, 640), C, C),
    "VideoPanel/VideoTitle": ((0, -24), (1000, 50), T, T),
    "VideoPanel/VideoPlayer": ((0, 40), (640, 360), C, C),
    "VideoPanel/ProgressTrack": ((0, 110), (900, 24), B, B),
    "VideoPanel/ProgressTrack/ProgressFill": ((0, 0), (0, 0), BL, BL, (1, 1)),
    "VideoPanel/ProgressTrack/SeekHandle": ((0, 0), (16, 32), L, C),
    "VideoPanel/CurrentTime": ((-380, 150), (160, 40), B, B),
    "VideoPanel/TotalTime": ((380, 150), (160, 40), B, B),
    "VideoPanel/VideoBackButton": ((0, 30), (200, 56), B, B),
    "AssessmentPanel": ((0, 0), (760, 300), C, C),
    "AssessmentPanel/AssessmentText": ((0, -40), (700, 100), T, T),
    "AssessmentPanel/AssessmentBackButton": ((0, 40), (200, 56), B, B),
}


def panels(lesson, panel_class, bar_class, title, video_name, video_title, assessment, length=120,
           url_field="assessmentUrl", bar=None, seek=True, back=ui.BLUE, face=(0.93, 0.95, 0.98, 1), title_size=34,
           locked=DISABLED):
    """Fills `lesson` (an object) with the panel component `panel_class` and returns the start panel,
    the video view, the assessment view and the video player object. `bar_class` is the module's
    progress bar class, on the bar's track (or on `bar`), with a seek handle when `seek`; the
    assessment page's address goes in `url_field`; `back` colours the views' back buttons, `face` the
    start panel; a locked button takes `locked`."""
    def lc(m):
        return call(lesson, panel_class, m)

    def button(name, caption, m, size=22, color=ui.BLUE):
        b = ui.button(name, caption, calls=[lc(m)], size=size, color=color)
        if locked is not None:
            b["components"][1]["colors"] = {"disabledColor": list(locked)}
        return b

    panel = ui.paint(O("ComponentPanel", [], [
        ui.text("ComponentTitle", title, title_size), button("VideoButton", "Video", "VideoButtonClick", 26),
        button("SimulationButton", "Simulation", "SimulationButtonClick", 26),
        button("AssessmentButton", "Assessment", "AssesmentButtonClick", 26)], ui=True), list(face))
    # The video's screen on the video view: the player shows its frames on its own raw image (white,
    # so that the picture keeps its colours). The clip is the app's file "<video_name>.mp4"; where
    # the file is not, the scene's length stands in and the clock runs over an empty screen.
    video = O("VideoPlayer", [{"type": "RawImage", "color": ui.WHITE},
                              {"type": "VideoPlayer", "clip": {"asset": video_name + ".mp4", "length": length,
                                                               "frameRate": 30}, "playOnAwake": False}],
              ui=True, active=False)
    fill = O("ProgressFill", [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0,
                               "color": ui.BLUE}], ui=True)
    handle = O("SeekHandle", [{"type": "Image", "color": ui.WHITE}], ui=True) if seek else None
    track = ui.paint(O("ProgressTrack", [], [fill] + ([handle] if seek else []), ui=True), ui.GREY)
    current, total = ui.text("CurrentTime", "00 : 00", 24, color=ui.WHITE), ui.text("TotalTime", "00 : 00", 24, color=ui.WHITE)
    video_panel = ui.paint(O("VideoPanel", [], [ui.text("VideoTitle", video_title, 28, color=ui.WHITE), video, track,
                                                current, total,
                                                button("VideoBackButton", "Back", "ExitVideoPlayMode", color=back)], ui=True,
                             active=False), [0.13, 0.19, 0.3, 1])
    message = ui.text("AssessmentText", "", 26)
    assessment_panel = ui.paint(O("AssessmentPanel", [], [message, button("AssessmentBackButton", "Back",
                                                                          "ExitAssesmentView", color=back)],
                                  ui=True, active=False), ui.WHITE)
    lesson["components"] = [{"type": panel_class, "componentPanel": R(panel), "videoPanel": R(video_panel),
                             "assesmentPanel": R(assessment_panel), "videoPlay": R(video, "VideoPlayer"),
                             "assessmentMessage": R(message, "Text"), url_field: assessment}]
    progress = {"type": bar_class, "videoPlayer": R(video, "VideoPlayer")}
    if seek:
        progress["seekButton"] = R(handle, "Image")
    progress.update(currentTime=R(current, "Text"), totalTime=R(total, "Text"), progress=R(fill, "Image"))
    (bar or track)["components"].append(progress)
    return panel, video_panel, assessment_panel, video


def canvas(lesson, panel_class, bar_class, title, video_name, video_title, assessment, length=120):
    """The start panel and its two views (panels()) on a canvas of their own, drawn over the bench,
    with a backdrop over the whole screen under an open view (it hides the bench and takes the
    presses round the view); returns the canvas, the video player object and the start panel."""
    panel, video_panel, assessment_panel, video = panels(lesson, panel_class, bar_class, title, video_name,
                                                         video_title, assessment, length)
    backdrop = ui.paint(O("LessonBackdrop", [], ui=True, active=False), [0.06, 0.08, 0.12, 1])
    lesson["components"][0]["backdrop"] = R(backdrop)
    c = ui.canvas("LessonCanvas", [backdrop, panel, video_panel, assessment_panel], sorting=10)
    c["layer"] = 5
    ui.lay(c, RECTS)
    return c, video, panel
