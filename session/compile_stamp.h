// When the program was built, as the closing screen tells it.
#ifndef NINES_SESSION_COMPILE_STAMP_H_
#define NINES_SESSION_COMPILE_STAMP_H_

#include <string_view>

namespace nines::session {

// As the compiler spells it: "hh:mm:ss" and "Mmm dd yyyy" with the day
// padded by a blank.
struct CompileStamp {
  std::string_view time;
  std::string_view date;
};

}  // namespace nines::session

#endif  // NINES_SESSION_COMPILE_STAMP_H_
