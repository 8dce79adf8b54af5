# An independent solution of the Thomas-Fermi atom and ion in mpmath at 26 digits, for
# atom_corrections_test.cc: J = integral of phi^2 dx, whose multiple is the Dirac exchange
# energy. Input lines: "constant" prints the exchange constant K of E_x = -K Z^(5/3) J
# from the functional -(3/4)(3/pi)^(1/3) integral of rho^(4/3) d3r; "neutral" prints
# "-phi'(0) J" of the neutral atom; "ion X0" prints "q 1-q x0 -phi'(0) J" of the ion
# whose unscaled solution g has g(X0) = 0, g'(X0) = -1.
# Method: phi'' = phi^(3/2) / sqrt(x) is kept by phi(x) = beta^3 g(beta x), so g is
# integrated inwards from a series (the large-x series of the atom, the series in
# u = sqrt(X0 - x) of an ion's edge) to x = 0 with mpmath's Taylor integrator in s = -sqrt(x),
# and beta = g(0)^(-1/3) makes phi(0) = 1; then x0 = X0 / beta, q = X0 / g(0) and
# J = beta^5 times the integral of g^2.
import sys

import mpmath as mp

mp.mp.dps = 26
one = mp.mpf(1)
three_halves = mp.mpf(3) / 2


def power(w, alpha, n):
    """The first n + 1 coefficients of (sum w_k u^k)^alpha, w[0] != 0 (Miller's recurrence)."""
    v = [w[0] ** alpha]
    for k in range(1, n + 1):
        s = mp.mpf(0)
        for j in range(1, min(k, len(w) - 1) + 1):
            s += ((alpha + 1) * j - k) * w[j] * v[k - j]
        v.append(s / (k * w[0]))
    return v


def to_origin(x, g, gx):
    """g(0), g'(0) and the integral of g^2 from 0 to x, from g and g' at x."""
    # y = [g, dg/dx, integral of g^2 dx from x(s) to x] in s = -sqrt(x), x = s^2.
    f = mp.odefun(lambda s, y: [2 * s * y[1], -2 * y[0] ** three_halves, -2 * s * y[0] ** 2],
                  -mp.sqrt(x), [g, gx, mp.mpf(0)])
    return f(mp.mpf(0))


def neutral(x=mp.mpf(150), terms=60):
    # g = 144 x^-3 sum w_k xi^k, xi = x^-lambda, (3 + k lambda)(4 + k lambda) w_k = 12 (w^(3/2))_k.
    lam = (mp.sqrt(73) - 7) / 2
    w = [one, -one]
    for k in range(2, terms + 1):
        rest = power(w + [mp.mpf(0)], three_halves, k)[k]  # without its 1.5 w_k
        w.append(12 * rest / ((3 + k * lam) * (4 + k * lam) - 18))
    xi = x ** (-lam)
    g = 144 / x**3 * sum(w[k] * xi**k for k in range(terms + 1))
    gx = 144 / x**4 * sum(-(3 + k * lam) * w[k] * xi**k for k in range(terms + 1))
    square = [sum(w[i] * w[k - i] for i in range(k + 1)) for k in range(terms + 1)]
    tail = 144**2 / x**5 * sum(square[k] * xi**k / (5 + k * lam) for k in range(terms + 1))
    g0, gx0, inner = to_origin(x, g, gx)
    beta = g0 ** (-one / 3)
    return [-beta**4 * gx0, beta**5 * (inner + tail)]


def ion(x0, terms=64, reach=mp.mpf("0.3")):
    # g = sum c_k u^k, c_2 = 1; with s = u^2, g_uu - g_u / u = 4 u^2 g^(3/2) / sqrt(X0 - u^2),
    # so c_k k (k - 2) = 4 [u^3 h^(3/2) (X0 - u^2)^(-1/2)]_(k-4) with g = u^2 h.
    root = [mp.mpf(0)] * (terms + 1)  # (X0 - u^2)^(-1/2)
    for m in range(terms // 2 + 1):
        root[2 * m] = mp.binomial(-one / 2, m) * (-1) ** m * x0 ** (-one / 2 - m)
    c = [mp.mpf(0), mp.mpf(0), one] + [mp.mpf(0)] * (terms - 2)
    h_power = [one]  # h^(3/2), h_j = c_(j+2)
    for k in range(3, terms + 1):
        while len(h_power) <= k - 7:
            j = len(h_power)
            s = sum((mp.mpf(5) / 2 * i - j) * c[i + 2] * h_power[j - i] for i in range(1, j + 1))
            h_power.append(s / (j * c[2]))
        m = k - 4
        f = sum(h_power[i - 3] * root[m - i] for i in range(3, m + 1))
        c[k] = 4 * f / (k * (k - 2))
    u = reach * mp.sqrt(x0)
    g = sum(c[k] * u**k for k in range(terms + 1))
    gx = -sum(k * c[k] * u ** (k - 1) for k in range(1, terms + 1)) / (2 * u)
    square = [sum(c[i] * c[k - i] for i in range(k + 1)) for k in range(terms + 1)]
    edge = sum(2 * square[k] * u ** (k + 2) / (k + 2) for k in range(terms + 1))  # 2 u g^2 du
    g0, gx0, inner = to_origin(x0 - u * u, g, gx)
    beta = g0 ** (-one / 3)
    q = x0 / g0
    return [q, 1 - q, x0 / beta, -beta**4 * gx0, beta**5 * (inner + edge)]


def constant():
    # rho = Z / (4 pi b^3) (phi / x)^(3/2), d3r = 4 pi b^3 x^2 dx, b = b0 Z^(-1/3).
    b0 = (3 * mp.pi / 4) ** (mp.mpf(2) / 3) / 2
    return [mp.mpf(3) / 4 * (3 / mp.pi) ** (one / 3) * (4 * mp.pi) ** (-one / 3) / b0]


for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    if words[0] == "constant":
        values = constant()
    elif words[0] == "neutral":
        values = neutral()
    else:
        values = ion(mp.mpf(words[1]))
    print(" ".join(mp.nstr(v, 24, strip_zeros=False) for v in values))
