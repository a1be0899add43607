#pragma once

#include <filesystem>

// A program folder of its own holding the game's data (the data beside the
// test program) as links to the real files, so that a test can put something
// else in place of any one of them (remove the link, make the file) and leave
// the build's data alone. The folder's previous contents go first.
inline void MakeLinkedDataFolder(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const fs::path data = fs::read_symlink("/proc/self/exe").parent_path();
  fs::remove_all(dir);
  for (const char* folder : {"IMAGE", "SOUND", "MIDI"}) {
    fs::create_directories(dir / folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(data / folder)) {
      fs::create_symlink(entry.path(), dir / folder / entry.path().filename());
    }
  }
}
