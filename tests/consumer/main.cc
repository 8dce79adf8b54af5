// A small program that uses the installed tfion library and nothing else of
// it: solves Fe with 20 electrons (Z = 26, N = 20), evaluates phi at a few
// points and checks the numbers against an independent solution and the
// relations that hold exactly. Prints the checked values (x0 also in hex, so
// builds against the static and the shared library can be compared) and
// exits 1 on any failed check. The argument is the version it expects.
#include <cmath>
#include <cstdio>
#include <cstring>

#include <tfion/tfion.h>

// The static library's users get the export mark empty from the package
// itself; the shared library's keep it.
#if defined(TFION_CONSUMER_STATIC) != defined(TFION_STATIC_DEFINE)
#error "tfion::tfion_static, and it alone, must define TFION_STATIC_DEFINE"
#endif

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::printf("FAILED: %s\n", what);
    ++failures;
  }
}

bool Near(long double value, long double expected, long double relative) {
  return std::fabs(value - expected) <= relative * std::fabs(expected);
}

}  // namespace

int main(int argc, char** argv) {
  const char* expectedVersion = argc > 1 ? argv[1] : TFION_VERSION_STRING;
  std::printf("tfion %s\n", tfion::Version());
  Check(std::strcmp(tfion::Version(), expectedVersion) == 0, "the library's version");
  Check(std::strcmp(TFION_VERSION_STRING, expectedVersion) == 0, "the header's version");

  const tfion::IonResult fe = tfion::Solve(26, 20);
  if (fe.status != tfion::Status::kOk) {
    std::printf("FAILED: Fe Z 26 N 20: %s: %s\n", tfion::StatusName(fe.status), fe.reason.c_str());
    return 1;
  }
  const tfion::Quantities& q = fe.quantities;
  const tfion::Profile& phi = fe.profile;
  std::printf("x0 %.19Lg (%La) +- %.2Lg relative\n", q.x0.value, q.x0.value, q.x0.error);
  std::printf("-phi'(0) %.19Lg +- %.2Lg relative\n", q.minusPhiPrime0.value,
              q.minusPhiPrime0.error);

  // An independent solution of the same ion (q = 3/13): shooting outwards
  // from the nucleus with mpmath's Taylor integrator at 32 digits.
  Check(Near(q.x0.value, 6.263350908790336258847944L, 1e-17L), "x0");
  Check(Near(q.minusPhiPrime0.value, 1.589184115803735855716652L, 1e-17L), "-phi'(0)");
  Check(q.x0.error > 0 && q.x0.error < 1e-16L, "the error estimate of x0");
  const struct {
    long double x, phi;
  } points[] = {{0.5L, 0.6063570932426202717986358L},
                {1.0L, 0.4224946784890982900052302L},
                {2.0L, 0.2385143354556914143510311L},
                {4.0L, 0.08993007113323621501056869L}};
  long double xs[4], values[4];
  for (int i = 0; i < 4; ++i) {
    const long double value = phi.Phi(points[i].x);
    std::printf("phi(%Lg) %.19Lg\n", points[i].x, value);
    Check(Near(value, points[i].phi, 1e-17L), "phi at a point");
    xs[i] = points[i].x;
  }
  const tfion::ArrayOutcome array = phi.Evaluate(tfion::ProfileField::kPhi, xs, values, 4);
  Check(array.status == tfion::Status::kOk, "phi over an array");
  for (int i = 0; i < 4; ++i) Check(values[i] == phi.Phi(xs[i]), "the array as single points");

  // What holds exactly: phi(0) = 1 and phi(x0) = 0, N electrons inside x0,
  // the slope at the nucleus is the quantity, nothing beyond x0.
  const long double x0 = phi.X0();
  Check(x0 == q.x0.value, "the profile's x0");
  Check(Near(phi.Phi(0), 1.0L, 1e-16L), "phi(0) = 1");
  Check(phi.Phi(x0) == 0, "phi(x0) = 0");
  Check(Near(phi.ElectronsInside(x0), 20.0L, 1e-16L), "20 electrons inside x0");
  Check(Near(-phi.Slope(0), q.minusPhiPrime0.value, 1e-16L), "-phi'(0) from the profile");
  Check(phi.Phi(2 * x0) == 0 && phi.Density(2 * x0) == 0, "nothing beyond x0");

  // Bad input is a status and a reason.
  const tfion::IonResult bad = tfion::Solve(26, 27);
  Check(bad.status == tfion::Status::kBadInput && !bad.reason.empty(), "N above Z refused");
  const tfion::ProfilePoint negative = phi.At(-1);
  Check(negative.status == tfion::Status::kBadInput && std::isnan(negative.phi),
        "a negative x refused");

  if (failures == 0) std::printf("all checks passed\n");
  return failures == 0 ? 0 : 1;
}
