#pragma once
// The services' settings, fixed at build time: the identifiers the game gives the advertising,
// video and rating services, and the web pages it opens.
namespace sr::services {

// Banner and interstitial advertising.
inline constexpr const char* kBannerUnitId = "sevenrooms-banner-bottom";
inline constexpr const char* kInterstitialUnitId = "sevenrooms-interstitial";

// Video advertising: the app at the service and the one zone videos come from.
inline constexpr const char* kVideoAppId = "sevenrooms-video-app";
inline constexpr const char* kVideoZoneId = "sevenrooms-hint-zone";

// The walkthrough page, opened after the hint video or in its place.
inline constexpr const char* my_VIDEO_ID = "https://sevenrooms.example/walkthrough";

// The app at the rating service, and the privacy page.
inline constexpr const char* kRatingAppId = "example.sevenrooms";
inline constexpr const char* kPrivacyPageUrl = "https://sevenrooms.example/privacy";

}  // namespace sr::services
