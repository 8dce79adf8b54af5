// The fit, printed by `scripts/fit_first_guess.py build/tfion` from ions solved by
// `tfion solve` at the Chebyshev nodes of three ranges: q <= 0.001 as a series in
// q^(lambda/3) down to q = 0, eight pieces in L over 0.001..0.999, and 1 - q <= 0.001 as
// a series in 1 - q up to q = 1. The sensitivity follows from the slope of the fit. The
// guess only decides how many shots an ion takes, never the accuracy of its solution.
#include "precise/first_guess.h"

#include <cmath>

namespace tfion {
namespace {

constexpr int kSmallQTerms = 14;
constexpr int kPieces = 8;
constexpr int kMiddleTerms = 16;
constexpr int kNearlyBareTerms = 6;

// lambda = (sqrt(73) - 7) / 2 and the small-q range 0 <= t <= 0.001^(lambda / 3).
constexpr long double kLambda = 7.72001872658765583936e-01L;
constexpr long double kSmallQEdge = 1.69043364255179451888e-01L;
// ln(0.999 / 0.001): the middle covers -kRange <= L <= kRange.
constexpr long double kRange = 6.90675477864855351855e+00L;
// The nearly bare range: 0 <= 1 - q <= kNearlyBareEdge.
constexpr long double kNearlyBareEdge = 1.00000000000000000000e-03L;
// ln x0 + ln(q) / 3 in t = q^(lambda / 3); between the nodes within 3.0e-19.
// clang-format off
constexpr long double kSmallQ[kSmallQTerms] = {
    2.24337534073353361098e+00L, -8.37587536325336811334e-02L, -1.66372012447755859248e-03L,
    -4.73053393781547088514e-05L, -1.56817106018104139804e-06L, -5.66312451805086740780e-08L,
    -2.15935261912187674836e-09L, -8.54497228396246215467e-11L, -3.47080857301901204261e-12L,
    -1.43488187821849809569e-13L, -5.99448864085974233492e-15L, -2.52154317996495165352e-16L,
    -1.06589768338611369026e-17L, -4.34182037520525551520e-19L,
};
// clang-format on
// ln x0 in L, piece by piece; between the nodes within 6.0e-16.
// clang-format off
constexpr long double kMiddle[kPieces][kMiddleTerms] = {
    {
        4.12359637618754525196e+00L, -3.40166315026691157584e-01L, -3.43359323329311156729e-03L,
        -1.66325251546391888385e-04L, -6.59222579243606599695e-06L, -1.98651072478987870455e-07L,
        -1.75620738217074281794e-09L, 3.56660407353260489581e-10L, 3.80042350753720041085e-11L,
        2.57390182241070876780e-12L, 1.34470001299247821028e-13L, 5.19661695634040316926e-15L,
        8.50955193660894732898e-17L, -8.73937411407379650437e-18L, -1.15134482168115722255e-18L,
        -1.26552713652478812752e-19L,
    },
    {
        3.40801976556377839807e+00L, -3.77696522577031065183e-01L, -6.18236026708566909972e-03L,
        -2.98463089814047913267e-04L, -8.93605685490430242438e-06L, 1.49005934983582472275e-07L,
        4.86911500565093205733e-08L, 4.39213392346498225621e-09L, 2.46904324422956298183e-10L,
        5.83409588582719747907e-12L, -6.07614463930781586028e-13L, -1.02201692110085480911e-13L,
        -8.79762051353218397283e-15L, -4.84280120335701975664e-16L, -8.60573931456373051728e-18L,
        1.72103644160861485590e-18L,
    },
    {
        2.59068278567521950392e+00L, -4.43004529689395274198e-01L, -1.01680756123828306222e-02L,
        -2.98268434722897856285e-04L, 1.93104054722015851470e-05L, 3.32114094736308377196e-06L,
        1.83747055837423577767e-07L, -6.80978114082413998725e-09L, -2.29113023189144852869e-09L,
        -2.00932763011696663035e-10L, -2.49257517531055034563e-12L, 1.60287735539305299378e-12L,
        2.19017433552653787313e-13L, 1.11566594400988856010e-14L, -8.06797573922804536951e-16L,
        -2.14357875470417593727e-16L,
    },
    {
        1.61934231873380308787e+00L, -5.27924510826508877798e-01L, -9.57256569884150941221e-03L,
        5.23091488909316295494e-04L, 6.03092366813495863803e-05L, -4.07474035495923287898e-06L,
        -8.31722513947129666427e-07L, 1.83512090518826516029e-08L, 1.21490161827967287765e-08L,
        3.51975010303411053917e-10L, -1.58551430869761066608e-10L, -1.40239439606220269092e-11L,
        1.61297426430040220909e-12L, 3.10048322345302732999e-13L, -6.89383466835139196808e-15L,
        -5.37375189502806416364e-15L,
    },
    {
        5.11820136042827218316e-01L, -5.72969555363545748726e-01L, -1.86698085538248921430e-03L,
        4.49083603110231977682e-04L, -5.00892333892400820214e-05L, 4.36919999263906600786e-07L,
        6.12109904953637002986e-07L, -5.94248081478039524972e-08L, -3.97421496663097214373e-09L,
        1.18944990866344537471e-09L, -3.02308060332131689771e-11L, -1.59357446871336350284e-11L,
        1.63066356211242279819e-12L, 1.30706254578523488719e-13L, -3.49638371253964758221e-14L,
        4.67325610463588845547e-16L,
    },
    {
        -6.39543576914479798063e-01L, -5.76799204496262878353e-01L, 1.43848384039105665997e-04L,
        8.59782228644718622060e-06L, -6.01121176420719385522e-06L, 1.14744810310057741121e-06L,
        -1.30632977517710524915e-07L, 8.16425251194834563299e-09L, 1.61877483089653233354e-10L,
        -1.07406038767495865112e-10L, 1.31713435421280047666e-11L, -6.78726108139157900231e-13L,
        -4.57151546910682076929e-14L, 1.32327438520008280523e-14L, -1.28810565172950966139e-15L,
        3.39258002094081204251e-17L,
    },
    {
        -1.79215357575875581232e+00L, -5.75886693519396002224e-01L, 6.32827846065524784396e-05L,
        -7.71083761336270835427e-06L, 5.66476397683791305778e-07L, -6.81198727458223137111e-09L,
        -5.02368595094960087707e-09L, 9.06967351551954716863e-10L, -1.01556232247499756561e-10L,
        8.40201917190329582933e-12L, -4.95417606561442780557e-13L, 1.27711192599354461278e-14L,
        1.47005655235590559587e-15L, -2.76014415835314679868e-16L, 2.69577293485931248471e-17L,
        -1.91797866349364920379e-18L,
    },
    {
        -2.94362310137163878174e+00L, -5.75624297164242264747e-01L, 1.27095293424420793101e-05L,
        -1.75892365749616130946e-06L, 1.79194637444850264957e-07L, -1.38775926837933282388e-08L,
        7.83798331104896533401e-10L, -2.29876497673459227822e-11L, -1.38202301900906063931e-12L,
        3.04902943936133923432e-13L, -3.22727072964241953816e-14L, 2.60388090449897725556e-15L,
        -1.73349529213934543070e-16L, 9.53731404864105528964e-18L, -5.26833556357715187565e-19L,
        5.58216438819841712998e-20L,
    },
};
// clang-format on
// ln x0 - (2/3) ln(1 - q) in 1 - q; between the nodes within 3.0e-19.
// clang-format off
constexpr long double kNearlyBare[kNearlyBareTerms] = {
    1.08558652672358097122e+00L, 3.47339931366669407724e-04L, 3.74738668798870604101e-08L,
    5.82818769950718980573e-12L, 1.04841818101669714772e-15L, 2.24221654873257963733e-19L,
};
// clang-format on

// sum c_k T_k(y) for k < terms, by Clenshaw's recurrence.
long double ChebyshevSum(const long double* c, int terms, long double y) {
  long double b1 = 0.0L, b2 = 0.0L;
  for (int k = terms - 1; k >= 1; --k) {
    const long double b0 = 2.0L * y * b1 - b2 + c[k];
    b2 = b1;
    b1 = b0;
  }
  return y * b1 - b2 + c[0];
}

// d/dy of the same sum: sum k c_k U_(k-1)(y), by the same recurrence.
long double ChebyshevSlope(const long double* c, int terms, long double y) {
  long double b1 = 0.0L, b2 = 0.0L;
  for (int k = terms - 1; k >= 1; --k) {
    const long double b0 = 2.0L * y * b1 - b2 + static_cast<long double>(k) * c[k];
    b2 = b1;
    b1 = b0;
  }
  return b1;
}

// Where q falls, and the fitted function's abscissa y in -1..1 there.
enum class Range { kSmallQRange, kMiddleRange, kNearlyBareRange };
struct Place {
  Range range = Range::kMiddleRange;
  int piece = 0;  // of the middle
  long double y = 0.0L;
  long double scale = 0.0L;  // d y / d(the range's variable)
  long double t = 0.0L;      // q^(lambda/3), in the small-q range
};

Place Locate(long double q, long double oneMinusQ) {
  Place place;
  const long double logit = std::log(q) - std::log(oneMinusQ);
  if (logit < -kRange) {
    place.range = Range::kSmallQRange;
    place.t = std::exp(kLambda / 3.0L * std::log(q));
    place.scale = 2.0L / kSmallQEdge;
    place.y = place.scale * place.t - 1.0L;
  } else if (logit > kRange) {
    place.range = Range::kNearlyBareRange;
    place.scale = 2.0L / kNearlyBareEdge;
    place.y = place.scale * oneMinusQ - 1.0L;
  } else {
    const long double width = 2.0L * kRange / kPieces;
    int piece = static_cast<int>(std::floor((logit + kRange) / width));
    if (piece < 0) piece = 0;
    if (piece >= kPieces) piece = kPieces - 1;
    place.piece = piece;
    place.scale = 2.0L / width;
    place.y = place.scale * (logit + kRange - width * static_cast<long double>(piece)) - 1.0L;
  }
  return place;
}

}  // namespace

long double FirstGuessLogX0(long double q, long double oneMinusQ) {
  const Place place = Locate(q, oneMinusQ);
  switch (place.range) {
    case Range::kSmallQRange:
      return ChebyshevSum(kSmallQ, kSmallQTerms, place.y) - std::log(q) / 3.0L;
    case Range::kNearlyBareRange:
      return ChebyshevSum(kNearlyBare, kNearlyBareTerms, place.y) +
             (2.0L / 3.0L) * std::log(oneMinusQ);
    case Range::kMiddleRange:
      break;
  }
  return ChebyshevSum(kMiddle[place.piece], kMiddleTerms, place.y);
}

// Along the ions, psi(0) of a trial x0 at fixed q is x0^-3 P(q x0^3) for one
// function P (the equation keeps its form under x -> x / c, phi -> c^3 phi),
// so d ln psi(0) / d ln x0 = -3 / ((1 - q) (1 + 3 D)) with D = d ln x0 / d ln q
// of the solutions: the slope of the fit. Each range writes 1 + 3 D without
// the cancellation at its end.
long double FirstGuessSensitivity(long double q, long double oneMinusQ) {
  const Place place = Locate(q, oneMinusQ);
  switch (place.range) {
    case Range::kSmallQRange: {
      // ln x0 = h(t) - ln(q) / 3: 1 + 3 D = lambda t h'(t).
      const long double slope = place.scale * ChebyshevSlope(kSmallQ, kSmallQTerms, place.y);
      return -3.0L / (oneMinusQ * kLambda * place.t * slope);
    }
    case Range::kNearlyBareRange: {
      // ln x0 = h(s) + (2/3) ln s with s = 1 - q.
      const long double slope =
          place.scale * ChebyshevSlope(kNearlyBare, kNearlyBareTerms, place.y);
      return 3.0L / (2.0L * q + 3.0L * q * oneMinusQ * slope - oneMinusQ);
    }
    case Range::kMiddleRange:
      break;
  }
  // ln x0 = g(L), d L / d ln q = 1 / (1 - q).
  const long double slope =
      place.scale * ChebyshevSlope(kMiddle[place.piece], kMiddleTerms, place.y);
  return -3.0L / (oneMinusQ + 3.0L * slope);
}

}  // namespace tfion
