<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table and layout of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="no" doctype-system="about:legacy-compat"/>
 <xsl:template match="/k:DND004">
<html lang="ja"><head><meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/><title>寄附金控除に関する証明書</title><style>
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
<xsl:for-each select=".">
<div class="sheet">
<h1>寄附金控除に関する証明書</h1>
<div class="top"><table class="rows"><tr><th>年分</th><td class="d"><xsl:call-template name="era-date"><xsl:with-param name="v" select="k:DND00120"/></xsl:call-template></td></tr><tr><th>証明書発行日</th><td class="d"><xsl:call-template name="era-date"><xsl:with-param name="v" select="k:DND00080"/></xsl:call-template></td></tr></table><div class="box"><h2>証明書発行者</h2><table class="rows"><tr><th>証明書発行者名</th><td class="t"><xsl:value-of select="k:DND00060"/></td></tr><tr><th>証明書発行者法人番号</th><td class="t"><xsl:value-of select="k:DND00070"/></td></tr></table></div></div>
<div class="box"><h2>寄附者</h2><xsl:choose><xsl:when test="k:DND00030 | k:DND00040 | k:DND00050"><table class="rows"><tr><th>寄附者の氏名</th><td class="t"><xsl:value-of select="k:DND00030"/></td></tr><tr><th>寄附者の住所</th><td class="t"><xsl:value-of select="k:DND00040"/></td></tr><tr><th>寄附者ＩＤ</th><td class="t"><xsl:value-of select="k:DND00050"/></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>寄附の内容</h2><xsl:choose><xsl:when test="k:DND00140 | k:DND00160"><table class="rows"><tr><th>寄附の種類</th><td><xsl:choose><xsl:when test="k:DND00140 = '1'">国に対する寄附金</xsl:when><xsl:when test="k:DND00140 = '2'">都道府県、市区町村に対する寄附金</xsl:when><xsl:when test="k:DND00140 = '3'">日本赤十字支部に対する寄附金</xsl:when><xsl:when test="k:DND00140 = '4'">共同募金会支部に対する寄附金</xsl:when><xsl:when test="k:DND00140 = '5'">政党及び政治資金団体に対する寄附金</xsl:when><xsl:when test="k:DND00140 = '6'">認定NPO法人等に対する寄附金</xsl:when><xsl:when test="k:DND00140 = '7'">公益社団法人又は公益財団法人等に対する寄附金</xsl:when><xsl:when test="k:DND00140 = '8'">上記以外の寄附金控除に該当する寄附金</xsl:when><xsl:otherwise><xsl:value-of select="k:DND00140"/></xsl:otherwise></xsl:choose></td></tr><tr><th>年間寄附額</th><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:DND00160"/></xsl:call-template></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>適用条文（上記以外の寄附金）</h2><xsl:choose><xsl:when test="k:DND00150"><table class="rows"><tr><th>適用条文（その他）</th><td class="t"><xsl:value-of select="k:DND00150"/></td></tr></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
<div class="box"><h2>寄附の内訳</h2><xsl:choose><xsl:when test="k:DND00000/k:DND00170 | k:DND00000/k:DND00180 | k:DND00000/k:DND00210 | k:DND00000/k:DND00220 | k:DND00000/k:DND00230 | k:DND00000/k:DND00240 | k:DND00000/k:DND00250"><table class="grid"><tr><th>寄附番号</th><th>寄附年月日</th><th>名称</th><th>法人番号</th><th>寄附金額</th><th>備考</th><th>キャンセル有り</th></tr><xsl:for-each select="k:DND00000"><xsl:if test="k:DND00170 | k:DND00180 | k:DND00210 | k:DND00220 | k:DND00230 | k:DND00240 | k:DND00250"><tr><td class="t"><xsl:value-of select="k:DND00170"/></td><td class="d"><xsl:call-template name="gregorian-date"><xsl:with-param name="v" select="k:DND00180"/></xsl:call-template></td><td class="t"><xsl:value-of select="k:DND00210"/></td><td class="t"><xsl:value-of select="k:DND00220"/></td><td class="n"><xsl:call-template name="yen"><xsl:with-param name="v" select="k:DND00230"/></xsl:call-template></td><td class="t"><xsl:value-of select="k:DND00240"/></td><td class="c"><xsl:call-template name="check"><xsl:with-param name="v" select="k:DND00250"/><xsl:with-param name="on" select="'1'"/></xsl:call-template></td></tr></xsl:if></xsl:for-each></table></xsl:when><xsl:otherwise><div class="blank"></div></xsl:otherwise></xsl:choose></div>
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
