/*
 * Maps the flag bits of an invitation answer to the refusal to show; flags of 0 are a refusal too,
 * not an acceptance.
 */
#include "lobby/invite_answer.h"

namespace {

struct InviteRefusal {
    int flag;
    const char* text;
};

// The order is the priority: with several bits set the first match wins, so 0x30 gives the
// logged-out text.
constexpr InviteRefusal kInviteRefusals[] = {
    {0x04, "You can't accept that inviting. The channel is full."},
    {0x10, "The user who you invited has logged out"},
    {0x20, "The user WHo you invited is in the same wating room."},
    {0x40, "You can't move to him you invited."},
};

}  // namespace

const char* InviteRefusalText(int flags) {
    if (flags == 0) return "You can't accept that inviting. Your grade is not proper.";
    for (const InviteRefusal& refusal : kInviteRefusals) {
        if (flags & refusal.flag) return refusal.text;
    }
    // Bits outside the table, such as 0x01 alone, refuse nothing.
    return nullptr;
}
