#!/usr/bin/env python3
"""Plays every level the level tool writes with the bot and writes docs/levels.md: per level its
enemies, coins and length from the map, the bot's time on each difficulty, and for its run on Hard
the lives lost, kills and which of the level's missions it completed.

    python3 tools/level_report.py [--game build/gunline] [--jobs 4] [--out docs/levels.md]

The game runs headless, one process per level, several at once; a run is cut off after six
minutes of game time. Run it again after changing levels or the bot.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_levels import LEVELS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAMES = 21600  # six minutes at 60 frames a second
DIFFICULTIES = ["Easy", "Normal", "Hard"]

# What each mission asks (the game's mission kinds 1-20), for the report's legend.
MISSIONS = {
    1: "clear in 2 minutes", 2: "kill all enemies", 3: "kill 10", 4: "kill 20", 5: "10-kill combo",
    6: "switch weapons", 7: "boss with the rifle", 8: "full health", 9: "all coins",
    10: "flame thrower only", 11: "10-kill combo, sonic rifle", 12: "sonic rifle only",
    13: "clear in 3 minutes", 14: "grenade launcher only", 15: "clear in 4 minutes",
    16: "shotgun only", 17: "rifle only", 18: "laser only", 19: "15-kill combo",
    20: "10-kill combo, shotgun",
}


def map_facts(n):
    with open(os.path.join(ROOT, "assets", "levels", f"level{n:02d}.tmx"), encoding="utf-8") as f:
        tmx = f.read()
    width = int(re.search(r'<map [^>]*\swidth="(\d+)"', tmx).group(1))
    enemies = tmx[tmx.index('name="Enemies"'):tmx.index('name="Items"')]
    kinds = re.findall(r'<object [^>]*name="([^"]+)"', enemies)
    coins = len(re.findall(r'type="CoinManager"', tmx))
    return {"width": width, "enemies": len(kinds), "coins": coins,
            "kinds": sorted(set(kinds), key=lambda k: (not k.startswith("Ground"), k))}


def play(game, n, difficulty):
    with tempfile.TemporaryDirectory(prefix=f"gunline-report-{n}-") as tmp:
        trace = os.path.join(tmp, "trace.jsonl")
        subprocess.run([game, "--headless", "--level", str(n), "--difficulty", str(difficulty), "--bot",
                        "--frames", str(FRAMES), "--trace", trace, "--save-dir", os.path.join(tmp, "save")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        events = []
        if os.path.exists(trace):
            with open(trace, encoding="utf-8") as f:
                events = [json.loads(line) for line in f if line.strip()]
    run = {"time": None, "lost": 0, "kills": 0, "missions": None}
    for e in events:
        if e["ev"] == "level_complete" and run["time"] is None:
            run["time"] = e["t"]
        elif e["ev"] == "life_lost":
            run["lost"] += 1
        elif e["ev"] == "enemy_died":
            run["kills"] += 1
        elif e["ev"] == "mission_result":
            run["missions"] = list(zip(e["slots"], e["complete"]))
    return run


def clock(seconds):
    return f"{int(seconds) // 60}:{int(seconds) % 60:02d}"


def report(rows):
    out = ["# Levels", "",
           "Every level the level tool writes (`tools/make_levels.py`; the boss arenas 5, 10, ... 45 are made",
           "apart), with what its map holds and how the bot's runs went. Written by",
           "`tools/level_report.py`; the length is in columns (one column is one unit; the hero runs",
           "9 units a second). The bot's time on each difficulty (— where it did not finish); lives",
           "lost, kills and missions of its run on Hard: the level's three, ✔ completed, ✘ not (none",
           "shown where the bot did not finish: missions are only checked on a win).", "",
           "| level | zone | length | enemies | coins | Easy | Normal | Hard | lives lost | kills | missions (Hard) |",
           "|---|---|---|---|---|---|---|---|---|---|---|"]
    for n, facts, runs in rows:
        times = [clock(r["time"]) if r["time"] is not None else "—" for r in runs]
        hard = runs[-1]
        marks = "; ".join(f"{MISSIONS.get(m, m)} {'✔' if ok else '✘'}" for m, ok in hard["missions"] or [])
        out.append(f"| {n} | {(n - 1) // 15 + 1} | {facts['width']} | {facts['enemies']} | {facts['coins']} | "
                   f"{' | '.join(times)} | {hard['lost']} | {hard['kills']} | {marks} |")
    out += ["", "The kinds of enemy on each level:", ""]
    for n, facts, _ in rows:
        out.append(f"- {n}: {', '.join(facts['kinds'])}")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "gunline"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "levels.md"))
    args = parser.parse_args()
    levels = sorted(LEVELS)
    cases = [(n, d) for n in levels for d in range(len(DIFFICULTIES))]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = dict(zip(cases, pool.map(lambda c: play(args.game, *c), cases)))
    rows = [(n, map_facts(n), [runs[(n, d)] for d in range(len(DIFFICULTIES))]) for n in levels]
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(report(rows))
    for d, name in enumerate(DIFFICULTIES):
        finished = sum(1 for n in levels if runs[(n, d)]["time"] is not None)
        print(f"the bot finished {finished} of {len(levels)} levels on {name}")
    print(f"wrote {args.out}")


if __name__ == "__main__":
    main()
