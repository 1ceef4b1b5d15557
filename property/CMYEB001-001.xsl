<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="yes"/>
 <xsl:template match="/k:YEB001">
  <html>
   <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
    <title>住宅取得資金に係る借入金の年末残高等証明書</title>
   </head>
   <body>
    <h1>住宅取得資金に係る借入金の年末残高等証明書</h1>
    <table border="1">
      <tr><th>住宅取得資金の借入れ等をしている者の住所</th><td><xsl:value-of select="k:YEB00030"/></td></tr>
      <tr><th>住宅取得資金の借入れ等をしている者の氏名</th><td><xsl:value-of select="k:YEB00040"/></td></tr>
      <tr><th>住宅借入金等に係る債権者等の所在地</th><td><xsl:value-of select="k:YEB00400"/></td></tr>
      <tr><th>住宅借入金等に係る債権者等の名称</th><td><xsl:value-of select="k:YEB00410"/></td></tr>
      <tr><th>住宅借入金等に係る債権者等の事業免許番号等</th><td><xsl:value-of select="k:YEB00420"/></td></tr>
      <tr><th>債権者等の法人番号</th><td><xsl:value-of select="k:YEB00430"/></td></tr>
      <tr><th>債権者等の支店名等</th><td><xsl:value-of select="k:YEB00440"/></td></tr>
      <tr><th>連絡先</th><td><xsl:value-of select="k:YEB00450"/></td></tr>
      <tr><th>番号</th><td><xsl:value-of select="k:YEB00460"/></td></tr>
      <tr><th>発行回数</th><td><xsl:value-of select="k:YEB00470"/></td></tr>
      <tr><th>その他</th><td><xsl:value-of select="k:YEB00480"/></td></tr>
      <tr><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr><th>作成者名</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr><th>作成ソフト名</th><td><xsl:value-of select="@softNM"/></td></tr>
    </table>
    <xsl:for-each select="k:YEB00000">
     <h2>住宅取得資金に係る借入金の年末残高等証明書 <xsl:value-of select="position()"/></h2>
     <table border="1">
      <tr><th>住宅借入金等の内訳</th><td><xsl:value-of select="k:YEB00050"/></td></tr>
      <tr><th>住宅借入金等の金額（年末残高）</th><td><xsl:value-of select="k:YEB00060"/></td></tr>
      <tr><th>当初借入年月日</th><td><xsl:value-of select="k:YEB00070"/></td></tr>
      <tr><th>住宅借入金等の金額（当初金額）</th><td><xsl:value-of select="k:YEB00110"/></td></tr>
      <tr><th>償還期間又は賦払期間（自）</th><td><xsl:value-of select="k:YEB00120"/></td></tr>
      <tr><th>償還期間又は賦払期間（至）</th><td><xsl:value-of select="k:YEB00150"/></td></tr>
      <tr><th>償還期間又は賦払期間（年）</th><td><xsl:value-of select="k:YEB00180"/></td></tr>
      <tr><th>償還期間又は賦払期間（月間）</th><td><xsl:value-of select="k:YEB00190"/></td></tr>
      <tr><th>居住用家屋の取得の対価等の額又は増改築等に要した費用の額</th><td><xsl:value-of select="k:YEB00200"/></td></tr>
      <tr><th>連帯債務者の有無</th><td><xsl:value-of select="k:YEB00210"/></td></tr>
      <tr><th>連帯債務者１</th><td><xsl:value-of select="k:YEB00220"/></td></tr>
      <tr><th>連帯債務者２</th><td><xsl:value-of select="k:YEB00230"/></td></tr>
      <tr><th>連帯債務者３</th><td><xsl:value-of select="k:YEB00240"/></td></tr>
      <tr><th>連帯債務者４</th><td><xsl:value-of select="k:YEB00250"/></td></tr>
      <tr><th>連帯債務者５</th><td><xsl:value-of select="k:YEB00260"/></td></tr>
      <tr><th>死亡時一括償還の有無</th><td><xsl:value-of select="k:YEB00270"/></td></tr>
      <tr><th>据置期間（年）</th><td><xsl:value-of select="k:YEB00280"/></td></tr>
      <tr><th>据置期間（月間）</th><td><xsl:value-of select="k:YEB00290"/></td></tr>
      <tr><th>前払賃料融資額の有無</th><td><xsl:value-of select="k:YEB00300"/></td></tr>
      <tr><th>融資額</th><td><xsl:value-of select="k:YEB00310"/></td></tr>
      <tr><th>残高基準日</th><td><xsl:value-of select="k:YEB00320"/></td></tr>
      <tr><th>証明年月日</th><td><xsl:value-of select="k:YEB00360"/></td></tr>
     </table>
    </xsl:for-each>
   </body>
  </html>
 </xsl:template>
</xsl:stylesheet>
