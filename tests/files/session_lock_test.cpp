// The session lock: a second process is told who holds it, the lock file
// goes with the run that held it, a lock left by an ended process is taken
// over, and what keeps a lock from being made is named.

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
  pid_t start_holder() {
    int ready[2], done[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(done[1]);  // so that the parent's close is the end of the pipe
      SessionLock lock;
      char c = lock.take(session_) == SessionLockState::kHeld ? 'y' : 'n';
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
