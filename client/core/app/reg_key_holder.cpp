/*
 * Gives access to one settings store through a borrowed pointer. Open chooses the store; while
 * none is held, reads fall back to the caller's default or nothing and writes return false.
 */
#include "core/app/reg_key_holder.h"

namespace {

plat::Settings*& clientKey() {
    static plat::Settings* key = nullptr;
    return key;
}

}  // namespace

void CRegKeyHolder::SetClientKey(plat::Settings* settings) {
    clientKey() = settings;
}

bool CRegKeyHolder::Open() {
    Close();
    // The store is chosen at this moment, so a later SetClientKey does not move a holder that is
    // already open.
    m_hKey = clientKey() != nullptr ? clientKey() : &plat::Settings::global();
    return true;
}

int CRegKeyHolder::Close() {
    m_hKey = nullptr;
    return 0;
}

std::uint32_t CRegKeyHolder::GetDword(std::string_view name, std::uint32_t defaultValue) const {
    return m_hKey != nullptr ? m_hKey->getDword(name, defaultValue) : defaultValue;
}

std::optional<std::uint32_t> CRegKeyHolder::FindDword(std::string_view name) const {
    return m_hKey != nullptr ? m_hKey->findDword(name) : std::nullopt;
}

std::string CRegKeyHolder::GetString(std::string_view name, std::string_view defaultValue) const {
    return m_hKey != nullptr ? m_hKey->getString(name, defaultValue) : std::string(defaultValue);
}

bool CRegKeyHolder::SetDword(std::string_view name, std::uint32_t value) {
    return m_hKey != nullptr && m_hKey->setDword(name, value);
}
