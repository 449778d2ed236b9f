/*
 * Records each callback of a pool in a string, so that both the order of calls and the choice of
 * object can be compared.
 */
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/Core/ObjectPool.h"

namespace Dunvark {
namespace {

TEST(ObjectPoolTest, ReusesTheLastReturnedAndDestroysWhatItDoesNotKeep) {
    std::string history;
    const auto note = [&](char action) { return [&, action](int id) { history += fmt::format("{}{} ", action, id); }; };
    int made = 0;
    ObjectPool<int> pool({[&] { return ++made; }, note('g'), note('r'), note('d'), 2});

    // The braces call Get from left to right. Only two idle objects are kept, so 3 is destroyed on
    // return and 2 is the next one out.
    for (const int id : {pool.Get(), pool.Get(), pool.Get()}) pool.Release(id);
    EXPECT_EQ(pool.Get(), 2);
    // Only 1 is idle by now, so the next Get has to create 4.
    pool.Clear();
    EXPECT_EQ(pool.Get(), 4);
    EXPECT_EQ(history, "g1 g2 g3 r1 r2 r3 d3 g2 d1 g4 ");
}

TEST(ObjectPoolTest, RefusesADoubleReturnWhenAskedToCheck) {
    ObjectPool<int> pool({.create = [] { return 1; }, .checkDoubleReturn = true});
    pool.Release(pool.Get());
    EXPECT_THROW(pool.Release(1), std::logic_error);
    EXPECT_EQ(pool.IdleCount(), 1u);
}

}  // namespace
}  // namespace Dunvark
