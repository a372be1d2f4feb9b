#pragma once
#include <cstdint>

namespace plat {

// Result codes of display and sound operations, with the values the system's code knows:
// 0 success, negative failure.
using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

inline constexpr bool failed(HRESULT hr) {
    return hr < 0;
}

}  // namespace plat
