"""The scenery behind a page of the event centre."""
from kit import *

WIDTH, HEIGHT = 1280, 532


def page_backdrop(name, sky, landscape, *props, seed=1):
    backdrop(name, canvas(WIDTH, HEIGHT, scenery(sky, landscape, (), seed).moved(0, -70), props))
