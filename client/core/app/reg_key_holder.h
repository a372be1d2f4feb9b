#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"

// Holds the client's open settings key (in place of the registry key), so that every reader
// and writer lets go of it on every way out.
class CRegKeyHolder {
public:
    CRegKeyHolder() = default;
    ~CRegKeyHolder() { Close(); }
    CRegKeyHolder(const CRegKeyHolder&) = delete;
    CRegKeyHolder& operator=(const CRegKeyHolder&) = delete;

    // Opens the client's key; false when there is none.
    bool Open();
    // 0, whether or not a key was held.
    int Close();
    bool IsOpen() const { return m_hKey != nullptr; }

    std::uint32_t GetDword(std::string_view name, std::uint32_t defaultValue) const;
    // The stored value; nothing when it is missing (or no key is held).
    std::optional<std::uint32_t> FindDword(std::string_view name) const;
    std::string GetString(std::string_view name, std::string_view defaultValue) const;
    bool SetDword(std::string_view name, std::uint32_t value);

    // Where the client's key lives: the shared settings file, or one a test names.
    static void SetClientKey(plat::Settings* settings);

private:
    plat::Settings* m_hKey = nullptr;
};
