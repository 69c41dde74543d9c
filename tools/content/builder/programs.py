"""The outside programs that render, speak and encode."""

import subprocess

from kit.registry import ContentError


def run(*command, feed=b""):
    """What the program prints when fed `feed`."""
    try:
        result = subprocess.run(command, input=feed, capture_output=True, check=False)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed; run scripts/setup") from None
    if result.returncode:
        raise ContentError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
