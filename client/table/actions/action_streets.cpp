// The end of a betting street.
#include "core/net/packet_ids.h"
#include "table/actions/table_action_handler.h"

namespace {

// Closes a betting street by starting its marker, ending the row and then telling the recorder,
// the sound and the server.
struct StreetEnd {
    int voice;
    std::int32_t notice;  // the body of the street notice
};

constexpr StreetEnd kStreetEnds[3] = {{8, 4}, {36, 3}, {91, 2}};

}  // namespace

void CTableActionHandler::EndStreet(const CActionInfo& row) {
    const int street = row.Arg(1);
    m_Effects.StartStreetMarker(street, row.Arg(2), row.Arg(3));
    End();
    // Only 0 to 2 index kStreetEnds: street 1 plays voice 36 and sends 3. Other values stop after
    // the marker.
    if (street < 0 || street > 2) return;
    m_Links.recorder->ChangeStreet(street);
    m_Links.sound->PlayVoice(kStreetEnds[street].voice);
    if (!m_Rule.m_bObserver) SendStreetNotice(kStreetEnds[street].notice);
}

void CTableActionHandler::SendStreetNotice(std::int32_t street) {
    unsigned char body[4];
    table_wire::WriteI32(body, street);
    m_Links.service->SendPacket(PID_C2GAME_NOTIFY_STREET_HDM, body, sizeof body);
}
