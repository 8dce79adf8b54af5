/* The tfion library from C: the neutral atom's -phi'(0) against its
 * published value, Fe 6+ against an independent solution, N > Z refused
 * with its status and reason, and aluminium's equation of state with no
 * pressure in the cold solid at rho0. Exits 1 when a check fails. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <tfion/c.h>

static int Near(double value, double expected, double relative) {
  return fabs(value - expected) <= relative * fabs(expected);
}

int main(void) {
  char reason[128];
  tfion_ion atom, fe;
  tfion_profile* profile = NULL;
  tfion_point half;
  tfion_eos al, cold;
  tfion_material_reference reference;
  int failed = 0, status;

  printf("tfion %s\n", tfion_version());
  if (tfion_solve(26, 26, &atom, NULL, reason, sizeof reason) != TFION_OK ||
      tfion_solve(26, 20, &fe, &profile, reason, sizeof reason) != TFION_OK ||
      tfion_profile_at(profile, fe.x0.value / 2, &half, reason, sizeof reason) != TFION_OK) {
    printf("FAILED: %s\n", reason);
    return 1;
  }
  printf("neutral atom: -phi'(0) = %.16f (error < %.1e)\n", atom.minus_phi_prime0.value,
         atom.minus_phi_prime0.error);
  printf("Fe 6+: x0 = %.15f, r0 = %.6f bohr, phi(x0/2) = %.15f\n", fe.x0.value, fe.r0.value,
         half.phi);
  tfion_profile_destroy(profile);
  /* Published: -phi'(0) = 1.588071022611375312718684509; x0 of Fe 6+ from
   * an integration in mpmath at 32 digits. */
  failed |= !Near(atom.minus_phi_prime0.value, 1.588071022611375312718684509, 1e-15);
  failed |= !Near(fe.x0.value, 6.263350908790336258847944, 1e-15);

  status = tfion_solve(26, 27, &fe, NULL, reason, sizeof reason);
  printf("Z = 26, N = 27: %s: %s\n", tfion_status_name(status), reason);
  failed |= status != TFION_BAD_INPUT ||
            strcmp(reason, "N must not exceed Z (the model has no bound negative ion)") != 0;

  if (tfion_eos_solve("Al", 2.7, 1.0, NULL, &al, reason, sizeof reason) != TFION_OK ||
      tfion_eos_reference("Al", NULL, &reference, NULL, 0, reason, sizeof reason) != TFION_OK ||
      tfion_eos_solve("Al", reference.reference_density, 0, NULL, &cold, reason, sizeof reason) !=
          TFION_OK) {
    printf("FAILED: %s\n", reason);
    return 1;
  }
  printf("Al at 2.7 g/cm3 and 1 eV: P = %.2f GPa (electrons %.2f, ions %.2f, bonding %.2f)\n",
         al.pressure, al.pressure_parts.electron, al.pressure_parts.ion, al.pressure_parts.bonding);
  /* The bonding correction is fitted so that the cold solid at rho0 has no pressure. */
  failed |= fabs(cold.pressure) > 1e-9 * reference.bulk_modulus;
  printf("%s\n", failed ? "FAILED" : "checked");
  return failed;
}
