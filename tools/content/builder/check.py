"""Finds names in the built content that lead nowhere. The game would draw or play nothing for them, silently."""

import posixpath
import re
import zipfile
from xml.etree import ElementTree

from .lists import STYLE_KINDS

_FILE_ATTRIBUTES = ("file_name", "fileName", "image")
_COLOR_PROPERTY = re.compile(r"text_\w*style")
_STYLE_PROPERTY = re.compile(r"\w*style|\w*check_mask")
_PACKAGE = re.compile(r"theme\d+\w*")


def _built_files(out):
    """Path to bytes; only the files that name others are read."""

    def read(name, reader):
        return reader() if name.endswith((".xml", ".plist", ".fnt")) else None

    root = out / "assets"
    files = {p.relative_to(root).as_posix(): read(p.name, p.read_bytes) for p in root.rglob("*") if p.is_file()}
    for package in (out / "cdn").rglob("*.zip"):
        with zipfile.ZipFile(package) as archive:
            files |= {name: read(name, lambda: archive.read(name)) for name in archive.namelist()}
    return files


def _references(path, root):
    """(kind, name) of everything that one file names."""
    windows = not path.startswith("config/")
    for node in root.iter():
        text = (node.text or "").strip()
        for attribute in _FILE_ATTRIBUTES:
            if windows and node.get(attribute):
                yield "file", posixpath.join(posixpath.dirname(path), node.get(attribute))
        yield "piece", node.get("piece_id")
        if not windows:
            continue
        yield "style", node.get("style")
        if node.tag == "piece_id":
            yield "piece", text
        elif _COLOR_PROPERTY.fullmatch(node.tag):
            yield "colour style", text
        elif _STYLE_PROPERTY.fullmatch(node.tag):
            yield "style", text


def _definitions(root):
    for node in root.iter():
        if node.tag == "Piece":
            yield "piece", node.get("id")
        elif node.tag in STYLE_KINDS:
            yield "style", node.get("id")
            if node.tag == "ColorStyle":
                yield "colour style", node.get("id")


def _theme_of(path):
    """The theme that has to be downloaded before this file can be read, or None."""
    top = path.partition("/")[0]
    return top.partition("_")[0] if _PACKAGE.fullmatch(top) and top not in ("theme01", "theme01_bg") else None


def problems(out):
    files = _built_files(out)
    documents = {path: ElementTree.fromstring(data) for path, data in sorted(files.items()) if data}
    homes = {("file", path): path for path in files}
    homes |= {name: path for path, root in documents.items() for name in _definitions(root)}
    found = []
    for path, root in documents.items():
        for kind, name in dict.fromkeys(_references(path, root)):
            if not name or name == "null":
                continue
            if (kind, name) not in homes:
                found.append(f"{path}: there is no {kind} {name!r}")
            elif _theme_of(homes[kind, name]) not in (None, _theme_of(path)):
                found.append(f"{path}: the {kind} {name!r} is in {homes[kind, name]}, which may not be loaded")
    return found
