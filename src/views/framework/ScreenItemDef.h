#pragma once
// One row of a main screen's item table: which controls hold which item, how many CP932 bytes an
// edit takes, and whether its first control is enabled when the screen is reset. The table drives the
// edit limits, the reset, and the focus and colour after a failed check.
#include <vector>

#include "utility/DataKeyMap.h"

// The control kinds of the rows; the trade-report main screen marks its era combo box 3.
enum ScreenItemKind {
    ITEMKIND_EDIT = 0,
    ITEMKIND_RADIO_GROUP = 1,
    ITEMKIND_ERA_COMBO_TRADE = 3,
    ITEMKIND_ERA_COMBO = 4,
    ITEMKIND_BUTTON = 5,
    ITEMKIND_LABEL = 6,
};

struct ScreenItemDef {
    int kind;                   // ScreenItemKind
    DATA_KEY item;              // 0 for labels and buttons
    int maxLength;              // edits: bytes of CP932 text; -1 for every other kind
    bool enabledAtReset;        // applied to the first control by the reset
    std::vector<int> controls;  // one control, or every button of a radio group in tab order
};
