"""Turns the sources under content/ into the files that the game reads."""
