#!/usr/bin/env python3
"""Fits the first guess of the shooting on ln x0 (src/precise/first_guess.cc).

Usage: fit_first_guess.py [TFION]   (TFION defaults to build/tfion)

Solves ions with `TFION solve --digits 21` at the Chebyshev nodes of three
ranges and prints the C++ tables of Chebyshev coefficients, each with its
range and how closely it meets ions solved between the nodes:

  small q (q <= 0.001): ln x0 + ln(q) / 3 as a series in t = q^(lambda/3),
      0 <= t <= 0.001^(lambda/3), lambda = (sqrt(73) - 7) / 2. The neutral
      atom's large-x series goes in powers of x^(-lambda) and x0 grows like
      q^(-1/3), so the correction is a smooth function of t down to t = 0.
  middle (0.001 <= q <= 0.999): ln x0 in L = ln(q / (1 - q)), eight pieces.
  nearly bare (1 - q <= 0.001): ln x0 - (2/3) ln(1 - q) as a series in
      1 - q: x0^(3/2) is a power series in 1 - q.

Every (Z, N) sent is an exact binary number written out in full, so the
ion solved is exactly the one the fit is told of; the abscissas are worked
out from Z and N in exact arithmetic and the coefficients interpolate the
values there. The guess only decides how many shots an ion takes, so the
solver's own values (to about 1e-18) serve well as data.
"""
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction

import mpmath as mp

mp.mp.dps = 40
LAMBDA = (mp.sqrt(73) - 7) / 2
EDGE = Fraction(1, 1000)  # q and 1 - q where the middle ends
MIDDLE_PIECES = 8
MIDDLE_TERMS = 16
SMALL_Q_TERMS = 14
NEARLY_BARE_TERMS = 6


def mpf(fraction):
    return mp.mpf(fraction.numerator) / fraction.denominator


def extended(value, unit=None):
    """The nearest number with a 64-bit significand (or multiple of unit)."""
    value = Fraction(value)
    if unit is None:
        exponent = int(mp.floor(mp.log(mpf(value), 2))) - 63
        unit = Fraction(2) ** exponent
    return round(value / unit) * unit


def decimal_text(fraction):
    """The exact decimal text of a binary fraction."""
    digits = fraction.denominator.bit_length() - 1
    assert fraction.denominator == 1 << digits and fraction > 0
    text = str(fraction.numerator * 5**digits).rjust(digits + 1, "0")
    return text[:-digits] + "." + text[-digits:] if digits else text


def solved_x0(tfion, z, n):
    output = subprocess.run(
        [tfion, "solve", "--digits", "21", decimal_text(z), decimal_text(n)],
        capture_output=True, text=True, check=True).stdout
    for line in output.splitlines():
        if line.startswith("x0 "):
            return mp.mpf(line.split()[1])
    raise RuntimeError(output)


# Each range: the ion for an abscissa (Z, N), the exact abscissa of an ion,
# and the fitted function of the ion's x0.
def small_q_ion(t):
    z = extended(Fraction(mp.nstr(t ** (-3 / LAMBDA), 35)))
    return z, z - 1  # q = 1 / Z whatever its size


def small_q_abscissa(z, n):
    return mpf((z - n) / z) ** (LAMBDA / 3)


def small_q_value(z, n, x0):
    return mp.log(x0) + mp.log(mpf((z - n) / z)) / 3


def middle_ion(logit):
    # N a multiple of 2^-64, so that 1 - N is exact too.
    q = Fraction(mp.nstr(1 / (1 + mp.exp(-logit)), 35))
    return Fraction(1), extended(1 - q, Fraction(1, 2**64))


def middle_abscissa(z, n):
    return mp.log(mpf((z - n) / n))


def middle_value(z, n, x0):
    return mp.log(x0)


def nearly_bare_ion(s):
    return Fraction(1), extended(Fraction(mp.nstr(s, 35)))


def nearly_bare_abscissa(z, n):
    return mpf(n / z)


def nearly_bare_value(z, n, x0):
    return mp.log(x0) - 2 * mp.log(mpf(n / z)) / 3


def fit(tfion, low, high, terms, ion, abscissa, value):
    """Coefficients through the ions at the nodes, and the largest miss
    at the points halfway between them."""
    def solve_at(y):
        z, n = ion(low + (high - low) * (y + 1) / 2)
        x = 2 * (abscissa(z, n) - low) / (high - low) - 1
        return x, value(z, n, solved_x0(tfion, z, n))

    nodes = [solve_at(mp.cos(mp.pi * (k + mp.mpf(1) / 2) / terms)) for k in range(terms)]
    matrix = mp.matrix([[mp.chebyt(j, x) for j in range(terms)] for x, _ in nodes])
    coefficients = mp.lu_solve(matrix, mp.matrix([v for _, v in nodes]))
    miss = 0
    for k in range(1, terms):
        x, v = solve_at(mp.cos(mp.pi * k / terms))
        series = sum(coefficients[j] * mp.chebyt(j, x) for j in range(terms))
        miss = max(miss, abs(series - v))
    return list(coefficients), miss


def literal(x):
    text = format(Decimal(mp.nstr(x, 30)), ".20e")
    mantissa, exponent = text.split("e")
    return "%se%+03dL" % (mantissa, int(exponent))


def rows(coefficients, indent):
    items = [literal(c) + "," for c in coefficients]
    lines = []
    for k in range(0, len(items), 3):
        lines.append(" " * indent + " ".join(items[k:k + 3]))
    return "\n".join(lines)


def main():
    tfion = sys.argv[1] if len(sys.argv) > 1 else "build/tfion"
    t_edge = mpf(EDGE) ** (LAMBDA / 3)
    logit_edge = mp.log(mpf((1 - EDGE) / EDGE))

    small, small_miss = fit(tfion, mp.mpf(0), t_edge, SMALL_Q_TERMS,
                            small_q_ion, small_q_abscissa, small_q_value)
    width = 2 * logit_edge / MIDDLE_PIECES
    middle, middle_miss = [], 0
    for piece in range(MIDDLE_PIECES):
        low = -logit_edge + width * piece
        coefficients, miss = fit(tfion, low, low + width, MIDDLE_TERMS,
                                 middle_ion, middle_abscissa, middle_value)
        middle.append(coefficients)
        middle_miss = max(middle_miss, miss)
    bare, bare_miss = fit(tfion, mp.mpf(0), mpf(EDGE), NEARLY_BARE_TERMS,
                          nearly_bare_ion, nearly_bare_abscissa, nearly_bare_value)

    print("// lambda = (sqrt(73) - 7) / 2 and the small-q range 0 <= t <= 0.001^(lambda / 3).")
    print("constexpr long double kLambda = %s;" % literal(LAMBDA))
    print("constexpr long double kSmallQEdge = %s;" % literal(t_edge))
    print("// ln(0.999 / 0.001): the middle covers -kRange <= L <= kRange.")
    print("constexpr long double kRange = %s;" % literal(logit_edge))
    print("// The nearly bare range: 0 <= 1 - q <= kNearlyBareEdge.")
    print("constexpr long double kNearlyBareEdge = %s;" % literal(mpf(EDGE)))
    print("// ln x0 + ln(q) / 3 in t = q^(lambda / 3); between the nodes within %s."
          % mp.nstr(small_miss, 1))
    print("// clang-format off")
    print("constexpr long double kSmallQ[kSmallQTerms] = {\n%s\n};" % rows(small, 4))
    print("// clang-format on")
    print("// ln x0 in L, piece by piece; between the nodes within %s." % mp.nstr(middle_miss, 1))
    print("// clang-format off")
    print("constexpr long double kMiddle[kPieces][kMiddleTerms] = {")
    for coefficients in middle:
        print("    {\n%s\n    }," % rows(coefficients, 8))
    print("};")
    print("// clang-format on")
    print("// ln x0 - (2/3) ln(1 - q) in 1 - q; between the nodes within %s."
          % mp.nstr(bare_miss, 1))
    print("// clang-format off")
    print("constexpr long double kNearlyBare[kNearlyBareTerms] = {\n%s\n};" % rows(bare, 4))
    print("// clang-format on")


if __name__ == "__main__":
    main()
