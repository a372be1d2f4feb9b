// The table screen's registry of free drawables.
#include "table/desk/drawable_registry.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/widgets/ui_window.h"

namespace {

// Tests the ordered, fixed-size list of windows through entries that count their own deletion.
// Adding refuses null, duplicates and a full list; removing closes the gap and hands the window
// back undeleted, while DeleteAll destroys what is still listed. A test that removes an entry
// therefore has to delete it itself.
struct Counted : CUIWindow {
    explicit Counted(int* deleted) : CUIWindow(1), deleted(deleted) {}
    ~Counted() override { ++*deleted; }
    int* deleted;
};

class Registry : public ::testing::Test {
protected:
    Counted* Make() { return new Counted(&deleted); }
    std::vector<CUIWindow*> Entries() const {
        std::vector<CUIWindow*> out;
        registry.ForEach([&out](CUIWindow& w) { out.push_back(&w); });
        return out;
    }
    // Declared before the registry, so it is destroyed after it; the entries write to this counter
    // when they are deleted.
    int deleted = 0;
    CDrawableRegistry registry;
};

TEST_F(Registry, RefusesNullAndTheSameEntryTwice) {
    Counted* a = Make();
    EXPECT_FALSE(registry.Add(nullptr));
    EXPECT_TRUE(registry.Add(a));
    EXPECT_FALSE(registry.Add(a));
    EXPECT_EQ(registry.GetCount(), 1);
    EXPECT_FALSE(registry.Remove(nullptr));
}

TEST_F(Registry, RemovingFromTheMiddleKeepsTheOrderOfTheRest) {
    std::array<Counted*, 4> w{Make(), Make(), Make(), Make()};
    for (Counted* c : w) ASSERT_TRUE(registry.Add(c));
    EXPECT_TRUE(registry.Remove(w[1]));
    EXPECT_EQ(Entries(), (std::vector<CUIWindow*>{w[0], w[2], w[3]}));
    EXPECT_FALSE(registry.Remove(w[1]));
    // The gap is closed: the next entry goes last.
    Counted* e = Make();
    ASSERT_TRUE(registry.Add(e));
    EXPECT_EQ(Entries(), (std::vector<CUIWindow*>{w[0], w[2], w[3], e}));
    // Removed entries no longer belong to the registry, so the test frees this one.
    delete w[1];
}

TEST_F(Registry, TheThirtyFirstEntryIsRefused) {
    for (int i = 0; i < CDrawableRegistry::kSlots; ++i) ASSERT_TRUE(registry.Add(Make()));
    // The unique_ptr keeps ownership while Add refuses the window, and gives it up by release()
    // once there is room.
    auto extra = std::unique_ptr<Counted>(Make());
    EXPECT_FALSE(registry.Add(extra.get()));
    EXPECT_EQ(registry.GetCount(), CDrawableRegistry::kSlots);
    // Once one leaves there is room again.
    CUIWindow* first = registry.Get(0);
    // Removed before it is deleted, so the registry never holds a dangling pointer.
    ASSERT_TRUE(registry.Remove(first));
    delete first;
    EXPECT_TRUE(registry.Add(extra.release()));
}

TEST_F(Registry, DeleteAllDeletesEachEntryOnceAndEmptiesTheSlots) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(registry.Add(Make()));
    registry.DeleteAll();
    EXPECT_EQ(deleted, 5);
    EXPECT_EQ(registry.GetCount(), 0);
    // A second call finds no entries, so the counter stays at 5 and nothing is deleted twice.
    registry.DeleteAll();
    EXPECT_EQ(deleted, 5);
}

}  // namespace
