/*
 * Keeps a fixed table of six form-edition rows and hands one out by edition number. The rows share
 * four era lists and four spouse captions defined once above the table. The table is constexpr and
 * lives for the whole program, so Of returns a reference any caller may hold.
 */
#include "views/loan_slip/ZqCE090FormEdition.h"

#include <array>

namespace {

// Editions: 0 none, 1 平成28-29, 2 平成30-令和1, 3 令和2-3, 4 令和4, 5 令和5 on. Eras: 1 明治 .. 4 平成.
constexpr ZqCE090FormEdition::EraList kHeiseiOnly = {true, 4, 4};
constexpr ZqCE090FormEdition::EraList kMeijiToHeisei = {true, 1, 4};
constexpr ZqCE090FormEdition::EraList kFromHeisei = {false, 4, 0};
constexpr ZqCE090FormEdition::EraList kFromMeiji = {false, 1, 0};
constexpr const char* kSpouseSpecial = "配偶者特別控除の額";
constexpr const char* kSpouseEither = "配偶者（特別）控除の額";
constexpr const char* kSpouse = "控除対象配偶者";
constexpr const char* kSpouseWithholding = "（源泉・特別）控除対象配偶者";

// A row's index is its edition number and its fields follow the struct's order. For example, row 3
// (令和2年以降用) has two-digit counts, the 寡婦 and ひとり親 boxes, typed basic deductions and 11 housing
// kinds.
constexpr std::array<ZqCE090FormEdition, 6> kEditions = {{
    {"", false, true, true, kSpouseEither, kSpouseWithholding, false, false, kFromHeisei, kFromMeiji, 1,
     false, 4, 0},
    {"平成28年以降用", true, false, false, kSpouseSpecial, kSpouse, true, false, kHeiseiOnly, kMeijiToHeisei,
     1, false, 4, 8},
    {"平成30年以降用", true, false, true, kSpouseEither, kSpouseWithholding, true, false, kFromHeisei,
     kFromMeiji, 1, false, 5, 8},
    {"令和2年以降用", false, true, true, kSpouseEither, kSpouseWithholding, false, true, kFromHeisei,
     kFromMeiji, 1, true, 5, 11},
    {"令和4年以降用", false, true, true, kSpouseEither, kSpouseWithholding, false, true, kFromHeisei,
     kFromMeiji, 1, true, 5, 14},
    {"令和5年以降用", false, true, true, kSpouseEither, kSpouseWithholding, false, true, kFromHeisei,
     kFromMeiji, 3, true, 5, 17},
}};

}  // namespace

const ZqCE090FormEdition& ZqCE090FormEdition::Of(int edition) {
    // The range test runs on the int before the cast, so a negative edition such as -1 takes row 0
    // rather than wrapping to a huge index.
    const bool known = edition >= 0 && edition < static_cast<int>(kEditions.size());
    return kEditions[known ? static_cast<std::size_t>(edition) : 0];
}
