"""A playground: `child` (a child rider, standing or seated, its parts facing -z) and
`merry_go_round` (the platform's deck in painted sectors, its seats and handle bars, the ring of
poles at its edge, the hub and the steering wheel), in metres."""
import math

from . import apparatus

STEEL, YELLOW, BLUE = [0.6, 0.62, 0.66, 1], [0.98, 0.8, 0.2, 1], [0.2, 0.42, 0.85, 1]
SKIN, SHIRT, TROUSERS = [0.93, 0.75, 0.6, 1], [0.95, 0.45, 0.1, 1], [0.2, 0.25, 0.45, 1]


def child(name, seated):
    """A child rider: legs, body, arms and head, its feet (standing) or seat (seated) at its origin,
    facing along -z (the way a platform carries it). Gives its parts."""
    lift = 0.12 if seated else 0.62  # the hips: on the thighs, or on the legs
    parts = [apparatus.prop(name + "Body", "capsule", (0, lift + 0.3, 0), (0.34, 0.3, 0.24), SHIRT),
             apparatus.prop(name + "Head", "sphere", (0, lift + 0.73, 0), (0.26, 0.26, 0.26), SKIN)]
    for side, x in (("L", -0.1), ("R", 0.1)):
        if seated:
            parts += [apparatus.prop(name + "Thigh" + side, "cube", (x, 0.06, -0.12), (0.12, 0.12, 0.34), TROUSERS),
                      apparatus.prop(name + "Shin" + side, "cube", (x, -0.11, -0.3), (0.11, 0.34, 0.11), TROUSERS)]
        else:
            parts.append(apparatus.prop(name + "Leg" + side, "cube", (x, 0.31, 0), (0.12, 0.62, 0.14), TROUSERS))
        parts.append(apparatus.prop(name + "Arm" + side, "cube", (x * 2, lift + 0.4, -0.12), (0.08, 0.08, 0.32),
                                    SHIRT))
    return parts


def merry_go_round(radius, half_thick, radii):
    """A merry-go-round's parts in its platform's frame (the deck's middle at its origin): the deck
    (`radius`, `half_thick` half its thickness) painted in sectors by stripes so that its turning
    shows, a seat and a handle bar at each of `radii`, a ring of poles at the edge, the hub and the
    steering wheel. Gives (deck, stripes, seats, bars, poles, hub, wheel)."""
    top = half_thick
    deck = apparatus.prop("Deck", "cylinder", (0, 0, 0), (2 * radius, half_thick, 2 * radius), [0.9, 0.3, 0.2, 1])
    deck["components"].append(apparatus.box_collider((1, 2, 1)))
    stripes = [apparatus.prop("Stripe%d" % k, "cube", (radius / 2 * math.cos(math.radians(a)), top + 0.005,
                                                       radius / 2 * math.sin(math.radians(a))),
                              (radius - 0.3, 0.01, 0.5), YELLOW if k % 2 else [0.98, 0.98, 0.95, 1], (0, -a, 0))
               for k, a in enumerate(range(0, 360, 60))]
    seats, bars = [], []
    for i, r in enumerate(radii):
        seats.append(apparatus.prop("Seat%d" % i, "cube", (r, top + 0.15, 0), (0.5, 0.3, 0.5), BLUE))
        seats.append(apparatus.prop("SeatBack%d" % i, "cube", (r, top + 0.55, 0.24), (0.5, 0.5, 0.06), BLUE))
        bars.append(apparatus.rod("HandlePost%d" % i, (r, top, -0.62), (r, top + 0.85, -0.62), 0.035, STEEL))
        bars.append(apparatus.rod("HandleBar%d" % i, (r - 0.3, top + 0.85, -0.62), (r + 0.3, top + 0.85, -0.62),
                                  0.035, STEEL))
    poles = [apparatus.rod("EdgePole%d" % k, ((radius - 0.15) * math.cos(math.radians(a)), top,
                                              (radius - 0.15) * math.sin(math.radians(a))),
                           ((radius - 0.15) * math.cos(math.radians(a)), top + 0.9,
                            (radius - 0.15) * math.sin(math.radians(a))), 0.04, STEEL)
             for k, a in enumerate(range(30, 360, 60))]
    hub = apparatus.prop("Hub", "cylinder", (0, top + 0.5, 0), (0.7, 0.5, 0.7), YELLOW)
    wheel = apparatus.prop("SteeringWheel", "cylinder", (0, top + 1.05, 0), (1.2, 0.04, 1.2), STEEL)
    return deck, stripes, seats, bars, poles, hub, wheel
