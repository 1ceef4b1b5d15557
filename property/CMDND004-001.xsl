<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="yes"/>
 <xsl:template match="/k:DND004">
  <html>
   <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
    <title>寄附金控除に関する証明書</title>
   </head>
   <body>
    <h1>寄附金控除に関する証明書</h1>
    <table border="1">
      <tr><th>寄附者の氏名</th><td><xsl:value-of select="k:DND00030"/></td></tr>
      <tr><th>寄附者の住所</th><td><xsl:value-of select="k:DND00040"/></td></tr>
      <tr><th>寄附者ＩＤ</th><td><xsl:value-of select="k:DND00050"/></td></tr>
      <tr><th>証明書発行者名</th><td><xsl:value-of select="k:DND00060"/></td></tr>
      <tr><th>証明書発行者法人番号</th><td><xsl:value-of select="k:DND00070"/></td></tr>
      <tr><th>証明書発行年月日</th><td><xsl:value-of select="k:DND00080"/></td></tr>
      <tr><th>年分</th><td><xsl:value-of select="k:DND00120"/></td></tr>
      <tr><th>寄附の種類</th><td><xsl:value-of select="k:DND00140"/></td></tr>
      <tr><th>適用条文（その他）</th><td><xsl:value-of select="k:DND00150"/></td></tr>
      <tr><th>年間寄附額</th><td><xsl:value-of select="k:DND00160"/></td></tr>
      <tr><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr><th>作成者名</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr><th>作成ソフト名</th><td><xsl:value-of select="@softNM"/></td></tr>
    </table>
    <xsl:for-each select="k:DND00000">
     <h2>寄附金控除に関する証明書 <xsl:value-of select="position()"/></h2>
     <table border="1">
      <tr><th>寄附番号</th><td><xsl:value-of select="k:DND00170"/></td></tr>
      <tr><th>寄附年月日</th><td><xsl:value-of select="k:DND00180"/></td></tr>
      <tr><th>寄附を受けた団体の名称</th><td><xsl:value-of select="k:DND00210"/></td></tr>
      <tr><th>寄附を受けた団体の法人番号</th><td><xsl:value-of select="k:DND00220"/></td></tr>
      <tr><th>寄附金額</th><td><xsl:value-of select="k:DND00230"/></td></tr>
      <tr><th>備考</th><td><xsl:value-of select="k:DND00240"/></td></tr>
      <tr><th>キャンセル有り</th><td><xsl:value-of select="k:DND00250"/></td></tr>
     </table>
    </xsl:for-each>
   </body>
  </html>
 </xsl:template>
</xsl:stylesheet>
