#pragma once
// The certificate file's password travels in the sign-and-save items (413), as UTF-8, from the
// screen through the progress dialog to the signing run; every copy is wiped once the run is over.
#include "utility/DataKeyMap.h"

inline constexpr DATA_KEY kPasswordItem = 413;

// Overwrites the password's bytes and empties it; the other items stay.
void WipeSecretItems(DataKeyMap& items);
