#pragma once
// Keeps a second running game off a profile that one game already plays: both would save over each other
// and one player's progress would vanish. An advisory lock on dataDir/profile.lock, held for the life of
// the object and let go by the system when the process ends, however it ends.
#include <filesystem>
#include <string>

namespace eng {

class ProfileLock {
 public:
  explicit ProfileLock(const std::filesystem::path& dataDir);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // False only when another process holds the lock. A place where no lock file can be made (read-only)
  // counts as not held: nothing can be saved there anyway, so nothing can be lost.
  bool Acquired() const { return acquired_; }
  // The other holder's process id as it wrote it (0 when unknown).
  long HolderPid() const { return holder_; }

 private:
  int fd_ = -1;
  bool acquired_ = true;
  long holder_ = 0;
};

}  // namespace eng
