<?xml version="1.0" encoding="UTF-8"?>
<!-- Display of the salary withholding slip, form edition TEG104. Generated from the slip's layout tables by tests/module/SlipFormFiles.cpp
     (QXZ_REGENERATE_FORMS=1 test_module); do not edit by hand. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:k="http://www.pelmo.example/XSD/kyotsu" xmlns:gen="http://www.pelmo.example/XSD/general"
                exclude-result-prefixes="k gen">
 <xsl:output method="html" encoding="UTF-8" indent="no" doctype-system="about:legacy-compat"/>
 <xsl:template match="/">
<html lang="ja"><head><meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/><title>給与所得の源泉徴収票</title><style>
@page { size: A4; margin: 0; }
* { box-sizing: border-box; }
html, body, table, th, td, h1, h2, div { font-family: "Noto Sans CJK JP", sans-serif; }
body { margin: 0; font-size: 9pt; line-height: 1.15; color: #000; background: #fff; }
.sheet { width: 210mm; min-height: 297mm; padding: 6mm 10mm; break-after: page; page-break-after: always; }
.sheet:last-child { break-after: auto; page-break-after: auto; }
@media screen { body { background: #777; padding: 1px 0; } .sheet { background: #fff; margin: 6mm auto; box-shadow: 0 0 2mm #333; } }
@media print { .sheet { min-height: 0; } }
h1 { font-size: 14pt; text-align: center; letter-spacing: .15em; margin: 0 0 2mm; padding-bottom: 1mm; border-bottom: .8mm double #000; }
.top { display: flex; gap: 4mm; align-items: flex-start; margin-bottom: 1mm; }
.top > * { flex: 1 1 0; }
.top > .box { margin-top: 0; }
.box { border: .3mm solid #000; margin-top: 1.2mm; break-inside: avoid; page-break-inside: avoid; }
.box > h2 { font-size: 8.5pt; margin: 0; padding: .1mm 2mm; border-bottom: .3mm solid #000; background: #e8e8e8; }
.box > .blank { height: 5mm; }
table { border-collapse: collapse; width: 100%; font-size: inherit; }
.box > table { border-style: hidden; }
th, td { border: .2mm solid #000; padding: .2mm 1.5mm; vertical-align: top; text-align: left; }
th { font-weight: normal; background: #f3f3f3; }
th::before, td::before { content: "\200B"; }
table.rows th { width: 40%; }
table.grid th { text-align: center; vertical-align: middle; }
table.grid th, table.grid td { padding: .1mm .8mm; font-size: 7.5pt; }
table.wide th, table.wide td { padding: .1mm .5mm; font-size: 7pt; }
table.wide td:not(.t) { width: 6em; white-space: nowrap; }
td.n { text-align: right; white-space: nowrap; }
td.c { text-align: center; }
td.d { white-space: nowrap; }
td.t { white-space: pre-wrap; overflow-wrap: anywhere; }
</style></head>
<body>
<xsl:for-each select="k:TEG104">
<div class="sheet">
<h1><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZFB00000"/></xsl:call-template><xsl:if test="k:ZFB00000">分　</xsl:if><xsl:value-of select="k:ZFA00000"/></h1>
<div class="box"><h2>支払を受ける者</h2><xsl:choose><xsl:when test="k:ZFC00000/k:ZFC00010 | k:ZFC00000/k:ZFC00080 | k:ZFC00000/k:ZFC00090 | k:ZFC00000/k:ZFC00100/k:ZFC00110 | k:ZFC00000/k:ZFC00100/k:ZFC00120 | k:ZFW00000"><table class="grid"><tr><th>住所又は居所</th><th>受給者番号</th><th>役職名</th><th>氏名（フリガナ）</th><th>氏名</th><th>受給者生年月日</th></tr><tr><td class="t"><xsl:value-of select="k:ZFC00000/k:ZFC00010"/></td><td class="t"><xsl:value-of select="k:ZFC00000/k:ZFC00080"/></td><td class="t"><xsl:value-of select="k:ZFC00000/k:ZFC00090"/></td><td class="t"><xsl:value-of select="k:ZFC00000/k:ZFC00100/k:ZFC00110"/></td><td class="t"><xsl:value-of select="k:ZFC00000/k:ZFC00100/k:ZFC00120"/></td><td class="d"><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZFW00000"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>支払金額・源泉徴収税額</h2><xsl:choose><xsl:when test="k:ZFD00000 | k:ZFE00000/k:ZFE00020 | k:ZFE00000/k:ZFE00010 | k:ZFF00000 | k:ZFG00000 | k:ZFH00000/k:ZFH00020 | k:ZFH00000/k:ZFH00010"><table class="grid"><tr><th>種別</th><th>支払金額</th><th>支払金額（内書）</th><th>給与所得控除後の金額</th><th>所得控除の額の合計額</th><th>源泉徴収税額</th><th>源泉徴収税額（内書）</th></tr><tr><td class="t"><xsl:value-of select="k:ZFD00000"/></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFE00000/k:ZFE00020"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFE00000/k:ZFE00010"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFF00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFG00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFH00000/k:ZFH00020"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFH00000/k:ZFH00010"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>控除対象配偶者</h2><xsl:choose><xsl:when test="k:ZFI00000/k:ZFI00010 | k:ZFI00000/k:ZFI00030 | k:ZFI00000/k:ZFI00050 | k:ZFJ00000 | k:ZFR00000 | k:ZFF10000/k:ZFF10010 | k:ZFF10000/k:ZFF10020 | k:ZFF10000/k:ZFF10030"><table class="grid"><tr><th>有</th><th>従有</th><th>老人</th><th>配偶者特別控除の額</th><th>配偶者の合計所得</th><th>フリガナ</th><th>氏名</th><th>非居住者に該当</th></tr><tr><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFI00000/k:ZFI00010/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFI00000/k:ZFI00030/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFI00000/k:ZFI00050/k:kubun_CD"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFJ00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFR00000"/></xsl:call-template></td><td class="t"><xsl:value-of select="k:ZFF10000/k:ZFF10010"/></td><td class="t"><xsl:value-of select="k:ZFF10000/k:ZFF10020"/></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFF10000/k:ZFF10030/k:kubun_CD"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>控除対象扶養親族の数（配偶者を除く）・16歳未満扶養親族の数・障害者の数（本人を除く）・非居住者である親族の数</h2><xsl:choose><xsl:when test="k:ZFK00000/k:ZFK00010/k:ZFK00020 | k:ZFK00000/k:ZFK00010/k:ZFK00030 | k:ZFK00000/k:ZFK00040/k:ZFK00050/k:ZFK00060 | k:ZFK00000/k:ZFK00040/k:ZFK00050/k:ZFK00070 | k:ZFK00000/k:ZFK00040/k:ZFK00080 | k:ZFK00000/k:ZFK00090/k:ZFK00100 | k:ZFK00000/k:ZFK00090/k:ZFK00110 | k:ZFC10000 | k:ZFL00000/k:ZFL00010/k:ZFL00020 | k:ZFL00000/k:ZFL00010/k:ZFL00030 | k:ZFL00000/k:ZFL00040 | k:ZFD10000"><table class="grid"><tr><th>特定</th><th>特定（従人）</th><th>老人（内）</th><th>老人</th><th>老人（従人）</th><th>その他</th><th>その他（従人）</th><th>16歳未満扶養親族の数</th><th>障害者 特別（内）</th><th>障害者 特別</th><th>障害者 その他</th><th>非居住者である親族の数</th></tr><tr><td class="n"><xsl:value-of select="k:ZFK00000/k:ZFK00010/k:ZFK00020"/></td><td class="n"><xsl:value-of select="k:ZFK00000/k:ZFK00010/k:ZFK00030"/></td><td class="n"><xsl:value-of select="k:ZFK00000/k:ZFK00040/k:ZFK00050/k:ZFK00060"/></td><td class="n"><xsl:value-of select="k:ZFK00000/k:ZFK00040/k:ZFK00050/k:ZFK00070"/></td><td class="n"><xsl:value-of select="k:ZFK00000/k:ZFK00040/k:ZFK00080"/></td><td class="n"><xsl:value-of select="k:ZFK00000/k:ZFK00090/k:ZFK00100"/></td><td class="n"><xsl:value-of select="k:ZFK00000/k:ZFK00090/k:ZFK00110"/></td><td class="n"><xsl:value-of select="k:ZFC10000"/></td><td class="n"><xsl:value-of select="k:ZFL00000/k:ZFL00010/k:ZFL00020"/></td><td class="n"><xsl:value-of select="k:ZFL00000/k:ZFL00010/k:ZFL00030"/></td><td class="n"><xsl:value-of select="k:ZFL00000/k:ZFL00040"/></td><td class="n"><xsl:value-of select="k:ZFD10000"/></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>社会保険料等・保険料・住宅借入金等・その他の控除</h2><xsl:choose><xsl:when test="k:ZFM00000/k:ZFM00020 | k:ZFM00000/k:ZFM00010 | k:ZFN00000 | k:ZFO00000 | k:ZFP00000 | k:ZFG10000 | k:ZFT00000"><table class="grid"><tr><th>社会保険料等の金額</th><th>社会保険料等の金額（内書）</th><th>生命保険料の控除額</th><th>地震保険料の控除額</th><th>住宅借入金等特別控除の額</th><th>国民年金保険料等の金額</th><th>旧長期損害保険料の金額</th></tr><tr><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFM00000/k:ZFM00020"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFM00000/k:ZFM00010"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFN00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFO00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFP00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFG10000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFT00000"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>摘要</h2><xsl:choose><xsl:when test="k:ZFQ00000/k:ZFQ00010 | k:ZFQ00000/k:ZFQ00020"><table class="grid"><tr><th>摘要</th><th>交付方法</th></tr><tr><td class="t"><xsl:value-of select="k:ZFQ00000/k:ZFQ00010"/></td><td class="t"><xsl:value-of select="k:ZFQ00000/k:ZFQ00020"/></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>生命保険料の金額の内訳</h2><xsl:choose><xsl:when test="k:ZFY00000 | k:ZFZ00000 | k:ZFA10000 | k:ZFB10000 | k:ZFS00000"><table class="grid"><tr><th>新生命保険料の金額</th><th>旧生命保険料の金額</th><th>介護医療保険料の金額</th><th>新個人年金保険料の金額</th><th>旧個人年金保険料の金額</th></tr><tr><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFY00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFZ00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFA10000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFB10000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFS00000"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>住宅借入金等特別控除の額の内訳</h2><xsl:choose><xsl:when test="k:ZFE10000/k:ZFE10010 | k:ZFE10000/k:ZFE10020 | k:ZFE10000/k:ZFE10030 | k:ZFE10000/k:ZFE10040 | k:ZFE10000/k:ZFE10050 | k:ZFE10000/k:ZFE10060 | k:ZFE10000/k:ZFE10070 | k:ZFE10000/k:ZFE10080"><table class="grid"><tr><th>住宅借入金等特別控除適用数</th><th>住宅借入金等特別控除可能額</th><th>居住開始年月日（1回目）</th><th>住宅借入金等特別控除区分（1回目）</th><th>住宅借入金等年末残高（1回目）</th><th>居住開始年月日（２回目）</th><th>住宅借入金等特別控除区分（２回目）</th><th>住宅借入金等年末残高（２回目）</th></tr><tr><td class="n"><xsl:value-of select="k:ZFE10000/k:ZFE10010"/></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFE10000/k:ZFE10020"/></xsl:call-template></td><td class="d"><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZFE10000/k:ZFE10030"/></xsl:call-template></td><td><xsl:choose><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '01'">住</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '02'">認</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '03'">増</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '04'">震</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '05'">住（特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '06'">認（特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '07'">増（特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '08'">住（特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '09'">認（特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '10'">震（特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '11'">住（特特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '12'">認（特特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '13'">震（特特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '14'">住（特家）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '15'">認（特家）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10040/k:kubun_CD = '16'">震（特家）</xsl:when><xsl:otherwise><xsl:value-of select="k:ZFE10000/k:ZFE10040/k:kubun_CD"/></xsl:otherwise></xsl:choose></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFE10000/k:ZFE10050"/></xsl:call-template></td><td class="d"><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZFE10000/k:ZFE10060"/></xsl:call-template></td><td><xsl:choose><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '01'">住</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '02'">認</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '03'">増</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '04'">震</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '05'">住（特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '06'">認（特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '07'">増（特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '08'">住（特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '09'">認（特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '10'">震（特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '11'">住（特特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '12'">認（特特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '13'">震（特特特）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '14'">住（特家）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '15'">認（特家）</xsl:when><xsl:when test="k:ZFE10000/k:ZFE10070/k:kubun_CD = '16'">震（特家）</xsl:when><xsl:otherwise><xsl:value-of select="k:ZFE10000/k:ZFE10070/k:kubun_CD"/></xsl:otherwise></xsl:choose></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZFE10000/k:ZFE10080"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>控除対象扶養親族</h2><xsl:choose><xsl:when test="k:ZFH10000"><table class="grid"><tr><th>フリガナ</th><th>氏名</th><th>非居住者に該当</th></tr><xsl:for-each select="k:ZFH10000"><tr><td class="t"><xsl:value-of select="k:ZFH10010"/></td><td class="t"><xsl:value-of select="k:ZFH10020"/></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFH10030/k:kubun_CD"/></xsl:call-template></td></tr></xsl:for-each></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>16歳未満の扶養親族</h2><xsl:choose><xsl:when test="k:ZFI10000"><table class="grid"><tr><th>フリガナ</th><th>氏名</th><th>国内に住所を有しない者</th></tr><xsl:for-each select="k:ZFI10000"><tr><td class="t"><xsl:value-of select="k:ZFI10010"/></td><td class="t"><xsl:value-of select="k:ZFI10020"/></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFI10030/k:kubun_CD"/></xsl:call-template></td></tr></xsl:for-each></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>本人の区分・中途就・退職</h2><xsl:choose><xsl:when test="k:ZFU00000/k:ZFU00010 | k:ZFU00000/k:ZFU00130 | k:ZFU00000/k:ZFU00110 | k:ZFU00000/k:ZFU00120 | k:ZFU00000/k:ZFU00020 | k:ZFU00000/k:ZFU00030/k:ZFU00040 | k:ZFU00000/k:ZFU00030/k:ZFU00050 | k:ZFU00000/k:ZFU00060/k:ZFU00070 | k:ZFU00000/k:ZFU00060/k:ZFU00080 | k:ZFU00000/k:ZFU00090 | k:ZFU00000/k:ZFU00100 | k:ZFV00000/k:ZFV00010 | k:ZFV00000/k:ZFV00020 | k:ZFV00000/k:ZFV00030"><table class="grid"><tr><th>未成年者</th><th>外国人</th><th>死亡退職</th><th>災害者</th><th>乙欄</th><th>本人が障害者（特別）</th><th>本人が障害者（その他）</th><th>寡婦（一般）</th><th>寡婦（特別）</th><th>寡夫</th><th>勤労学生</th><th>就職</th><th>退職</th><th>中途就・退職年月日</th></tr><tr><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00010/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00130/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00110/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00120/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00020/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00030/k:ZFU00040/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00030/k:ZFU00050/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00060/k:ZFU00070/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00060/k:ZFU00080/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00090/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFU00000/k:ZFU00100/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFV00000/k:ZFV00010/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZFV00000/k:ZFV00020/k:kubun_CD"/></xsl:call-template></td><td class="d"><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZFV00000/k:ZFV00030"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>支払者</h2><xsl:choose><xsl:when test="k:ZFX00000/k:ZFX00010 | k:ZFX00000/k:ZFX00020 | k:ZFX00000/k:ZFX00030"><table class="grid"><tr><th>住所（居所）又は所在地</th><th>氏名又は名称</th><th>電話番号</th></tr><tr><td class="t"><xsl:value-of select="k:ZFX00000/k:ZFX00010"/></td><td class="t"><xsl:value-of select="k:ZFX00000/k:ZFX00020"/></td><td><xsl:call-template name="phone-parts"><xsl:with-param name="v" select="k:ZFX00000/k:ZFX00030"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
</div>
</xsl:for-each>
</body></html>
 </xsl:template>
 <xsl:template name="era-year">
  <xsl:param name="name"/><xsl:param name="n"/>
  <xsl:value-of select="$name"/><xsl:choose><xsl:when test="$n = 1">元</xsl:when><xsl:otherwise><xsl:value-of select="$n"/></xsl:otherwise></xsl:choose><xsl:text>年</xsl:text>
 </xsl:template>
 <xsl:template name="era-date">
  <xsl:param name="v" select="."/>
  <xsl:if test="string($v) != ''">
   <xsl:variable name="y" select="number(substring($v, 1, 4))"/>
   <xsl:variable name="m" select="number(substring($v, 6, 2))"/>
   <xsl:variable name="d" select="number(substring($v, 9, 2))"/>
   <xsl:variable name="mk"><xsl:choose><xsl:when test="$m &gt;= 1"><xsl:value-of select="$m"/></xsl:when><xsl:otherwise>12</xsl:otherwise></xsl:choose></xsl:variable>
   <xsl:variable name="dk"><xsl:choose><xsl:when test="$d &gt;= 1"><xsl:value-of select="$d"/></xsl:when><xsl:otherwise>31</xsl:otherwise></xsl:choose></xsl:variable>
   <xsl:variable name="key" select="$y * 10000 + $mk * 100 + $dk"/>
   <xsl:choose>
    <xsl:when test="$key &gt;= 20190501"><xsl:call-template name="era-year"><xsl:with-param name="name">令和</xsl:with-param><xsl:with-param name="n" select="$y - 2018"/></xsl:call-template></xsl:when>
    <xsl:when test="$key &gt;= 19890108"><xsl:call-template name="era-year"><xsl:with-param name="name">平成</xsl:with-param><xsl:with-param name="n" select="$y - 1988"/></xsl:call-template></xsl:when>
    <xsl:when test="$key &gt;= 19261225"><xsl:call-template name="era-year"><xsl:with-param name="name">昭和</xsl:with-param><xsl:with-param name="n" select="$y - 1925"/></xsl:call-template></xsl:when>
    <xsl:when test="$key &gt;= 19120730"><xsl:call-template name="era-year"><xsl:with-param name="name">大正</xsl:with-param><xsl:with-param name="n" select="$y - 1911"/></xsl:call-template></xsl:when>
    <xsl:when test="$key &gt;= 18680101"><xsl:call-template name="era-year"><xsl:with-param name="name">明治</xsl:with-param><xsl:with-param name="n" select="$y - 1867"/></xsl:call-template></xsl:when>
    <xsl:otherwise><xsl:value-of select="$y"/><xsl:text>年</xsl:text></xsl:otherwise>
   </xsl:choose>
   <xsl:if test="$m &gt;= 1"><xsl:value-of select="$m"/><xsl:text>月</xsl:text></xsl:if>
   <xsl:if test="$d &gt;= 1"><xsl:value-of select="$d"/><xsl:text>日</xsl:text></xsl:if>
  </xsl:if>
 </xsl:template>
 <xsl:template name="era-parts">
  <xsl:param name="v" select="."/>
  <xsl:for-each select="$v[*]">
   <xsl:variable name="name"><xsl:choose>
    <xsl:when test="*[local-name() = 'era'] = 3">昭和</xsl:when>
    <xsl:when test="*[local-name() = 'era'] = 2">大正</xsl:when>
    <xsl:when test="*[local-name() = 'era'] = 4">平成</xsl:when>
    <xsl:when test="*[local-name() = 'era'] = 1">明治</xsl:when>
    <xsl:when test="*[local-name() = 'era'] = 5">令和</xsl:when>
   </xsl:choose></xsl:variable>
   <xsl:call-template name="era-year"><xsl:with-param name="name" select="$name"/><xsl:with-param name="n" select="number(*[local-name() = 'yy'])"/></xsl:call-template>
   <xsl:for-each select="*[local-name() = 'mm']"><xsl:value-of select="number(.)"/><xsl:text>月</xsl:text></xsl:for-each>
   <xsl:for-each select="*[local-name() = 'dd']"><xsl:value-of select="number(.)"/><xsl:text>日</xsl:text></xsl:for-each>
  </xsl:for-each>
 </xsl:template>
 <xsl:template name="gregorian-date">
  <xsl:param name="v" select="."/>
  <xsl:if test="string($v) != ''">
   <xsl:value-of select="number(substring($v, 1, 4))"/><xsl:text>年</xsl:text>
   <xsl:if test="number(substring($v, 6, 2)) &gt;= 1"><xsl:value-of select="number(substring($v, 6, 2))"/><xsl:text>月</xsl:text></xsl:if>
   <xsl:if test="number(substring($v, 9, 2)) &gt;= 1"><xsl:value-of select="number(substring($v, 9, 2))"/><xsl:text>日</xsl:text></xsl:if>
  </xsl:if>
 </xsl:template>
 <xsl:template name="yen">
  <xsl:param name="v" select="."/>
  <xsl:if test="string($v) != ''">
   <xsl:choose>
    <xsl:when test="number($v) &lt; 0"><xsl:text>△</xsl:text><xsl:value-of select="format-number(-number($v), '#,##0')"/></xsl:when>
    <xsl:otherwise><xsl:value-of select="format-number(number($v), '#,##0')"/></xsl:otherwise>
   </xsl:choose>
   <xsl:text>円</xsl:text>
  </xsl:if>
 </xsl:template>
 <xsl:template name="term">
  <xsl:param name="v" select="."/>
  <xsl:choose>
   <xsl:when test="string($v) = ''"/>
   <xsl:when test="number($v) = 999"><xsl:text>終身</xsl:text></xsl:when>
   <xsl:otherwise><xsl:value-of select="number($v)"/><xsl:text>年</xsl:text></xsl:otherwise>
  </xsl:choose>
 </xsl:template>
 <xsl:template name="phone">
  <xsl:param name="v" select="."/>
  <xsl:variable name="s" select="normalize-space(translate(string($v), '()', '  '))"/>
  <xsl:value-of select="translate($s, ' ', '-')"/>
 </xsl:template>
 <xsl:template name="phone-parts">
  <xsl:param name="v" select="."/>
  <xsl:for-each select="$v/*"><xsl:if test="position() &gt; 1"><xsl:text>-</xsl:text></xsl:if><xsl:value-of select="."/></xsl:for-each>
 </xsl:template>
 <xsl:template name="check">
  <xsl:param name="v" select="."/><xsl:param name="on" select="'1'"/>
  <xsl:if test="string($v) = $on"><xsl:text>✓</xsl:text></xsl:if>
 </xsl:template>
</xsl:stylesheet>
