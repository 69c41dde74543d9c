"""Writing XML."""

from xml.etree import ElementTree


def element(tag, attributes=None, children=()):
    def written(value):
        return f"{round(value, 3) + 0.0:g}" if isinstance(value, float) else str(value)

    node = ElementTree.Element(tag, {name: written(value) for name, value in (attributes or {}).items()})
    node.extend(list(children))
    return node


def document(tag, attributes=None, children=()):
    root = element(tag, attributes, children)
    ElementTree.indent(root)
    return ElementTree.tostring(root, "utf-8", xml_declaration=True) + b"\n"
