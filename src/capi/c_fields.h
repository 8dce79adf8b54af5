// The C++ results copied into the C structs, in double or in long double as
// the struct's own fields are. Every read of a value-and-error field of the
// C++ interface is here, in the two estimate copies, so a change of those
// fields' names touches these lines alone.
#pragma once

#include <tfion/c.h>
#include <tfion/cell.h>
#include <tfion/ion.h>
#include <tfion/profile.h>

namespace tfion {

// An estimate in a C estimate, its bound relative or absolute as it says.
template <typename CEstimate>
CEstimate FromEstimate(const Estimate& e) {
  using Real = decltype(CEstimate::value);
  return CEstimate{static_cast<Real>(e.value), static_cast<Real>(e.error),
                   e.bound == ErrorBound::kRelative ? TFION_RELATIVE : TFION_ABSOLUTE};
}

// An ion's estimate (its error relative) and a cell's (absolute).
template <typename CEstimate>
CEstimate FromIonEstimate(const Estimate& e) {
  return FromEstimate<CEstimate>(e);
}
template <typename CEstimate>
CEstimate FromCellEstimate(const Estimate& e) {
  return FromEstimate<CEstimate>(e);
}

template <typename CIon>
void CopyIon(const Quantities& q, CIon* out) {
  using Real = decltype(out->z);
  using CEstimate = decltype(out->x0);
  out->z = static_cast<Real>(q.z);
  out->n = static_cast<Real>(q.n);
  out->q = static_cast<Real>(q.q);
  out->b = static_cast<Real>(q.b);
  out->neutral = q.neutral ? 1 : 0;
  out->x0 = FromIonEstimate<CEstimate>(q.x0);
  out->r0 = FromIonEstimate<CEstimate>(q.r0);
  out->minus_phi_prime0 = FromIonEstimate<CEstimate>(q.minusPhiPrime0);
  out->ef = FromIonEstimate<CEstimate>(q.ef);
  out->electrons = FromIonEstimate<CEstimate>(q.electrons);
  out->mean_radius = FromIonEstimate<CEstimate>(q.meanRadius);
  out->energy = FromIonEstimate<CEstimate>(q.energy);
  out->largest_error = static_cast<Real>(q.largestError);
  out->shots = q.shots;
  out->steps = q.steps;
}

template <typename CCorrections>
void CopyCorrections(const Corrections& c, CCorrections* out) {
  using CEstimate = decltype(out->scott);
  out->scott = FromIonEstimate<CEstimate>(c.scott);
  out->exchange = FromIonEstimate<CEstimate>(c.exchange);
  out->quantum = FromIonEstimate<CEstimate>(c.quantum);
  out->corrected = FromIonEstimate<CEstimate>(c.corrected);
}

template <typename CPoint>
void CopyPoint(const ProfilePoint& p, CPoint* out) {
  using Real = decltype(out->phi);
  out->phi = static_cast<Real>(p.phi);
  out->slope = static_cast<Real>(p.slope);
  out->density = static_cast<Real>(p.density);
  out->radial_density = static_cast<Real>(p.radialDensity);
  out->electrons_inside = static_cast<Real>(p.electronsInside);
}

template <typename CCell>
void CopyCell(const CellState& s, CCell* out) {
  using Real = decltype(out->z);
  using CEstimate = decltype(out->mu);
  out->z = static_cast<Real>(s.z);
  out->size = s.size == CellSize::kRadius ? TFION_CELL_BY_RADIUS : TFION_CELL_BY_DENSITY;
  out->molar_mass = static_cast<Real>(s.molarMass);
  out->density = static_cast<Real>(s.density);
  out->temperature_ev = static_cast<Real>(s.temperatureEv);
  out->temperature = static_cast<Real>(s.temperature);
  out->radius = static_cast<Real>(s.radius);
  out->length_scale = static_cast<Real>(s.lengthScale);
  out->x0 = static_cast<Real>(s.x0);
  out->mu = FromCellEstimate<CEstimate>(s.mu);
  out->zstar = FromCellEstimate<CEstimate>(s.zstar);
  out->zstar_more_fit = static_cast<Real>(s.zstarMoreFit);
  out->pressure = FromCellEstimate<CEstimate>(s.pressure);
  out->pressure_gpa = FromCellEstimate<CEstimate>(s.pressureGpa);
  out->kinetic_energy = static_cast<Real>(s.kineticEnergy);
  out->potential_energy = static_cast<Real>(s.potentialEnergy);
  out->energy = FromCellEstimate<CEstimate>(s.energy);
  out->free_energy = FromCellEstimate<CEstimate>(s.freeEnergy);
  out->entropy = FromCellEstimate<CEstimate>(s.entropy);
  out->electrons = FromCellEstimate<CEstimate>(s.electrons);
  out->largest_error = static_cast<Real>(s.relativeError);
  out->shots = s.shots;
}

// A corrected cell's shifts and totals into a C correction struct.
template <typename CCorrection>
void CopyCorrection(const CellState& s, CCorrection* out) {
  using CEstimate = decltype(out->mu);
  const CellCorrection& d = s.delta;
  const CellCorrection& w = s.withDelta;
  out->delta_mu = FromCellEstimate<CEstimate>(d.mu);
  out->delta_pressure = FromCellEstimate<CEstimate>(d.pressure);
  out->delta_pressure_gpa = FromCellEstimate<CEstimate>(d.pressureGpa);
  out->delta_energy = FromCellEstimate<CEstimate>(d.energy);
  out->delta_free_energy = FromCellEstimate<CEstimate>(d.freeEnergy);
  out->delta_entropy = FromCellEstimate<CEstimate>(d.entropy);
  out->mu = FromCellEstimate<CEstimate>(w.mu);
  out->pressure = FromCellEstimate<CEstimate>(w.pressure);
  out->pressure_gpa = FromCellEstimate<CEstimate>(w.pressureGpa);
  out->energy = FromCellEstimate<CEstimate>(w.energy);
  out->free_energy = FromCellEstimate<CEstimate>(w.freeEnergy);
  out->entropy = FromCellEstimate<CEstimate>(w.entropy);
  out->warned = s.warning.empty() ? 0 : 1;
}

}  // namespace tfion
