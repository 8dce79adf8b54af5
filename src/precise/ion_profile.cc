// Evaluation of a solved ion: near x0 from the boundary series in
// u = sqrt(x0 - x), further in from the Taylor step that covers t = sqrt(x),
// and for the neutral atom beyond the start of the steps from the large-x
// series, all in the scaled variable beta x.
#include "precise/ion_profile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "precise/series_power.h"

namespace tfion {

IonProfile::IonProfile(long double z, const BoundarySeries& boundary, long double reach,
                       std::vector<ProfileSegment> segments)
    : z_(z),
      a_(boundary.a),
      reach_(reach * std::sqrt(boundary.x0)),
      boundary_(boundary),
      segments_(std::move(segments)) {
  totalCount_ = segments_.empty() ? 0.0L : At(0.0L).outerCount;
}

IonProfile::IonProfile(long double z, long double beta, const NeutralSeries& tail,
                       std::vector<ProfileSegment> segments)
    : neutral_(true), z_(z), beta_(beta), tail_(tail), segments_(std::move(segments)) {
  totalCount_ = segments_.empty() ? 0.0L : At(0.0L).outerCount;
}

long double IonProfile::X0() const { return neutral_ ? HUGE_VALL : boundary_.x0; }

IonProfile::Values IonProfile::FromSegments(long double t) const {
  // Segments run inwards: the first whose end (start.t + h) is at or below t.
  auto it = std::lower_bound(
      segments_.begin(), segments_.end(), t,
      [](const ProfileSegment& s, long double value) { return s.start.t + s.h > value; });
  if (it == segments_.end()) it = segments_.end() - 1;
  const TaylorSeries& series = it->series;
  const long double h = t - it->start.t;
  const int last = series.order + 1;
  Values v;
  const long double psi = Polynomial(series.psi, last, h);
  const long double slope = Polynomial(series.slope, last, h);
  // phi = psi + a (x0 - t^2), with x0 - t^2 from the segment's own s.
  const long double s = it->start.s - h * (2.0L * it->start.t + h);
  v.phi = psi + a_ * s;
  v.slope = slope - a_;
  v.outerCount = Polynomial(series.count, last, h);
  return v;
}

IonProfile::Values IonProfile::At(long double x) const {
  Values v{0.0L, 0.0L, 0.0L};
  if (neutral_) {
    const long double start = segments_.empty() ? 0.0L : segments_.front().start.t;
    if (std::sqrt(x) >= start) {
      const InwardPoint p = NeutralPoint(tail_, x);
      return {p.psi, p.slope, p.count};
    }
    return FromSegments(std::sqrt(x));
  }
  const long double x0 = boundary_.x0;
  if (x > x0) return v;
  const long double u = std::sqrt(x0 - x);
  if (u <= reach_) {
    const InwardPoint p = BoundaryPoint(boundary_, u);
    return {p.psi + a_ * u * u, p.slope - a_, p.count};
  }
  return FromSegments(std::sqrt(x));
}

long double IonProfile::Phi(long double x) const {
  if (!neutral_) return At(x).phi;
  const long double b3 = beta_ * beta_ * beta_;
  return b3 * At(beta_ * x).phi;
}

long double IonProfile::Slope(long double x) const {
  if (!neutral_) return At(x).slope;
  const long double b2 = beta_ * beta_;
  return b2 * b2 * At(beta_ * x).slope;
}

long double IonProfile::ElectronsInside(long double x) const {
  const long double scaled = neutral_ ? beta_ * x : x;
  const long double inner = totalCount_ - At(scaled).outerCount;
  // The neutral atom's count integral scales by beta^3 = 1 / g(0); that of an
  // ion is already in the solution's own variable.
  const long double scale = neutral_ ? beta_ * beta_ * beta_ : 1.0L;
  return z_ * scale * inner;
}

}  // namespace tfion
