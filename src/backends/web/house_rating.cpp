/*
 * Supplies the rating prompt with the page's time and sends its five texts to SrHouseAds in one
 * call.
 */
#include "backends/web/house_rating.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

// UTF8ToString makes JavaScript strings during the call, so the pointers need not stay valid once
// it returns.
EM_JS(void, sr_js_show_rating,
      (const char* title, const char* message, const char* rate, const char* later,
       const char* never),
      {
        SrHouseAds.showRating({
          title : UTF8ToString(title),
          message : UTF8ToString(message),
          rate : UTF8ToString(rate),
          later : UTF8ToString(later),
          never : UTF8ToString(never)
        });
      });

namespace sr::web {

// The page's time is a double, rounded to the nearest whole number: 1000.6 gives 1001.
long long pageClockMs() { return std::llround(emscripten_date_now()); }

void showRatingDialog(const RatingPrompt& prompt) {
  sr_js_show_rating(prompt.title.c_str(), prompt.message.c_str(), prompt.rateButton.c_str(),
                    prompt.laterButton.c_str(), prompt.neverButton.c_str());
}

}  // namespace sr::web
