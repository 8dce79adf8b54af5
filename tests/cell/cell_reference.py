# An independent solution of the warm Thomas-Fermi cell in mpmath at 30 digits, for
# cell_solver_reference_test.cc. Each input line is "Z R T MU0 STEPS" (atomic units: bohr,
# hartree); the output line is "MU Z* P E F S MISS", MISS = psi(0) - Z at MU0.
# Written from the model itself: psi = r (V + mu), psi'' = 4 pi r n, n = (sqrt2/pi^2)
# T^(3/2) F_1/2(psi / (r T)), psi(R) = R mu, psi'(R) = mu, and the cell holds Z electrons when
# psi(0) = Z (the count is the integral of r psi'' = psi(0)).
import sys

import mpmath as mp

mp.mp.dps = 30
pi, one = mp.pi, mp.mpf(1)
half, three_halves, five_thirds = one / 2, mp.mpf(3) / 2, mp.mpf(5) / 3
g12, g32 = mp.gamma(mp.mpf(3) / 2), mp.gamma(mp.mpf(5) / 2)


def horner(c, x):
    s = mp.mpf(0)
    for a in c:
        s = s * x + a
    return s


# F_j(eta) = int_0^inf t^j / (1 + e^(t - eta)) dt = -Gamma(j+1) Li_(j+1)(-e^eta), in four
# ranges, each checked against mpmath's quadrature of the integral to 1e-26.
# |eta| < 2.5: the Taylor series at 0, F_j = Gamma(j+1) sum_k eta_D(j+1-k) eta^k / k!
# (eta_D Dirichlet's eta function; Li_s(-e^eta) is singular at eta = +-i pi).
ed = [mp.altzeta(mp.mpf(5) / 2 - k) / mp.factorial(k) for k in range(302)]
near32 = [g32 * ed[k] for k in range(301)][::-1]
near12 = [g12 * ed[k + 1] * (k + 1) for k in range(301)][::-1]

# eta > 60.5: the Sommerfeld series sum_k 2 eta_D(2k) Gamma(j+1) / Gamma(j+2-2k) eta^(j+1-2k),
# to its smallest term (about e^-eta); the entropy's (5/3) F_3/2 - eta F_1/2 term by term,
# since the leading terms cancel.
far12 = [2 * mp.altzeta(2 * k) * g12 / mp.gamma(mp.mpf(5) / 2 - 2 * k) for k in range(40)]
far32 = [2 * mp.altzeta(2 * k) * g32 / mp.gamma(mp.mpf(7) / 2 - 2 * k) for k in range(40)]


def sommerfeld(c, first, x2):
    s, t, last = mp.mpf(0), first, mp.inf
    for k in range(len(c)):
        term = c[k] * t
        if abs(term) > abs(last) or abs(term) < 1e-33 * abs(s):
            break
        s, t, last = s + term, t * x2, term
    return s


def far(eta):
    r, x2 = mp.sqrt(eta), 1 / (eta * eta)
    entropy = [five_thirds * a - b for a, b in zip(far32, far12)][1:]
    return (sommerfeld(far12, eta * r, x2), sommerfeld(far32, eta * eta * r, x2),
            sommerfeld(entropy, r, x2))


# 2.5 <= eta <= 60.5: Chebyshev interpolants of F_1/2 on pieces of width 2 (30 nodes: the
# singularities lie pi off the real axis), from mpmath's polylog (its quadrature below 5,
# where that is faster); F_3/2 by integrating them from 2.5, as F_3/2' = (3/2) F_1/2.
NODES, LOW, WIDTH, PIECES = 30, mp.mpf(5) / 2, 2, 29


def f12_direct(eta):
    if eta < 5:
        return mp.quad(lambda s: 2 * s * s / (1 + mp.exp(s * s - eta)),
                       [0, mp.sqrt(eta), mp.sqrt(eta + 12), mp.sqrt(eta + 80)])
    return -g12 * mp.re(mp.polylog(three_halves, -mp.exp(eta)))


def clenshaw(c, x):
    b1 = b2 = mp.mpf(0)
    for a in reversed(c[1:]):
        b1, b2 = 2 * x * b1 - b2 + a, b1
    return x * b1 - b2 + c[0]


pieces = []
lower32 = horner(near32, LOW)
angles = [pi * (m + half) / NODES for m in range(NODES)]
for i in range(PIECES):
    values = [f12_direct(LOW + WIDTH * i + 1 + mp.cos(a)) for a in angles]
    c = [2 * mp.fsum(v * mp.cos(k * a) for v, a in zip(values, angles)) / NODES
         for k in range(NODES)]
    c[0] /= 2
    ci = [mp.mpf(0)] + [((2 if k == 1 else 1) * c[k - 1] - (c[k + 1] if k + 1 < NODES else 0))
                        / (2 * k) for k in range(1, NODES + 1)]
    ci[0] = -mp.fsum(ci[k] * (-1) ** k for k in range(1, NODES + 1))
    pieces.append((c, ci, lower32))
    lower32 += three_halves * mp.fsum(ci)


def fermi(eta, all_three=True):
    """F_1/2(eta), F_3/2(eta) and (5/3) F_3/2 - eta F_1/2 (only the first when not all)."""
    if eta > LOW + WIDTH * PIECES:
        return far(eta)
    if eta >= LOW:
        i = min(int((eta - LOW) / WIDTH), PIECES - 1)
        c, ci, low = pieces[i]
        x = eta - (LOW + WIDTH * i) - 1
        f12 = clenshaw(c, x)
        f32 = low + three_halves * clenshaw(ci, x) if all_three else None
    elif eta > -LOW:
        f12 = horner(near12, eta)
        f32 = horner(near32, eta) if all_three else None
    else:  # the series sum_k (-1)^(k+1) e^(k eta) / k^(j+1), times Gamma(j+1)
        e, f12, f32, p, k = mp.exp(eta), mp.mpf(0), mp.mpf(0), mp.exp(eta), 1
        while p > 1e-34:
            sign = 1 if k % 2 else -1
            f12 += sign * p / mp.mpf(k) ** three_halves
            f32 += sign * p / mp.mpf(k) ** (mp.mpf(5) / 2)
            p, k = p * e, k + 1
        f12, f32 = g12 * f12, g32 * f32
    if not all_three:
        return f12, None, None
    return f12, f32, five_thirds * f32 - eta * f12


# Gauss-Legendre collocation, 8 stages (order 16), in u = sqrt(r): psi' = 2 u p,
# p' = 8 pi u^3 n (p = dpsi/dr), smooth at the nucleus where psi - Z goes like u^2.
STAGES = 8


def legendre_nodes(s):
    xs = []
    for i in range(s):
        x = mp.cos(pi * (i + mp.mpf(3) / 4) / (s + half))
        for _ in range(100):
            p, q = mp.legendre(s, x), mp.legendre(s - 1, x)
            dx = p / (s * (x * p - q) / (x * x - 1))
            x -= dx
            if abs(dx) < mp.mpf(10) ** (-mp.mp.dps - 2):
                break
        xs.append(x)
    return sorted((1 + x) / 2 for x in xs)


cs = legendre_nodes(STAGES)


def basis_integral(j):
    """The integral from 0 of the Lagrange polynomial l_j of the nodes, highest power first."""
    coef = [one]
    for m in range(STAGES):
        if m != j:
            d = cs[j] - cs[m]
            coef = [((coef[k - 1] if k > 0 else 0) - cs[m] * (coef[k] if k < len(coef) else 0))
                    / d for k in range(len(coef) + 1)]
    return ([mp.mpf(0)] + [c / (k + 1) for k, c in enumerate(coef)])[::-1]


lagrange = [basis_integral(j) for j in range(STAGES)]
amat = [[horner(lagrange[j], cs[i]) for j in range(STAGES)] for i in range(STAGES)]
bvec = [horner(lagrange[j], one) for j in range(STAGES)]
cn = mp.sqrt(2) / pi ** 2


def shoot(z, radius, t, mu, steps):
    """psi(0) and the integrals over the cell of n, the kinetic energy density, n/r, n psi/r
    and the entropy density, integrating inward from the edge at the trial mu."""
    ue, t32 = mp.sqrt(radius), t * mp.sqrt(t)
    # Steps even in ln(u + uc): where eta passes ~30 the singularities of F_j(eta(u)) come
    # within ~u of the real axis, and the steps shrink in proportion there.
    uc = mp.sqrt(z / (30 * t)) / 2
    mesh = [mp.exp(mp.log(ue + uc) + (mp.log(uc) - mp.log(ue + uc)) * k / steps) - uc
            for k in range(steps)] + [mp.mpf(0)]

    def rhs(u, psi, p):
        return 2 * u * p, 8 * pi * u ** 3 * cn * t32 * fermi(psi / (u * u * t), False)[0]

    psi, p = radius * mu, mu
    sums = [mp.mpf(0)] * 5
    previous = None
    for n in range(steps):
        u, h = mesh[n], mesh[n + 1] - mesh[n]
        if previous is None:
            k0 = rhs(u, psi, p)
            ys = [(psi + c * h * k0[0], p + c * h * k0[1]) for c in cs]
        else:  # the last step's collocation polynomial, continued
            hp, psip, pp, kp = previous
            w = [[horner(lagrange[j], 1 + c * h / hp) for j in range(STAGES)] for c in cs]
            ys = [(psip + hp * mp.fsum(wi[j] * kp[j][0] for j in range(STAGES)),
                   pp + hp * mp.fsum(wi[j] * kp[j][1] for j in range(STAGES))) for wi in w]
        for _ in range(80):
            ks = [rhs(u + c * h, y[0], y[1]) for c, y in zip(cs, ys)]
            new = [(psi + h * mp.fsum(a[j] * ks[j][0] for j in range(STAGES)),
                    p + h * mp.fsum(a[j] * ks[j][1] for j in range(STAGES))) for a in amat]
            change = max(abs(a[0] - b[0]) + abs(a[1] - b[1]) for a, b in zip(new, ys))
            ys = new
            if change < mp.mpf(10) ** (3 - mp.mp.dps) * (abs(psi) + abs(radius * p) + 1):
                break
        else:
            raise RuntimeError('the collocation did not converge')
        ks = [rhs(u + c * h, y[0], y[1]) for c, y in zip(cs, ys)]
        for c, b, y in zip(cs, bvec, ys):
            ui = u + c * h
            f12, f32, g = fermi(y[0] / (ui * ui * t))
            w = h * b * 8 * pi * ui ** 3 * cn * t32  # d^3r = 8 pi u^5 du
            for i, v in enumerate((ui * ui * f12, ui * ui * t * f32, f12, f12 * y[0], ui * ui * g)):
                sums[i] += w * v
        previous = (h, psi, p, ks)
        psi += h * mp.fsum(b * k[0] for b, k in zip(bvec, ks))
        p += h * mp.fsum(b * k[1] for b, k in zip(bvec, ks))
    return psi, [-s for s in sums]


def energies(z, t, mu, shot):
    """E and F of a shot. With V = psi/r - mu the potential, the electrons' own potential is
    Z/r - V (V(R) = 0 in a neutral cell), so E_en = -Z int n/r and
    E_ee = (1/2) int n (Z/r - V), E_en + E_ee = -(Z/2) int n/r - (1/2)(int n psi/r - mu N)."""
    count, kinetic, inverse, weighted, entropy = shot[1]
    energy = kinetic - z / 2 * inverse - (weighted - mu * count) / 2
    return [energy, energy - t * entropy, entropy]


def solve(z, radius, t, mu0, steps):
    """The state's quantities at the root of psi(0) = Z, one secant step from mu0."""
    d = mp.mpf(10) ** -8 * max(abs(mu0), t)
    a, b = shoot(z, radius, t, mu0, steps), shoot(z, radius, t, mu0 + d, steps)
    mu = mu0 - (a[0] - z) * d / (b[0] - a[0])
    ea, eb = energies(z, t, mu0, a), energies(z, t, mu0 + d, b)
    f12, f32, _ = fermi(mu / t)
    zstar = 4 * pi / 3 * radius ** 3 * cn * t * mp.sqrt(t) * f12
    pressure = 2 * mp.sqrt(2) / (3 * pi ** 2) * t ** 2 * mp.sqrt(t) * f32
    moved = [x + (y - x) * (mu - mu0) / d for x, y in zip(ea, eb)]
    return [mu, zstar, pressure] + moved + [a[0] - z]


for line in sys.stdin:
    z, radius, t, mu0, steps = line.split()
    values = solve(mp.mpf(z), mp.mpf(radius), mp.mpf(t), mp.mpf(mu0), int(steps))
    print(' '.join(mp.nstr(v, 25) for v in values), flush=True)
