#!/usr/bin/env python3
"""An independent oracle of the grain-size evaluation, written from the
textbook formulas, not from the program:

    grain_oracle.py < request.json > answer.json

The request holds any of:
  "sieving": {"diameters": [...coarse to fine, pan 0 last], "residues": [...],
              "dry": dry weight}
      -> passing percentages per sieve, the curve's d10/d30/d60/d50/d90 by
         numpy.interp (linear in diameter), U = d60/d10, C = d30^2/(d10 d60)
  "stokes": [{"eta": Pa s, "h": cm, "t": s, "rhos": g/cm3, "rhow": g/cm3}, ...]
      -> d = sqrt(18 eta h / ((rhos - rhow) g t)) in mm, g = 9.80665
  "curve": [[diameter, passing], ...]  (ascending)
      -> d10 ... d90 by numpy.interp
"""
import json
import sys

import numpy as np

G = 9.80665


def d_values(diameters, passing):
    order = np.argsort(passing, kind="stable")
    p = np.asarray(passing, dtype=float)[order]
    d = np.asarray(diameters, dtype=float)[order]
    out = {}
    for n in (10, 20, 30, 50, 60, 90):
        out["d%d" % n] = float(np.interp(n, p, d)) if p[0] <= n <= p[-1] else 0.0
    if out["d10"] > 0 and out["d60"] > 0:
        out["U"] = out["d60"] / out["d10"]
        out["C"] = out["d30"] ** 2 / (out["d10"] * out["d60"]) if out["d30"] > 0 else 0.0
    return out


def sieving(req):
    residues = np.asarray(req["residues"], dtype=float)
    diameters = np.asarray(req["diameters"], dtype=float)
    passing = 100.0 - np.cumsum(residues) / float(req["dry"]) * 100.0
    # The curve: every sieve but the pan, ascending in diameter.
    answer = {"passing": passing.tolist()}
    answer.update(d_values(diameters[:-1][::-1], passing[:-1][::-1]))
    return answer


def stokes(item):
    eta = item["eta"]
    h = item["h"] / 100.0
    drho = (item["rhos"] - item["rhow"]) * 1000.0
    d = np.sqrt(18.0 * eta * h / (drho * G * item["t"]))
    return float(d * 1000.0)


def main():
    req = json.load(sys.stdin)
    answer = {}
    if "sieving" in req:
        answer["sieving"] = sieving(req["sieving"])
    if "stokes" in req:
        answer["stokes"] = [stokes(item) for item in req["stokes"]]
    if "curve" in req:
        points = np.asarray(req["curve"], dtype=float)
        answer["curve"] = d_values(points[:, 0], points[:, 1])
    json.dump(answer, sys.stdout)


if __name__ == "__main__":
    main()
