#!/usr/bin/env python3
"""Fails when a quoted include points to a layer the including file may not use.

Usage: tools/check-layers.py [ROOT]   (ROOT defaults to the repository holding this script)

Every library exports the repository root as its include path, so the compiler cannot stop a wrong
include; this check does. Layers: app -> backend, game, platform, engine; backend -> engine;
game -> platform, engine; platform -> engine. Tools, benchmarks, tests and fuzz targets may include
anything they exercise. Inside game/, subsystems use each other, except that game/core knows no other
subsystem (the start-up component wires them all, the settings service flips the haptics switch) and
game/ui knows only game/core and the sound and haptics of game/feedback.
"""
import pathlib
import re
import sys

LAYERS = {
    "app": {"app", "backend", "game", "platform", "engine"},
    "backend": {"backend", "engine"},
    "game": {"game", "platform", "engine"},
    "platform": {"platform", "engine"},
    "engine": {"engine"},
}
FREE_LAYERS = {"tools", "bench", "tests", "fuzz"}
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

FEEDBACK_FOR_UI = {"game/feedback/SoundService.h", "game/feedback/Haptics.h"}
# Files of game/core that may reach other subsystems, and what they may reach.
CORE_EXCEPTIONS = {
    "GameBootstrap": lambda target: True,
    "SettingsService": lambda target: target == "game/feedback/Haptics.h",
}


def layer_of(relative):
    """'game/play/X.h' -> ('game', 'game/play'); a file at the top of game/ is its own subsystem."""
    parts = relative.split("/")
    if parts[0] == "game" and len(parts) > 2:
        return "game", "game/" + parts[1]
    return parts[0], parts[0]


def core_file_may_include(source, target):
    allowed = CORE_EXCEPTIONS.get(pathlib.PurePosixPath(source).stem)
    return allowed is not None and allowed(target)


def game_edge_allowed(source, source_unit, target, target_unit):
    if source_unit == target_unit or not target_unit.startswith("game/"):
        return True
    if source_unit == "game/core":
        return core_file_may_include(source, target)
    if source_unit == "game/ui":
        return target_unit == "game/core" or target in FEEDBACK_FOR_UI
    return True


def crossing(source, target, root):
    """The (from, to) names of a forbidden edge, or None when the include is allowed."""
    source_layer, source_unit = layer_of(source)
    if source_layer in FREE_LAYERS or source_layer not in LAYERS:
        return None
    if not (root / target).exists() and "/" not in target:
        return None  # a file beside the includer, same layer
    target_layer, target_unit = layer_of(target)
    if target_layer not in LAYERS and target_layer not in FREE_LAYERS:
        return None  # not one of ours (generated or system header in quotes)
    if target_layer not in LAYERS[source_layer]:
        return source_layer, target_layer
    if source_layer == "game" and not game_edge_allowed(source, source_unit, target, target_unit):
        return source_unit, target_unit
    return None


def sources(root):
    for top in sorted(LAYERS):
        folder = root / top
        if folder.is_dir():
            yield from (p for p in sorted(folder.rglob("*")) if p.suffix in SOURCE_SUFFIXES and p.is_file())


def violations(root):
    for path in sources(root):
        relative = path.relative_to(root).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            edge = match and crossing(relative, match.group(1), root)
            if edge:
                yield f'{relative}:{number}: include "{match.group(1)}" crosses layer {edge[0]} -> {edge[1]}'


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    if not root.is_dir():
        print(f"check-layers: no such folder: {root}", file=sys.stderr)
        return 2
    found = list(violations(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
