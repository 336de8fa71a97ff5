"""Cranes of a building site: `tower_crane` (mast, jib, counterweight, cab and base, the trolley with
its wire and hook, and the clips that lift each load onto the platform), drawn in metres, its
mast's foot at the origin."""
from . import apparatus, kit
from .animators import state
from .curves import move, scale

YELLOW_CRANE = [0.95, 0.72, 0.1, 1]
CONCRETE = [0.72, 0.72, 0.7, 1]


def tower_crane(prefix, loads, hook_up, extra=()):
    """A tower crane on a building site: mast, jib and counterweight, the trolley with its wire and
    hook, and the loads it lifts (clickable parts under it). Each load's lift ("Lift" + its name) runs
    the trolley over it, lowers the hook, raises the load and sets it on the platform at its place
    there; "Default" puts every load back on the ground and the trolley at rest. `loads`: (part, its
    place on the ground, its place on the platform[, the path of the part under the crane, when it is
    not the part's name]); `hook_up` the hook's height at rest; `extra` more of the crane's children."""
    mast = [apparatus.rod(prefix + "Mast%d" % i, (x, 0, z), (x, 4.6, z), 0.05, YELLOW_CRANE)
            for i, (x, z) in enumerate([(-3.2, -0.3), (-3.2, 0.3), (-2.6, -0.3), (-2.6, 0.3)])]
    braces = [apparatus.rod(prefix + "Brace%d" % i, (-3.2, 0.5 + 0.9 * i, -0.3), (-2.6, 1.4 + 0.9 * i, -0.3), 0.025,
                            YELLOW_CRANE) for i in range(4)]
    jib = apparatus.rod(prefix + "Jib", (-4.2, 4.6, 0), (4.4, 4.6, 0), 0.08, YELLOW_CRANE)
    cab = apparatus.block(prefix + "Cab", (-2.9, 4.35, -0.45), (0.5, 0.4, 0.35), [0.9, 0.9, 0.85, 1])
    weight = apparatus.block(prefix + "Counterweight", (-3.9, 4.35, 0), (0.6, 0.4, 0.5), CONCRETE)
    base = apparatus.block(prefix + "CraneBase", (-2.9, 0.1, 0), (1.2, 0.2, 1.2), CONCRETE)
    wire = apparatus.rod(prefix + "Wire", (0, 0, 0), (0, -1, 0), 0.012, [0.2, 0.2, 0.22, 1])
    rest = 4.5 - hook_up
    wire_holder = apparatus.group(prefix + "WireLength", (0, 0, 0), [wire])
    wire_holder["transform"]["scale"] = [1, rest, 1]
    hook = apparatus.group(prefix + "Hook", (0, -rest, 0), [
        apparatus.block(prefix + "HookBlock", (0, 0, 0), (0.18, 0.22, 0.12), [0.3, 0.3, 0.32, 1]),
        apparatus.rod(prefix + "HookBar", (-0.4, -0.18, 0), (0.4, -0.18, 0), 0.02, [0.3, 0.3, 0.32, 1])])
    start_x = loads[0][1][0]
    trolley = apparatus.group(prefix + "Trolley", (start_x, 4.5, 0), [
        apparatus.block(prefix + "TrolleyBody", (0, 0.02, 0), (0.3, 0.12, 0.3), [0.3, 0.3, 0.32, 1]), wire_holder, hook])
    T, H, W = prefix + "Trolley", prefix + "Trolley/" + prefix + "Hook", prefix + "Trolley/" + prefix + "WireLength"
    loads = [l if len(l) == 4 else (*l, l[0]["name"]) for l in loads]
    back = [move(path, (0, tuple(g))) for o, g, _, path in loads]
    sts = [state("Default", 0.1, curves=[move(T, (0, (start_x, 4.5, 0))), move(H, (0, (0, -rest, 0))),
                                         scale(W, (0, (1, rest, 1)))] + back)]
    for o, g, p, path in loads:
        gx, gy, gz = g
        px, py, pz = p
        # The hook's bar rests on the load's top: at the ground, carried high, and set on the platform.
        down, high = 4.5 - (gy + 0.43), gy + 2.2
        carry, place = 4.5 - (high + 0.43), 4.5 - (py + 0.43)
        sts.append(state("Lift" + o["name"], 3.0, curves=[
            move(T, (0, (gx, 4.5, 0)), (1.2, (gx, 4.5, 0)), (2.4, (px, 4.5, 0)), (3.0, (px, 4.5, 0))),
            move(H, (0, (0, -rest, 0)), (0.6, (0, -down, 0)), (1.2, (0, -carry, 0)), (2.4, (0, -carry, 0)),
                 (3.0, (0, -place, 0))),
            scale(W, (0, (1, rest, 1)), (0.6, (1, down, 1)), (1.2, (1, carry, 1)), (2.4, (1, carry, 1)),
                  (3.0, (1, place, 1))),
            move(path, (0, tuple(g)), (0.6, tuple(g)), (1.2, (gx, high, gz)), (2.4, (px, high, pz)),
                 (3.0, tuple(p)))]))
    body = apparatus.group(prefix + "Crane", (0, 0, 0), mast + braces + [jib, cab, weight, base, trolley] +
                           ([o for o, _, _, path in loads if path == o["name"]] + list(extra)),
                           comps=[kit.anim(prefix + "Crane", sts, idle=False, default="Default")])
    return body
