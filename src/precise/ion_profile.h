// The solution of one ion as a function: phi(x), phi'(x) and the electrons
// inside a reduced radius, anywhere in 0 <= x (phi is 0 beyond x0 for an
// ion). It keeps the Taylor steps and the series the solver used, so each
// value has the solver's own accuracy.
#pragma once

#include <vector>

#include "precise/boundary_series.h"
#include "precise/inward_shot.h"
#include "precise/neutral_series.h"

namespace tfion {

class IonProfile {
 public:
  IonProfile() = default;
  // An ion: the boundary series and the steps of its accepted shot.
  IonProfile(long double z, const BoundarySeries& boundary, long double reach,
             std::vector<ProfileSegment> segments);
  // The neutral atom: phi(x) = beta^3 g(beta x), where g is the solution
  // built from the large-x series with F = 1, integrated inwards from X.
  IonProfile(long double z, long double beta, const NeutralSeries& tail,
             std::vector<ProfileSegment> segments);

  bool Neutral() const { return neutral_; }
  long double X0() const;  // infinity for the neutral atom

  long double Phi(long double x) const;
  long double Slope(long double x) const;            // phi'(x)
  long double ElectronsInside(long double x) const;  // Z times the count integral up to x

  // The pieces of the solution, for integrals over it (square_integral.h):
  // the steps, outermost first, in the profile's own variable (beta x when
  // neutral); the boundary series of an ion with the u where it hands over
  // to the steps; the large-x series of the neutral atom.
  const std::vector<ProfileSegment>& Segments() const { return segments_; }
  const BoundarySeries& Boundary() const { return boundary_; }
  long double Reach() const { return reach_; }
  const NeutralSeries& Tail() const { return tail_; }
  long double Beta() const { return beta_; }  // 1 for an ion

 private:
  struct Values {
    long double phi, slope, outerCount;
  };
  Values At(long double x) const;  // in the profile's own variable (scaled when neutral)
  Values FromSegments(long double t) const;

  bool neutral_ = false;
  long double z_ = 0.0L;
  long double a_ = 0.0L;      // q / x0
  long double beta_ = 1.0L;   // neutral atom: x -> beta x
  long double reach_ = 0.0L;  // u where the boundary series hands over to the steps
  long double totalCount_ = 0.0L;
  BoundarySeries boundary_{};
  NeutralSeries tail_{};
  std::vector<ProfileSegment> segments_;  // outermost first
};

}  // namespace tfion
