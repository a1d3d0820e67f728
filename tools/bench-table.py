"""Prints the figures of tools/bench as one table, headed by the machine that they were measured on."""

import json
import os
import pathlib
import sys

# Benchmarks of a screen's opening, whose goal is a frame's length.
SCREEN_PREFIXES = ("OpenFromHome", "BuildHomeScreen", "OpenEpisodes", "OpenRewardScreen", "OpenACloset")


def machine():
    model = "unknown processor"
    for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            model = line.split(":", 1)[1].strip()
            break
    memory_kb = 0
    for line in pathlib.Path("/proc/meminfo").read_text().splitlines():
        if line.startswith("MemTotal:"):
            memory_kb = int(line.split()[1])
    return f"{model}, {os.cpu_count()} cores, {memory_kb / 1024 / 1024:.0f} GB of memory"


def load(folder):
    runs = {}
    for file in sorted(pathlib.Path(folder).glob("*.json")):
        for run in json.loads(file.read_text())["benchmarks"]:
            if run.get("error_occurred"):
                runs[run["run_name"]] = {"error": run.get("error_message", "failed")}
            elif run.get("run_type") == "aggregate":
                if run["aggregate_name"] == "median":
                    runs[run["run_name"]] = run
            else:
                runs[run["run_name"]] = run
    return runs


def find(runs, prefix):
    return next((run for name, run in runs.items() if name.startswith(prefix)), None)


def milliseconds(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[run["time_unit"]]
    return run["real_time"] * scale


def whole_game(runs):
    rows = []
    frames = find(runs, "WholeSeasonFrames")
    if frames and "error" not in frames:
        rows += [
            ("A frame's own work over the playthrough, median", f"{frames['p50_ms']:.3f} ms", ""),
            ("A frame's own work over the playthrough, 99th percentile", f"{frames['p99_ms']:.2f} ms", "1 ms"),
            ("Frames over 16 ms outside a change of scene or screen",
             f"{frames['slow_steady_frames']:.0f} of {frames['frames']:.0f}, worst {frames['worst_steady_ms']:.0f} ms",
             "none"),
            ("Worst frame at a change of scene or screen", f"{frames['worst_change_ms']:.0f} ms", ""),
        ]
    bare = find(runs, "FirstPictureOfABareWindow")
    game = find(runs, "FirstPictureOfTheGame")
    if bare and game and "error" not in bare and "error" not in game:
        rows += [
            ("First picture of a bare SDL window with OpenGL ES", f"{milliseconds(bare):.0f} ms", ""),
            ("First picture of the game", f"{milliseconds(game):.0f} ms, {milliseconds(game) / milliseconds(bare):.1f} x",
             "3 x"),
        ]
    ready = find(runs, "ReturningPlayerCanAct")
    if ready and "error" not in ready:
        rows.append(("A returning player can act", f"{milliseconds(ready) / 1000:.2f} s", "2.5 s"))
    memory = find(runs, "WholeSeasonMemory")
    if memory and "error" not in memory:
        rows += [
            ("Peak memory over the playthrough, software GL", f"{memory['peak_MB']:.0f} MB", "250 MB"),
            ("A second playthrough in the same process adds", f"{memory['second_adds_pct']:.1f} %", "< 5 %"),
        ]
    minimised = find(runs, "MinimisedGame")
    if minimised:
        figure = minimised.get("error") or f"{minimised['cpu_pct']:.3f} % of a core"
        rows.append(("Processor time of a minimised game", figure, "none"))
    return rows


def benchmarks(runs):
    rows = []
    for name, run in runs.items():
        if name.startswith(("WholeSeason", "FirstPicture", "ReturningPlayer", "MinimisedGame")):
            continue
        figure = run.get("error") or f"{milliseconds(run):.3f} ms"
        rows.append((f"`{name}`", figure, "16 ms" if name.startswith(SCREEN_PREFIXES) else ""))
    return rows


def main(folder):
    runs = load(folder)
    print(f"Measured on {machine()}.\n")
    print("| measure | figure | goal |")
    print("|---|---|---|")
    for row in whole_game(runs) + benchmarks(runs):
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main(sys.argv[1])
