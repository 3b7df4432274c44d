#!/usr/bin/env python3
"""Plays every level of both languages start to finish in one headless run of the game.

The levels are read from the repository's asset folder when this runs, and that folder is laid over the
game's bundled assets for the run, so the soak always plays the shipped level files as they stand, even
when they changed after the build. Each word is typed as a player would (its first letter is given), each
win is checked in the save, and the run's time and peak memory are printed.

Usage: tools/soak.py --tavrin build/release/tavrin [--content DIR] [--levels N (the first N of each language)]
"""
import argparse
import json
import os
import re
import resource
import subprocess
import sys
import tempfile
import time

LANGUAGES = ["en", "ro"]


def read_levels(assets, language):
    """The level lines under the game's rules: any line break ends a line, empty lines vanish, commas split."""
    with open(os.path.join(assets, "Levels", language + ".txt"), "rb") as f:
        text = f.read().decode("utf-8")
    text = text.removeprefix("\ufeff")
    return [line.split(",") for line in re.split(r"\r\n|\r|\n", text) if line]


def rate_us_levels(assets):
    """Finished-level counts after which the rate-us popup opens over the win popup, and the one after which
    the store is asked directly (no popup ever again, in any language)."""
    try:
        with open(os.path.join(assets, "Config", "rate_us.json"), encoding="utf-8") as f:
            config = json.load(f)
        return {config["firstTryAfterLevel"], config["secondTryAfterLevel"]}, config["thirdTryAfterLevelForced"]
    except (OSError, ValueError, KeyError):
        return {3, 10}, 20


def play_level(index, words, language, language_slot, last, popup_levels=frozenset()):
    lines = [f"# {language} level {index + 1}: {','.join(words)}"]
    for word in words[1:]:
        lines += [f"type {word[1:]}", "key Enter", "wait 0.6"]
    lines += ["wait 0.6", "expect-active WinPopup true"]
    if not last:
        lines.append(f"expect-save /languagesProgress/{language_slot}/currentLevel {index + 1}")
        if index + 1 in popup_levels:
            lines += ["wait 1.0", "expect-active RateUsPopup true", "tap RateUsLaterButton", "wait 0.4"]
    lines += ["tap WinNextButton", "wait 1.0"]
    return lines


def soak_script(assets, count):
    lines = [f"# assets: {os.path.abspath(assets)}", "tap LanguageApplyButton", "wait 0.2", "tap HomePlayButton",
             "wait 1.5", "tap TutorialCloseButton", "wait 0.5"]
    played = 0
    popup_levels, forced_level = rate_us_levels(assets)
    for slot, language in enumerate(LANGUAGES):
        levels = read_levels(assets, language)
        chosen = levels[:count] if count else levels
        if slot > 0:
            lines += ["tap PlayBackButton", "wait 1.1", "tap HomeLanguageButton", f"tap LanguageButton_{language}",
                      "tap LanguageApplyButton", "wait 0.2", "tap HomePlayButton", "wait 1.5"]
        for index, words in enumerate(chosen):
            last = index == len(levels) - 1
            lines += play_level(index, words, language, slot, last, popup_levels)
            if not last and index + 1 == forced_level:
                popup_levels = frozenset()
        played += len(chosen)
    lines.append("quit")
    return "\n".join(lines) + "\n", played


def show_failed_line(script, stderr):
    """The generated script is gone with its folder: print the level the failure names."""
    found = re.search(r"soak\.tvs:(\d+):", stderr)
    if not found:
        return
    lines = script.splitlines()
    at = int(found.group(1)) - 1
    start = max((i for i in range(at + 1) if lines[i].startswith("#")), default=0)
    print("\n".join(f"{i + 1}: {lines[i]}" for i in range(start, min(at + 1, len(lines)))), file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tavrin", required=True)
    parser.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"),
                        help="the folder whose Levels/ are played (default: the repository's assets)")
    parser.add_argument("--levels", type=int, default=0, help="play only the first N levels of each language")
    args = parser.parse_args()
    assets = args.content
    script, played = soak_script(assets, args.levels)
    with tempfile.TemporaryDirectory(prefix="tavrin-soak-") as work:
        path = os.path.join(work, "soak.tvs")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script)
        env = dict(os.environ, LANG="en_US.UTF-8", LC_ALL="", LC_MESSAGES="")
        start = time.monotonic()
        game = subprocess.run([args.tavrin, "--headless", "--data-dir", os.path.join(work, "data"), "--script", path],
                              env=env, stderr=subprocess.PIPE, text=True)
        seconds = time.monotonic() - start
    peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
    if game.returncode != 0:
        print(game.stderr, file=sys.stderr)
        print(f"soak: failed with status {game.returncode}", file=sys.stderr)
        show_failed_line(script, game.stderr)
    print(f"soak: {played} levels of {', '.join(LANGUAGES)} in {seconds:.2f} s, peak memory {peak_mb:.1f} MB")
    return game.returncode


if __name__ == "__main__":
    sys.exit(main())
