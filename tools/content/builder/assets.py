"""The files of pictures, frame lists, clips, particles and bitmap fonts."""

import posixpath

from kit import registry
from kit.colors import channels
from kit.motions import Pose

from . import atlas, raster
from .markup import document, element


def _image_name(path):
    return posixpath.basename(path) + ".png"


def _picture(path, picture):
    return {path: raster.png(picture.art)}


def _frame_list(path, frame_list):
    page = atlas.pack_one(frame_list.frames.values())
    frames = [element("frame", {"name": name, **page.rectangle(art)}) for name, art in frame_list.frames.items()]
    return {f"{path}.plist": document("frames", {"image": _image_name(path)}, frames), f"{path}.png": page.png()}


def _particles(path, particles):
    # A loose picture may have the same base name as a particle file.
    image = f"{path}_particle"
    settings = [element(*setting) for setting in particles.settings.items()]
    description = document("particles", {"image": _image_name(image), **particles.attributes}, settings)
    return {f"{path}.plist": description, f"{image}.png": raster.png(particles.art)}


def _bitmap_font(path, font):
    page = atlas.pack_one(art for art, _ in font.glyphs.values() if art)
    glyphs = []
    for character, (art, advance) in font.glyphs.items():
        place = page.rectangle(art) if art else dict.fromkeys(("x", "y", "width", "height"), 0)
        metrics = {"left": round((advance - art.width) / 2) if art else 0, "top": 0, "advance": advance}
        glyphs.append(element("glyph", {"code": ord(character), **place, **metrics}))
    attributes = {"image": _image_name(path), "lineHeight": max(art.pixels[1] for art in page.places)}
    return {f"{path}.fnt": document("font", attributes, glyphs), f"{path}.png": page.png()}


def _pose_attributes(pose, z):
    tint = dict(zip(("red", "green", "blue"), (round(part * 100) for part in channels(pose.tint))))
    shape = {"cX": pose.scale_x, "cY": pose.scale_y, "kX": pose.angle, "kY": pose.angle}
    return {"x": pose.x, "y": pose.y, "z": z, **shape, "alpha": min(max(pose.alpha, 0), 1) * 100, **tint}


def _track(name, z, bone, pictures):
    poses = bone.poses if bone.poses[0].frame == 0 else (Pose(), *bone.poses)
    ends = [pose.frame for pose in poses[1:]] + [poses[-1].frame + 1]
    frames = []
    for pose, end in zip(poses, ends):
        timing = {"dI": pictures.index(pose.art) if pose.art else -1, "twE": 0, "twR": 0, "dr": end - pose.frame}
        frames.append(element("f", {**_pose_attributes(pose, z), "oa": 0, "or": 0, "og": 0, "ob": 0, **timing}))
    return element("b", {"name": name, "sc": 1, "dl": 0}, frames)


def _clip(path, clip):
    base = posixpath.basename(path)
    textures, skeleton, movements = {}, [], []
    for movement, bones in clip.movements.items():
        tracks = []
        for z, bone in enumerate(bones):
            name = f"{movement}{z:03d}"
            pictures = list(dict.fromkeys(pose.art for pose in bone.poses if pose.art))
            # Texture names are global, hence the clip's name in them.
            shown = [textures.setdefault((art, bone.pivot), f"{base}-{len(textures)}") for art in pictures]
            displays = [element("d", {"name": texture}) for texture in shown]
            skeleton.append(element("b", {"name": name, **_pose_attributes(Pose(), z)}, displays))
            tracks.append(_track(name, z, bone, pictures))
        length = max(1, *(bone.poses[-1].frame for bone in bones))
        movements.append(element("mov", {"name": movement, "dr": length, "lp": 0}, tracks))
    sub_textures = []
    for (art, (x, y)), name in textures.items():
        size = dict(zip(("width", "height"), art.pixels))
        sub_textures.append(element("SubTexture", {"name": name, "pX": art.width * x, "pY": art.height * y, **size}))
    sections = [
        element("TextureAtlas", {"name": base}, sub_textures),
        element("armatures", children=[element("armature", {"name": base}, skeleton)]),
        element("animations", children=[element("animation", {"name": base}, movements)]),
    ]
    frames = registry.FrameList({f"{name}.png": art for (art, _), name in textures.items()})
    return {f"{path}.xml": document("skeleton", {"name": base}, sections), **_frame_list(path, frames)}


_WRITERS = {
    registry.Picture: _picture,
    registry.FrameList: _frame_list,
    registry.Particles: _particles,
    registry.BitmapFont: _bitmap_font,
    registry.Clip: _clip,
}


def files(path, asset):
    return _WRITERS[type(asset)](path, asset)
