// RunState: every quantity of one run, in the order the run introduces
// them, and the two grid arrays.
#pragma once

#include <string>

#include "core/grid_array.h"

namespace tfion {

struct RunState {
  float Z = 0;         // nuclear charge
  float N = 0;         // number of electrons, below Z once accepted
  float pi = 0;        // 3.141592 as a single, for the density factor
  float k = 0;         // length scale, r = k*x
  float xa = 0;        // boundary memory pair A: radius
  float fa = 0;        //   and the f(0) it gave
  float xb = 0;        // boundary memory pair B: radius
  float fb = 0;        //   and the f(0) it gave
  float NP = 0;        // number of grid intervals as typed (0 gives 500)
  GridArray x;         // grid coordinate, x[i] = i*h
  GridArray FI;        // screening function on the grid
  float x0 = 0;        // trial boundary radius; 0 at the loop head asks for one
  float h = 0;         // grid step x0/NP
  float h2over12 = 0;  // h^2/12
  float i = 0;         // the one loop counter of every counted loop
  float fGuess = 0;    // previous iterate of the point being solved
  float c1 = 0;        // Numerov coefficients of the point being solved
  float c2 = 0;
  float c3 = 0;
  float xs = 0;            // last suggested boundary radius; 0 until one is computed
  float xCur = 0;          // last " x0=" answer; later the x of a printed or asked point
  float r0 = 0;            // boundary radius in atomic units, k*x0
  float m = 0;             // electron count asked for
  float chargeSum = 0;     // running charge sum, then the electron count
  float chargeTarget = 0;  // running-sum value that corresponds to m electrons
  float mIndex = 0;        // grid index of the radius that holds m electrons
  float Ef = 0;            // energy term
  float r = 0;             // radius in atomic units of the point being printed
  float ix = 0;            // grid index of a requested point
  float rMean = 0;         // mean-radius sum, then the mean radius
  std::string answer;      // answer to the results-file question
  std::string fileName;    // name of the results file
  float rhoFactor = 0;     // density factor
  float rho = 0;           // density of the current table row
  float V = 0;             // potential of the current table row
};

}  // namespace tfion
