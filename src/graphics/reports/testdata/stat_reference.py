#!/usr/bin/env python3
# Independent reference of the report statistics: the values given as
# "day:value" (an empty value is a blank), the detection-limit factor first.
# A blank is dropped; a negative value (below the detection limit of its
# size) becomes factor * |value|. Prints count, mean, median, n-1 standard
# deviation, minimum, maximum and the trapezoid time-weighted mean.
import statistics
import sys

factor = float(sys.argv[1])
days, values = [], []
for item in sys.argv[2:]:
    day, text = item.split(":")
    if text == "":
        continue
    v = float(text)
    if v < 0:
        v = factor * abs(v)
    days.append(float(day))
    values.append(v)

area = sum((values[i] + values[i + 1]) / 2 * (days[i + 1] - days[i]) for i in range(len(values) - 1))
weighted = area / (days[-1] - days[0])
for result in (len(values), statistics.mean(values), statistics.median(values), statistics.stdev(values),
               min(values), max(values), weighted):
    print(repr(float(result)))
