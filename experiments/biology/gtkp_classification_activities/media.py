"""This module's film for the demo content: a bean seed growing into a young plant, which its film
tab plays. The content build (tools/make-bundles/make_demo_media.py) reads it here and writes it to
the app's resources folder."""
from demo_media import GREEN, SKY, SOIL, box, caption, clock, note


def seed_to_plant():
    """A bean seed in the soil: its root grows down, then its shoot up out of the soil, then two
    leaves open and a third grows at the top. Each part shows from its moment on and the film starts
    again every 8 s."""
    things = [box(0, 0, 640, 200, SKY), box(0, 200, 640, 160, SOIL), box(300, 215, 40, 24, "0xd9b36c")]
    for k in range(8):  # the root, a segment a quarter second, from 0.5 s
        things.append(box(316, 239 + 12 * k, 8, 12, "0xf2e6c9", "gte(mod(t,8),%.2f)" % (0.5 + 0.25 * k)))
    for k in range(10):  # the shoot, from 2.5 s
        things.append(box(316, 203 - 12 * k, 8, 12, GREEN, "gte(mod(t,8),%.2f)" % (2.5 + 0.25 * k)))
    things += [box(270, 95, 46, 18, GREEN, "gte(mod(t,8),5.2)"), box(324, 95, 46, 18, GREEN, "gte(mod(t,8),5.4)"),
               box(306, 70, 28, 22, "0x66bb6a", "gte(mod(t,8),6.2)"),
               note("seed", 350, 222), note("root", 330, 300, colour="0xf2e6c9"),
               note("shoot", 330, 150, colour="0xc8e6c9")]
    # Two lines: on one the words ran past the film's 640 pixels at both edges.
    return things + [caption("A seed grows into a plant:", 12, 22),
                     caption("root first, then the shoot and leaves", 40, 20), clock()]


VIDEOS = {"SeedToPlant": (8, seed_to_plant())}
