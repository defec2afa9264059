#!/usr/bin/env python3
"""Prints the characters the browser build keeps in its fonts, one line of text: every
character written in the game's sources and tools (the content tables, the messages, the
interface texts) and whole blocks for what a player or a save may bring in (printable ASCII
and Latin-1, every Hangul syllable and jamo, the kana, CJK punctuation and the full- and
half-width forms). Kanji outside the game's own texts are left out: the browser build has
no way to type or receive them.

    web/font_characters.py SOURCE_ROOT > characters.txt
"""
import pathlib
import sys

BLOCKS = [
    (0x20, 0x7E), (0xA0, 0xFF),          # ASCII and Latin-1
    (0x2000, 0x206F), (0x2190, 0x21FF),  # general punctuation, arrows
    (0x2460, 0x24FF), (0x25A0, 0x25FF),  # enclosed numbers, shapes
    (0x2600, 0x26FF),                    # symbols (stars, hearts)
    (0x3000, 0x30FF),                    # CJK punctuation, hiragana, katakana
    (0x3130, 0x318F), (0x1100, 0x11FF),  # Hangul jamo
    (0xAC00, 0xD7A3),                    # every Hangul syllable
    (0xFF00, 0xFFEF),                    # full- and half-width forms
]


def main():
    root = pathlib.Path(sys.argv[1])
    kept = set()
    for first, last in BLOCKS:
        kept.update(map(chr, range(first, last + 1)))
    for folder in ("src", "tools"):
        for path in (root / folder).rglob("*"):
            if path.suffix in (".cpp", ".h", ".manifest", ".txt") or path.name == "manifest":
                try:
                    kept.update(ch for ch in path.read_text("utf-8") if ord(ch) >= 0x20)
                except (UnicodeDecodeError, IsADirectoryError):
                    continue
    sys.stdout.write("".join(sorted(kept)))


if __name__ == "__main__":
    main()
