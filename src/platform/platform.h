#pragma once
// Every platform service the game uses, as one bundle handed to the game at start.
#include "platform/ad_service.h"
#include "platform/announcer.h"
#include "platform/browser.h"
#include "platform/display.h"
#include "platform/key_value_store.h"
#include "platform/lifecycle.h"
#include "platform/locale.h"
#include "platform/network.h"
#include "platform/rating.h"
#include "platform/sound.h"
#include "platform/video_ads.h"

namespace sr {

// The services live as long as the game; a service that the platform does not offer is still
// present and says so through its offered().
struct Platform {
  Sound& sound;
  KeyValueStore& store;
  Browser& browser;
  Network& network;
  Lifecycle& lifecycle;
  Ads& ads;
  VideoAds& videoAds;
  Rating& rating;
  Display& display;
  Announcer& announcer;
  Locale& locale;
};

}  // namespace sr
