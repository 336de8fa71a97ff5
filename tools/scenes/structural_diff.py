#!/usr/bin/env python3
"""Prints what differs between two builds of the content (two build/content folders, or two scene
files) object by object and field by field, not line by line: a scene's objects are matched by their
path of names ("Canvas/Panel/Ok"; the second of two siblings of one name is "Ok[1]"), components by
type ("Text"; a second of one type "Text#1"), and a reference by the path of the object it points
to, so ids handed out anew when an object is added elsewhere do not show. Siblings found on both
sides in another order show as such: the order is what draws one screen element over another and
what a look-up by child index finds. The bundles' entries are
compared the same way; the catalogue and other JSON field by field; other files by their bytes.

usage: tools/scenes/structural_diff.py BEFORE AFTER

To see what a change to the scene library does to every lab:
    cp -r build/content /tmp/before
    (edit tools/scenes/ or a module's scenes/make_scene.py)
    cmake --build build --target content
    tools/scenes/structural_diff.py /tmp/before build/content
"""
import io
import json
import os
import sys
import zipfile

OBJECT_KEYS = ("id", "name", "children", "components")  # what matching and nesting already say


def shown(value, width=100):
    text = json.dumps(value, ensure_ascii=False, sort_keys=True)
    return text if len(text) <= width else text[:width - 3] + "..."


def objects_by_path(objects):
    """The scene's objects by path of names, each id's path, and each object's children's paths in
    their order (the scene's top objects under "")."""
    paths, ids, order = {}, {}, {}

    def walk(objs, prefix, parent):
        seen = {}
        order[parent] = []
        for o in objs:
            name = o.get("name", "")
            n = seen.get(name, 0)
            seen[name] = n + 1
            path = prefix + name + ("[%d]" % n if n else "")
            paths[path] = o
            order[parent].append(path)
            if "id" in o:
                ids[o["id"]] = path
            walk(o.get("children", []), path + "/", path)

    walk(objects, "", "")
    return paths, ids, order


def order_lines(a_order, b_order):
    """A line for each object whose children found on both sides stand in another order."""
    lines = []
    for parent in sorted(set(a_order) & set(b_order)):
        common = set(a_order[parent]) & set(b_order[parent])
        a = [p.rsplit("/", 1)[-1] for p in a_order[parent] if p in common]
        b = [p.rsplit("/", 1)[-1] for p in b_order[parent] if p in common]
        if a != b:
            lines.append("%s: children in another order: %s -> %s" % (parent or "(scene)", shown(a, 200), shown(b, 200)))
    return lines


def with_paths(value, ids):
    """The value with each reference's id replaced by the path of the object it names."""
    if isinstance(value, dict):
        out = {k: with_paths(v, ids) for k, v in value.items()}
        if isinstance(value.get("ref"), int):
            out["ref"] = ids.get(value["ref"], "<no object %d>" % value["ref"])
        return out
    if isinstance(value, list):
        return [with_paths(v, ids) for v in value]
    return value


def leaves(value, prefix, out):
    """Every scalar of a JSON value by its path ("position[1]", "colors.normalColor[0]")."""
    if isinstance(value, dict) and value:
        for k, v in value.items():
            leaves(v, "%s.%s" % (prefix, k) if prefix else k, out)
    elif isinstance(value, list) and value:
        for i, v in enumerate(value):
            leaves(v, "%s[%d]" % (prefix, i), out)
    else:
        out[prefix] = value
    return out


def components(o, ids):
    """An object's components by label, each with its fields (references as paths)."""
    out, counts = {}, {}
    for c in o.get("components", []):
        kind = c.get("type", "?")
        n = counts.get(kind, 0)
        counts[kind] = n + 1
        out[kind if n == 0 else "%s#%d" % (kind, n)] = with_paths({k: v for k, v in c.items() if k != "type"}, ids)
    return out


def diff_values(before, after, prefix=""):
    """Lines for each scalar that differs, appears or goes."""
    a, b = leaves(before, prefix, {}), leaves(after, prefix, {})
    lines = []
    for key in sorted(set(a) | set(b)):
        if key not in a:
            lines.append("%s: + %s" % (key, shown(b[key])))
        elif key not in b:
            lines.append("%s: - %s" % (key, shown(a[key])))
        elif a[key] != b[key] or type(a[key]) is not type(b[key]):
            lines.append("%s: %s -> %s" % (key, shown(a[key]), shown(b[key])))
    return lines


def diff_scene(before, after):
    a_paths, a_ids, a_order = objects_by_path(before.get("objects", []))
    b_paths, b_ids, b_order = objects_by_path(after.get("objects", []))
    lines = []
    rest = lambda scene: {k: v for k, v in scene.items() if k != "objects"}
    lines += diff_values(rest(before), rest(after))
    for path in sorted(set(a_paths) | set(b_paths)):
        if path not in a_paths:
            lines.append("+ %s" % path)
            continue
        if path not in b_paths:
            lines.append("- %s" % path)
            continue
        a, b = a_paths[path], b_paths[path]
        own = lambda o, ids: with_paths({k: v for k, v in o.items() if k not in OBJECT_KEYS}, ids)
        lines += ["%s: %s" % (path, line) for line in diff_values(own(a, a_ids), own(b, b_ids))]
        ac, bc = components(a, a_ids), components(b, b_ids)
        for label in sorted(set(ac) | set(bc)):
            if label not in ac:
                lines.append("%s: + component %s" % (path, label))
            elif label not in bc:
                lines.append("%s: - component %s" % (path, label))
            else:
                lines += ["%s: %s" % (path, line) for line in diff_values(ac[label], bc[label], label)]
    return lines + order_lines(a_order, b_order)


def diff_bytes(name, before, after):
    """Lines for one file (or bundle entry) of the two builds."""
    if before == after:
        return []
    if name.endswith(".json"):
        try:
            a, b = json.loads(before), json.loads(after)
        except ValueError:
            return ["(not JSON; the bytes differ)"]
        if isinstance(a, dict) and isinstance(b, dict) and "objects" in a and "objects" in b:
            return diff_scene(a, b)
        return diff_values(a, b)
    if name.endswith(".bundle"):
        lines = []
        with zipfile.ZipFile(io.BytesIO(before)) as za, zipfile.ZipFile(io.BytesIO(after)) as zb:
            a, b = set(za.namelist()), set(zb.namelist())
            for entry in sorted(a | b):
                if entry not in a:
                    lines.append("+ entry %s" % entry)
                elif entry not in b:
                    lines.append("- entry %s" % entry)
                else:
                    lines += ["%s: %s" % (entry, line) for line in diff_bytes(entry, za.read(entry), zb.read(entry))]
        return lines
    return ["the bytes differ (%d -> %d)" % (len(before), len(after))]


def files_under(root):
    if os.path.isfile(root):
        return {"": root}
    out = {}
    for dirpath, _, names in os.walk(root):
        for n in names:
            p = os.path.join(dirpath, n)
            out[os.path.relpath(p, root)] = p
    return out


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    before, after = files_under(argv[0]), files_under(argv[1])
    if set(before) == {""} or set(after) == {""}:  # two files
        before, after = {os.path.basename(argv[1]): argv[0]}, {os.path.basename(argv[1]): argv[1]}
    changed = 0
    for name in sorted(set(before) | set(after)):
        if name not in before:
            print("+ %s" % name)
        elif name not in after:
            print("- %s" % name)
        else:
            with open(before[name], "rb") as f:
                a = f.read()
            with open(after[name], "rb") as f:
                b = f.read()
            lines = diff_bytes(name, a, b)
            if not lines:
                continue
            print(name)
            for line in lines:
                print("  " + line)
        changed += 1
    print("%d files differ" % changed, file=sys.stderr)
    return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
