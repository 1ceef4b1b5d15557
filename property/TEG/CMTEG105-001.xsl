<?xml version="1.0" encoding="UTF-8"?>
<!-- Display of the salary withholding slip, form edition TEG105. Generated from the slip's layout tables by tests/module/SlipFormFiles.cpp
     (QXZ_REGENERATE_FORMS=1 test_module); do not edit by hand. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:k="http://www.pelmo.example/XSD/kyotsu" xmlns:gen="http://www.pelmo.example/XSD/general"
                exclude-result-prefixes="k gen">
  <xsl:output method="html" encoding="UTF-8" indent="no"/>
  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title>給与所得の源泉徴収票</title>
        <style>table { border-collapse: collapse; } th, td { border: 1px solid #888; padding: 2px 6px; text-align: left; } .l3 th { padding-left: 1.5em; } .l4 th { padding-left: 3em; } .l5 th { padding-left: 4.5em; }</style>
      </head>
      <body>
        <xsl:apply-templates select="k:TEG105"/>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="k:TEG105">
    <h1>給与所得の源泉徴収票</h1>
    <table>
      <tr class="l2"><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr class="l2"><th>作成者</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr class="l2"><th>帳票名</th><td><xsl:value-of select="k:ZIA00000"/></td></tr>
      <tr class="l2"><th>作成年分</th><td><xsl:apply-templates select="k:ZIB00000" mode="eraYear"/></td></tr>
      <tr class="l2"><th colspan="2">支払を受ける者</th></tr>
      <tr class="l3"><th>住所又は居所</th><td><xsl:value-of select="k:ZIC00000/k:ZIC00010"/></td></tr>
      <tr class="l3"><th>受給者番号</th><td><xsl:value-of select="k:ZIC00000/k:ZIC00080"/></td></tr>
      <tr class="l3"><th>役職名</th><td><xsl:value-of select="k:ZIC00000/k:ZIC00090"/></td></tr>
      <tr class="l3"><th colspan="2">氏名</th></tr>
      <tr class="l4"><th>氏名（フリガナ）</th><td><xsl:value-of select="k:ZIC00000/k:ZIC00100/k:ZIC00110"/></td></tr>
      <tr class="l4"><th>氏名</th><td><xsl:value-of select="k:ZIC00000/k:ZIC00100/k:ZIC00120"/></td></tr>
      <tr class="l2"><th>種別</th><td><xsl:value-of select="k:ZID00000"/></td></tr>
      <tr class="l2"><th colspan="2">支払金額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZIE00000/k:ZIE00010"/></td></tr>
      <tr class="l3"><th>支払金額</th><td><xsl:value-of select="k:ZIE00000/k:ZIE00020"/></td></tr>
      <tr class="l2"><th>給与所得控除後の金額</th><td><xsl:value-of select="k:ZIF00000"/></td></tr>
      <tr class="l2"><th>所得控除の額の合計額</th><td><xsl:value-of select="k:ZIG00000"/></td></tr>
      <tr class="l2"><th colspan="2">源泉徴収税額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZIH00000/k:ZIH00010"/></td></tr>
      <tr class="l3"><th>源泉徴収税額</th><td><xsl:value-of select="k:ZIH00000/k:ZIH00020"/></td></tr>
      <tr class="l2"><th colspan="2">控除対象配偶者の有無等</th></tr>
      <tr class="l3"><th>有</th><td><xsl:value-of select="k:ZII00000/k:ZII00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>従有</th><td><xsl:value-of select="k:ZII00000/k:ZII00030/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>老人</th><td><xsl:value-of select="k:ZII00000/k:ZII00050/k:kubun_CD"/></td></tr>
      <tr class="l2"><th>配偶者（特別）控除の額</th><td><xsl:value-of select="k:ZIJ00000"/></td></tr>
      <tr class="l2"><th colspan="2">控除対象扶養親族の数（配偶者を除く）</th></tr>
      <tr class="l3"><th colspan="2">特定</th></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZIK00000/k:ZIK00010/k:ZIK00020"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZIK00000/k:ZIK00010/k:ZIK00030"/></td></tr>
      <tr class="l3"><th colspan="2">老人</th></tr>
      <tr class="l4"><th colspan="2">人数</th></tr>
      <tr class="l5"><th>内</th><td><xsl:value-of select="k:ZIK00000/k:ZIK00040/k:ZIK00050/k:ZIK00060"/></td></tr>
      <tr class="l5"><th>人</th><td><xsl:value-of select="k:ZIK00000/k:ZIK00040/k:ZIK00050/k:ZIK00070"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZIK00000/k:ZIK00040/k:ZIK00080"/></td></tr>
      <tr class="l3"><th colspan="2">その他</th></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZIK00000/k:ZIK00090/k:ZIK00100"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZIK00000/k:ZIK00090/k:ZIK00110"/></td></tr>
      <tr class="l2"><th>16歳未満扶養親族の数</th><td><xsl:value-of select="k:ZIC10000"/></td></tr>
      <tr class="l2"><th colspan="2">障害者の数（本人を除く）</th></tr>
      <tr class="l3"><th colspan="2">特別</th></tr>
      <tr class="l4"><th>内</th><td><xsl:value-of select="k:ZIL00000/k:ZIL00010/k:ZIL00020"/></td></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZIL00000/k:ZIL00010/k:ZIL00030"/></td></tr>
      <tr class="l3"><th>その他</th><td><xsl:value-of select="k:ZIL00000/k:ZIL00040"/></td></tr>
      <tr class="l2"><th>非居住者である親族の数</th><td><xsl:value-of select="k:ZID10000"/></td></tr>
      <tr class="l2"><th colspan="2">社会保険料等の金額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZIM00000/k:ZIM00010"/></td></tr>
      <tr class="l3"><th>社会保険料等の金額</th><td><xsl:value-of select="k:ZIM00000/k:ZIM00020"/></td></tr>
      <tr class="l2"><th>生命保険料の控除額</th><td><xsl:value-of select="k:ZIN00000"/></td></tr>
      <tr class="l2"><th>地震保険料の控除額</th><td><xsl:value-of select="k:ZIO00000"/></td></tr>
      <tr class="l2"><th>住宅借入金等特別控除の額</th><td><xsl:value-of select="k:ZIP00000"/></td></tr>
      <tr class="l2"><th colspan="2">摘要</th></tr>
      <tr class="l3"><th>摘要</th><td><xsl:value-of select="k:ZIQ00000/k:ZIQ00010"/></td></tr>
      <tr class="l3"><th>交付方法</th><td><xsl:value-of select="k:ZIQ00000/k:ZIQ00020"/></td></tr>
      <tr class="l2"><th>配偶者の合計所得</th><td><xsl:value-of select="k:ZIR00000"/></td></tr>
      <tr class="l2"><th>新生命保険料の金額</th><td><xsl:value-of select="k:ZIY00000"/></td></tr>
      <tr class="l2"><th>旧生命保険料の金額</th><td><xsl:value-of select="k:ZIZ00000"/></td></tr>
      <tr class="l2"><th>介護医療保険料の金額</th><td><xsl:value-of select="k:ZIA10000"/></td></tr>
      <tr class="l2"><th>新個人年金保険料の金額</th><td><xsl:value-of select="k:ZIB10000"/></td></tr>
      <tr class="l2"><th>旧個人年金保険料の金額</th><td><xsl:value-of select="k:ZIS00000"/></td></tr>
      <tr class="l2"><th>旧長期損害保険料の金額</th><td><xsl:value-of select="k:ZIT00000"/></td></tr>
      <tr class="l2"><th colspan="2">住宅借入金等特別控除の額の内訳</th></tr>
      <tr class="l3"><th>住宅借入金等特別控除適用数</th><td><xsl:value-of select="k:ZIE10000/k:ZIE10010"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除可能額</th><td><xsl:value-of select="k:ZIE10000/k:ZIE10020"/></td></tr>
      <tr class="l3"><th>居住開始年月日（1回目）</th><td><xsl:apply-templates select="k:ZIE10000/k:ZIE10030" mode="eraDate"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除区分（1回目）</th><td><xsl:value-of select="k:ZIE10000/k:ZIE10040/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>住宅借入金等年末残高（1回目）</th><td><xsl:value-of select="k:ZIE10000/k:ZIE10050"/></td></tr>
      <tr class="l3"><th>居住開始年月日（2回目）</th><td><xsl:apply-templates select="k:ZIE10000/k:ZIE10060" mode="eraDate"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除区分（2回目）</th><td><xsl:value-of select="k:ZIE10000/k:ZIE10070/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>住宅借入金等年末残高（2回目）</th><td><xsl:value-of select="k:ZIE10000/k:ZIE10080"/></td></tr>
      <tr class="l2"><th colspan="2">（源泉・特別）控除対象配偶者</th></tr>
      <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZIF10000/k:ZIF10010"/></td></tr>
      <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZIF10000/k:ZIF10020"/></td></tr>
      <tr class="l3"><th>区分（非居住者）</th><td><xsl:value-of select="k:ZIF10000/k:ZIF10030/k:kubun_CD"/></td></tr>
      <tr class="l2"><th>国民年金保険料等の金額</th><td><xsl:value-of select="k:ZIG10000"/></td></tr>
      <xsl:for-each select="k:ZIH10000">
        <tr class="l2"><th colspan="2">控除対象扶養親族</th></tr>
        <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZIH10010"/></td></tr>
        <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZIH10020"/></td></tr>
        <tr class="l3"><th>区分</th><td><xsl:value-of select="k:ZIH10030/k:kubun_CD"/></td></tr>
      </xsl:for-each>
      <xsl:for-each select="k:ZII10000">
        <tr class="l2"><th colspan="2">16歳未満の扶養親族</th></tr>
        <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZII10010"/></td></tr>
        <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZII10020"/></td></tr>
        <tr class="l3"><th>区分</th><td><xsl:value-of select="k:ZII10030/k:kubun_CD"/></td></tr>
      </xsl:for-each>
      <tr class="l2"><th colspan="2">その他</th></tr>
      <tr class="l3"><th>未成年者</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>乙欄</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00020/k:kubun_CD"/></td></tr>
      <tr class="l3"><th colspan="2">本人が障害者</th></tr>
      <tr class="l4"><th>特別</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00030/k:ZIU00040/k:kubun_CD"/></td></tr>
      <tr class="l4"><th>その他</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00030/k:ZIU00050/k:kubun_CD"/></td></tr>
      <tr class="l3"><th colspan="2">寡婦</th></tr>
      <tr class="l4"><th>一般</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00060/k:ZIU00070/k:kubun_CD"/></td></tr>
      <tr class="l4"><th>特別</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00060/k:ZIU00080/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>寡夫</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00090/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>勤労学生</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00100/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>死亡退職</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00110/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>災害者</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00120/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>外国人</th><td><xsl:value-of select="k:ZIU00000/k:ZIU00130/k:kubun_CD"/></td></tr>
      <tr class="l2"><th colspan="2">中途就・退職</th></tr>
      <tr class="l3"><th>就職</th><td><xsl:value-of select="k:ZIV00000/k:ZIV00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>退職</th><td><xsl:value-of select="k:ZIV00000/k:ZIV00020/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>中途就・退職年月日</th><td><xsl:apply-templates select="k:ZIV00000/k:ZIV00030" mode="eraDate"/></td></tr>
      <tr class="l2"><th>受給者生年月日</th><td><xsl:apply-templates select="k:ZIW00000" mode="eraDate"/></td></tr>
      <tr class="l2"><th colspan="2">支払者</th></tr>
      <tr class="l3"><th>住所（居所）又は所在地</th><td><xsl:value-of select="k:ZIX00000/k:ZIX00010"/></td></tr>
      <tr class="l3"><th>氏名又は名称</th><td><xsl:value-of select="k:ZIX00000/k:ZIX00020"/></td></tr>
      <tr class="l3"><th>電話番号</th><td><xsl:apply-templates select="k:ZIX00000/k:ZIX00030" mode="tel"/></td></tr>
    </table>
  </xsl:template>
  <xsl:template name="eraName">
    <xsl:param name="code"/>
    <xsl:choose>
      <xsl:when test="$code = 1">明治</xsl:when>
      <xsl:when test="$code = 2">大正</xsl:when>
      <xsl:when test="$code = 3">昭和</xsl:when>
      <xsl:when test="$code = 4">平成</xsl:when>
      <xsl:when test="$code = 5">令和</xsl:when>
      <xsl:otherwise><xsl:value-of select="$code"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
  <xsl:template match="*" mode="eraYear">
    <xsl:call-template name="eraName"><xsl:with-param name="code" select="gen:era"/></xsl:call-template>
    <xsl:value-of select="gen:yy"/><xsl:text>年</xsl:text>
  </xsl:template>
  <xsl:template match="*" mode="eraDate">
    <xsl:call-template name="eraName"><xsl:with-param name="code" select="gen:era"/></xsl:call-template>
    <xsl:value-of select="gen:yy"/><xsl:text>年</xsl:text><xsl:value-of select="gen:mm"/><xsl:text>月</xsl:text><xsl:value-of select="gen:dd"/><xsl:text>日</xsl:text>
  </xsl:template>
  <xsl:template match="*" mode="tel">
    <xsl:for-each select="gen:tel1 | gen:tel2 | gen:tel3">
      <xsl:if test="position() &gt; 1"><xsl:text>-</xsl:text></xsl:if>
      <xsl:value-of select="."/>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
