#pragma once
// The stepped fade shared by item pieces and their flashes: 0.025 less opacity every 0.05 s, removed on the
// step that goes below zero (the 41st, about 2 s after the first). Counted in whole steps so the last step
// does not depend on float rounding.
namespace FadeSteps {
inline constexpr float kStepSeconds = 0.05f;
inline constexpr int kStepsToClear = 40;  // opacity reaches exactly 0 here; one more step removes
// Opacity after `step` steps from 1.
inline float Alpha(int step) { return static_cast<float>(kStepsToClear - step) / kStepsToClear; }
}  // namespace FadeSteps
