// The lobby's own requests on the frame clock, and its notice lines.
#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "lobby/lobby_notice.h"
#include "lobby/lobby_refresh.h"
#include "lobby/waiting_room.h"

// Does the lobby's timed work: at most one periodic request per call, chosen by mode and elapsed
// time, then a step of the entrance pop-up's title.
void CWaitingRoom::OnTick() {
    RequestRefresh();
    StepEntranceTitle();
}

void CWaitingRoom::RequestRefresh() {
    const int now = GetFrameTime();
    switch (DuePeriodicRequest(m_nMode, now, m_nLastRequestTime)) {
        case PeriodicRequest::RoomInfo:
            SendEmpty(PID_C2GAME_REQUEST_ROOM_INFO);
            // Both requests share this time, so sending either one restarts the wait for both.
            m_nLastRequestTime = now;
            break;
        case PeriodicRequest::Alive:
            SendEmpty(PID_C2S_NOTIFY_ALIVE);
            m_nLastRequestTime = now;
            break;
        case PeriodicRequest::None:
            break;
    }
}

void CWaitingRoom::AddNotice(const char* text, int type) {
    if (text == nullptr) return;
    // A type and text that build no line add nothing to the chat.
    if (const std::optional<NoticeLine> line = BuildNoticeLine(type, text)) {
        AddChatLine(line->text.c_str(), line->color);
    }
}
