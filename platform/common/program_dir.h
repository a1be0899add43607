#pragma once

#include <string>

namespace plat {

// The folder that holds the running program, with a trailing '/'. `exePath` is
// what the system says the program is ("" when it cannot say, as when the path
// is longer than the system's limit); then the program's own name `invokedAs`
// (argv[0]) is taken, a bare name looked up in `searchPath` (PATH) as the shell
// found it, links followed to the real file. Only when that names no file
// either is it the working folder, "./".
std::string ProgramDirFrom(const std::string& exePath, const std::string& invokedAs, const std::string& searchPath);

}  // namespace plat
