#!/usr/bin/env python3
"""Orders chains from easy to hard: by chain length, then by how common the answers are (WordNet sense counts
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
            self.sense = lexicons.English().sense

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

    def difficulty(chain):
        answers = chain[1:]
        return len(chain) + 0.5 * (6 - sum(common(w) for w in answers) / len(answers))

    for chain in first + sorted(rest, key=difficulty):
        print(','.join(chain))


if __name__ == '__main__':
    main()
