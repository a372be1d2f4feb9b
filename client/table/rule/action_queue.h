#pragma once
#include <array>
#include <functional>

#include "table/rule/action_info.h"

// The table's action queue: fixed rows, started in batches of the non-blocking run at the head
// and the blocking row that closes it; a batch leaves when each of its rows has reported its
// end, and only then can the next one start.
class CActionQueue {
public:
    static constexpr int kCapacity = 120;
    // Starts one row (the executor); the row is already marked started.
    using StartFn = std::function<void(int index)>;

    void ClearActions();
    // Appends a copy; false (dropped) when the queue is full.
    bool PushAction(const CActionInfo& row);
    // Puts a copy before the first row that has not started; false when the queue is full.
    bool InsertAction(const CActionInfo& row);
    // Starts the next batch when none runs.
    void DoActions(const StartFn& start);
    void OnActionEnd();

    int GetCount() const { return m_nCount; }
    int GetBatchSize() const { return m_nBatchSize; }
    int GetFinishedCount() const { return m_nFinished; }
    const CActionInfo& Row(int index) const { return m_Rows[index]; }
    // Marks a row started; false for an index outside the queue or a row already started.
    bool MarkStarted(int index);

private:
    void RemoveDoneActions();
    // The rows of the next batch: the non-blocking run at the head and the blocking row that
    // closes it, never past the count.
    int NextBatchSize() const;

    std::array<CActionInfo, kCapacity> m_Rows{};
    int m_nCount = 0;
    int m_nBatchSize = 0;
    int m_nFinished = 0;
    // Counts removals, so a start loop sees its batch leave under it.
    unsigned m_nGeneration = 0;
};
