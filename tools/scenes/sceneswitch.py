"""A button that opens another scene of its module's bundle (the module's `SceneSwitch`)."""
from .core import bind, call


def opens_scene(button, ns, scene):
    """`button` with the module's SceneSwitch (prefix `ns`) for `scene`, its click opening it."""
    button["components"].append({"type": ns + "SceneSwitch", "sceneName": scene})
    return bind(button, call(button, ns + "SceneSwitch", "OpenScene"))
