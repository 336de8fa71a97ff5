"""The atom model family's templates (`experiments/kit/atoms`): a nucleus that packs itself with
proton and neutron balls, shells as rings of points with their electrons, the label over the
nucleus. A lab passes its own names for the classes it binds (its `AtomicStructureScript`,
`OrbitManager` and nucleus class); the shapes and the child order are the family's."""
from . import apparatus
from .core import O, R
from .labels import text3d

PROTON = [0.86, 0.2, 0.18, 1]
NEUTRON = [0.62, 0.64, 0.7, 1]
ELECTRON = [0.2, 0.45, 0.95, 1]
RING = [0.85, 0.88, 0.95, 1]
WHITE = [1, 1, 1, 1]


def nucleons(name="Nucleons"):
    """The two ball templates a nucleus copies (hidden, under one holder): [0] proton, [1] neutron."""
    proton = apparatus.prop("Proton", "sphere", (0, 0, 0), (1, 1, 1), PROTON, active=False)
    neutron = apparatus.prop("Neutron", "sphere", (0, 0, 0), (1, 1, 1), NEUTRON, active=False)
    return O(name, [], [proton, neutron], active=False)


def electron(name="Electron", size=0.06, label="e-", label_size=0.025, comps=(), active=False):
    """An electron: a small blue ball whose child 0 is its label, hidden until the lab shows it."""
    tag = text3d("Label", label, (0, 0.9, 0), label_size / size, WHITE, font=48, active=False)
    e = apparatus.prop(name, "sphere", (0, 0, 0), (size, size, size), ELECTRON, active=active)
    e["components"] += list(comps)
    e["children"].append(tag)
    return e


def shell(name, radius, electron_template, shell_type, plane=0, electrons=0, width=0.008, scale=0,
          active=False):
    """One ring: the line the lab's shell class draws (`shell_type`, on the family's `ElectronShell`),
    its radius in the atom's units, lying in x-z (`plane` 0) or x-y (1)."""
    line = {"type": "LineRenderer", "startWidth": width, "endWidth": width, "startColor": RING, "endColor": RING,
            "useWorldSpace": False, "loop": True, "positions": []}
    comp = {"type": shell_type, "NumberOfSphere": electrons, "xradius": radius, "yradius": radius, "plane": plane,
            "electron": R(electron_template), "electronScale": scale}
    return O(name, [line, comp], active=active, pos=(0, 0, 0))


def atom(name, atom_type, shell_type, nucleus_type, templates, symbol="", radii=(0.42, 0.62, 0.82),
         ring_names=None, nucleus_size=0.3, colour=(0.9, 0.75, 0.2, 1), plane=0, protons=1, neutrons=0,
         sphere_size=0.0, electron_template=None, electron_scale=0, label_size=0.05, extra=(), active=False):
    """An atom template in the family's child order: [0] the nucleus (a sphere in the element's colour
    packed with nucleons; its child 0 the nucleon holder, child 1 the label), [1..] the rings, then the
    cloud sphere (child 4 with three rings; hidden at size 0). `templates` is `nucleons()`."""
    p_t, n_t = templates["children"]
    holder = O("Nucleons", [{"type": nucleus_type, "protons": protons, "neutrons": neutrons, "proton": R(p_t),
                              "neutron": R(n_t), "radius": 0.5}], pos=(0, 0, 0))
    label = text3d("Label", symbol, (0, 0.9, 0), label_size / nucleus_size, WHITE, font=48)
    nucleus = apparatus.prop("Nucleus", "sphere", (0, 0, 0), (nucleus_size,) * 3, list(colour))
    nucleus["children"] += [holder, label]
    names = ring_names or ["orbit%d" % (i + 1) for i in range(len(radii))]
    rings = [shell(n, r, electron_template, shell_type, plane, scale=electron_scale) for n, r in zip(names, radii)]
    cloud = apparatus.prop("Cloud", "sphere", (0, 0, 0), (sphere_size,) * 3, [0.6, 0.75, 1, 0.15],
                           active=sphere_size > 0)
    comp = {"type": atom_type, "parentorbit": [R(r) for r in rings], "numberOfOrbit": len(rings),
            "orbitElectrons": [0] * len(rings), "textProName": R(label), "ringAxis": plane}
    comp.update(dict(extra))
    return O(name, [comp], [nucleus] + rings + [cloud], active=active, pos=(0, 0, 0))
