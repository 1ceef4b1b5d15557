/*
 * Both finders search their vector front to back and return the first matching row, or null; a
 * returned pointer holds only while the vector is not changed.
 */
#include "views/framework/ZqCScreenTable.h"

#include <algorithm>

const ZqCScreenRow* ZqCScreenTable::FindScreenRow(int screenId) const {
    auto row = std::find_if(screens.begin(), screens.end(),
                            [&](const ZqCScreenRow& r) { return r.screenId == screenId; });
    return row == screens.end() ? nullptr : &*row;
}

const ZqCModeRow* ZqCScreenTable::FindModeRow(int mode) const {
    auto row = std::find_if(modes.begin(), modes.end(), [&](const ZqCModeRow& r) { return r.mode == mode; });
    return row == modes.end() ? nullptr : &*row;
}
