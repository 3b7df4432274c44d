#!/usr/bin/env python3
"""Proposes new level chains over the checker's lexicons, beside chains already written, keeping the rules the
checker enforces: known links, no rival of a middle word, no last word that another level answers with or whose
rival another level answers with, a link at most twice, no three neighbouring words twice. An editor reviews
every new link (rejecting it into --rejected) and the checker has the last word.

  suggest_chains.py --lang en --keep assets/Levels/en.txt --plan 4:100,5:60 --approved A --rejected R
"""
import argparse
import collections
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lexicons  # noqa: E402

MAX_LINK_USES = 2
# WordNet sense counts a short chain's words start from; halved while no chain is found.
FIRST_MIN_COUNT = {4: 80, 5: 40, 6: 20, 7: 12, 8: 8}


def read_chains(path):
    with open(path, encoding='utf-8') as f:
        return [line.strip().split(',') for line in f if line.strip()]


class Writer:
    def __init__(self, lex, word_cap, max_last_rivals):
        self.lex, self.word_cap, self.max_last_rivals = lex, word_cap, max_last_rivals
        self.uses, self.words = collections.Counter(), collections.Counter()
        self.triples, self.answers, self.last_rivals = set(), set(), set()
        # Sorted, so that one seed gives one result whatever the hash seed of the run.
        self.next = collections.defaultdict(list)
        for a, b in sorted(lex.candidates):
            self.next[a].append(b)

    def same_row(self, a, b):
        fa, fb = self.lex.fold(a), self.lex.fold(b)
        return a != b and fa != fb and fa[0] == fb[0]

    def rivals(self, before, answer):
        return {c for c in self.lex.after[before] if self.same_row(c, answer)}

    def register(self, chain, kept=False):
        self.answers.update(chain[1:])
        self.last_rivals |= self.rivals(chain[-2], chain[-1])
        for i in range(len(chain) - 1):
            self.uses[(chain[i], chain[i + 1])] += 1
            if kept and chain[i + 1] not in self.next[chain[i]]:
                self.next[chain[i]].append(chain[i + 1])
        for i in range(len(chain) - 2):
            self.triples.add(tuple(chain[i:i + 3]))
        self.words.update(chain)

    def usable(self, a, b):
        return self.uses[(a, b)] < MAX_LINK_USES and self.words[b] < self.word_cap

    def middle_rival(self, before, word, after):
        return any(self.same_row(c, word) and (c, after) in self.lex.full for c in self.lex.after[before])

    def fits(self, chain, word, min_count):
        last = chain[-1]
        if word in chain or not self.usable(last, word) or word in self.last_rivals:
            return False
        if not self.lex.word_ok(word) or self.lex.count(word) < min_count:
            return False
        return len(chain) < 2 or ((chain[-2], last, word) not in self.triples
                                  and not self.middle_rival(chain[-2], last, word))

    def recompute(self):
        self.last_ok = collections.defaultdict(set)
        for a, targets in self.next.items():
            for b in targets:
                if not self.usable(a, b) or not self.lex.word_ok(b):
                    continue
                r = self.rivals(a, b)
                common = any((a, c) in self.lex.strong or self.lex.count(c) >= 15 for c in r)
                if len(r) <= self.max_last_rivals and not common and not (r & self.answers):
                    self.last_ok[a].add(b)
        self.reach = [None, {a for a in self.last_ok if self.last_ok[a] and self.words[a] < self.word_cap}]
        for k in range(2, 10):
            self.reach.append({a for a in self.next if self.words[a] < self.word_cap and
                               any(b in self.reach[k - 1] and self.usable(a, b) for b in self.next[a])})

    def weight(self, a, b):
        return (4 if (a, b) in self.lex.strong else 1) * math.log(self.lex.count(b) + 3)

    def build(self, length, min_count, rng, budget=400):
        starts = sorted(a for a in self.reach[length - 1]
                        if self.words[a] < self.word_cap and self.lex.count(a) >= min_count)
        for _ in range(150 if starts else 0):
            chain, nodes = [rng.choice(starts)], [0]

            def extend():
                nodes[0] += 1
                if nodes[0] > budget:
                    return False
                if len(chain) == length:
                    return not (self.rivals(chain[-2], chain[-1]) & (self.answers | set(chain[1:])))
                left = length - len(chain)
                pool = self.last_ok[chain[-1]] if left == 1 else self.next[chain[-1]]
                options = [w for w in sorted(pool) if (left == 1 or w in self.reach[left - 1]) and
                           self.fits(chain, w, min_count)]
                options.sort(key=lambda w: -rng.random() * self.weight(chain[-1], w))
                for w in options[:5]:
                    chain.append(w)
                    if extend():
                        return True
                    chain.pop()
                    if nodes[0] > budget:
                        return False
                return False

            if extend():
                return list(chain)
        return None


def every_chain(writer, length):
    """All chains of a length the lexicon allows, ignoring what the file already uses (small lexicons only)."""
    lex, found = writer.lex, []

    def extend(chain):
        if len(chain) == length:
            found.append(list(chain))
            return
        for w in writer.next[chain[-1]]:
            if w in chain or not lex.word_ok(w):
                continue
            if len(chain) >= 2 and writer.middle_rival(chain[-2], chain[-1], w):
                continue
            chain.append(w)
            extend(chain)
            chain.pop()

    for first in list(writer.next):
        extend([first])
    return found


def still_fits(writer, chain, max_last_rivals):
    links = list(zip(chain, chain[1:]))
    if any(not writer.usable(a, b) or writer.words[a] >= writer.word_cap for a, b in links):
        return False
    if any(tuple(chain[i:i + 3]) in writer.triples for i in range(len(chain) - 2)):
        return False
    rivals = writer.rivals(chain[-2], chain[-1])
    return (not (set(chain[1:]) & writer.last_rivals) and not (rivals & (writer.answers | set(chain[1:])))
            and len(rivals) <= max_last_rivals)


def exhaustive(writer, lengths, rng, max_last_rivals):
    """Every possible chain, those whose links have the fewest alternatives first, taken while they fit."""
    made = []
    for length in lengths:
        chains = every_chain(writer, length)
        rng.shuffle(chains)
        alternatives = collections.Counter(link for c in chains for link in zip(c, c[1:]))
        chains.sort(key=lambda c: -sum(1 / alternatives[link] for link in zip(c, c[1:])))
        for chain in chains:
            if len([c for c in made if len(c) == length]) >= lengths[length]:
                break
            if still_fits(writer, chain, max_last_rivals):
                writer.register(chain)
                made.append(chain)
    return made


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('--lang', choices=['en', 'ro'], required=True)
    p.add_argument('--keep', help='chains already written')
    p.add_argument('--plan', default='4:50,5:50,6:40,7:30,8:20', help='LENGTH:COUNT,... (longest are tried first)')
    p.add_argument('--seed', type=int, default=1)
    p.add_argument('--word-cap', type=int, default=18, help='times a word may stand in the whole file')
    p.add_argument('--max-last-rivals', type=int, default=3)
    p.add_argument('--approved', help='"FIRST SECOND" links an editor accepts beyond the automatic choice')
    p.add_argument('--rejected', help='"FIRST SECOND" links (or single words) an editor refused')
    p.add_argument('--expressions', nargs='*', default=[], help='Romanian candidate expression files')
    p.add_argument('--exhaustive', action='store_true',
                   help='try every possible chain instead of a random search (the small Romanian lexicon)')
    args = p.parse_args()

    lex = lexicons.English() if args.lang == 'en' else lexicons.Romanian(args.expressions)
    lex.apply_editor_lists(args.approved, args.rejected)
    writer = Writer(lex, args.word_cap, args.max_last_rivals)
    for chain in read_chains(args.keep) if args.keep else []:
        writer.register(chain, kept=True)
    rng = random.Random(args.seed)
    if args.exhaustive:
        plan = dict(map(int, item.split(':')) for item in args.plan.split(','))
        lengths = {length: plan[length] for length in sorted(plan, reverse=True)}
        made = exhaustive(writer, lengths, rng, args.max_last_rivals)
        for chain in made:
            print(','.join(chain))
        print(f'made {len(made)} chains', file=sys.stderr)
        return
    todo = []
    for item in args.plan.split(','):
        length, count = map(int, item.split(':'))
        todo += [length] * count
    todo.sort(reverse=True)
    made = collections.Counter()
    for i, length in enumerate(todo):
        if i % 5 == 0:
            writer.recompute()
        min_count = FIRST_MIN_COUNT.get(length, 4) if args.lang == 'en' else 1
        for _ in range(6):
            chain = writer.build(length, min_count, rng)
            if chain:
                break
            min_count = max(1, min_count // 2)
        if chain:
            writer.register(chain)
            made[length] += 1
            print(','.join(chain), flush=True)
    print('made ' + ', '.join(f'{n} of {l} words' for l, n in sorted(made.items())), file=sys.stderr)


if __name__ == '__main__':
    main()
