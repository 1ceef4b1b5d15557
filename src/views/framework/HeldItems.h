#pragma once
// The fields whose text is used exactly as it stands or not at all: a path, where a character lost
// or changed would name another file, and the certificate file's password, where a character lost
// would still open the certificate. Each puts its item into the map, or fills the record that
// refuses it on its field (message 14) and leaves the item empty.
#include "platform/Form.h"
#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"

// The path as the program holds it (CP932).
bool TakePathItem(const platform::Form& form, int controlId, DATA_KEY item, DataKeyMap& items,
                  ErrorInfo& error);
// The password whole, as UTF-8: the one item that is not CP932, since CP932 lacks characters a
// PKCS#12 password may hold and the certificate library takes the password as UTF-8.
bool TakePasswordItem(const platform::Form& form, int controlId, DATA_KEY item, DataKeyMap& items,
                      ErrorInfo& error);
