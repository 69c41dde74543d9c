"""A folder's piece list, its three style lists and its atlases."""

from . import atlas, raster
from .markup import document, element

STYLE_KINDS = ("BitmapStyle", "NineGridStyle", "ColorStyle")


def _image_id(folder, stem):
    # Leaving a mini game frees the images whose id holds both "theme" and "mini_game".
    return f"{folder}/{stem}".replace("_minigame", "_mini_game").replace("/", "_")


def _images(name, pieces):
    """(file name, size, bytes, {piece name: rectangle}) of each image of one atlas."""
    first = next(iter(pieces.values()))
    if first.opaque:
        width, height = first.art.pixels
        whole = {"x": 0, "y": 0, "width": width, "height": height}
        yield f"{name}.jpg", first.art.pixels, raster.jpeg(first.art), {name: whole}
        return
    for number, page in enumerate(atlas.pack(piece.art for piece in pieces.values())):
        placed = {name: page.rectangle(piece.art) for name, piece in pieces.items() if piece.art in page.places}
        yield f"{name}_{number}.png", (page.width, page.height), page.png(), placed


def _piece_files(folder, registry):
    atlases = {}
    for name, piece in registry.pieces.items():
        if piece.folder == folder:
            atlases.setdefault((piece.atlas, piece.opaque), {})[name] = piece
    files, images, pieces = {}, [], []
    for (name, _), members in atlases.items():
        for file_name, (width, height), data, placed in _images(name, members):
            image_id = _image_id(folder, file_name.rpartition(".")[0])
            files[f"{folder}/{file_name}"] = data
            images.append(element("Image", {"id": image_id, "file_name": file_name, "width": width, "height": height}))
            pieces += [element("Piece", {"id": one, "image_id": image_id, **place}) for one, place in placed.items()]
    sections = [element("ImageList", children=images), element("PieceList", children=pieces)]
    return files | {f"{folder}/ImagePieceList.xml": document("Root", children=sections)}


def files(folder, registry):
    """All four lists, also when they are empty: a theme that lacks one cannot be entered."""
    made = _piece_files(folder, registry)
    for kind in STYLE_KINDS:
        styles = [
            element(kind, {"id": name, **style.flags}, (element(*state) for state in style.states.items()))
            for name, style in registry.styles.items()
            if (style.kind, style.folder) == (kind, folder)
        ]
        made[f"{folder}/{kind}List.xml"] = document("Root", children=styles)
    return made
