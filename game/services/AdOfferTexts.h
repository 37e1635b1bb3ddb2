#pragma once

// What the rewarded-video offers say: the hub's screens and the battle's word a failure differently.
inline constexpr const char* kAdFailed = "Failed! Please try again later!";
inline constexpr const char* kAdFailedInBattle = "Failed, please try again later!";
inline constexpr const char* kGiftReceived = "The Gift has been received successfully!";
