#pragma once
// How the salary slip's form differs by form edition (0-5 as the processing controller's
// getFormVersion gives it, 0 for a tax year outside every edition): one row per edition, so that the
// screen lays itself out from the row and never tests a tax year itself.
struct ZqCE090FormEdition {
    // An era list: SetEraRange(first, last) when `range`, else SetEra(name of `first`, with blank).
    struct EraList {
        bool range;
        int first;
        int last;
    };

    const char* caption;         // UTF-8, in the title's brackets
    bool oneDigitCounts;         // the people counts of the narrow boxes take one digit
    bool adjustedIncomeCaption;  // 764 is captioned "（調整控除後）" (2770 instead of 2769)
    bool withholdingSpouse;      // the spouse check boxes are headed "（源泉）…" (2771 instead of 2767)
    const char* spouseAmount;    // UTF-8, caption 2768 of 771
    const char* spouseBlock;     // UTF-8, caption 2764 of the spouse's name and class
    bool oldWidowBoxes;          // 寡婦（一般）, 寡婦（特別）, 寡夫
    bool newWidowBoxes;          // 寡婦, ひとり親
    EraList retirementEras;      // 2367, the date of joining or leaving
    EraList birthEras;           // 2370, the recipient's birthday
    int dependantMode;           // the mode of the dependant page under 2731
    bool basicDeductions;        // the breakdown page's 798 and 799 can be typed
    int housingLastEra;          // the newest era of the housing page's residence-start lists
    int housingKinds;            // the housing deduction kinds offered: the first entries of the list

    // The row of `edition`; an edition out of range reads as edition 0.
    static const ZqCE090FormEdition& Of(int edition);
};
