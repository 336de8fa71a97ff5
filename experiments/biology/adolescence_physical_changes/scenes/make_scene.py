#!/usr/bin/env python3
"""Writes Adolescence_Physical_changes.json: growing up, in a room whose tabs open the age stages (a boy and
a girl from birth to 18 years, stepped by Younger and Older, the changes of each age labelled), the
sex-determination board, the glands and their close-ups, and the butterfly's life cycle. Reset
starts the experiment afresh. This file holds only the module's data (its activities, texts and differences);
the room, the camera, the tour and the activities are the scene library's adolescence set. The content
build runs it.
"""
from scenes import adolescence, out_path, write_json

scene = adolescence.build(
    "Adolescence_Physical_changes.", "Adolescence: physical changes",
    "Growing up: see how a boy and a girl change from birth to 18 years, how a child\x27s sex is decided, "
    "which glands drive the changes, and how a butterfly grows up. First learn to move the camera: press Next.",
    [("AgeStages", "Age stages"), ("SexBoard", "Boy or girl?"), ("Glands", "Glands"),
     ("Metamorphosis", "Butterfly")],
    "Start again", notice="Drag to turn the view; scroll to zoom.", show_changes=True,
    close_up_hides_room=True, long_hair=True, butterfly_thyroid=True, tour_leaves_close_up=True)
write_json(out_path(__file__, "Adolescence_Physical_changes.json"), scene)
