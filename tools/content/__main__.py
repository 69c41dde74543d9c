"""Builds the game's content, checks it, or draws a contact sheet of it. See docs/content.md."""

import argparse
import sys
from pathlib import Path

from builder import build, check, sheet, sources
from kit.registry import ContentError


def _arguments():
    parser = argparse.ArgumentParser(prog="tools/content", description=__doc__)
    parser.add_argument("--source", type=Path, default=Path("content"), help="the sources (default: content)")
    parser.add_argument("--out", type=Path, required=True, help="the output folder, or the picture of a sheet")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="also fail when a layout or list names what does not exist")
    mode.add_argument("--sheet", type=Path, nargs="+", metavar="MODULE", help="draw what these modules declare")
    parser.add_argument("--only", default="", metavar="TEXT", help="on a sheet, only the names that hold this text")
    return parser.parse_args()


def main():
    arguments = _arguments()
    source = arguments.source.resolve()
    if not source.is_dir():
        raise ContentError(f"{arguments.source} is not a folder")
    if arguments.sheet:
        if strays := [path for path in arguments.sheet if not path.is_file() or source not in path.resolve().parents]:
            raise ContentError(f"{strays[0]} is not a module under {arguments.source}")
        modules = {path.resolve().relative_to(source).as_posix() for path in arguments.sheet}
        for number, page in enumerate(sheet.pages(sources.declarations(source), modules, arguments.only), 1):
            path = arguments.out if number == 1 else arguments.out.with_stem(f"{arguments.out.stem}-{number}")
            page.save(path)
            print(path)
        return
    if written := build.build(source, arguments.out):
        print(f"content: wrote {written} files")
    if arguments.check and (problems := check.problems(arguments.out)):
        raise ContentError("\n".join(problems))


if __name__ == "__main__":
    try:
        main()
    except ContentError as error:
        sys.exit(f"content: error: {error}")
