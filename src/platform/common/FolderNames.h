// The names in the folders of the home, each folder read once and then kept
// up to date by the system's change reports (inotify), so that a name is
// found whatever its case without reading a folder of thousands of names
// again: every create, rename and remove - ours or another program's - is
// reported before the next look-up reads the reports.
//
// A kept folder is used only while its path still leads to it (same device
// and inode), only on local file systems (a network home is changed by
// other machines without a report), and only while no report was lost (a
// full report queue forgets every folder). Whatever is not kept is read
// again by the caller, as before.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace toka {

class FolderNames {
 public:
  FolderNames() = default;
  ~FolderNames();
  FolderNames(const FolderNames&) = delete;
  FolderNames& operator=(const FolderNames&) = delete;

  // The entry of folder dir (a host path) whose name equals part whatever
  // its case: part itself when there is one of exactly that name, else the
  // lowest of those that differ from it in case only, else empty. Nothing
  // when the folder is not kept (the caller reads it).
  std::optional<std::string> find(const std::string& dir, const std::string& part);

  // Whether dir is kept now (for tests).
  bool keeps(const std::string& dir);

 private:
  // Hashing and comparing names without regard to the case of their letters.
  struct NoCaseHash {
    std::size_t operator()(const std::string& s) const;
  };
  struct NoCaseEqual {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  using Names = std::unordered_multiset<std::string, NoCaseHash, NoCaseEqual>;
  using Key = std::pair<dev_t, ino_t>;

  struct Folder {
    int watch = -1;
    Names names;
  };

  // Takes in the changes reported since the last call.
  void update();
  Folder* folderAt(const std::string& dir);
  Folder* keep(const Key& key, const std::string& dir);
  void take(int watch, unsigned mask, const char* name);
  void forgetAll();

  int notes_ = -1;  // the inotify instance, made at the first folder kept
  std::map<Key, Folder> folders_;
  std::unordered_map<int, Key> byWatch_;
  std::set<Key> unkept_;  // folders that cannot be kept (read by the caller)
};

}  // namespace toka
