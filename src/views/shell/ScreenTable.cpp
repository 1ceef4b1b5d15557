/*
 * Lists every screen of the program as a row and every mode as a row, each with a lambda that
 * makes its view with new, and hands both lists to one ZqCScreenTable. A screen row has its title
 * either as a fixed UTF-8 string with a null function or, for ZqCE040View and ZqCE050View, as a
 * null string with a GetTitle function. The number before each screen's maker is -1 for the first
 * nine rows and, for the later ones, a mode number of the mode rows, 1 to 5. The two page views of
 * the donation-certificate screen share marker id 2611 and one title. Start-up finds the chosen
 * mode's row here, and the view controller is built from the same table.
 */
#include "views/shell/ScreenTable.h"

#include "views/insurance/ZqCE010View.h"
#include "views/insurance/ZqCE020View.h"
#include "views/insurance/ZqCE030View.h"
#include "views/insurance/ZqCE035_1PageView.h"
#include "views/insurance/ZqCE035_2PageView.h"
#include "views/loan_slip/ZqCE080View.h"
#include "views/loan_slip/ZqCE090View.h"
#include "views/main/ZqCA010KGCView.h"
#include "views/main/ZqCA010KYOUSAI_KINView.h"
#include "views/main/ZqCA010SH_KNHView.h"
#include "views/main/ZqCA010View.h"
#include "views/main/ZqCA010YEBLNCView.h"
#include "views/main/ZqCA011View.h"
#include "views/main/ZqCD010View.h"
#include "views/main/ZqCE040View.h"
#include "views/main/ZqCE050View.h"
#include "views/main/ZqCE060View.h"
#include "views/pension_mutual/ZqCE100View.h"
#include "views/pension_mutual/ZqCE110View.h"
#include "views/trade_report/ZqCE070View.h"
#include "views/trade_report/ZqCE075View.h"

// The vectors and the table are function statics, built once on the first call, so every caller
// shares one table.
const ZqCScreenTable& ScreenTable() {
    // The screens of later families have no maker yet: they are not made, and switching to them
    // reports the system error as for a screen of another mode. The insurance and donation input
    // screens are made in every mode but reached from the insurance main screen only.
    static const std::vector<ZqCScreenRow> screens = {
        {149, 0xE901, ZqCE010View::kMarkerId, "Sorvanta - 電子的控除証明書等内容作成（生命保険料）：SD00E010",
         nullptr, true, true, -1, []() -> ZqCView* { return new ZqCE010View; }, 0},
        {138, 0xE902, ZqCE020View::kMarkerId, "Sorvanta - 電子的控除証明書等内容作成（地震保険料）：SD00E020",
         nullptr, true, true, -1, []() -> ZqCView* { return new ZqCE020View; }, 0},
        {151, 0xE903, 1198, "Sorvanta - 電子的控除証明書等内容作成（寄附金）：SD00E030", nullptr, true, true,
         -1, []() -> ZqCView* { return new ZqCE030View; }, 0},
        {479, 0xE90B, 2611, "Sorvanta - 電子的控除証明書等内容作成（寄附金控除に関する証明書）：SD00E035",
         nullptr, true, true, -1, []() -> ZqCView* { return new ZqCE035_1PageView; }, 0},
        {481, 0xE90C, 2611, "Sorvanta - 電子的控除証明書等内容作成（寄附金控除に関する証明書）：SD00E035",
         nullptr, true, true, -1, []() -> ZqCView* { return new ZqCE035_2PageView; }, 0},
        {154, 0xE904, ZqCE040View::kMarkerId, nullptr, ZqCE040View::GetTitle, false, false, -1,
         []() -> ZqCView* { return new ZqCE040View; }},
        {155, 0xE905, ZqCE050View::kMarkerId, nullptr, ZqCE050View::GetTitle, false, false, -1,
         []() -> ZqCView* { return new ZqCE050View; }},
        {136, 0xE906, 1203, "Sorvanta - ＣＳＶチェックエラー表示：SD00E060", nullptr, true, false, -1,
         []() -> ZqCView* { return new ZqCE060View; }},
        {135, 0xE907, 1204, "Sorvanta - 電子署名・データ保存：SD00D010", nullptr, true, false, -1,
         []() -> ZqCView* { return new ZqCD010View; }},
        {158, 0xE908, ZqCE070View::kMarkerId, "Sorvanta - 特定口座年間取引報告書 入力画面：SD00E070", nullptr,
         true, true, 1, []() -> ZqCView* { return new ZqCE070View; }},
        {101, 0xE909, ZqCE080View::kMarkerId, "Sorvanta - 年末残高等証明書内容作成：SD00E080", nullptr, true,
         true, 2, []() -> ZqCView* { return new ZqCE080View; }},
        {2430, 0xE90A, ZqCE075View::kMarkerId, "Sorvanta - 特定口座年間取引報告書 入力画面：SD00E075",
         nullptr, true, true, 1, []() -> ZqCView* { return new ZqCE075View; }},
        {2435, 0xE90D, ZqCE090View::kMarkerId, "Sorvanta - 給与所得の源泉徴収票内容作成：SD00E090", nullptr,
         true, true, 3, []() -> ZqCView* { return new ZqCE090View; }},
        {2441, 0xE90E, ZqCE100View::kMarkerId,
         "Sorvanta - 社会保険料（国民年金保険料等）控除証明書内容作成：SD00E100", nullptr, true, true, 4,
         []() -> ZqCView* { return new ZqCE100View; }},
        {3041, 0xE90F, ZqCE110View::kMarkerId, "Sorvanta - 小規模企業共済等掛金控除証明書内容作成：SD00E110",
         nullptr, true, true, 5, []() -> ZqCView* { return new ZqCE110View; }},
    };
    // One row for each mode the kind dialog offers, 0 to 5, in mode order; the string is the noun
    // that start-up keeps for the close confirmation, so modes 0, 4 and 5 name their documents
    // alike.
    static const std::vector<ZqCModeRow> modes = {
        {0, 141, 0, "本控除証明書等", []() -> ZqCView* { return new ZqCA010View; }},
        {1, 156, 0, "本特定口座年間取引報告書", []() -> ZqCView* { return new ZqCA011View; }},
        {2, 162, 2429, "本年末残高等証明書", []() -> ZqCView* { return new ZqCA010YEBLNCView; }},
        {3, 2434, 2661, "本給与所得の源泉徴収票", []() -> ZqCView* { return new ZqCA010KGCView; }},
        {4, 2439, 2792, "本控除証明書等", []() -> ZqCView* { return new ZqCA010SH_KNHView; }},
        {5, 3040, 3035, "本控除証明書等", []() -> ZqCView* { return new ZqCA010KYOUSAI_KINView; }},
    };
    // Both lists are statics made before the table, so they are destroyed only after it.
    static const ZqCScreenTable table{screens, modes};
    return table;
}
