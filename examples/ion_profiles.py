"""Iron in the Thomas-Fermi model, from the neutral atom to Fe 20+: the
screening function phi(x) and the radial density 4 pi r^2 rho(r), saved as a
PNG (the file named on the command line, or iron.png)."""
import sys

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt
import numpy as np

import tfion

Z = 26
x = np.linspace(0, 8, 1601)  # reduced radius x = r / b
fig, (left, right) = plt.subplots(1, 2, figsize=(11, 4.2))
for N in (26, 20, 13, 6):
    ion = tfion.solve(Z, N)
    label = f"N = {N}: " + ("neutral atom" if ion.neutral else f"Fe {Z - N}+, x0 = {ion.x0:.3f}")
    left.plot(x, ion.phi(x), label=label)
    right.plot(ion.b * x, ion.radial_density(x), label=label)  # r = b x, in bohr
left.set(xlabel="x = r / b", ylabel="φ(x)", title=f"Screening function, Z = {Z}")
right.set(xlabel="r (bohr)", ylabel="4πr²ρ (electrons / bohr)", title="Radial density")
left.legend()
right.legend()
fig.tight_layout()
fig.savefig(sys.argv[1] if len(sys.argv) > 1 else "iron.png", dpi=96)
