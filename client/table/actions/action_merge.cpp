// The merged table's row: the table rebuilt from the new status.
#include "table/actions/table_action_handler.h"

void CTableActionHandler::SumRoomStatus() {
    // Ended first: the rebuild keeps the queue, and the rows it queues follow this one.
    End();
    m_Rule.ApplySumRoomStatus();
}
