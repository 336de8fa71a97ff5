"""The tab-holder frame (the kit's holders family): each tab's holder (`ExperimentHolder`, a module's
`ExperimentObject`) builds a fresh copy of its experiment's bench and screen panel from their
templates every time its tab is opened; the tabs (`TabMethods`) switch the holders; the
surroundings (`EnvironmentChangeController`) and the camera's places
(`CameraPositionChangeController`) are set per experiment."""
from .core import O, R, bind, call

VIEWS = ("Top", "Left", "Right", "Front")


def surroundings(ns, lab=(), sky=(), floor=()):
    """The surroundings a holder switches: the laboratory room's objects, the sky's, the floor's."""
    return O("Environment", [{"type": ns + "EnvironmentChangeController", "PhysicLab": [R(o) for o in lab],
                              "ChemistryLab": [], "Sky": [R(o) for o in sky], "cd": [R(o) for o in floor]}],
             list(lab) + list(sky) + list(floor))


def positions(ns, poses, target):
    """The camera's view poses and orbit target that a holder places for its experiment."""
    return O("CameraPositions", [dict({"type": ns + "CameraPositionChangeController",
                                       "Target": R(target, "Transform")},
                                      **{v: R(poses[v], "Transform") for v in VIEWS})])


def holder(ns, name, template, ui_template, ui_holder, environment, positions_, places, target, active=False,
           **fields):
    """A tab's holder: the bench and screen templates it copies (the screen's copy under
    `ui_holder`), the view places (view -> position) and orbit target it sets."""
    c = {"type": ns + "ExperimentObject", "ExperimentTemplate": R(template), "ExperimentUITemplate": R(ui_template),
         "ExperimentUIDuplicate": R(ui_holder),
         "environmentChange": R(environment, ns + "EnvironmentChangeController"),
         "cameraPositionChangeController": R(positions_, ns + "CameraPositionChangeController"),
         "Target": list(target)}
    c.update({v: list(places[v]) for v in VIEWS})
    c.update(fields)
    return O(name, [c], active=active)


def experiments(ns, tabs, holders_, calls=()):
    """The holders under "Experiments" with the tab switch; each tab (its name that of its holder)
    opens its holder, then makes the calls `calls(experiments, tab)` gives."""
    o = O("Experiments", [{"type": ns + "TabMethods", "TabObjects": [R(t) for t in tabs], "SubTabObjects": [],
                           "ExperimentObject": [R(h) for h in holders_], "ExperimentUI": []}], list(holders_))
    for tab in tabs:
        bind(tab, call(o, ns + "TabMethods", "SetTabon", R(tab)), call(o, ns + "TabMethods", "SetExperimentobjectOn", R(tab)),
             *(calls(o, tab) if calls else ()))
    return o
