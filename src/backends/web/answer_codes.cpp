/*
 * Finds the number of an enum value by its qualified name in a table built at compile time. The
 * numbers come from the enums themselves, so renumbering one needs no edit here.
 */
#include "backends/web/answer_codes.h"

#include <array>
#include <utility>

#include "platform/ad_flow.h"
#include "platform/rating.h"
#include "platform/video_ad_flow.h"

namespace sr::web {

namespace {

template <class E>
constexpr std::pair<std::string_view, int> code(std::string_view name, E value) {
  return {name, static_cast<int>(value)};
}

// The names are typed by hand: an enumerator without a line here gives -1.
constexpr std::array kCodes{
    code("AdAnswer.Received", AdAnswer::Received),
    code("AdAnswer.Failed", AdAnswer::Failed),
    code("AdAnswer.Presented", AdAnswer::Presented),
    code("AdAnswer.Dismissed", AdAnswer::Dismissed),
    code("VideoAnswer.Filled", VideoAnswer::Filled),
    code("VideoAnswer.NotFilled", VideoAnswer::NotFilled),
    code("VideoAnswer.Opened", VideoAnswer::Opened),
    code("VideoAnswer.Closed", VideoAnswer::Closed),
    code("RatingAnswer.Rate", RatingAnswer::Rate),
    code("RatingAnswer.Later", RatingAnswer::Later),
    code("RatingAnswer.Never", RatingAnswer::Never),
};

}  // namespace

int answerCode(std::string_view qualified) {
  // The match is exact, prefix and case included: "AdAnswer.Dismissed" is found, "Dismissed" gives
  // -1.
  for (const auto& [name, value] : kCodes) {
    if (name == qualified) return value;
  }
  return -1;
}

}  // namespace sr::web
