"""Reading and writing the JSON of templates and scenes for the content scripts."""
import json
import pathlib
import re
import sys

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def load(path):
    """Template JSON without its whole-line // comments (the engine's reader takes them, json does not)."""
    text = (ASSETS / path).with_suffix(".json").read_text()
    return json.loads("\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//")))


def dump(v, indent=0):
    """Objects one header a line, components one a line: the layout of the hand-written scenes."""
    pad = " " * indent
    if isinstance(v, dict) and "name" in v:
        head = ", ".join(json.dumps(k) + ": " + dump(x) for k, x in v.items()
                         if k not in ("components", "children"))
        out = pad + "{" + head
        if v.get("components"):
            out += ', "components": [\n' + ",\n".join(pad + "    " + dump(c) for c in v["components"]) + "]"
        if v.get("children"):
            out += ', "children": [\n' + ",\n".join(dump(c, indent + 4) for c in v["children"]) + "]"
        return out + "}"
    return re.sub(r"(\d)\.0\b", r"\1", json.dumps(v, separators=(", ", ": ")))


def registered_types():
    """Component types the program registers, read from the sources' registration calls."""
    root = ASSETS.parent
    names = set()
    for layer in ("engine", "framework", "gameplay", "game"):
        for path in root.glob(layer + "/**/*.cpp"):
            names.update(re.findall(r'Register<[^>]*>\("(\w+)"\)', path.read_text()))
    return names


def check_known(tree, known):
    """Refuses a template naming a component type the program does not register."""
    missing = {c["type"] for node, _ in walk(tree) for c in node.get("components", [])} - known
    if missing:
        sys.exit("%s: unknown component types %s" % (tree["name"], ", ".join(sorted(missing))))


def component(kind, cid=None, **fields):
    c = {"type": kind}
    if cid:
        c["id"] = cid
    if fields:
        c["fields"] = fields
    return c


def ref(cid):
    return {"ref": cid}


def find(tree, name):
    if tree.get("name") == name:
        return tree
    for child in tree.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def walk(tree, parent=None):
    yield tree, parent
    for child in tree.get("children", []):
        yield from walk(child, tree)
