#!/usr/bin/env python3
"""Writes emiAndgenerators.json, the induction lab of module emiAndgenerators, on the scene library's
induction benches (tools/scenes/induction.py): a coil wired to a galvanometer with a bar magnet on a
track, a copper rod moved through the gap of a magnet, and the AC and DC generators (a coil ABCD turning
between magnet poles, with slip rings or a split ring); on screen the choice of activity and bench, each
bench's controls, pause, slow motion, reset, labels, field lines, the views, the guided tour's cards and
the guidance. This file holds only the lab's data. The content build runs it.
"""
from scenes import induction, out_path, write_json

# The tour's cards: (hint field, text), in the tour's order.
HINTS = [
    ("leftClickI", "Look at the bench from the side: press Left."),
    ("frontClickI", "Now back to the front: press Front."),
    ("camZoomClickI", "Zoom in with the mouse wheel to see the coil closely."),
    ("camOrbitClickI", "Drag on the bench to look round it, then let go."),
    ("labelShowI", "Name the parts: press Show Labels."),
    ("labelHideI", "Now hide the labels again: press Hide Labels."),
    ("insertClyI", "Put the soft-iron cylinder into the coil: press Insert Cylinder."),
    ("lowSpeedCoilI", "Move the magnet slowly towards the coil: press Slow under Magnet, or drag it slowly."),
    ("deflectionCoilI", "Watch the galvanometer: its needle swings while the magnet, the coil or the rod moves."),
    ("highSpeedCoilI", "Now move the magnet fast: press Fast under Magnet, or drag it back quickly. The needle swings "
                       "further."),
    ("cktCoilUnlockI", "Let the coil move instead of the magnet: press Movement Lock under Coil."),
    ("rotateMagnetI", "Turn the magnet round: press Turn Magnet."),
    ("increaseMagnetCoilI", "Use the bigger magnet: press Increase Magnet Size."),
    ("increaseTurnsI", "Give the coil more turns: press Increase Turns."),
    ("hideFluxI", "Hide the field lines: press Hide beside Field lines."),
    ("mediumSpeedCktI", "Move the coil towards the magnet: press Medium under Coil."),
    ("clickWireI", "Next, a rod moving in a field: press Moving rod."),
    ("arrowDownI", "Move the rod down through the field: press Down."),
    ("arrowBackI", "Move the rod back, along its length: press Back."),
    ("increseMagnetWireI", "No field lines cut, no current. Use the bigger magnet: press Increase Magnet Size."),
    ("swapPolarityI", "Reverse the magnet's poles: press Reverse Magnet."),
    ("mediumSpeedWireI", "Choose Medium speed for the rod."),
    ("arrowUpI", "Move the rod up through the field: press Up."),
    ("deflectionWireI", "Watch the needle while the rod crosses the field."),
    ("clickGeneratorI", "Now the generators: press Generators."),
    ("acdcSameInstI", "The AC and the DC generator work alike; the tour shows the AC one."),
    ("clickACGeneratorI", "Choose the AC generator."),
    ("increaseMagnetSizeACI", "Use the bigger magnet: press Increase Magnet Size."),
    ("swapPolarityACI", "Reverse the magnet: press Reverse Magnet."),
    ("axelClickI", "Set the coil turning: press Turn the coil."),
    ("deflectionACI", "Each half turn the needle swings the other way: an alternating current."),
    ("instructionDoneI", "Well done: moving a magnet, a coil or a rod in a field induces a current, and a turning "
                         "coil makes a generator."),
]

# The guidance steps, numbered from 0 in this order (the benches report and jump to these numbers).
STEPS = [
    ("HideFieldLines", "Hide the field lines to see the coil and the magnet."),
    ("InsertCylinder", "Put the soft-iron cylinder into the coil."),
    ("MagnetTowards", "Move the magnet towards the coil at any speed: drag it, or press a speed under Magnet."),
    ("NeedleTowards", "Watch the needle swing while the magnet comes closer."),
    ("NeedleCylinder", "The needle swings whether or not the cylinder is in."),
    ("MagnetAway", "Now move the magnet away from the coil: drag it back, or press a speed."),
    ("NeedleAway", "The needle swings the other way as the magnet leaves."),
    ("TurnMagnet", "Turn the magnet round and try again."),
    ("MagnetSize", "Change the magnet's size."),
    ("Turns", "Change the number of turns of the coil."),
    ("MovementLock", "Lock the magnet and let the coil move."),
    ("CoilMoves", "Move the coil towards the magnet."),
    ("CoilCompare", "A moving coil and a moving magnet deflect the needle alike."),
    ("RodSpeed", "Choose a speed for the rod."),
    ("RodDown", "Move the rod down through the field."),
    ("RodUp", "Move the rod up through the field."),
    ("RodMagnetSize", "Use the bigger magnet."),
    ("RodReverse", "Reverse the magnet's poles."),
    ("RodBack", "Move the rod back along its length."),
    ("RodNoCurrent", "A rod moving along its length cuts no field lines: no current."),
    ("ACTurn", "Set the AC generator's coil turning."),
    ("ACColour", "Colour mode shows the coil's two sides apart."),
    ("ACReverse", "Reverse the magnet."),
    ("ACMagnetSize", "Use the bigger magnet."),
    ("ACAlternates", "The current changes direction every half turn: alternating current."),
    ("DCOneWay", "The split ring keeps the current in one direction: direct current."),
]

DATA = {
    "title": "Electromagnetic Induction",
    "objective": "A changing magnetic field through a coil, or a conductor cutting field lines, makes a current. "
                 "See what decides its direction and its size, and how a generator uses it.",
    "plan": "Induction: move a magnet or a coil and watch the galvanometer. Then move a rod through a field, and "
            "turn the coil of an AC and a DC generator.",
    "hints": HINTS,
    "steps": STEPS,
    # While a generator's coil turns its button is hidden: these words in its place say so.
    "turning": "The coil is turning",
}

scene = induction.scene("emiAndgenerators.", DATA)
write_json(out_path(__file__, "emiAndgenerators.json"), scene)
