"""An independent solution of the cell's quantum and exchange correction in mpmath, for
cell_corrections_test.py: the Thomas-Fermi cell and the correction potential's linear
problem integrated together from the edge to the nucleus, written from the model itself.

With w = V + mu and psi = r V (psi(R) = psi'(R) = 0, psi(0) = Z for a neutral cell):
psi'' = 4 pi r n(w); the correction potential chi = r delta w solves
chi'' = 4 pi [(dn/dw) chi + r nu], nu = T Y'(w / T) / (3 pi^3), chi(0) = 0, chi'(R) = chi(R) / R,
as chi = c h + p (h(R) = R, h'(R) = 1; p(R) = p'(R) = 0; c = -p(0) / h(0)). Then
Delta F = -(1 / (3 pi^3)) int T^2 Y d^3r, Delta P = T^2 Y(mu / T) / (3 pi^3) + n(R) c and
Delta mu = c + (pi / 6) (dn/dw)(R), with Y = F_1/2 F_-1/2 / 2 + (3/2) K, K the integral of
F_-1/2^2 from -infinity (at T = 0: T^2 Y = (11/3) w^2, T Y' = (22/3) w).
Integrated in u = r^(1/2) by Gragg's midpoint rule extrapolated (Bulirsch and Stoer).
"""
import mpmath as mp

mp.mp.dps = 20
pi = mp.pi


def cold_local(w, t):
    """n, dn/dw, T Y', T^2 Y and T F_-1/2^2 at T = 0."""
    root = mp.sqrt(2 * w)
    return root ** 3 / (3 * pi ** 2), root / pi ** 2, mp.mpf(22) / 3 * w, mp.mpf(11) / 3 * w * w, 4 * w


def fermi(j, eta):
    """F_j(eta) = int t^j / (1 + e^(t - eta)) dt = -Gamma(j + 1) Li_(j+1)(-e^eta)."""
    return mp.re(-mp.gamma(j + 1) * mp.polylog(j + 1, -mp.exp(eta)))


def warm_local(w, t):
    """n, dn/dw, T Y' and T^2 Y_q (quantum part), T F_-1/2^2 at T > 0 (the exchange part
    of Y goes by parts)."""
    eta = w / t
    h = mp.mpf(1) / 2
    fm, fh = fermi(-h, eta), fermi(h, eta)
    dm = mp.re(-mp.sqrt(pi) * mp.polylog(-h, -mp.exp(eta)))  # dF_-1/2 / d eta
    n = mp.sqrt(2) / pi ** 2 * t ** (3 * h) * fh
    dndw = mp.sqrt(t) / (mp.sqrt(2) * pi ** 2) * fm
    source = t * (mp.mpf(7) / 4 * fm * fm + h * fh * dm)
    return n, dndw, source, t * t * h * fh * fm, t * fm * fm


def rhs(u, y, z, mu, t, local):
    r = u * u
    w = mu + y[0] / r
    n, dndw, source, y2, g = local(w, t)
    du = 2 * u
    slope = y[1] / r - y[0] / (r * r)  # dw / dr
    return [du * y[1], du * 4 * pi * r * n,
            du * y[3], du * 4 * pi * dndw * y[2],
            du * y[5], du * 4 * pi * (dndw * y[4] + r * source / (3 * pi ** 3)),
            du * 4 * pi * r * r * y2,
            du * 4 * pi * r ** 3 / 3 * g * slope]


def integrate(y, u0, u1, f, tol):
    """Bulirsch-Stoer from u0 to u1 (never evaluating f at u1)."""
    u, h = u0, (u1 - u0) / 8
    while abs(u1 - u) > mp.mpf(10) ** (-mp.mp.dps + 2):
        if (u + h - u1) * (u1 - u0) > 0:
            h = u1 - u
        rows = []
        start = f(u, y)
        done = False
        for k in range(10):
            n = 2 * (k + 1)
            s = h / n
            z0, z1 = list(y), [a + s * b for a, b in zip(y, start)]
            for m in range(1, n):
                d = f(u + m * s, z1)
                z0, z1 = z1, [a + 2 * s * b for a, b in zip(z0, d)]
            row = [z1]
            for j in range(1, k + 1):
                ratio = (mp.mpf(n) / (2 * (k - j + 1))) ** 2
                row.append([a + (a - b) / (ratio - 1) for a, b in zip(row[j - 1], rows[k - 1][j - 1])])
            rows.append(row)
            if k >= 2:
                err = max(abs(a - b) / max(abs(a), mp.mpf(10) ** -40)
                          for a, b in zip(row[k], row[k - 1]))
                if err < tol:
                    done = True
                    break
        if done:
            u, y = u + h, row[k]
            h *= 2 if k <= 3 else 1.5 if k <= 5 else 1
        else:
            h /= 2
    return y


def solve(z, radius, mu, t, tol):
    local = cold_local if t == 0 else warm_local
    edge = [mp.mpf(0), mp.mpf(0), radius, mp.mpf(1), mp.mpf(0), mp.mpf(0), mp.mpf(0), mp.mpf(0)]
    y = integrate(edge, mp.sqrt(radius), mp.mpf(0), lambda u, v: rhs(u, v, z, mu, t, local), tol)
    return y


def correction(z, radius, mu, t, shoot):
    """(Delta mu, Delta P, Delta F, miss, mu) for the cell; with `shoot`, mu is first made
    to put Z electrons in the cell by the secant rule from the given mu."""
    tol = mp.mpf(10) ** (-17 if t == 0 else -12)
    if shoot:
        a, fa = mu, solve(z, radius, mu, t, tol)[0] - z
        b = mu * (1 + mp.mpf(10) ** -8)
        fb = solve(z, radius, b, t, tol)[0] - z
        for _ in range(6):
            if fb == fa:
                break
            a, fa, b = b, fb, b - fb * (b - a) / (fb - fa)
            fb = solve(z, radius, b, t, tol)[0] - z
        mu = b
    y = solve(z, radius, mu, t, tol)
    c = -y[4] / y[2]
    volume = 4 * pi * radius ** 3 / 3
    n, dndw, _, y2, _ = (cold_local if t == 0 else warm_local)(mu, t)
    # The integrals ran from the edge inwards: each is minus the one outwards.
    if t == 0:
        edge_y, integral = y2, -y[6]
    else:
        k = mp.quad(lambda e: fermi(-mp.mpf(1) / 2, e) ** 2, [-mp.inf, mu / t - 20, mu / t])
        edge_y = y2 + mp.mpf(3) / 2 * t * t * k
        # The integral of T^2 K by parts: V T^2 K(eta_R) - int (4 pi r^3 / 3) T^2 F_-1/2^2 d eta.
        integral = -y[6] + mp.mpf(3) / 2 * (volume * t * t * k + y[7])
    unit = 1 / (3 * pi ** 3)
    return c + pi / 6 * dndw, unit * edge_y + n * c, -unit * integral, y[0] - z, mu


if __name__ == "__main__":
    import sys
    for line in sys.stdin:
        z, r, mu, t, shoot = line.split()
        out = correction(mp.mpf(z), mp.mpf(r), mp.mpf(mu), mp.mpf(t), shoot == "1")
        print(" ".join(mp.nstr(x, 20) for x in out))
