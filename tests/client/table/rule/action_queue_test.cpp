/*
 * Checks how queued actions are started in batches and leave again. A batch is the run of
 * non-blocking rows at the head plus the first blocking row after them, and no further batch
 * starts while one is running. DoActions calls a starter for each row of the batch, and
 * OnActionEnd counts the ends, in whatever order they come. When as many ends as rows have come
 * in, the whole batch leaves at once. Starter stands in for the real starter and can report an end
 * while its row is still starting.
 */
#include "table/rule/action_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CActionInfo Row(int code, bool blocking) {
    CActionInfo row;
    row.code = code;
    row.blocking = blocking ? 1 : 0;
    return row;
}

// Starts rows and remembers them; rows listed in `endAtOnce` report their end while they start.
struct Starter {
    // A reference, because the starter reports ends back to the very queue that is calling it.
    CActionQueue& queue;
    std::vector<int> started;
    std::vector<int> endAtOnce;
    void operator()(int index) {
        // The code is copied first: reporting the end below may remove rows, after which the index
        // could mean another row.
        const int code = queue.Row(index).code;
        started.push_back(code);
        for (int c : endAtOnce)
            if (c == code) queue.OnActionEnd();
    }
    void Run() {
        // The lambda holds a pointer to this object, so the codes land in this object's list even
        // if the queue copies the callable.
        queue.DoActions([this](int i) { (*this)(i); });
    }
};

TEST(ActionQueue, BlockingRowThatEndsAtOnceLeavesAndTheNextStartsNextFrame) {
    CActionQueue q;
    q.PushAction(Row(112, true));
    q.PushAction(Row(113, true));
    Starter s{q, {}, {112, 113}};
    s.Run();
    // Row 113 is at the head by now, but waits for the next call and does not start in the same
    // one.
    EXPECT_EQ(s.started, std::vector<int>({112}));
    EXPECT_EQ(q.GetCount(), 1);
    s.Run();
    EXPECT_EQ(s.started, std::vector<int>({112, 113}));
    EXPECT_EQ(q.GetCount(), 0);
}

TEST(ActionQueue, NonBlockingRunAndItsBlockingRowFormOneBatchEndingInAnyOrder) {
    CActionQueue q;
    q.PushAction(Row(100, false));
    q.PushAction(Row(153, false));
    q.PushAction(Row(120, true));
    Starter s{q, {}, {}};
    s.Run();
    EXPECT_EQ(s.started, std::vector<int>({100, 153, 120}));
    EXPECT_EQ(q.GetBatchSize(), 3);
    q.OnActionEnd();
    q.OnActionEnd();
    // Two of three ends are in, and no row has left yet: rows go with their batch and not one by
    // one.
    EXPECT_EQ(q.GetCount(), 3);
    q.OnActionEnd();
    EXPECT_EQ(q.GetCount(), 0);
}

TEST(ActionQueue, BlockingThenRunMakesTwoBatches) {
    CActionQueue q;
    q.PushAction(Row(112, true));
    q.PushAction(Row(100, false));
    q.PushAction(Row(120, true));
    Starter s{q, {}, {}};
    s.Run();
    EXPECT_EQ(s.started, std::vector<int>({112}));
    s.Run();  // the first batch still runs
    EXPECT_EQ(s.started.size(), 1u);
    q.OnActionEnd();
    s.Run();
    EXPECT_EQ(s.started, std::vector<int>({112, 100, 120}));
    EXPECT_EQ(q.GetBatchSize(), 2);
}

TEST(ActionQueue, AnEndReportedWhileTheRunStartsCountsAgainstItsBatch) {
    CActionQueue q;
    q.PushAction(Row(164, false));
    q.PushAction(Row(112, true));
    // The end of 164 arrives before 112 has started, when the batch is still being put together.
    // It must be kept and count towards both rows, so that one call empties the queue.
    Starter s{q, {}, {164, 112}};
    s.Run();
    EXPECT_EQ(q.GetCount(), 0);
}

TEST(ActionQueue, RunWithoutBlockingRowStopsAtTheCount) {
    CActionQueue q;
    // No row blocks, so the search for the end of the batch has to stop at the number of rows and
    // not run past the array.
    for (int i = 0; i < CActionQueue::kCapacity; ++i) q.PushAction(Row(100, false));
    Starter s{q, {}, {}};
    s.Run();
    EXPECT_EQ(s.started.size(), static_cast<std::size_t>(CActionQueue::kCapacity));
    EXPECT_EQ(q.GetBatchSize(), CActionQueue::kCapacity);
    for (int i = 0; i < CActionQueue::kCapacity; ++i) q.OnActionEnd();
    EXPECT_EQ(q.GetCount(), 0);
}

TEST(ActionQueue, FullQueueRefusesPushAndInsert) {
    CActionQueue q;
    for (int i = 0; i < CActionQueue::kCapacity; ++i) EXPECT_TRUE(q.PushAction(Row(112, true)));
    EXPECT_FALSE(q.PushAction(Row(113, true)));
    EXPECT_FALSE(q.InsertAction(Row(111, true)));
    EXPECT_EQ(q.GetCount(), CActionQueue::kCapacity);
    // The refused push and insert must leave the rows as they were, the last one included.
    EXPECT_EQ(q.Row(CActionQueue::kCapacity - 1).code, 112);
}

TEST(ActionQueue, InsertGoesBeforeTheFirstRowNotStarted) {
    CActionQueue q;
    q.PushAction(Row(100, false));
    q.PushAction(Row(120, true));
    q.PushAction(Row(113, true));
    Starter s{q, {}, {}};
    s.Run();
    // Rows 0 and 1 are the running batch, so the new row goes to index 2 and 113 moves to 3. In
    // front of the batch it would shift rows whose ends are still due.
    EXPECT_TRUE(q.InsertAction(Row(111, true)));
    ASSERT_EQ(q.GetCount(), 4);
    EXPECT_EQ(q.Row(2).code, 111);
    EXPECT_EQ(q.Row(3).code, 113);
}

TEST(ActionQueue, EndWithoutABatchChangesNothing) {
    CActionQueue q;
    q.PushAction(Row(112, true));
    // If this stray end were counted, the next batch would leave one end too early.
    q.OnActionEnd();
    EXPECT_EQ(q.GetCount(), 1);
    EXPECT_EQ(q.GetFinishedCount(), 0);
}

}  // namespace
