! The Fortran module tfion from a Fortran 2008 program: the ion (and its
! energy's corrections), its profile, the cell, More's fit and the equation
! of state against published values, physics and independent computations,
! bad input's status and reason, reasons and arrays cut short, and a
! profile that holds no solution. Prints each failed check
! and stops with code 1 when there is one.
program tfion_test
  use, intrinsic :: iso_c_binding, only: c_double, c_float
  use, intrinsic :: ieee_arithmetic, only: ieee_is_nan
  use tfion
  implicit none
  integer :: failures = 0

  call neutral_atom()
  call iron_ion()
  call bad_ions()
  call corrected_atom()
  call short_reason()
  call unsolved_profile()
  call aluminium_cell()
  call aluminium_from_the_table()
  call classic_scheme()
  call more_fit_cold()
  call eos_ideal_plasma()
  call eos_consistent_state()
  call eos_bad_input()
  call eos_reference()
  call eos_hugoniot()
  call names_and_version()
  if (failures /= 0) stop 1
  print '(a)', 'every check of the Fortran module passed'

contains

  subroutine check(ok, what)
    logical, intent(in) :: ok
    character(len=*), intent(in) :: what
    if (.not. ok) then
      print '(2a)', 'FAILED: ', what
      failures = failures + 1
    end if
  end subroutine

  logical function near(value, expected, relative)
    real(c_double), intent(in) :: value, expected, relative
    near = abs(value - expected) <= relative*abs(expected)
  end function

  ! -phi'(0) of the neutral atom, 1.588071022611375312718684509 (published),
  ! for any Z; the atom has no boundary.
  subroutine neutral_atom()
    type(tfion_ion) :: ion
    character(len=100) :: reason
    call check(tfion_solve(92.0_c_double, 92.0_c_double, ion, reason) == TFION_OK, 'U solved')
    call check(reason == '', 'no reason when solved')
    call check(near(ion%minus_phi_prime0%value, 1.588071022611375312718684509_c_double, &
                    4e-16_c_double), "the neutral atom's -phi'(0)")
    call check(ion%neutral == 1 .and. ion%x0%value > huge(1.0_c_double), 'no boundary')
  end subroutine

  ! Fe with 20 electrons against an independent solution (mpmath's Taylor
  ! integrator at 32 digits), and what holds exactly: phi(x0) = 0,
  ! q = -x0 phi'(x0), N electrons inside x0.
  subroutine iron_ion()
    real(c_double), parameter :: x(4) = [0.5_c_double, 1.0_c_double, 2.0_c_double, 4.0_c_double]
    real(c_double), parameter :: phi(4) = [0.6063570932426202717986358_c_double, &
                                           0.4224946784890982900052302_c_double, &
                                           0.2385143354556914143510311_c_double, &
                                           0.08993007113323621501056869_c_double]
    type(tfion_ion) :: ion
    type(tfion_profile) :: profile
    type(tfion_point) :: edge
    real(c_double) :: values(4), x0
    integer :: i
    call check(tfion_solve(26.0_c_double, 20.0_c_double, ion, profile=profile) == TFION_OK, &
               'Fe 6+ solved')
    call check(near(ion%x0%value, 6.263350908790336258847944_c_double, 4e-16_c_double), 'x0')
    call check(ion%x0%bound == TFION_RELATIVE .and. ion%x0%error < 1e-16_c_double, &
               "x0's error bound")
    call check(tfion_profile_evaluate(profile, TFION_PHI, x, values) == TFION_OK, 'phi on an array')
    do i = 1, 4
      call check(near(values(i), phi(i), 4e-16_c_double), 'phi at a point')
    end do
    call check(tfion_profile_x0(profile, x0) == TFION_OK, "the profile's x0")
    call check(x0 == ion%x0%value, "the profile's x0 is the ion's")
    ! Just inside: the double next to x0 may lie beyond the long double x0.
    call check(tfion_profile_at(profile, nearest(x0, -1.0_c_double), edge) == TFION_OK, 'the edge')
    call check(edge%phi < 1e-15_c_double .and. near(-x0*edge%slope, 3.0_c_double/13, &
               1e-15_c_double), 'q = -x0 phi''(x0)')
    call check(near(edge%electrons_inside, 20.0_c_double, 1e-15_c_double), 'N inside x0')
    call tfion_profile_destroy(profile)
    call tfion_profile_destroy(profile)  ! a second time does nothing
  end subroutine

  ! Bad input: the status, the reason, and the first bad point of an array.
  subroutine bad_ions()
    type(tfion_ion) :: ion
    type(tfion_profile) :: profile
    character(len=100) :: reason
    real(c_double) :: values(3)
    integer :: bad
    call check(tfion_solve(26.0_c_double, 27.0_c_double, ion, reason) == TFION_BAD_INPUT, &
               'N above Z refused')
    call check(reason == 'N must not exceed Z (the model has no bound negative ion)', reason)
    call check(tfion_solve_text('26', 'x', ion, reason) == TFION_BAD_INPUT, 'a text refused')
    call check(reason == "N is not a number: 'x'", reason)
    call check(tfion_solve_text('26', '20', ion, reason, profile) == TFION_OK, 'Fe 6+ from text')
    call check(near(ion%x0%value, 6.263350908790336258847944_c_double, 4e-16_c_double), 'x0')
    call check(tfion_profile_evaluate(profile, TFION_DENSITY, [1.0_c_double, -1.0_c_double, &
               2.0_c_double], values, reason, bad) == TFION_BAD_INPUT, 'a negative x refused')
    call check(bad == 2 .and. ieee_is_nan(values(2)) .and. values(3) > 0, 'the bad point')
    call check(reason == 'x must not be negative', reason)
    call tfion_profile_destroy(profile)
  end subroutine

  ! The neutral atom's corrections from their published coefficients: Scott's
  ! Z^2/2, the Dirac exchange -0.2208274118117274 Z^(5/3), the quantum
  ! correction 2/9 of it, and E = -(3/7)(-phi'(0)) Z^(7/3) / (b Z^(1/3)) =
  ! -0.7687451242136617 Z^(7/3) (the virial theorem) beside them; Fe 6+
  ! from its texts equals Fe 6+ from its numbers; bad input as tfion_solve.
  subroutine corrected_atom()
    type(tfion_ion) :: ion, twin
    type(tfion_corrections) :: corrections, again
    character(len=100) :: reason
    real(c_double), parameter :: z = 54.0_c_double
    call check(tfion_solve_corrected(z, z, ion, corrections, reason) == TFION_OK, 'Xe corrected')
    call check(reason == '', 'no reason when solved')
    call check(corrections%scott%value == z*z/2, 'the Scott term')
    call check(near(corrections%exchange%value, -0.2208274118117274_c_double*z**(5.0_c_double/3), &
                    1e-14_c_double), 'the exchange energy')
    call check(near(corrections%quantum%value, corrections%exchange%value*2/9, 1e-15_c_double), &
               'the quantum correction')
    call check(near(ion%energy%value, -0.7687451242136617_c_double*z**(7.0_c_double/3), &
                    1e-14_c_double), 'E')
    call check(near(corrections%corrected%value, ion%energy%value + corrections%scott%value + &
                    corrections%exchange%value + corrections%quantum%value, 1e-15_c_double), &
               'their sum with E')
    call check(corrections%exchange%bound == TFION_RELATIVE .and. &
               corrections%exchange%error < 1e-14_c_double, "the exchange's bound")
    call check(tfion_solve_corrected_text(' 26 ', '20', ion, corrections) == TFION_OK, 'from text')
    call check(tfion_solve_corrected(26.0_c_double, 20.0_c_double, twin, again) == TFION_OK, &
               'from numbers')
    call check(corrections%corrected%value == again%corrected%value .and. &
               ion%x0%value == twin%x0%value, 'texts and numbers agree')
    call check(tfion_solve_corrected(26.0_c_double, 27.0_c_double, ion, corrections, reason) == &
               TFION_BAD_INPUT, 'N above Z refused')
    call check(reason == 'N must not exceed Z (the model has no bound negative ion)', reason)
    call check(tfion_solve_corrected_text('26', 'x', ion, corrections, reason) == &
               TFION_BAD_INPUT, 'a text refused')
    call check(reason == "N is not a number: 'x'", reason)
  end subroutine

  ! A reason longer than its variable is cut to it.
  subroutine short_reason()
    type(tfion_ion) :: ion
    character(len=4) :: reason
    call check(tfion_solve(26.0_c_double, 27.0_c_double, ion, reason) == TFION_BAD_INPUT, &
               'refused')
    call check(reason == 'N mu', reason)
  end subroutine

  ! A profile never solved (or destroyed) holds no ion: bad input.
  subroutine unsolved_profile()
    type(tfion_profile) :: profile
    type(tfion_point) :: point
    character(len=100) :: reason
    call check(tfion_profile_at(profile, 1.0_c_double, point, reason) == TFION_BAD_INPUT, &
               'an unsolved profile refused')
    call check(reason == 'the profile is a null pointer', reason)
  end subroutine

  ! The same Al cell from the universal table: within its bounds (and 1e-10)
  ! of the mpmath solution; outside the table refused with the reason.
  subroutine aluminium_from_the_table()
    type(tfion_table_cell) :: cell
    character(len=100) :: reason
    call check(tfion_table_cell_radius(13.0_c_double, 3.0_c_double, 10.0_c_double, cell, &
                                       reason) == TFION_OK, 'the Al cell from the table')
    call check(reason == '', 'no reason from the table')
    call check(abs(cell%mu%value - 0.09006775235707977933497404_c_double) <= cell%mu%error + &
               1e-17_c_double, 'mu within its bound')
    call check(near(cell%zstar%value, 2.959865503359605073105123_c_double, 1e-10_c_double), 'Z*')
    call check(abs(cell%zstar%value - 2.959865503359605073105123_c_double) <= &
               cell%zstar%error + 1e-15_c_double, 'Z* within its bound')
    call check(near(cell%entropy%value, 11.55851938294605556360954_c_double, 1e-10_c_double), &
               'S')
    call check(tfion_table_cell_density(13.0_c_double, 2.7_c_double, 26.9815385_c_double, &
                                        10.0_c_double, cell) == TFION_OK, 'Al by its density')
    call check(tfion_table_cell_radius(13.0_c_double, 1e4_c_double, 10.0_c_double, cell, &
                                       reason) == TFION_OUT_OF_RANGE, 'a dilute cell refused')
    call check(reason == "R Z^(1/3) / 0.8853 lies above the table's 5510 (a more dilute cell)", &
               reason)
  end subroutine

  ! Al in a cell of radius 3 bohr at 10 eV against the separate mpmath
  ! solution of the model (tests/cell/cell_reference.py); without a molar
  ! mass the cell has no density.
  subroutine aluminium_cell()
    type(tfion_cell) :: cell
    character(len=100) :: reason
    call check(tfion_cell_radius(13.0_c_double, 3.0_c_double, 10.0_c_double, cell, reason) == &
               TFION_OK, 'the Al cell solved')
    call check(near(cell%mu%value, 0.09006775235707977933497404_c_double, 1e-12_c_double), 'mu')
    call check(near(cell%zstar%value, 2.959865503359605073105123_c_double, 1e-12_c_double), 'Z*')
    call check(near(cell%pressure%value, 0.01116413151075817094705074_c_double, 1e-12_c_double), &
               'P')
    call check(cell%mu%bound == TFION_ABSOLUTE .and. ieee_is_nan(cell%density), 'no density')
    call check(tfion_cell_radius(13.0_c_double, 3.0_c_double, 10.0_c_double, cell, reason, &
                                 26.9815385_c_double) == TFION_OK, 'Al with its molar mass')
    ! A / (rho N_A) = (4 pi / 3) (R a0)^3, a0 = 0.529177210903e-8 cm
    call check(near(cell%density, 26.9815385_c_double/(6.02214076e23_c_double*4/3* &
                    acos(-1.0_c_double)*(3*0.529177210903e-8_c_double)**3), 1e-9_c_double), &
               'a density from the molar mass')
    call check(tfion_cell_density(13.0_c_double, 2.7_c_double, 26.98_c_double, -1.0_c_double, &
                                  cell, reason) == TFION_BAD_INPUT, 'a negative T refused')
    call check(reason == 'the temperature must not be below 0', reason)
  end subroutine

  ! The classic scheme on 500 intervals lands within a few digits of the
  ! independent x0; its passes are counted beyond the array given.
  subroutine classic_scheme()
    type(tfion_classic) :: run
    type(tfion_classic_pass) :: passes(1)
    character(len=100) :: reason
    call check(tfion_classic_scheme('26', '20', run, reason, passes=passes) == TFION_OK, &
               'the classic scheme')
    call check(near(real(run%x0, c_double), 6.263350908790336258847944_c_double, 1e-3_c_double), &
               "the scheme's x0")
    call check(run%passes >= 2 .and. run%intervals == 500, 'its passes and intervals')
    call check(passes(1)%x0 == real(6.263350908790336258847944_c_double, c_float), 'its start')
    call check(tfion_classic_scheme('26', '20', run, reason, intervals=1) == TFION_BAD_INPUT, &
               'one interval refused')
    call check(reason == 'intervals (NP) must be from 2 to 16383', reason)
  end subroutine

  ! More's fit at T = 0 from its published formula: Z*/Z = x / (1 + x +
  ! sqrt(1 + 2x)), x = 14.3139 (rho / (Z A))^0.6624.
  subroutine more_fit_cold()
    real(c_double) :: zstar, x
    x = 14.3139_c_double*(2.7_c_double/(13*26.9815385_c_double))**0.6624_c_double
    call check(tfion_more_fit(13.0_c_double, 2.7_c_double, 26.9815385_c_double, 0.0_c_double, &
                              zstar) == TFION_OK, 'the fit')
    call check(near(zstar, 13*x/(1 + x + sqrt(1 + 2*x)), 1e-13_c_double), "More's fit at T = 0")
  end subroutine

  ! Hot and dilute aluminium is an ideal plasma of nuclei and 13 free
  ! electrons: P = (rho / m)(1 + Z) k T and C_V = (3/2)(1 + Z) k / m, m the
  ! mass of an atom (26.9815384 g/mol); its Coulomb and degeneracy
  ! corrections are ~1e-3 here.
  subroutine eos_ideal_plasma()
    real(c_double), parameter :: avogadro = 6.02214076e23_c_double, ev = 1.602176634e-19_c_double
    real(c_double), parameter :: boltzmann = 1.380649e-23_c_double, mass = 26.9815384_c_double
    type(tfion_eos) :: state
    real(c_double) :: atoms_per_kg
    call check(tfion_eos_solve('Al', 0.01_c_double, 1e5_c_double, state, bonding=.false.) == &
               TFION_OK, 'hot dilute Al')
    atoms_per_kg = 1e3_c_double*avogadro/mass
    call check(near(state%pressure*1e9_c_double, 10*atoms_per_kg*14*1e5_c_double*ev, &
                    3e-3_c_double), 'the ideal plasma pressure')
    call check(near(state%heat_capacity*1e6_c_double, 1.5_c_double*14*boltzmann*atoms_per_kg, &
                    3e-3_c_double), 'the ideal plasma heat capacity')
    call check(near(state%gruneisen, 2.0_c_double/3, 3e-3_c_double), 'Gamma = 2/3')
    call check(state%phase == TFION_FLUID, 'a fluid')
  end subroutine

  ! A state's totals are the sums of their parts, E = F + T S (T in K: MJ/kg
  ! from MJ/(kg K)), the cold aluminium at its reference density has no
  ! pressure and E = 0, and its modulus rho dP/drho is B0 there.
  subroutine eos_consistent_state()
    type(tfion_eos) :: state
    type(tfion_material_reference) :: reference
    character(len=100) :: reason
    call check(tfion_eos_solve('CH', 1.2_c_double, 30.0_c_double, state, reason) == TFION_OK, &
               'CH solved')
    call check(reason == '', 'no reason when solved')
    call check(near(state%pressure, state%pressure_parts%electron + state%pressure_parts%ion + &
                    state%pressure_parts%bonding, 1e-14_c_double), 'P is its parts')
    call check(near(state%energy, state%energy_parts%electron + state%energy_parts%ion + &
                    state%energy_parts%bonding, 1e-13_c_double), 'E is its parts')
    call check(near(state%energy, state%free_energy + state%temperature_k*state%entropy, &
                    1e-12_c_double), 'E = F + T S')
    call check(near(state%temperature_k, 30*11604.51812_c_double, 1e-9_c_double), 'T in K')
    call check(tfion_eos_reference('Al', reference) == TFION_OK, "Al's reference")
    call check(tfion_eos_solve('Al', reference%reference_density, 0.0_c_double, state) == &
               TFION_OK, 'cold Al at rho0')
    call check(abs(state%pressure) < 1e-9_c_double*reference%bulk_modulus, 'P(rho0, 0) = 0')
    call check(abs(state%energy) < 1e-9_c_double, 'E(rho0, 0) = 0')
    call check(near(state%density*state%dp_drho, reference%bulk_modulus, 1e-9_c_double), &
               'rho dP/drho = B0')
  end subroutine

  ! Bad input: the status and the reason, the rule's words.
  subroutine eos_bad_input()
    type(tfion_eos) :: state
    character(len=100) :: reason
    character(len=5) :: short
    call check(tfion_eos_solve('Xx', 1.0_c_double, 1.0_c_double, state, reason) == &
               TFION_BAD_INPUT, 'an unknown element refused')
    call check(reason == "unknown element 'Xx' in 'Xx'", reason)
    call check(tfion_eos_solve('Al', -1.0_c_double, 1.0_c_double, state, reason) == &
               TFION_BAD_INPUT, 'a negative density refused')
    call check(reason == 'the density must be greater than 0', reason)
    call check(tfion_eos_solve('Al', 1.0_c_double, -1.0_c_double, state, reason) == &
               TFION_BAD_INPUT, 'a negative T refused')
    call check(reason == 'the temperature must not be below 0', reason)
    call check(tfion_eos_solve('Al', 1.0_c_double, 1.0_c_double, state, reason, &
                               bulk_modulus=0.0_c_double) == TFION_BAD_INPUT, 'B0 = 0 refused')
    call check(reason == 'the bulk modulus must be greater than 0', reason)
    call check(tfion_eos_solve('Xx', 1.0_c_double, 1.0_c_double, state, short) == &
               TFION_BAD_INPUT, 'refused')
    call check(short == 'unkno', short)
  end subroutine

  ! Aluminium's reference data: Z = 13, A = 26.98 g/mol, rho0 = 2.70 g/cm3,
  ! an override taken back, and a source named.
  subroutine eos_reference()
    type(tfion_material_reference) :: reference
    character(len=200) :: source
    call check(tfion_eos_reference('Al', reference, source=source) == TFION_OK, 'the reference')
    call check(reference%z == 13 .and. near(reference%molar_mass, 26.98_c_double, 1e-3_c_double) &
               .and. near(reference%reference_density, 2.70_c_double, 1e-2_c_double), 'Al data')
    call check(len_trim(source) > 0, 'a source')
    call check(tfion_eos_reference('Al', reference, reference_density=2.5_c_double) == TFION_OK &
               .and. reference%reference_density == 2.5_c_double, 'an override')
  end subroutine

  ! The Hugoniot's points keep the Rankine-Hugoniot relations in the units
  ! themselves (GPa = g/cm3 (km/s)^2, MJ/kg = (km/s)^2 = GPa cm3/g); a
  ! shorter array takes the first points, and count says how many there are.
  subroutine eos_hugoniot()
    type(tfion_hugoniot) :: curve
    type(tfion_hugoniot_point) :: points(8), first(3)
    character(len=100) :: reason
    integer :: i
    real(c_double) :: rho00, jump
    call check(tfion_eos_hugoniot('Al', curve, points, reason, pressure_max=1e4_c_double) == &
               TFION_OK, 'the Hugoniot')
    call check(curve%points == 8, 'its points')
    rho00 = curve%initial_density
    do i = 1, 8
      call check(near(points(i)%pressure - curve%initial_pressure, rho00*points(i)%shock_speed* &
                      points(i)%particle_speed, 1e-12_c_double), 'momentum')
      jump = points(i)%particle_speed**2/2
      if (points(i)%pressure > 10) &
        call check(abs(points(i)%energy - curve%initial_energy - jump - curve%initial_pressure* &
                       (1/rho00 - 1/points(i)%density)) <= 1e-9_c_double*jump, 'energy')
    end do
    call check(near(points(8)%pressure, 1e4_c_double, 1e-9_c_double), 'P_max reached')
    call check(tfion_eos_hugoniot('Al', curve, first, count=8, pressure_max=1e4_c_double) == &
               TFION_OK, 'into a short array')
    call check(curve%points == 8 .and. all(first%pressure == points(1:3)%pressure), &
               'the first points')
    call check(tfion_eos_hugoniot('Al', curve, points, reason, pressure_max=-1.0_c_double) /= &
               TFION_OK, 'a pressure below P0 refused')
    call check(len_trim(reason) > 0, 'with a reason')
  end subroutine

  subroutine names_and_version()
    character(len=:), allocatable :: version
    call check(tfion_status_name(TFION_OUT_OF_RANGE) == 'out of range', 'a status name')
    version = tfion_version()
    call check(version == TFION_PROJECT_VERSION, 'the version')
  end subroutine

end program tfion_test
