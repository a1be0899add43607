#pragma once

// One running copy per user: the first instance holds a named lock; a second
// one finds it held, asks the first to bring its window to the front and exits.
namespace plat {

enum class InstanceLock { Acquired, AlreadyHeld, Failed };

InstanceLock AcquireInstanceLock(const char* name);
// Asks the instance that holds the lock to raise its window; the real backend
// says on standard error that a copy is already running.
void RaiseRunningInstance(const char* name);
void ReleaseInstanceLock();

}  // namespace plat
