"""The toolkit the modules' videos and sounds are made with (each module's own are in its folder's
media.py; tools/make-bundles/make_demo_media.py gathers and writes them). The videos are animated
diagrams drawn by the ffmpeg tool's filters, boxes and captions moved by expressions of the time,
encoded as H.264 at 640 x 360; the sounds are synthesised samples written as WAV files. Every run
makes the same bytes.

A drawing is a list of items: a filter string (`caption`, `note`, `clock`) or a `box`, whose x and
y may be expressions of t (seconds) and whose `enable` says when it shows. The labs' shared sounds
(a click, a bell, bubbling, a train, a splash, a clink, an anvil, a crack, a pop, a crash) are made
here, in `shared_sounds`, since many modules play them by name.
"""
import functools
import math
import os
import random
import struct
import subprocess
import wave



FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SIZE = (640, 360)
RATE = 25
SOUND_RATE = 22050

# The palette the videos share.
SKY = "0x1d2b3c"
SKIN = "0xe0ac85"
FLAME = "0xff8c1a"
FLAME_CORE = "0xffe066"
ICE = "0xbfe8ff"
NERVE = "0xffd24d"
GREEN = "0x4caf50"
SOIL = "0x7a5230"
WATER = "0x3d8bfd"


def caption(text, y=24, size=26, enable=None):
    text = text.replace("'", "\u2019").replace(":", "\\:")
    out = "drawtext=fontfile=%s:text='%s':fontcolor=white:fontsize=%d:x=(w-text_w)/2:y=%d" % (FONT, text, size, y)
    return out + (":enable='%s'" % enable if enable else "")


def note(text, x, y, size=16, colour="0xdfe6ee"):
    """A small still text with its top-left corner at x, y."""
    text = text.replace("'", "\u2019").replace(":", "\\:")
    return "drawtext=fontfile=%s:text='%s':fontcolor=%s:fontsize=%d:x=%d:y=%d" % (FONT, text, colour, size, x, y)


def clock(size=18):
    """The clip's own clock in the corner, so a still of it tells when it was taken (`size` larger
    for a clip a lab shows small)."""
    return ("drawtext=fontfile=%s:text='%%{pts\\:hms}':fontcolor=0xc8d2dc:fontsize=%d:x=w-text_w-12:y=h-%d"
            % (FONT, size, size + 12))


def box(x, y, w, h, colour, enable=None):
    """A filled box of w x h pixels; x and y may be expressions of t (seconds), and `enable` says
    when it shows."""
    return ("box", str(x), str(y), int(w), int(h), colour, enable)


def moving(b):
    return "t" in b[1] or "t" in b[2]


def ramp(t0, t1):
    """0 before t0, 1 after t1, straight between: the shape of every movement here."""
    return "clip((t-%s)/%s,0,1)" % (t0, t1 - t0)


def along(points, period, phase=0.0):
    """x and y expressions moving a box through `points` (straight between them) once every
    `period` seconds, starting `phase` seconds late."""
    p = "mod(t+%s,%s)/%s" % (period - phase, period, period)
    n = len(points) - 1

    def coord(i):
        expr = str(points[-1][i])
        for k in range(n - 1, -1, -1):
            a, b = points[k][i], points[k + 1][i]
            expr = "if(lt(%s,%s),%s+(%s)*(%s-%s)*%s,%s)" % (p, (k + 1) / n, a, b - a, p, k / n, n, expr)
        return expr
    return coord(0), coord(1)


def dotted(points, colour, step=9, enable=None):
    """A still path of small dots through `points`."""
    out = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = max(1, int(math.hypot(bx - ax, by - ay) / step))
        out += [box(int(ax + (bx - ax) * k / n) - 2, int(ay + (by - ay) * k / n) - 2, 5, 5, colour, enable)
                for k in range(n)]
    return out


def filter_graph(seconds, drawing):
    """The ffmpeg filter graph that draws a video: its filters over a plain background."""
    w, h = SIZE
    # Still boxes and texts are drawn onto the picture; a moving box is a plain picture of its own
    # laid over it at a place that the overlay works out anew for each frame.
    chain = ["color=c=%s:s=%dx%d:r=%d:d=%s" % (SKY, w, h, RATE, seconds)]
    graph, label, n = [], None, 0
    for item in drawing:
        if isinstance(item, tuple) and moving(item):
            _, x, y, bw, bh, colour, enable = item
            graph.append(",".join(chain) + "[v%d]" % n)
            graph.append("color=c=%s:s=%dx%d:r=%d:d=%s[b%d]" % (colour, bw, bh, RATE, seconds, n))
            chain = ["[v%d][b%d]overlay=x='%s':y='%s'%s" % (n, n, x, y, ":enable='%s'" % enable if enable else "")]
            n += 1
        elif isinstance(item, tuple):
            _, x, y, bw, bh, colour, enable = item
            chain.append("drawbox=x=%s:y=%s:w=%d:h=%d:color=%s:t=fill%s" % (
                x, y, bw, bh, colour, ":enable='%s'" % enable if enable else ""))
        else:
            chain.append(item)
    chain.append("format=yuv420p")
    graph.append(",".join(chain))
    return ";".join(graph)


def frame_at(seconds, drawing, t):
    """The picture a video shows at `t` seconds, drawn by its filters without encoding: rows of
    (r, g, b) pixels, SIZE big."""
    w, h = SIZE
    cmd = ["ffmpeg", "-v", "error", "-nostdin", "-f", "lavfi", "-i", filter_graph(seconds, drawing), "-ss",
           str(t), "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"]
    run = subprocess.run(cmd, capture_output=True)
    if run.returncode != 0 or len(run.stdout) != w * h * 3:
        raise SystemExit("ffmpeg could not draw the frame at %s s:\n%s" % (t, run.stderr.decode(errors="replace")))
    data = run.stdout
    return [[tuple(data[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def make_video(path, seconds, drawing):
    """Encodes one video: its filters over a plain background, one thread so the bytes are the same
    every run."""
    part = path + ".part.mp4"
    cmd = ["ffmpeg", "-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", filter_graph(seconds, drawing), "-c:v",
           "libx264", "-preset", "medium", "-crf", "30", "-threads", "1", "-x264-params", "threads=1", "-g", str(RATE),
           "-movflags", "+faststart", "-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1", part]
    run = subprocess.run(cmd, capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit("ffmpeg failed for %s:\n%s" % (os.path.basename(path), run.stderr))
    os.replace(part, path)


# --- sounds -----------------------------------------------------------------------------------------


def envelope(t, attack, decay):
    return min(1.0, t / attack) * math.exp(-t / decay) if attack > 0 else math.exp(-t / decay)


def click(rng, n=SOUND_RATE // 5):
    return [envelope(i / SOUND_RATE, 0.0005, 0.008) * rng.uniform(-1, 1) * 0.9 for i in range(n)]


def bell(seconds=2.5):
    # A struck bell: a few inharmonic partials, each dying away at its own rate.
    partials = [(523.25, 1.0, 1.2), (1046.5, 0.5, 0.8), (1381.0, 0.35, 0.5), (1880.0, 0.2, 0.35), (2570, 0.12, 0.2)]
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        out.append(0.45 * sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in partials))
    return out


def bubbling(rng, seconds=3.0):
    # Bubbles: short rising chirps at random moments.
    out = [0.0] * int(seconds * SOUND_RATE)
    t = 0.0
    while t < seconds - 0.1:
        start = int(t * SOUND_RATE)
        f0 = rng.uniform(300, 900)
        for i in range(int(0.06 * SOUND_RATE)):
            tt = i / SOUND_RATE
            if start + i < len(out):
                out[start + i] += 0.5 * math.exp(-tt / 0.02) * math.sin(2 * math.pi * (f0 + 4000 * tt) * tt)
        t += rng.uniform(0.04, 0.22)
    return out


def train(rng, seconds=4.0):
    # Wheels over the rail joints: pairs of clicks on a rumble.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        out.append(0.12 * math.sin(2 * math.pi * 55 * t) + 0.05 * rng.uniform(-1, 1))
    for beat in range(int(seconds / 0.5)):
        for off in (0.0, 0.12):
            start = int((beat * 0.5 + off) * SOUND_RATE)
            for k, v in enumerate(click(rng, SOUND_RATE // 20)):
                if start + k < len(out):
                    out[start + k] += 0.6 * v
    return out


def splash(rng, seconds=1.2):
    out = []
    low = 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        low += 0.25 * (rng.uniform(-1, 1) - low)  # noise, softened
        out.append(0.8 * envelope(t, 0.01, 0.25) * low * 3)
    return out


def clink(rng, seconds=0.6):
    # An ice cube dropped into a glass beaker: a few bright, quickly damped knocks of glass.
    out = [0.0] * int(seconds * SOUND_RATE)
    for hit, level in ((0.0, 1.0), (0.09, 0.45), (0.16, 0.2)):
        start = int(hit * SOUND_RATE)
        partials = [(rng.uniform(2900, 3300), 1.0), (rng.uniform(4700, 5200), 0.5), (rng.uniform(7100, 7600), 0.25)]
        for i in range(int(0.25 * SOUND_RATE)):
            t = i / SOUND_RATE
            if start + i < len(out):
                out[start + i] += 0.4 * level * math.exp(-t / 0.035) * sum(
                    a * math.sin(2 * math.pi * f * t) for f, a in partials)
    return out


def anvil(rng, seconds=0.7):
    # A hammer striking a metal block on an anvil: a hard knock, then the steel ringing high and dying fast.
    partials = [(rng.uniform(1850, 1950), 1.0, 0.16), (rng.uniform(3050, 3200), 0.6, 0.1),
                (rng.uniform(4700, 4900), 0.35, 0.06), (rng.uniform(720, 760), 0.4, 0.22)]
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        knock = envelope(t, 0.0003, 0.004) * rng.uniform(-1, 1)
        out.append(0.35 * sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in partials) + 0.6 * knock)
    return out


def crack(rng, seconds=0.5):
    # Wood or coal split by the blow: a dull thud under a few sharp snaps of noise.
    out = [0.0] * int(seconds * SOUND_RATE)
    for i in range(len(out)):
        t = i / SOUND_RATE
        out[i] = 0.5 * math.exp(-t / 0.05) * math.sin(2 * math.pi * 90 * t)
    for hit, level in ((0.0, 1.0), (0.03, 0.6), (0.07, 0.4), (0.12, 0.25)):
        start = int(hit * SOUND_RATE)
        for k in range(int(0.05 * SOUND_RATE)):
            if start + k < len(out):
                out[start + k] += 0.55 * level * envelope(k / SOUND_RATE, 0.0002, 0.006) * rng.uniform(-1, 1)
    return out


def pop(rng, seconds=0.4):
    # Hydrogen burning at a flame's touch: one short pop, a low burst with a crack of noise on top.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        body = math.exp(-t / 0.03) * math.sin(2 * math.pi * (160 - 200 * t) * t)
        out.append(0.8 * body + 0.5 * envelope(t, 0.0005, 0.01) * rng.uniform(-1, 1))
    return out


def crash(rng, seconds=0.9):
    # Two cars colliding: a low thump of the bodies, a burst of crumpling noise, sheet metal ringing.
    partials = [(rng.uniform(420, 460), 0.5, 0.25), (rng.uniform(1150, 1250), 0.35, 0.15), (rng.uniform(2300, 2500), 0.2, 0.08)]
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        thump = math.exp(-t / 0.06) * math.sin(2 * math.pi * (70 - 30 * t) * t)
        crumple = envelope(t, 0.001, 0.12) * rng.uniform(-1, 1)
        ring = sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in partials)
        out.append(0.55 * thump + 0.45 * crumple + 0.25 * ring)
    return out


def farmyard(rng, seconds=6.0):
    # A farm in the open, to loop: a soft breeze, and birds chirping now and then over it (each chirp
    # a quick rising whistle, two or three together). The breeze's level is the same at both ends.
    n, m = int(seconds * SOUND_RATE), SOUND_RATE // 4
    out = []
    low = 0.0
    for i in range(n + m):
        t = i / SOUND_RATE
        low += 0.02 * (rng.uniform(-1, 1) - low)  # noise, softened to a breeze
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * t / seconds)
        out.append(0.9 * swell * low)
    # The breeze past the end fades into its beginning, so the loop has no seam.
    for i in range(m):
        out[i] = out[i] * i / m + out[n + i] * (1 - i / m)
    del out[n:]
    t = 0.3
    while t < seconds - 0.5:
        f0 = rng.uniform(2600, 3600)
        for k in range(rng.choice((2, 3))):
            start = int((t + 0.11 * k) * SOUND_RATE)
            for i in range(int(0.08 * SOUND_RATE)):
                tt = i / SOUND_RATE
                if start + i < n:
                    rise = f0 + 9000 * tt
                    out[start + i] += 0.18 * math.sin(math.pi * tt / 0.08) * math.sin(2 * math.pi * rise * tt)
        t += rng.uniform(0.7, 1.6)
    return out


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    part = path + ".part"
    with wave.open(part, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SOUND_RATE)
        w.writeframes(frames)
    os.replace(part, path)


@functools.lru_cache(maxsize=None)  # made once a process: gathering asks for their names
def shared_sounds():
    rng = random.Random(7)  # the same sounds every run
    return {"click": click(rng), "bell": bell(), "bubbling": bubbling(rng), "train": train(rng),
            "splash": splash(rng), "clink": clink(rng), "anvil": anvil(rng), "crack": crack(rng), "pop": pop(rng),
            "crash": crash(rng), "farmyard": farmyard(rng)}
