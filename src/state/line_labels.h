// The line labels that mark the steps of the run; a failure report names the
// label of the failing step.
#pragma once

namespace tfion::label {

inline constexpr int kBanner = 10;
inline constexpr int kAskZ = 20;
inline constexpr int kAskN = 25;
inline constexpr int kConstants = 30;
inline constexpr int kClearMemory = 35;
inline constexpr int kAskNP = 100;
inline constexpr int kAllocate = 110;
inline constexpr int kLoopHead = 120;
inline constexpr int kGrid = 130;
inline constexpr int kBoundary = 150;
inline constexpr int kSweepHead = 160;
inline constexpr int kFirstGuess = 170;
inline constexpr int kC1 = 180;
inline constexpr int kC2 = 190;
inline constexpr int kC3 = 200;
inline constexpr int kNewValue = 210;
inline constexpr int kEqualityTest = 230;
inline constexpr int kNextGuess = 240;
inline constexpr int kNextPoint = 250;
inline constexpr int kOrigin = 270;
inline constexpr int kReport = 280;
inline constexpr int kSuggestion = 285;
inline constexpr int kAskX0 = 290;
inline constexpr int kMeanRadius = 300;
inline constexpr int kParticularValues = 350;
inline constexpr int kResultsFile = 400;
inline constexpr int kEnd = 600;

}  // namespace tfion::label
