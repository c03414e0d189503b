#pragma once

#include <array>

// Values shared by all three games.
namespace zelvo::constants {

inline constexpr std::array<int, 8> kSetCounts = { 50, 100, 250, 500, 1000, 2500, 5000, 10000 };
inline constexpr int kDefaultSetCounter = 49; // counters hold the chosen count minus one
inline constexpr int kPastFiveMinHits = 5;
inline constexpr int kPastFiveMaxHits = 7;
inline constexpr int kGapLimit = 6;
inline constexpr int kAttemptsPerDraw = 1000;
inline constexpr int kJumpChoiceMinRows = 49; // more rows than this offer Jump & Choice
inline constexpr std::array<int, 4> kJumpChoiceCounts = { 5, 10, 25, 50 };
inline constexpr int kDefaultJumpChoiceCounter = 4;
inline constexpr int kJumpSmallestLast = 20; // "最小" offers the targets 1 .. 20
inline constexpr int kJumpDraws = 74999; // draws of one jump search at most; the next count gives up
inline constexpr int kDuplicateDraws = 5000; // duplicates of one set that end a Jump & Choice run
inline constexpr int kShiftTries = 100000; // failed tries after which a shifted copy gives up
inline constexpr const char* kResultsHost = "www.mizuhobank.co.jp";
// The chosen-list window's banner and its small "2" button open these shop pages.
inline constexpr const char* kBannerPage = "https://zelvo.example.com/shop/";
inline constexpr const char* kSecondBannerPage = "https://zelvo.example.com/shop2/";

} // namespace zelvo::constants
