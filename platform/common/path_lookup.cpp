#include "platform/common/path_lookup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>

namespace plat {

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// Among several entries that differ only in case, the byte-wise smallest is
// taken, so the answer does not depend on the order readdir happens to return.
bool FindEntryIgnoringCase(const std::string& folder, const std::string& name, std::string* found) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return false;
  bool any = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, name.c_str()) != 0) continue;
    if (!any || std::strcmp(entry->d_name, found->c_str()) < 0) *found = entry->d_name;
    any = true;
  }
  ::closedir(dir);
  return any;
}

}  // namespace

std::string ResolveCaseInsensitive(const std::string& path) {
  if (path.empty()) return "";
  if (Exists(path)) return path;

  std::string resolved;
  std::size_t start = 0;
  if (path[0] == '/') {
    resolved = "/";
    start = 1;
  }
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(start, end - start);
    const bool last = end == path.size();
    // Empty components (doubled or trailing slashes) pass through untouched.
    if (!component.empty()) {
      std::string candidate = resolved + component;
      if (!Exists(candidate)) {
        std::string entry;
        if (!FindEntryIgnoringCase(resolved, component, &entry)) return "";
        candidate = resolved + entry;
      }
      resolved = std::move(candidate);
    }
    if (last) break;
    resolved += '/';
    start = end + 1;
  }
  return resolved;
}

}  // namespace plat
