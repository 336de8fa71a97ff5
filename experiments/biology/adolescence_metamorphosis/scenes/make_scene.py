#!/usr/bin/env python3
"""Writes Adolescence_Metamorphosis.json: the metamorphosis of a butterfly, in a room whose tabs open the
life cycle on its plant (egg, young and grown caterpillar, pupa, adult, with the stage named in
full), the age stages of a boy and a girl with the notes of each age, the sex-determination board and
the glands. Its close button leaves the lab. This file holds only the module's data (its activities, texts and differences);
the room, the camera, the tour and the activities are the scene library's adolescence set. The content
build runs it.
"""
from scenes import adolescence, out_path, write_json

AGE_NOTES = ["At birth: a baby, with no changes of puberty yet.",
             "8 years: a child grows a little every year.",
             "10 years: growth speeds up, girls often first.",
             "14 years: puberty: people change shape, as a caterpillar does.",
             "18 years: an adult, as the butterfly is."]
scene = adolescence.build(
    "Adolescence_Metamorphosis.", "Metamorphosis: how a butterfly grows up",
    "Metamorphosis: step a butterfly from its egg to the adult, then compare how people grow up. "
    "First learn to move the camera: press Next.",
    [("Metamorphosis", "Butterfly"), ("AgeStages", "Age stages"), ("SexBoard", "Boy or girl?"),
     ("Glands", "Glands")],
    "Close the lab", age_labels=AGE_NOTES, long_captions=True, close_up_hides_room=True, long_hair=True,
    butterfly_thyroid=True, tour_leaves_close_up=True)
write_json(out_path(__file__, "Adolescence_Metamorphosis.json"), scene)
