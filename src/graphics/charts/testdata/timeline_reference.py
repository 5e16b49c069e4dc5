# Exact least squares (normal equations in rational numbers) for the
# time-line link fits and regression tests.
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
