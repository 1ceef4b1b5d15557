<?xml version="1.0" encoding="UTF-8"?>
<!-- Display of the salary withholding slip, form edition TEG106. Generated from the slip's layout tables by tests/module/SlipFormFiles.cpp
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
        <xsl:apply-templates select="k:TEG106"/>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="k:TEG106">
    <h1>給与所得の源泉徴収票</h1>
    <table>
      <tr class="l2"><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr class="l2"><th>作成者</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr class="l2"><th>帳票名</th><td><xsl:value-of select="k:ZKA00000"/></td></tr>
      <tr class="l2"><th>作成年分</th><td><xsl:apply-templates select="k:ZKB00000" mode="eraYear"/></td></tr>
      <tr class="l2"><th colspan="2">支払を受ける者</th></tr>
      <tr class="l3"><th>住所又は居所</th><td><xsl:value-of select="k:ZKC00000/k:ZKC00010"/></td></tr>
      <tr class="l3"><th>受給者番号</th><td><xsl:value-of select="k:ZKC00000/k:ZKC00080"/></td></tr>
      <tr class="l3"><th>役職名</th><td><xsl:value-of select="k:ZKC00000/k:ZKC00090"/></td></tr>
      <tr class="l3"><th colspan="2">氏名</th></tr>
      <tr class="l4"><th>氏名（フリガナ）</th><td><xsl:value-of select="k:ZKC00000/k:ZKC00100/k:ZKC00110"/></td></tr>
      <tr class="l4"><th>氏名</th><td><xsl:value-of select="k:ZKC00000/k:ZKC00100/k:ZKC00120"/></td></tr>
      <tr class="l2"><th>種別</th><td><xsl:value-of select="k:ZKD00000"/></td></tr>
      <tr class="l2"><th colspan="2">支払金額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZKE00000/k:ZKE00010"/></td></tr>
      <tr class="l3"><th>支払金額</th><td><xsl:value-of select="k:ZKE00000/k:ZKE00020"/></td></tr>
      <tr class="l2"><th>給与所得控除後の金額</th><td><xsl:value-of select="k:ZKF00000"/></td></tr>
      <tr class="l2"><th>所得控除の額の合計額</th><td><xsl:value-of select="k:ZKG00000"/></td></tr>
      <tr class="l2"><th colspan="2">源泉徴収税額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZKH00000/k:ZKH00010"/></td></tr>
      <tr class="l3"><th>源泉徴収税額</th><td><xsl:value-of select="k:ZKH00000/k:ZKH00020"/></td></tr>
      <tr class="l2"><th colspan="2">控除対象配偶者の有無等</th></tr>
      <tr class="l3"><th>有</th><td><xsl:value-of select="k:ZKI00000/k:ZKI00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>従有</th><td><xsl:value-of select="k:ZKI00000/k:ZKI00030/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>老人</th><td><xsl:value-of select="k:ZKI00000/k:ZKI00050/k:kubun_CD"/></td></tr>
      <tr class="l2"><th>配偶者（特別）控除の額</th><td><xsl:value-of select="k:ZKJ00000"/></td></tr>
      <tr class="l2"><th colspan="2">控除対象扶養親族の数（配偶者を除く）</th></tr>
      <tr class="l3"><th colspan="2">特定</th></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZKK00000/k:ZKK00010/k:ZKK00020"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZKK00000/k:ZKK00010/k:ZKK00030"/></td></tr>
      <tr class="l3"><th colspan="2">老人</th></tr>
      <tr class="l4"><th colspan="2">人数</th></tr>
      <tr class="l5"><th>内</th><td><xsl:value-of select="k:ZKK00000/k:ZKK00040/k:ZKK00050/k:ZKK00060"/></td></tr>
      <tr class="l5"><th>人</th><td><xsl:value-of select="k:ZKK00000/k:ZKK00040/k:ZKK00050/k:ZKK00070"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZKK00000/k:ZKK00040/k:ZKK00080"/></td></tr>
      <tr class="l3"><th colspan="2">その他</th></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZKK00000/k:ZKK00090/k:ZKK00100"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZKK00000/k:ZKK00090/k:ZKK00110"/></td></tr>
      <tr class="l2"><th>16歳未満扶養親族の数</th><td><xsl:value-of select="k:ZKC10000"/></td></tr>
      <tr class="l2"><th colspan="2">障害者の数（本人を除く）</th></tr>
      <tr class="l3"><th colspan="2">特別</th></tr>
      <tr class="l4"><th>内</th><td><xsl:value-of select="k:ZKL00000/k:ZKL00010/k:ZKL00020"/></td></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZKL00000/k:ZKL00010/k:ZKL00030"/></td></tr>
      <tr class="l3"><th>その他</th><td><xsl:value-of select="k:ZKL00000/k:ZKL00040"/></td></tr>
      <tr class="l2"><th>非居住者である親族の数</th><td><xsl:value-of select="k:ZKD10000"/></td></tr>
      <tr class="l2"><th colspan="2">社会保険料等の金額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZKM00000/k:ZKM00010"/></td></tr>
      <tr class="l3"><th>社会保険料等の金額</th><td><xsl:value-of select="k:ZKM00000/k:ZKM00020"/></td></tr>
      <tr class="l2"><th>生命保険料の控除額</th><td><xsl:value-of select="k:ZKN00000"/></td></tr>
      <tr class="l2"><th>地震保険料の控除額</th><td><xsl:value-of select="k:ZKO00000"/></td></tr>
      <tr class="l2"><th>住宅借入金等特別控除の額</th><td><xsl:value-of select="k:ZKP00000"/></td></tr>
      <tr class="l2"><th colspan="2">摘要</th></tr>
      <tr class="l3"><th>摘要</th><td><xsl:value-of select="k:ZKQ00000/k:ZKQ00010"/></td></tr>
      <tr class="l3"><th>交付方法</th><td><xsl:value-of select="k:ZKQ00000/k:ZKQ00020"/></td></tr>
      <tr class="l2"><th>配偶者の合計所得</th><td><xsl:value-of select="k:ZKR00000"/></td></tr>
      <tr class="l2"><th>新生命保険料の金額</th><td><xsl:value-of select="k:ZKY00000"/></td></tr>
      <tr class="l2"><th>旧生命保険料の金額</th><td><xsl:value-of select="k:ZKZ00000"/></td></tr>
      <tr class="l2"><th>介護医療保険料の金額</th><td><xsl:value-of select="k:ZKA10000"/></td></tr>
      <tr class="l2"><th>新個人年金保険料の金額</th><td><xsl:value-of select="k:ZKB10000"/></td></tr>
      <tr class="l2"><th>旧個人年金保険料の金額</th><td><xsl:value-of select="k:ZKS00000"/></td></tr>
      <tr class="l2"><th>旧長期損害保険料の金額</th><td><xsl:value-of select="k:ZKT00000"/></td></tr>
      <tr class="l2"><th colspan="2">住宅借入金等特別控除の額の内訳</th></tr>
      <tr class="l3"><th>住宅借入金等特別控除適用数</th><td><xsl:value-of select="k:ZKE10000/k:ZKE10010"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除可能額</th><td><xsl:value-of select="k:ZKE10000/k:ZKE10020"/></td></tr>
      <tr class="l3"><th>居住開始年月日（1回目）</th><td><xsl:apply-templates select="k:ZKE10000/k:ZKE10030" mode="eraDate"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除区分（1回目）</th><td><xsl:value-of select="k:ZKE10000/k:ZKE10040/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>住宅借入金等年末残高（1回目）</th><td><xsl:value-of select="k:ZKE10000/k:ZKE10050"/></td></tr>
      <tr class="l3"><th>居住開始年月日（2回目）</th><td><xsl:apply-templates select="k:ZKE10000/k:ZKE10060" mode="eraDate"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除区分（2回目）</th><td><xsl:value-of select="k:ZKE10000/k:ZKE10070/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>住宅借入金等年末残高（2回目）</th><td><xsl:value-of select="k:ZKE10000/k:ZKE10080"/></td></tr>
      <tr class="l2"><th colspan="2">（源泉・特別）控除対象配偶者</th></tr>
      <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZKF10000/k:ZKF10010"/></td></tr>
      <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZKF10000/k:ZKF10020"/></td></tr>
      <tr class="l3"><th>区分（非居住者）</th><td><xsl:value-of select="k:ZKF10000/k:ZKF10030/k:kubun_CD"/></td></tr>
      <tr class="l2"><th>国民年金保険料等の金額</th><td><xsl:value-of select="k:ZKG10000"/></td></tr>
      <tr class="l2"><th>基礎控除の額</th><td><xsl:value-of select="k:ZKJ10000"/></td></tr>
      <tr class="l2"><th>所得金額調整控除額</th><td><xsl:value-of select="k:ZKK10000"/></td></tr>
      <xsl:for-each select="k:ZKH10000">
        <tr class="l2"><th colspan="2">控除対象扶養親族</th></tr>
        <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZKH10010"/></td></tr>
        <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZKH10020"/></td></tr>
        <tr class="l3"><th>区分</th><td><xsl:value-of select="k:ZKH10030/k:kubun_CD"/></td></tr>
      </xsl:for-each>
      <xsl:for-each select="k:ZKI10000">
        <tr class="l2"><th colspan="2">16歳未満の扶養親族</th></tr>
        <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZKI10010"/></td></tr>
        <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZKI10020"/></td></tr>
        <tr class="l3"><th>区分</th><td><xsl:value-of select="k:ZKI10030/k:kubun_CD"/></td></tr>
      </xsl:for-each>
      <tr class="l2"><th colspan="2">その他</th></tr>
      <tr class="l3"><th>未成年者</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>乙欄</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00020/k:kubun_CD"/></td></tr>
      <tr class="l3"><th colspan="2">本人が障害者</th></tr>
      <tr class="l4"><th>特別</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00030/k:ZKU00040/k:kubun_CD"/></td></tr>
      <tr class="l4"><th>その他</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00030/k:ZKU00050/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>寡婦</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00070/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>ひとり親</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00090/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>勤労学生</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00100/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>死亡退職</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00110/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>災害者</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00120/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>外国人</th><td><xsl:value-of select="k:ZKU00000/k:ZKU00130/k:kubun_CD"/></td></tr>
      <tr class="l2"><th colspan="2">中途就・退職</th></tr>
      <tr class="l3"><th>就職</th><td><xsl:value-of select="k:ZKV00000/k:ZKV00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>退職</th><td><xsl:value-of select="k:ZKV00000/k:ZKV00020/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>中途就・退職年月日</th><td><xsl:apply-templates select="k:ZKV00000/k:ZKV00030" mode="eraDate"/></td></tr>
      <tr class="l2"><th>受給者生年月日</th><td><xsl:apply-templates select="k:ZKW00000" mode="eraDate"/></td></tr>
      <tr class="l2"><th colspan="2">支払者</th></tr>
      <tr class="l3"><th>住所（居所）又は所在地</th><td><xsl:value-of select="k:ZKX00000/k:ZKX00010"/></td></tr>
      <tr class="l3"><th>氏名又は名称</th><td><xsl:value-of select="k:ZKX00000/k:ZKX00020"/></td></tr>
      <tr class="l3"><th>電話番号</th><td><xsl:apply-templates select="k:ZKX00000/k:ZKX00030" mode="tel"/></td></tr>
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
