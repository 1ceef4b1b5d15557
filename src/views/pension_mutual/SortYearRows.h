#pragma once
// The calendar order the yearly-amounts and payment-status dialogs store their year rows in.
#include <vector>

#include "utility/DataKeyMap.h"

// Rows of `items` given by their keys, the era's key and the year's first: ordered by calendar
// year (ZqCUtil::CompareEraYear; a row without era or year after every complete one, equal years
// kept in their order) and written back by position, every text of a row moving with it. Throws
// std::out_of_range when an item of a row is missing.
void SortYearRows(DataKeyMap& items, const std::vector<std::vector<DATA_KEY>>& rows);
