"""table.py BUILD_DIRECTORY [WORD]: prints each figure beside its target, and fails when one is missed.

With a word, only the rows whose titles contain it are measured.
"""

import functools
import json
import operator
import os
import re
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(sys.argv[1]).resolve()
COMPARISONS = {"<": operator.lt, "<=": operator.le, "=": operator.eq}
NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
RUNS = 3


@functools.cache
def run(benchmark, _attempt):
    """One benchmark's figures. It gets a process of its own, since the game starts once in a process."""
    result = subprocess.run(
        [BUILD / "bin/lottaroo-bench", f"--benchmark_filter=^{re.escape(benchmark)}(/|$)", "--benchmark_format=json"],
        # Tests rasterise on one thread; the game, like this, on all.
        env={"LP_NUM_THREADS": str(len(os.sched_getaffinity(0))), **os.environ},
        stdout=subprocess.PIPE, check=True)
    [figures] = json.loads(result.stdout)["benchmarks"]
    if figures.get("error_occurred"):
        sys.exit(f"{benchmark}: {figures['error_message']}")
    return {**figures, "cpu_ns": figures["cpu_time"] * NANOSECONDS[figures["time_unit"]]}


def best(benchmark, figure):
    """For times: whatever else the machine does can only add to them."""
    return min(run(benchmark, attempt)[figure] for attempt in range(RUNS))


def once(benchmark, figure):
    return run(benchmark, 0)[figure]


def content_rebuild_seconds():
    start = time.monotonic()
    subprocess.run([sys.executable, "-B", "tools/content", "--source", "content", "--out", BUILD / "content"],
                   cwd=ROOT, stdout=subprocess.DEVNULL, check=True)
    return time.monotonic() - start


def cost_per_item_ratio(benchmark, large, small):
    return best(f"{benchmark}{large}", "cpu_ns") / large / (best(f"{benchmark}{small}", "cpu_ns") / small)


def codec_rows(title, benchmark):
    return [(f"codec: {title} a daub's answer", lambda: best(benchmark, "cpu_ns"), "< 100 ns"),
            (f"codec: {title}, allocations", lambda: once(benchmark, "allocations"), "= 0")]


def frame_rows(title, benchmark):
    return [(f"{title}: draw calls, most", lambda: once(benchmark, "draws_max"), "<= 200"),
            (f"{title}: own work, median", lambda: best(benchmark, "own_ms_p50"), "<= 0.5 ms"),
            (f"{title}: own work, 99th percentile", lambda: best(benchmark, "own_ms_p99"), "<= 2 ms"),
            (f"{title}: whole frame, median", lambda: best(benchmark, "whole_ms_p50"), "< 16.7 ms")]


SCREEN = "uiFrame/library/500"
ROWS = [
    ("content: rebuild with nothing changed", lambda: min(content_rebuild_seconds() for _ in range(RUNS)), "< 2 s"),
    *codec_rows("encode", "encodeDaubAnswer"),
    *codec_rows("decode", "decodeDaubAnswer"),
    ("decoder: time per byte, 64 MB over 1 MB",
     lambda: cost_per_item_ratio("decodeStream/asReceived/MB:", 64, 1), "<= 1.2"),
    ("decoder: the same, in one chunk", lambda: cost_per_item_ratio("decodeStream/allAtOnce/MB:", 64, 1), "<= 1.2"),
    ("ui: unchanged frame of 500 windows", lambda: best(SCREEN, "cpu_ns") / 1e6, "< 0.1 ms"),
    ("ui: its allocations", lambda: once(SCREEN, "allocations"), "= 0"),
    ("ui: its rasterised glyphs", lambda: once(SCREEN, "glyphs"), "= 0"),
    ("ui: time per window, 20,000 over 500", lambda: cost_per_item_ratio("uiFrame/library/", 20000, 500), "<= 2"),
    ("download: memory rise over 100 MB", lambda: once("largeDownload", "rise_mb"), "< 10 MB"),
    ("launch: first frame", lambda: best("desktopLaunch", "first_frame_ms") / 1000, "<= 0.5 s"),
    ("launch: to the lobby, beyond the game's waits",
     lambda: (best("desktopLaunch", "lobby_ms") - once("lobbyFrame", "waits_ms")) / 1000, "<= 0.5 s"),
    ("lobby: draw calls, most", lambda: once("lobbyFrame", "draws_max"), "<= 100"),
    ("events: draw calls, most", lambda: once("eventCentreFrame", "draws_max"), "<= 100"),
    ("events: own work, 99th percentile", lambda: best("eventCentreFrame", "own_ms_p99"), "<= 2 ms"),
    *frame_rows("four cards", "fourCardFrame"),
    *frame_rows("spin and mega win", "spinAndMegaWinFrame"),
    ("desktop: peak memory, lobby with the servers", lambda: once("desktopLaunch", "peak_mb"), "< 300 MB"),
    ("desktop: peak memory, a round", lambda: once("desktopRound", "peak_mb"), "< 300 MB"),
]


def main():
    word = sys.argv[2] if len(sys.argv) > 2 else ""
    line = "{:<48}{:>12}   {:<12}{}".format
    print(line("benchmark", "measured", "target", ""))
    all_met = True
    for title, measure, target in ROWS:
        if word in title:
            comparison, limit, *unit = target.split()
            value = measure()
            met = COMPARISONS[comparison](value, float(limit))
            all_met &= met
            print(line(title, " ".join([f"{value:.3g}", *unit]), target, "met" if met else "MISSED"), flush=True)
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
