#include "table/rule/own_record.h"

#include <cstring>

namespace {

struct KeptRange {
    int offset;
    int size;
};

// Grade; money; wins and losses; second wins and losses; third wins and losses and the
// tournament state; tournament money.
constexpr KeptRange kLobbyKept[] = {{61, 1}, {64, 8}, {80, 8}, {136, 8}, {146, 5}, {152, 8}};

}  // namespace

void MergeSeatIntoOwnRecord(const unsigned char* seat, unsigned char* own) {
    unsigned char merged[GameUserInfoLayout::kSize];
    std::memcpy(merged, seat, sizeof merged);
    for (const KeptRange& k : kLobbyKept) std::memcpy(merged + k.offset, own + k.offset, k.size);
    std::memcpy(own, merged, sizeof merged);
}
