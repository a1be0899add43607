#include "platform/faults.h"

namespace plat {

// Only the headless backend injects failures.
bool ShouldFail(Fault) { return false; }

}  // namespace plat
