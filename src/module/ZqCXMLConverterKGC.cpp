/*
 * Builds one layout table per slip edition from a single shared row list, keeping only the rows
 * whose edition range covers it and swapping in the older kind where one is given. Each table is
 * bound to a tax-year test and a stylesheet file. The constructor takes the first edition whose
 * test holds for the record, points the base writer's layout and cursor at that table's root row,
 * and fills the form-name and electronic-delivery items. The stylesheet instruction searches the
 * editions again over the items the object holds.
 */
#include "module/ZqCXMLConverterKGC.h"

#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ServiceHost.h"
#include "utility/ZqCUtil.h"

namespace {

// The slip's rows in the order of the newest edition, with the rows that only some editions have
// standing where those editions put them. Editions are numbered by their root tag (104-108).
struct SlipRow {
    // The prefix and code are joined as they stand, so prefix "ZP" and code "C00010" give the tag
    // "ZPC00010".
    const char* code;  // element code; the tag is the edition's prefix followed by it
    XmlElementKind kind;
    int level;
    std::vector<DATA_KEY> itemKeys;
    // The range is inclusive at both ends; a row outside it is left out of that edition's table
    // entirely.
    int firstEdition = 104;
    int lastEdition = 108;
    // Zero keeps `kind`. For H10030 this gives kind 3 up to TEG107 and kind 4 in TEG108; both
    // numbers map to the same writer, so only the kind column differs.
    XmlElementKind kindBefore108 = 0;  // the kind in TEG104-TEG107 where it differs
};

// The rows give these members by position, so a row that sets `lastEdition` must also spell out
// `firstEdition`; kAll is the default first edition for that purpose.
constexpr int kAll = 104;
constexpr int kFrom106 = 106;

// Document order. Each group row (kind 9) must be followed by a row exactly one level deeper, or
// the base writer throws. Group rows carry the single item 0. Repeated codes such as H10000 give
// one element per occurrence.
const SlipRow kSlipRows[] = {
    {"A00000", 8, 2, {747}},  // form name, set by the writer
    {"B00000", 11, 2, {748, 749}},
    {"C00000", 9, 2, {0}},
    {"C00010", 1, 3, {756}},
    {"C00080", 8, 3, {757}},
    {"C00090", 8, 3, {758}},
    {"C00100", 9, 3, {0}},
    {"C00110", 5, 4, {759}},
    {"C00120", 6, 4, {760}},
    {"D00000", 8, 2, {761}},
    {"E00000", 9, 2, {0}},
    {"E00010", 2, 3, {762}},
    {"E00020", 2, 3, {763}},
    {"F00000", 2, 2, {764}},
    {"G00000", 2, 2, {765}},
    {"H00000", 9, 2, {0}},
    {"H00010", 2, 3, {766}},
    {"H00020", 2, 3, {767}},
    {"I00000", 9, 2, {0}},
    {"I00010", 3, 3, {768}},
    {"I00030", 3, 3, {769}},
    {"I00050", 3, 3, {770}},
    {"J00000", 2, 2, {771}},
    {"K00000", 9, 2, {0}},
    {"K00010", 9, 3, {0}},
    {"K00020", 7, 4, {772}},
    {"K00030", 7, 4, {773}},
    {"K00040", 9, 3, {0}},
    {"K00050", 9, 4, {0}},
    {"K00060", 7, 5, {774}},
    {"K00070", 7, 5, {775}},
    {"K00080", 7, 4, {776}},
    {"K00090", 9, 3, {0}},
    {"K00100", 7, 4, {777}},
    {"K00110", 7, 4, {778}},
    {"C10000", 7, 2, {779}},
    {"L00000", 9, 2, {0}},
    {"L00010", 9, 3, {0}},
    {"L00020", 7, 4, {780}},
    {"L00030", 7, 4, {781}},
    {"L00040", 7, 3, {782}},
    {"D10000", 7, 2, {783}},
    {"M00000", 9, 2, {0}},
    {"M00010", 2, 3, {784}},
    {"M00020", 2, 3, {785}},
    {"N00000", 2, 2, {786}},
    {"O00000", 2, 2, {787}},
    {"P00000", 2, 2, {788}},
    {"Q00000", 9, 2, {0}},
    {"Q00010", 8, 3, {789}},
    {"Q00020", 8, 3, {790}},  // "電子交付", set by the writer
    {"R00000", 2, 2, {791}},
    {"Y00000", 2, 2, {792}},
    {"Z00000", 2, 2, {793}},
    {"A10000", 2, 2, {794}},
    {"B10000", 2, 2, {795}},
    {"S00000", 2, 2, {796}},
    {"T00000", 2, 2, {797}},
    {"E10000", 9, 2, {0}},
    {"E10010", 7, 3, {801}},
    {"E10020", 2, 3, {802}},
    {"E10030", 12, 3, {803, 804, 805, 806}},
    {"E10040", 4, 3, {807}},
    {"E10050", 2, 3, {808}},
    {"E10060", 12, 3, {809, 810, 811, 812}},
    {"E10070", 4, 3, {813}},
    {"E10080", 2, 3, {814}},
    {"F10000", 9, 2, {0}},
    {"F10010", 5, 3, {815}},
    {"F10020", 6, 3, {816}},
    {"F10030", 3, 3, {817}},
    {"G10000", 2, 2, {800}},
    {"J10000", 2, 2, {798}, kFrom106},
    {"K10000", 2, 2, {799}, kFrom106},
    // The four qualifying-dependant slots; items 818-820 have no row.
    {"H10000", 9, 2, {0}},
    {"H10010", 5, 3, {821}},
    {"H10020", 6, 3, {822}},
    {"H10030", 4, 3, {823}, kAll, 108, 3},
    {"H10000", 9, 2, {0}},
    {"H10010", 5, 3, {824}},
    {"H10020", 6, 3, {825}},
    {"H10030", 4, 3, {826}, kAll, 108, 3},
    {"H10000", 9, 2, {0}},
    {"H10010", 5, 3, {827}},
    {"H10020", 6, 3, {828}},
    {"H10030", 4, 3, {829}, kAll, 108, 3},
    {"H10000", 9, 2, {0}},
    {"H10010", 5, 3, {830}},
    {"H10020", 6, 3, {831}},
    {"H10030", 4, 3, {832}, kAll, 108, 3},
    // The four slots of dependants under 16; items 833-835 have no row.
    {"I10000", 9, 2, {0}},
    {"I10010", 5, 3, {836}},
    {"I10020", 6, 3, {837}},
    {"I10030", 3, 3, {838}},
    {"I10000", 9, 2, {0}},
    {"I10010", 5, 3, {839}},
    {"I10020", 6, 3, {840}},
    {"I10030", 3, 3, {841}},
    {"I10000", 9, 2, {0}},
    {"I10010", 5, 3, {842}},
    {"I10020", 6, 3, {843}},
    {"I10030", 3, 3, {844}},
    {"I10000", 9, 2, {0}},
    {"I10010", 5, 3, {845}},
    {"I10020", 6, 3, {846}},
    {"I10030", 3, 3, {847}},
    {"U00000", 9, 2, {0}},
    {"U00010", 3, 3, {848}},
    {"U00020", 3, 3, {852}},
    {"U00030", 9, 3, {0}},
    {"U00040", 3, 4, {853}},
    {"U00050", 3, 4, {854}},
    // Up to TEG105 the widow's two classes form a group and the widower follows; from TEG106 the
    // codes U00070 and U00090 name the widow and the single parent instead.
    {"U00060", 9, 3, {0}, kAll, 105},
    {"U00070", 3, 4, {855}, kAll, 105},
    {"U00080", 3, 4, {856}, kAll, 105},
    {"U00090", 3, 3, {857}, kAll, 105},
    {"U00070", 3, 3, {859}, kFrom106},
    {"U00090", 3, 3, {860}, kFrom106},
    {"U00100", 3, 3, {858}},
    {"U00110", 3, 3, {850}},
    {"U00120", 3, 3, {851}},
    {"U00130", 3, 3, {849}},
    {"V00000", 9, 2, {0}},
    {"V00010", 3, 3, {861}},
    {"V00020", 3, 3, {862}},
    {"V00030", 12, 3, {863, 864, 865, 866}},
    {"W00000", 12, 2, {867, 868, 869, 870}},
    {"X00000", 9, 2, {0}},
    {"X00010", 1, 3, {750}},
    {"X00020", 6, 3, {751}},
    {"X00030", 10, 3, {752, 753, 754}},
};

// The root row comes first at level 1. The base writer reads its first item as the creator's name,
// and a record without item 10 makes that lookup throw out_of_range.
XmlLayoutTable makeLayout(int edition, const char* prefix) {
    const std::string rootTag = "TEG" + std::to_string(edition);
    XmlLayoutTable table{{rootTag, kXmlGroupKind, 1, {10}}};  // item 10 becomes sakuseiNM
    for (const SlipRow& row : kSlipRows) {
        if (edition < row.firstEdition || edition > row.lastEdition) continue;
        // Example: edition 107 and an H10030 row give kind 3; edition 108 gives kind 4; a row with
        // zero keeps its own kind.
        const XmlElementKind kind = edition < 108 && row.kindBefore108 != 0 ? row.kindBefore108 : row.kind;
        table.push_back({prefix + std::string(row.code), kind, row.level, row.itemKeys});
    }
    return table;
}

// Built once during static initialisation. The edition list holds references to these tables, so
// they must outlive it; here both are static.
const XmlLayoutTable kTEG104 = makeLayout(104, "ZF");
const XmlLayoutTable kTEG105 = makeLayout(105, "ZI");
const XmlLayoutTable kTEG106 = makeLayout(106, "ZK");
const XmlLayoutTable kTEG107 = makeLayout(107, "ZO");
const XmlLayoutTable kTEG108 = makeLayout(108, "ZP");

// The first edition in list order whose test holds wins; null when none holds.
const SlipFormEdition* findEdition(const DataKeyMap& items) {
    for (const SlipFormEdition& edition : SlipFormEditions()) {
        if (edition.inWindow(items)) return &edition;
    }
    return nullptr;
}

}  // namespace

// Built on the first call and shared afterwards. The order matters because the first window that
// holds decides.
const std::vector<SlipFormEdition>& SlipFormEditions() {
    static const std::vector<SlipFormEdition> editions = {
        {"TEG104", isTaxYearH28ToH29, kTEG104, "CMTEG104-001.xsl"},
        {"TEG105", isTaxYearH30ToR1, kTEG105, "CMTEG105-001.xsl"},
        {"TEG106", isTaxYearR2ToR3, kTEG106, "CMTEG106-001.xsl"},
        {"TEG107", isTaxYearR4, kTEG107, "CMTEG107-001.xsl"},
        {"TEG108", isTaxYearR5OrLater, kTEG108, "CMTEG108-001.xsl"},
    };
    return editions;
}

// The edition is chosen from the object's own copy of the record before the two fixed items are
// written.
ZqCXMLConverterKGC::ZqCXMLConverterKGC(const DataKeyMap& record) : ZqCXMLConverter(record) {
    const SlipFormEdition* edition = findEdition(m_data);
    if (edition == nullptr) throw std::logic_error("年分データがありません。"_mb);
    m_layout = &edition->layout;
    m_cursor = m_layout->begin();
    // These items overwrite whatever the record held. Rows A00000 and Q00020 read them as plain
    // text.
    m_data[747] = "給与所得の源泉徴収票"_mb;
    m_data[790] = "電子交付"_mb;
}

ZqCXMLConverterKGC::~ZqCXMLConverterKGC() = default;

// With no matching edition the instruction is empty, and the document then begins directly with
// the root element.
std::string ZqCXMLConverterKGC::getXMLStyleSheet() const {
    const SlipFormEdition* edition = findEdition(m_data);
    if (edition == nullptr) return {};
    // For example, TEG106 gives an href of the service host URL followed by
    // "/xsl/1.0/CMTEG106-001.xsl".
    return std::string("<?xml-stylesheet type=\"text/xsl\" href=\"") + kServiceHostUrl + "/xsl/1.0/" +
           edition->styleSheet + "\"?>";
}
