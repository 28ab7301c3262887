#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Event.h"
#include "engine/ui/UIEvent.h"

using namespace Engine;

namespace {
struct Listener {
  int hits = 0;
  void OnHit(int v) { hits += v; }
};
}  // namespace

TEST(Event, HandlerRemovedAndAddedTwiceRunsOnce) {
  Event<int> e;
  Listener l;
  e.Add(&l, &Listener::OnHit);
  e.Remove(&l, &Listener::OnHit);
  e.Add(&l, &Listener::OnHit);
  e.Add(&l, &Listener::OnHit);
  e.Invoke(1);
  EXPECT_EQ(l.hits, 1);
}

// A view rewired twice (each time it opens) runs only its last wiring, once.
TEST(UIEvent, ReplaceListenersLeavesOnlyTheNewOne) {
  UI::UIEvent<int> e;
  Listener first, member;
  int anonymous = 0;
  e.AddListener(&first, &Listener::OnHit);
  e.AddListener([&](int v) { anonymous += v; });
  e.ReplaceListeners(&member, &Listener::OnHit);
  e.ReplaceListeners(&member, &Listener::OnHit);
  e.Invoke(2);
  EXPECT_EQ(first.hits, 0);
  EXPECT_EQ(anonymous, 0);
  EXPECT_EQ(member.hits, 2);
  EXPECT_EQ(e.ListenerCount(), 1u);

  e.ReplaceListeners([&](int v) { anonymous += v; });
  e.Invoke(3);
  EXPECT_EQ(member.hits, 2);
  EXPECT_EQ(anonymous, 3);
  EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, HandlersMayChangeWhileRaising) {
  Event<> e;
  std::vector<std::string> calls;
  HandlerId second{};
  HandlerId first = e.Add([&] {
    calls.push_back("first");
    e.Remove(second);  // removal is seen at once
    e.Add([&] { calls.push_back("late"); });  // addition waits for the next raise
  });
  second = e.Add([&] { calls.push_back("second"); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  e.Remove(first);
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, HandlerMayClearTheEvent) {
  Event<> e;
  int n = 0;
  e.Add([&] { ++n; e.Clear(); });
  e.Add([&] { ++n; });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(e.Empty());
}

TEST(Event, RemoveOwnerDropsAllItsHandlers) {
  Event<> e;
  int owner = 0, n = 0;
  e.Add(&owner, [&] { ++n; });
  e.Add(&owner, [&] { ++n; });
  e.Add([&] { n += 10; });
  e.RemoveOwner(&owner);
  e.Invoke();
  EXPECT_EQ(n, 10);
}

TEST(ThreadSafeEvent, RaisedFromManyThreads) {
  ThreadSafeEvent<int> e;
  std::atomic<int> sum{0};
  e.Add([&](int v) { sum += v; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) e.Invoke(1);
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(sum.load(), 4000);
}
