/*
 * Erases the password item's bytes in place and does nothing when the item is absent.
 */
#include "views/framework/SecretItems.h"

#include <openssl/crypto.h>

void WipeSecretItems(DataKeyMap& items) {
    auto password = items.find(kPasswordItem);
    if (password == items.end()) return;
    // OPENSSL_cleanse writes over the bytes in a way the compiler may not drop; clear then empties
    // the string but keeps the item in the map.
    OPENSSL_cleanse(password->second.data(), password->second.size());
    password->second.clear();
}
