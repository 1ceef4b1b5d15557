<?xml version="1.0" encoding="UTF-8"?>
<!-- Generated from the form table of the converter engine: do not edit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:k="http://www.pelmo.example/XSD/kyotsu" exclude-result-prefixes="k">
 <xsl:output method="html" encoding="UTF-8" indent="yes"/>
 <xsl:template match="/k:SPA385">
  <html>
   <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
    <title>特定口座年間取引報告書</title>
   </head>
   <body>
    <h1>特定口座年間取引報告書</h1>
    <table border="1">
      <tr><th>金融商品取引業者等の所在地</th><td><xsl:value-of select="k:SPA00040"/></td></tr>
      <tr><th>金融商品取引業者等の名称</th><td><xsl:value-of select="k:SPA00050"/></td></tr>
      <tr><th>金融商品取引業者等の電話番号</th><td><xsl:value-of select="k:SPA00060"/></td></tr>
      <tr><th>年分</th><td><xsl:value-of select="k:SPA00110"/></td></tr>
      <tr><th>住所（居所）</th><td><xsl:value-of select="k:SPA00120"/></td></tr>
      <tr><th>氏名（フリガナ）</th><td><xsl:value-of select="k:SPA00140"/></td></tr>
      <tr><th>氏名</th><td><xsl:value-of select="k:SPA00150"/></td></tr>
      <tr><th>前回提出時の住所又は居所</th><td><xsl:value-of select="k:SPA00160"/></td></tr>
      <tr><th>生年月日</th><td><xsl:value-of select="k:SPA00170"/></td></tr>
      <tr><th>勘定の種類（保管）</th><td><xsl:value-of select="k:SPA00210"/></td></tr>
      <tr><th>勘定の種類（信用）</th><td><xsl:value-of select="k:SPA00220"/></td></tr>
      <tr><th>勘定の種類（配当等）</th><td><xsl:value-of select="k:SPA00230"/></td></tr>
      <tr><th>口座開設年月日</th><td><xsl:value-of select="k:SPA00240"/></td></tr>
      <tr><th>源泉徴収の選択</th><td><xsl:value-of select="k:SPA00270"/></td></tr>
      <tr><th>源泉徴収税額（所得税）</th><td><xsl:value-of select="k:SPA00760"/></td></tr>
      <tr><th>株式等譲渡所得割額（住民税）</th><td><xsl:value-of select="k:SPA00770"/></td></tr>
      <tr><th>外国所得税の額</th><td><xsl:value-of select="k:SPA00780"/></td></tr>
      <tr><th>上場分　譲渡の対価の額（収入金額）</th><td><xsl:value-of select="k:SPA00790"/></td></tr>
      <tr><th>上場分　譲渡の対価の額（外書き）</th><td><xsl:value-of select="k:SPA00800"/></td></tr>
      <tr><th>上場分　取得費及び譲渡に要した費用の額等</th><td><xsl:value-of select="k:SPA00810"/></td></tr>
      <tr><th>上場分　取得費及び譲渡に要した費用の額等（外書き）</th><td><xsl:value-of select="k:SPA00820"/></td></tr>
      <tr><th>上場分　差引金額</th><td><xsl:value-of select="k:SPA00830"/></td></tr>
      <tr><th>特定信用分　譲渡の対価の額（収入金額）</th><td><xsl:value-of select="k:SPA00840"/></td></tr>
      <tr><th>特定信用分　取得費及び譲渡に要した費用の額等</th><td><xsl:value-of select="k:SPA00850"/></td></tr>
      <tr><th>特定信用分　差引金額</th><td><xsl:value-of select="k:SPA00860"/></td></tr>
      <tr><th>合計　譲渡の対価の額（収入金額）</th><td><xsl:value-of select="k:SPA00870"/></td></tr>
      <tr><th>合計　取得費及び譲渡に要した費用の額等</th><td><xsl:value-of select="k:SPA00880"/></td></tr>
      <tr><th>合計　差引金額</th><td><xsl:value-of select="k:SPA00890"/></td></tr>
      <tr><th>④株式、出資又は基金</th><td><xsl:value-of select="k:SPA01420"/></td></tr>
      <tr><th>④株式、出資又は基金</th><td><xsl:value-of select="k:SPA01430"/></td></tr>
      <tr><th>④株式、出資又は基金</th><td><xsl:value-of select="k:SPA01440"/></td></tr>
      <tr><th>⑤特定株式投資信託</th><td><xsl:value-of select="k:SPA01450"/></td></tr>
      <tr><th>⑤特定株式投資信託</th><td><xsl:value-of select="k:SPA01460"/></td></tr>
      <tr><th>⑤特定株式投資信託</th><td><xsl:value-of select="k:SPA01470"/></td></tr>
      <tr><th>⑥投資信託又は特定受益証券発行信託</th><td><xsl:value-of select="k:SPA01480"/></td></tr>
      <tr><th>⑥投資信託又は特定受益証券発行信託</th><td><xsl:value-of select="k:SPA01490"/></td></tr>
      <tr><th>⑥投資信託又は特定受益証券発行信託</th><td><xsl:value-of select="k:SPA01500"/></td></tr>
      <tr><th>⑦オープン型証券投資信託</th><td><xsl:value-of select="k:SPA01510"/></td></tr>
      <tr><th>⑦オープン型証券投資信託</th><td><xsl:value-of select="k:SPA01520"/></td></tr>
      <tr><th>⑦オープン型証券投資信託</th><td><xsl:value-of select="k:SPA01530"/></td></tr>
      <tr><th>⑦オープン型証券投資信託</th><td><xsl:value-of select="k:SPA01540"/></td></tr>
      <tr><th>⑧国外株式又は国外投資信託等</th><td><xsl:value-of select="k:SPA01550"/></td></tr>
      <tr><th>⑧国外株式又は国外投資信託等</th><td><xsl:value-of select="k:SPA01560"/></td></tr>
      <tr><th>⑧国外株式又は国外投資信託等</th><td><xsl:value-of select="k:SPA01570"/></td></tr>
      <tr><th>⑧国外株式又は国外投資信託等</th><td><xsl:value-of select="k:SPA01580"/></td></tr>
      <tr><th>⑨合計</th><td><xsl:value-of select="k:SPA01590"/></td></tr>
      <tr><th>⑨合計</th><td><xsl:value-of select="k:SPA01600"/></td></tr>
      <tr><th>⑨合計</th><td><xsl:value-of select="k:SPA01610"/></td></tr>
      <tr><th>⑨合計</th><td><xsl:value-of select="k:SPA01620"/></td></tr>
      <tr><th>⑨合計</th><td><xsl:value-of select="k:SPA01630"/></td></tr>
      <tr><th>⑩公社債</th><td><xsl:value-of select="k:SPA01640"/></td></tr>
      <tr><th>⑩公社債</th><td><xsl:value-of select="k:SPA01650"/></td></tr>
      <tr><th>⑩公社債</th><td><xsl:value-of select="k:SPA01660"/></td></tr>
      <tr><th>⑪社債的受益権</th><td><xsl:value-of select="k:SPA01670"/></td></tr>
      <tr><th>⑪社債的受益権</th><td><xsl:value-of select="k:SPA01680"/></td></tr>
      <tr><th>⑪社債的受益権</th><td><xsl:value-of select="k:SPA01690"/></td></tr>
      <tr><th>⑫投資信託又は特定受益証券発行信託</th><td><xsl:value-of select="k:SPA01700"/></td></tr>
      <tr><th>⑫投資信託又は特定受益証券発行信託</th><td><xsl:value-of select="k:SPA01710"/></td></tr>
      <tr><th>⑫投資信託又は特定受益証券発行信託</th><td><xsl:value-of select="k:SPA01720"/></td></tr>
      <tr><th>⑬オープン型証券投資信託</th><td><xsl:value-of select="k:SPA01730"/></td></tr>
      <tr><th>⑬オープン型証券投資信託</th><td><xsl:value-of select="k:SPA01740"/></td></tr>
      <tr><th>⑬オープン型証券投資信託</th><td><xsl:value-of select="k:SPA01750"/></td></tr>
      <tr><th>⑬オープン型証券投資信託</th><td><xsl:value-of select="k:SPA01760"/></td></tr>
      <tr><th>⑭国外公社債等又は国外投資信託等</th><td><xsl:value-of select="k:SPA01770"/></td></tr>
      <tr><th>⑭国外公社債等又は国外投資信託等</th><td><xsl:value-of select="k:SPA01780"/></td></tr>
      <tr><th>⑭国外公社債等又は国外投資信託等</th><td><xsl:value-of select="k:SPA01790"/></td></tr>
      <tr><th>⑭国外公社債等又は国外投資信託等</th><td><xsl:value-of select="k:SPA01800"/></td></tr>
      <tr><th>⑮合計</th><td><xsl:value-of select="k:SPA01810"/></td></tr>
      <tr><th>⑮合計</th><td><xsl:value-of select="k:SPA01820"/></td></tr>
      <tr><th>⑮合計</th><td><xsl:value-of select="k:SPA01830"/></td></tr>
      <tr><th>⑮合計</th><td><xsl:value-of select="k:SPA01840"/></td></tr>
      <tr><th>⑮合計</th><td><xsl:value-of select="k:SPA01850"/></td></tr>
      <tr><th>⑯譲渡損失の金額</th><td><xsl:value-of select="k:SPA01860"/></td></tr>
      <tr><th>⑰差引金額</th><td><xsl:value-of select="k:SPA01870"/></td></tr>
      <tr><th>⑱納付税額</th><td><xsl:value-of select="k:SPA01880"/></td></tr>
      <tr><th>⑱納付税額</th><td><xsl:value-of select="k:SPA01890"/></td></tr>
      <tr><th>⑲還付税額</th><td><xsl:value-of select="k:SPA01900"/></td></tr>
      <tr><th>⑲還付税額</th><td><xsl:value-of select="k:SPA01910"/></td></tr>
      <tr><th>金融商品取引業者等の法人番号</th><td><xsl:value-of select="k:SPA01970"/></td></tr>
      <tr><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr><th>作成者名</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr><th>作成ソフト名</th><td><xsl:value-of select="@softNM"/></td></tr>
    </table>
    <xsl:for-each select="k:SPA00000">
     <h2>特定口座年間取引報告書 <xsl:value-of select="position()"/></h2>
     <table border="1">
      <tr><th>譲渡の対価の支払状況（種類）</th><td><xsl:value-of select="k:SPA00280"/></td></tr>
      <tr><th>譲渡の対価の支払状況（銘柄）</th><td><xsl:value-of select="k:SPA00290"/></td></tr>
      <tr><th>譲渡の対価の支払状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA00300"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡の対価の額）</th><td><xsl:value-of select="k:SPA00310"/></td></tr>
      <tr><th>譲渡年月日</th><td><xsl:value-of select="k:SPA00320"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡区分）</th><td><xsl:value-of select="k:SPA00350"/></td></tr>
      <tr><th>譲渡の対価の支払状況（種類）</th><td><xsl:value-of select="k:SPA00360"/></td></tr>
      <tr><th>譲渡の対価の支払状況（銘柄）</th><td><xsl:value-of select="k:SPA00370"/></td></tr>
      <tr><th>譲渡の対価の支払状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA00380"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡の対価の額）</th><td><xsl:value-of select="k:SPA00390"/></td></tr>
      <tr><th>譲渡年月日</th><td><xsl:value-of select="k:SPA00400"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡区分）</th><td><xsl:value-of select="k:SPA00430"/></td></tr>
      <tr><th>譲渡の対価の支払状況（種類）</th><td><xsl:value-of select="k:SPA00440"/></td></tr>
      <tr><th>譲渡の対価の支払状況（銘柄）</th><td><xsl:value-of select="k:SPA00450"/></td></tr>
      <tr><th>譲渡の対価の支払状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA00460"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡の対価の額）</th><td><xsl:value-of select="k:SPA00470"/></td></tr>
      <tr><th>譲渡年月日</th><td><xsl:value-of select="k:SPA00480"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡区分）</th><td><xsl:value-of select="k:SPA00510"/></td></tr>
      <tr><th>譲渡の対価の支払状況（種類）</th><td><xsl:value-of select="k:SPA00520"/></td></tr>
      <tr><th>譲渡の対価の支払状況（銘柄）</th><td><xsl:value-of select="k:SPA00530"/></td></tr>
      <tr><th>譲渡の対価の支払状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA00540"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡の対価の額）</th><td><xsl:value-of select="k:SPA00550"/></td></tr>
      <tr><th>譲渡年月日</th><td><xsl:value-of select="k:SPA00560"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡区分）</th><td><xsl:value-of select="k:SPA00590"/></td></tr>
      <tr><th>譲渡の対価の支払状況（種類）</th><td><xsl:value-of select="k:SPA00600"/></td></tr>
      <tr><th>譲渡の対価の支払状況（銘柄）</th><td><xsl:value-of select="k:SPA00610"/></td></tr>
      <tr><th>譲渡の対価の支払状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA00620"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡の対価の額）</th><td><xsl:value-of select="k:SPA00630"/></td></tr>
      <tr><th>譲渡年月日</th><td><xsl:value-of select="k:SPA00640"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡区分）</th><td><xsl:value-of select="k:SPA00670"/></td></tr>
      <tr><th>譲渡の対価の支払状況（種類）</th><td><xsl:value-of select="k:SPA00680"/></td></tr>
      <tr><th>譲渡の対価の支払状況（銘柄）</th><td><xsl:value-of select="k:SPA00690"/></td></tr>
      <tr><th>譲渡の対価の支払状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA00700"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡の対価の額）</th><td><xsl:value-of select="k:SPA00710"/></td></tr>
      <tr><th>譲渡年月日</th><td><xsl:value-of select="k:SPA00720"/></td></tr>
      <tr><th>譲渡の対価の支払状況（譲渡区分）</th><td><xsl:value-of select="k:SPA00750"/></td></tr>
      <tr><th>配当等の交付状況（種類）</th><td><xsl:value-of select="k:SPA00900"/></td></tr>
      <tr><th>配当等の交付状況（銘柄）</th><td><xsl:value-of select="k:SPA00910"/></td></tr>
      <tr><th>配当等の交付状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA00920"/></td></tr>
      <tr><th>配当等の交付状況（配当等の額）</th><td><xsl:value-of select="k:SPA00930"/></td></tr>
      <tr><th>配当等の交付状況（源泉徴収税額）</th><td><xsl:value-of select="k:SPA00940"/></td></tr>
      <tr><th>配当等の交付状況（配当割額）</th><td><xsl:value-of select="k:SPA00950"/></td></tr>
      <tr><th>配当等の交付状況（外国所得税の額）</th><td><xsl:value-of select="k:SPA00960"/></td></tr>
      <tr><th>交付年月日</th><td><xsl:value-of select="k:SPA00970"/></td></tr>
      <tr><th>支払確定又は支払年月日</th><td><xsl:value-of select="k:SPA01000"/></td></tr>
      <tr><th>配当等の交付状況（種類）</th><td><xsl:value-of select="k:SPA01030"/></td></tr>
      <tr><th>配当等の交付状況（銘柄）</th><td><xsl:value-of select="k:SPA01040"/></td></tr>
      <tr><th>配当等の交付状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA01050"/></td></tr>
      <tr><th>配当等の交付状況（配当等の額）</th><td><xsl:value-of select="k:SPA01060"/></td></tr>
      <tr><th>配当等の交付状況（源泉徴収税額）</th><td><xsl:value-of select="k:SPA01070"/></td></tr>
      <tr><th>配当等の交付状況（配当割額）</th><td><xsl:value-of select="k:SPA01080"/></td></tr>
      <tr><th>配当等の交付状況（外国所得税の額）</th><td><xsl:value-of select="k:SPA01090"/></td></tr>
      <tr><th>交付年月日</th><td><xsl:value-of select="k:SPA01100"/></td></tr>
      <tr><th>支払確定又は支払年月日</th><td><xsl:value-of select="k:SPA01130"/></td></tr>
      <tr><th>配当等の交付状況（種類）</th><td><xsl:value-of select="k:SPA01160"/></td></tr>
      <tr><th>配当等の交付状況（銘柄）</th><td><xsl:value-of select="k:SPA01170"/></td></tr>
      <tr><th>配当等の交付状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA01180"/></td></tr>
      <tr><th>配当等の交付状況（配当等の額）</th><td><xsl:value-of select="k:SPA01190"/></td></tr>
      <tr><th>配当等の交付状況（源泉徴収税額）</th><td><xsl:value-of select="k:SPA01200"/></td></tr>
      <tr><th>配当等の交付状況（配当割額）</th><td><xsl:value-of select="k:SPA01210"/></td></tr>
      <tr><th>配当等の交付状況（外国所得税の額）</th><td><xsl:value-of select="k:SPA01220"/></td></tr>
      <tr><th>交付年月日</th><td><xsl:value-of select="k:SPA01230"/></td></tr>
      <tr><th>支払確定又は支払年月日</th><td><xsl:value-of select="k:SPA01260"/></td></tr>
      <tr><th>配当等の交付状況（種類）</th><td><xsl:value-of select="k:SPA01290"/></td></tr>
      <tr><th>配当等の交付状況（銘柄）</th><td><xsl:value-of select="k:SPA01300"/></td></tr>
      <tr><th>配当等の交付状況（株（口）数又は額面金額）</th><td><xsl:value-of select="k:SPA01310"/></td></tr>
      <tr><th>配当等の交付状況（配当等の額）</th><td><xsl:value-of select="k:SPA01320"/></td></tr>
      <tr><th>配当等の交付状況（源泉徴収税額）</th><td><xsl:value-of select="k:SPA01330"/></td></tr>
      <tr><th>配当等の交付状況（配当割額）</th><td><xsl:value-of select="k:SPA01340"/></td></tr>
      <tr><th>配当等の交付状況（外国所得税の額）</th><td><xsl:value-of select="k:SPA01350"/></td></tr>
      <tr><th>交付年月日</th><td><xsl:value-of select="k:SPA01360"/></td></tr>
      <tr><th>支払確定又は支払年月日</th><td><xsl:value-of select="k:SPA01390"/></td></tr>
      <tr><th>摘要</th><td><xsl:value-of select="k:SPA01920"/></td></tr>
     </table>
    </xsl:for-each>
   </body>
  </html>
 </xsl:template>
</xsl:stylesheet>
