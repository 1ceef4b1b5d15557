<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="yes"/>
 <xsl:template match="/k:DNR003">
  <html>
   <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
    <title>寄附金受領証明書</title>
   </head>
   <body>
    <h1>寄附金受領証明書</h1>
    <table border="1">
      <tr><th>寄附者の氏名</th><td><xsl:value-of select="k:DNR00040"/></td></tr>
      <tr><th>寄附を受けた団体名等</th><td><xsl:value-of select="k:DNR00080"/></td></tr>
      <tr><th>寄附を受けた団体の所在地</th><td><xsl:value-of select="k:DNR00090"/></td></tr>
      <tr><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr><th>作成者名</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr><th>作成ソフト名</th><td><xsl:value-of select="@softNM"/></td></tr>
    </table>
    <xsl:for-each select="k:DNR00000">
     <h2>寄附金受領証明書 <xsl:value-of select="position()"/></h2>
     <table border="1">
      <tr><th>領収書発行番号</th><td><xsl:value-of select="k:DNR00030"/></td></tr>
      <tr><th>寄附の種類</th><td><xsl:value-of select="k:DNR00050"/></td></tr>
      <tr><th>適用条文（その他）</th><td><xsl:value-of select="k:DNR00060"/></td></tr>
      <tr><th>寄附金額</th><td><xsl:value-of select="k:DNR00070"/></td></tr>
      <tr><th>受領年月日</th><td><xsl:value-of select="k:DNR00100"/></td></tr>
      <tr><th>但し書き</th><td><xsl:value-of select="k:DNR00130"/></td></tr>
      <tr><th>その他寄附番号</th><td><xsl:value-of select="k:DNR00140"/></td></tr>
     </table>
    </xsl:for-each>
   </body>
  </html>
 </xsl:template>
</xsl:stylesheet>
