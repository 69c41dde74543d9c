"""The whole build: content/ in, assets/ and cdn/ out."""

import hashlib
import re
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kit.lettering import BLACK_FONT, BOLD_FONT
from kit.registry import MAIN_FOLDER, ContentError

from . import assets, audio, lists, packages, sources
from .cache import write_atomically

_TOOL = Path(__file__).resolve().parent.parent
_FOLDERS_LOADED_AT_START = (MAIN_FOLDER, "lobby_icons", "collection_icons", "lobby_icons_slot", "theme01", "theme01_bg")
_FONTS = {"fonts/default.ttf": BOLD_FONT, "fonts/default-bold.ttf": BLACK_FONT}


def _list_folders(registry, copied):
    declared = {entry.folder for entry in (*registry.pieces.values(), *registry.styles.values())}
    tops = {path.partition("/")[0] for path in (*copied, *registry.assets)}
    themes = {top for top in tops if re.fullmatch(r"theme\d+(_minigame|_bg)?", top)}
    return sorted({*_FOLDERS_LOADED_AT_START, *declared, *themes})


def _run_job(job):
    make, subject, *arguments = job
    try:
        return make(subject, *arguments)
    except ContentError as error:
        raise ContentError(f"{subject}: {error}") from None


def game_files(source):
    """Every file of the game, built in or not, by the path under which the game asks for it."""
    registry = sources.declarations(source)
    files = sources.copied_files(source) | {path: Path(font).read_bytes() for path, font in _FONTS.items()}
    jobs = [(lists.files, folder, registry) for folder in _list_folders(registry, files)]
    jobs += [(assets.files, path, asset) for path, asset in registry.assets.items()]
    jobs += [(audio.sound_file, folder, name, sound) for (folder, name), sound in registry.sounds.items()]
    jobs += [(audio.config_file, folder, registry.sounds) for folder in {folder for folder, _ in registry.sounds}]
    with ThreadPoolExecutor(4) as workers:
        for made in workers.map(_run_job, jobs):
            if twice := made.keys() & files.keys():
                raise ContentError(f"{min(twice)} is made twice")
            files |= made
    return files


def _outputs(out):
    return [path for folder in ("assets", "cdn") for path in (out / folder).rglob("*") if path.is_file()]


def _fingerprint(paths):
    facts = sorted((str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in paths if path.is_file())
    return hashlib.sha256(repr(facts).encode()).hexdigest()


def build(source, out):
    """Writes the files that differ and removes those that are no longer made. Returns how many it wrote."""
    stamp = out / "stamp"
    inputs = _fingerprint(path for path in (*source.rglob("*"), *_TOOL.rglob("*.py")) if path.suffix != ".pyc")
    if stamp.exists() and stamp.read_text() == inputs + _fingerprint(_outputs(out)):
        return 0
    wanted = {out / path: data for path, data in packages.distribute(game_files(source)).items()}
    for path in _outputs(out):
        if path not in wanted:
            path.unlink()
    changed = [path for path, data in wanted.items() if not path.exists() or path.read_bytes() != data]
    for path in changed:
        write_atomically(path, wanted[path])
    stamp.write_text(inputs + _fingerprint(wanted))
    return len(changed)
