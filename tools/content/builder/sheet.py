"""A contact sheet of what some modules declare: pieces, stretched nine-grids, colours, and clips as film strips."""

from kit import registry as declared
from kit.art import canvas, row
from kit.lettering import BOLD_FONT
from kit.shapes import box
from PIL import Image, ImageDraw, ImageFont

from . import raster

_WIDTH, _LAST_ROW, _GAP, _CAPTION = 1340, 900, 12, 18
_LARGEST = (640, 420)
_GROUND = "#3b2a78"
_STILLS = 7


def _stretched(image, grid):
    """A nine-grid as a window half as large again would show it."""
    cuts, targets = [], []
    for axis, length in zip("xy", image.size):
        near, far = grid[f"min_{axis}"], grid[f"max_{axis}"]
        extra = (length // 2 + 30 if axis == "x" else length // 3) if far else 0
        cuts.append((0, near, far, length))
        targets.append((0, near, far + extra, length + extra))
    result = Image.new("RGBA", (targets[0][3], targets[1][3]))
    for i in range(3):
        for j in range(3):
            size = (targets[0][i + 1] - targets[0][i], targets[1][j + 1] - targets[1][j])
            if min(size) > 0:
                part = image.crop((cuts[0][i], cuts[1][j], cuts[0][i + 1], cuts[1][j + 1]))
                result.paste(part.resize(size, Image.BILINEAR), (targets[0][i], targets[1][j]))
    return result


def _shown_at(bone, frame):
    earlier = [pose for pose in bone.poses if pose.frame <= frame]
    if not earlier or not earlier[-1].art:
        return None
    pose = earlier[-1]
    if len(earlier) < len(bone.poses) and (following := bone.poses[len(earlier)]).art == pose.art:
        pose = pose.towards(following, (frame - pose.frame) / (following.frame - pose.frame), frame)
    art = pose.art
    pivoted = canvas(0, 0, art.moved((0.5 - bone.pivot[0]) * art.width, (0.5 - bone.pivot[1]) * art.height))
    return pivoted.scaled(pose.scale_x, pose.scale_y).rotated(pose.angle).faded(pose.alpha).moved(pose.x, pose.y)


def _film_strip(bones):
    poses = [pose for bone in bones for pose in bone.poses if pose.art and pose.alpha > 0.5]
    width = min(max((2 * abs(p.x) + p.art.width * abs(p.scale_x) for p in poses), default=64), 1280)
    height = min(max((2 * abs(p.y) + p.art.height * abs(p.scale_y) for p in poses), default=64), 720)
    length = max(bone.poses[-1].frame for bone in bones)
    frames = [length * (index + 0.5) / _STILLS for index in range(_STILLS)]
    stills = [canvas(width, height, (_shown_at(bone, frame) for bone in bones)) for frame in frames]
    return row((one.clipped(box(width, height)).scaled(min(184 / width, 1)) for one in stills), gap=4)


def _asset_arts(path, asset):
    if isinstance(asset, declared.Clip):
        return [(f"{path}: {name}", _film_strip(bones)) for name, bones in asset.movements.items()]
    if isinstance(asset, declared.FrameList):
        return [(path, row(asset.frames.values(), gap=2))]
    if isinstance(asset, declared.BitmapFont):
        return [(path, row([art for art, _ in asset.glyphs.values() if art][:24]))]
    return [(path, asset.art)]


def _exhibits(registry, modules, wanted):
    arts, grids = {}, {}
    styles = {name: registry.styles[name] for name in registry.owned_by(modules, "style")}
    normal = {name: style.states["normal"] for name, style in styles.items()}
    styled = {look.get("piece_id") for look in normal.values()}
    for name, look in normal.items():
        colour = "value" in look
        arts[name] = box(60, 30, "#" + look["value"][2:]) if colour else registry.pieces[look["piece_id"]].art
        grids[name] = look if "min_x" in look else None
    arts |= {name: registry.pieces[name].art for name in registry.owned_by(modules, "piece") if name not in styled}
    for path in filter(wanted, registry.owned_by(modules, "asset")):
        arts |= _asset_arts(path, registry.assets[path])
    arts = {name: art for name, art in arts.items() if wanted(name)}
    for name, image in zip(arts, raster.images(arts.values())):
        image = _stretched(image, grids[name]) if grids.get(name) else image
        image.thumbnail((_WIDTH - 2 * _GAP, _LARGEST[1]) if ": " in name else _LARGEST)
        yield name, image


def _page(placed, font):
    page = Image.new("RGBA", (_WIDTH, max(y + image.height for _, image, _, y in placed) + _CAPTION + _GAP), _GROUND)
    for name, image, x, y in placed:
        ImageDraw.Draw(page).text((x, y), name, "#d8d0f5", font)
        page.alpha_composite(image, (x, y + _CAPTION))
    return page.convert("RGB")


def pages(registry, modules, only=""):
    """Pictures of about a screen each."""
    font = ImageFont.truetype(BOLD_FONT, 13)
    placed, x, y, bottom = [], _GAP, _GAP, _GAP
    for name, image in _exhibits(registry, modules, lambda name: only in name):
        width = max(image.width, round(font.getlength(name)))
        if x + width > _WIDTH:
            x, y = _GAP, bottom
        if y > _LAST_ROW:
            yield _page(placed, font)
            placed, y, bottom = [], _GAP, _GAP
        placed.append((name, image, x, y))
        x, bottom = x + width + _GAP, max(bottom, y + _CAPTION + image.height + _GAP)
    if placed:
        yield _page(placed, font)
