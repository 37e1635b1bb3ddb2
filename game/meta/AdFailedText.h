#pragma once

// What every rewarded-video offer says when no video could be shown.
inline constexpr const char* kAdFailed = "Failed! Please try again later!";
