"""Tests of tools/content, each on a small source tree of its own."""

import hashlib
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

TOOL = Path(__file__).resolve().parents[2] / "tools" / "content"


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def write(self, files):
        for name, text in files.items():
            path = self.root / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("from kit import *\n" + text if name.endswith(".py") else text)

    def run_tool(self, *options, cache="cache", **environment):
        command = [sys.executable, "-B", TOOL, "--source", self.root / "content", "--out", self.out, *options]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.root / cache), **environment}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def build(self, files, **options):
        self.write(files)
        result = self.run_tool(**options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path.relative_to(self.out).as_posix(): path.read_bytes() for path in self.out.glob("*/**/*.*")}

    def xml(self, path):
        return ElementTree.parse(self.out / path).getroot()

    def test_each_piece_keeps_its_own_pixels_up_to_one_beyond_its_edge_on_every_page(self):
        self.build({"art/a.py": "for i in range(1, 8): piece(str(i), box(150 * i, 1000 - 7 * i, f'#0{i}0000'))"})
        pieces = self.xml("assets/ui/main_ui/ImagePieceList.xml")
        files = {image.get("id"): image.get("file_name") for image in pieces.iter("Image")}
        self.assertGreater(len(files), 1)
        self.assertEqual(len(pieces.findall(".//Piece")), 7)
        for piece in pieces.iter("Piece"):
            x, y, width, height = (int(piece.get(name)) for name in ("x", "y", "width", "height"))
            with Image.open(self.out / "assets/ui/main_ui" / files[piece.get("image_id")]) as page:
                colors = page.crop((x - 1, y - 1, x + width + 1, y + height + 1)).getcolors()
            self.assertEqual([color for _, color in colors], [(int(piece.get("id")), 0, 0, 255)])

    def test_a_late_bone_is_hidden_until_its_first_key_and_holds_its_last(self):
        bones = "still(disc(8), 1), delayed(0.25, bone(box(4, 4), key(0), key(0.5, x=30, alpha=0.5)))"
        self.build({"art/a.py": f"clip('movie_clips/hop', {bones}, over=still(disc(8), 0.5))"})
        clip = self.xml("assets/movie_clips/hop.xml")
        self.assertEqual([(m.get("name"), m.get("dr")) for m in clip.iter("mov")], [("play", "60"), ("over", "30")])
        keys = [tuple(f.get(name) for name in ("dI", "dr", "x", "alpha")) for f in clip.find(".//mov")[1]]
        self.assertEqual(keys, [("-1", "15", "0", "100"), ("0", "30", "0", "100"), ("0", "1", "30", "50")])
        frames = {frame.get("name") for frame in self.xml("assets/movie_clips/hop.plist")}
        self.assertEqual(frames, {shown.get("name") + ".png" for shown in clip.iter("d")})

    def test_packages_are_whole_and_truly_listed_and_the_first_theme_is_built_in(self):
        sources = ("themes/1/a.xml", "themes/1/script/a.lua", "themes/2/a.xml", "served/activity.xml")
        built = self.build(dict.fromkeys(sources, "<a/>") | {"themes/2/minigame/a.py": "piece('p', disc(8))"})
        self.assertLessEqual({"assets/theme01/a.xml", "cdn/activity.xml"}, built.keys())
        (listing,) = self.xml("cdn/PatchList_5201.xml")
        names = {patch.get("file_id") for patch in listing}
        self.assertEqual(names, {"theme01_script.zip", "theme02.zip", "theme02_minigame.zip"})
        for patch in listing:
            data = built[f"cdn/{listing.get('redir')}/{patch.get('file_id')}"]
            self.assertEqual((patch.get("md5"), patch.get("size")), (hashlib.md5(data).hexdigest(), str(len(data))))
        with zipfile.ZipFile(self.out / "cdn/packages/theme02.zip") as theme:
            stems = ("a", "ImagePieceList", "BitmapStyleList", "NineGridStyleList", "ColorStyleList")
            self.assertCountEqual(theme.namelist(), [f"theme02/{stem}.xml" for stem in stems])
        with zipfile.ZipFile(self.out / "cdn/packages/theme02_minigame.zip") as game:
            self.assertRegex(game.read("theme02_minigame/ImagePieceList.xml"), rb'Image id="theme.*mini_game')

    def test_a_rebuild_gives_the_same_bytes_renders_nothing_twice_and_leaves_nothing_stale(self):
        module = "piece('p', emoji('🎈', 32))\nsound('S', mix(swish('C4', 'C5'), speech('Go')), 'theme02_sound')"
        first = self.build({"art/a.py": module, "config/old.xml": "<a/>"})
        self.assertEqual(self.build({"art/a.py": module}, cache="another"), first)
        (self.root / "content/config/old.xml").unlink()
        (self.out / "assets/ui/main_ui/a_0.png").write_bytes(b"damaged")
        del first["assets/config/old.xml"]
        self.assertEqual(self.build({}, PATH=""), first)

    def test_mistakes_stop_the_build_and_name_their_file(self):
        self.write({"art/a.py": "piece('p', disc(8))"})
        for name, text, complaint in (
            ("art/b.py", "piece('p', disc(9))", "art/b.py: the piece 'p' is already declared in art/a.py"),
            ("art/b.py", "nine_grid('ngs_n', disc(8), 4)", "art/b.py: the borders of ngs_n leave no middle"),
            ("art/b.py", "picture('x.png', box(1, 1).typo())", 'art/b.py", line 2'),
            ("art/b.py", "frame_list('x', {'f': box(3000, 4)})", "x: an image needs pictures of 1 to 2046 pixels"),
            ("layouts/b.xml", "<Panel>", "layouts/b.xml: no element found"),
            ("shaders/b.fsh", "\n", "shaders/b.fsh: the game takes an empty file"),
        ):
            with self.subTest(text):
                self.write({name: text})
                result = self.run_tool()
                (self.root / "content" / name).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(complaint, result.stderr)

    def test_the_check_reports_exactly_the_names_that_lead_nowhere(self):
        layout = """<Panel style="bs_a"><Picture style="null"><piece_id>a</piece_id></Picture>
            <Label style="bs_gone"><text_color_style>bs_a</text_color_style><check_mask>m</check_mask></Label>
            <Picture><piece_id>far</piece_id></Picture></Panel>"""
        self.write({
            "art/a.py": "bitmap_style('bs_a', disc(8))\nbitmap_style('bs_b', 'lost')",
            "themes/2/a.py": "piece('far', disc(8))",
            "themes/2/own.xml": "<Picture style='bs_a'><piece_id>far</piece_id></Picture>",
            "layouts/x.xml": layout,
        })  # fmt: skip
        result = self.run_tool("--check")
        self.assertEqual(result.returncode, 1)
        named = [line.split("'")[1] for line in result.stderr.splitlines()]
        self.assertCountEqual(named, ["bs_gone", "bs_a", "m", "far", "lost"])


if __name__ == "__main__":
    unittest.main()
