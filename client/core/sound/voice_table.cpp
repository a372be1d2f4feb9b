/*
 * Parses the voice table into fixed-size sets and looks names up in them. ReadVoiceTable clears
 * the sets, then ReadSet and ReadSituation pull fields in file order through one shared
 * TableReader, whose position moves only after a successful read. Lookups skip empty names, so an
 * index from CountVoiceNames fits VoiceName but is not a position in the names array.
 */
#include "core/sound/voice_table.h"

#include <algorithm>
#include <cstring>

#include "platform/trace.h"

namespace {

// A cursor over the file that refuses every read past its end.
class TableReader {
public:
    explicit TableReader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    bool U32(std::uint32_t& value) {
        // The subtraction cannot wrap, because m_Pos never passes the size.
        if (m_Bytes.size() - m_Pos < 4) {
            return false;
        }
        // Low byte first: 2C 01 00 00 gives 300. The top byte is widened before its shift so that
        // it cannot reach a sign bit.
        value = static_cast<std::uint32_t>(m_Bytes[m_Pos]) | m_Bytes[m_Pos + 1] << 8 |
                m_Bytes[m_Pos + 2] << 16 | static_cast<std::uint32_t>(m_Bytes[m_Pos + 3]) << 24;
        m_Pos += 4;
        return true;
    }

    // Copies a fixed-size text field, always terminated; null out skips it.
    bool Text(char* out, std::size_t size) {
        if (m_Bytes.size() - m_Pos < size) {
            return false;
        }
        if (out != nullptr) {
            std::memcpy(out, m_Bytes.data() + m_Pos, size);
            // A text that fills the whole field loses its last character to the terminator.
            out[size - 1] = '\0';
        }
        m_Pos += size;
        return true;
    }

private:
    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Pos = 0;
};

bool ReadSituation(TableReader& reader, VoiceSet& set, std::uint32_t situation) {
    std::uint32_t nameCount = 0;
    if (!reader.U32(nameCount)) {
        return false;
    }
    for (std::uint32_t n = 0; n < nameCount; ++n) {
        // Names without a place are still stepped over by their full size, which keeps the
        // following counts aligned.
        const bool kept = situation < kMaxVoiceSituations && n < kMaxVoiceNames;
        if (!reader.Text(kept ? set.names[situation][n] : nullptr, kVoiceNameSize)) {
            return false;
        }
    }
    return true;
}

bool ReadSet(TableReader& reader, VoiceSet& set) {
    std::uint32_t situations = 0;
    if (!reader.U32(set.id) || !reader.Text(set.folder, sizeof set.folder) ||
        !reader.U32(situations)) {
        return false;
    }
    // Situations past the table are read over so that the next set starts in the right place.
    set.situationCount = std::min(situations, kMaxVoiceSituations);
    for (std::uint32_t s = 0; s < situations; ++s) {
        if (!ReadSituation(reader, set, s)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::uint32_t ReadVoiceTable(std::span<const std::uint8_t> file,
                             std::span<VoiceSet, kMaxVoiceSets> sets) {
    for (VoiceSet& set : sets) {
        // Names that the file does not supply stay empty and are therefore never counted.
        std::memset(&set, 0, sizeof set);
    }
    TableReader reader(file);
    std::uint32_t setCount = 0;
    if (!reader.U32(setCount)) {
        plat::trace("voice table: no set count");
        return 0;
    }
    if (setCount > kMaxVoiceSets) {
        plat::trace("voice table: %u sets, keeping %u", setCount, kMaxVoiceSets);
    }
    const std::uint32_t kept = std::min(setCount, kMaxVoiceSets);
    for (std::uint32_t s = 0; s < kept; ++s) {
        if (!ReadSet(reader, sets[s])) {
            plat::trace("voice table: the file ends inside set %u", s);
            // The broken set is counted too, so the names read before the end remain usable.
            return s + 1;
        }
    }
    return kept;
}

std::uint32_t CountVoiceNames(const VoiceSet& set, std::uint32_t situation) {
    if (situation >= kMaxVoiceSituations) {
        return 0;
    }
    std::uint32_t count = 0;
    for (const auto& name : set.names[situation]) {
        count += name[0] != '\0' ? 1 : 0;
    }
    return count;
}

const char* VoiceName(const VoiceSet& set, std::uint32_t situation, std::uint32_t index) {
    if (situation >= kMaxVoiceSituations) {
        return nullptr;
    }
    for (const auto& name : set.names[situation]) {
        // The index drops only on non-empty names: for "a", "", "b" index 1 gives "b".
        if (name[0] != '\0' && index-- == 0) {
            return name;
        }
    }
    return nullptr;
}
