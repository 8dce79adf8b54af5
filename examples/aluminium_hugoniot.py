"""Aluminium's shock Hugoniot in tfion's equation of state against the shock
data: the pressure against the compression, and the shock speed against the
particle speed, beside the linear fit U_s = C0 + s u_p to the gas-gun and
explosive data of 2024 aluminium (C0 = 5.328 km/s, s = 1.338, rho0 = 2.785
g/cm^3; S. P. Marsh, LASL Shock Hugoniot Data, 1980, as tabulated by M. A.
Meyers, Dynamic Behavior of Materials, 1994), drawn over the particle
speeds its data span. Saved as a PNG (the file named on the command line, or
aluminium-hugoniot.png)."""
import sys

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt
import numpy as np

import tfion

RHO0, C0, S = 2.785, 5.328, 1.338  # the fit's initial density (g/cm^3), km/s, slope
h = tfion.hugoniot("Al", pressure_max=2000, points=120)
up = np.linspace(0.0, 7.0, 141)  # km/s
us = C0 + S * up
fit_pressure = RHO0 * us * up  # GPa: 1 g/cm^3 (km/s)^2 = 1 GPa
fit_compression = us / (us - up)

fig, (left, right) = plt.subplots(1, 2, figsize=(11, 4.2))
left.plot(h["compression"], h["pressure_GPa"], label="tfion (Thomas-Fermi + Cowan + bonding)")
left.plot(fit_compression[1:], fit_pressure[1:], "--", label="shock data: Us = 5.328 + 1.338 up")
left.set(xlabel="compression ρ/ρ₀", ylabel="P (GPa)", yscale="log", ylim=(1, 2000),
         title="Aluminium: Hugoniot P(ρ/ρ₀)")
right.plot(h["up_km_s"], h["us_km_s"], label="tfion")
right.plot(up, us, "--", label="shock data (linear fit)")
right.set(xlabel="particle speed u_p (km/s)", ylabel="shock speed U_s (km/s)", xlim=(0, 16),
          ylim=(4, 30), title="Shock speed against particle speed")
left.legend()
right.legend()
fig.tight_layout()
fig.savefig(sys.argv[1] if len(sys.argv) > 1 else "aluminium-hugoniot.png", dpi=96)
