! The tfion library from Fortran 2008 (`use tfion`), on <tfion/c.h> through
! iso_c_binding: the Thomas-Fermi ion and its energy's corrections, its
! profile, the classic scheme, the cell, More's fit and a material's equation
! of state with its Hugoniot. Each call returns the status (TFION_OK, ...) and
! writes why into an optional reason; numbers are real(c_double); no global state.
module tfion
  use, intrinsic :: iso_c_binding, only: c_char, c_double, c_float, c_int, c_loc, c_null_char, &
                                         c_null_ptr, c_ptr, c_size_t, c_associated, c_f_pointer
  use, intrinsic :: ieee_arithmetic, only: ieee_value, ieee_quiet_nan
  implicit none
  private

  ! The statuses, as in <tfion/c.h>.
  integer, parameter, public :: TFION_OK = 0, TFION_BAD_INPUT = 1, TFION_NO_CONVERGENCE = 2, &
                                TFION_OUT_OF_MEMORY = 3, TFION_ACCURACY_NOT_REACHED = 4, &
                                TFION_OUT_OF_RANGE = 5, TFION_OVERFLOW = 6
  ! What an estimate's error bounds.
  integer, parameter, public :: TFION_RELATIVE = 0, TFION_ABSOLUTE = 1
  ! The fields of a profile evaluated over an array.
  integer, parameter, public :: TFION_PHI = 0, TFION_SLOPE = 1, TFION_DENSITY = 2, &
                                TFION_RADIAL_DENSITY = 3, TFION_ELECTRONS_INSIDE = 4
  ! What fixed the size of a cell.
  integer, parameter, public :: TFION_CELL_BY_DENSITY = 0, TFION_CELL_BY_RADIUS = 1

  ! A value and a bound on its error (relative for the ion, absolute for the cell).
  type, bind(c), public :: tfion_estimate
    real(c_double) :: value, error
    integer(c_int) :: bound
  end type

  ! The quantities of a solved ion, atomic units (see <tfion/c.h>).
  type, bind(c), public :: tfion_ion
    real(c_double) :: z, n, q, b
    integer(c_int) :: neutral
    type(tfion_estimate) :: x0, r0, minus_phi_prime0, ef, electrons, mean_radius, energy
    real(c_double) :: largest_error
    integer(c_int) :: shots, steps
  end type

  ! The corrections of an ion's energy beyond the bare model, hartree, each
  ! with a relative bound: Scott's Z^2/2, the Dirac exchange, the quantum
  ! correction (2/9 of the exchange) and their sum with E.
  type, bind(c), public :: tfion_corrections
    type(tfion_estimate) :: scott, exchange, quantum, corrected
  end type

  ! Every field of a profile at one point.
  type, bind(c), public :: tfion_point
    real(c_double) :: phi, slope, density, radial_density, electrons_inside
  end type

  ! A solved cell: the state asked for (g/cm3, g/mol, eV and atomic units) and its quantities.
  type, bind(c), public :: tfion_cell
    real(c_double) :: z
    integer(c_int) :: size
    real(c_double) :: molar_mass, density, temperature_ev, temperature, radius, length_scale, x0
    type(tfion_estimate) :: mu, zstar
    real(c_double) :: zstar_more_fit
    type(tfion_estimate) :: pressure, pressure_gpa
    real(c_double) :: kinetic_energy, potential_energy
    type(tfion_estimate) :: energy, free_energy, entropy, electrons
    real(c_double) :: largest_error
    integer(c_int) :: shots
  end type

  ! One cell from the universal table, atomic units, each estimate absolute.
  type, bind(c), public :: tfion_table_cell
    real(c_double) :: radius
    type(tfion_estimate) :: mu, zstar, pressure, energy, free_energy, entropy
  end type

  ! One pass of the classic scheme, and its results (singles, as the dialogue keeps them).
  type, bind(c), public :: tfion_classic_pass
    real(c_float) :: x0, f0
  end type
  type, bind(c), public :: tfion_classic
    real(c_float) :: z, n, intervals, k, f0, x0, r0, electrons, ef, mean_radius
    integer(c_size_t) :: passes
  end type

  ! The phase of a state of the equation of state.
  integer, parameter, public :: TFION_SOLID = 0, TFION_FLUID = 1, TFION_TWO_PHASE = 2

  ! A quantity of the equation of state in its three parts; the total is their sum.
  type, bind(c), public :: tfion_eos_parts
    real(c_double) :: electron, ion, bonding
  end type

  ! One state of a material: g/cm3, eV and K, GPa, MJ/kg, MJ/(kg K), km/s (see <tfion/c.h>).
  type, bind(c), public :: tfion_eos
    real(c_double) :: z, molar_mass, density, temperature_ev, temperature_k, zstar, pressure
    type(tfion_eos_parts) :: pressure_parts
    real(c_double) :: energy
    type(tfion_eos_parts) :: energy_parts
    real(c_double) :: free_energy
    type(tfion_eos_parts) :: free_energy_parts
    real(c_double) :: entropy
    type(tfion_eos_parts) :: entropy_parts
    real(c_double) :: heat_capacity, dp_dt, dp_drho, sound_speed, gruneisen
    integer(c_int) :: phase
    real(c_double) :: relative_error
  end type

  ! A material's reference data and the model's cohesive energy (eV per atom).
  type, bind(c), public :: tfion_material_reference
    real(c_double) :: z, molar_mass, reference_density, bulk_modulus, cohesive_energy, &
                      measured_cohesive_energy
  end type

  ! One shocked state, and the Hugoniot's initial state with its number of points.
  type, bind(c), public :: tfion_hugoniot_point
    real(c_double) :: density, compression, temperature_ev, pressure, energy, shock_speed, &
                      particle_speed
  end type
  type, bind(c), public :: tfion_hugoniot
    real(c_double) :: initial_density, initial_temperature_ev, initial_pressure, initial_energy
    integer(c_size_t) :: points
  end type

  ! A handle on a solved ion's solution; release it with tfion_profile_destroy.
  type, public :: tfion_profile
    private
    type(c_ptr) :: handle = c_null_ptr
  end type

  public :: tfion_solve, tfion_solve_text, tfion_solve_corrected, tfion_solve_corrected_text, &
            tfion_profile_destroy, tfion_profile_x0, &
            tfion_profile_at, tfion_profile_evaluate, tfion_classic_scheme, tfion_cell_density, &
            tfion_cell_radius, tfion_more_fit, tfion_table_cell_density, &
            tfion_table_cell_radius, tfion_eos_solve, tfion_eos_reference, &
            tfion_eos_hugoniot, tfion_version, tfion_status_name

  ! tfion_classic_settings, which the wrapper fills from its optional arguments.
  type, bind(c) :: classic_settings
    integer(c_int) :: intervals
    real(c_double) :: start
  end type

  ! tfion_material_options and tfion_hugoniot_settings, which the wrappers
  ! fill from their optional arguments.
  type, bind(c) :: material_options
    real(c_double) :: reference_density, bulk_modulus
    integer(c_int) :: bonding, maxwell
  end type
  type, bind(c) :: hugoniot_settings
    real(c_double) :: initial_density, initial_temperature_ev, pressure_max, pressure_min
    integer(c_int) :: points
  end type

  integer, parameter :: reason_room = 512  ! bytes asked of C when the caller wants a reason

  interface
    integer(c_int) function c_solve(z, n, ion, profile, reason, reason_size) &
        bind(c, name='tfion_solve')
      import :: c_double, c_int, c_ptr, c_size_t, tfion_ion
      real(c_double), value :: z, n
      type(tfion_ion) :: ion
      type(c_ptr), value :: profile, reason
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_solve_text(z, n, ion, profile, reason, reason_size) &
        bind(c, name='tfion_solve_text')
      import :: c_char, c_int, c_ptr, c_size_t, tfion_ion
      character(kind=c_char) :: z(*), n(*)
      type(tfion_ion) :: ion
      type(c_ptr), value :: profile, reason
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_solve_corrected(z, n, ion, corrections, reason, reason_size) &
        bind(c, name='tfion_solve_corrected')
      import :: c_double, c_int, c_ptr, c_size_t, tfion_ion, tfion_corrections
      real(c_double), value :: z, n
      type(tfion_ion) :: ion
      type(tfion_corrections) :: corrections
      type(c_ptr), value :: reason
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_solve_corrected_text(z, n, ion, corrections, reason, reason_size) &
        bind(c, name='tfion_solve_corrected_text')
      import :: c_char, c_int, c_ptr, c_size_t, tfion_ion, tfion_corrections
      character(kind=c_char) :: z(*), n(*)
      type(tfion_ion) :: ion
      type(tfion_corrections) :: corrections
      type(c_ptr), value :: reason
      integer(c_size_t), value :: reason_size
    end function
    subroutine c_profile_destroy(profile) bind(c, name='tfion_profile_destroy')
      import :: c_ptr
      type(c_ptr), value :: profile
    end subroutine
    integer(c_int) function c_profile_x0(profile, x0, reason, reason_size) &
        bind(c, name='tfion_profile_x0')
      import :: c_double, c_int, c_ptr, c_size_t
      type(c_ptr), value :: profile, reason
      real(c_double) :: x0
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_profile_at(profile, x, point, reason, reason_size) &
        bind(c, name='tfion_profile_at')
      import :: c_double, c_int, c_ptr, c_size_t, tfion_point
      type(c_ptr), value :: profile, reason
      real(c_double), value :: x
      type(tfion_point) :: point
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_profile_evaluate(profile, field, x, out, count, first_bad, reason, &
                                               reason_size) bind(c, name='tfion_profile_evaluate')
      import :: c_double, c_int, c_ptr, c_size_t
      type(c_ptr), value :: profile, reason
      integer(c_int), value :: field
      real(c_double) :: x(*), out(*)
      integer(c_size_t), value :: count, reason_size
      integer(c_size_t) :: first_bad
    end function
    integer(c_int) function c_classic_scheme(z, n, settings, result, passes, passes_size, reason, &
                                             reason_size) bind(c, name='tfion_classic_scheme')
      import :: c_char, c_int, c_ptr, c_size_t, tfion_classic
      character(kind=c_char) :: z(*), n(*)
      type(c_ptr), value :: settings, passes, reason
      type(tfion_classic) :: result
      integer(c_size_t), value :: passes_size, reason_size
    end function
    integer(c_int) function c_cell_density(z, density, molar_mass, temperature_ev, cell, reason, &
                                           reason_size) bind(c, name='tfion_cell_density')
      import :: c_double, c_int, c_ptr, c_size_t, tfion_cell
      real(c_double), value :: z, density, molar_mass, temperature_ev
      type(tfion_cell) :: cell
      type(c_ptr), value :: reason
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_cell_radius(z, radius, temperature_ev, molar_mass, cell, reason, &
                                          reason_size) bind(c, name='tfion_cell_radius')
      import :: c_double, c_int, c_ptr, c_size_t, tfion_cell
      real(c_double), value :: z, radius, temperature_ev, molar_mass
      type(tfion_cell) :: cell
      type(c_ptr), value :: reason
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_more_fit(z, density, molar_mass, temperature_ev, zstar, reason, &
                                       reason_size) bind(c, name='tfion_more_fit')
      import :: c_double, c_int, c_ptr, c_size_t
      real(c_double), value :: z, density, molar_mass, temperature_ev
      real(c_double) :: zstar
      type(c_ptr), value :: reason
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_table_cell_density(z, density, molar_mass, temperature_ev, cell, &
                                                 reason) bind(c, name='tfion_table_cell_density')
      import :: c_double, c_int, c_ptr, tfion_table_cell
      real(c_double), value :: z, density, molar_mass, temperature_ev
      type(tfion_table_cell) :: cell
      type(c_ptr) :: reason
    end function
    integer(c_int) function c_table_cell_radius(z, radius, temperature_ev, cell, reason) &
        bind(c, name='tfion_table_cell_radius')
      import :: c_double, c_int, c_ptr, tfion_table_cell
      real(c_double), value :: z, radius, temperature_ev
      type(tfion_table_cell) :: cell
      type(c_ptr) :: reason
    end function
    type(material_options) function c_material_default_options() &
        bind(c, name='tfion_material_default_options')
      import :: material_options
    end function
    type(hugoniot_settings) function c_hugoniot_default_settings() &
        bind(c, name='tfion_hugoniot_default_settings')
      import :: hugoniot_settings
    end function
    integer(c_int) function c_eos_solve(material, density, temperature_ev, options, state, &
                                        reason, reason_size) bind(c, name='tfion_eos_solve')
      import :: c_char, c_double, c_int, c_ptr, c_size_t, material_options, tfion_eos
      character(kind=c_char) :: material(*)
      real(c_double), value :: density, temperature_ev
      type(material_options) :: options
      type(tfion_eos) :: state
      type(c_ptr), value :: reason
      integer(c_size_t), value :: reason_size
    end function
    integer(c_int) function c_eos_reference(material, options, reference, source, source_size, &
                                            reason, reason_size) bind(c, name='tfion_eos_reference')
      import :: c_char, c_int, c_ptr, c_size_t, material_options, tfion_material_reference
      character(kind=c_char) :: material(*)
      type(material_options) :: options
      type(tfion_material_reference) :: reference
      type(c_ptr), value :: source, reason
      integer(c_size_t), value :: source_size, reason_size
    end function
    integer(c_int) function c_eos_hugoniot(material, options, settings, curve, points, &
                                           points_size, reason, reason_size) &
        bind(c, name='tfion_eos_hugoniot')
      import :: c_char, c_int, c_ptr, c_size_t, material_options, hugoniot_settings, &
                tfion_hugoniot
      character(kind=c_char) :: material(*)
      type(material_options) :: options
      type(hugoniot_settings) :: settings
      type(tfion_hugoniot) :: curve
      type(c_ptr), value :: points, reason
      integer(c_size_t), value :: points_size, reason_size
    end function
    type(classic_settings) function c_classic_default_settings() &
        bind(c, name='tfion_classic_default_settings')
      import :: classic_settings
    end function
    type(c_ptr) function c_version() bind(c, name='tfion_version')
      import :: c_ptr
    end function
    type(c_ptr) function c_status_name(status) bind(c, name='tfion_status_name')
      import :: c_int, c_ptr
      integer(c_int), value :: status
    end function
    integer(c_size_t) function c_strlen(text) bind(c, name='strlen')
      import :: c_ptr, c_size_t
      type(c_ptr), value :: text
    end function
  end interface


contains

  ! A NUL-terminated C text of the Fortran text, trailing blanks dropped.
  pure function c_text(text) result(out)
    character(len=*), intent(in) :: text
    character(kind=c_char, len=len_trim(text) + 1) :: out
    out = trim(text)//c_null_char
  end function

  ! A static C text as a Fortran one.
  function f_text(text) result(out)
    type(c_ptr), intent(in) :: text
    character(len=:), allocatable :: out
    character(kind=c_char), pointer :: chars(:)
    integer :: i
    if (.not. c_associated(text)) then
      out = ''
      return
    end if
    call c_f_pointer(text, chars, [c_strlen(text)])
    allocate (character(len=size(chars)) :: out)
    do i = 1, size(chars)
      out(i:i) = chars(i)
    end do
  end function

  ! The C reason buffer copied into the caller's reason, when there is one.
  subroutine give_reason(buffer, reason)
    character(kind=c_char), intent(in) :: buffer(:)
    character(len=*), intent(out), optional :: reason
    integer :: i
    if (.not. present(reason)) return
    reason = ''
    do i = 1, min(len(reason), size(buffer))
      if (buffer(i) == c_null_char) exit
      reason(i:i) = buffer(i)
    end do
  end subroutine

  ! Solves the ion of nuclear charge z with n electrons (0 < n <= z). With
  ! profile present, it receives a new handle on the solution when the
  ! status is TFION_OK (destroy it); an old handle in it is destroyed first.
  integer function tfion_solve(z, n, ion, reason, profile) result(status)
    real(c_double), intent(in) :: z, n
    type(tfion_ion), intent(out) :: ion
    character(len=*), intent(out), optional :: reason
    type(tfion_profile), intent(inout), optional, target :: profile
    character(kind=c_char), target :: buffer(reason_room)
    type(c_ptr) :: handle_at
    handle_at = c_null_ptr
    if (present(profile)) then
      call tfion_profile_destroy(profile)
      handle_at = c_loc(profile%handle)
    end if
    status = c_solve(z, n, ion, handle_at, c_loc(buffer), size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! The same from Z and N as decimal texts, read exactly as the command line
  ! reads them (keeps the digits of q when N is close to Z).
  integer function tfion_solve_text(z, n, ion, reason, profile) result(status)
    character(len=*), intent(in) :: z, n
    type(tfion_ion), intent(out) :: ion
    character(len=*), intent(out), optional :: reason
    type(tfion_profile), intent(inout), optional, target :: profile
    character(kind=c_char), target :: buffer(reason_room)
    type(c_ptr) :: handle_at
    handle_at = c_null_ptr
    if (present(profile)) then
      call tfion_profile_destroy(profile)
      handle_at = c_loc(profile%handle)
    end if
    status = c_solve_text(c_text(z), c_text(n), ion, handle_at, c_loc(buffer), &
                          size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! Solves the ion as tfion_solve does and computes the corrections of its
  ! energy; the statuses and reasons are tfion_solve's.
  integer function tfion_solve_corrected(z, n, ion, corrections, reason) result(status)
    real(c_double), intent(in) :: z, n
    type(tfion_ion), intent(out) :: ion
    type(tfion_corrections), intent(out) :: corrections
    character(len=*), intent(out), optional :: reason
    character(kind=c_char), target :: buffer(reason_room)
    status = c_solve_corrected(z, n, ion, corrections, c_loc(buffer), size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! The same from Z and N as decimal texts, as tfion_solve_text reads them.
  integer function tfion_solve_corrected_text(z, n, ion, corrections, reason) result(status)
    character(len=*), intent(in) :: z, n
    type(tfion_ion), intent(out) :: ion
    type(tfion_corrections), intent(out) :: corrections
    character(len=*), intent(out), optional :: reason
    character(kind=c_char), target :: buffer(reason_room)
    status = c_solve_corrected_text(c_text(z), c_text(n), ion, corrections, c_loc(buffer), &
                                    size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! Releases the profile's solution; a profile with none is left as it is.
  subroutine tfion_profile_destroy(profile)
    type(tfion_profile), intent(inout) :: profile
    call c_profile_destroy(profile%handle)
    profile%handle = c_null_ptr
  end subroutine

  ! The boundary radius x0 of the profile's ion (infinite for the neutral atom).
  integer function tfion_profile_x0(profile, x0, reason) result(status)
    type(tfion_profile), intent(in) :: profile
    real(c_double), intent(out) :: x0
    character(len=*), intent(out), optional :: reason
    character(kind=c_char), target :: buffer(reason_room)
    status = c_profile_x0(profile%handle, x0, c_loc(buffer), size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! Every field of the profile at the reduced radius x >= 0.
  integer function tfion_profile_at(profile, x, point, reason) result(status)
    type(tfion_profile), intent(in) :: profile
    real(c_double), intent(in) :: x
    type(tfion_point), intent(out) :: point
    character(len=*), intent(out), optional :: reason
    character(kind=c_char), target :: buffer(reason_room)
    status = c_profile_at(profile%handle, x, point, c_loc(buffer), size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! out(i) = the field (TFION_PHI, ...) at x(i), for every i of x; out must
  ! be as long. A bad point gives NaN and the status of the first one,
  ! whose index (from 1) first_bad receives (0 when every point is good).
  integer function tfion_profile_evaluate(profile, field, x, out, reason, first_bad) result(status)
    type(tfion_profile), intent(in) :: profile
    integer, intent(in) :: field
    real(c_double), intent(in) :: x(:)
    real(c_double), intent(out) :: out(:)
    character(len=*), intent(out), optional :: reason
    integer, intent(out), optional :: first_bad
    character(kind=c_char), target :: buffer(reason_room)
    integer(c_size_t) :: bad
    if (size(out) < size(x)) then
      status = TFION_BAD_INPUT
      if (present(reason)) reason = 'out must be as long as x'
      return
    end if
    bad = 0
    status = c_profile_evaluate(profile%handle, int(field, c_int), x, out, &
                                size(x, kind=c_size_t), bad, c_loc(buffer), &
                                size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
    if (present(first_bad)) first_bad = 0
    if (present(first_bad) .and. status /= TFION_OK) first_bad = int(bad) + 1
  end function

  ! The classic scheme on Z and N as the dialogue reads the texts; intervals
  ! (NP, 500 unless given) and start (the first trial x0, 0 for the precise
  ! one) as in <tfion/c.h>. passes, when present, receives the first passes.
  integer function tfion_classic_scheme(z, n, result, reason, intervals, start, passes) &
      result(status)
    character(len=*), intent(in) :: z, n
    type(tfion_classic), intent(out) :: result
    character(len=*), intent(out), optional :: reason
    integer, intent(in), optional :: intervals
    real(c_double), intent(in), optional :: start
    type(tfion_classic_pass), intent(out), optional, target :: passes(:)
    character(kind=c_char), target :: buffer(reason_room)
    type(classic_settings), target :: settings
    type(c_ptr) :: handle_at
    integer(c_size_t) :: room
    settings = c_classic_default_settings()
    if (present(intervals)) settings%intervals = int(intervals, c_int)
    if (present(start)) settings%start = start
    handle_at = c_null_ptr
    room = 0
    if (present(passes)) then
      if (size(passes) > 0) then
        handle_at = c_loc(passes(1))
        room = size(passes, kind=c_size_t)
      end if
    end if
    status = c_classic_scheme(c_text(z), c_text(n), c_loc(settings), result, handle_at, room, &
                              c_loc(buffer), size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! The cell of an element (Z, molar mass in g/mol) at a mass density
  ! (g/cm3) and a temperature (eV, 0 or more).
  integer function tfion_cell_density(z, density, molar_mass, temperature_ev, cell, reason) &
      result(status)
    real(c_double), intent(in) :: z, density, molar_mass, temperature_ev
    type(tfion_cell), intent(out) :: cell
    character(len=*), intent(out), optional :: reason
    character(kind=c_char), target :: buffer(reason_room)
    status = c_cell_density(z, density, molar_mass, temperature_ev, cell, c_loc(buffer), &
                            size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! The cell of radius R (bohr) at a temperature (eV); the molar mass
  ! (g/mol), when present, gives its density and More's fit too.
  integer function tfion_cell_radius(z, radius, temperature_ev, cell, reason, molar_mass) &
      result(status)
    real(c_double), intent(in) :: z, radius, temperature_ev
    type(tfion_cell), intent(out) :: cell
    character(len=*), intent(out), optional :: reason
    real(c_double), intent(in), optional :: molar_mass
    character(kind=c_char), target :: buffer(reason_room)
    real(c_double) :: mass
    mass = ieee_value(mass, ieee_quiet_nan)  ! none given
    if (present(molar_mass)) mass = molar_mass
    status = c_cell_radius(z, radius, temperature_ev, mass, cell, c_loc(buffer), &
                           size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! More's fit of Z* from Z, the density (g/cm3), the molar mass (g/mol) and T (eV).
  integer function tfion_more_fit(z, density, molar_mass, temperature_ev, zstar, reason) &
      result(status)
    real(c_double), intent(in) :: z, density, molar_mass, temperature_ev
    real(c_double), intent(out) :: zstar
    character(len=*), intent(out), optional :: reason
    character(kind=c_char), target :: buffer(reason_room)
    status = c_more_fit(z, density, molar_mass, temperature_ev, zstar, c_loc(buffer), &
                        size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! The cell of z at a density (g/cm3) with a molar mass (g/mol) at T (eV)
  ! from the universal table, for an inner loop: nothing allocated unless a
  ! reason is asked for. TFION_OUT_OF_RANGE outside the table.
  integer function tfion_table_cell_density(z, density, molar_mass, temperature_ev, cell, &
                                            reason) result(status)
    real(c_double), intent(in) :: z, density, molar_mass, temperature_ev
    type(tfion_table_cell), intent(inout) :: cell
    character(len=*), intent(out), optional :: reason
    type(c_ptr) :: why
    status = c_table_cell_density(z, density, molar_mass, temperature_ev, cell, why)
    if (present(reason)) reason = f_text(why)
  end function

  ! The same for the cell of radius R (bohr).
  integer function tfion_table_cell_radius(z, radius, temperature_ev, cell, reason) &
      result(status)
    real(c_double), intent(in) :: z, radius, temperature_ev
    type(tfion_table_cell), intent(inout) :: cell
    character(len=*), intent(out), optional :: reason
    type(c_ptr) :: why
    status = c_table_cell_radius(z, radius, temperature_ev, cell, why)
    if (present(reason)) reason = f_text(why)
  end function

  ! The C options of a material from a wrapper's optional arguments.
  function options_of(reference_density, bulk_modulus, bonding, maxwell) result(options)
    real(c_double), intent(in), optional :: reference_density, bulk_modulus
    logical, intent(in), optional :: bonding, maxwell
    type(material_options) :: options
    options = c_material_default_options()
    if (present(reference_density)) options%reference_density = reference_density
    if (present(bulk_modulus)) options%bulk_modulus = bulk_modulus
    if (present(bonding)) options%bonding = merge(1_c_int, 0_c_int, bonding)
    if (present(maxwell)) options%maxwell = merge(1_c_int, 0_c_int, maxwell)
  end function

  ! The state of a material (an element or a formula: 'Al', 'CH', 'H2O') at
  ! a density (g/cm3) and a temperature (eV). The reference density
  ! (g/cm3) and bulk modulus (GPa) give or override the built-in ones;
  ! bonding = .false. leaves the bonding correction out; maxwell = .true.
  ! replaces the van der Waals loop by the Maxwell construction.
  integer function tfion_eos_solve(material, density, temperature_ev, state, reason, &
                                   reference_density, bulk_modulus, bonding, maxwell) &
      result(status)
    character(len=*), intent(in) :: material
    real(c_double), intent(in) :: density, temperature_ev
    type(tfion_eos), intent(out) :: state
    character(len=*), intent(out), optional :: reason
    real(c_double), intent(in), optional :: reference_density, bulk_modulus
    logical, intent(in), optional :: bonding, maxwell
    character(kind=c_char), target :: buffer(reason_room)
    type(material_options) :: options
    options = options_of(reference_density, bulk_modulus, bonding, maxwell)
    status = c_eos_solve(c_text(material), density, temperature_ev, options, state, &
                         c_loc(buffer), size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! The material's reference data (the overrides taken in) and the model's
  ! cohesive energy; source, when present, receives where the data are from.
  integer function tfion_eos_reference(material, reference, reason, source, reference_density, &
                                       bulk_modulus, bonding) result(status)
    character(len=*), intent(in) :: material
    type(tfion_material_reference), intent(out) :: reference
    character(len=*), intent(out), optional :: reason, source
    real(c_double), intent(in), optional :: reference_density, bulk_modulus
    logical, intent(in), optional :: bonding
    character(kind=c_char), target :: buffer(reason_room), from(reason_room)
    type(material_options) :: options
    options = options_of(reference_density, bulk_modulus, bonding)
    status = c_eos_reference(c_text(material), options, reference, c_loc(from), &
                             size(from, kind=c_size_t), c_loc(buffer), size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
    if (present(source)) source = ''
    if (status == TFION_OK) call give_reason(from, source)
  end function

  ! The material's shock Hugoniot into points, P increasing: count points
  ! (size(points) unless given), of which the first size(points) are
  ! written; curve%points says how many there are. The initial density
  ! (g/cm3; rho0 unless given, a porous start below it) and temperature
  ! (eV; 293 K), the greatest pressure (GPa; 1e5) and the first point's
  ! P - P0 (GPa; 1e-6 of the range) as in <tfion/c.h>.
  integer function tfion_eos_hugoniot(material, curve, points, reason, count, initial_density, &
                                      initial_temperature_ev, pressure_max, pressure_min, &
                                      reference_density, bulk_modulus, bonding) result(status)
    character(len=*), intent(in) :: material
    type(tfion_hugoniot), intent(out) :: curve
    type(tfion_hugoniot_point), intent(out), target, contiguous :: points(:)
    character(len=*), intent(out), optional :: reason
    integer, intent(in), optional :: count
    real(c_double), intent(in), optional :: initial_density, initial_temperature_ev, &
                                            pressure_max, pressure_min
    real(c_double), intent(in), optional :: reference_density, bulk_modulus
    logical, intent(in), optional :: bonding
    character(kind=c_char), target :: buffer(reason_room)
    type(material_options) :: options
    type(hugoniot_settings) :: settings
    type(c_ptr) :: first
    options = options_of(reference_density, bulk_modulus, bonding)
    settings = c_hugoniot_default_settings()
    settings%points = int(size(points), c_int)
    if (present(count)) settings%points = int(count, c_int)
    if (present(initial_density)) settings%initial_density = initial_density
    if (present(initial_temperature_ev)) settings%initial_temperature_ev = initial_temperature_ev
    if (present(pressure_max)) settings%pressure_max = pressure_max
    if (present(pressure_min)) settings%pressure_min = pressure_min
    first = c_null_ptr
    if (size(points) > 0) first = c_loc(points(1))
    status = c_eos_hugoniot(c_text(material), options, settings, curve, first, &
                            size(points, kind=c_size_t), c_loc(buffer), size(buffer, kind=c_size_t))
    call give_reason(buffer, reason)
  end function

  ! The library's version, "major.minor.patch".
  function tfion_version() result(version)
    character(len=:), allocatable :: version
    version = f_text(c_version())
  end function

  ! A short name of a status ("ok", "bad input", ...).
  function tfion_status_name(status) result(name)
    integer, intent(in) :: status
    character(len=:), allocatable :: name
    name = f_text(c_status_name(int(status, c_int)))
  end function

end module tfion
