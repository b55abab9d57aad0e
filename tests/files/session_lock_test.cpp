// The session lock: a second process is told who holds it, the lock file
// goes with the run that held it, a lock left by an ended process is taken
// over, what keeps a lock from being made is named, a lock file removed
// under a run no longer holds it, and a long name has a lock file too.

#include "files/session_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

class SessionLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/session_lock_test.XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
    session_ = folder_ + "/session";
  }
  void TearDown() override { [[maybe_unused]] int rc = std::system(("rm -rf '" + folder_ + "'").c_str()); }

  static bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
  }

  // A child process that holds the lock until the parent writes to it.
  pid_t start_holder() { return start_holder(session_); }
  pid_t start_holder(const std::string& session) {
    int ready[2], done[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(done[1]);  // so that the parent's close is the end of the pipe
      SessionLock lock;
      char c = lock.take(session) == SessionLockState::kHeld ? 'y' : 'n';
      [[maybe_unused]] ssize_t w = ::write(ready[1], &c, 1);
      [[maybe_unused]] ssize_t r = ::read(done[0], &c, 1);
      ::_exit(0);  // the lock goes with the process; its file stays
    }
    char c = 0;
    EXPECT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    done_ = done[1];
    ::close(ready[0]);
    ::close(ready[1]);
    ::close(done[0]);
    return child;
  }

  void end_holder(pid_t child) {
    ::close(done_);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }

  std::string folder_;
  std::string session_;
  int done_ = -1;
};

TEST_F(SessionLockTest, ASecondProcessIsToldWhoHoldsIt) {
  const pid_t child = start_holder();
  SessionLock lock;
  EXPECT_EQ(lock.take(session_), SessionLockState::kInUse);
  EXPECT_EQ(lock.holder(), child);
  end_holder(child);
  EXPECT_TRUE(exists(session_ + ".lock")) << "a process that ends without release leaves its file";
  EXPECT_EQ(lock.take(session_), SessionLockState::kHeld) << "and its file holds no lock";
  lock.release();
  EXPECT_FALSE(exists(session_ + ".lock"));
}

TEST_F(SessionLockTest, TheLockFileIsBesideTheFileANameLeadsTo) {
  ASSERT_EQ(::mkdir((folder_ + "/real").c_str(), 0700), 0);
  ASSERT_EQ(::symlink("real/session", (folder_ + "/link").c_str()), 0);
  SessionLock lock;
  ASSERT_EQ(lock.take(folder_ + "/link"), SessionLockState::kHeld);
  EXPECT_TRUE(exists(folder_ + "/real/session.lock"));
  EXPECT_FALSE(exists(folder_ + "/link.lock"));
}

// A cleaner of old files removes the lock file: a second process then makes
// and locks a new one. The first no longer owns the session, and its end
// leaves the second's lock file alone.
TEST_F(SessionLockTest, ALockFileRemovedUnderARunIsNoLongerHeld) {
  SessionLock lock;
  ASSERT_EQ(lock.take(session_), SessionLockState::kHeld);
  EXPECT_TRUE(lock.still_held());
  ASSERT_EQ(::unlink((session_ + ".lock").c_str()), 0);
  EXPECT_FALSE(lock.still_held());
  const pid_t child = start_holder();
  lock.release();
  EXPECT_TRUE(exists(session_ + ".lock")) << "the other process's lock file was removed";
  EXPECT_EQ(lock.take(session_), SessionLockState::kInUse);
  EXPECT_EQ(lock.holder(), child);
  end_holder(child);
}

// A name as long as a file's name may be: the lock file's name fits, and a
// second process finds the session in use.
TEST_F(SessionLockTest, ASessionWithTheLongestNameIsLocked) {
  for (const std::size_t length : {251u, 255u}) {
    const std::string session = folder_ + "/" + std::string(length, 'n');
    const pid_t child = start_holder(session);
    SessionLock lock;
    EXPECT_EQ(lock.take(session), SessionLockState::kInUse) << length << ": " << lock.reason();
    EXPECT_EQ(lock.holder(), child);
    end_holder(child);
    EXPECT_EQ(lock.take(session), SessionLockState::kHeld) << length << ": " << lock.reason();
    lock.release();
  }
}

TEST_F(SessionLockTest, WhatKeepsALockFromBeingMadeIsNamed) {
  SessionLock lock;
  EXPECT_EQ(lock.take(folder_ + "/missing/session"), SessionLockState::kFailed);
  EXPECT_EQ(lock.reason(), "\"" + folder_ + "/missing/session.lock\": No such file or directory");
  ASSERT_EQ(::mkdir((session_ + ".lock").c_str(), 0700), 0);
  EXPECT_EQ(lock.take(session_), SessionLockState::kFailed);
  EXPECT_NE(lock.reason().find("session.lock"), std::string::npos) << lock.reason();
  lock.release();
  EXPECT_TRUE(exists(session_ + ".lock")) << "a lock file that was never held stays";
}

}  // namespace
