<?xml version="1.0" encoding="UTF-8"?>
<!-- Display of the salary withholding slip, form edition TEG106. Generated from the slip's layout tables by tests/module/SlipFormFiles.cpp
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
<xsl:for-each select="k:TEG106">
<div class="sheet">
<h1><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZKB00000"/></xsl:call-template><xsl:if test="k:ZKB00000">分　</xsl:if><xsl:value-of select="k:ZKA00000"/></h1>
<div class="box"><h2>支払を受ける者</h2><xsl:choose><xsl:when test="k:ZKC00000/k:ZKC00010 | k:ZKC00000/k:ZKC00080 | k:ZKC00000/k:ZKC00090 | k:ZKC00000/k:ZKC00100/k:ZKC00110 | k:ZKC00000/k:ZKC00100/k:ZKC00120 | k:ZKW00000"><table class="grid"><tr><th>住所又は居所</th><th>受給者番号</th><th>役職名</th><th>氏名（フリガナ）</th><th>氏名</th><th>受給者生年月日</th></tr><tr><td class="t"><xsl:value-of select="k:ZKC00000/k:ZKC00010"/></td><td class="t"><xsl:value-of select="k:ZKC00000/k:ZKC00080"/></td><td class="t"><xsl:value-of select="k:ZKC00000/k:ZKC00090"/></td><td class="t"><xsl:value-of select="k:ZKC00000/k:ZKC00100/k:ZKC00110"/></td><td class="t"><xsl:value-of select="k:ZKC00000/k:ZKC00100/k:ZKC00120"/></td><td class="d"><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZKW00000"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>支払金額・源泉徴収税額</h2><xsl:choose><xsl:when test="k:ZKD00000 | k:ZKE00000/k:ZKE00020 | k:ZKE00000/k:ZKE00010 | k:ZKF00000 | k:ZKG00000 | k:ZKH00000/k:ZKH00020 | k:ZKH00000/k:ZKH00010"><table class="grid"><tr><th>種別</th><th>支払金額</th><th>支払金額（内書）</th><th>給与所得控除後の金額（調整控除後）</th><th>所得控除の額の合計額</th><th>源泉徴収税額</th><th>源泉徴収税額（内書）</th></tr><tr><td class="t"><xsl:value-of select="k:ZKD00000"/></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKE00000/k:ZKE00020"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKE00000/k:ZKE00010"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKF00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKG00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKH00000/k:ZKH00020"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKH00000/k:ZKH00010"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>（源泉・特別）控除対象配偶者</h2><xsl:choose><xsl:when test="k:ZKI00000/k:ZKI00010 | k:ZKI00000/k:ZKI00030 | k:ZKI00000/k:ZKI00050 | k:ZKJ00000 | k:ZKR00000 | k:ZKF10000/k:ZKF10010 | k:ZKF10000/k:ZKF10020 | k:ZKF10000/k:ZKF10030"><table class="grid"><tr><th>有</th><th>従有</th><th>老人</th><th>配偶者（特別）控除の額</th><th>配偶者の合計所得</th><th>フリガナ</th><th>氏名</th><th>非居住者に該当</th></tr><tr><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKI00000/k:ZKI00010/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKI00000/k:ZKI00030/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKI00000/k:ZKI00050/k:kubun_CD"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKJ00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKR00000"/></xsl:call-template></td><td class="t"><xsl:value-of select="k:ZKF10000/k:ZKF10010"/></td><td class="t"><xsl:value-of select="k:ZKF10000/k:ZKF10020"/></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKF10000/k:ZKF10030/k:kubun_CD"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>控除対象扶養親族の数（配偶者を除く）・16歳未満扶養親族の数・障害者の数（本人を除く）・非居住者である親族の数</h2><xsl:choose><xsl:when test="k:ZKK00000/k:ZKK00010/k:ZKK00020 | k:ZKK00000/k:ZKK00010/k:ZKK00030 | k:ZKK00000/k:ZKK00040/k:ZKK00050/k:ZKK00060 | k:ZKK00000/k:ZKK00040/k:ZKK00050/k:ZKK00070 | k:ZKK00000/k:ZKK00040/k:ZKK00080 | k:ZKK00000/k:ZKK00090/k:ZKK00100 | k:ZKK00000/k:ZKK00090/k:ZKK00110 | k:ZKC10000 | k:ZKL00000/k:ZKL00010/k:ZKL00020 | k:ZKL00000/k:ZKL00010/k:ZKL00030 | k:ZKL00000/k:ZKL00040 | k:ZKD10000"><table class="grid"><tr><th>特定</th><th>特定（従人）</th><th>老人（内）</th><th>老人</th><th>老人（従人）</th><th>その他</th><th>その他（従人）</th><th>16歳未満扶養親族の数</th><th>障害者 特別（内）</th><th>障害者 特別</th><th>障害者 その他</th><th>非居住者である親族の数</th></tr><tr><td class="n"><xsl:value-of select="k:ZKK00000/k:ZKK00010/k:ZKK00020"/></td><td class="n"><xsl:value-of select="k:ZKK00000/k:ZKK00010/k:ZKK00030"/></td><td class="n"><xsl:value-of select="k:ZKK00000/k:ZKK00040/k:ZKK00050/k:ZKK00060"/></td><td class="n"><xsl:value-of select="k:ZKK00000/k:ZKK00040/k:ZKK00050/k:ZKK00070"/></td><td class="n"><xsl:value-of select="k:ZKK00000/k:ZKK00040/k:ZKK00080"/></td><td class="n"><xsl:value-of select="k:ZKK00000/k:ZKK00090/k:ZKK00100"/></td><td class="n"><xsl:value-of select="k:ZKK00000/k:ZKK00090/k:ZKK00110"/></td><td class="n"><xsl:value-of select="k:ZKC10000"/></td><td class="n"><xsl:value-of select="k:ZKL00000/k:ZKL00010/k:ZKL00020"/></td><td class="n"><xsl:value-of select="k:ZKL00000/k:ZKL00010/k:ZKL00030"/></td><td class="n"><xsl:value-of select="k:ZKL00000/k:ZKL00040"/></td><td class="n"><xsl:value-of select="k:ZKD10000"/></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>社会保険料等・保険料・住宅借入金等・その他の控除</h2><xsl:choose><xsl:when test="k:ZKM00000/k:ZKM00020 | k:ZKM00000/k:ZKM00010 | k:ZKN00000 | k:ZKO00000 | k:ZKP00000 | k:ZKG10000 | k:ZKT00000 | k:ZKJ10000 | k:ZKK10000"><table class="grid"><tr><th>社会保険料等の金額</th><th>社会保険料等の金額（内書）</th><th>生命保険料の控除額</th><th>地震保険料の控除額</th><th>住宅借入金等特別控除の額</th><th>国民年金保険料等の金額</th><th>旧長期損害保険料の金額</th><th>基礎控除の額</th><th>所得金額調整控除額</th></tr><tr><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKM00000/k:ZKM00020"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKM00000/k:ZKM00010"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKN00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKO00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKP00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKG10000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKT00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKJ10000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKK10000"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>摘要</h2><xsl:choose><xsl:when test="k:ZKQ00000/k:ZKQ00010 | k:ZKQ00000/k:ZKQ00020"><table class="grid"><tr><th>摘要</th><th>交付方法</th></tr><tr><td class="t"><xsl:value-of select="k:ZKQ00000/k:ZKQ00010"/></td><td class="t"><xsl:value-of select="k:ZKQ00000/k:ZKQ00020"/></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>生命保険料の金額の内訳</h2><xsl:choose><xsl:when test="k:ZKY00000 | k:ZKZ00000 | k:ZKA10000 | k:ZKB10000 | k:ZKS00000"><table class="grid"><tr><th>新生命保険料の金額</th><th>旧生命保険料の金額</th><th>介護医療保険料の金額</th><th>新個人年金保険料の金額</th><th>旧個人年金保険料の金額</th></tr><tr><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKY00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKZ00000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKA10000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKB10000"/></xsl:call-template></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKS00000"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>住宅借入金等特別控除の額の内訳</h2><xsl:choose><xsl:when test="k:ZKE10000/k:ZKE10010 | k:ZKE10000/k:ZKE10020 | k:ZKE10000/k:ZKE10030 | k:ZKE10000/k:ZKE10040 | k:ZKE10000/k:ZKE10050 | k:ZKE10000/k:ZKE10060 | k:ZKE10000/k:ZKE10070 | k:ZKE10000/k:ZKE10080"><table class="grid"><tr><th>住宅借入金等特別控除適用数</th><th>住宅借入金等特別控除可能額</th><th>居住開始年月日（1回目）</th><th>住宅借入金等特別控除区分（1回目）</th><th>住宅借入金等年末残高（1回目）</th><th>居住開始年月日（２回目）</th><th>住宅借入金等特別控除区分（２回目）</th><th>住宅借入金等年末残高（２回目）</th></tr><tr><td class="n"><xsl:value-of select="k:ZKE10000/k:ZKE10010"/></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKE10000/k:ZKE10020"/></xsl:call-template></td><td class="d"><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZKE10000/k:ZKE10030"/></xsl:call-template></td><td><xsl:choose><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '01'">住</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '02'">認</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '03'">増</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '04'">震</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '05'">住（特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '06'">認（特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '07'">増（特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '08'">住（特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '09'">認（特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '10'">震（特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '11'">住（特特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '12'">認（特特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '13'">震（特特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '14'">住（特家）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '15'">認（特家）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10040/k:kubun_CD = '16'">震（特家）</xsl:when><xsl:otherwise><xsl:value-of select="k:ZKE10000/k:ZKE10040/k:kubun_CD"/></xsl:otherwise></xsl:choose></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKE10000/k:ZKE10050"/></xsl:call-template></td><td class="d"><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZKE10000/k:ZKE10060"/></xsl:call-template></td><td><xsl:choose><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '01'">住</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '02'">認</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '03'">増</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '04'">震</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '05'">住（特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '06'">認（特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '07'">増（特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '08'">住（特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '09'">認（特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '10'">震（特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '11'">住（特特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '12'">認（特特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '13'">震（特特特）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '14'">住（特家）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '15'">認（特家）</xsl:when><xsl:when test="k:ZKE10000/k:ZKE10070/k:kubun_CD = '16'">震（特家）</xsl:when><xsl:otherwise><xsl:value-of select="k:ZKE10000/k:ZKE10070/k:kubun_CD"/></xsl:otherwise></xsl:choose></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:ZKE10000/k:ZKE10080"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>控除対象扶養親族</h2><xsl:choose><xsl:when test="k:ZKH10000"><table class="grid"><tr><th>フリガナ</th><th>氏名</th><th>非居住者に該当</th></tr><xsl:for-each select="k:ZKH10000"><tr><td class="t"><xsl:value-of select="k:ZKH10010"/></td><td class="t"><xsl:value-of select="k:ZKH10020"/></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKH10030/k:kubun_CD"/></xsl:call-template></td></tr></xsl:for-each></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>16歳未満の扶養親族</h2><xsl:choose><xsl:when test="k:ZKI10000"><table class="grid"><tr><th>フリガナ</th><th>氏名</th><th>国内に住所を有しない者</th></tr><xsl:for-each select="k:ZKI10000"><tr><td class="t"><xsl:value-of select="k:ZKI10010"/></td><td class="t"><xsl:value-of select="k:ZKI10020"/></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKI10030/k:kubun_CD"/></xsl:call-template></td></tr></xsl:for-each></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>本人の区分・中途就・退職</h2><xsl:choose><xsl:when test="k:ZKU00000/k:ZKU00010 | k:ZKU00000/k:ZKU00130 | k:ZKU00000/k:ZKU00110 | k:ZKU00000/k:ZKU00120 | k:ZKU00000/k:ZKU00020 | k:ZKU00000/k:ZKU00030/k:ZKU00040 | k:ZKU00000/k:ZKU00030/k:ZKU00050 | k:ZKU00000/k:ZKU00070 | k:ZKU00000/k:ZKU00090 | k:ZKU00000/k:ZKU00100 | k:ZKV00000/k:ZKV00010 | k:ZKV00000/k:ZKV00020 | k:ZKV00000/k:ZKV00030"><table class="grid"><tr><th>未成年者</th><th>外国人</th><th>死亡退職</th><th>災害者</th><th>乙欄</th><th>本人が障害者（特別）</th><th>本人が障害者（その他）</th><th>寡婦</th><th>ひとり親</th><th>勤労学生</th><th>就職</th><th>退職</th><th>中途就・退職年月日</th></tr><tr><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00010/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00130/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00110/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00120/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00020/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00030/k:ZKU00040/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00030/k:ZKU00050/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00070/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00090/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKU00000/k:ZKU00100/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKV00000/k:ZKV00010/k:kubun_CD"/></xsl:call-template></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:ZKV00000/k:ZKV00020/k:kubun_CD"/></xsl:call-template></td><td class="d"><xsl:call-template name="era-parts"><xsl:with-param name="v" select="k:ZKV00000/k:ZKV00030"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>支払者</h2><xsl:choose><xsl:when test="k:ZKX00000/k:ZKX00010 | k:ZKX00000/k:ZKX00020 | k:ZKX00000/k:ZKX00030"><table class="grid"><tr><th>住所（居所）又は所在地</th><th>氏名又は名称</th><th>電話番号</th></tr><tr><td class="t"><xsl:value-of select="k:ZKX00000/k:ZKX00010"/></td><td class="t"><xsl:value-of select="k:ZKX00000/k:ZKX00020"/></td><td><xsl:call-template name="phone-parts"><xsl:with-param name="v" select="k:ZKX00000/k:ZKX00030"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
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
