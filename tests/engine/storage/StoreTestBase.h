#pragma once
// The base of tests that put stores in trouble: the console stays quiet, locks are waited for
// only briefly, and the notices of one test never reach the next.
#include <gtest/gtest.h>

#include "engine/app/Debug.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreStatus.h"

namespace StorageTesting {

class StoreTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Sqlite::Database::SetBusyTimeoutMs(200);
    Engine::StoreNotices::Reset();
  }
  void TearDown() override {
    Engine::Sqlite::Database::SetBusyTimeoutMs(2000);
    Engine::StoreNotices::Reset();
    Engine::Debug::SetConsoleEnabled(true);
  }
};

}  // namespace StorageTesting
