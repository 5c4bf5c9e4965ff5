// Platform calls, one section each for POSIX systems and for Windows; the
// line editor's are in platform_libedit.cc.
#include "console/platform.h"

#if defined(_WIN32)
#include <time.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace nines::console::platform {

#if defined(_WIN32)

std::tm localTime(std::time_t seconds) {
  std::tm local{};
  localtime_s(&local, &seconds);
  return local;
}

// The C runtime marks descriptors 0 to 2 as open at start-up even when no
// handle stands behind one, so a file opened later never takes their numbers.
ClosedStandardStreams holdStandardDescriptors() { return {}; }

// (An empty variable reads as one that is not set.)
std::optional<std::string> environmentVariable(std::string_view name) {
  const std::string key(name);
  const DWORD size = GetEnvironmentVariableA(key.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::string value(size, '\0');
  value.resize(GetEnvironmentVariableA(key.c_str(), value.data(), size));
  return value;
}

// The display language's name, such as "it-IT".
std::string systemLanguage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID id = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (LCIDToLocaleName(id, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
  std::string ascii;
  for (const wchar_t* c = name; *c != L'\0'; ++c) ascii += static_cast<char>(*c < 128 ? *c : '?');
  return ascii;
}

void useUtf8Console() {
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
}

#else

std::tm localTime(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

ClosedStandardStreams holdStandardDescriptors() {
  bool closed[3] = {};
  for (int fd = 0; fd < 3; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      closed[fd] = true;
      // open() takes the lowest free descriptor: this one.
      open("/dev/null", O_RDWR);
    }
  }
  return {closed[0], closed[1]};
}

std::optional<std::string> environmentVariable(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return value;
}

std::string systemLanguage() { return {}; }

void useUtf8Console() {}

#endif

#if !defined(NINES_LIBEDIT)
// Built without libedit (always so on Windows): see platform_libedit.cc.
std::unique_ptr<LineEditor> terminalLineEditor() { return nullptr; }
#endif

}  // namespace nines::console::platform
