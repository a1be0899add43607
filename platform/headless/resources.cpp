#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"

namespace {

struct StoredResource {
  std::string type;
  std::string name;
  std::vector<std::uint8_t> bytes;
  plat::Resource view;
};

// Each resource lives until Reset, so a pointer FindResource gave stays valid
// even when a later AddResource shadows it.
std::vector<std::unique_ptr<StoredResource>> resources;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Resource types and names are matched without regard to case, as the
// desktop's resource loader does.
bool EqualIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0' || LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return b[i] == '\0';
}

}  // namespace

namespace headless {

namespace internal {
void ResetResources() { resources.clear(); }
}  // namespace internal

void AddResource(const std::string& type, const std::string& name, std::vector<std::uint8_t> bytes) {
  auto stored = std::make_unique<StoredResource>();
  stored->type = type;
  stored->name = name;
  stored->bytes = std::move(bytes);
  stored->view = {stored->type.c_str(), stored->name.c_str(), stored->bytes.data(), stored->bytes.size()};
  resources.push_back(std::move(stored));
}

}  // namespace headless

namespace plat {

// The newest of several resources with one name wins.
const Resource* FindResource(const char* type, const char* name) {
  if (type == nullptr || name == nullptr) return nullptr;
  for (auto it = resources.rbegin(); it != resources.rend(); ++it) {
    if (EqualIgnoringCase((*it)->type, type) && EqualIgnoringCase((*it)->name, name)) return &(*it)->view;
  }
  return nullptr;
}

}  // namespace plat
