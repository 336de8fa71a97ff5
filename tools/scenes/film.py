"""A video's screen on a lab's canvas (the kit's `videoScript` playing a clip of the app's videos):
the player on its white raw image (white, so that the picture shows in its own colours; a raw
image's colour tints what it draws) and the words it writes when the clip is missing."""
from . import ui
from .core import R

SCREEN = [1, 1, 1, 1]


def screen(ns, name, clip, where, missing, active=True, kids=(), shows_itself=True, kind="videoScript", **fields):
    """The screen `name` placed by `where` (rect()'s arguments), playing `clip` round while it shows,
    its script the module's (`ns` its prefix) `kind` with `fields` more of its own: `missing` (a text,
    child 0) takes the notice of a missing clip, `kids` follow it. Where `shows_itself`, the script
    shows and hides its own screen; a screen that comes and goes with its panel leaves that to the panel."""
    v = ui.group(name, [missing] + list(kids), where, active, comps=[
        {"type": "RawImage", "color": list(SCREEN)}, {"type": "VideoPlayer", "source": "Url", "playOnAwake": False}])
    script = {"type": ns + kind, "videoName": clip}
    if shows_itself:
        script["videoImage"] = R(v)
    script["missingText"] = R(missing, "Text")
    v["components"].append(dict(script, **fields))
    return v
