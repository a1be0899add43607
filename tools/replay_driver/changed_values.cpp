/*
 * Diffs two value listings by location: the stored lines are indexed by their location text, each
 * line of the run now is looked up there, and stored lines that no line now matched are printed
 * last, with '-' as their new value.
 */
#include "tools/replay_driver/changed_values.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A line of values: where the value lives (area, name, index and field) and the value.
struct Value {
  std::string_view where;
  std::string_view value;
};

// Each line splits at its last space, so 'Weapons PlayerShotPoolB 4 y 7' gives location 'Weapons
// PlayerShotPoolB 4 y' and value '7'. A line without a space is dropped, and the views point into
// text.
std::vector<Value> Values(std::string_view text) {
  std::vector<Value> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t split = line.rfind(' ');
    if (split != std::string_view::npos) values.push_back({line.substr(0, split), line.substr(split + 1)});
  }
  return values;
}

}  // namespace

int PrintChangedValues(std::string_view stored, std::string_view now, std::FILE* out) {
  const std::vector<Value> before = Values(stored);
  std::unordered_map<std::string_view, std::size_t> storedAt;
  // emplace keeps a repeated location's first line, so later copies are never matched and print as
  // removed.
  for (std::size_t i = 0; i < before.size(); ++i) storedAt.emplace(before[i].where, i);
  std::vector<bool> matched(before.size(), false);
  int changed = 0;
  auto print = [&](std::string_view where, std::string_view was, std::string_view is) {
    std::fprintf(out, "%.*s %.*s %.*s\n", static_cast<int>(where.size()), where.data(), static_cast<int>(was.size()),
                 was.data(), static_cast<int>(is.size()), is.data());
    ++changed;
  };
  for (const Value& value : Values(now)) {
    const auto found = storedAt.find(value.where);
    if (found == storedAt.end()) {
      print(value.where, "-", value.value);
      continue;
    }
    matched[found->second] = true;
    if (before[found->second].value != value.value) print(value.where, before[found->second].value, value.value);
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!matched[i]) print(before[i].where, before[i].value, "-");
  }
  return changed;
}
