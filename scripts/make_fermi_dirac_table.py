#!/usr/bin/env python3
"""Writes the polynomial tables of the cell's Fermi-Dirac integrals.

F_j(eta) = int_0^inf t^j / (1 + exp(t - eta)) dt = -Gamma(j + 1) Li_(j+1)(-exp(eta)) for
j = -1/2, 1/2, 3/2, and the entropy combination G = (5/3) F_3/2 - eta F_1/2, computed with
mpmath at 50 digits. Between eta = -4 and 10 the four functions are fitted on pieces of unit
width in s = 2 (eta - centre); from eta = 10 to infinity the scaled functions
F_j / eta^(j+1) and G / eta^(1/2) are fitted on pieces in v = 1 / eta^2 (their asymptotic
expansion goes in powers of v, so the last piece reaches v = 0, eta infinite). Each piece
is the Chebyshev interpolant of the degree that brings the neglected tail below 2e-21 of the
function, rewritten as a polynomial in the piece's variable s in [-1, 1]; the coefficients
are printed with 24 digits, so the compiler rounds each to the nearest long double; the
terms past the first few, which together make at most 1e-4 of each function, are summed in
double and printed as doubles.

Usage: python3 scripts/make_fermi_dirac_table.py   (rewrites src/cell/fermi_dirac_table_*.cc)
"""
import os
import random

import mpmath as mp

mp.mp.dps = 50
HALF = mp.mpf(1) / 2
ORDERS = [-HALF, HALF, 3 * HALF]
TAIL = mp.mpf('2e-21')
HEAD_SHARE = mp.mpf('1e-4')  # the double tail's largest share of a function
MAX_DEGREE = 44
MAX_TERMS = 20  # kMaxPieceTerms in src/cell/fermi_dirac_table.h
MAX_HEAD = 8  # kMaxHeadTerms there
NEAR_FIRST, NEAR_LAST = -4, 10  # unit pieces in eta
FAR_EDGES = [10, 14, 20, 30, 45]  # pieces in v = 1/eta^2, the last one to v = 0
SERIES_TERMS = 16  # terms of the series in exp(eta) below eta = -4


def fermi_dirac(j, eta):
    return mp.re(-mp.gamma(j + 1) * mp.polylog(j + 1, -mp.exp(eta)))


def plain_values(eta):
    f = [fermi_dirac(j, eta) for j in ORDERS]
    return f + [mp.mpf(5) / 3 * f[2] - eta * f[1]]


def scaled_values(v):
    if v == 0:  # the leading terms of the asymptotic expansion
        return [mp.mpf(2), mp.mpf(2) / 3, mp.mpf(2) / 5, mp.pi ** 2 / 3]
    eta = 1 / mp.sqrt(v)
    f = plain_values(eta)
    return [f[0] / mp.sqrt(eta), f[1] / eta ** 1.5, f[2] / eta ** 2.5, f[3] / mp.sqrt(eta)]


def chebyshev(values_at, lo, hi, degree):
    """Chebyshev coefficients of the interpolant at degree + 1 points, per function."""
    n = degree + 1
    nodes = [mp.cos(mp.pi * (k + HALF) / n) for k in range(n)]
    mid, half_width = (lo + hi) / 2, (hi - lo) / 2
    samples = [values_at(mid + half_width * s) for s in nodes]
    coefficients = []
    for f in range(4):
        c = [2 * mp.fsum(samples[k][f] * mp.cos(mp.pi * m * (k + HALF) / n) for k in range(n)) / n
             for m in range(n)]
        c[0] /= 2
        coefficients.append(c)
    return coefficients


def monomial(cheb):
    """The power-series coefficients in s of sum c_m T_m(s)."""
    result = [mp.mpf(0)] * len(cheb)
    t_prev, t_cur = [mp.mpf(1)], [mp.mpf(0), mp.mpf(1)]
    for m, c in enumerate(cheb):
        t = t_prev if m == 0 else t_cur
        if m >= 2:
            t_next = [mp.mpf(0)] + [2 * x for x in t_cur]
            for i, x in enumerate(t_prev):
                t_next[i] -= x
            t_prev, t_cur = t_cur, t_next
            t = t_cur
        for i, x in enumerate(t):
            result[i] += c * x
    return result


def fit_piece(values_at, lo, hi):
    full = chebyshev(values_at, lo, hi, MAX_DEGREE)
    smallest = [min(abs(values_at(lo)[f]), abs(values_at(hi)[f])) for f in range(4)]
    for degree in range(MAX_DEGREE):
        if all(mp.fsum(abs(x) for x in full[f][degree + 1:]) < TAIL * smallest[f]
               for f in range(4)):
            break
    else:
        raise SystemExit('no degree reaches the tail on [%s, %s]' % (lo, hi))
    coefficients = [monomial(full[f][:degree + 1]) for f in range(4)]
    return degree, coefficients, smallest


def rounded(x, bits=64):
    with mp.workprec(bits):
        return +x


def check_piece(values_at, lo, hi, coefficients):
    """Largest relative error of the polynomials, coefficients rounded to 64 bits."""
    mid, half_width = (lo + hi) / 2, (hi - lo) / 2
    smallest = [min(abs(values_at(lo)[f]), abs(values_at(hi)[f])) for f in range(4)]
    head = head_terms(coefficients, smallest)
    worst = mp.mpf(0)
    rng = random.Random(7)
    for _ in range(6):
        s = mp.mpf(rng.uniform(-1, 1))
        exact = values_at(mid + half_width * s)
        for f in range(4):
            value = mp.mpf(0)
            for m in reversed(range(len(coefficients[f]))):
                value = value * s + rounded(coefficients[f][m], 64 if m < head else 53)
            worst = max(worst, abs(value / exact[f] - 1))
    return worst


def literal(x):
    text = mp.nstr(rounded(x), 24, min_fixed=1, max_fixed=0, strip_zeros=False)
    return text + 'L'


def head_terms(coefficients, smallest):
    """The fewest leading terms past which the sum of |c_k| stays within
    HEAD_SHARE of every function, so that the rest can be summed in double."""
    degree = len(coefficients[0]) - 1
    for head in range(1, degree + 2):
        if all(mp.fsum(abs(c) for c in coefficients[f][head:]) <= HEAD_SHARE * smallest[f]
               for f in range(4)):
            return head
    return degree + 1


def double_literal(x):
    return repr(float(x))


def piece_text(lo_text, mid, inverse_half_width, degree, coefficients, smallest):
    if degree + 1 > MAX_TERMS:
        raise SystemExit('a piece needs %d terms; kMaxPieceTerms is %d' % (degree + 1, MAX_TERMS))
    head = head_terms(coefficients, smallest)
    if head > MAX_HEAD:
        raise SystemExit('a piece needs %d extended terms; kMaxHeadTerms is %d' % (head, MAX_HEAD))
    lines = ['    {%s, %s, %s, %d, %d,' % (lo_text, literal(mid), literal(inverse_half_width), head,
                                          degree)]
    lines.append('     {')
    for m in range(head):
        row = [literal(coefficients[f][m]) for f in range(4)]
        lines.append('         {%s, %s,' % (row[0], row[1]))
        lines.append('          %s, %s},' % (row[2], row[3]))
    lines.append('     },')
    lines.append('     {')
    for m in range(head, degree + 1):
        row = [double_literal(coefficients[f][m]) for f in range(4)]
        lines.append('         {%s, %s,' % (row[0], row[1]))
        lines.append('          %s, %s},' % (row[2], row[3]))
    lines.append('     }},')
    return lines


HEADER = '''// Generated by scripts/make_fermi_dirac_table.py (mpmath at 50 digits); do not
// edit by hand. %s
// Each piece holds the Chebyshev interpolants of %s
// rewritten as polynomials in s in [-1, 1], neglected tails below 2e-21: the
// leading terms in long double, the rest (at most 1e-4 of each) in double.
#include "cell/fermi_dirac_table.h"

namespace tfion {

// The tables keep the generator's layout.
// clang-format off
'''


def write_near(path):
    lines = []
    worst = mp.mpf(0)
    for lo in range(NEAR_FIRST, NEAR_LAST):
        lo_m, hi_m = mp.mpf(lo), mp.mpf(lo + 1)
        degree, coefficients, smallest = fit_piece(plain_values, lo_m, hi_m)
        worst = max(worst, check_piece(plain_values, lo_m, hi_m, coefficients))
        lines += piece_text('%d.0L' % lo, (lo_m + hi_m) / 2, 2 / (hi_m - lo_m), degree,
                            coefficients, smallest)
    text = HEADER % ('Pieces of unit width from eta = -4 to 10, s = 2 (eta - centre).',
                     'F_-1/2, F_1/2, F_3/2,\n// G = (5/3) F_3/2 - eta F_1/2,')
    text += 'const FermiDiracPiece kNearPieces[kNearPieceCount] = {\n'
    text += '\n'.join(lines) + '\n};\n\n'
    text += series_text()
    text += '// clang-format on\n\n}  // namespace tfion\n'
    with open(path, 'w') as out:
        out.write(text)
    return worst


def series_text():
    """Gamma(j + 1) (-1)^(k+1) / k^(j+1) for the series in exp(eta)."""
    lines = ['const SeriesTerm kSeriesTerms[kSeriesTermCount] = {']
    for k in range(1, SERIES_TERMS + 1):
        sign = 1 if k % 2 == 1 else -1
        row = [literal(sign * mp.gamma(j + 1) / mp.mpf(k) ** (j + 1)) for j in ORDERS]
        lines.append('    {%s, %s,' % (row[0], row[1]))
        lines.append('     %s},' % row[2])
    lines.append('};')
    return '\n'.join(lines) + '\n\n'


def write_far(path):
    lines = []
    worst = mp.mpf(0)
    edges = FAR_EDGES + [None]
    for i in range(len(FAR_EDGES)):
        lo_eta, hi_eta = edges[i], edges[i + 1]
        v_hi = 1 / mp.mpf(lo_eta) ** 2
        v_lo = mp.mpf(0) if hi_eta is None else 1 / mp.mpf(hi_eta) ** 2
        degree, coefficients, smallest = fit_piece(scaled_values, v_lo, v_hi)
        worst = max(worst, check_piece(scaled_values, v_lo, v_hi, coefficients))
        lines += piece_text('%d.0L' % lo_eta, (v_lo + v_hi) / 2, 2 / (v_hi - v_lo), degree,
                            coefficients, smallest)
    text = HEADER % ('Pieces in v = 1 / eta^2 from eta = 10 to\n'
                     '// infinity, s = (v - centre) / half width.',
                     'F_-1/2 / eta^1/2, F_1/2 / eta^3/2,\n// F_3/2 / eta^5/2 and G / eta^1/2,')
    text += 'const FermiDiracPiece kFarPieces[kFarPieceCount] = {\n'
    text += '\n'.join(lines) + '\n};\n// clang-format on\n\n}  // namespace tfion\n'
    with open(path, 'w') as out:
        out.write(text)
    return worst


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src', 'cell')
    near = write_near(os.path.join(root, 'fermi_dirac_table_near.cc'))
    far = write_far(os.path.join(root, 'fermi_dirac_table_far.cc'))
    print('largest relative error of the fits: near %s, far %s' % (mp.nstr(near, 3),
                                                                  mp.nstr(far, 3)))


if __name__ == '__main__':
    main()
