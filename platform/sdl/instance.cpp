#include <SDL.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/instance.h"
#include "platform/sdl/sdl_backend.h"

namespace {

int listener = -1;

// An abstract socket (its name starts with a NUL byte) lives as long as the
// process that bound it, even one killed outright, and never leaves a file
// behind. The name carries the user id: one running copy per user.
socklen_t AddressFor(const char* lockName, sockaddr_un* address) {
  std::memset(address, 0, sizeof(*address));
  address->sun_family = AF_UNIX;
  std::string name = "quoltvirn/" + std::to_string(::getuid()) + "/" + (lockName ? lockName : "");
  const std::size_t room = sizeof(address->sun_path) - 1;
  if (name.size() > room) {
    // Too long for the address: keep the start and make the rest a hash of
    // the whole, so different long names still differ.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    char tail[17];
    std::snprintf(tail, sizeof(tail), "%016llx", static_cast<unsigned long long>(hash));
    name.resize(room - 16);
    name += tail;
  }
  std::memcpy(address->sun_path + 1, name.data(), name.size());
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

}  // namespace

namespace sdlb {

void AnswerInstancePings() {
  if (listener < 0) return;
  bool pinged = false;
  for (;;) {
    const int peer = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (peer < 0) break;
    // Being reached at all is the request; what was sent is not needed.
    ::close(peer);
    pinged = true;
  }
  if (!pinged) return;
  if (SDL_Window* window = MainWindow()) {
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
  }
}

}  // namespace sdlb

namespace plat {

InstanceLock AcquireInstanceLock(const char* name) {
  if (listener >= 0) return InstanceLock::Acquired;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return InstanceLock::Failed;
  sockaddr_un address;
  const socklen_t length = AddressFor(name, &address);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    const int error = errno;
    ::close(fd);
    return error == EADDRINUSE ? InstanceLock::AlreadyHeld : InstanceLock::Failed;
  }
  if (::listen(fd, 8) != 0) {
    ::close(fd);
    return InstanceLock::Failed;
  }
  listener = fd;
  return InstanceLock::Acquired;
}

void RaiseRunningInstance(const char* name) {
  // Never blocks: a holder too busy to take the call is simply not raised.
  // The line on stderr is all a second copy shows, and its user may be
  // looking at another display than the one the first copy's window is on.
  bool pinged = false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd >= 0) {
    sockaddr_un address;
    const socklen_t length = AddressFor(name, &address);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
      const char ping = 'R';
      pinged = ::send(fd, &ping, 1, MSG_NOSIGNAL) == 1;
    }
    ::close(fd);
  }
  std::fputs(pinged ? "quoltvirn is already running; its window was brought forward\n"
                    : "quoltvirn is already running; its window could not be reached\n",
             stderr);
}

void ReleaseInstanceLock() {
  if (listener < 0) return;
  ::close(listener);
  listener = -1;
}

}  // namespace plat
