<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="yes"/>
 <xsl:template match="/k:LFI001">
  <html>
   <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
    <title>生命保険料控除証明書</title>
   </head>
   <body>
    <h1>生命保険料控除証明書</h1>
    <table border="1">
      <tr><th>契約者</th><td><xsl:value-of select="k:LFI00070"/></td></tr>
      <tr><th>生命保険会社等の名称</th><td><xsl:value-of select="k:LFI00490"/></td></tr>
      <tr><th>生命保険会社等の法人番号</th><td><xsl:value-of select="k:LFI00500"/></td></tr>
      <tr><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr><th>作成者名</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr><th>作成ソフト名</th><td><xsl:value-of select="@softNM"/></td></tr>
    </table>
    <xsl:for-each select="k:LFI00000">
     <h2>生命保険料控除証明書 <xsl:value-of select="position()"/></h2>
     <table border="1">
      <tr><th>題</th><td><xsl:value-of select="k:LFI00030"/></td></tr>
      <tr><th>証券番号</th><td><xsl:value-of select="k:LFI00040"/></td></tr>
      <tr><th>保険種類</th><td><xsl:value-of select="k:LFI00050"/></td></tr>
      <tr><th>保険期間</th><td><xsl:value-of select="k:LFI00060"/></td></tr>
      <tr><th>被保険者</th><td><xsl:value-of select="k:LFI00080"/></td></tr>
      <tr><th>受取人</th><td><xsl:value-of select="k:LFI00090"/></td></tr>
      <tr><th>受取人生年月日</th><td><xsl:value-of select="k:LFI00100"/></td></tr>
      <tr><th>年金種類</th><td><xsl:value-of select="k:LFI00130"/></td></tr>
      <tr><th>年金支払期間</th><td><xsl:value-of select="k:LFI00140"/></td></tr>
      <tr><th>年金支払開始日</th><td><xsl:value-of select="k:LFI00150"/></td></tr>
      <tr><th>保険料払込期間</th><td><xsl:value-of select="k:LFI00180"/></td></tr>
      <tr><th>旧制度・個人年金保険料（Ｃ）</th><td><xsl:value-of select="k:LFI00190"/></td></tr>
      <tr><th>旧制度・個人年金保険の剰余金等（Ｄ）</th><td><xsl:value-of select="k:LFI00200"/></td></tr>
      <tr><th>旧制度・個人年金保険料の証明額（Ｃ－Ｄ）</th><td><xsl:value-of select="k:LFI00210"/></td></tr>
      <tr><th>旧制度・一般生命保険料（Ａ）</th><td><xsl:value-of select="k:LFI00220"/></td></tr>
      <tr><th>旧制度・一般生命保険の剰余金等（Ｂ）</th><td><xsl:value-of select="k:LFI00230"/></td></tr>
      <tr><th>旧制度・一般生命保険料の証明額（Ａ－Ｂ）</th><td><xsl:value-of select="k:LFI00240"/></td></tr>
      <tr><th>新制度・個人年金保険料（Ｉ）</th><td><xsl:value-of select="k:LFI00250"/></td></tr>
      <tr><th>新制度・個人年金保険の剰余金等（Ｊ）</th><td><xsl:value-of select="k:LFI00260"/></td></tr>
      <tr><th>新制度・個人年金保険料の証明額（Ｉ－Ｊ）</th><td><xsl:value-of select="k:LFI00270"/></td></tr>
      <tr><th>新制度・一般生命保険料（Ｅ）</th><td><xsl:value-of select="k:LFI00280"/></td></tr>
      <tr><th>新制度・一般生命保険の剰余金等（Ｆ）</th><td><xsl:value-of select="k:LFI00290"/></td></tr>
      <tr><th>新制度・一般生命保険料の証明額（Ｅ－Ｆ）</th><td><xsl:value-of select="k:LFI00300"/></td></tr>
      <tr><th>新制度・介護医療保険料（Ｇ）</th><td><xsl:value-of select="k:LFI00310"/></td></tr>
      <tr><th>新制度・介護医療保険の剰余金等（Ｈ）</th><td><xsl:value-of select="k:LFI00320"/></td></tr>
      <tr><th>新制度・介護医療保険料の証明額（Ｇ－Ｈ）</th><td><xsl:value-of select="k:LFI00330"/></td></tr>
      <tr><th>参考・旧制度・個人年金保険料（ｃ）</th><td><xsl:value-of select="k:LFI00340"/></td></tr>
      <tr><th>参考・旧制度・個人年金保険の剰余金等（ｄ）</th><td><xsl:value-of select="k:LFI00350"/></td></tr>
      <tr><th>参考・旧制度・個人年金保険料の申告額（ｃ－ｄ）</th><td><xsl:value-of select="k:LFI00360"/></td></tr>
      <tr><th>参考・旧制度・一般生命保険料（ａ）</th><td><xsl:value-of select="k:LFI00370"/></td></tr>
      <tr><th>参考・旧制度・一般生命保険の剰余金等（ｂ）</th><td><xsl:value-of select="k:LFI00380"/></td></tr>
      <tr><th>参考・旧制度・一般生命保険料の申告額（ａ－ｂ）</th><td><xsl:value-of select="k:LFI00390"/></td></tr>
      <tr><th>参考・新制度・個人年金保険料（ｉ）</th><td><xsl:value-of select="k:LFI00400"/></td></tr>
      <tr><th>参考・新制度・個人年金保険の剰余金等（ｊ）</th><td><xsl:value-of select="k:LFI00410"/></td></tr>
      <tr><th>参考・新制度・個人年金保険料の申告額（ｉ－ｊ）</th><td><xsl:value-of select="k:LFI00420"/></td></tr>
      <tr><th>参考・新制度・一般生命保険料（ｅ）</th><td><xsl:value-of select="k:LFI00430"/></td></tr>
      <tr><th>参考・新制度・一般生命保険の剰余金等（ｆ）</th><td><xsl:value-of select="k:LFI00440"/></td></tr>
      <tr><th>参考・新制度・一般生命保険料の申告額（ｅ－ｆ）</th><td><xsl:value-of select="k:LFI00450"/></td></tr>
      <tr><th>参考・新制度・介護医療保険料（ｇ）</th><td><xsl:value-of select="k:LFI00460"/></td></tr>
      <tr><th>参考・新制度・介護医療保険の剰余金等（ｈ）</th><td><xsl:value-of select="k:LFI00470"/></td></tr>
      <tr><th>参考・新制度・介護医療保険料の申告額（ｇ－ｈ）</th><td><xsl:value-of select="k:LFI00480"/></td></tr>
      <tr><th>年分（西暦）</th><td><xsl:value-of select="k:LFI00510"/></td></tr>
      <tr><th>払込方法</th><td><xsl:value-of select="k:LFI00520"/></td></tr>
      <tr><th>契約日</th><td><xsl:value-of select="k:LFI00530"/></td></tr>
      <tr><th>転換一時払保険料（個人年金）</th><td><xsl:value-of select="k:LFI00560"/></td></tr>
      <tr><th>転換一時払保険料（一般生命）</th><td><xsl:value-of select="k:LFI00570"/></td></tr>
      <tr><th>転換一時払保険料（介護医療）</th><td><xsl:value-of select="k:LFI00580"/></td></tr>
      <tr><th>保険料期間（自）</th><td><xsl:value-of select="k:LFI00590"/></td></tr>
      <tr><th>保険料期間（至）</th><td><xsl:value-of select="k:LFI00610"/></td></tr>
      <tr><th>証明日</th><td><xsl:value-of select="k:LFI00630"/></td></tr>
      <tr><th>適用制度</th><td><xsl:value-of select="k:LFI00660"/></td></tr>
      <tr><th>その他特記事項</th><td><xsl:value-of select="k:LFI00670"/></td></tr>
      <tr><th>事業所（団体）コード</th><td><xsl:value-of select="k:LFI00680"/></td></tr>
      <tr><th>被保険者番号</th><td><xsl:value-of select="k:LFI00690"/></td></tr>
     </table>
    </xsl:for-each>
   </body>
  </html>
 </xsl:template>
</xsl:stylesheet>
