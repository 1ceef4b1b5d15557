<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table and layout of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="no" doctype-system="about:legacy-compat"/>
 <xsl:template match="/k:LFI001">
<html lang="ja"><head><meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/><title>生命保険料控除証明書</title><style>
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
<xsl:for-each select="k:LFI00000">
<div class="sheet">
<h1><xsl:choose><xsl:when test="string(k:LFI00030) != ''"><xsl:value-of select="k:LFI00030"/></xsl:when><xsl:otherwise>生命保険料控除証明書</xsl:otherwise></xsl:choose></h1>
<div class="top"><table class="rows"><tr><th>年分（西暦）</th><td class="d"><xsl:call-template name="gregorian-date"><xsl:with-param name="v" select="k:LFI00510"/></xsl:call-template></td></tr><tr><th>証明日</th><td class="d"><xsl:call-template name="gregorian-date"><xsl:with-param name="v" select="k:LFI00630"/></xsl:call-template></td></tr></table><div class="box"><h2>生命保険会社等</h2><table class="rows"><tr><th>生命保険会社等の名称</th><td class="t"><xsl:value-of select="../k:LFI00490"/></td></tr><tr><th>生命保険会社等の法人番号</th><td class="t"><xsl:value-of select="../k:LFI00500"/></td></tr></table></div></div>
<div class="box"><h2>ご契約内容</h2><xsl:choose><xsl:when test="k:LFI00040 | k:LFI00050 | ../k:LFI00070 | k:LFI00080 | k:LFI00090 | k:LFI00100 | k:LFI00530 | k:LFI00060 | k:LFI00180 | k:LFI00520 | k:LFI00590 | k:LFI00610 | k:LFI00660 | k:LFI00680 | k:LFI00690"><table class="rows"><tr><th>証券番号</th><td class="t"><xsl:value-of select="k:LFI00040"/></td></tr><tr><th>保険種類</th><td class="t"><xsl:value-of select="k:LFI00050"/></td></tr><tr><th>契約者</th><td class="t"><xsl:value-of select="../k:LFI00070"/></td></tr><tr><th>被保険者</th><td class="t"><xsl:value-of select="k:LFI00080"/></td></tr><tr><th>受取人</th><td class="t"><xsl:value-of select="k:LFI00090"/></td></tr><tr><th>受取人生年月日（西暦）</th><td class="d"><xsl:call-template name="gregorian-date"><xsl:with-param name="v" select="k:LFI00100"/></xsl:call-template></td></tr><tr><th>契約日（西暦）</th><td class="d"><xsl:call-template name="gregorian-date"><xsl:with-param name="v" select="k:LFI00530"/></xsl:call-template></td></tr><tr><th>保険期間</th><td><xsl:call-template name="term"><xsl:with-param name="v" select="k:LFI00060"/></xsl:call-template></td></tr><tr><th>保険料払込期間</th><td><xsl:call-template name="term"><xsl:with-param name="v" select="k:LFI00180"/></xsl:call-template></td></tr><tr><th>払込方法</th><td class="t"><xsl:value-of select="k:LFI00520"/></td></tr><tr><th>保険料期間（自）</th><td class="d"><xsl:call-template name="gregorian-date"><xsl:with-param name="v" select="k:LFI00590"/></xsl:call-template></td></tr><tr><th>保険料期間（至）</th><td class="d"><xsl:call-template name="gregorian-date"><xsl:with-param name="v" select="k:LFI00610"/></xsl:call-template></td></tr><tr><th>適用制度</th><td><xsl:choose><xsl:when test="k:LFI00660 = '1'">新生命保険料控除制度</xsl:when><xsl:when test="k:LFI00660 = '2'">旧生命保険料控除制度</xsl:when><xsl:when test="k:LFI00660 = '3'">新生命保険料控除制度及び旧生命保険料控除制度</xsl:when><xsl:otherwise><xsl:value-of select="k:LFI00660"/></xsl:otherwise></xsl:choose></td></tr><tr><th>事業所（団体）コード</th><td class="t"><xsl:value-of select="k:LFI00680"/></td></tr><tr><th>被保険者番号</th><td class="t"><xsl:value-of select="k:LFI00690"/></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>年金</h2><xsl:choose><xsl:when test="k:LFI00130 | k:LFI00140 | k:LFI00150"><table class="rows"><tr><th>年金種類</th><td class="t"><xsl:value-of select="k:LFI00130"/></td></tr><tr><th>年金支払期間</th><td><xsl:call-template name="term"><xsl:with-param name="v" select="k:LFI00140"/></xsl:call-template></td></tr><tr><th>年金支払開始日（西暦）</th><td class="d"><xsl:call-template name="gregorian-date"><xsl:with-param name="v" select="k:LFI00150"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>新制度（平成24年1月1日以後に締結した契約）</h2><xsl:choose><xsl:when test="k:LFI00280 | k:LFI00290 | k:LFI00300 | k:LFI00310 | k:LFI00320 | k:LFI00330 | k:LFI00250 | k:LFI00260 | k:LFI00270"><table class="pairs"><xsl:if test="k:LFI00280 | k:LFI00290 | k:LFI00300"><tr><th>一般</th><th>一般生命保険料（Ｅ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00280"/></xsl:call-template></td><th>配当金（相当額）（Ｆ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00290"/></xsl:call-template></td><th>一般証明額（Ｅ－Ｆ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00300"/></xsl:call-template></td></tr></xsl:if><xsl:if test="k:LFI00310 | k:LFI00320 | k:LFI00330"><tr><th>介護医療</th><th>介護医療保険料（Ｇ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00310"/></xsl:call-template></td><th>配当金（相当額）（Ｈ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00320"/></xsl:call-template></td><th>介護医療証明額（Ｇ－Ｈ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00330"/></xsl:call-template></td></tr></xsl:if><xsl:if test="k:LFI00250 | k:LFI00260 | k:LFI00270"><tr><th>年金</th><th>個人年金保険料（Ｉ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00250"/></xsl:call-template></td><th>配当金（相当額）（Ｊ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00260"/></xsl:call-template></td><th>個人年金証明額（Ｉ－Ｊ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00270"/></xsl:call-template></td></tr></xsl:if></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>旧制度（平成23年12月31日以前に締結した契約）</h2><xsl:choose><xsl:when test="k:LFI00220 | k:LFI00230 | k:LFI00240 | k:LFI00190 | k:LFI00200 | k:LFI00210"><table class="pairs"><xsl:if test="k:LFI00220 | k:LFI00230 | k:LFI00240"><tr><th>一般</th><th>一般生命保険料（Ａ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00220"/></xsl:call-template></td><th>配当金（相当額）（Ｂ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00230"/></xsl:call-template></td><th>一般証明額（Ａ－Ｂ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00240"/></xsl:call-template></td></tr></xsl:if><xsl:if test="k:LFI00190 | k:LFI00200 | k:LFI00210"><tr><th>年金</th><th>個人年金保険料（Ｃ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00190"/></xsl:call-template></td><th>配当金（相当額）（Ｄ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00200"/></xsl:call-template></td><th>個人年金証明額（Ｃ－Ｄ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00210"/></xsl:call-template></td></tr></xsl:if></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>転換等一時払保険料</h2><xsl:choose><xsl:when test="k:LFI00570 | k:LFI00580 | k:LFI00560"><table class="rows"><tr><th>一般生命保険料</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00570"/></xsl:call-template></td></tr><tr><th>介護医療保険料</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00580"/></xsl:call-template></td></tr><tr><th>個人年金保険料</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00560"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>参考（12月末までの払込予定の保険料を含む申告額）</h2><xsl:choose><xsl:when test="k:LFI00430 | k:LFI00440 | k:LFI00450 | k:LFI00460 | k:LFI00470 | k:LFI00480 | k:LFI00400 | k:LFI00410 | k:LFI00420 | k:LFI00370 | k:LFI00380 | k:LFI00390 | k:LFI00340 | k:LFI00350 | k:LFI00360"><table class="pairs"><xsl:if test="k:LFI00430 | k:LFI00440 | k:LFI00450"><tr><th>新制度　一般</th><th>一般生命保険料（ｅ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00430"/></xsl:call-template></td><th>配当金（相当額）（ｆ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00440"/></xsl:call-template></td><th>一般申告額（ｅ－ｆ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00450"/></xsl:call-template></td></tr></xsl:if><xsl:if test="k:LFI00460 | k:LFI00470 | k:LFI00480"><tr><th>新制度　介護医療</th><th>介護医療保険料（ｇ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00460"/></xsl:call-template></td><th>配当金（相当額）（ｈ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00470"/></xsl:call-template></td><th>介護医療申告額（ｇ－ｈ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00480"/></xsl:call-template></td></tr></xsl:if><xsl:if test="k:LFI00400 | k:LFI00410 | k:LFI00420"><tr><th>新制度　年金</th><th>個人年金保険料（ｉ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00400"/></xsl:call-template></td><th>配当金（相当額）（ｊ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00410"/></xsl:call-template></td><th>個人年金申告額（ｉ－ｊ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00420"/></xsl:call-template></td></tr></xsl:if><xsl:if test="k:LFI00370 | k:LFI00380 | k:LFI00390"><tr><th>旧制度　一般</th><th>一般生命保険料（ａ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00370"/></xsl:call-template></td><th>配当金（相当額）（ｂ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00380"/></xsl:call-template></td><th>一般申告額（ａ－ｂ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00390"/></xsl:call-template></td></tr></xsl:if><xsl:if test="k:LFI00340 | k:LFI00350 | k:LFI00360"><tr><th>旧制度　年金</th><th>個人年金保険料（ｃ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00340"/></xsl:call-template></td><th>配当金（相当額）（ｄ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00350"/></xsl:call-template></td><th>個人年金申告額（ｃ－ｄ）</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:LFI00360"/></xsl:call-template></td></tr></xsl:if></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>その他特記事項</h2><xsl:choose><xsl:when test="k:LFI00670"><table class="rows"><tr><th>その他特記事項</th><td class="t"><xsl:value-of select="k:LFI00670"/></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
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
