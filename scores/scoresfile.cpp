// SPDX-License-Identifier: GPL-3.0-or-later
// scores.dat on disk: read once at start-up, replaced in one step by each save.
// Nothing here is shown to the player; each failure is one line on stderr.

#include "scores/highscores.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrell {
namespace {

// The most a save writes: five names of MaxNameBytes in quotes, five score lines.
constexpr qsizetype MaxWrittenBytes = 5 * (MaxNameBytes + 4) + 5 * 9;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ < 0) return;
    const int error = errno;  // a failure being reported must survive the close
    ::close(fd_);
    errno = error;
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

void complain(const char* doing, const QString& path, const QString& why) {
  std::fprintf(stderr, "vantrell: could not %s %s: %s\n", doing, QFile::encodeName(path).constData(),
               why.toLocal8Bit().constData());
}

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Files that were there at start-up but could not be read in full. Writing
// over one would lose the table it holds, so for the rest of the run it is left alone.
QStringList& unreadFiles() {
  static QStringList files;
  return files;
}

QString fileKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// A scores.dat that is a link is saved where the link leads, so the link stays.
QString followLinks(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

QByteArray tempNameFor(const QString& target) { return QFile::encodeName(target) + ".saving"; }

// To the end of the file or to `limit` bytes, whichever comes first.
bool readUpTo(int fd, qsizetype limit, QByteArray& bytes) {
  constexpr qsizetype chunk = 64 * 1024;
  while (bytes.size() < limit) {
    const qsizetype had = bytes.size();
    bytes.resize(std::min(had + chunk, limit));
    const ssize_t got = ::read(fd, bytes.data() + had, bytes.size() - had);
    bytes.resize(had + std::max<ssize_t>(got, 0));
    if (got == 0) break;
    if (got < 0 && errno != EINTR) return false;
  }
  return true;
}

bool writeAll(int fd, QByteArrayView bytes) {
  while (!bytes.isEmpty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put == 0) errno = EIO;
    if (put <= 0) return false;
    bytes = bytes.sliced(put);
  }
  return true;
}

// A save holds this lock on its temporary file from creating it to renaming it,
// so a file under the temporary name that can be locked is one a kill left.
// Where the file system has no locks, that is taken as granted.
bool lockForSaving(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

bool stillNamed(const QByteArray& name, const struct stat& file) {
  struct stat now;
  return ::lstat(name.constData(), &now) == 0 && now.st_dev == file.st_dev && now.st_ino == file.st_ino;
}

enum class Leftover { None, Removed, InUse, NotOurs, Failed };

// Removes what a save cut short by a kill left under the temporary name, and
// only that: a regular file of this user, with no other name, unlocked, that
// holds the start of a file as the game writes it. Anything else stays.
Leftover removeLeftover(const QByteArray& temp) {
  const Fd fd(::open(temp.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return Leftover::None;
    return errno == ELOOP ? Leftover::NotOurs : Leftover::Failed;  // ELOOP: a link
  }
  struct stat file;
  if (::fstat(fd.get(), &file) != 0) return Leftover::Failed;
  if (!S_ISREG(file.st_mode) || file.st_nlink != 1 || file.st_uid != ::geteuid() ||
      file.st_size > MaxWrittenBytes) {
    return Leftover::NotOurs;
  }
  if (!lockForSaving(fd.get())) return Leftover::InUse;
  QByteArray bytes;
  if (!readUpTo(fd.get(), MaxWrittenBytes + 1, bytes)) return Leftover::Failed;
  if (!IsStartOfWrittenFile(bytes)) return Leftover::NotOurs;
  // Renamed or replaced while it was looked at: a save in progress, not a leftover.
  if (!stillNamed(temp, file)) return Leftover::InUse;
  return ::unlink(temp.constData()) == 0 ? Leftover::Removed : Leftover::Failed;
}

// The rename reaches the disk with the folder. A folder that cannot be opened
// for reading cannot be synced, but the new file is in place all the same.
bool syncFolderOf(const QString& file) {
  const Fd dir(::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                      O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.get() < 0 || ::fsync(dir.get()) == 0 || errno == EINVAL;
}

}  // namespace

void LoadHighScores(HighScoreTable& table, const QString& path) {
  table = DefaultHighScores();
  removeLeftover(tempNameFor(followLinks(path)));
  const auto fail = [&](const QString& why) {
    complain("read", path, why);
    unreadFiles().append(fileKey(path));
  };
  const QByteArray name = QFile::encodeName(path);
  struct stat file;
  if (::stat(name.constData(), &file) != 0) {
    // None there is the first run, not a failure.
    if (errno != ENOENT && errno != ENOTDIR) fail(errorText(errno));
    return;
  }
  // A directory, a pipe or a device is not a scores file; a pipe would block the read.
  if (!S_ISREG(file.st_mode)) return fail(QStringLiteral("not a regular file"));
  const Fd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return fail(errorText(errno));
  QByteArray bytes;
  if (!readUpTo(fd.get(), MaxFileBytes + 1, bytes)) return fail(errorText(errno));
  const bool cut = bytes.size() > MaxFileBytes;
  if (cut) bytes.truncate(MaxFileBytes);
  if (ReadHighScores(bytes, table) == bytes.size() && cut) {
    fail(QStringLiteral("it is larger than %1 MiB").arg(MaxFileBytes / (1024 * 1024)));
  }
}

bool SaveHighScores(const HighScoreTable& table, const QString& path) {
  const auto fail = [&](const QString& why) {
    complain("save", path, why);
    return false;
  };
  if (unreadFiles().contains(fileKey(path))) {
    return fail(QStringLiteral("it could not be read at start-up, so it is left as it was"));
  }
  const QString target = followLinks(path);
  const QByteArray targetName = QFile::encodeName(target);
  const QByteArray temp = tempNameFor(target);

  struct stat previous;
  const bool replacing = ::stat(targetName.constData(), &previous) == 0;
  if (replacing && !S_ISREG(previous.st_mode)) return fail(QStringLiteral("not a regular file"));
  // A file made read-only is one its owner wants kept.
  if (replacing && ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0) {
    return fail(errorText(errno));
  }

  const QString inUse = QStringLiteral("another copy of the game is saving it");
  switch (removeLeftover(temp)) {
    case Leftover::InUse:
      return fail(inUse);
    case Leftover::NotOurs:
      return fail(QStringLiteral("%1 is in the way, and this game did not make it")
                      .arg(QFileInfo(QFile::decodeName(temp)).fileName()));
    case Leftover::Failed:
      return fail(errorText(errno));
    case Leftover::None:
    case Leftover::Removed:
      break;
  }

  // O_EXCL and O_NOFOLLOW: the save writes only a file it has just made.
  const Fd fd(::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (fd.get() < 0) return fail(errorText(errno));
  struct stat made;
  // Between the open and the lock another copy may have taken the file for a
  // leftover; then it is not this save's to write, rename or remove.
  if (::fstat(fd.get(), &made) != 0 || !lockForSaving(fd.get()) || !stillNamed(temp, made)) {
    return fail(inUse);
  }
  const auto discard = [&](int error) {
    ::unlink(temp.constData());
    return fail(errorText(error));
  };
  if (replacing && ::fchmod(fd.get(), previous.st_mode & 0777) != 0) return discard(errno);
  const QByteArray bytes = FormatHighScores(table);
  if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) return discard(errno);
  if (::rename(temp.constData(), targetName.constData()) != 0) return discard(errno);
  // From here the new table is in place: a folder that will not sync leaves
  // only the rename's way to the disk to the system, and the save stands.
  if (!syncFolderOf(target)) {
    std::fprintf(stderr, "vantrell: saved %s, but could not sync its folder: %s\n",
                 QFile::encodeName(path).constData(), errorText(errno).toLocal8Bit().constData());
  }
  return true;
}

}  // namespace vantrell
