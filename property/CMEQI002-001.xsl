<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="yes"/>
 <xsl:template match="/k:EQI002">
  <html>
   <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
    <title>地震保険料控除証明書</title>
   </head>
   <body>
    <h1>地震保険料控除証明書</h1>
    <table border="1">
      <tr><th>契約者名</th><td><xsl:value-of select="k:EQI00050"/></td></tr>
      <tr><th>損害保険会社等の名称</th><td><xsl:value-of select="k:EQI00220"/></td></tr>
      <tr><th>損害保険会社等の法人番号</th><td><xsl:value-of select="k:EQI00230"/></td></tr>
      <tr><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr><th>作成者名</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr><th>作成ソフト名</th><td><xsl:value-of select="@softNM"/></td></tr>
    </table>
    <xsl:for-each select="k:EQI00000">
     <h2>地震保険料控除証明書 <xsl:value-of select="position()"/></h2>
     <table border="1">
      <tr><th>証券番号</th><td><xsl:value-of select="k:EQI00030"/></td></tr>
      <tr><th>証券番号枝番</th><td><xsl:value-of select="k:EQI00040"/></td></tr>
      <tr><th>保険料控除の対象となる保険料</th><td><xsl:value-of select="k:EQI00060"/></td></tr>
      <tr><th>保険の対象</th><td><xsl:value-of select="k:EQI00070"/></td></tr>
      <tr><th>被保険者名</th><td><xsl:value-of select="k:EQI00080"/></td></tr>
      <tr><th>基本契約の保険期間（始期）</th><td><xsl:value-of select="k:EQI00090"/></td></tr>
      <tr><th>基本契約の保険期間（年）</th><td><xsl:value-of select="k:EQI00120"/></td></tr>
      <tr><th>満期返戻金の有無</th><td><xsl:value-of select="k:EQI00130"/></td></tr>
      <tr><th>旧長期損害保険期間（始期）</th><td><xsl:value-of select="k:EQI00140"/></td></tr>
      <tr><th>旧長期損害保険期間（年）</th><td><xsl:value-of select="k:EQI00170"/></td></tr>
      <tr><th>年分（西暦）</th><td><xsl:value-of select="k:EQI00180"/></td></tr>
      <tr><th>証明日</th><td><xsl:value-of select="k:EQI00190"/></td></tr>
      <tr><th>払込方法</th><td><xsl:value-of select="k:EQI00240"/></td></tr>
      <tr><th>地震保険料</th><td><xsl:value-of select="k:EQI00250"/></td></tr>
      <tr><th>地震保険料（控除対象額）</th><td><xsl:value-of select="k:EQI00260"/></td></tr>
      <tr><th>旧長期損害保険料</th><td><xsl:value-of select="k:EQI00270"/></td></tr>
      <tr><th>旧長期損害保険料（控除対象額）</th><td><xsl:value-of select="k:EQI00280"/></td></tr>
      <tr><th>その他特記事項</th><td><xsl:value-of select="k:EQI00290"/></td></tr>
     </table>
    </xsl:for-each>
   </body>
  </html>
 </xsl:template>
</xsl:stylesheet>
