#!/usr/bin/env python3
"""Writes DCMotor.json, the DC motor bench of module DCMotor, on the scene library's motor bench
(tools/scenes/motor.py): a rectangular coil ABCD on an axle with its split ring and brushes,
between two bar magnets or a horseshoe magnet, a battery that slides into its holder, a speed meter,
the current, field and motion arrows and the labels of the coil side in motion and of the current's
path; on screen the start panel (video, simulation, assessment), the bench controls, the container
of battery, magnet and coil sizes, the views and the guided tour's eighteen cards, laid out against
1920 x 1080. This file holds only the bench's data. The content build runs it.
"""
from scenes import motor, out_path, write_json


DATA = {
    "title": "DC Motor",
    "objective": "A current in a coil between magnets feels a force: the coil turns. See how the battery, the "
                 "magnets and the coil decide which way and how fast.",
    "done": "Well done: the motor turns while a current flows in a magnetic field.",
    "legend": "Yellow: current\nBlue: magnetic field\nGreen: motion of the coil\nShelf: press S; drag the coil",
    "hints": motor.tour_hints(field_steps=True),
    "slow_motion": True,
    "lesson_class": "ComponentButtonClickDCMotor",
    "video": "dc-motor",
    "video_title": "Video: how a DC motor works",
    "assessment": "https://assessments.quillet.example/dc-motor",
    # The north poles dark enough for their letters to read.
    "north_colour": motor.NORTH_RED,
    # The side views look level at the magnets and the coil, so that the horseshoe magnet the tour's
    # last cards ask for stands whole in the right view, dragged up out of the field as well.
    "views": {"Left": ((-1.7, 0.95, -1.2), (12, 57, 0)), "Right": ((2.1, 0.95, -1.2), (12, -57, 0))},
    # The rule's caption high enough over the hand that its thumb stays clear of it seen from the side.
    "hand_caption_lift": 0.17,
    # The horseshoe's two cards stand right of and below the battery, which lies low at the front of
    # the view (left of the middle once the view is turned round the bench).
    "card_shift": {"horsheoMagnetI": 300, "horshoeMagnetDragI": 300},
    "card_lift": {"horsheoMagnetI": -30, "horshoeMagnetDragI": -30},
    # The second, simpler motor on a shelf behind the bench.
    "model_motor": (-0.3, 0.45, 0.75),
    "plan": "The DC motor: seat the battery and watch the coil turn; then change the current, the magnets and the "
            "coil.",
    # Seating the battery reports step 0; a magnet out of the field shows the last step until it is back.
    "guidance_steps": [("SeatBattery", "Drag the battery into its holder to close the circuit."),
                       ("ChangeTheMotor", "The coil turns. Reverse the battery, turn the magnets over, or open More "
                                          "controls for a bigger battery, magnets and coil."),
                       ("BringMagnetBack", "A magnet is out of the field: the coil stops. Drag it back between the "
                                           "poles to turn the coil again.")],
}

write_json(out_path(__file__, "DCMotor.json"), motor.bench("DCMotor.", DATA))
