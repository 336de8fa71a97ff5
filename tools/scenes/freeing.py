"""A tour of cards that each free the one control they ask for: the lab locks its controls while the
tour runs, and a control marked with a card's number (its `InstructionUI`) is the one that card lets
the student press."""
from .core import bind, call
from .tour import instruction, manager


def freeing_tour(name, shown_on, start, end, cards, place, opening=None):
    """The `InstructionsManager` (tour.manager's) of `cards`, each (text, control or None, moves):
    the control gets its card's marker, and where `moves` its press moves the card on (else the part
    the card names reports its click). `place` is where the cards show, or a function of the card's
    number and text giving it. Given the `opening` calls (a manager's method by its name), `start`
    makes them and `end` ends the tour."""
    for k, (_, control, _) in enumerate(cards):
        if control is not None:
            control["components"].append({"type": "InstructionUI", "instructionIndex": k})
    where = place if callable(place) else (lambda k, text: place)
    tour = manager(name, shown_on, start, end, [instruction(text, where(k, text), button=control if moves else None)
                                                for k, (text, control, moves) in enumerate(cards)])
    if opening is not None:
        bind(start, *[call(tour, "InstructionsManager", c) if isinstance(c, str) else c for c in opening])
        bind(end, call(tour, "InstructionsManager", "OnClick_EndToShowInstruction"))
    return tour
