#!/usr/bin/env python3
"""Writes GTKPClassificationActivities.json: the growing-up activities with a film, in a room whose tabs open
the butterfly's life cycle, the age stages, the sex-determination board, the glands and the film of
a seed growing into a plant. Its close button leaves the lab. This file holds only the module's data (its activities, texts and differences);
the room, the camera, the tour and the activities are the scene library's adolescence set. The content
build runs it.
"""
from scenes import adolescence, out_path, write_json

scene = adolescence.build(
    "GTKPClassificationActivities.", "Growing up: activities",
    "Activities: step the butterfly\x27s life cycle, see a boy and a girl grow up, decide a child\x27s sex, find "
    "the glands, and watch a seed grow. First learn to move the camera: press Next.",
    [("Metamorphosis", "Butterfly"), ("AgeStages", "Age stages"), ("SexBoard", "Boy or girl?"),
     ("Glands", "Glands"), ("Video", "Film")],
    "Close the lab", film="SeedToPlant", look_camera=True, close_up_hides_room=True, long_hair=True,
    butterfly_thyroid=True, pointed_leaf=True, tour_leaves_close_up=True)
write_json(out_path(__file__, "GTKPClassificationActivities.json"), scene)
