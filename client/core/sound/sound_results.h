#pragma once
#include <cstdint>

#include "platform/result.h"

// Result codes and flags of the sound layer, with the values the rest of the client expects
// from the original sound interface.
namespace dsound {

using plat::E_FAIL;
using plat::E_INVALIDARG;
using plat::HRESULT;

constexpr HRESULT DS_OK = plat::S_OK;
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0x88780064);
constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078);

// Buffer creation flags: which controls Play may touch.
constexpr std::uint32_t DSBCAPS_CTRLFREQUENCY = 0x20;
constexpr std::uint32_t DSBCAPS_CTRLPAN = 0x40;
constexpr std::uint32_t DSBCAPS_CTRLVOLUME = 0x80;

// Play flags.
constexpr std::uint32_t DSBPLAY_LOOPING = 0x1;

}  // namespace dsound
