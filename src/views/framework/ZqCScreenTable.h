#pragma once
// What the view controller knows of every screen: the screens it switches to by id, and by mode the
// main screen that start-up makes and the noun that names the mode's documents. The shell fills the
// one table with the makers of every screen and hands it to the view controller. A maker is empty
// until the screen's class exists; such a screen is simply not made.
#include <string>
#include <vector>

class ZqCView;

using ZqCViewMaker = ZqCView* (*)();

struct ZqCScreenRow {
    int screenId;                      // the id of the screen's form
    int childId;                       // the child-window id the screen's widget is named after ("pane_E901")
    int markerId;                      // the bottom marker that the frame's height follows
    const char* title;                 // UTF-8; null when titleOf builds it from the mode
    std::string (*titleOf)(int mode);  // CP932
    bool getsFromView;                 // SwitchView stores the caller's id in the screen
    bool getsIndex;                    // InitView gets the entry index (input screens)
    int onlyMode;                      // the one mode that has the screen; -1 every mode
    ZqCViewMaker make;
    int shownInMode = -1;              // made in every mode, but shown in this one only; -1 every mode
};

struct ZqCModeRow {
    int mode;
    int mainScreenId;
    int markerId;          // 0: the main screen has none and the frame keeps its full height
    const char* kindNoun;  // UTF-8; the documents that closing the program discards
    ZqCViewMaker make;
};

struct ZqCScreenTable {
    std::vector<ZqCScreenRow> screens;  // in the order the screens are made
    std::vector<ZqCModeRow> modes;

    // Null for an id outside the table, which SwitchView takes for the mode's main screen.
    const ZqCScreenRow* FindScreenRow(int screenId) const;
    // Null for a mode outside 0-5.
    const ZqCModeRow* FindModeRow(int mode) const;
};

inline constexpr int kMainViewChildId = 0xE900;
