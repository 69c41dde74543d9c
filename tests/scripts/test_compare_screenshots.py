"""Tests of scripts/compare-screenshots: on made-up folders, and with a stand-in for scripts/screenshots whose tests
draw what each test here tells them to."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "compare-screenshots"

# Runs the tests of the plan in $PLAN that the ctest options select, in order (backwards when drawing afresh, as a
# schedule may change), each writing its picture and its line in tests.txt as the fixtures do: with the name that the
# test knows, which ctest may follow with its parameter. A picture's grey is
# given for a run among others and for a run alone, kept and afresh; None is the number of runs of that test so far, and
# -1 takes no picture.
STAND_IN = """\
import json, os, re, sys
from pathlib import Path
from PIL import Image

options = dict(zip(sys.argv[1::2], sys.argv[2::2]))
afresh = int(os.environ.get("LOTTAROO_DRAW_AFRESH") or 0) != 0
plan = json.loads(Path(os.environ["PLAN"]).read_text())
chosen = [test for test in plan if re.search(options.get("--tests-regex", ""), test)
          and not re.search(options.get("--exclude-regex", "^$"), test)]
folder = Path("build/screenshots")
folder.mkdir(parents=True, exist_ok=True)
status = 0
for test in reversed(chosen) if afresh else chosen:
    picture, among, alone = plan[test]
    runs = Path("runs") / test
    count = int(runs.read_text()) if runs.exists() else 0
    runs.parent.mkdir(exist_ok=True)
    runs.write_text(str(count + 1))
    if picture is None:
        status = 1
        continue
    grey = (alone if len(chosen) == 1 else among)[afresh]
    if grey == -1:
        continue
    Image.new("RGB", (4, 4), (count if grey is None else grey,) * 3).save(folder / f"{picture}.png")
    with open(folder / "tests.txt", "a") as listed:
        listed.write(f"{picture}.png\\t{test.split('  #')[0]}\\n")
sys.exit(status)
"""


def save(path, grey, **options):
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.new("RGB", (4, 4), (grey,) * 3).save(path, **options)


class CompareScreenshotsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "scripts").mkdir()
        shutil.copy(SCRIPT, self.root / "scripts")

    def run_script(self, *arguments, **environment):
        return subprocess.run([self.root / "scripts" / "compare-screenshots", *arguments], cwd=self.root,
                              env={**os.environ, **environment}, capture_output=True, text=True, check=False)

    def folders(self, pictures):
        """Folders of the given greys, one a picture; None leaves a picture out of that folder."""
        for name, greys in pictures.items():
            for folder, grey in zip(("before", "after", "steady"), greys):
                if grey is not None:
                    # Another encoding of the same pixels is the same picture.
                    save(self.root / folder / name, grey, compress_level=9 if folder == "after" else 1)

    def test_two_folders_name_each_picture_that_differs_is_missing_or_new_and_leave_out_the_unsteady(self):
        self.folders({"same.png": (10, 10, 10), "rooms/differs.png": (10, 11, 10), "gone.png": (10, None, 10),
                      "flickers.png": (10, 12, 13), "new.png": (None, 10, None)})
        result = self.run_script("before", "after", "steady")
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout.splitlines(), [
            "unsteady: flickers.png", "differ: rooms/differs.png", "missing from after: gone.png",
            "only in after: new.png",
            "3 compared, 1 the same, 1 differ, 1 missing, 1 new, 1 left out as unsteady"])

        self.assertEqual(self.run_script("before", "after").stdout.splitlines()[-1],
                         "4 compared, 1 the same, 2 differ, 1 missing, 1 new")

    def test_two_folders_alike_pass(self):
        self.folders({"a.png": (10, 10), "b/c.png": (20, 20)})
        result = self.run_script("before", "after")
        self.assertEqual((result.returncode, result.stdout), (0, "2 compared, 2 the same, 0 differ, 0 missing, 0 new\n"))

    def afresh(self, plan, *options):
        """Runs --afresh with the stand-in, from a shell that has asked for drawing afresh itself."""
        stand_in = self.root / "scripts" / "screenshots"
        stand_in.write_text(f"#!{sys.executable}\n" + STAND_IN)
        stand_in.chmod(0o755)
        (self.root / "plan.json").write_text(json.dumps(plan))
        return self.run_script("--afresh", *options, PLAN=str(self.root / "plan.json"), LOTTAROO_DRAW_AFRESH="1")

    def runs(self, test):
        return int((self.root / "runs" / test).read_text())

    def test_afresh_settles_each_difference_by_taking_its_picture_again_alone(self):
        #            picture   among others: kept, afresh   alone: kept, afresh
        plan = {
            "Lobby.Steady": ["steady", [1, 1], [1, 1]],
            "Gallery.Draws/culled  # GetParam() = 7": ["culled", [1, 2], [1, 2]],  # what keeping gets wrong every time
            "Lobby.Loaded": ["loaded", [1, 2], [3, 3]],  # a clock that a loaded machine puts a second apart
            "Lobby.Flickers": ["flickers", [1, 2], [None, None]],  # another picture every time alone
            "Lobby.Unsteady": ["unsteady", [1, None], [1, 1]],  # seen among others already
            "Lobby.Vanishes": ["vanishes", [1, 2], [-1, -1]],  # takes its picture only among others
            # Whichever finishes last wins, and the second test's picture differs when it is alone.
            "Shared.First": ["shared", [1, 1], [1, 1]],
            "Shared.Second": ["shared", [4, 5], [4, 5]],
            "WindowScenario.Desktop": ["window", [1, 2], [1, 2]],  # the real program, which always keeps
        }
        result = self.afresh(plan, "--parallel", "3")
        self.assertEqual(result.returncode, 1, result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual(lines, [
            "unsteady: unsteady.png",
            "unsteady when taken again: flickers.png (Lobby.Flickers: kept runs 3, pictures 3; afresh runs 3, "
            "pictures 3; never alike)",
            "the same when taken again: loaded.png (Lobby.Loaded: kept runs 1, pictures 1; afresh runs 1, pictures 1; "
            "alike)",
            "differ: culled.png (Gallery.Draws/culled: kept runs 3, pictures 1; afresh runs 3, pictures 1; never alike)",
            "differ: shared.png (Shared.Second: kept runs 3, pictures 1; afresh runs 3, pictures 1; never alike; "
            "Shared.First: kept runs 1, pictures 1; afresh runs 1, pictures 1; alike)",
            "differ: vanishes.png (Lobby.Vanishes: kept runs 3, pictures 0, missing 3; afresh runs 3, pictures 0, "
            "missing 3; never alike)",
            "5 compared, 2 the same (1 of them when taken again), 3 differ, 0 missing, 0 new, "
            "2 left out as unsteady (1 of them when taken again)"])
        self.assertEqual(self.runs("Lobby.Steady"), 3, "a picture alike at once is not taken again")
        self.assertFalse((self.root / "runs" / "WindowScenario.Desktop").exists())

    def test_afresh_fails_when_a_test_fails_in_any_run_and_passes_when_all_is_alike(self):
        result = self.afresh({"Lobby.Steady": ["steady", [1, 1], [1, 1]]})
        self.assertEqual((result.returncode, result.stdout.splitlines()[-1]), (0, (
            "1 compared, 1 the same (0 of them when taken again), 0 differ, 0 missing, 0 new, 0 left out as unsteady "
            "(0 of them when taken again)")), result.stderr)

        result = self.afresh({"Lobby.Steady": ["steady", [1, 1], [1, 1]], "Lobby.Fails": [None, [1, 1], [1, 1]]})
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.count("Some tests failed"), 3, result.stderr)


if __name__ == "__main__":
    unittest.main()
