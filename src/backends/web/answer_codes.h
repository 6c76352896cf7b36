#pragma once
// The numbers by which the page's house services answer the engine (ad, video and rating
// answers), named as the page names them, so the page can check that both number them alike.
#include <string_view>

namespace sr::web {

// The engine's number of "Enum.Value" (e.g. "AdAnswer.Dismissed"), or -1 for a name it does
// not know.
int answerCode(std::string_view qualified);

}  // namespace sr::web
