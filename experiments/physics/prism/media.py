"""This module's videos for the demo content: the concept videos its bench opens. The content build
(tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's resources
folder."""
from demo_media import caption, clock, box, along, dotted


def glass_prism(cx=320, base=300, height=170, half=98):
    """A glass prism standing on its base, drawn as a stack of thin boxes narrowing to its apex."""
    rows = 34
    out = []
    for k in range(rows):
        y = base - (k + 1) * height / rows
        w = 2 * half * (1 - (k + 0.5) / rows)
        out.append(box(int(cx - w / 2), int(y), max(2, int(w)), int(height / rows) + 1, "0x9fd8ff@0.35"))
    return out


# Where the beam of the concept videos runs: from the torch, into the prism's first face, across it,
# out of the second face (the prism's apex at the top middle).
BEAM_IN, BEAM_FACE1, BEAM_FACE2 = (60, 250), (262, 210), (378, 212)


def refraction_concept():
    """A torch's beam meets a glass prism, bends towards the normal as it enters and away from it as it
    leaves: the three straight pieces of its path drawn as it travels."""
    out = [box(30, 238, 40, 24, "0x546e7a")] + glass_prism()
    path = [BEAM_IN, BEAM_FACE1, BEAM_FACE2, (600, 300)]
    out += dotted(path, "0xffe066@0.7", enable="gte(t,1.5)")
    out += [box(*along(path, 3.0, phase=0.5 * k), 9, 9, "0xffe066") for k in range(6)]
    out += dotted([(232, 160), (292, 262)], "0x7cd67c", step=12, enable="gte(t,3)")  # the first face's normal
    return out + [caption("Refraction: light bends as it enters and leaves the glass", 20, 22), clock()]


SPECTRUM = ["0x8f00ff", "0x4b0082", "0x0059ff", "0x00d91a", "0xffeb00", "0xff8000", "0xff0000"]


def dispersion_concept():
    """White light enters the prism and leaves it as seven colours fanning out, violet bent most."""
    out = [box(30, 238, 40, 24, "0x546e7a")] + glass_prism()
    white = [BEAM_IN, BEAM_FACE1]
    out += dotted(white, "0xffffff@0.8")
    out += [box(*along(white, 1.5, phase=0.3 * k), 9, 9, "0xffffff") for k in range(4)]
    for k, colour in enumerate(SPECTRUM):
        inside = (BEAM_FACE2[0], BEAM_FACE2[1] + 8 - 2 * k)
        end = (610, 330 - 14 * k)
        out += dotted([BEAM_FACE1, inside, end], colour, enable="gte(t,%.1f)" % (1.0 + 0.2 * k))
    return out + [caption("Dispersion: the prism splits white light into seven colours", 20, 22), clock()]


VIDEOS = {"RefractionVideo": (8, refraction_concept()), "DispersionVideo": (8, dispersion_concept())}
