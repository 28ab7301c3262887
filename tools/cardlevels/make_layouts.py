#!/usr/bin/env python3
"""Writes the card games' demo tables: the slots in deal order with their places (table units from
the board's centre, y up), draw orders and cover graphs. Seeds and stored solutions are the card
solver's (tools/cardlevels, `cardsolve`), which fills them in afterwards:

    python3 tools/cardlevels/make_layouts.py content/Resources/Levels.SE/Main
    build/debug/tools/cardlevels/cardsolve content/Resources/Levels.SE/Main/solitaire/*.json \
        content/Resources/Levels.SE/Main/solitairematch/*.json
"""
import json
import os
import sys

STEP_X = 180   # a card is 170 wide
ANY, NORMAL, JOKER = {"suit": 4, "rank": 13}, 0, 1


def slot(x, y, order, card_type=NORMAL):
    return {"suit": 4, "rank": 13, "cardType": card_type, "transform": [x, y, 0], "order": order, "isFaceUp": False}


def nodes_of(above):
    below = [[] for _ in above]
    for i, over in enumerate(above):
        for j in over:
            below[j].append(i)
    return [{"index": i, "nodesAbove": sorted(a), "nodesBelow": sorted(below[i])} for i, a in enumerate(above)]


def tri_peaks(top=300, dy=110, jokers=()):
    """Three peaks of 3, 6, 9 and 10 cards; each card lies under the two below it."""
    slots, above = [], []
    rows = [[(3 * p - 3) * STEP_X for p in range(3)],
            [(3 * p - 3.5 + k) * STEP_X for p in range(3) for k in range(2)],
            [(k - 4) * STEP_X for k in range(9)],
            [(k - 4.5) * STEP_X for k in range(10)]]
    start = [0, 3, 9, 18]
    for r, xs in enumerate(rows):
        for k, x in enumerate(xs):
            i = start[r] + k
            slots.append(slot(x, top - r * dy, r, JOKER if i in jokers else NORMAL))
            if r == 0:
                above.append([3 + 2 * k, 4 + 2 * k])
            elif r == 1:
                p, m = divmod(k, 2)
                above.append([9 + 3 * p + m, 10 + 3 * p + m])
            elif r == 2:
                above.append([18 + k, 19 + k])
            else:
                above.append([])
    return slots, nodes_of(above)


def pyramid(rows=6, top=360, dy=100, jokers=()):
    slots, above = [], []
    for r in range(rows):
        for c in range(r + 1):
            i = len(slots)
            slots.append(slot((c - r / 2) * STEP_X, top - r * dy, r, JOKER if i in jokers else NORMAL))
            first_below = (r + 1) * (r + 2) // 2
            above.append([first_below + c, first_below + c + 1] if r + 1 < rows else [])
    return slots, nodes_of(above)


def two_layers():
    """A four by four grid with four cards on top, each over a block of four."""
    slots, above = [], []
    for r in range(2):
        for c in range(2):
            slots.append(slot((2 * c - 1) * 190, 20 + (1 - 2 * r) * 230, 1))
            above.append([])
    for r in range(4):
        for c in range(4):
            slots.append(slot((c - 1.5) * 190, 20 + (1.5 - r) * 230, 0))
            above.append([(r // 2) * 2 + c // 2])
    return slots, nodes_of(above)


def solitaire(text_id, seed, layout, goal=0, min_score=0, time_limit=0):
    slots, nodes = layout
    return {"$type": "MiniGames.SolitaireLayout", "textId": text_id, "seed": seed, "matchRule": "MatchConsecutive",
            "goal": goal, "minScore": min_score, "timeLimit": time_limit, "layout": slots, "nodes": nodes,
            "foundation": dict(ANY, cardType=NORMAL),
            "reserve": [dict(ANY, cardType=NORMAL) for _ in range(51 - len(slots))], "steps": []}


def pairs(text_id, seed, layout, goal=0, min_score=0, stock=0, pile=(0, 0), box=(0, 0)):
    slots, nodes = layout
    return {"$type": "MiniGames.SolitaireMatchLayout", "textId": text_id, "seed": seed, "matchRule": "MatchSame",
            "goal": goal, "minScore": min_score, "timeLimit": 0, "layout": slots, "nodes": nodes,
            "hasCardPile": stock > 0, "cardPilePosition": list(pile), "undoBoxPosition": list(box),
            "stockPile": [dict(ANY, cardType=NORMAL) for _ in range(stock)]}


LEVELS = {
    "solitaire/solitaire_level_1.json": solitaire("SOLITAIRE_LEVEL_1", 1, tri_peaks()),
    "solitaire/solitaire_level_2.json": solitaire("SOLITAIRE_LEVEL_2", 1, pyramid(jokers=(10,)), goal=3,
                                                  min_score=6000, time_limit=300),
    "solitairematch/solitairematch_level_1.json": pairs("SOLITAIREMATCH_LEVEL_1", 1, two_layers(), box=(880, -380)),
    "solitairematch/solitairematch_level_2.json": pairs("SOLITAIREMATCH_LEVEL_2", 1, tri_peaks(jokers=(0, 2)), goal=1,
                                                        min_score=2000, stock=12, pile=(-820, -400), box=(650, -400)),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "content/Resources/Levels.SE/Main"
    for name, level in LEVELS.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        # A seed and steps the solver already found stay.
        if os.path.exists(path):
            with open(path) as f:
                old = json.load(f)
            if old.get("layout") == level["layout"]:
                for key in ("seed", "steps"):
                    if key in old:
                        level[key] = old[key]
        with open(path, "w") as f:
            json.dump(level, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
