"""Particle emitters in the shape the window's `ParticleSystem` reads: a flame's flicker, smoke, a
spray, drops, bubbles, a gas's molecules."""


def particles(color=None, size=None, life=None, speed=None, rate=None, cone=None, emitting=True, **main):
    """A ParticleSystem component: particles of `color` and `size` living `life` seconds and leaving
    at `speed` (the main module's other settings, playOnAwake, loop, duration, gravityModifier, as
    `main`), `rate` of them a second, leaving a cone of (angle, radius) when `cone` is given. What is
    not given is left to the window's defaults; an emitter not `emitting` waits for its script to
    switch its emission on."""
    m = {}
    if size is not None:
        m["startSize"] = size
    if color is not None:
        m["startColor"] = list(color)
    if life is not None:
        m["startLifetime"] = life
    if speed is not None:
        m["startSpeed"] = speed
    m.update(main)
    c = {"type": "ParticleSystem", "main": m}
    if rate is not None:
        c["emission"] = {"rateOverTime": rate}
    if not emitting:
        c.setdefault("emission", {})["enabled"] = False
    if cone is not None:
        c["shape"] = {"angle": cone[0], "radius": cone[1]}
    return c
