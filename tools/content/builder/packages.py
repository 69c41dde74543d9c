"""Parts the game's files into those that are built in and those that the resource server offers."""

import hashlib
import io
import re
import zipfile

from .markup import document, element
from .sources import SERVED

PATCH_LIST = "PatchList_5201.xml"
_PACKAGE_FOLDER = "packages"
_BUILT_IN = ("theme01", "theme01_bg", "theme01_sound")
_DOWNLOADED = re.compile(r"theme\d+(_bg|_sound|_minigame|_script)?|(movie_clips|base_sound|particles)_slot")
_COMPRESSED_ALREADY = (".png", ".jpg", ".ogg")


def _zip(files):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for path, data in files.items():
            entry = zipfile.ZipInfo(path)  # Dated 1980, so that equal content has an equal MD5.
            entry.external_attr = 0o644 << 16
            entry.compress_type = zipfile.ZIP_STORED if path.endswith(_COMPRESSED_ALREADY) else zipfile.ZIP_DEFLATED
            archive.writestr(entry, data)
    return buffer.getvalue()


def distribute(files):
    """From paths in the game to paths in the output folder."""
    output, packages = {}, {}
    for path, data in sorted(files.items()):
        top, _, rest = path.partition("/")
        if top == SERVED:
            output[f"cdn/{rest}"] = data
        elif _DOWNLOADED.fullmatch(top) and top not in _BUILT_IN:
            packages.setdefault(f"{top}.zip", {})[path] = data
        else:
            output[f"assets/{path}"] = data
    patches = []
    for name, members in packages.items():
        data = output[f"cdn/{_PACKAGE_FOLDER}/{name}"] = _zip(members)
        patches.append(element("Patch", {"md5": hashlib.md5(data).hexdigest(), "file_id": name, "size": len(data)}))
    output[f"cdn/{PATCH_LIST}"] = document("Root", children=[element("PatchList", {"redir": _PACKAGE_FOLDER}, patches)])
    return output
