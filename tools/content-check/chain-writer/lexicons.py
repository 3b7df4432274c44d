"""The link lexicons the content checker reads, loaded the same way, plus the subset of links fit to build
chains from. The checker stays the judge: every chain these tools propose is run through it."""
import collections
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
LISTS = os.path.join(HERE, '..', 'lexicon')
WORDNET = '/usr/share/wordnet/'
HUNSPELL = '/usr/share/hunspell/'

# Closed-compound splits whose second part is a suffix (notion = NOT+ION) or first part a prefix are no compounds.
SUFFIXES = {'ion', 'ions', 'able', 'ably', 'ally', 'less', 'like', 'ward', 'wards', 'ship', 'age', 'some', 'teen',
            'ness', 'ment', 'ity', 'ing', 'ive', 'ism', 'ist', 'ant', 'ent', 'ence', 'ance', 'ful', 'est', 'ish',
            'ous', 'ise', 'ize', 'ure', 'ate', 'let', 'ability', 'ton', 'put', 'sum', 'ice'}
PREFIXES = {'inter', 'super', 'semi', 'extra', 'non', 'counter', 'in', 'un', 're', 'pre', 'pro', 'anti', 'multi',
            'sub', 'over', 'out', 'under', 'tri', 'bi'}


def _list_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.startswith('#')]


def read_links(path):
    """"FIRST SECOND" lines (anything after a colon is a comment), or single words that stand for every link
    with that word."""
    links, words = set(), set()
    for line in _list_lines(path):
        parts = line.split(':')[0].split()
        if len(parts) == 2:
            links.add((parts[0], parts[1]))
        elif len(parts) == 1:
            words.add(parts[0])
    return links, words


def read_sense_counts():
    """How often WordNet's tagged texts use each lemma (the sense counts of cntlist.rev, summed)."""
    sense = collections.Counter()
    with open(WORDNET + 'cntlist.rev') as f:
        for line in f:
            sense[line.split('%')[0]] += int(line.rsplit(' ', 1)[1])
    return sense


class Lexicon:
    def __init__(self):
        self.full = set()                          # every pair the checker knows
        self.after = collections.defaultdict(set)  # and the partners that follow a word
        self.candidates = set()                    # pairs fit to build chains from
        self.strong = set()                        # the best known of those, tried first
        self.unfit = set()

    def add(self, first, second):
        self.full.add((first, second))
        self.after[first].add(second)

    def fold(self, word):
        return word

    def count(self, word):
        return 1

    def word_ok(self, word):
        folded = self.fold(word)
        return (word not in self.unfit and 2 <= len(word) <= 15 and folded[0] != folded[1:2])

    def apply_editor_lists(self, approved, rejected):
        links, _ = read_links(approved) if approved else (set(), set())
        links &= self.full
        self.candidates |= links
        self.strong |= links
        bad_links, bad_words = read_links(rejected) if rejected else (set(), set())
        self.candidates = {p for p in self.candidates if p not in bad_links and not (set(p) & bad_words)}
        self.strong &= self.candidates


class English(Lexicon):
    def __init__(self):
        super().__init__()
        self.sense = read_sense_counts()
        proper, common, gloss = self._read_synsets()
        lemmas = {part: self._index_lemmas(part) for part in ('noun', 'verb', 'adj', 'adv')}
        collocations = self._read_collocations(lemmas)
        stems = self._read_stems()
        closed = self._closed_compounds(stems)
        nouns = lemmas['noun']
        vetted, _ = read_links(os.path.join(LISTS, 'en-vetted.txt'))
        for pair in vetted:
            self.add(*pair)
        self.unfit = set(_list_lines(os.path.join(LISTS, 'en-unfit.txt')))

        def ok(w):
            return w.upper() not in self.unfit and len(w) >= 3 and w in stems and w[0] != w[1]

        def mentions(text, part):
            return re.search(r'\b' + part + r'(s|es|ed|ing|er|ers)?\b', text) is not None

        for lemma, a, b, part in collocations:
            if (lemma in proper and lemma not in common) or not (ok(a) and ok(b)):
                continue
            pair = (a.upper(), b.upper())
            if self.sense[lemma] > 0 and self.sense[a] >= 8 and self.sense[b] >= 8:
                self.candidates.add(pair)
                self.strong.add(pair)
            elif part == 'noun' and self.sense[a] >= 60 and self.sense[b] >= 60:
                self.candidates.add(pair)
        for word, a, b in closed:
            if b in SUFFIXES or a in PREFIXES or not (ok(a) and ok(b)) or word not in nouns:
                continue
            text = gloss.get(word, '')
            if self.sense[a] >= 8 and self.sense[b] >= 8 and (mentions(text, a) or mentions(text, b)):
                self.candidates.add((a.upper(), b.upper()))
                if self.sense[word] > 0:
                    self.strong.add((a.upper(), b.upper()))
        self.candidates |= vetted
        self.strong |= vetted

    def count(self, word):
        return self.sense.get(word.lower(), 0)

    def word_ok(self, word):
        return super().word_ok(word) and len(word) >= 3

    def _read_synsets(self):
        proper, common, gloss = set(), set(), {}
        for part in ('noun', 'verb', 'adj', 'adv'):
            with open(WORDNET + 'data.' + part, errors='replace') as f:
                for line in f:
                    if line.startswith(' ') or '|' not in line:
                        continue
                    fields = line.split(' ')
                    text = line.split('|', 1)[1].lower()
                    for k in range(int(fields[3], 16)):
                        word = re.sub(r'\(.*\)$', '', fields[4 + 2 * k])
                        (proper if word != word.lower() else common).add(word.lower())
                        gloss[word.lower()] = gloss.get(word.lower(), '') + ' ' + text
        return proper, common, gloss

    def _index_lemmas(self, part):
        with open(WORDNET + 'index.' + part) as f:
            return {line.split(' ')[0] for line in f if not line.startswith(' ')}

    def _read_collocations(self, lemmas):
        found = []
        for part, names in lemmas.items():
            for lemma in sorted(names):
                cut = re.search('[_-]', lemma)
                if not cut:
                    continue
                a, b = lemma[:cut.start()], lemma[cut.start() + 1:]
                if re.fullmatch('[a-z]+', a) and re.fullmatch('[a-z]+', b):
                    self.add(a.upper(), b.upper())
                    found.append((lemma, a, b, part))
        return found

    def _read_stems(self):
        stems = set()
        with open(HUNSPELL + 'en_US.dic', encoding='utf-8', errors='replace') as f:
            next(f)
            for line in f:
                stem = re.split(r'[/\t ]', line.strip())[0]
                if re.fullmatch('[a-z]+', stem):
                    stems.add(stem)
        return stems

    def _closed_compounds(self, stems):
        found = []
        for stem in stems:
            for cut in range(2, len(stem) - 2):
                a, b = stem[:cut], stem[cut:]
                if cut < 3 and a not in ('up', 'in', 'on', 'by'):
                    continue
                if a in stems and b in stems:
                    self.add(a.upper(), b.upper())
                    found.append((stem, a, b))
        return found


class Romanian(Lexicon):
    FOLD = {'Ă': 'A', 'Â': 'A', 'Î': 'I', 'Ș': 'S', 'Ț': 'T'}

    def __init__(self, extra_files=()):
        super().__init__()
        for path in [os.path.join(LISTS, 'ro-expressions.txt'), *extra_files]:
            for line in _list_lines(path):
                parts = re.split(r'[ +\-]', line)
                if len(parts) == 2:
                    self.add(parts[0].upper(), parts[1].upper())
        self.candidates = set(self.full)
        self.strong = set(self.full)
        self.unfit = set(_list_lines(os.path.join(LISTS, 'ro-unfit.txt')))

    def fold(self, word):
        return ''.join(self.FOLD.get(c, c) for c in word)

    # No frequency list for Romanian: shorter answers count as the more common.
    def count(self, word):
        return max(1, 200 // max(1, len(word)) ** 2)
