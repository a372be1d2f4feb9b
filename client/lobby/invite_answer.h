#pragma once

// The refusal an invitation answer's flags name, tested in their order, or nullptr when the
// invitation stands.
const char* InviteRefusalText(int flags);
