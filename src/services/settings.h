#pragma once
// The services' settings, fixed at build time: the identifiers the game gives the advertising,
// video and rating services, and the web pages it opens. The pages are addresses relative to
// the game's own page: the web build serves them beside it (docs/architecture.md, "Pages
// beside the game").
namespace sr::services {

// Banner and interstitial advertising.
inline constexpr const char* kBannerUnitId = "sevenrooms-banner-bottom";
inline constexpr const char* kInterstitialUnitId = "sevenrooms-interstitial";

// Video advertising: the app at the service and the one zone videos come from.
inline constexpr const char* kVideoAppId = "sevenrooms-video-app";
inline constexpr const char* kVideoZoneId = "sevenrooms-hint-zone";

// The walkthrough page, opened after the hint video or in its place.
inline constexpr const char* my_VIDEO_ID = "walkthrough/";

// The app at the rating service, the page where a player rates the game (opened by the rate
// buttons through the rating service), and the privacy page.
inline constexpr const char* kRatingAppId = "sevenrooms";
inline constexpr const char* kRatingPageUrl = "pages/rate.html";
inline constexpr const char* kPrivacyPageUrl = "pages/privacy.html";

}  // namespace sr::services
