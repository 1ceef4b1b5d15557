/*
 * Supplies the one parameter of the unheld-path message, in CP932.
 */
#include "utility/PathRefusal.h"

#include "platform/Cp932.h"

std::vector<std::string> UnheldPathParams() {
    return {"指定されたファイル名又はパス名"_mb};
}
