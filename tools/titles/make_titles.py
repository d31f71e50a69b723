#!/usr/bin/env python3
"""Writes assets/text/titles.txt. The same word lists always give the same file."""

import random
import re
from pathlib import Path

from words import BRAND_PATTERNS, SONG_PATTERNS, WORDS

SEED = 1990
TITLE_COUNT = 9000
BRAND_COUNT = 800  # The company game names its games and brands from the first lines only.
MAX_LENGTH = 26
OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "text" / "titles.txt"


def compose(rng, patterns):
    (pattern,) = rng.choices([text for text, _ in patterns], [weight for _, weight in patterns])
    return re.sub(r"\{(\w+)\}", lambda slot: rng.choice(WORDS[slot.group(1)]), pattern)


def reads_well(title):
    """Rejects long titles and those that say a word twice, such as "Rain and Rain"."""
    stems = [word.lower()[:4] for word in title.split() if word.lower() != "the"]
    return len(title) <= MAX_LENGTH and len(stems) == len(set(stems))


def fill(titles, count, rng, patterns):
    seen = set(titles)
    while len(titles) < count:
        title = compose(rng, patterns)
        if title not in seen and reads_well(title):
            seen.add(title)
            titles.append(title)


def main():
    rng = random.Random(SEED)
    brands = []
    fill(brands, BRAND_COUNT, rng, BRAND_PATTERNS)
    titles = list(brands)
    fill(titles, TITLE_COUNT, rng, SONG_PATTERNS)

    # Patterns with few combinations run dry early; shuffling spreads them over the whole list.
    songs = titles[BRAND_COUNT:]
    rng.shuffle(songs)
    OUTPUT.write_text("\n".join(brands + songs) + "\n", encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
