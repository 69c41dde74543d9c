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
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(sys.argv[1]).resolve()
COMPARISONS = {"<": operator.lt, "<=": operator.le, "=": operator.eq}
NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
RUNS = 3


class Failed(Exception):
    """A benchmark that gave no figures: its row fails, and the others are still measured."""


FAILURES = {}


@functools.cache
def run(benchmark, _attempt):
    """One benchmark's figures. It gets a process of its own, since the game starts once in a process.

    The figures come in a file of their own, so that nothing the game prints can spoil them; what it printed is shown
    when the benchmark fails. A benchmark that failed once is not run again for its other rows."""
    if benchmark in FAILURES:
        raise FAILURES[benchmark]
    with tempfile.TemporaryDirectory() as directory:
        out = Path(directory) / "figures.json"
        frame_times = Path(directory) / "frames.txt"
        result = subprocess.run(
            [BUILD / "bin/lottaroo-bench", f"--benchmark_filter=^{re.escape(benchmark)}(/|$)",
             "--benchmark_format=json", f"--benchmark_out={out}", "--benchmark_out_format=json"],
            # Tests rasterise on one thread; the game, like this, on all.
            env={"LP_NUM_THREADS": str(len(os.sched_getaffinity(0))), **os.environ,
                 "LOTTAROO_FRAME_TIMES": str(frame_times)},
            stdout=subprocess.PIPE, text=True, errors="replace", check=False)
        try:
            if result.returncode != 0:
                raise Failed(f"{benchmark} ended with status {result.returncode}")
            try:
                [figures] = json.loads(out.read_text())["benchmarks"]
            except (OSError, ValueError, KeyError) as error:
                raise Failed(f"{benchmark} gave no figures: {error}") from None
            if figures.get("error_occurred"):
                raise Failed(f"{benchmark}: {figures.get('error_message', 'failed')}")
        except Failed as failure:
            sys.stderr.write(result.stdout)
            FAILURES[benchmark] = failure
            raise
        frames = [float(line) for line in frame_times.read_text().split()] if frame_times.exists() else []
    return {**figures, "cpu_ns": figures["cpu_time"] * NANOSECONDS[figures["time_unit"]], "own_ms": frames}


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


def per_window_on_screen_ratio(benchmark, large, small):
    def cost(windows):
        return best(f"{benchmark}{windows}", "cpu_ns") / once(f"{benchmark}{windows}", "on_screen")
    return cost(large) / cost(small)


def each_frame_at_best(benchmark, percent):
    """A percentile of the frames' own work, each frame taken at its best of the runs.

    The runs play the same frames, and the few slow frames that the 99th percentile falls among would otherwise be
    taken as they came in one run: one that another program disturbed moved the figure by more than two builds
    differ."""
    runs = [run(benchmark, attempt)["own_ms"] for attempt in range(RUNS)]
    if not all(runs) or len({len(frames) for frames in runs}) != 1:
        raise Failed(f"{benchmark} gave no times of its frames")
    frames = sorted(min(times) for times in zip(*runs))
    return frames[(len(frames) - 1) * percent // 100]


def own_work_rows(title, benchmark, median, percentile99):
    """The targets are the figures of a UI that drew every window afresh in every frame."""
    return [(f"{title}: own work, median", lambda: each_frame_at_best(benchmark, 50), f"<= {median} ms"),
            (f"{title}: own work, 99th percentile", lambda: each_frame_at_best(benchmark, 99),
             f"<= {percentile99} ms")]


def frame_rows(title, benchmark, median, percentile99):
    return [(f"{title}: draw calls, most", lambda: once(benchmark, "draws_max"), "<= 200"),
            *own_work_rows(title, benchmark, median, percentile99),
            (f"{title}: whole frame, median", lambda: best(benchmark, "whole_ms_p50"), "< 16.7 ms")]


# The own work of these frames, in ms, when the UI drew every window afresh in every frame (38464d4, with this bench):
# each frame at its best of three runs, and of three such figures the best.
LOBBY_MEDIAN, LOBBY_P99 = 0.0129, 0.114
EVENTS_MEDIAN, EVENTS_P99 = 0.0153, 0.881
CARDS_MEDIAN, CARDS_P99 = 0.0366, 0.477
SPIN_MEDIAN, SPIN_P99 = 0.0493, 0.438

SCREEN = "uiFrame/library/500"
CHANGING = "uiFrame/oneLabelChanged/500"
ROWS = [
    ("content: rebuild with nothing changed", lambda: min(content_rebuild_seconds() for _ in range(RUNS)), "< 2 s"),
    *codec_rows("encode", "encodeDaubAnswer"),
    *codec_rows("decode", "decodeDaubAnswer"),
    ("decoder: time per byte, 64 MB over 1 MB",
     lambda: cost_per_item_ratio("decodeStream/asReceived/MB:", 64, 1), "<= 1.2"),
    ("decoder: the same, in one chunk", lambda: cost_per_item_ratio("decodeStream/allAtOnce/MB:", 64, 1), "<= 1.2"),
    # The µs targets are shares of the 27.9 µs that an unchanged frame took when every frame drew everything again.
    ("ui: unchanged frame of 500 windows", lambda: best(SCREEN, "cpu_ns") / 1e3, "<= 9.3 µs"),
    ("ui: its allocations", lambda: once(SCREEN, "allocations"), "= 0"),
    ("ui: its rasterised glyphs", lambda: once(SCREEN, "glyphs"), "= 0"),
    ("ui: its draw calls", lambda: once(SCREEN, "draws"), "<= 2"),
    ("ui: time per window, 20,000 over 500", lambda: cost_per_item_ratio("uiFrame/library/", 20000, 500), "<= 2"),
    ("ui: the same per window on the screen, 96 % not",
     lambda: per_window_on_screen_ratio("uiFrame/library/", 20000, 500), "<= 1.3"),
    ("ui: one label of the 500 changed each frame", lambda: best(CHANGING, "cpu_ns") / 1e3, "<= 13.9 µs"),
    ("ui: its allocations, changed", lambda: once(CHANGING, "allocations"), "= 0"),
    ("ui: its rasterised glyphs, changed", lambda: once(CHANGING, "glyphs"), "= 0"),
    ("download: memory rise over 100 MB", lambda: once("largeDownload", "rise_mb"), "< 10 MB"),
    ("launch: first frame", lambda: best("desktopLaunch", "first_frame_ms") / 1000, "<= 0.5 s"),
    ("launch: to the lobby, beyond the game's waits",
     lambda: (best("desktopLaunch", "lobby_ms") - once("lobbyFrame", "waits_ms")) / 1000, "<= 0.5 s"),
    ("lobby: draw calls, most", lambda: once("lobbyFrame", "draws_max"), "<= 100"),
    ("events: draw calls, most", lambda: once("eventCentreFrame", "draws_max"), "<= 100"),
    *own_work_rows("lobby", "lobbyFrame", LOBBY_MEDIAN, LOBBY_P99),
    *own_work_rows("events", "eventCentreFrame", EVENTS_MEDIAN, EVENTS_P99),
    *frame_rows("four cards", "fourCardFrame", CARDS_MEDIAN, CARDS_P99),
    *frame_rows("spin and mega win", "spinAndMegaWinFrame", SPIN_MEDIAN, SPIN_P99),
    ("desktop: peak memory, lobby with the servers", lambda: once("desktopLaunch", "peak_mb"), "< 300 MB"),
    ("desktop: peak memory, a round", lambda: once("desktopRound", "peak_mb"), "< 300 MB"),
]


def main():
    word = sys.argv[2] if len(sys.argv) > 2 else ""
    line = "{:<48}{:>12}   {:<14}{}".format
    print(line("benchmark", "measured", "target", ""))
    all_met = True
    for title, measure, target in ROWS:
        if word in title:
            comparison, limit, *unit = target.split()
            try:
                value = measure()
            except Failed as failure:
                all_met = False
                print(line(title, "-", target, f"FAILED: {failure}"), flush=True)
                continue
            met = COMPARISONS[comparison](value, float(limit))
            all_met &= met
            print(line(title, " ".join([f"{value:.3g}", *unit]), target, "met" if met else "MISSED"), flush=True)
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
