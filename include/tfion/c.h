/* The tfion library from C (C99 or later, and from C++ too): the ion of the
 * Thomas-Fermi model, its profile, the classic scheme, the cell, More's fit
 * and a material's equation of state with its Hugoniot, through plain
 * functions, numbers and structs, for programs in C and in languages that
 * call C (the Fortran module tfion is built on this).
 *
 * Every call that can fail returns a status, one of the TFION_* codes
 * below, and writes why into the caller's buffer `reason` of `reason_size`
 * bytes: always NUL-terminated, cut short to fit, "" when the status is
 * TFION_OK; a NULL buffer or a size of 0 writes nothing. Outputs are written only when the
 * status is TFION_OK (a profile handle is then set, otherwise set to NULL).
 * There is no global state: every call reads only its arguments, so any
 * thread may call any function at any time, and many threads may evaluate
 * one profile at once. No call aborts, throws or keeps a pointer it was given.
 *
 * Numbers are doubles; each call that takes or gives numbers of the model
 * has a twin ending in _l in long double, the x87 80-bit format the library
 * computes in on x86-64, so that no digit is lost on the way out (the
 * material's reference data and Hugoniot come in double alone). Units are
 * atomic (bohr, hartree) for the ion; the cell speaks g/cm^3, g/mol and eV
 * on the way in, as the command line does, and gives atomic units beside
 * the interface's (GPa for the pressure). */
#ifndef TFION_C_H
#define TFION_C_H

#include <stddef.h>

#include <tfion/export.h>

#ifdef __cplusplus
#define TFION_C_NOEXCEPT noexcept
extern "C" {
#else
#define TFION_C_NOEXCEPT
#endif

/* ---- Statuses ------------------------------------------------------------ */

/* How a call ended. The numbers are fixed: new codes may be added above 6. */
enum {
  TFION_OK = 0,                   /* done: the outputs are good */
  TFION_BAD_INPUT = 1,            /* an argument the call does not take; nothing done */
  TFION_NO_CONVERGENCE = 2,       /* the iteration (shooting, search for mu) did not converge */
  TFION_OUT_OF_MEMORY = 3,        /* memory ran out */
  TFION_ACCURACY_NOT_REACHED = 4, /* a solution, but its error passes what the library stands
                                     behind */
  TFION_OUT_OF_RANGE = 5,         /* a good input outside the range the method covers */
  TFION_OVERFLOW = 6              /* the numbers lie beyond the range of long double */
};

/* A short name of a status ("ok", "bad input", "no convergence", ...);
 * "unknown status" for a number that is none. A static text: never free it. */
TFION_API const char* tfion_status_name(int status) TFION_C_NOEXCEPT;

/* The library's version, "major.minor.patch". A static text. */
TFION_API const char* tfion_version(void) TFION_C_NOEXCEPT;

/* ---- Values with their error bounds -------------------------------------- */

/* What an estimate's error bounds. */
enum {
  TFION_RELATIVE = 0, /* |value - exact| <= error |exact| (the ion's quantities) */
  TFION_ABSOLUTE = 1  /* |value - exact| <= error, in the value's unit (the cell's) */
};

/* A computed value and a bound on its error against the model's exact value. */
typedef struct tfion_estimate {
  double value;
  double error;
  int bound; /* TFION_RELATIVE or TFION_ABSOLUTE */
} tfion_estimate;

typedef struct tfion_estimate_l {
  long double value;
  long double error;
  int bound;
} tfion_estimate_l;

/* ---- The ion ------------------------------------------------------------- */

/* The quantities of a solved ion, atomic units. The neutral atom (N = Z) has
 * no boundary: its x0 and r0 are infinite (with an error of 0), its ef 0. */
typedef struct tfion_ion {
  double z;                        /* nuclear charge Z, as given */
  double n;                        /* number of electrons N, as given */
  double q;                        /* degree of ionisation (Z - N) / Z */
  double b;                        /* length scale, bohr: r = b x */
  int neutral;                     /* 1 when N = Z, else 0 */
  tfion_estimate x0;               /* reduced boundary radius, where phi reaches 0 */
  tfion_estimate r0;               /* boundary radius b x0, bohr */
  tfion_estimate minus_phi_prime0; /* -phi'(0), the slope at the nucleus */
  tfion_estimate ef;               /* -(Z - N) / r0, hartree */
  tfion_estimate electrons;        /* the integral of the density: N itself */
  tfion_estimate mean_radius;      /* <r>, bohr */
  tfion_estimate energy;           /* total energy E, hartree */
  double largest_error;            /* the largest of the relative errors above */
  int shots;                       /* trial boundary radii integrated */
  int steps;                       /* Taylor steps of the accepted trial */
} tfion_ion;

typedef struct tfion_ion_l {
  long double z;
  long double n;
  long double q;
  long double b;
  int neutral;
  tfion_estimate_l x0;
  tfion_estimate_l r0;
  tfion_estimate_l minus_phi_prime0;
  tfion_estimate_l ef;
  tfion_estimate_l electrons;
  tfion_estimate_l mean_radius;
  tfion_estimate_l energy;
  long double largest_error;
  int shots;
  int steps;
} tfion_ion_l;

/* The solution of a solved ion, to evaluate at any reduced radius x. Made by
 * tfion_solve (and its twins), released by tfion_profile_destroy; it never
 * changes, so many threads may evaluate one at once. */
typedef struct tfion_profile tfion_profile;

/* Solves the ion of nuclear charge z with n electrons, 0 < n <= z, both
 * finite, with the solver's own settings (the full precision of long
 * double). On TFION_OK, *ion holds its quantities (ion may be NULL) and,
 * when profile is not NULL, *profile a new handle the caller must destroy.
 * TFION_BAD_INPUT names the number that is wrong; the other failures say
 * why the solver gives no numbers it stands behind. About 0.1 ms. */
TFION_API int tfion_solve(double z, double n, tfion_ion* ion, tfion_profile** profile, char* reason,
                          size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_solve_l(long double z, long double n, tfion_ion_l* ion, tfion_profile** profile,
                            char* reason, size_t reason_size) TFION_C_NOEXCEPT;

/* The same from Z and N as decimal texts (blanks around them ignored), read
 * exactly as the command line reads them: q and 1 - q are then each rounded
 * once from the exact decimals, which keeps their digits when N is close to
 * Z ("26", "25.9999999999"). A text that is no number is TFION_BAD_INPUT. */
TFION_API int tfion_solve_text(const char* z, const char* n, tfion_ion* ion,
                               tfion_profile** profile, char* reason,
                               size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_solve_text_l(const char* z, const char* n, tfion_ion_l* ion,
                                 tfion_profile** profile, char* reason,
                                 size_t reason_size) TFION_C_NOEXCEPT;

/* The corrections of an ion's energy beyond the bare model, hartree, each
 * with a relative error bound: the Scott term Z^2/2, the Dirac exchange
 * energy of the Thomas-Fermi density (-0.2208274118117274 Z^(5/3) for the
 * neutral atom), the quantum correction (2/9 of the exchange energy) and
 * their sum with E. */
typedef struct tfion_corrections {
  tfion_estimate scott;
  tfion_estimate exchange;
  tfion_estimate quantum;
  tfion_estimate corrected; /* E + scott + exchange + quantum */
} tfion_corrections;

typedef struct tfion_corrections_l {
  tfion_estimate_l scott;
  tfion_estimate_l exchange;
  tfion_estimate_l quantum;
  tfion_estimate_l corrected;
} tfion_corrections_l;

/* Solves the ion as tfion_solve (and tfion_solve_text) do, and computes the
 * corrections of its energy: on TFION_OK, *ion holds its quantities and
 * *corrections the corrections (either may be NULL); the statuses and
 * reasons are those of tfion_solve. Its largest_error takes the
 * corrections' errors in. */
TFION_API int tfion_solve_corrected(double z, double n, tfion_ion* ion,
                                    tfion_corrections* corrections, char* reason,
                                    size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_solve_corrected_l(long double z, long double n, tfion_ion_l* ion,
                                      tfion_corrections_l* corrections, char* reason,
                                      size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_solve_corrected_text(const char* z, const char* n, tfion_ion* ion,
                                         tfion_corrections* corrections, char* reason,
                                         size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_solve_corrected_text_l(const char* z, const char* n, tfion_ion_l* ion,
                                           tfion_corrections_l* corrections, char* reason,
                                           size_t reason_size) TFION_C_NOEXCEPT;

/* Releases a profile; NULL is allowed and does nothing. Returns nothing:
 * it cannot fail. */
TFION_API void tfion_profile_destroy(tfion_profile* profile) TFION_C_NOEXCEPT;

/* The boundary radius x0 of the profile's ion (infinite for the neutral atom). */
TFION_API int tfion_profile_x0(const tfion_profile* profile, double* x0, char* reason,
                               size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_profile_x0_l(const tfion_profile* profile, long double* x0, char* reason,
                                 size_t reason_size) TFION_C_NOEXCEPT;

/* Every field of the profile at one point. Beyond x0 an ion has no
 * electrons: phi, phi' and both densities are 0 there, and the electrons
 * inside stay at N. The density is infinite at x = 0. */
typedef struct tfion_point {
  double phi;              /* phi(x), the screening function: 1 at the nucleus */
  double slope;            /* phi'(x), per unit of x */
  double density;          /* rho = Z / (4 pi b^3) (phi / x)^(3/2), electrons per bohr^3 */
  double radial_density;   /* 4 pi r^2 rho, electrons per bohr */
  double electrons_inside; /* electrons inside the sphere r = b x */
} tfion_point;

typedef struct tfion_point_l {
  long double phi;
  long double slope;
  long double density;
  long double radial_density;
  long double electrons_inside;
} tfion_point_l;

/* The fields at x >= 0 (x may be +infinity). A NULL profile, a negative x
 * or a NaN is TFION_BAD_INPUT. */
TFION_API int tfion_profile_at(const tfion_profile* profile, double x, tfion_point* point,
                               char* reason, size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_profile_at_l(const tfion_profile* profile, long double x, tfion_point_l* point,
                                 char* reason, size_t reason_size) TFION_C_NOEXCEPT;

/* The field an array evaluation gives. */
enum {
  TFION_PHI = 0,
  TFION_SLOPE = 1,
  TFION_DENSITY = 2,
  TFION_RADIAL_DENSITY = 3,
  TFION_ELECTRONS_INSIDE = 4
};

/* out[i] = field at x[i] for i < count, the same values as tfion_profile_at
 * gives one at a time (out may not overlap x). A bad point gives NaN there
 * and the others are still filled: the status and reason are then those of
 * the first bad point, and *first_bad (when not NULL) its index. A NULL
 * profile, an unknown field or a NULL array with count > 0 is
 * TFION_BAD_INPUT before any point is filled. */
TFION_API int tfion_profile_evaluate(const tfion_profile* profile, int field, const double* x,
                                     double* out, size_t count, size_t* first_bad, char* reason,
                                     size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_profile_evaluate_l(const tfion_profile* profile, int field,
                                       const long double* x, long double* out, size_t count,
                                       size_t* first_bad, char* reason,
                                       size_t reason_size) TFION_C_NOEXCEPT;

/* ---- The classic scheme -------------------------------------------------- */

/* How the classic scheme runs. */
typedef struct tfion_classic_settings {
  int intervals; /* NP, grid intervals: 2 to 16383 (the dialogue's 500 by default) */
  double start;  /* the first trial radius x0; 0 takes the precise solver's x0 */
} tfion_classic_settings;

/* One pass of the scheme: a trial radius and the f(0) it gave. */
typedef struct tfion_classic_pass {
  float x0;
  float f0;
} tfion_classic_pass;

/* The scheme's results after its best pass, singles as the dialogue keeps
 * them. (The dialogue's typed answers to its radius questions are not given
 * here: the passes hold the radii they led to.) */
typedef struct tfion_classic {
  float z; /* Z and N as the dialogue read them */
  float n;
  float intervals;   /* NP */
  float k;           /* length scale, bohr: r = k x */
  float f0;          /* f(0) of the best pass */
  float x0;          /* its boundary radius */
  float r0;          /* k x0, bohr */
  float electrons;   /* the integrated charge of the electron-count check */
  float ef;          /* -(Z - N) / r0, hartree */
  float mean_radius; /* <r>, bohr */
  size_t passes;     /* how many passes the scheme ran (may exceed the buffer given) */
} tfion_classic;

/* The dialogue's default settings: 500 intervals, the precise start. */
TFION_API tfion_classic_settings tfion_classic_default_settings(void) TFION_C_NOEXCEPT;

/* Runs the classic scheme on Z and N as the dialogue reads the texts z and n.
 * settings may be NULL (the defaults). The first min(passes_size, its
 * passes) passes are written to passes (NULL allowed when passes_size is 0);
 * result->passes says how many there were. A failure of the scheme's own
 * arithmetic is a failure status, its reason as the dialogue names it. */
TFION_API int tfion_classic_scheme(const char* z, const char* n,
                                   const tfion_classic_settings* settings, tfion_classic* result,
                                   tfion_classic_pass* passes, size_t passes_size, char* reason,
                                   size_t reason_size) TFION_C_NOEXCEPT;

/* ---- The cell ------------------------------------------------------------ */

/* What fixed the size of a cell. */
enum {
  TFION_CELL_BY_DENSITY = 0, /* the mass density and the molar mass */
  TFION_CELL_BY_RADIUS = 1   /* the radius itself (a molar mass optional) */
};

/* A solved cell: the state asked for and its quantities. Each estimate's
 * error is absolute (TFION_ABSOLUTE), in the value's unit. Values that do
 * not apply (the density, molar mass and fit of a cell given by its radius
 * alone) are NaN. */
typedef struct tfion_cell {
  double z;                    /* nuclear charge Z */
  int size;                    /* TFION_CELL_BY_DENSITY or TFION_CELL_BY_RADIUS */
  double molar_mass;           /* A, g/mol; NaN when none was given */
  double density;              /* mass density, g/cm^3; NaN without a molar mass */
  double temperature_ev;       /* T, eV */
  double temperature;          /* T, hartree */
  double radius;               /* cell radius R, bohr */
  double length_scale;         /* b, bohr */
  double x0;                   /* R / b */
  tfion_estimate mu;           /* chemical potential, hartree */
  tfion_estimate zstar;        /* mean ionisation Z* */
  double zstar_more_fit;       /* More's fit of Z*; NaN without a density */
  tfion_estimate pressure;     /* electron pressure, hartree / bohr^3 */
  tfion_estimate pressure_gpa; /* the same in GPa */
  double kinetic_energy;       /* hartree */
  double potential_energy;     /* hartree */
  tfion_estimate energy;       /* E, hartree */
  tfion_estimate free_energy;  /* F = E - T S, hartree */
  tfion_estimate entropy;      /* S per atom, kB */
  tfion_estimate electrons;    /* the integral of the density: Z itself */
  double largest_error;        /* the largest error relative to its quantity */
  int shots;                   /* integrations from the edge to the nucleus */
} tfion_cell;

typedef struct tfion_cell_l {
  long double z;
  int size;
  long double molar_mass;
  long double density;
  long double temperature_ev;
  long double temperature;
  long double radius;
  long double length_scale;
  long double x0;
  tfion_estimate_l mu;
  tfion_estimate_l zstar;
  long double zstar_more_fit;
  tfion_estimate_l pressure;
  tfion_estimate_l pressure_gpa;
  long double kinetic_energy;
  long double potential_energy;
  tfion_estimate_l energy;
  tfion_estimate_l free_energy;
  tfion_estimate_l entropy;
  tfion_estimate_l electrons;
  long double largest_error;
  int shots;
} tfion_cell_l;

/* The cell of an element of nuclear charge z and molar mass (g/mol) at a
 * mass density (g/cm^3) and a temperature (eV, 0 or more: 0 is the cold
 * cell). cell may be NULL. Well under a millisecond a state. */
TFION_API int tfion_cell_density(double z, double density, double molar_mass, double temperature_ev,
                                 tfion_cell* cell, char* reason,
                                 size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_cell_density_l(long double z, long double density, long double molar_mass,
                                   long double temperature_ev, tfion_cell_l* cell, char* reason,
                                   size_t reason_size) TFION_C_NOEXCEPT;

/* The cell of radius R (bohr) at a temperature (eV). The molar mass is
 * optional: NaN means none given (the cell then has no density and no fit);
 * a number given must be above 0, like every other. */
TFION_API int tfion_cell_radius(double z, double radius, double temperature_ev, double molar_mass,
                                tfion_cell* cell, char* reason,
                                size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_cell_radius_l(long double z, long double radius, long double temperature_ev,
                                  long double molar_mass, tfion_cell_l* cell, char* reason,
                                  size_t reason_size) TFION_C_NOEXCEPT;

/* The first-order quantum and exchange correction of a cell: the shifts of
 * mu, P, E, F and S and the corrected totals, each with an absolute error
 * bound (E and F on the cell's own zero of energy: a cold isolated atom
 * shifts by its exchange and quantum energies). warned is 1 where the
 * correction is no longer small (its share of P, or of the thermal energy
 * E(T) - E(0), half or more); the one-line text then goes to the caller's
 * `warning` buffer (NULL for none), and the state is given all the same. */
typedef struct tfion_cell_correction {
  tfion_estimate delta_mu;           /* hartree */
  tfion_estimate delta_pressure;     /* hartree / bohr^3 */
  tfion_estimate delta_pressure_gpa; /* GPa */
  tfion_estimate delta_energy;       /* hartree */
  tfion_estimate delta_free_energy;  /* hartree */
  tfion_estimate delta_entropy;      /* kB */
  tfion_estimate mu;                 /* the corrected totals, in the same units */
  tfion_estimate pressure;
  tfion_estimate pressure_gpa;
  tfion_estimate energy;
  tfion_estimate free_energy;
  tfion_estimate entropy;
  int warned; /* 1 where the correction is not small, else 0 */
} tfion_cell_correction;

typedef struct tfion_cell_correction_l {
  tfion_estimate_l delta_mu;
  tfion_estimate_l delta_pressure;
  tfion_estimate_l delta_pressure_gpa;
  tfion_estimate_l delta_energy;
  tfion_estimate_l delta_free_energy;
  tfion_estimate_l delta_entropy;
  tfion_estimate_l mu;
  tfion_estimate_l pressure;
  tfion_estimate_l pressure_gpa;
  tfion_estimate_l energy;
  tfion_estimate_l free_energy;
  tfion_estimate_l entropy;
  int warned;
} tfion_cell_correction_l;

/* The cells of tfion_cell_density and tfion_cell_radius with their
 * correction; cell, correction and warning may each be NULL. At most
 * about twice the cost of the plain cell. */
TFION_API int tfion_cell_density_corrected(double z, double density, double molar_mass,
                                           double temperature_ev, tfion_cell* cell,
                                           tfion_cell_correction* correction, char* warning,
                                           size_t warning_size, char* reason,
                                           size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_cell_density_corrected_l(long double z, long double density,
                                             long double molar_mass, long double temperature_ev,
                                             tfion_cell_l* cell,
                                             tfion_cell_correction_l* correction, char* warning,
                                             size_t warning_size, char* reason,
                                             size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_cell_radius_corrected(double z, double radius, double temperature_ev,
                                          double molar_mass, tfion_cell* cell,
                                          tfion_cell_correction* correction, char* warning,
                                          size_t warning_size, char* reason,
                                          size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_cell_radius_corrected_l(long double z, long double radius,
                                            long double temperature_ev, long double molar_mass,
                                            tfion_cell_l* cell, tfion_cell_correction_l* correction,
                                            char* warning, size_t warning_size, char* reason,
                                            size_t reason_size) TFION_C_NOEXCEPT;

/* More's fit of Z* alone, from Z, the density (g/cm^3), the molar mass
 * (g/mol) and the temperature (eV). Costs a few powers. */
TFION_API int tfion_more_fit(double z, double density, double molar_mass, double temperature_ev,
                             double* zstar, char* reason, size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_more_fit_l(long double z, long double density, long double molar_mass,
                               long double temperature_ev, long double* zstar, char* reason,
                               size_t reason_size) TFION_C_NOEXCEPT;

/* ---- The cell from the universal table ----------------------------------- */

/* One cell from the universal table, each estimate absolute (TFION_ABSOLUTE)
 * in the value's unit, atomic units throughout. */
typedef struct tfion_table_cell {
  double radius;              /* cell radius R, bohr */
  tfion_estimate mu;          /* chemical potential, hartree */
  tfion_estimate zstar;       /* mean ionisation Z* */
  tfion_estimate pressure;    /* electron pressure, hartree / bohr^3 */
  tfion_estimate energy;      /* E, hartree */
  tfion_estimate free_energy; /* F = E - T S, hartree */
  tfion_estimate entropy;     /* S per atom, kB */
} tfion_table_cell;

/* The cell of Z at a mass density (g/cm^3) with a molar mass (g/mol) at a
 * temperature (eV) from the universal table, for a code's inner loop: no
 * allocation, no locks, no exceptions, about a tenth of a microsecond.
 * TFION_BAD_INPUT for a number that is not finite or not in its range,
 * TFION_OUT_OF_RANGE outside the table (tfion_cell_density covers more).
 * *reason, when reason is not NULL, is set to a static text ("" when
 * TFION_OK): never free it. cell may be NULL; it is set only on TFION_OK. */
TFION_API int tfion_table_cell_density(double z, double density, double molar_mass,
                                       double temperature_ev, tfion_table_cell* cell,
                                       const char** reason) TFION_C_NOEXCEPT;

/* The same for the cell of radius R (bohr). */
TFION_API int tfion_table_cell_radius(double z, double radius, double temperature_ev,
                                      tfion_table_cell* cell, const char** reason) TFION_C_NOEXCEPT;

/* ---- The equation of state ------------------------------------------------
 * A whole material as hydrodynamic codes take it: the Thomas-Fermi
 * electrons, the ions and the bonding (cold-curve) correction, with the
 * derivatives, in g/cm^3, eV and K, GPa, MJ/kg, MJ/(kg K) and km/s. A
 * material is named by a NUL-terminated text: an element ("Al", "13") or a
 * formula ("CH", "H2O", "C1H1.38"; D and T are hydrogen's isotopes). The
 * zero of energy is the cold material at its reference density. */

/* How a material is modelled. A NaN number is "none given": the built-in
 * value (C has no optional; a number given must be finite and above 0). */
typedef struct tfion_material_options {
  double reference_density; /* rho0, g/cm^3, for the bonding correction; NaN: built in */
  double bulk_modulus;      /* B0 (isothermal), GPa; NaN: built in */
  int bonding;              /* 1: with the bonding correction; 0: without */
  int maxwell;              /* 1: the Maxwell construction replaces the van der Waals loop */
} tfion_material_options;

/* The defaults: built-in reference data, the bonding correction, no
 * Maxwell construction (a NULL options pointer means these too). */
TFION_API tfion_material_options tfion_material_default_options(void) TFION_C_NOEXCEPT;

/* A quantity's three parts; the total is their sum. */
typedef struct tfion_eos_parts {
  double electron;
  double ion;
  double bonding; /* the cold-curve correction (0 for the entropy) */
} tfion_eos_parts;

typedef struct tfion_eos_parts_l {
  long double electron;
  long double ion;
  long double bonding;
} tfion_eos_parts_l;

/* The phase of a state. */
enum {
  TFION_SOLID = 0,    /* the ions below their melting temperature */
  TFION_FLUID = 1,    /* above it */
  TFION_TWO_PHASE = 2 /* inside the liquid-vapour coexistence (with maxwell) */
};

/* One state of a material. Specific quantities are per unit mass. */
typedef struct tfion_eos {
  double z;                          /* mean nuclear charge per atom */
  double molar_mass;                 /* mean molar mass per atom, g/mol */
  double density;                    /* g/cm^3 */
  double temperature_ev;             /* T, eV */
  double temperature_k;              /* T, K */
  double zstar;                      /* mean ionisation, averaged over atoms */
  double pressure;                   /* GPa */
  tfion_eos_parts pressure_parts;    /* GPa */
  double energy;                     /* MJ/kg */
  tfion_eos_parts energy_parts;      /* MJ/kg */
  double free_energy;                /* MJ/kg */
  tfion_eos_parts free_energy_parts; /* MJ/kg */
  double entropy;                    /* MJ/(kg K) */
  tfion_eos_parts entropy_parts;     /* MJ/(kg K) */
  double heat_capacity;              /* C_V, MJ/(kg K) */
  double dp_dt;                      /* (dP/dT) at fixed density, GPa/K */
  double dp_drho;                    /* (dP/drho) at fixed T, GPa cm^3/g */
  double sound_speed;                /* adiabatic, km/s; NaN where not real */
  double gruneisen;                  /* (1/rho) (dP/de) at fixed density */
  int phase;                         /* TFION_SOLID, TFION_FLUID or TFION_TWO_PHASE */
  double relative_error;             /* the largest of the first-order quantities' */
} tfion_eos;

typedef struct tfion_eos_l {
  long double z;
  long double molar_mass;
  long double density;
  long double temperature_ev;
  long double temperature_k;
  long double zstar;
  long double pressure;
  tfion_eos_parts_l pressure_parts;
  long double energy;
  tfion_eos_parts_l energy_parts;
  long double free_energy;
  tfion_eos_parts_l free_energy_parts;
  long double entropy;
  tfion_eos_parts_l entropy_parts;
  long double heat_capacity;
  long double dp_dt;
  long double dp_drho;
  long double sound_speed;
  long double gruneisen;
  int phase;
  long double relative_error;
} tfion_eos_l;

/* The state of the material at a density (g/cm^3, above 0) and a
 * temperature (eV, 0 or more); options may be NULL (the defaults), state
 * too. TFION_BAD_INPUT names what is wrong (an unknown element or formula,
 * a count of 0 or less, a material without the reference data its bonding
 * correction needs); the other failures say which cell or balance of the
 * mixture was not solved. About a millisecond a state. */
TFION_API int tfion_eos_solve(const char* material, double density, double temperature_ev,
                              const tfion_material_options* options, tfion_eos* state, char* reason,
                              size_t reason_size) TFION_C_NOEXCEPT;
TFION_API int tfion_eos_solve_l(const char* material, long double density,
                                long double temperature_ev, const tfion_material_options* options,
                                tfion_eos_l* state, char* reason,
                                size_t reason_size) TFION_C_NOEXCEPT;

/* What the model takes for a material and what it makes of it. */
typedef struct tfion_material_reference {
  double z;                        /* mean nuclear charge per atom */
  double molar_mass;               /* mean per atom, g/mol */
  double reference_density;        /* rho0, g/cm^3; NaN where none is known */
  double bulk_modulus;             /* B0, GPa; NaN where none is known */
  double cohesive_energy;          /* the model's, eV per atom */
  double measured_cohesive_energy; /* eV per atom; NaN where none is built in */
} tfion_material_reference;

/* The material's reference data (the options' overrides taken in) and the
 * model's cohesive energy; the source of the built-in data is written into
 * source[0..source_size) as a reason is (NULL or 0 writes nothing). */
TFION_API int tfion_eos_reference(const char* material, const tfion_material_options* options,
                                  tfion_material_reference* reference, char* source,
                                  size_t source_size, char* reason,
                                  size_t reason_size) TFION_C_NOEXCEPT;

/* Where a Hugoniot starts and how far it goes. A NaN is "none given". */
typedef struct tfion_hugoniot_settings {
  double initial_density;        /* g/cm^3; NaN: rho0 (below it a porous start) */
  double initial_temperature_ev; /* eV; NaN: 293 K */
  double pressure_max;           /* GPa; NaN: 1e5 */
  double pressure_min;           /* the first point's P - P0, GPa; NaN: 1e-6 of the range */
  int points;                    /* points, 1 or more (100 by default) */
} tfion_hugoniot_settings;

/* The defaults (a NULL settings pointer means these too). */
TFION_API tfion_hugoniot_settings tfion_hugoniot_default_settings(void) TFION_C_NOEXCEPT;

/* One shocked state. */
typedef struct tfion_hugoniot_point {
  double density;        /* g/cm^3 */
  double compression;    /* density / initial density */
  double temperature_ev; /* eV */
  double pressure;       /* GPa */
  double energy;         /* MJ/kg, the zero of the equation of state */
  double shock_speed;    /* U_s, km/s */
  double particle_speed; /* u_p, km/s */
} tfion_hugoniot_point;

/* The Hugoniot's initial state and how many points it has. */
typedef struct tfion_hugoniot {
  double initial_density;        /* rho00, g/cm^3 */
  double initial_temperature_ev; /* eV */
  double initial_pressure;       /* P0, GPa (0 for a porous start) */
  double initial_energy;         /* E0, MJ/kg */
  size_t points;                 /* points solved (may exceed the buffer given) */
} tfion_hugoniot;

/* The shock Hugoniot of the material from its initial state, solved from
 * the Rankine-Hugoniot relations (P - P0 = rho00 U_s u_p, E - E0 = u_p^2 / 2
 * + P0 (1/rho00 - 1/rho)), the pressures spaced evenly in the logarithm.
 * The first min(points_size, its points) points, P increasing, are written
 * to points (NULL allowed when points_size is 0); curve->points says how
 * many there are. options and settings may be NULL (the defaults), curve
 * too. TFION_NO_CONVERGENCE, with the pressure reached in the reason, when
 * the pressure asked for cannot be reached. Under a second for 100 points. */
TFION_API int tfion_eos_hugoniot(const char* material, const tfion_material_options* options,
                                 const tfion_hugoniot_settings* settings, tfion_hugoniot* curve,
                                 tfion_hugoniot_point* points, size_t points_size, char* reason,
                                 size_t reason_size) TFION_C_NOEXCEPT;

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TFION_C_H */
