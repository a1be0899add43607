#include "platform/common/program_dir.h"

#include <unistd.h>

#include "platform/common/regular_file.h"

namespace plat {

namespace {

// Everything up to and including the last '/'; "" when there is none.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ReadLinkTarget(const std::string& path, std::string* target) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) return false;
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      *target = std::move(buffer);
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// A link on the PATH to the installed program must lead to the folder that
// holds its data, not to the link's own folder.
std::string FollowLinks(std::string path) {
  constexpr int MaxHops = 40;
  std::string target;
  for (int hop = 0; hop < MaxHops && ReadLinkTarget(path, &target); ++hop) {
    path = !target.empty() && target[0] == '/' ? target : FolderOf(path) + target;
  }
  return path;
}

std::string FindOnSearchPath(const std::string& name, const std::string& searchPath) {
  std::size_t start = 0;
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string::npos) end = searchPath.size();
    // An empty entry is the working folder, as the shell takes it.
    std::string folder = end > start ? searchPath.substr(start, end - start) : ".";
    const std::string candidate = folder + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0 && IsRegularFile(candidate)) return candidate;
    start = end + 1;
  }
  return "";
}

}  // namespace

std::string ProgramDirFrom(const std::string& exePath, const std::string& invokedAs, const std::string& searchPath) {
  std::string folder = FolderOf(exePath);
  if (!folder.empty()) return folder;
  std::string program = invokedAs;
  if (!program.empty() && program.find('/') == std::string::npos) program = FindOnSearchPath(program, searchPath);
  if (!program.empty()) {
    program = FollowLinks(program);
    folder = FolderOf(program);
    if (!folder.empty() && IsRegularFile(program)) return folder;
  }
  return "./";
}

}  // namespace plat
