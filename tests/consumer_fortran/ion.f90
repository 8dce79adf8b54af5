! The tfion library from Fortran: the neutral atom's -phi'(0) against its
! published value, Fe 6+ against an independent solution, N > Z refused
! with its status and reason, and aluminium's equation of state with no
! pressure in the cold solid at rho0. Stops with code 1 when a check fails.
program ion
  use, intrinsic :: iso_c_binding, only: c_double
  use tfion
  implicit none
  type(tfion_ion) :: atom, fe
  type(tfion_profile) :: profile
  type(tfion_point) :: half
  type(tfion_eos) :: al, cold
  type(tfion_material_reference) :: reference
  character(len=100) :: reason
  integer :: status
  logical :: failed

  print '(2a)', 'tfion ', tfion_version()
  status = tfion_solve(26.0_c_double, 26.0_c_double, atom, reason)
  if (status == TFION_OK) status = tfion_solve(26.0_c_double, 20.0_c_double, fe, reason, profile)
  if (status == TFION_OK) status = tfion_profile_at(profile, fe%x0%value/2, half, reason)
  if (status /= TFION_OK) then
    print '(2a)', 'FAILED: ', trim(reason)
    stop 1
  end if
  print '(a,f18.16,a,es7.1,a)', "neutral atom: -phi'(0) = ", atom%minus_phi_prime0%value, &
    ' (error < ', atom%minus_phi_prime0%error, ')'
  print '(a,f17.15,a,f8.6,a,f17.15)', 'Fe 6+: x0 = ', fe%x0%value, ', r0 = ', fe%r0%value, &
    ' bohr, phi(x0/2) = ', half%phi
  call tfion_profile_destroy(profile)
  ! Published: -phi'(0) = 1.588071022611375312718684509; x0 of Fe 6+ from
  ! an integration in mpmath at 32 digits.
  failed = abs(atom%minus_phi_prime0%value - 1.588071022611375312718684509_c_double) > &
           2e-15_c_double
  failed = failed .or. abs(fe%x0%value - 6.263350908790336258847944_c_double) > 7e-15_c_double

  status = tfion_solve(26.0_c_double, 27.0_c_double, fe, reason)
  print '(4a)', 'Z = 26, N = 27: ', tfion_status_name(status), ': ', trim(reason)
  failed = failed .or. status /= TFION_BAD_INPUT .or. &
           reason /= 'N must not exceed Z (the model has no bound negative ion)'

  status = tfion_eos_solve('Al', 2.7_c_double, 1.0_c_double, al, reason)
  if (status == TFION_OK) status = tfion_eos_reference('Al', reference, reason)
  if (status == TFION_OK) status = tfion_eos_solve('Al', reference%reference_density, &
                                                   0.0_c_double, cold, reason)
  if (status /= TFION_OK) then
    print '(2a)', 'FAILED: ', trim(reason)
    stop 1
  end if
  print '(a,f0.2,a,f0.2,a,f0.2,a,f0.2,a)', 'Al at 2.7 g/cm3 and 1 eV: P = ', al%pressure, &
    ' GPa (electrons ', al%pressure_parts%electron, ', ions ', al%pressure_parts%ion, &
    ', bonding ', al%pressure_parts%bonding, ')'
  ! The bonding correction is fitted so that the cold solid at rho0 has no pressure.
  failed = failed .or. abs(cold%pressure) > 1e-9_c_double*reference%bulk_modulus
  if (failed) then
    print '(a)', 'FAILED'
    stop 1
  end if
  print '(a)', 'checked'
end program ion
