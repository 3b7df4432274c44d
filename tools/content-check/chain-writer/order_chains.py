#!/usr/bin/env python3
"""Orders chains from easy to hard: longer chains come in later, and within a length rarer answers come later (WordNet sense counts
for English, word length for Romanian). The first --keep-first chains of the first file stay where they are
(the hand-picked opening levels).

  order_chains.py --lang en --keep-first 20 written.txt suggested.txt > assets/Levels/en.txt
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lexicons  # noqa: E402
from suggest_chains import read_chains  # noqa: E402


class Commonness:
    def __init__(self, lang):
        self.lang = lang
        if lang == 'en':
            self.sense = lexicons.read_sense_counts()

    def __call__(self, word):
        if self.lang == 'en':
            return math.log(1 + self.sense.get(word.lower(), 0))
        return 6 - len(word) / 2


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('--lang', choices=['en', 'ro'], required=True)
    p.add_argument('--keep-first', type=int, default=0)
    p.add_argument('files', nargs='+')
    args = p.parse_args()
    chains = [c for f in args.files for c in read_chains(f)]
    first, rest = chains[:args.keep_first], chains[args.keep_first:]
    common = Commonness(args.lang)

    def rarity(chain):
        answers = chain[1:]
        return -sum(common(w) for w in answers) / len(answers)

    # Each chain length spreads over a window of the file that starts and ends later than the shorter length's,
    # so the file grows harder without long runs of one length; within a length, rarer answers come later.
    by_length = {}
    for chain in rest:
        by_length.setdefault(len(chain), []).append(chain)
    shortest = min(by_length, default=4)
    placed = []
    for length, chains in by_length.items():
        start = min(0.75, 0.12 * (length - shortest))
        end = min(1.0, 0.6 + 0.1 * (length - shortest))
        chains.sort(key=rarity)
        for i, chain in enumerate(chains):
            placed.append((start + (end - start) * (i + 0.5) / len(chains), length, chain))
    placed.sort(key=lambda p: (p[0], p[1]))
    for chain in first + [p[2] for p in placed]:
        print(','.join(chain))


if __name__ == '__main__':
    main()
