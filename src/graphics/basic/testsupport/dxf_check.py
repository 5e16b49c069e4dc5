#!/usr/bin/python3
"""Reads a DXF file written by the graphics' tests with ezdxf, an independent
reader, and compares its entities with an expected table.

    dxf_check.py FILE.dxf EXPECTED.json

The file must read without recovery as AC1015 or later, and ezdxf's audit
must find no error and fix nothing. The model space's entities and the
blocks' entities are then listed (type, handle, layer, colour 62, linetype,
lineweight 370, the closed flag, points, radii, angles, text with its
\\U+XXXX escapes decoded) and compared with EXPECTED.json, numbers within
0.001. Exit 0: equal; 1: they differ (the differences on stdout); 2: the
file does not read or does not pass the audit.
"""
import json
import re
import sys

import ezdxf

TOLERANCE = 0.001


def decoded(text):
    return re.sub(r"\\U\+([0-9A-Fa-f]{4,6})", lambda m: chr(int(m.group(1), 16)), text)


def point(v):
    return [round(v[0], 6), round(v[1], 6)]


def entity_row(e):
    d = e.dxf
    row = {
        "type": e.dxftype(),
        "handle": d.handle,
        "layer": d.layer,
        "color": d.get("color"),
        "linetype": d.get("linetype"),
        "lineweight": d.get("lineweight"),
    }
    t = e.dxftype()
    if t == "LINE":
        row["points"] = [point(d.start), point(d.end)]
    elif t == "LWPOLYLINE":
        row["points"] = [point(p) for p in e.get_points("xy")]
        row["closed"] = bool(e.closed)
    elif t == "CIRCLE":
        row["points"] = [point(d.center)]
        row["radius"] = d.radius
    elif t == "ARC":
        row["points"] = [point(d.center)]
        row["radius"] = d.radius
        row["start_angle"] = d.start_angle
        row["end_angle"] = d.end_angle
    elif t == "ELLIPSE":
        row["points"] = [point(d.center)]
        row["major_axis"] = point(d.major_axis)
        row["ratio"] = d.ratio
    elif t == "HATCH":
        paths = list(e.paths)
        row["paths"] = len(paths)
        row["points"] = [point(edge.start) for edge in paths[0].edges] if paths else []
        row["solid"] = bool(d.solid_fill)
    elif t == "MTEXT":
        row["points"] = [point(d.insert)]
        row["height"] = d.char_height
        row["attachment"] = d.attachment_point
        row["rotation"] = d.get("rotation", 0.0)
        row["text"] = decoded(e.plain_text())
    elif t == "INSERT":
        row["points"] = [point(d.insert)]
        row["block"] = d.name
    return row


def differences(path, actual, expected, out):
    if isinstance(expected, (int, float)) and not isinstance(expected, bool) and \
            isinstance(actual, (int, float)) and not isinstance(actual, bool):
        if abs(actual - expected) > TOLERANCE:
            out.append(f"{path}: {actual} read, {expected} expected")
    elif isinstance(expected, list) and isinstance(actual, list):
        if len(actual) != len(expected):
            out.append(f"{path}: {len(actual)} items read, {len(expected)} expected: {actual}")
        for i, (a, x) in enumerate(zip(actual, expected)):
            differences(f"{path}[{i}]", a, x, out)
    elif isinstance(expected, dict) and isinstance(actual, dict):
        for k in sorted(set(actual) | set(expected)):
            if k not in expected:
                out.append(f"{path}.{k}: {actual[k]!r} read, nothing expected")
            elif k not in actual:
                out.append(f"{path}.{k}: nothing read, {expected[k]!r} expected")
            else:
                differences(f"{path}.{k}", actual[k], expected[k], out)
    elif actual != expected:
        out.append(f"{path}: {actual!r} read, {expected!r} expected")


def main():
    try:
        doc = ezdxf.readfile(sys.argv[1])
    except Exception as e:  # any failure to read is the file's
        print(f"ezdxf cannot read the file: {e}")
        return 2
    if doc.dxfversion < "AC1015":
        print(f"read as {doc.dxfversion}, not AC1015 or later")
        return 2
    audit = doc.audit()
    if audit.errors or audit.fixes:
        for m in audit.errors:
            print("audit error:", m.message)
        for m in audit.fixes:
            print("audit fix:", m.message)
        return 2
    actual = {
        "entities": [entity_row(e) for e in doc.modelspace()],
        "blocks": {b.name: [entity_row(e) for e in b]
                   for b in doc.blocks if not b.name.startswith("*")},
    }
    with open(sys.argv[2], encoding="utf-8") as f:
        expected = json.load(f)
    out = []
    differences("", actual, expected, out)
    if out:
        print("\n".join(out))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
