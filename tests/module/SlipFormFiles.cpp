#include "module/SlipFormFiles.h"

#include <map>
#include <stdexcept>
#include <string_view>

#include "module/ZqCXMLConverterKGC.h"
#include "utility/ServiceHost.h"

namespace slip_forms {
namespace {

// The generated files are UTF-8; the captions are held as UTF-8 literals and go there unchanged.
std::string u8(std::u8string_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

constexpr const char* kDsigNamespace = "http://www.w3.org/2000/09/xmldsig#";

// Captions of the group rows, by element code.
const std::map<std::string, std::u8string_view> kGroupCaptions = {
    {"C00000", u8"支払を受ける者"},
    {"C00100", u8"氏名"},
    {"E00000", u8"支払金額"},
    {"H00000", u8"源泉徴収税額"},
    {"I00000", u8"控除対象配偶者の有無等"},
    {"K00000", u8"控除対象扶養親族の数（配偶者を除く）"},
    {"K00010", u8"特定"},
    {"K00040", u8"老人"},
    {"K00050", u8"人数"},
    {"K00090", u8"その他"},
    {"L00000", u8"障害者の数（本人を除く）"},
    {"L00010", u8"特別"},
    {"M00000", u8"社会保険料等の金額"},
    {"Q00000", u8"摘要"},
    {"E10000", u8"住宅借入金等特別控除の額の内訳"},
    {"F10000", u8"（源泉・特別）控除対象配偶者"},
    {"H10000", u8"控除対象扶養親族"},
    {"I10000", u8"16歳未満の扶養親族"},
    {"U00000", u8"その他"},
    {"U00030", u8"本人が障害者"},
    {"U00060", u8"寡婦"},
    {"V00000", u8"中途就・退職"},
    {"X00000", u8"支払者"},
};

// Captions of the other rows, by their first item: the element codes U00070 and U00090 name
// different fields before and after TEG106, their items do not.
const std::map<int, std::u8string_view> kItemCaptions = {
    {747, u8"帳票名"},
    {748, u8"作成年分"},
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
    {764, u8"給与所得控除後の金額"},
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
    {809, u8"居住開始年月日（2回目）"},
    {813, u8"住宅借入金等特別控除区分（2回目）"},
    {814, u8"住宅借入金等年末残高（2回目）"},
    {815, u8"フリガナ"},
    {816, u8"氏名"},
    {817, u8"区分（非居住者）"},
    {821, u8"フリガナ"},
    {822, u8"氏名"},
    {823, u8"区分"},
    {836, u8"フリガナ"},
    {837, u8"氏名"},
    {838, u8"区分"},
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

std::string codeOf(const XmlLayoutRow& row) {
    return row.tag.substr(2);
}

std::string captionOf(const XmlLayoutRow& row) {
    if (row.kind == kXmlGroupKind) {
        auto it = kGroupCaptions.find(codeOf(row));
        if (it == kGroupCaptions.end()) throw std::logic_error("no caption for group " + row.tag);
        return u8(it->second);
    }
    auto it = kItemCaptions.find(row.itemKeys.at(0));
    if (it == kItemCaptions.end()) throw std::logic_error("no caption for " + row.tag);
    return u8(it->second);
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

std::string levelClass(const XmlLayoutRow& row) {
    return "l" + std::to_string(row.level);
}

// Rows of the HTML table; `path` leads from the context node to the node's parent.
void styleRows(const Node& node, const std::string& path, const std::string& indent, std::string& out) {
    const XmlLayoutRow& row = *node.row;
    const std::string select = path + "k:" + row.tag;
    const std::string caption = captionOf(row);
    if (row.kind == kXmlGroupKind) {
        const std::string headRow =
            "<tr class=\"" + levelClass(row) + "\"><th colspan=\"2\">" + caption + "</th></tr>\n";
        if (node.occurs > 1) {
            // A repeated group is shown once per occurrence in the document.
            out += indent + "<xsl:for-each select=\"" + select + "\">\n" + indent + "  " + headRow;
            for (const Node& child : node.children) styleRows(child, "", indent + "  ", out);
            out += indent + "</xsl:for-each>\n";
        } else {
            out += indent + headRow;
            for (const Node& child : node.children) styleRows(child, select + "/", indent, out);
        }
        return;
    }
    std::string value;
    switch (row.kind) {
        case 3:
        case 4:
            value = "<xsl:value-of select=\"" + select + "/k:kubun_CD\"/>";
            break;
        case 10:
            value = "<xsl:apply-templates select=\"" + select + "\" mode=\"tel\"/>";
            break;
        case 11:
            value = "<xsl:apply-templates select=\"" + select + "\" mode=\"eraYear\"/>";
            break;
        case 12:
            value = "<xsl:apply-templates select=\"" + select + "\" mode=\"eraDate\"/>";
            break;
        default:
            value = "<xsl:value-of select=\"" + select + "\"/>";
    }
    out += indent + "<tr class=\"" + levelClass(row) + "\"><th>" + caption + "</th><td>" + value +
           "</td></tr>\n";
}

}  // namespace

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
    const std::string title = u8(u8"給与所得の源泉徴収票");
    std::string out = header("Display of the salary withholding slip, form edition " + root.tag + ".");
    out += std::string(
               "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"\n"
               "                xmlns:k=\"") +
           kKyotsuNamespace + "\" xmlns:gen=\"" + kGeneralNamespace +
           "\"\n                exclude-result-prefixes=\"k gen\">\n";
    out +=
        "  <xsl:output method=\"html\" encoding=\"UTF-8\" indent=\"no\"/>\n"
        "  <xsl:template match=\"/\">\n"
        "    <html>\n"
        "      <head>\n"
        "        <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\n"
        "        <title>" +
        title +
        "</title>\n"
        "        <style>table { border-collapse: collapse; } th, td { border: 1px solid #888; padding: 2px "
        "6px; "
        "text-align: left; } .l3 th { padding-left: 1.5em; } .l4 th { padding-left: 3em; } "
        ".l5 th { padding-left: 4.5em; }</style>\n"
        "      </head>\n"
        "      <body>\n"
        "        <xsl:apply-templates select=\"k:" +
        root.tag +
        "\"/>\n"
        "      </body>\n"
        "    </html>\n"
        "  </xsl:template>\n";
    out += "  <xsl:template match=\"k:" + root.tag +
           "\">\n"
           "    <h1>" +
           title +
           "</h1>\n"
           "    <table>\n"
           "      <tr class=\"l2\"><th>" +
           u8(u8"作成日") +
           "</th><td><xsl:value-of select=\"@sakuseiDay\"/></td></tr>\n"
           "      <tr class=\"l2\"><th>" +
           u8(u8"作成者") + "</th><td><xsl:value-of select=\"@sakuseiNM\"/></td></tr>\n";
    for (const Node& node : bodyOf(edition)) styleRows(node, "", "      ", out);
    out += "    </table>\n  </xsl:template>\n";
    out +=
        "  <xsl:template name=\"eraName\">\n"
        "    <xsl:param name=\"code\"/>\n"
        "    <xsl:choose>\n"
        "      <xsl:when test=\"$code = 1\">" +
        u8(u8"明治") +
        "</xsl:when>\n"
        "      <xsl:when test=\"$code = 2\">" +
        u8(u8"大正") +
        "</xsl:when>\n"
        "      <xsl:when test=\"$code = 3\">" +
        u8(u8"昭和") +
        "</xsl:when>\n"
        "      <xsl:when test=\"$code = 4\">" +
        u8(u8"平成") +
        "</xsl:when>\n"
        "      <xsl:when test=\"$code = 5\">" +
        u8(u8"令和") +
        "</xsl:when>\n"
        "      <xsl:otherwise><xsl:value-of select=\"$code\"/></xsl:otherwise>\n"
        "    </xsl:choose>\n"
        "  </xsl:template>\n"
        "  <xsl:template match=\"*\" mode=\"eraYear\">\n"
        "    <xsl:call-template name=\"eraName\"><xsl:with-param name=\"code\" "
        "select=\"gen:era\"/></xsl:call-template>\n"
        "    <xsl:value-of select=\"gen:yy\"/><xsl:text>" +
        u8(u8"年") +
        "</xsl:text>\n"
        "  </xsl:template>\n"
        "  <xsl:template match=\"*\" mode=\"eraDate\">\n"
        "    <xsl:call-template name=\"eraName\"><xsl:with-param name=\"code\" "
        "select=\"gen:era\"/></xsl:call-template>\n"
        "    <xsl:value-of select=\"gen:yy\"/><xsl:text>" +
        u8(u8"年") + "</xsl:text><xsl:value-of select=\"gen:mm\"/><xsl:text>" + u8(u8"月") +
        "</xsl:text><xsl:value-of select=\"gen:dd\"/><xsl:text>" + u8(u8"日") +
        "</xsl:text>\n"
        "  </xsl:template>\n"
        "  <xsl:template match=\"*\" mode=\"tel\">\n"
        "    <xsl:for-each select=\"gen:tel1 | gen:tel2 | gen:tel3\">\n"
        "      <xsl:if test=\"position() &gt; 1\"><xsl:text>-</xsl:text></xsl:if>\n"
        "      <xsl:value-of select=\".\"/>\n"
        "    </xsl:for-each>\n"
        "  </xsl:template>\n"
        "</xsl:stylesheet>\n";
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
