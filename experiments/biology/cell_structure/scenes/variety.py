"""The variety-in-cells topic's part of the cell chapter's scene (its number, shape and size
sub-topics, their benches, examples, tour hints' words and panels). `make_scene.py` calls `build`
with what the scene shares (see `Shared` there) and puts what it returns in place: the topics join
the head chapter's entries after "Cell Structure" and before "Activities", in the order given.

This stub adds nothing yet."""


def build(shared):
    """Gives (topics, objects): the head chapter's first-level topic objects this part adds, each as
    (object, component type), and every other object it puts in the scene."""
    return [], []
