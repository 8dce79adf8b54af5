/* The C interface from a C program, compiled as C99 with -pedantic: the
 * ion, its profile, the classic scheme, the cell, More's fit and the
 * equation of state against published values, physics and independent
 * computations, bad input's statuses and reasons, reasons cut to a small
 * buffer, and null handles. Exits 1 after printing each failed check. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <tfion/c.h>

static int failures = 0;

static void Check(int ok, const char* what, int line) {
  if (!ok) {
    printf("tfion_c_test.c:%d: FAILED: %s\n", line, what);
    ++failures;
  }
}
#define CHECK(condition) Check((condition) != 0, #condition, __LINE__)

static int Near(long double value, long double expected, long double relative) {
  return fabsl(value - expected) <= relative * fabsl(expected);
}

static int NearDouble(double value, double expected, double relative) {
  return fabs(value - expected) <= relative * fabs(expected);
}

/* A reason as the call wrote it, and the status: one line to compare. */
static int Refused(int status, const char* reason, int expectedStatus, const char* expected) {
  if (status == expectedStatus && strcmp(reason, expected) == 0) return 1;
  printf("  got status %d (%s), reason '%s'; expected %d, '%s'\n", status,
         tfion_status_name(status), reason, expectedStatus, expected);
  return 0;
}

/* The neutral atom's slope at the nucleus, -phi'(0) = 1.588071022611375312718684509
 * (published to 28 digits), is the same for every Z in reduced units; the
 * atom has no boundary. */
static void NeutralAtom(void) {
  static const double zs[] = {1.0, 26.0, 92.0};
  size_t i;
  for (i = 0; i < sizeof zs / sizeof zs[0]; ++i) {
    tfion_ion ion;
    tfion_ion_l ionl;
    char reason[200];
    CHECK(tfion_solve(zs[i], zs[i], &ion, NULL, reason, sizeof reason) == TFION_OK);
    CHECK(strcmp(reason, "") == 0);
    CHECK(Near((long double)ion.minus_phi_prime0.value, 1.588071022611375312718684509L, 4e-16L));
    CHECK(ion.minus_phi_prime0.bound == TFION_RELATIVE);
    CHECK(ion.neutral == 1 && isinf(ion.x0.value) && ion.q == 0.0);
    CHECK(tfion_solve_l((long double)zs[i], (long double)zs[i], &ionl, NULL, NULL, 0) == TFION_OK);
    CHECK(Near(ionl.minus_phi_prime0.value, 1.588071022611375312718684509L, 2e-18L));
    CHECK(ionl.minus_phi_prime0.error > 0 && ionl.minus_phi_prime0.error < 1e-16L);
  }
}

/* Fe with 20 electrons (q = 3/13) against an independent solution, shooting
 * outwards from the nucleus with mpmath's Taylor integrator at 32 digits;
 * and what holds exactly: phi(0) = 1, phi(x0) = 0, q = -x0 phi'(x0) (Gauss's
 * law at the edge), N electrons inside x0, nothing beyond. */
static void IronIon(void) {
  static const long double kX0 = 6.263350908790336258847944L;
  static const long double kSlope0 = 1.589184115803735855716652L;
  static const struct {
    long double x, phi;
  } points[] = {{0.5L, 0.6063570932426202717986358L},
                {1.0L, 0.4224946784890982900052302L},
                {2.0L, 0.2385143354556914143510311L},
                {4.0L, 0.08993007113323621501056869L}};
  tfion_ion ion;
  tfion_ion_l ionl;
  tfion_profile* profile = NULL;
  tfion_point_l edge;
  long double x0 = 0;
  size_t i;
  char reason[200];
  CHECK(tfion_solve(26, 20, &ion, NULL, reason, sizeof reason) == TFION_OK);
  CHECK(Near((long double)ion.x0.value, kX0, 4e-16L));
  CHECK(Near((long double)ion.minus_phi_prime0.value, kSlope0, 4e-16L));
  CHECK(Near((long double)ion.r0.value, (long double)ion.b * (long double)ion.x0.value, 4e-16L));
  CHECK(ion.neutral == 0 && Near((long double)ion.q, 3.0L / 13.0L, 2e-16L));
  CHECK(tfion_solve_l(26, 20, &ionl, &profile, reason, sizeof reason) == TFION_OK);
  CHECK(profile != NULL);
  CHECK(Near(ionl.x0.value, kX0, 1e-17L) && Near(ionl.minus_phi_prime0.value, kSlope0, 1e-17L));
  CHECK(ionl.x0.error > 0 && ionl.x0.error < 1e-16L);
  CHECK(Near(ionl.ef.value, -6.0L / ionl.r0.value, 1e-18L));
  CHECK(tfion_profile_x0_l(profile, &x0, reason, sizeof reason) == TFION_OK && x0 == ionl.x0.value);
  for (i = 0; i < sizeof points / sizeof points[0]; ++i) {
    tfion_point_l atl;
    tfion_point at;
    CHECK(tfion_profile_at_l(profile, points[i].x, &atl, reason, sizeof reason) == TFION_OK);
    CHECK(Near(atl.phi, points[i].phi, 1e-17L));
    CHECK(tfion_profile_at(profile, (double)points[i].x, &at, reason, sizeof reason) == TFION_OK);
    CHECK(at.phi == (double)atl.phi && at.slope == (double)atl.slope);
  }
  CHECK(tfion_profile_at_l(profile, x0, &edge, reason, sizeof reason) == TFION_OK);
  CHECK(edge.phi == 0 && Near(-x0 * edge.slope, 3.0L / 13.0L, 1e-16L));
  CHECK(Near(edge.electrons_inside, 20.0L, 1e-16L));
  CHECK(tfion_profile_at_l(profile, 2 * x0, &edge, reason, sizeof reason) == TFION_OK);
  CHECK(edge.phi == 0 && edge.density == 0 && edge.radial_density == 0);
  tfion_profile_destroy(profile);
}

/* As N/Z goes to 0 the electrons barely screen the nucleus: phi -> 1 - x/x0,
 * and N/Z = integral of x^(1/2) phi^(3/2) from 0 to x0 = x0^(3/2) pi / 16,
 * so x0 -> (16 (N/Z) / pi)^(2/3), to a relative error of order N/Z. */
static void NearlyBareNucleus(void) {
  static const double fractions[] = {1e-8, 1e-10};
  size_t i;
  for (i = 0; i < sizeof fractions / sizeof fractions[0]; ++i) {
    const long double fraction = (long double)fractions[i];
    const long double limit = powl(16.0L * fraction / 3.14159265358979323846264L, 2.0L / 3);
    tfion_ion_l ion;
    char reason[200];
    CHECK(tfion_solve_l(10, 10 * fraction, &ion, NULL, reason, sizeof reason) == TFION_OK);
    CHECK(Near(ion.x0.value, limit, 10 * fraction));
    CHECK(Near(ion.minus_phi_prime0.value, 1 / limit, 10 * fraction));
  }
}

/* Bad input: the status and the reason, for the double, long double and
 * text forms alike. */
static void BadIons(void) {
  static const struct {
    double z, n;
    const char* reason;
  } cases[] = {
      {26, 27, "N must not exceed Z (the model has no bound negative ion)"},
      {0, 0, "Z must be greater than 0"},
      {26, -1, "N must be greater than 0"},
      {(double)NAN, 1, "Z must be a finite number"},
      {26, (double)INFINITY, "N must be a finite number"},
  };
  size_t i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    tfion_ion ion;
    tfion_ion_l ionl;
    tfion_profile* profile = (tfion_profile*)&ion; /* must come back NULL */
    char reason[200];
    int status = tfion_solve(cases[i].z, cases[i].n, &ion, &profile, reason, sizeof reason);
    CHECK(Refused(status, reason, TFION_BAD_INPUT, cases[i].reason));
    CHECK(profile == NULL);
    status = tfion_solve_l((long double)cases[i].z, (long double)cases[i].n, &ionl, NULL, reason,
                           sizeof reason);
    CHECK(Refused(status, reason, TFION_BAD_INPUT, cases[i].reason));
  }
}

/* Z and N as decimal texts: the same bits as the numbers they are, and
 * texts that are no numbers refused with the text quoted. */
static void IonsFromText(void) {
  tfion_ion_l fromText, fromNumbers;
  tfion_ion inDouble;
  char reason[200];
  CHECK(tfion_solve_text(" 26", "20 ", &inDouble, NULL, reason, sizeof reason) == TFION_OK);
  CHECK(Near((long double)inDouble.x0.value, 6.263350908790336258847944L, 4e-16L));
  CHECK(tfion_solve_text_l("26", "20", &fromText, NULL, reason, sizeof reason) == TFION_OK);
  CHECK(tfion_solve_l(26, 20, &fromNumbers, NULL, reason, sizeof reason) == TFION_OK);
  CHECK(fromText.x0.value == fromNumbers.x0.value &&
        fromText.energy.value == fromNumbers.energy.value);
  CHECK(Refused(tfion_solve_text_l("26", "x", &fromText, NULL, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "N is not a number: 'x'"));
  CHECK(Refused(tfion_solve_text_l(NULL, "20", &fromText, NULL, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "Z is a null pointer"));
}

/* A reason is cut to the buffer, always NUL-terminated, never written past
 * its size; a NULL buffer or a size of 0 writes nothing. */
static void SmallReasonBuffers(void) {
  static const struct {
    size_t size;
    const char* written;
  } cases[] = {{1, ""},
               {2, "N"},
               {5, "N mu"},
               {58, "N must not exceed Z (the model has no bound negative ion)"}};
  size_t i;
  char buffer[80];
  tfion_ion ion;
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    memset(buffer, '#', sizeof buffer);
    CHECK(tfion_solve(26, 27, &ion, NULL, buffer, cases[i].size) == TFION_BAD_INPUT);
    CHECK(strcmp(buffer, cases[i].written) == 0);
    CHECK(buffer[cases[i].size] == '#');
  }
  memset(buffer, '#', sizeof buffer);
  CHECK(tfion_solve(26, 27, &ion, NULL, buffer, 0) == TFION_BAD_INPUT && buffer[0] == '#');
  CHECK(tfion_solve(26, 27, &ion, NULL, NULL, 100) == TFION_BAD_INPUT);
  /* A good call clears a reason left from before. */
  CHECK(tfion_solve(26, 20, NULL, NULL, buffer, sizeof buffer) == TFION_OK && buffer[0] == 0);
}

/* A NULL profile is bad input for every call that reads one; destroying it
 * does nothing. */
static void NullProfile(void) {
  tfion_point point;
  double x = 1, out = 7, x0 = 7;
  size_t bad = 99;
  char reason[200];
  const char* why = "the profile is a null pointer";
  CHECK(Refused(tfion_profile_at(NULL, 1.0, &point, reason, sizeof reason), reason, TFION_BAD_INPUT,
                why));
  CHECK(Refused(tfion_profile_x0(NULL, &x0, reason, sizeof reason), reason, TFION_BAD_INPUT, why));
  CHECK(Refused(tfion_profile_evaluate(NULL, TFION_PHI, &x, &out, 1, &bad, reason, sizeof reason),
                reason, TFION_BAD_INPUT, why));
  CHECK(out == 7 && x0 == 7 && bad == 99);
  tfion_profile_destroy(NULL);
}

/* The profile over arrays: each field the same as one point at a time, a
 * bad point NaN with its index and reason and the others filled, and a
 * call the arrays cannot take refused before any point is written. */
static void ProfileArrays(void) {
  static const int fields[] = {TFION_PHI, TFION_SLOPE, TFION_DENSITY, TFION_RADIAL_DENSITY,
                               TFION_ELECTRONS_INSIDE};
  double x[4] = {0.5, 1.0, -1.0, 3.0}, out[4];
  long double xl[2] = {0.25L, 8.0L}, outl[2];
  tfion_profile* profile = NULL;
  size_t i, k, bad = 99;
  char reason[200];
  CHECK(tfion_solve(26, 20, NULL, &profile, reason, sizeof reason) == TFION_OK);
  for (k = 0; k < sizeof fields / sizeof fields[0]; ++k) {
    int status = tfion_profile_evaluate(profile, fields[k], x, out, 4, &bad, reason, sizeof reason);
    CHECK(Refused(status, reason, TFION_BAD_INPUT, "x must not be negative") && bad == 2);
    CHECK(isnan(out[2]));
    for (i = 0; i < 4; ++i) {
      tfion_point point;
      double expected[5];
      if (i == 2) continue;
      CHECK(tfion_profile_at(profile, x[i], &point, reason, sizeof reason) == TFION_OK);
      expected[0] = point.phi;
      expected[1] = point.slope;
      expected[2] = point.density;
      expected[3] = point.radial_density;
      expected[4] = point.electrons_inside;
      CHECK(out[i] == expected[k]);
    }
  }
  CHECK(tfion_profile_evaluate_l(profile, TFION_SLOPE, xl, outl, 2, &bad, reason, sizeof reason) ==
        TFION_OK);
  for (i = 0; i < 2; ++i) {
    tfion_point_l point;
    CHECK(tfion_profile_at_l(profile, xl[i], &point, reason, sizeof reason) == TFION_OK);
    CHECK(outl[i] == point.slope);
  }
  CHECK(outl[1] == 0); /* beyond x0 */
  out[0] = 7;
  CHECK(Refused(tfion_profile_evaluate(profile, 5, x, out, 1, &bad, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "the field must be one of TFION_PHI to TFION_ELECTRONS_INSIDE"));
  CHECK(
      Refused(tfion_profile_evaluate(profile, TFION_PHI, NULL, out, 1, &bad, reason, sizeof reason),
              reason, TFION_BAD_INPUT, "the arrays must not be null pointers"));
  CHECK(out[0] == 7);
  CHECK(tfion_profile_evaluate(profile, TFION_PHI, NULL, NULL, 0, &bad, reason, sizeof reason) ==
        TFION_OK);
  tfion_profile_destroy(profile);
}

/* The classic scheme on 500 intervals lands within a few digits of the
 * independent x0 above; its passes are counted beyond the buffer given. */
static void ClassicScheme(void) {
  tfion_classic run;
  tfion_classic_pass passes[1];
  tfion_classic_settings settings = tfion_classic_default_settings();
  char reason[200];
  CHECK(settings.intervals == 500 && settings.start == 0);
  CHECK(tfion_classic_scheme("26", "20", NULL, &run, passes, 1, reason, sizeof reason) == TFION_OK);
  CHECK(Near((long double)run.x0, 6.263350908790336258847944L, 1e-3L));
  CHECK(run.z == 26 && run.n == 20);
  CHECK(run.intervals == 500 && run.passes >= 2);
  CHECK(passes[0].x0 == (float)6.263350908790336258847944L);
  settings.intervals = 1;
  CHECK(Refused(tfion_classic_scheme("26", "20", &settings, &run, NULL, 0, reason, sizeof reason),
                reason, TFION_BAD_INPUT, "intervals (NP) must be from 2 to 16383"));
  CHECK(tfion_classic_scheme("26", "27", NULL, &run, NULL, 0, reason, sizeof reason) ==
        TFION_BAD_INPUT);
}

/* Al in a cell of radius 3 bohr at 10 eV against the separate solution of
 * the model in mpmath at 30 digits (tests/cell/cell_reference.py, input
 * "13 3 0.3674932217565498...(10 eV in hartree) 0.0900677523 24"). */
static void AluminiumCell(void) {
  static const long double kMu = 0.09006775235707977933497404L;
  static const long double kZstar = 2.959865503359605073105123L;
  static const long double kPressure = 0.01116413151075817094705074L;
  static const long double kEnergy = -303.3622338583463449235133L;
  static const long double kFree = -307.609911385120720039133L;
  static const long double kEntropy = 11.55851938294605556360954L;
  tfion_cell cell;
  tfion_cell_l celll;
  char reason[200];
  const double nan = (double)NAN;
  CHECK(tfion_cell_radius(13, 3, 10, nan, &cell, reason, sizeof reason) == TFION_OK);
  CHECK(fabs(cell.mu.value - (double)kMu) <= 1e-12 * fabs(cell.mu.value));
  CHECK(cell.mu.bound == TFION_ABSOLUTE && cell.size == TFION_CELL_BY_RADIUS);
  CHECK(isnan(cell.density) && isnan(cell.molar_mass) && isnan(cell.zstar_more_fit));
  CHECK(tfion_cell_radius_l(13, 3, 10, (long double)NAN, &celll, reason, sizeof reason) ==
        TFION_OK);
  CHECK(fabsl(celll.mu.value - kMu) <= 1e-12L * kMu &&
        fabsl(celll.mu.value - kMu) <= celll.mu.error + 1e-18L);
  CHECK(fabsl(celll.zstar.value - kZstar) <= 1e-12L * kZstar);
  CHECK(fabsl(celll.pressure.value - kPressure) <= 1e-12L * kPressure);
  CHECK(fabsl(celll.energy.value - kEnergy) <= 1e-12L * -kEnergy);
  CHECK(fabsl(celll.free_energy.value - kFree) <= 1e-12L * -kFree);
  CHECK(fabsl(celll.entropy.value - kEntropy) <= 1e-12L * kEntropy);
  CHECK(Near(celll.electrons.value, 13, 1e-12L) &&
        Near(celll.temperature, 10 / 27.211386245988L, 1e-18L));
  /* What holds exactly: the virial theorem of the cell, 2 E_kin + E_pot = 3 P V;
   * F = E - T S; the pressure in GPa by the atomic unit, 29421.015697 GPa (CODATA 2018). */
  CHECK(fabsl(2 * celll.kinetic_energy + celll.potential_energy -
              3 * celll.pressure.value * 4 * 3.14159265358979323846264L / 3 * 27) <=
        1e-10L * fabsl(celll.potential_energy));
  CHECK(fabsl(celll.free_energy.value -
              (celll.energy.value - celll.temperature * celll.entropy.value)) <= 1e-12L * -kFree);
  CHECK(Near(celll.pressure_gpa.value, celll.pressure.value * 29421.015697L, 1e-10L));
  CHECK(Near(celll.pressure_gpa.error, celll.pressure.error * 29421.015697L, 1e-10L));
  /* With a molar mass the radius gives a density: A / (rho N_A) = (4 pi / 3) (R a0)^3. */
  CHECK(tfion_cell_radius(13, 3, 10, 26.9815385, &cell, reason, sizeof reason) == TFION_OK);
  CHECK(NearDouble(
      cell.density,
      26.9815385 / (6.02214076e23 * 4 / 3 * 3.14159265358979323846 * pow(3 * 0.529177210903e-8, 3)),
      1e-9));
  CHECK(cell.zstar_more_fit > 0 && fabs(cell.mu.value - (double)kMu) <= 1e-12 * (double)kMu);
}

/* Bad cells: the status and the reason, by density and by radius. */
/* The corrected cell: a large cold aluminium cell shifts by the free atom's
 * exchange and quantum energies, -(11/9) 0.2208274118117274 Z^(5/3)
 * (Dirac's exchange of the Thomas-Fermi atom and Schwinger's 2/9); the
 * totals are the plain values plus the shifts, and gold at 0.8 bohr and
 * 100 eV, where the shifts are a tenth, is not warned of; aluminium at its normal
 * density and 1 eV, where the shift of P passes P itself, is warned of. */
static void CorrectedCells(void) {
  const long double expected = -11.0L / 9.0L * 0.2208274118117274380L * powl(13.0L, 5.0L / 3.0L);
  tfion_cell cell;
  tfion_cell_l celll;
  tfion_cell_correction correction;
  tfion_cell_correction_l correctionl;
  char reason[200], warning[300];
  const double nan = (double)NAN;
  CHECK(tfion_cell_radius_corrected_l(13, 1e4L / cbrtl(13), 0, (long double)NAN, &celll,
                                      &correctionl, warning, sizeof warning, reason,
                                      sizeof reason) == TFION_OK);
  CHECK(Near(correctionl.delta_energy.value, expected, 1e-10L));
  CHECK(correctionl.delta_entropy.value == 0 && correctionl.delta_energy.bound == TFION_ABSOLUTE);
  CHECK(tfion_cell_radius_corrected(79, 0.8, 100, nan, &cell, &correction, warning, sizeof warning,
                                    reason, sizeof reason) == TFION_OK);
  CHECK(correction.delta_pressure.value < 0 && correction.delta_free_energy.value < 0);
  CHECK(NearDouble(correction.pressure.value, cell.pressure.value + correction.delta_pressure.value,
                   1e-15));
  CHECK(NearDouble(correction.entropy.value, cell.entropy.value + correction.delta_entropy.value,
                   1e-15));
  CHECK(correction.warned == 0 && warning[0] == '\0');
  CHECK(tfion_cell_density_corrected(13, 2.7, 26.9815385, 1, NULL, &correction, warning,
                                     sizeof warning, reason, sizeof reason) == TFION_OK);
  CHECK(correction.warned == 1 && strstr(warning, "not small") != NULL);
  CHECK(tfion_cell_density_corrected_l(13, 2.7L, 26.9815385L, 1, NULL, NULL, NULL, 0, reason,
                                       sizeof reason) == TFION_OK);
  CHECK(tfion_cell_density_corrected(13, -2.7, 26.98, 1, &cell, &correction, NULL, 0, reason,
                                     sizeof reason) == TFION_BAD_INPUT);
  CHECK(strstr(reason, "the density") != NULL);
}

static void BadCells(void) {
  tfion_cell cell;
  char reason[200];
  CHECK(Refused(tfion_cell_density(13, 2.7, 26.98, -1, &cell, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "the temperature must not be below 0"));
  CHECK(Refused(tfion_cell_density(13, 0, 26.98, 1, &cell, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "the density must be greater than 0"));
  CHECK(Refused(tfion_cell_density(13, 2.7, (double)NAN, 1, &cell, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "the molar mass must be a finite number"));
  CHECK(Refused(tfion_cell_radius(13, 3, 1, 0, &cell, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "the molar mass must be greater than 0"));
  CHECK(Refused(tfion_cell_radius(13, -3, 1, (double)NAN, &cell, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "the radius must be greater than 0"));
  CHECK(Refused(tfion_cell_radius(-1, 3, 1, (double)NAN, &cell, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "Z must be greater than 0"));
}

/* A failure of a good input: the solution lies beyond what the method can
 * reach, which is no bad input. Any of the four failure codes may name it;
 * the reason says which, and the outputs are left as they were. */
static int FailedWithoutSolution(int status, const char* reason) {
  const int failure = status == TFION_NO_CONVERGENCE || status == TFION_ACCURACY_NOT_REACHED ||
                      status == TFION_OUT_OF_RANGE || status == TFION_OVERFLOW;
  if (failure && reason[0] != 0) return 1;
  printf("  got status %d (%s), reason '%s'\n", status, tfion_status_name(status), reason);
  return 0;
}

static void GoodInputsWithoutASolution(void) {
  tfion_cell_l cell;
  tfion_classic run;
  tfion_classic_settings settings = tfion_classic_default_settings();
  char reason[200];
  cell.z = -7;
  run.z = -7;
  /* x0 = R Z^(1/3) / 0.8853 = 1.13 lies in the range, but E ~ Z^2 / b = 1e7000
   * hartree is no extended number. */
  CHECK(FailedWithoutSolution(
      tfion_cell_radius_l(1e3000L, 1e-1000L, 1, (long double)NAN, &cell, reason, sizeof reason),
      reason));
  /* The classic scheme from a start radius whose powers overflow singles. */
  settings.start = 1e30;
  CHECK(FailedWithoutSolution(
      tfion_classic_scheme("26", "20", &settings, &run, NULL, 0, reason, sizeof reason), reason));
  CHECK(cell.z == -7 && run.z == -7);
}

/* A state outside the range the cell's method covers is refused before any
 * work, naming the quantity (a thin cold cell: R / b far past its bound). */
static void CellsOutsideTheRange(void) {
  static const char kWhy[] = "the density is below the range the method covers";
  tfion_cell cell;
  char reason[200];
  const int status = tfion_cell_density(13, 1e-30, 26.98, 0, &cell, reason, sizeof reason);
  CHECK(status == TFION_OUT_OF_RANGE || status == TFION_BAD_INPUT);
  CHECK(strncmp(reason, kWhy, sizeof kWhy - 1) == 0);
}

/* More's fit of Z*, computed here from the published formula (R. M. More,
 * 1985; the QEOS paper, 1988). At T = 0 it reads Z* = Z x / (1 + x +
 * sqrt(1 + 2x)), x = 14.3139 (rho / (Z A))^0.6624; warm, with T0 = T / Z^(4/3),
 * Tf = T0 / (1 + T0), A = a1 T0^a2 + a3 T0^a4, B = -exp(b0 + b1 Tf + b2 Tf^7),
 * C = c1 Tf + c2, Q = (R^C + (A R^B)^C)^(1/C), x = alpha Q^beta. */
static double MoreFormula(double z, double rho, double a, double t) {
  const double r = rho / (z * a), t0 = t / pow(z, 4.0 / 3.0), tf = t0 / (1 + t0);
  double q = r, x;
  if (t > 0) {
    const double fitA = 0.003323 * pow(t0, 0.971832) + 9.26148e-5 * pow(t0, 3.10165);
    const double fitB = -exp(-1.7630 + 1.43175 * tf + 0.31546 * pow(tf, 7));
    const double fitC = -0.366667 * tf + 0.983333;
    q = pow(pow(r, fitC) + pow(fitA * pow(r, fitB), fitC), 1 / fitC);
  }
  x = 14.3139 * pow(q, 0.6624);
  return z * x / (1 + x + sqrt(1 + 2 * x));
}

static void MoreFits(void) {
  static const struct {
    double z, rho, a, t, relative;
  } cases[] = {
      {13, 2.7, 26.9815385, 0, 1e-13}, /* cold: the constants of the cold fit alone */
      {79, 19.3, 196.966570, 0, 1e-13},
      {13, 2.7, 26.9815385, 100, 1e-12}, /* warm: every constant of the fit */
      {1, 1e-3, 1.008, 10, 1e-12},
  };
  size_t i;
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    double zstar = 0;
    long double zstarl = 0;
    char reason[200];
    const double expected = MoreFormula(cases[i].z, cases[i].rho, cases[i].a, cases[i].t);
    CHECK(tfion_more_fit(cases[i].z, cases[i].rho, cases[i].a, cases[i].t, &zstar, reason,
                         sizeof reason) == TFION_OK);
    CHECK(NearDouble(zstar, expected, cases[i].relative));
    CHECK(tfion_more_fit_l((long double)cases[i].z, (long double)cases[i].rho,
                           (long double)cases[i].a, (long double)cases[i].t, &zstarl, reason,
                           sizeof reason) == TFION_OK);
    CHECK(Near(zstarl, (long double)expected, (long double)cases[i].relative));
  }
}

/* Every status has its name; the version is the project's. */
static void NamesAndVersion(void) {
  static const struct {
    int status;
    const char* name;
  } cases[] = {{TFION_OK, "ok"},
               {TFION_BAD_INPUT, "bad input"},
               {TFION_NO_CONVERGENCE, "no convergence"},
               {TFION_OUT_OF_MEMORY, "out of memory"},
               {TFION_ACCURACY_NOT_REACHED, "accuracy not reached"},
               {TFION_OUT_OF_RANGE, "out of range"},
               {TFION_OVERFLOW, "overflow"},
               {7, "unknown status"},
               {-1, "unknown status"}};
  size_t i;
  CHECK(TFION_OK == 0 && TFION_BAD_INPUT == 1 && TFION_NO_CONVERGENCE == 2 &&
        TFION_OUT_OF_MEMORY == 3 && TFION_ACCURACY_NOT_REACHED == 4 && TFION_OUT_OF_RANGE == 5 &&
        TFION_OVERFLOW == 6);
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    CHECK(strcmp(tfion_status_name(cases[i].status), cases[i].name) == 0);
  }
  CHECK(strcmp(tfion_version(), TFION_PROJECT_VERSION) == 0);
}

/* The same Al cell from the universal table: each value within its bound
 * (and 1e-10) of the mpmath solution; the density's cell has the radius of
 * the volume law; the refusals with their static reasons. */
static void AluminiumFromTheTable(void) {
  static const double kValues[6] = {0.09006775235707977933497404, 2.959865503359605073105123,
                                    0.01116413151075817094705074, -303.3622338583463449235133,
                                    -307.609911385120720039133,   11.55851938294605556360954};
  const double pi = acos(-1.0);
  tfion_table_cell cell;
  const char* reason = "unset";
  CHECK(tfion_table_cell_radius(13, 3, 10, &cell, &reason) == TFION_OK);
  CHECK(strcmp(reason, "") == 0 && cell.radius == 3);
  {
    const tfion_estimate got[6] = {cell.mu,     cell.zstar,       cell.pressure,
                                   cell.energy, cell.free_energy, cell.entropy};
    int i;
    for (i = 0; i < 6; ++i) {
      CHECK(got[i].bound == TFION_ABSOLUTE && got[i].error > 0);
      CHECK(fabs(got[i].value - kValues[i]) <= got[i].error + 1e-15 * fabs(kValues[i]));
      CHECK(fabs(got[i].value - kValues[i]) <= 1e-10 * fabs(kValues[i]));
    }
  }
  /* (4 pi / 3) R^3 = A / (rho N_A), R in bohr of 0.529177210903e-8 cm. */
  CHECK(tfion_table_cell_density(13, 2.7, 26.9815385, 10, &cell, NULL) == TFION_OK);
  CHECK(NearDouble(cell.radius,
                   cbrt(3 * 26.9815385 / (4 * pi * 2.7 * 6.02214076e23)) / 0.529177210903e-8,
                   1e-14));
  CHECK(tfion_table_cell_density(13, 2.7, 26.9815385, 10, NULL, NULL) == TFION_OK);
  CHECK(tfion_table_cell_radius(13, 0.01, 10, &cell, &reason) == TFION_OUT_OF_RANGE);
  CHECK(strcmp(reason, "R Z^(1/3) / 0.8853 lies below the table's 0.0727 (a denser cell)") == 0);
  CHECK(tfion_table_cell_radius(13, 3, -1, &cell, &reason) == TFION_BAD_INPUT);
  CHECK(strcmp(reason, "Z, R and T must be finite numbers, Z and R above 0 and T at least 0") == 0);
  CHECK(tfion_table_cell_density(13, 2.7, (double)NAN, 10, &cell, &reason) == TFION_BAD_INPUT);
  CHECK(strcmp(reason, "the density and the molar mass must be finite numbers above 0") == 0);
}

/* The energy's corrections of the neutral atom, in reduced form the same for
 * every Z: Scott Z^2/2, exchange -c_D Z^(5/3) with c_D = 0.2208274118117274380
 * (mpmath on the Thomas-Fermi equation), the quantum term 2/9 of it, and E +
 * all three; bad input refused as tfion_solve refuses it. */
static void Corrections(void) {
  static const long double zs[] = {1.0L, 10.0L, 86.0L};
  const long double cD = 0.2208274118117274380L, cTF = 0.7687451242136616722L;
  size_t i;
  for (i = 0; i < sizeof zs / sizeof zs[0]; ++i) {
    const long double z = zs[i], z53 = powl(z, 5.0L / 3.0L);
    tfion_ion_l ion;
    tfion_corrections_l c;
    tfion_corrections cd;
    char reason[200];
    char text[16];
    CHECK(tfion_solve_corrected_l(z, z, &ion, &c, reason, sizeof reason) == TFION_OK);
    CHECK(c.scott.value == z * z / 2 && c.scott.bound == TFION_RELATIVE);
    CHECK(Near(c.exchange.value, -cD * z53, 1e-17L));
    CHECK(Near(c.quantum.value, -2.0L / 9.0L * cD * z53, 1e-17L));
    CHECK(Near(c.corrected.value, -cTF * z * z * cbrtl(z) + z * z / 2 - 11.0L / 9.0L * cD * z53,
               1e-17L));
    CHECK(c.exchange.error > 0 && c.exchange.error < 1e-15L &&
          ion.largest_error >= c.exchange.error);
    snprintf(text, sizeof text, "%g", (double)z);
    CHECK(tfion_solve_corrected_text(text, text, NULL, &cd, NULL, 0) == TFION_OK);
    CHECK(NearDouble(cd.exchange.value, (double)(-cD * z53), 4e-16));
  }
  {
    tfion_corrections c;
    char plain[200], corrected[200];
    CHECK(tfion_solve(26, 27, NULL, NULL, plain, sizeof plain) == TFION_BAD_INPUT);
    CHECK(Refused(tfion_solve_corrected(26, 27, NULL, &c, corrected, sizeof corrected), corrected,
                  TFION_BAD_INPUT, plain));
    CHECK(Refused(tfion_solve_corrected_text("26", "x", NULL, &c, corrected, sizeof corrected),
                  corrected, TFION_BAD_INPUT, "N is not a number: 'x'"));
    CHECK(Refused(tfion_solve_corrected_text_l(NULL, "1", NULL, NULL, corrected, sizeof corrected),
                  corrected, TFION_BAD_INPUT, "Z is a null pointer"));
  }
}

/* Aluminium's equation of state from C99: the double state is the long
 * double one rounded, the cold solid at rho0 has no pressure and its
 * modulus rho dP/drho is B0 (the bonding correction's fit), an unknown
 * element is refused, and a short Hugoniot keeps the momentum relation
 * P - P0 = rho00 U_s u_p (GPa = g/cm^3 (km/s)^2). */
static void EquationOfState(void) {
  char reason[128];
  tfion_eos state;
  tfion_eos_l wide;
  tfion_material_reference reference;
  tfion_hugoniot_settings settings = tfion_hugoniot_default_settings();
  tfion_hugoniot curve;
  tfion_hugoniot_point points[4];
  size_t i;
  CHECK(tfion_eos_reference("Al", NULL, &reference, NULL, 0, reason, sizeof reason) == TFION_OK);
  CHECK(tfion_eos_solve("Al", reference.reference_density, 0, NULL, &state, reason,
                        sizeof reason) == TFION_OK);
  CHECK(tfion_eos_solve_l("Al", (long double)reference.reference_density, 0, NULL, &wide, reason,
                          sizeof reason) == TFION_OK);
  CHECK(state.pressure == (double)wide.pressure && state.energy == (double)wide.energy);
  CHECK(fabs(state.pressure) < 1e-9 * reference.bulk_modulus);
  CHECK(NearDouble(state.density * state.dp_drho, reference.bulk_modulus, 1e-9));
  CHECK(state.phase == TFION_SOLID);
  CHECK(Refused(tfion_eos_solve("Xx", 1, 1, NULL, &state, reason, sizeof reason), reason,
                TFION_BAD_INPUT, "unknown element 'Xx' in 'Xx'"));
  settings.points = 4;
  settings.pressure_max = 1000;
  CHECK(tfion_eos_hugoniot("Al", NULL, &settings, &curve, points, 4, reason, sizeof reason) ==
        TFION_OK);
  CHECK(curve.points == 4 && NearDouble(points[3].pressure, 1000, 1e-9));
  for (i = 0; i < 4; ++i) {
    CHECK(NearDouble(points[i].pressure - curve.initial_pressure,
                     curve.initial_density * points[i].shock_speed * points[i].particle_speed,
                     1e-12));
  }
}

int main(void) {
  NeutralAtom();
  Corrections();
  IronIon();
  NearlyBareNucleus();
  BadIons();
  IonsFromText();
  SmallReasonBuffers();
  NullProfile();
  ProfileArrays();
  ClassicScheme();
  AluminiumCell();
  AluminiumFromTheTable();
  CorrectedCells();
  BadCells();
  GoodInputsWithoutASolution();
  CellsOutsideTheRange();
  MoreFits();
  NamesAndVersion();
  EquationOfState();
  if (failures == 0) printf("every check of the C interface passed\n");
  return failures == 0 ? 0 : 1;
}
