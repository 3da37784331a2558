"""Every main-screen picture table: the first album (scenes.py) followed by the later one
(backdrops.py, stickers.py), numbered on from the first."""
import backdrops
import scenes
import stickers


def _numbered(first, name, more):
    return list(first) + [(name % (len(first) + 1 + i), fn) for i, fn in enumerate(more)]


STICKER_COUNT = 80
BACKGROUNDS = _numbered(scenes.BACKGROUNDS, "background_%d", backdrops.BACKGROUNDS)
FRAMES = _numbered(scenes.FRAMES, "biankuang_%d", backdrops.FRAMES)
STICKERS = _numbered(scenes.STICKERS, "sticker_%d", stickers.STICKERS[:STICKER_COUNT - len(scenes.STICKERS)])
TEXTBOXES = _numbered(scenes.TEXTBOXES, "textbox_%d", backdrops.TEXTBOXES)
