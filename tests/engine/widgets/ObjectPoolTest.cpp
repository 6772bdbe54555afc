// ObjectPool: a last-in, first-out stack of pre-made objects that grows by 2
// when it runs empty.

#include "engine/widgets/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// The id tells in which order the objects were made, which lets a test name the one it expects.
struct Item {
    explicit Item(int n) : id(n) {}
    int id;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    std::shared_ptr<ObjectPool<Item>> makePool(std::size_t count) {
        // Counts up before making, so ids start at 1 and made equals the newest id. The maker
        // refers to the fixture, so a pool must not be used after the fixture is gone.
        return ObjectPool<Item>::create(count, [this] { return std::make_shared<Item>(++made); });
    }
    int made = 0;
};

TEST_F(ObjectPoolTest, HandsOutItsObjectsThenGrowsByTwo) {
    auto pool = makePool(3);
    EXPECT_EQ(made, 3);
    // The cursor is the number of objects ready to hand out; it falls with each get and rises with
    // each put.
    EXPECT_EQ(pool->cursor(), 3u);
    // Top first: the last made.
    EXPECT_EQ(pool->get()->id, 3);
    EXPECT_EQ(pool->get()->id, 2);
    EXPECT_EQ(pool->get()->id, 1);
    EXPECT_TRUE(pool->empty());

    // The growth makes 4 and 5 and hands out 5, leaving 4 on the stack. After 4 is taken the pool
    // is empty again, so the next call makes 6 and 7 and hands out 7.
    auto fourth = pool->get();
    EXPECT_EQ(made, 5) << "an empty pool makes 2 more";
    EXPECT_EQ(fourth->id, 5) << "and hands out the one in slot 2";
    EXPECT_EQ(pool->cursor(), 1u);
    EXPECT_EQ(pool->get()->id, 4);
    EXPECT_EQ(pool->get()->id, 7);
    EXPECT_EQ(made, 7);
}

// Here a is object 3 and b is object 2. Objects that were put back are used up before the
// untouched object 1, and nothing new is made.
TEST_F(ObjectPoolTest, PutObjectsComeBackLastInFirstOut) {
    auto pool = makePool(3);
    auto a = pool->get();
    auto b = pool->get();
    pool->put(a);
    EXPECT_EQ(pool->get(), a);
    pool->put(a);
    pool->put(b);
    EXPECT_EQ(pool->get(), b);
    EXPECT_EQ(pool->get(), a);
    EXPECT_EQ(pool->get()->id, 1);
    EXPECT_EQ(made, 3);
}

TEST_F(ObjectPoolTest, PuttingBeyondTheCreatedCountGrowsTheStack) {
    auto pool = makePool(1);
    std::set<Item*> outside;
    for (int i = 0; i < 5; ++i) {
        outside.insert(pool->get().get());
    }
    // The first get uses up the one initial object, and the other four take two growths of 2: 1 +
    // 2 + 2 = 5, with none left over.
    EXPECT_EQ(made, 5);
    std::vector<std::shared_ptr<Item>> extra;
    // These objects were not made by the pool, yet it accepts them and lets the stack exceed the
    // single slot it was created with.
    for (int i = 0; i < 4; ++i) {
        extra.push_back(std::make_shared<Item>(100 + i));
        pool->put(extra.back());
    }
    EXPECT_EQ(pool->cursor(), 4u);
    EXPECT_EQ(pool->get()->id, 103);
}

// With no maker an empty pool cannot grow and yields null, but it still stores and returns what is
// put into it.
TEST_F(ObjectPoolTest, APoolWithoutMakerHandsOutNothing) {
    ObjectPool<Item> pool(nullptr);
    EXPECT_EQ(pool.get(), nullptr);
    pool.put(std::make_shared<Item>(1));
    EXPECT_EQ(pool.get()->id, 1);
}

}  // namespace
