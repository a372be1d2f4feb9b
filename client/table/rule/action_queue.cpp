/*
 * Works through an array whose head is always row 0: DoActions sizes and starts a batch,
 * OnActionEnd counts the ends, and the last end shifts the remaining rows to the front.
 */
#include "table/rule/action_queue.h"

void CActionQueue::ClearActions() {
    m_Rows.fill(CActionInfo{});
    m_nCount = 0;
    m_nBatchSize = 0;
    m_nFinished = 0;
    ++m_nGeneration;
}

bool CActionQueue::PushAction(const CActionInfo& row) {
    if (m_nCount >= kCapacity) return false;
    m_Rows[m_nCount++] = row;
    return true;
}

bool CActionQueue::InsertAction(const CActionInfo& row) {
    if (m_nCount >= kCapacity) return false;
    int at = 0;
    while (at < m_nCount && m_Rows[at].started) ++at;
    // Moved from the back, so that no row is overwritten before it is copied.
    for (int i = m_nCount; i > at; --i) m_Rows[i] = m_Rows[i - 1];
    m_Rows[at] = row;
    ++m_nCount;
    return true;
}

int CActionQueue::NextBatchSize() const {
    // Blocking flags 0, 0, 1, 0 give a batch of 3; a blocking row at the head runs alone.
    if (m_Rows[0].blocking != 0) return 1;
    for (int i = 0; i < m_nCount; ++i) {
        // At the head such a row still counts as one, or the queue would never get past it.
        if (m_Rows[i].code <= 0) return i == 0 ? 1 : i;
        if (i + 1 < m_nCount && m_Rows[i + 1].blocking != 0) return i + 2;
    }
    return m_nCount;
}

void CActionQueue::DoActions(const StartFn& start) {
    if (m_nCount == 0 || m_Rows[0].started) return;
    // The batch is sized before any row starts, so a row that ends while it starts counts.
    const int size = NextBatchSize();
    m_nBatchSize = size;
    m_nFinished = 0;
    const unsigned generation = m_nGeneration;
    // A started row may clear the queue or end the batch; the indexes then mean other rows, so the
    // loop stops.
    for (int i = 0; i < size && generation == m_nGeneration; ++i) {
        if (MarkStarted(i)) start(i);
    }
}

bool CActionQueue::MarkStarted(int index) {
    if (index < 0 || index >= m_nCount || m_Rows[index].started) return false;
    m_Rows[index].started = true;
    return true;
}

void CActionQueue::OnActionEnd() {
    // Ends that arrive when no batch runs, as after ClearActions, are ignored.
    if (m_nBatchSize == 0) return;
    if (++m_nFinished >= m_nBatchSize) RemoveDoneActions();
}

void CActionQueue::RemoveDoneActions() {
    const int size = m_nBatchSize;
    for (int i = 0; i + size < kCapacity; ++i) m_Rows[i] = m_Rows[i + size];
    for (int i = kCapacity - size; i < kCapacity; ++i) m_Rows[i] = CActionInfo{};
    m_nCount -= size;
    m_nBatchSize = 0;
    m_nFinished = 0;
    ++m_nGeneration;
}
