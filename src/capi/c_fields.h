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

// An ion's estimate (its error relative) in a C estimate.
template <typename CEstimate>
CEstimate FromIonEstimate(const Estimate& e) {
  using Number = decltype(CEstimate::value);
  return CEstimate{static_cast<Number>(e.value), static_cast<Number>(e.relativeError),
                   TFION_RELATIVE};
}

// A cell's estimate (its error absolute) in a C estimate.
template <typename CEstimate>
CEstimate FromCellEstimate(const CellEstimate& e) {
  using Number = decltype(CEstimate::value);
  return CEstimate{static_cast<Number>(e.value), static_cast<Number>(e.absoluteError),
                   TFION_ABSOLUTE};
}

template <typename CIon>
void CopyIon(const Quantities& q, CIon* out) {
  using Number = decltype(out->z);
  using CEstimate = decltype(out->x0);
  out->z = static_cast<Number>(q.z);
  out->n = static_cast<Number>(q.n);
  out->q = static_cast<Number>(q.q);
  out->b = static_cast<Number>(q.b);
  out->neutral = q.neutral ? 1 : 0;
  out->x0 = FromIonEstimate<CEstimate>(q.x0);
  out->r0 = FromIonEstimate<CEstimate>(q.r0);
  out->minus_phi_prime0 = FromIonEstimate<CEstimate>(q.minusPhiPrime0);
  out->ef = FromIonEstimate<CEstimate>(q.ef);
  out->electrons = FromIonEstimate<CEstimate>(q.electrons);
  out->mean_radius = FromIonEstimate<CEstimate>(q.meanRadius);
  out->energy = FromIonEstimate<CEstimate>(q.energy);
  out->largest_error = static_cast<Number>(q.largestError);
  out->shots = q.shots;
  out->steps = q.steps;
}

template <typename CPoint>
void CopyPoint(const ProfilePoint& p, CPoint* out) {
  using Number = decltype(out->phi);
  out->phi = static_cast<Number>(p.phi);
  out->slope = static_cast<Number>(p.slope);
  out->density = static_cast<Number>(p.density);
  out->radial_density = static_cast<Number>(p.radialDensity);
  out->electrons_inside = static_cast<Number>(p.electronsInside);
}

template <typename CCell>
void CopyCell(const CellState& s, CCell* out) {
  using Number = decltype(out->z);
  using CEstimate = decltype(out->mu);
  out->z = static_cast<Number>(s.z);
  out->size = s.size == CellSize::kRadius ? TFION_CELL_BY_RADIUS : TFION_CELL_BY_DENSITY;
  out->molar_mass = static_cast<Number>(s.molarMass);
  out->density = static_cast<Number>(s.density);
  out->temperature_ev = static_cast<Number>(s.temperatureEv);
  out->temperature = static_cast<Number>(s.temperature);
  out->radius = static_cast<Number>(s.radius);
  out->length_scale = static_cast<Number>(s.lengthScale);
  out->x0 = static_cast<Number>(s.x0);
  out->mu = FromCellEstimate<CEstimate>(s.mu);
  out->zstar = FromCellEstimate<CEstimate>(s.zstar);
  out->zstar_more_fit = static_cast<Number>(s.zstarMoreFit);
  out->pressure = FromCellEstimate<CEstimate>(s.pressure);
  out->pressure_gpa = FromCellEstimate<CEstimate>(s.pressureGpa);
  out->kinetic_energy = static_cast<Number>(s.kineticEnergy);
  out->potential_energy = static_cast<Number>(s.potentialEnergy);
  out->energy = FromCellEstimate<CEstimate>(s.energy);
  out->free_energy = FromCellEstimate<CEstimate>(s.freeEnergy);
  out->entropy = FromCellEstimate<CEstimate>(s.entropy);
  out->electrons = FromCellEstimate<CEstimate>(s.electrons);
  out->largest_error = static_cast<Number>(s.relativeError);
  out->shots = s.shots;
}

}  // namespace tfion
