#!/usr/bin/env python3
"""Writes Adolescence_Hormonal_Changes.json: the glands and hormones of growing up, in a room whose tabs open
the glands of a man and a woman (a gland clicked opens its close-up and its hormones), the age
stages with the notes of each age, and the sex-determination board. Its close button leaves the
lab. This file holds only the module's data (its activities, texts and differences);
the room, the camera, the tour and the activities are the scene library's adolescence set. The content
build runs it.
"""
from scenes import adolescence, out_path, write_json

AGE_NOTES = ["At birth: the pituitary already makes growth hormone.",
             "8 years: growth hormone keeps the body growing steadily.",
             "10 years: the pituitary starts to wake the testes and the ovaries.",
             "14 years: testosterone and oestrogen bring the changes of puberty.",
             "18 years: the hormones settle; the body is adult."]
scene = adolescence.build(
    "Adolescence_Hormonal_Changes.", "Adolescence: hormonal changes",
    "Hormones: find the glands of a man and a woman and what their hormones do, follow the hormones "
    "through the ages, and see how a child\x27s sex is decided. First learn to move the camera: press Next.",
    [("Glands", "Glands"), ("AgeStages", "Age stages"), ("SexBoard", "Boy or girl?")],
    "Close the lab", age_labels=AGE_NOTES, hides_scene_camera=True,
    close_up_hides_room=True, long_hair=True, butterfly_thyroid=True, tour_leaves_close_up=True)
write_json(out_path(__file__, "Adolescence_Hormonal_Changes.json"), scene)
