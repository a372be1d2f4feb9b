#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/net/packet.h"

// The records of the start-up road (server address and login), read and written at fixed
// offsets by the client and by the development server alike.

// PID_C2S_REQUEST_SERVER_ADDRESS: four zero bytes.
inline constexpr int kServerAddressRequestSize = 4;

// PID_S2C_RESPOND_SERVER_ADDRESS: a dotted address in a 20-byte field, then the port.
struct ServerAddressAnswer {
    static constexpr int kSize = 24;
    static constexpr int kAddressField = 20;
    static constexpr int kPortOffset = 20;
};

// PID_C2S_REQUEST_LOGIN: `LoginPacketData`, zero-filled; each text NUL-terminated inside its
// field.
struct LoginPacketData {
    static constexpr int kSize = 84;
    static constexpr int kIdOffset = 1;
    static constexpr int kIdField = 33;
    // The ID is read through a 32-byte buffer, so at most 31 bytes of text go out.
    static constexpr int kIdMaxText = 31;
    static constexpr int kPasswordOffset = 34;
    static constexpr int kPasswordField = 17;
    static constexpr int kPasswordMaxText = 16;
    static constexpr int kLocaleOffset = 51;
    static constexpr int kLocaleField = 33;
};
static_assert(LoginPacketData::kIdOffset + LoginPacketData::kIdField ==
              LoginPacketData::kPasswordOffset);
static_assert(LoginPacketData::kPasswordOffset + LoginPacketData::kPasswordField ==
              LoginPacketData::kLocaleOffset);
static_assert(LoginPacketData::kLocaleOffset + LoginPacketData::kLocaleField ==
              LoginPacketData::kSize);

// PID_S2C_RESPOND_LOGIN: the code, then the account number (read only when the code is
// above 0).
struct LoginAnswer {
    static constexpr int kSize = 8;
    static constexpr int kCodeOffset = 0;
    static constexpr int kAccountOffset = 4;
};

// PID_S2C_NOTIFY_VERSION_CHECK: one signed byte; negative means the client is out of date.
inline constexpr int kVersionCheckSize = 1;

// A text field of a received record: at most `field - 1` bytes, up to its first NUL.
inline std::size_t FieldTextLength(const char* record, int offset, int field) {
    return strnlen(record + offset, static_cast<std::size_t>(field - 1));
}
