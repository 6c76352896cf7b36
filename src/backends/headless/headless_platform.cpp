/*
 * Builds the fakes and bundles them into platform_. Members are initialised in declaration order,
 * so answers_ and network_ exist before the services given them, and platform_ comes last.
 */
#include "backends/headless/headless_platform.h"

namespace sr {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options, KeyValueStore& store)
    : network_(options.networkOn),
      lifecycle_(options.architecture),
      ads_(answers_, options.servicesOffered),
      videoAds_(answers_, options.servicesOffered),
      rating_(answers_, network_, options.servicesOffered),
      locale_(options.deviceLanguages),
      platform_{sound_,    store,   browser_, network_,   lifecycle_, ads_,
                videoAds_, rating_, display_, announcer_, locale_} {}

}  // namespace sr
