"""Rendered pictures and sounds, kept under the digest of their description and shared by every checkout."""

import hashlib
import os
import tempfile
from pathlib import Path


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def cached(maker, description, make):
    """The bytes of `make()`. `maker` is the text of the code that makes them, so that editing it renews them."""
    digest = hashlib.sha256(f"{maker}\0{description}".encode()).hexdigest()
    path = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "lottaroo", "content", digest[:2], digest)
    try:
        if data := path.read_bytes():
            return data
    except OSError:
        pass
    data = make()
    try:
        write_atomically(path, data)
    except OSError:
        pass  # A cache that cannot be written only costs time.
    return data
