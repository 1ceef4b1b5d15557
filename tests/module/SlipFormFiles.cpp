#include "module/SlipFormFiles.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "module/SlipClassCodes.h"
#include "module/ZqCXMLConverterKGC.h"
#include "utility/PreviewSheet.h"
#include "utility/ServiceHost.h"

namespace slip_forms {
namespace {

// The generated files are UTF-8; the captions are held as UTF-8 literals and go there unchanged.
std::string u8(std::u8string_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

constexpr const char* kDsigNamespace = "http://www.w3.org/2000/09/xmldsig#";

// Captions of the other rows, by their first item: the element codes U00070 and U00090 name
// different fields before and after TEG106, their items do not.
const std::map<int, std::u8string_view> kItemCaptions = {
    {750, u8"住所（居所）又は所在地"},
    {751, u8"氏名又は名称"},
    {752, u8"電話番号"},
    {756, u8"住所又は居所"},
    {757, u8"受給者番号"},
    {758, u8"役職名"},
    {759, u8"氏名（フリガナ）"},
    {760, u8"氏名"},
    {761, u8"種別"},
    {762, u8"内書"},
    {763, u8"支払金額"},
    {764, u8"給与所得控除後の金額（調整控除後）"},
    {765, u8"所得控除の額の合計額"},
    {766, u8"内書"},
    {767, u8"源泉徴収税額"},
    {768, u8"有"},
    {769, u8"従有"},
    {770, u8"老人"},
    {771, u8"配偶者（特別）控除の額"},
    {772, u8"人"},
    {773, u8"従人"},
    {774, u8"内"},
    {775, u8"人"},
    {776, u8"従人"},
    {777, u8"人"},
    {778, u8"従人"},
    {779, u8"16歳未満扶養親族の数"},
    {780, u8"内"},
    {781, u8"人"},
    {782, u8"その他"},
    {783, u8"非居住者である親族の数"},
    {784, u8"内書"},
    {785, u8"社会保険料等の金額"},
    {786, u8"生命保険料の控除額"},
    {787, u8"地震保険料の控除額"},
    {788, u8"住宅借入金等特別控除の額"},
    {789, u8"摘要"},
    {790, u8"交付方法"},
    {791, u8"配偶者の合計所得"},
    {792, u8"新生命保険料の金額"},
    {793, u8"旧生命保険料の金額"},
    {794, u8"介護医療保険料の金額"},
    {795, u8"新個人年金保険料の金額"},
    {796, u8"旧個人年金保険料の金額"},
    {797, u8"旧長期損害保険料の金額"},
    {798, u8"基礎控除の額"},
    {799, u8"所得金額調整控除額"},
    {800, u8"国民年金保険料等の金額"},
    {801, u8"住宅借入金等特別控除適用数"},
    {802, u8"住宅借入金等特別控除可能額"},
    {803, u8"居住開始年月日（1回目）"},
    {807, u8"住宅借入金等特別控除区分（1回目）"},
    {808, u8"住宅借入金等年末残高（1回目）"},
    {809, u8"居住開始年月日（２回目）"},
    {813, u8"住宅借入金等特別控除区分（２回目）"},
    {814, u8"住宅借入金等年末残高（２回目）"},
    {815, u8"フリガナ"},
    {816, u8"氏名"},
    {817, u8"非居住者に該当"},
    {821, u8"フリガナ"},
    {822, u8"氏名"},
    {823, u8"区分"},
    {836, u8"フリガナ"},
    {837, u8"氏名"},
    {838, u8"国内に住所を有しない者"},
    {848, u8"未成年者"},
    {849, u8"外国人"},
    {850, u8"死亡退職"},
    {851, u8"災害者"},
    {852, u8"乙欄"},
    {853, u8"特別"},
    {854, u8"その他"},
    {855, u8"一般"},
    {856, u8"特別"},
    {857, u8"寡夫"},
    {858, u8"勤労学生"},
    {859, u8"寡婦"},
    {860, u8"ひとり親"},
    {861, u8"就職"},
    {862, u8"退職"},
    {863, u8"中途就・退職年月日"},
    {867, u8"受給者生年月日"},
};

// The element tree of a layout table; runs of equal sibling groups (the dependant slots) become
// one node that repeats.
struct Node {
    const XmlLayoutRow* row = nullptr;
    std::vector<Node> children;
    int occurs = 1;
};

bool sameShape(const Node& a, const Node& b) {
    if (a.row->tag != b.row->tag || a.row->kind != b.row->kind || a.children.size() != b.children.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.children.size(); ++i) {
        if (!sameShape(a.children[i], b.children[i])) return false;
    }
    return true;
}

std::vector<Node> buildChildren(const XmlLayoutTable& table, std::size_t& at, int level) {
    std::vector<Node> nodes;
    while (at < table.size() && table[at].level == level) {
        Node node{&table[at++], {}, 1};
        if (node.row->kind == kXmlGroupKind) node.children = buildChildren(table, at, level + 1);
        if (!nodes.empty() && nodes.back().row->tag == node.row->tag) {
            if (!sameShape(nodes.back(), node))
                throw std::logic_error("repeated group differs: " + node.row->tag);
            ++nodes.back().occurs;
        } else {
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

std::vector<Node> bodyOf(const SlipFormEdition& edition) {
    std::size_t at = 1;
    std::vector<Node> body = buildChildren(edition.layout, at, 2);
    if (at != edition.layout.size()) throw std::logic_error("layout is not one tree");
    return body;
}

std::string header(const std::string& what) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!-- " +
           what +
           " Generated from the slip's layout tables by tests/module/SlipFormFiles.cpp\n"
           "     (QXZ_REGENERATE_FORMS=1 test_module); do not edit by hand. -->\n";
}

// ---- schemas -------------------------------------------------------------------------------------

std::string occurs(const Node& node) {
    std::string text = " minOccurs=\"0\"";
    if (node.occurs > 1) text += " maxOccurs=\"" + std::to_string(node.occurs) + "\"";
    return text;
}

void schemaElement(const Node& node, const std::string& indent, std::string& out) {
    const XmlLayoutRow& row = *node.row;
    const std::string open = indent + "<xs:element name=\"" + row.tag + "\"" + occurs(node);
    switch (row.kind) {
        case 1:
        case 5:
        case 6:
        case 8:
            out += open + " type=\"xs:string\"/>\n";
            return;
        case 2:
        case 7:
            out += open + " type=\"xs:long\"/>\n";
            return;
        case 10:
            out += open + " type=\"gen:telType\"/>\n";
            return;
        case 11:
            out += open + " type=\"gen:yyType\"/>\n";
            return;
        case 12:
            out += open + " type=\"gen:yymmddType\"/>\n";
            return;
        case 3:
        case 4:
            out += open + ">\n" + indent + "  <xs:complexType>\n" + indent + "    <xs:sequence>\n" + indent +
                   "      <xs:element name=\"kubun_CD\" type=\"xs:string\"/>\n" + indent +
                   "    </xs:sequence>\n" + indent + "  </xs:complexType>\n" + indent + "</xs:element>\n";
            return;
        case kXmlGroupKind:
            out += open + ">\n" + indent + "  <xs:complexType>\n" + indent + "    <xs:sequence>\n";
            for (const Node& child : node.children) schemaElement(child, indent + "      ", out);
            out += indent + "    </xs:sequence>\n" + indent + "  </xs:complexType>\n" + indent +
                   "</xs:element>\n";
            return;
        default:
            throw std::logic_error("no schema type for kind " + std::to_string(row.kind));
    }
}

// ---- stylesheets ---------------------------------------------------------------------------------

// How a value is written on the slip.
enum class Shown { Text, Amount, Count, Check, Class, EraDate, Phone };

// An item of the slip, by its first item key (the element codes of some items differ between
// editions, their items do not); an item an edition lacks is left out of that edition's sheet.
struct Cell {
    DATA_KEY item;
    Shown shown = Shown::Text;
    const char* label = nullptr;  // UTF-8; nullptr: the item's caption
};

// A box of the slip: label-and-value rows, the form's grid of one line of columns, or a table of
// the slots of a repeated group (its cells are the items of the first slot).
struct Box {
    enum class Shape { Rows, Across, Slots };
    const char* caption;
    Shape shape;
    std::vector<Cell> cells;
    const char* earlierCaption = nullptr;  // the caption up to `lastEdition`, where it differs
    std::string_view lastEdition{};
};

std::string captionOf(const Box& box, std::string_view edition) {
    return box.earlierCaption && edition <= box.lastEdition ? box.earlierCaption : box.caption;
}

// The names of the coded classes, as the slip's screens list them.
const std::map<DATA_KEY, const std::vector<SlipClassCode>& (*)()> kClassNames = {
    {807, HousingDeductionKinds}, {813, HousingDeductionKinds}, {823, DependantClasses}};

using Shape = Box::Shape;

// The slip in the order of the paper form.
const std::vector<Box>& slipBoxes() {
    static const std::vector<Box> boxes = {
        {"支払を受ける者", Shape::Across, {{756}, {757}, {758}, {759}, {760}, {867, Shown::EraDate}}},
        {"支払金額・源泉徴収税額",
         Shape::Across,
         {{761},
          {763, Shown::Amount},
          {762, Shown::Amount, "支払金額（内書）"},
          {764, Shown::Amount},
          {765, Shown::Amount},
          {767, Shown::Amount},
          {766, Shown::Amount, "源泉徴収税額（内書）"}}},
        {"（源泉・特別）控除対象配偶者",
         Shape::Across,
         {{768, Shown::Check},
          {769, Shown::Check},
          {770, Shown::Check},
          {771, Shown::Amount},
          {791, Shown::Amount},
          {815},
          {816},
          {817, Shown::Check}},
         "控除対象配偶者",
         "TEG104"},
        {"控除対象扶養親族の数（配偶者を除く）・16歳未満扶養親族の数・障害者の数（本人を除く）・非居住者である親族の数",
         Shape::Across,
         {{772, Shown::Count, "特定"},
          {773, Shown::Count, "特定（従人）"},
          {774, Shown::Count, "老人（内）"},
          {775, Shown::Count, "老人"},
          {776, Shown::Count, "老人（従人）"},
          {777, Shown::Count, "その他"},
          {778, Shown::Count, "その他（従人）"},
          {779, Shown::Count},
          {780, Shown::Count, "障害者 特別（内）"},
          {781, Shown::Count, "障害者 特別"},
          {782, Shown::Count, "障害者 その他"},
          {783, Shown::Count}}},
        {"社会保険料等・保険料・住宅借入金等・その他の控除",
         Shape::Across,
         {{785, Shown::Amount},
          {784, Shown::Amount, "社会保険料等の金額（内書）"},
          {786, Shown::Amount},
          {787, Shown::Amount},
          {788, Shown::Amount},
          {800, Shown::Amount},
          {797, Shown::Amount},
          {798, Shown::Amount},
          {799, Shown::Amount}}},
        {"摘要", Shape::Across, {{789}, {790}}},
        {"生命保険料の金額の内訳",
         Shape::Across,
         {{792, Shown::Amount}, {793, Shown::Amount}, {794, Shown::Amount}, {795, Shown::Amount}, {796, Shown::Amount}}},
        {"住宅借入金等特別控除の額の内訳",
         Shape::Across,
         {{801, Shown::Count},
          {802, Shown::Amount},
          {803, Shown::EraDate},
          {807, Shown::Class},
          {808, Shown::Amount},
          {809, Shown::EraDate},
          {813, Shown::Class},
          {814, Shown::Amount}}},
        {"控除対象扶養親族", Shape::Slots, {{821}, {822}, {823, Shown::Class}}},
        {"16歳未満の扶養親族", Shape::Slots, {{836}, {837}, {838, Shown::Check}}},
        {"本人の区分・中途就・退職",
         Shape::Across,
         {{848, Shown::Check},
          {849, Shown::Check},
          {850, Shown::Check},
          {851, Shown::Check},
          {852, Shown::Check},
          {853, Shown::Check, "本人が障害者（特別）"},
          {854, Shown::Check, "本人が障害者（その他）"},
          {855, Shown::Check, "寡婦（一般）"},
          {856, Shown::Check, "寡婦（特別）"},
          {857, Shown::Check},
          {859, Shown::Check},
          {860, Shown::Check},
          {858, Shown::Check},
          {861, Shown::Check},
          {862, Shown::Check},
          {863, Shown::EraDate}}},
        {"支払者", Shape::Across, {{750}, {751}, {752, Shown::Phone}}},
    };
    return boxes;
}

// Where an item stands in an edition: its row and the path to it from the root element (from its
// slot, for an item of a repeated group).
struct Place {
    const XmlLayoutRow* row = nullptr;
    std::string path;
    std::string slots;  // the repeated group's path, empty for other items
};

void collectPlaces(const std::vector<Node>& nodes, const std::string& parent, const std::string& slots,
                   std::map<DATA_KEY, Place>& places) {
    for (const Node& node : nodes) {
        const std::string path = parent + "k:" + node.row->tag;
        if (node.row->kind == kXmlGroupKind) {
            if (node.occurs > 1)
                collectPlaces(node.children, "", path, places);
            else
                collectPlaces(node.children, path + "/", slots, places);
        } else {
            places[node.row->itemKeys.at(0)] = {node.row, path, slots};
        }
    }
}

// The names the earlier editions give an item in place of the newest, as the screens of their tax
// years caption it: the item, the last edition that has the name, and the name.
struct EarlierName {
    DATA_KEY item;
    std::string_view lastEdition;
    std::u8string_view name;
};
const EarlierName kEarlierNames[] = {
    {764, "TEG105", u8"給与所得控除後の金額"},
    {771, "TEG104", u8"配偶者特別控除の額"},
    {823, "TEG107", u8"非居住者に該当"},
};

std::string labelOf(const Cell& cell, std::string_view edition) {
    for (const EarlierName& earlier : kEarlierNames)
        if (earlier.item == cell.item && edition <= earlier.lastEdition) return u8(earlier.name);
    if (cell.label) return cell.label;
    auto it = kItemCaptions.find(cell.item);
    if (it == kItemCaptions.end()) throw std::logic_error("no caption for item " + std::to_string(cell.item));
    return u8(it->second);
}

std::string call(const char* name, const std::string& select, const std::string& more = "") {
    return "<xsl:call-template name=\"" + std::string(name) + "\"><xsl:with-param name=\"v\" select=\"" + select +
           "\"/>" + more + "</xsl:call-template>";
}

std::string valueCell(const Cell& cell, const Place& place) {
    const std::string& p = place.path;
    const bool check = cell.shown == Shown::Check || (cell.shown == Shown::Class && place.row->kind == 3);
    if (check) {
        if (place.row->kind != 3) throw std::logic_error("not a check box: " + place.row->tag);
        return "<td class=\"c\">" + call(PreviewSheet::kCheck, p + "/k:kubun_CD") + "</td>";
    }
    // The element kinds each way of writing a value fits.
    static const std::map<Shown, std::set<XmlElementKind>> kinds = {
        {Shown::Text, {1, 5, 6, 8}}, {Shown::Amount, {2}},   {Shown::Count, {7}},
        {Shown::Class, {4}},         {Shown::EraDate, {12}}, {Shown::Phone, {10}}};
    if (!kinds.at(cell.shown).count(place.row->kind)) throw std::logic_error("not shown as its kind: " + place.row->tag);
    switch (cell.shown) {
        case Shown::Amount:
            return "<td class=\"n\">" + call(PreviewSheet::kYen, p) + "</td>";
        case Shown::Count:
            return "<td class=\"n\"><xsl:value-of select=\"" + p + "\"/></td>";
        case Shown::EraDate:
            return "<td class=\"d\">" + call(PreviewSheet::kEraParts, p) + "</td>";
        case Shown::Phone:
            return "<td>" + call(PreviewSheet::kPhoneParts, p) + "</td>";
        case Shown::Class: {
            std::string out = "<td><xsl:choose>";
            for (const SlipClassCode& c : kClassNames.at(cell.item)())
                out += "<xsl:when test=\"" + p + "/k:kubun_CD = '" + c.code + "'\">" + c.name + "</xsl:when>";
            return out + "<xsl:otherwise><xsl:value-of select=\"" + p + "/k:kubun_CD\"/></xsl:otherwise></xsl:choose></td>";
        }
        default:
            return "<td class=\"t\"><xsl:value-of select=\"" + p + "\"/></td>";
    }
}

// The sheet of one edition; every item of the edition's layout stands on it exactly once.
class SlipSheet {
  public:
    explicit SlipSheet(const SlipFormEdition& edition) : m_edition(edition) {
        collectPlaces(bodyOf(edition), "", "", m_places);
    }

    std::string body() {
        // The tax year heads the slip, as on the paper form: 令和6年分 給与所得の源泉徴収票.
        std::string out = "<div class=\"sheet\">\n<h1>" + call(PreviewSheet::kEraParts, "k:" + prefix() + "B00000") +
                          "<xsl:if test=\"k:" + prefix() + "B00000\">" + u8(u8"分　") + "</xsl:if><xsl:value-of select=\"k:" +
                          prefix() + "A00000\"/></h1>\n";
        m_used.insert(747);
        m_used.insert(748);
        for (const Box& box : slipBoxes()) out += boxOf(box);
        out += "</div>\n";
        for (const auto& [item, place] : m_places)
            if (!m_used.count(item)) throw std::logic_error("not on the slip's sheet: " + place.row->tag);
        return out;
    }

  private:
    std::string prefix() const { return m_edition.layout.at(1).tag.substr(0, 2); }

    // The cells of the box that the edition has.
    std::vector<std::pair<Cell, Place>> cellsOf(const Box& box) {
        std::vector<std::pair<Cell, Place>> cells;
        for (const Cell& cell : box.cells) {
            auto it = m_places.find(cell.item);
            if (it == m_places.end()) continue;
            if (!m_used.insert(cell.item).second) throw std::logic_error("shown twice: " + it->second.row->tag);
            cells.emplace_back(cell, it->second);
        }
        return cells;
    }

    std::string boxOf(const Box& box) {
        auto cells = cellsOf(box);
        std::string test, headings, values;
        for (const auto& [cell, place] : cells) {
            const std::string at = place.slots.empty() ? place.path : place.slots;
            if (test.find(at) == std::string::npos) test += (test.empty() ? "" : " | ") + at;
            headings += "<th>" + labelOf(cell, m_edition.rootTag) + "</th>";
            values += valueCell(cell, place);
        }
        std::string content;
        switch (box.shape) {
            case Shape::Rows:
                content = "<table class=\"rows\">";
                for (const auto& [cell, place] : cells)
                    content += "<tr><th>" + labelOf(cell, m_edition.rootTag) + "</th>" + valueCell(cell, place) + "</tr>";
                content += "</table>";
                break;
            case Shape::Across:
                content = "<table class=\"grid\"><tr>" + headings + "</tr><tr>" + values + "</tr></table>";
                break;
            case Shape::Slots: {
                // The items of every slot are shown through the first slot's.
                const std::string slots = cells.at(0).second.slots;
                for (const auto& [item, place] : m_places)
                    if (place.slots == slots) m_used.insert(item);
                content = "<table class=\"grid\"><tr>" + headings + "</tr><xsl:for-each select=\"" + slots + "\"><tr>" +
                          values + "</tr></xsl:for-each></table>";
                break;
            }
        }
        return "<div class=\"box\"><h2>" + captionOf(box, m_edition.rootTag) + "</h2><xsl:choose><xsl:when test=\"" + test +
               "\">" + content + "</xsl:when><xsl:otherwise><div class=\"blank\"></div></xsl:otherwise></xsl:choose></div>\n";
    }

    const SlipFormEdition& m_edition;
    std::map<DATA_KEY, Place> m_places;
    std::set<DATA_KEY> m_used;
};

}  // namespace

std::map<int, PageName> PageNames(const SlipFormEdition& edition) {
    std::map<DATA_KEY, Place> places;
    collectPlaces(bodyOf(edition), "", "", places);
    std::map<int, PageName> names;
    for (const Box& box : slipBoxes())
        for (const Cell& cell : box.cells)
            if (places.count(cell.item)) names[cell.item] = {captionOf(box, edition.rootTag), labelOf(cell, edition.rootTag)};
    return names;
}

std::string SchemaFileName(const SlipFormEdition& edition) {
    return std::string(edition.rootTag) + ".xsd";
}

std::string MakeGeneralSchema() {
    std::string out = header("The general namespace's types that the salary withholding slip uses.");
    out += std::string("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"") +
           kGeneralNamespace + "\"\n           targetNamespace=\"" + kGeneralNamespace +
           "\" elementFormDefault=\"qualified\" attributeFormDefault=\"unqualified\">\n";
    out +=
        "  <xs:simpleType name=\"eraCode\">\n"
        "    <xs:restriction base=\"xs:int\"><xs:minInclusive value=\"1\"/><xs:maxInclusive "
        "value=\"9\"/></xs:restriction>\n"
        "  </xs:simpleType>\n"
        "  <xs:simpleType name=\"eraYear\">\n"
        "    <xs:restriction base=\"xs:int\"><xs:minInclusive value=\"1\"/><xs:maxInclusive "
        "value=\"99\"/></xs:restriction>\n"
        "  </xs:simpleType>\n"
        "  <xs:simpleType name=\"month\">\n"
        "    <xs:restriction base=\"xs:int\"><xs:minInclusive value=\"1\"/><xs:maxInclusive "
        "value=\"12\"/></xs:restriction>\n"
        "  </xs:simpleType>\n"
        "  <xs:simpleType name=\"day\">\n"
        "    <xs:restriction base=\"xs:int\"><xs:minInclusive value=\"1\"/><xs:maxInclusive "
        "value=\"31\"/></xs:restriction>\n"
        "  </xs:simpleType>\n"
        "  <!-- Each part of a telephone number is written only when it was given. -->\n"
        "  <xs:complexType name=\"telType\">\n"
        "    <xs:sequence>\n"
        "      <xs:element name=\"tel1\" type=\"xs:string\" minOccurs=\"0\"/>\n"
        "      <xs:element name=\"tel2\" type=\"xs:string\" minOccurs=\"0\"/>\n"
        "      <xs:element name=\"tel3\" type=\"xs:string\" minOccurs=\"0\"/>\n"
        "    </xs:sequence>\n"
        "  </xs:complexType>\n"
        "  <xs:complexType name=\"yyType\">\n"
        "    <xs:sequence>\n"
        "      <xs:element name=\"era\" type=\"eraCode\"/>\n"
        "      <xs:element name=\"yy\" type=\"eraYear\"/>\n"
        "    </xs:sequence>\n"
        "  </xs:complexType>\n"
        "  <xs:complexType name=\"yymmddType\">\n"
        "    <xs:sequence>\n"
        "      <xs:element name=\"era\" type=\"eraCode\"/>\n"
        "      <xs:element name=\"yy\" type=\"eraYear\"/>\n"
        "      <xs:element name=\"mm\" type=\"month\"/>\n"
        "      <xs:element name=\"dd\" type=\"day\"/>\n"
        "    </xs:sequence>\n"
        "  </xs:complexType>\n"
        "</xs:schema>\n";
    return out;
}

std::string MakeSchema(const SlipFormEdition& edition) {
    const XmlLayoutRow& root = edition.layout.front();
    std::string out = header("Salary withholding slip, form edition " + root.tag + ".");
    out += std::string("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"") +
           kKyotsuNamespace + "\"\n           xmlns:gen=\"" + kGeneralNamespace + "\" targetNamespace=\"" +
           kKyotsuNamespace +
           "\"\n           elementFormDefault=\"qualified\" attributeFormDefault=\"unqualified\">\n";
    out += std::string("  <xs:import namespace=\"") + kGeneralNamespace +
           "\" schemaLocation=\"general.xsd\"/>\n";
    out += "  <xs:element name=\"" + root.tag + "\">\n    <xs:complexType>\n      <xs:sequence>\n";
    for (const Node& node : bodyOf(edition)) schemaElement(node, "        ", out);
    out +=
        std::string(
            "        <!-- The enveloped signature is added as the last child when the file is signed. -->\n"
            "        <xs:any namespace=\"") +
        kDsigNamespace + "\" processContents=\"lax\" minOccurs=\"0\"/>\n";
    out +=
        "      </xs:sequence>\n"
        "      <xs:attribute name=\"VR\" type=\"xs:string\" fixed=\"1.0\" use=\"required\"/>\n"
        "      <xs:attribute name=\"id\" type=\"xs:ID\" use=\"required\"/>\n"
        "      <xs:attribute name=\"page\" type=\"xs:positiveInteger\" use=\"required\"/>\n"
        "      <xs:attribute name=\"sakuseiDay\" type=\"xs:date\" use=\"required\"/>\n"
        "      <xs:attribute name=\"sakuseiNM\" type=\"xs:string\" use=\"required\"/>\n"
        "      <xs:attribute name=\"softNM\" type=\"xs:string\" use=\"required\"/>\n"
        "    </xs:complexType>\n  </xs:element>\n</xs:schema>\n";
    return out;
}

std::string MakeStyleSheet(const SlipFormEdition& edition) {
    const XmlLayoutRow& root = edition.layout.front();
    std::string out = header("Display of the salary withholding slip, form edition " + root.tag + ".");
    out += std::string(
               "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"\n"
               "                xmlns:k=\"") +
           kKyotsuNamespace + "\" xmlns:gen=\"" + kGeneralNamespace +
           "\"\n                exclude-result-prefixes=\"k gen\">\n";
    out += PreviewSheet::output();
    out += " <xsl:template match=\"/\">\n<html lang=\"ja\">" + PreviewSheet::head(u8(u8"給与所得の源泉徴収票")) +
           "<body>\n<xsl:for-each select=\"k:" + root.tag + "\">\n" + SlipSheet(edition).body() +
           "</xsl:for-each>\n</body></html>\n </xsl:template>\n";
    out += PreviewSheet::templates();
    out += "</xsl:stylesheet>\n";
    return out;
}

std::vector<GeneratedFile> MakeAllFiles() {
    const std::filesystem::path folder = kFolder;
    std::vector<GeneratedFile> files{{folder / "general.xsd", MakeGeneralSchema()}};
    for (const SlipFormEdition& edition : SlipFormEditions()) {
        files.push_back({folder / SchemaFileName(edition), MakeSchema(edition)});
        files.push_back({folder / edition.styleSheet, MakeStyleSheet(edition)});
    }
    return files;
}

}  // namespace slip_forms
