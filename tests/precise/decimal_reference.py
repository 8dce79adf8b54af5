#!/usr/bin/env python3
"""Exact reference values for the decimal quotient tests, from Python's
fractions: each printed line is a case and the extended value it must round
to, as "quotient A B HEX" (A / B) or "ion Z N HEXQ HEXP" ((Z - N) / Z and
N / Z). HEX is C's hexadecimal float, exact: 0x<significand>p<exponent>,
or "inf". The rounding here is written from the definition of the x87
extended format (64-bit significand, round to nearest with ties to even,
denormals down to 2^-16445), independently of the program's code."""
import random
from decimal import Decimal, getcontext
from fractions import Fraction

LEAST_BIT = -16445  # exponent of the smallest denormal
LIMIT = 1 << 16384  # 2^16384: the first value past the largest finite one


def rounded(value):
    """The extended value nearest the positive fraction, as C hex text."""
    if value == 0:
        return "0x0p+0"
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** exponent > value:
        exponent -= 1
    least = max(exponent - 63, LEAST_BIT)
    scaled = value / Fraction(2) ** least
    significand = scaled.numerator // scaled.denominator
    rest = scaled - significand
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and significand % 2 == 1):
        significand += 1
    if significand * Fraction(2) ** least >= LIMIT:
        return "inf"
    return "0x%xp%+d" % (significand, least)


def exact(text):
    return Fraction(Decimal(text))


def decimal_text(fraction):
    """The exact decimal text of a fraction whose denominator is a power of 2."""
    getcontext().prec = 30000
    value = Decimal(fraction.numerator) / Decimal(fraction.denominator)
    assert Fraction(value) == fraction
    return format(value, "f")


def random_decimal(rng):
    digits = "".join(rng.choice("0123456789") for _ in range(rng.choice([1, 3, 17, 21, 40])))
    digits = digits.lstrip("0") or "1"
    exponent = rng.choice([rng.randint(-30, 30), rng.randint(-4960, 4940)])
    return "%se%d" % (digits, exponent)


def main():
    rng = random.Random(20240611)
    cases = []
    # Decimals of all lengths and exponents, alone and divided.
    for _ in range(300):
        cases.append((random_decimal(rng), "1"))
        cases.append((random_decimal(rng), random_decimal(rng)))
    # Halfway between two extended values, exactly, and a hair either side:
    # the ties must go to the even significand.
    for _ in range(60):
        significand = rng.getrandbits(63) | (1 << 63)
        exponent = rng.choice([rng.randint(-80, 0), rng.randint(-16500, -16430)])
        middle = Fraction(2 * significand + 1) * Fraction(2) ** (exponent - 1)
        text = decimal_text(middle)
        assert text.endswith("5")
        cases.append((text, "1"))
        # The exact text ends in 5 (a dyadic fraction); one more digit is
        # above the middle, one less in the last place below it.
        cases.append((text + "1", "1"))
        cases.append((text[:-1] + "4", "1"))
        divisor = str(rng.randint(2, 10**6))
        cases.append((decimal_text(middle * int(divisor)), divisor))
    # The edges of the range: the largest finite value and what rounds past it.
    largest = Fraction((1 << 64) - 1) * Fraction(2) ** (16384 - 64)
    cases.append((decimal_text(largest), "1"))
    cases.append((decimal_text(largest + Fraction(2) ** (16384 - 66)), "1"))
    cases.append((decimal_text(largest + Fraction(2) ** (16384 - 65)), "1"))
    cases.append(("1e-4951", "1"))
    cases.append(("1.8e-4951", "1"))
    cases.append(("1.9e-4951", "1"))
    for a, b in cases:
        print("quotient", a, b, rounded(exact(a) / exact(b)))

    ions = [("1", "0.999999"), ("26", "25.999974"), ("100", "99.9"),
            ("3", "2.9999999999999999999999"), ("1", "0.99999999999999999999"),
            ("7", "0.000000000000000000000000007"), ("1e400", "99.9000000000000000014"),
            ("92", "91.99999999999999999999999999999999999999999999999999999999"),
            ("120.5", "120.49999999999999999"), ("1", "1e-30")]
    for _ in range(40):
        z = "%d.%d" % (rng.randint(1, 120), rng.randint(0, 10**6))
        gap = "0." + "0" * rng.randint(0, 25) + str(rng.randint(1, 999))
        n = format(Decimal(z) - Decimal(gap), "f")
        if exact(n) > 0:
            ions.append((z, n))
    for z, n in ions:
        zf, nf = exact(z), exact(n)
        print("ion", z, n, rounded((zf - nf) / zf), rounded(nf / zf))


main()
