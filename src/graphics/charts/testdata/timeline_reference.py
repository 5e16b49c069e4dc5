# Reference figures of the time-line regression tests, computed exactly:
# least squares by the normal equations in rational numbers.
from fractions import Fraction as F
import math

def solve(A, b):
    n = len(A)
    M = [row[:] + [b[i]] for i, row in enumerate(A)]
    for c in range(n):
        p = next(r for r in range(c, n) if M[r][c] != 0)
        M[c], M[p] = M[p], M[c]
        for r in range(n):
            if r != c and M[r][c] != 0:
                f = M[r][c] / M[c][c]
                M[r] = [a - f * bb for a, bb in zip(M[r], M[c])]
    return [M[i][n] / M[i][i] for i in range(n)]

def lsq(X, y):
    p = len(X[0])
    A = [[sum(X[k][i] * X[k][j] for k in range(len(X))) for j in range(p)] for i in range(p)]
    b = [sum(X[k][i] * y[k] for k in range(len(X))) for i in range(p)]
    beta = solve(A, b)
    n = len(y)
    fit = [sum(beta[j] * X[k][j] for j in range(p)) for k in range(n)]
    my = sum(y) / n
    sse = sum((y[k] - fit[k]) ** 2 for k in range(n))
    sst = sum((v - my) ** 2 for v in y)
    r2 = 1 - sse / sst
    adj = 1 - (1 - r2) * F(n - 1, n - p)
    return beta, r2, adj, sse

xs = ["1.5", "2.1", "2.8", "3.4", "4.0", "4.7", "5.5", "6.2", "7.0", "7.9", "8.8", "9.6"]
ys = ["2.3", "2.9", "3.4", "3.7", "4.1", "4.3", "4.6", "4.8", "5.1", "5.3", "5.5", "5.7"]
x = [F(v) for v in xs]
y = [F(v) for v in ys]
def show(name, X):
    beta, r2, adj, sse = lsq(X, y)
    print(name, [float(b) for b in beta], "adjR2", float(adj), "r2", float(r2))
show("linear", [[1, v] for v in x])
show("parabola", [[1, v, v * v] for v in x])
show("hyperbola", [[1, 1 / v] for v in x])
show("log", [[1, F(math.log(float(v)))] for v in x])
for d in (3, 4, 5):
    show("poly%d" % d, [[v ** k for k in range(d + 1)] for v in x])

# ---- The demo measuring point: the level of day d on the rain of day d - 4 ----
import math
days, lag = 731, 4
seed = 171
daily = [0.0] * days
for i in range(days):
    seed = (seed * 1664525 + 1013904223) & 0xffffffff
    draw = seed >> 8
    if draw % 3 == 0:
        daily[i] = 0.5 + ((draw >> 4) % 200) / 10.0
stored = 0.0
rain, level = [], []
for d in range(days):
    stored = stored * 0.93 + (daily[d - lag] if d >= lag else 0.0) * 0.004
    rain.append("%.1f" % daily[d])
    seasonal = 0.5 * math.cos((d - 75) * 2 * math.pi / 365.25)
    level.append("%.2f" % (49.75 + seasonal + stored))
x = [F(rain[d - lag]) for d in range(lag, days)]
y = [F(level[d]) for d in range(lag, days)]
n = len(x)
mx = sum(x) / n; my = sum(y) / n
sxx = sum((a - mx) ** 2 for a in x); sxy = sum((a - mx) * (b - my) for a, b in zip(x, y)); syy = sum((b - my) ** 2 for b in y)
b1 = sxy / sxx; b0 = my - b1 * mx
sse = sum((b - b0 - b1 * a) ** 2 for a, b in zip(x, y))
r2 = 1 - sse / syy
adj = 1 - (1 - r2) * F(n - 1, n - 2)
f = (syy - sse) / (sse / (n - 2))
print(n, repr(float(b1)), repr(float(b0)), repr(float(r2)), repr(float(adj)), repr(float(f)))
