<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="yes"/>
 <xsl:template match="/k:MAI006">
  <html>
   <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
    <title>小規模企業共済等掛金控除証明書</title>
   </head>
   <body>
    <h1>小規模企業共済等掛金控除証明書</h1>
    <table border="1">
      <tr><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr><th>作成者名</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr><th>作成ソフト名</th><td><xsl:value-of select="@softNM"/></td></tr>
    </table>
    <xsl:for-each select="k:MAI00000">
     <h2>小規模企業共済等掛金控除証明書 <xsl:value-of select="position()"/></h2>
     <table border="1">
      <tr><th>証明年分</th><td><xsl:value-of select="k:MAI00020"/></td></tr>
      <tr><th>掛金種別</th><td><xsl:value-of select="k:MAI00040"/></td></tr>
      <tr><th>氏名</th><td><xsl:value-of select="k:MAI00050"/></td></tr>
      <tr><th>住所</th><td><xsl:value-of select="k:MAI00060"/></td></tr>
      <tr><th>共済契約者番号／基礎年金番号</th><td><xsl:value-of select="k:MAI00070"/></td></tr>
      <tr><th>払込済額期間（至）</th><td><xsl:value-of select="k:MAI00100"/></td></tr>
      <tr><th>払込済額</th><td><xsl:value-of select="k:MAI00110"/></td></tr>
      <tr><th>払込予定額期間（自）</th><td><xsl:value-of select="k:MAI00120"/></td></tr>
      <tr><th>払込予定額期間（至）</th><td><xsl:value-of select="k:MAI00130"/></td></tr>
      <tr><th>払込予定額</th><td><xsl:value-of select="k:MAI00140"/></td></tr>
      <tr><th>控除合計額</th><td><xsl:value-of select="k:MAI00150"/></td></tr>
      <tr><th>前納減額金</th><td><xsl:value-of select="k:MAI00160"/></td></tr>
      <tr><th>契約年月日</th><td><xsl:value-of select="k:MAI00170"/></td></tr>
      <tr><th>掛金月額</th><td><xsl:value-of select="k:MAI00210"/></td></tr>
      <tr><th>払込方法</th><td><xsl:value-of select="k:MAI00220"/></td></tr>
      <tr><th>払込月</th><td><xsl:value-of select="k:MAI00230"/></td></tr>
      <tr><th>１月（金額）</th><td><xsl:value-of select="k:MAI00240"/></td></tr>
      <tr><th>１月（備考）</th><td><xsl:value-of select="k:MAI00250"/></td></tr>
      <tr><th>２月（金額）</th><td><xsl:value-of select="k:MAI00260"/></td></tr>
      <tr><th>２月（備考）</th><td><xsl:value-of select="k:MAI00270"/></td></tr>
      <tr><th>３月（金額）</th><td><xsl:value-of select="k:MAI00280"/></td></tr>
      <tr><th>３月（備考）</th><td><xsl:value-of select="k:MAI00290"/></td></tr>
      <tr><th>４月（金額）</th><td><xsl:value-of select="k:MAI00300"/></td></tr>
      <tr><th>４月（備考）</th><td><xsl:value-of select="k:MAI00310"/></td></tr>
      <tr><th>５月（金額）</th><td><xsl:value-of select="k:MAI00320"/></td></tr>
      <tr><th>５月（備考）</th><td><xsl:value-of select="k:MAI00330"/></td></tr>
      <tr><th>６月（金額）</th><td><xsl:value-of select="k:MAI00340"/></td></tr>
      <tr><th>６月（備考）</th><td><xsl:value-of select="k:MAI00350"/></td></tr>
      <tr><th>７月（金額）</th><td><xsl:value-of select="k:MAI00360"/></td></tr>
      <tr><th>７月（備考）</th><td><xsl:value-of select="k:MAI00370"/></td></tr>
      <tr><th>８月（金額）</th><td><xsl:value-of select="k:MAI00380"/></td></tr>
      <tr><th>８月（備考）</th><td><xsl:value-of select="k:MAI00390"/></td></tr>
      <tr><th>９月（金額）</th><td><xsl:value-of select="k:MAI00400"/></td></tr>
      <tr><th>９月（備考）</th><td><xsl:value-of select="k:MAI00410"/></td></tr>
      <tr><th>１０月（金額）</th><td><xsl:value-of select="k:MAI00420"/></td></tr>
      <tr><th>１０月（備考）</th><td><xsl:value-of select="k:MAI00430"/></td></tr>
      <tr><th>１１月（金額）</th><td><xsl:value-of select="k:MAI00440"/></td></tr>
      <tr><th>１１月（備考）</th><td><xsl:value-of select="k:MAI00450"/></td></tr>
      <tr><th>１２月（金額）</th><td><xsl:value-of select="k:MAI00460"/></td></tr>
      <tr><th>１２月（備考）</th><td><xsl:value-of select="k:MAI00470"/></td></tr>
      <tr><th>備考</th><td><xsl:value-of select="k:MAI00480"/></td></tr>
      <tr><th>証明日</th><td><xsl:value-of select="k:MAI00490"/></td></tr>
      <tr><th>発行者</th><td><xsl:value-of select="k:MAI00530"/></td></tr>
      <tr><th>ユニークコード</th><td><xsl:value-of select="k:MAI00540"/></td></tr>
     </table>
    </xsl:for-each>
   </body>
  </html>
 </xsl:template>
</xsl:stylesheet>
