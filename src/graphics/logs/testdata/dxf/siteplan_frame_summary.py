"""Reads the DXF file of a site-plan frame with ezdxf, an independent
reader, and prints the audit's errors, the lines and the texts of the whole
drawing (model space and every block) as one JSON object.

    python3 siteplan_frame_summary.py FILE.dxf
"""
import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
lines = []
texts = []


def walk(entities):
    for e in entities:
        kind = e.dxftype()
        if kind == "LINE":
            lines.append([list(e.dxf.start)[:2], list(e.dxf.end)[:2]])
        elif kind == "TEXT":
            texts.append(decode_dxf_unicode(e.dxf.text))
        elif kind == "MTEXT":
            texts.append(decode_dxf_unicode(e.plain_text()))
        elif kind == "INSERT":
            walk(doc.blocks[e.dxf.name])


walk(doc.modelspace())
print(json.dumps({"errors": [str(e.message) for e in auditor.errors], "lines": lines, "texts": texts}))
