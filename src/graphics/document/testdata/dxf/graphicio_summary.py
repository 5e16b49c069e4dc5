"""Reads a DXF file of a graphic's export with ezdxf, an independent reader,
and prints what the tests compare as one JSON object: the audit's errors
and fixes, the line types, layers and blocks, the model space's entities
and each group block's entities (texts with their \\U+XXXX escapes decoded).

    python3 graphicio_summary.py FILE.dxf
"""
import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode


def row(e):
    d = e.dxf
    r = {"type": e.dxftype(), "layer": d.layer, "owner": d.owner}
    if e.dxftype() == "LINE":
        r["points"] = [list(d.start)[:2], list(d.end)[:2]]
    elif e.dxftype() == "MTEXT":
        r["text"] = decode_dxf_unicode(e.text)
    elif e.dxftype() == "INSERT":
        r["block"] = d.name
    return r


doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
out = {
    "errors": [str(e.message) for e in auditor.errors],
    "fixes": [str(f.message) for f in auditor.fixes],
    "linetypes": sorted(lt.dxf.name.upper() for lt in doc.linetypes),
    # "Defpoints" is added by the reader when it upgrades an R14 file.
    "layers": sorted(layer.dxf.name for layer in doc.layers if layer.dxf.name != "Defpoints"),
    "limmin": list(doc.header.get("$LIMMIN", (0, 0)))[:2],
    "entities": [row(e) for e in msp],
    "modelspace": msp.block_record_handle,
    # The blocks of groups: the spaces and the arrow blocks a reader may add
    # are left out.
    "blocks": {
        b.name: {"record": b.block_record_handle, "entities": [row(e) for e in b]}
        for b in doc.blocks
        if not b.name.startswith("*") and not b.name.startswith("_")
    },
}
print(json.dumps(out))
