// The life-insurance premium certificate: one record per policy; records that share a contractor
// grouping code go into one delivery file per contractor.
#include <iterator>

#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {
namespace {

using namespace columns;

// Builds the columns in record order. A column's number is its position plus 1, so the idColumn,
// the contractorColumn and the dates below depend on this order, and any insertion shifts them.
std::vector<Column> lifeColumns() {
    // These are the first 18 columns: 4 is the policy number (idColumn), 7 is the contractor
    // (contractorColumn), and 10 to 12 and 15 to 17 are the two dates.
    std::vector<Column> c = {
        Kind(),
        Grouping("契約者別XML作成用グルーピングコード"),
        Text("題", 35),
        Text("証券番号", 30, true),
        Text("保険種類", 30, true),
        Term("保険期間"),
        PerFile(Text("契約者", 100, true)),
        Text("被保険者", 100),
        Text("受取人", 100),
        YearPart("受取人生年月日（年）"),
        MonthPart("受取人生年月日（月）"),
        DayPart("受取人生年月日（日）"),
        Text("年金種類", 30),
        Term("年金支払期間"),
        YearPart("年金支払開始日（年）"),
        MonthPart("年金支払開始日（月）"),
        DayPart("年金支払開始日（日）"),
        Term("保険料払込期間"),
    };
    // Columns 19-48: premium, dividend and certified (or declared) amount of each system.
    static const char* const amounts[] = {
        "旧制度・個人年金保険料（Ｃ）", "旧制度・個人年金保険の剰余金等（Ｄ）", "旧制度・個人年金保険料の証明額（Ｃ－Ｄ）",
        "旧制度・一般生命保険料（Ａ）", "旧制度・一般生命保険の剰余金等（Ｂ）", "旧制度・一般生命保険料の証明額（Ａ－Ｂ）",
        "新制度・個人年金保険料（Ｉ）", "新制度・個人年金保険の剰余金等（Ｊ）", "新制度・個人年金保険料の証明額（Ｉ－Ｊ）",
        "新制度・一般生命保険料（Ｅ）", "新制度・一般生命保険の剰余金等（Ｆ）", "新制度・一般生命保険料の証明額（Ｅ－Ｆ）",
        "新制度・介護医療保険料（Ｇ）", "新制度・介護医療保険の剰余金等（Ｈ）", "新制度・介護医療保険料の証明額（Ｇ－Ｈ）",
        "参考・旧制度・個人年金保険料（ｃ）", "参考・旧制度・個人年金保険の剰余金等（ｄ）", "参考・旧制度・個人年金保険料の申告額（ｃ－ｄ）",
        "参考・旧制度・一般生命保険料（ａ）", "参考・旧制度・一般生命保険の剰余金等（ｂ）", "参考・旧制度・一般生命保険料の申告額（ａ－ｂ）",
        "参考・新制度・個人年金保険料（ｉ）", "参考・新制度・個人年金保険の剰余金等（ｊ）", "参考・新制度・個人年金保険料の申告額（ｉ－ｊ）",
        "参考・新制度・一般生命保険料（ｅ）", "参考・新制度・一般生命保険の剰余金等（ｆ）", "参考・新制度・一般生命保険料の申告額（ｅ－ｆ）",
        "参考・新制度・介護医療保険料（ｇ）", "参考・新制度・介護医療保険の剰余金等（ｈ）", "参考・新制度・介護医療保険料の申告額（ｇ－ｈ）",
    };
    // The dividends (the second of each three) are never below 0; premiums and certified or
    // declared amounts may be, as far as the screen takes them.
    for (std::size_t i = 0; i < std::size(amounts); ++i)
        c.push_back(i % 3 == 1 ? Amount(amounts[i], kAmount15) : Amount(amounts[i], kAmount15, -kAmount15));
    // These follow the 30 amounts, so they start at column 49. For example, 契約日 is 53 to 55, the
    // premium periods are 59 to 62 (year and month only), and 証明日 is 63 to 65, as the dates below
    // expect.
    std::vector<Column> rest = {
        PerFile(Text("生命保険会社等の名称", 50, true)),
        PerFile(CorporateNumber("生命保険会社等の法人番号")),
        Year("年分（西暦）", true),
        Text("払込方法", 15),
        YearPart("契約日（年）"),
        MonthPart("契約日（月）"),
        DayPart("契約日（日）"),
        Amount("転換一時払保険料（個人年金）", kAmount15, -kAmount15),
        Amount("転換一時払保険料（一般生命）", kAmount15, -kAmount15),
        Amount("転換一時払保険料（介護医療）", kAmount15, -kAmount15),
        YearPart("保険料期間（自）（年）"),
        MonthPart("保険料期間（自）（月）"),
        YearPart("保険料期間（至）（年）"),
        MonthPart("保険料期間（至）（月）"),
        YearPart("証明日（年）"),
        MonthPart("証明日（月）"),
        DayPart("証明日（日）"),
        Code("適用制度", {"1", "2", "3"}, true),
        MultiLine(Text("その他特記事項", 500)),
        Text("事業所（団体）コード", 30),
        Text("被保険者番号", 20),
    };
    // Appending after the amounts places rest at columns 49 to 69.
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

}  // namespace

// Returns the certificate's table. lifeColumns runs once, on the first call, when the static is
// built.
const FormTable& LifeInsuranceForm() {
    // The two premium-period dates give only a year and a month column. Their day is 0, so DateOf
    // reads no day for them.
    static const FormTable form{
        .formCode = "001",
        .root = "LFI001",
        .vr = "1.1",
        .edition = "001",
        .title = "生命保険料控除証明書",
        .fileTitle = "生命保険料控除証明書",
        .family = Family::Deduction,
        .groupLimit = 100,
        .groupLimitMessage = 82,
        .groupConflictMessage = 119,
        .idColumn = 4,
        .contractorColumn = 7,
        .columns = lifeColumns(),
        .dates = {{"受取人生年月日", 10, 11, 12},
                  {"年金支払開始日", 15, 16, 17},
                  {"契約日", 53, 54, 55},
                  {"保険料期間（自）", 59, 60},
                  {"保険料期間（至）", 61, 62},
                  {"証明日", 63, 64, 65, true}},
        .periods = {{3, 4}},
    };
    // Callers keep this reference, since FormLayoutOf compares this object's address.
    return form;
}

}  // namespace conv
