#include "platform/common/FolderNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/common/AsciiUpper.h"

namespace toka {
namespace {

// Every change that adds or takes away a name, and the end of the folder.
constexpr uint32_t kWatched =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;

// File systems on which every change is made by this machine and reported.
// Network and user-space file systems (NFS, SMB, FUSE, 9p, ...) are not
// kept: another machine changes them without a report.
bool ReportsEveryChange(long type) {
  switch (static_cast<unsigned long>(type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x01021994:  // tmpfs
    case 0x58465342:  // XFS
    case 0x9123683E:  // Btrfs
    case 0xF2F52010:  // F2FS
    case 0x2FC12FC1:  // ZFS
    case 0x794C7630:  // overlay
    case 0x4D44:      // FAT
    case 0x2011BAB0:  // exFAT
    case 0x7366746E:  // NTFS
      return true;
    default:
      return false;
  }
}

}  // namespace

std::size_t FolderNames::NoCaseHash::operator()(const std::string& s) const {
  std::size_t h = 14695981039346656037ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(AsciiUpperChar(c))) * 1099511628211ull;
  return h;
}

bool FolderNames::NoCaseEqual::operator()(const std::string& a, const std::string& b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpperChar(a[i]) != AsciiUpperChar(b[i])) return false;
  return true;
}

FolderNames::~FolderNames() {
  if (notes_ >= 0) ::close(notes_);
}

void FolderNames::forgetAll() {
  if (notes_ >= 0) ::close(notes_);  // takes every watch with it
  notes_ = -1;
  folders_.clear();
  byWatch_.clear();
}

void FolderNames::take(int watch, unsigned mask, const char* name) {
  if (mask & IN_Q_OVERFLOW) return forgetAll();
  auto w = byWatch_.find(watch);
  if (w == byWatch_.end()) return;
  if (mask & (IN_IGNORED | IN_DELETE_SELF)) {
    folders_.erase(w->second);
    byWatch_.erase(w);
    return;
  }
  Folder& f = folders_[w->second];
  if (mask & (IN_CREATE | IN_MOVED_TO)) {
    // A name already there (a rename over it) is kept once.
    auto [a, b] = f.names.equal_range(name);
    for (; a != b; ++a)
      if (*a == name) return;
    f.names.emplace(name);
  } else if (mask & (IN_DELETE | IN_MOVED_FROM)) {
    auto [a, b] = f.names.equal_range(name);
    for (; a != b; ++a)
      if (*a == name) {
        f.names.erase(a);
        return;
      }
  }
}

void FolderNames::update() {
  if (notes_ < 0) return;
  alignas(inotify_event) char buf[8192];
  for (;;) {
    const ssize_t n = ::read(notes_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return;
    if (n <= 0) return forgetAll();  // the reports cannot be read: keep nothing
    for (ssize_t at = 0; at < n && notes_ >= 0;) {
      inotify_event e;
      std::memcpy(&e, buf + at, sizeof e);
      const char* name = buf + at + sizeof e;
      take(e.wd, e.mask, e.len > 0 ? name : "");
      at += static_cast<ssize_t>(sizeof e + e.len);
    }
    if (notes_ < 0) return;
  }
}

// Reads a folder not yet kept. The watch is set (on the very folder opened)
// before the names are read, so that a change made while they are read is
// reported and taken in afterwards: the last report of a name decides.
FolderNames::Folder* FolderNames::keep(const Key& key, const std::string& dir) {
  if (notes_ < 0) notes_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (notes_ < 0) {  // no reports to be had (a limit reached): read it each time
    unkept_.insert(key);
    return nullptr;
  }
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  struct statfs sf;
  if (fstat(fd, &st) != 0 || Key(st.st_dev, st.st_ino) != key) {  // changed meanwhile
    ::close(fd);
    return nullptr;
  }
  if (fstatfs(fd, &sf) != 0 || !ReportsEveryChange(static_cast<long>(sf.f_type))) {
    ::close(fd);
    unkept_.insert(key);
    return nullptr;
  }
  char self[48];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  const int watch = inotify_add_watch(notes_, self, kWatched);
  DIR* d = watch >= 0 ? fdopendir(fd) : nullptr;
  if (!d) {
    if (watch >= 0) inotify_rm_watch(notes_, watch);
    ::close(fd);
    unkept_.insert(key);
    return nullptr;
  }
  Folder& f = folders_[key];
  f.watch = watch;
  byWatch_[watch] = key;
  f.names.clear();
  while (const dirent* e = readdir(d)) {
    const char* n = e->d_name;
    if (std::strcmp(n, ".") != 0 && std::strcmp(n, "..") != 0) f.names.emplace(n);
  }
  closedir(d);
  update();
  auto it = folders_.find(key);
  return it == folders_.end() ? nullptr : &it->second;
}

FolderNames::Folder* FolderNames::folderAt(const std::string& dir) {
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  const Key key(st.st_dev, st.st_ino);
  // The reports are read after the folder was found: had a kept folder of
  // the same device and inode gone before, its end is reported by now.
  update();
  if (auto it = folders_.find(key); it != folders_.end()) return &it->second;
  if (unkept_.count(key)) return nullptr;
  return keep(key, dir);
}

std::optional<std::string> FolderNames::find(const std::string& dir, const std::string& part) {
  Folder* f = folderAt(dir);
  if (!f) return std::nullopt;
  auto [a, b] = f->names.equal_range(part);
  const std::string* lowest = nullptr;
  for (; a != b; ++a) {
    if (*a == part) return part;
    if (!lowest || *a < *lowest) lowest = &*a;
  }
  return lowest ? *lowest : std::string();
}

bool FolderNames::keeps(const std::string& dir) {
  return folderAt(dir) != nullptr;
}

}  // namespace toka
