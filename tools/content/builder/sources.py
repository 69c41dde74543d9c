"""Reads content/: runs its modules, and says where its hand-written files go."""

import re
import runpy
import sys
import traceback
from pathlib import PurePosixPath
from xml.etree import ElementTree

from kit import registry
from kit.registry import MAIN_FOLDER, ContentError

from .programs import run

SERVED = "served"  # Not a folder of the assets: these files go to the resource server as they are.
_DESTINATIONS = {"layouts": "ui/huds/1280x720"}
_INCLUDE = re.compile(rb"^-- include: (\S+)$", re.MULTILINE)
_THEME_PACKAGES = ("bg", "sound", "minigame", "script")


def _source_files(source):
    paths = (path.relative_to(source) for path in source.rglob("*") if path.is_file())
    return sorted(path for path in paths if not any(part.startswith((".", "__pycache__")) for part in path.parts))


def destination(relative):
    top, *rest = relative.parts
    if top == "themes":
        if len(rest) < 2 or not rest[0].isdigit():
            raise ContentError(f"{relative}: a theme's files belong in themes/<number>/")
        top = f"theme{int(rest.pop(0)):02d}"
        if rest[0] in _THEME_PACKAGES:
            top += "_" + rest.pop(0)
    return PurePosixPath(_DESTINATIONS.get(top, top), *rest)


def _run_module(source, relative):
    state = registry.current
    state.module = relative.as_posix()
    state.folder = destination(relative).parts[0] if relative.parts[0] == "themes" else MAIN_FOLDER
    # The modules of one folder under art/ share an atlas, since a change of texture costs a draw call.
    state.atlas = relative.parts[1].removesuffix(".py") if relative.parts[0] == "art" else relative.stem
    try:
        runpy.run_path(str(source / relative))
    except ContentError:
        raise
    except Exception as error:
        raise ContentError(f"{relative}:\n{traceback.format_exc(limit=-3)}") from error


def declarations(source):
    """Runs the shared modules, then the others. Those whose name begins with "_" are only there to be imported."""
    registry.current = registry.Registry()
    modules = [path for path in _source_files(source) if path.suffix == ".py" and not path.name.startswith("_")]
    sys.path.insert(0, str(source))
    try:
        for relative in sorted(modules, key=lambda path: "shared" not in path.parts):
            _run_module(source, relative)
    finally:
        sys.path.remove(str(source))
    return registry.current


def _checked(relative, data):
    if not data.strip():
        raise ContentError(f"{relative}: the game takes an empty file for a missing one")
    if relative.suffix == ".xml":
        try:
            ElementTree.fromstring(data)
        except ElementTree.ParseError as error:
            raise ContentError(f"{relative}: {error}") from None
    return data


def _with_includes(source, script):
    """A script is one file. An included one becomes a chunk of its own on a single line, so that errors in either are
    reported with the right line number."""

    def chunk(match):
        path = source / match[1].decode()
        if not path.is_file():
            raise ContentError(f"{match[1].decode()}: a script includes it, but there is no such file")
        text = path.read_bytes().replace(b"\\", b"\\\\").replace(b'"', b'\\"').replace(b"\n", b"\\n")
        return b'assert(loadstring("%s", "@%s"))();' % (text, match[1])

    return _INCLUDE.sub(chunk, script)


def copied_files(source):
    """Everything that is not a module, by its path in the game. A ".po" catalogue is compiled on the way."""
    files = {}
    for relative in _source_files(source):
        if relative.suffix in (".py", ".md") or relative.name.startswith("_"):
            continue
        data, path = _checked(relative, (source / relative).read_bytes()), destination(relative)
        if relative.suffix == ".po":
            data, path = run("msgfmt", "--endianness=little", "-o", "-", "-", feed=data), path.with_suffix(".mo")
        elif relative.suffix == ".lua":
            data = _with_includes(source, data)
        files[str(path)] = data
    return files
