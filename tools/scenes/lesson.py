"""The start panel of a bench with an explainer video, the simulation and an assessment page (the
kit's lesson panel, experiments/kit/lesson): a canvas of its own drawn over the bench, with the
panel's three buttons, the video view with its progress bar and the assessment view, and the
lesson component and the progress bar on the objects the kit's classes read.
"""
from . import ui
from .core import O, R, call

DISABLED = [0.45, 0.45, 0.5, 1]


def canvas(lesson, panel_class, bar_class, title, video_name, video_title, assessment, length=120):
    """Fills `lesson` (an object) with the panel component `panel_class` and returns the canvas and
    the video player object. `bar_class` is the module's progress bar class."""
    def lc(m):
        return call(lesson, panel_class, m)

    def button(name, caption, m, size=22):
        b = ui.button(name, caption, calls=[lc(m)], size=size)
        b["components"][1]["colors"] = {"disabledColor": DISABLED}
        return b

    panel = ui.paint(O("ComponentPanel", [], [
        ui.text("ComponentTitle", title, 34), button("VideoButton", "Video", "VideoButtonClick", 26),
        button("SimulationButton", "Simulation", "SimulationButtonClick", 26),
        button("AssessmentButton", "Assessment", "AssesmentButtonClick", 26)], ui=True), [0.93, 0.95, 0.98, 1])
    video = O("VideoPlayer", [{"type": "VideoPlayer", "clip": {"name": video_name, "length": length, "frameRate": 30},
                               "playOnAwake": False}], active=False)
    fill = O("ProgressFill", [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0,
                               "color": ui.BLUE}], ui=True)
    seek = O("SeekHandle", [{"type": "Image", "color": ui.WHITE}], ui=True)
    track = ui.paint(O("ProgressTrack", [], [fill, seek], ui=True), ui.GREY)
    current, total = ui.text("CurrentTime", "00 : 00", 24, color=ui.WHITE), ui.text("TotalTime", "00 : 00", 24, color=ui.WHITE)
    video_panel = ui.paint(O("VideoPanel", [], [ui.text("VideoTitle", video_title, 28, color=ui.WHITE), track, current, total,
                                                button("VideoBackButton", "Back", "ExitVideoPlayMode")], ui=True,
                             active=False), [0.13, 0.19, 0.3, 1])
    message = ui.text("AssessmentText", "", 26)
    assessment_panel = ui.paint(O("AssessmentPanel", [], [message, button("AssessmentBackButton", "Back",
                                                                          "ExitAssesmentView")], ui=True, active=False),
                                ui.WHITE)
    # The panel and its two views cover the bench: a canvas of their own, drawn over it.
    c = ui.canvas("LessonCanvas", [panel, video_panel, assessment_panel], sorting=10)
    c["layer"] = 5
    T, B, C, L, BL = ui.T, ui.B, ui.C, ui.L, ui.BL
    ui.lay(c, {
        "ComponentPanel": ui.FULL,
        "ComponentPanel/ComponentTitle": ((0, 100), (740, 60), C, C),
        "ComponentPanel/VideoButton": ((-250, -40), (220, 80), C, C),
        "ComponentPanel/SimulationButton": ((0, -40), (220, 80), C, C),
        "ComponentPanel/AssessmentButton": ((250, -40), (220, 80), C, C),
        "VideoPanel": ((0, 0), (1400, 640), C, C),
        "VideoPanel/VideoTitle": ((0, -24), (1000, 50), T, T),
        "VideoPanel/ProgressTrack": ((0, 110), (900, 24), B, B),
        "VideoPanel/ProgressTrack/ProgressFill": ((0, 0), (0, 0), BL, BL, (1, 1)),
        "VideoPanel/ProgressTrack/SeekHandle": ((0, 0), (16, 32), L, C),
        "VideoPanel/CurrentTime": ((-380, 150), (160, 40), B, B),
        "VideoPanel/TotalTime": ((380, 150), (160, 40), B, B),
        "VideoPanel/VideoBackButton": ((0, 30), (200, 56), B, B),
        "AssessmentPanel": ((0, 0), (760, 300), C, C),
        "AssessmentPanel/AssessmentText": ((0, -40), (700, 100), T, T),
        "AssessmentPanel/AssessmentBackButton": ((0, 40), (200, 56), B, B),
    })
    lesson["components"] = [{"type": panel_class, "componentPanel": R(panel), "videoPanel": R(video_panel),
                             "assesmentPanel": R(assessment_panel), "videoPlay": R(video, "VideoPlayer"),
                             "assessmentMessage": R(message, "Text"), "assessmentUrl": assessment}]
    track["components"].append({"type": bar_class, "videoPlayer": R(video, "VideoPlayer"), "seekButton": R(seek, "Image"),
                                "currentTime": R(current, "Text"), "totalTime": R(total, "Text"),
                                "progress": R(fill, "Image")})
    return c, video, panel
