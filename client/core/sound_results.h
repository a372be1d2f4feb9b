#pragma once
#include <cstdint>

// Result codes and flags of the sound layer, with the values the rest of the client expects
// from the original sound interface: 0 success, negative failure.
namespace dsound {

using SoundResult = std::int32_t;

constexpr SoundResult DS_OK = 0;
constexpr SoundResult E_FAIL = static_cast<SoundResult>(0x80004005);
constexpr SoundResult E_INVALIDARG = static_cast<SoundResult>(0x80070057);
constexpr SoundResult E_OUTOFMEMORY = static_cast<SoundResult>(0x8007000E);
constexpr SoundResult CO_E_NOTINITIALIZED = static_cast<SoundResult>(0x800401F0);
constexpr SoundResult DSERR_BADFORMAT = static_cast<SoundResult>(0x88780064);
constexpr SoundResult DSERR_NODRIVER = static_cast<SoundResult>(0x88780078);

// Buffer creation flags: which controls Play may touch.
constexpr std::uint32_t DSBCAPS_CTRLFREQUENCY = 0x20;
constexpr std::uint32_t DSBCAPS_CTRLPAN = 0x40;
constexpr std::uint32_t DSBCAPS_CTRLVOLUME = 0x80;

// Play flags.
constexpr std::uint32_t DSBPLAY_LOOPING = 0x1;

}  // namespace dsound
