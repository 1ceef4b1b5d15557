<?xml version="1.0" encoding="UTF-8"?>
<!-- Display of the salary withholding slip, form edition TEG108. Generated from the slip's layout tables by tests/module/SlipFormFiles.cpp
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
        <xsl:apply-templates select="k:TEG108"/>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="k:TEG108">
    <h1>給与所得の源泉徴収票</h1>
    <table>
      <tr class="l2"><th>作成日</th><td><xsl:value-of select="@sakuseiDay"/></td></tr>
      <tr class="l2"><th>作成者</th><td><xsl:value-of select="@sakuseiNM"/></td></tr>
      <tr class="l2"><th>帳票名</th><td><xsl:value-of select="k:ZPA00000"/></td></tr>
      <tr class="l2"><th>作成年分</th><td><xsl:apply-templates select="k:ZPB00000" mode="eraYear"/></td></tr>
      <tr class="l2"><th colspan="2">支払を受ける者</th></tr>
      <tr class="l3"><th>住所又は居所</th><td><xsl:value-of select="k:ZPC00000/k:ZPC00010"/></td></tr>
      <tr class="l3"><th>受給者番号</th><td><xsl:value-of select="k:ZPC00000/k:ZPC00080"/></td></tr>
      <tr class="l3"><th>役職名</th><td><xsl:value-of select="k:ZPC00000/k:ZPC00090"/></td></tr>
      <tr class="l3"><th colspan="2">氏名</th></tr>
      <tr class="l4"><th>氏名（フリガナ）</th><td><xsl:value-of select="k:ZPC00000/k:ZPC00100/k:ZPC00110"/></td></tr>
      <tr class="l4"><th>氏名</th><td><xsl:value-of select="k:ZPC00000/k:ZPC00100/k:ZPC00120"/></td></tr>
      <tr class="l2"><th>種別</th><td><xsl:value-of select="k:ZPD00000"/></td></tr>
      <tr class="l2"><th colspan="2">支払金額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZPE00000/k:ZPE00010"/></td></tr>
      <tr class="l3"><th>支払金額</th><td><xsl:value-of select="k:ZPE00000/k:ZPE00020"/></td></tr>
      <tr class="l2"><th>給与所得控除後の金額</th><td><xsl:value-of select="k:ZPF00000"/></td></tr>
      <tr class="l2"><th>所得控除の額の合計額</th><td><xsl:value-of select="k:ZPG00000"/></td></tr>
      <tr class="l2"><th colspan="2">源泉徴収税額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZPH00000/k:ZPH00010"/></td></tr>
      <tr class="l3"><th>源泉徴収税額</th><td><xsl:value-of select="k:ZPH00000/k:ZPH00020"/></td></tr>
      <tr class="l2"><th colspan="2">控除対象配偶者の有無等</th></tr>
      <tr class="l3"><th>有</th><td><xsl:value-of select="k:ZPI00000/k:ZPI00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>従有</th><td><xsl:value-of select="k:ZPI00000/k:ZPI00030/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>老人</th><td><xsl:value-of select="k:ZPI00000/k:ZPI00050/k:kubun_CD"/></td></tr>
      <tr class="l2"><th>配偶者（特別）控除の額</th><td><xsl:value-of select="k:ZPJ00000"/></td></tr>
      <tr class="l2"><th colspan="2">控除対象扶養親族の数（配偶者を除く）</th></tr>
      <tr class="l3"><th colspan="2">特定</th></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZPK00000/k:ZPK00010/k:ZPK00020"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZPK00000/k:ZPK00010/k:ZPK00030"/></td></tr>
      <tr class="l3"><th colspan="2">老人</th></tr>
      <tr class="l4"><th colspan="2">人数</th></tr>
      <tr class="l5"><th>内</th><td><xsl:value-of select="k:ZPK00000/k:ZPK00040/k:ZPK00050/k:ZPK00060"/></td></tr>
      <tr class="l5"><th>人</th><td><xsl:value-of select="k:ZPK00000/k:ZPK00040/k:ZPK00050/k:ZPK00070"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZPK00000/k:ZPK00040/k:ZPK00080"/></td></tr>
      <tr class="l3"><th colspan="2">その他</th></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZPK00000/k:ZPK00090/k:ZPK00100"/></td></tr>
      <tr class="l4"><th>従人</th><td><xsl:value-of select="k:ZPK00000/k:ZPK00090/k:ZPK00110"/></td></tr>
      <tr class="l2"><th>16歳未満扶養親族の数</th><td><xsl:value-of select="k:ZPC10000"/></td></tr>
      <tr class="l2"><th colspan="2">障害者の数（本人を除く）</th></tr>
      <tr class="l3"><th colspan="2">特別</th></tr>
      <tr class="l4"><th>内</th><td><xsl:value-of select="k:ZPL00000/k:ZPL00010/k:ZPL00020"/></td></tr>
      <tr class="l4"><th>人</th><td><xsl:value-of select="k:ZPL00000/k:ZPL00010/k:ZPL00030"/></td></tr>
      <tr class="l3"><th>その他</th><td><xsl:value-of select="k:ZPL00000/k:ZPL00040"/></td></tr>
      <tr class="l2"><th>非居住者である親族の数</th><td><xsl:value-of select="k:ZPD10000"/></td></tr>
      <tr class="l2"><th colspan="2">社会保険料等の金額</th></tr>
      <tr class="l3"><th>内書</th><td><xsl:value-of select="k:ZPM00000/k:ZPM00010"/></td></tr>
      <tr class="l3"><th>社会保険料等の金額</th><td><xsl:value-of select="k:ZPM00000/k:ZPM00020"/></td></tr>
      <tr class="l2"><th>生命保険料の控除額</th><td><xsl:value-of select="k:ZPN00000"/></td></tr>
      <tr class="l2"><th>地震保険料の控除額</th><td><xsl:value-of select="k:ZPO00000"/></td></tr>
      <tr class="l2"><th>住宅借入金等特別控除の額</th><td><xsl:value-of select="k:ZPP00000"/></td></tr>
      <tr class="l2"><th colspan="2">摘要</th></tr>
      <tr class="l3"><th>摘要</th><td><xsl:value-of select="k:ZPQ00000/k:ZPQ00010"/></td></tr>
      <tr class="l3"><th>交付方法</th><td><xsl:value-of select="k:ZPQ00000/k:ZPQ00020"/></td></tr>
      <tr class="l2"><th>配偶者の合計所得</th><td><xsl:value-of select="k:ZPR00000"/></td></tr>
      <tr class="l2"><th>新生命保険料の金額</th><td><xsl:value-of select="k:ZPY00000"/></td></tr>
      <tr class="l2"><th>旧生命保険料の金額</th><td><xsl:value-of select="k:ZPZ00000"/></td></tr>
      <tr class="l2"><th>介護医療保険料の金額</th><td><xsl:value-of select="k:ZPA10000"/></td></tr>
      <tr class="l2"><th>新個人年金保険料の金額</th><td><xsl:value-of select="k:ZPB10000"/></td></tr>
      <tr class="l2"><th>旧個人年金保険料の金額</th><td><xsl:value-of select="k:ZPS00000"/></td></tr>
      <tr class="l2"><th>旧長期損害保険料の金額</th><td><xsl:value-of select="k:ZPT00000"/></td></tr>
      <tr class="l2"><th colspan="2">住宅借入金等特別控除の額の内訳</th></tr>
      <tr class="l3"><th>住宅借入金等特別控除適用数</th><td><xsl:value-of select="k:ZPE10000/k:ZPE10010"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除可能額</th><td><xsl:value-of select="k:ZPE10000/k:ZPE10020"/></td></tr>
      <tr class="l3"><th>居住開始年月日（1回目）</th><td><xsl:apply-templates select="k:ZPE10000/k:ZPE10030" mode="eraDate"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除区分（1回目）</th><td><xsl:value-of select="k:ZPE10000/k:ZPE10040/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>住宅借入金等年末残高（1回目）</th><td><xsl:value-of select="k:ZPE10000/k:ZPE10050"/></td></tr>
      <tr class="l3"><th>居住開始年月日（2回目）</th><td><xsl:apply-templates select="k:ZPE10000/k:ZPE10060" mode="eraDate"/></td></tr>
      <tr class="l3"><th>住宅借入金等特別控除区分（2回目）</th><td><xsl:value-of select="k:ZPE10000/k:ZPE10070/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>住宅借入金等年末残高（2回目）</th><td><xsl:value-of select="k:ZPE10000/k:ZPE10080"/></td></tr>
      <tr class="l2"><th colspan="2">（源泉・特別）控除対象配偶者</th></tr>
      <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZPF10000/k:ZPF10010"/></td></tr>
      <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZPF10000/k:ZPF10020"/></td></tr>
      <tr class="l3"><th>区分（非居住者）</th><td><xsl:value-of select="k:ZPF10000/k:ZPF10030/k:kubun_CD"/></td></tr>
      <tr class="l2"><th>国民年金保険料等の金額</th><td><xsl:value-of select="k:ZPG10000"/></td></tr>
      <tr class="l2"><th>基礎控除の額</th><td><xsl:value-of select="k:ZPJ10000"/></td></tr>
      <tr class="l2"><th>所得金額調整控除額</th><td><xsl:value-of select="k:ZPK10000"/></td></tr>
      <xsl:for-each select="k:ZPH10000">
        <tr class="l2"><th colspan="2">控除対象扶養親族</th></tr>
        <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZPH10010"/></td></tr>
        <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZPH10020"/></td></tr>
        <tr class="l3"><th>区分</th><td><xsl:value-of select="k:ZPH10030/k:kubun_CD"/></td></tr>
      </xsl:for-each>
      <xsl:for-each select="k:ZPI10000">
        <tr class="l2"><th colspan="2">16歳未満の扶養親族</th></tr>
        <tr class="l3"><th>フリガナ</th><td><xsl:value-of select="k:ZPI10010"/></td></tr>
        <tr class="l3"><th>氏名</th><td><xsl:value-of select="k:ZPI10020"/></td></tr>
        <tr class="l3"><th>区分</th><td><xsl:value-of select="k:ZPI10030/k:kubun_CD"/></td></tr>
      </xsl:for-each>
      <tr class="l2"><th colspan="2">その他</th></tr>
      <tr class="l3"><th>未成年者</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>乙欄</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00020/k:kubun_CD"/></td></tr>
      <tr class="l3"><th colspan="2">本人が障害者</th></tr>
      <tr class="l4"><th>特別</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00030/k:ZPU00040/k:kubun_CD"/></td></tr>
      <tr class="l4"><th>その他</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00030/k:ZPU00050/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>寡婦</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00070/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>ひとり親</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00090/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>勤労学生</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00100/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>死亡退職</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00110/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>災害者</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00120/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>外国人</th><td><xsl:value-of select="k:ZPU00000/k:ZPU00130/k:kubun_CD"/></td></tr>
      <tr class="l2"><th colspan="2">中途就・退職</th></tr>
      <tr class="l3"><th>就職</th><td><xsl:value-of select="k:ZPV00000/k:ZPV00010/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>退職</th><td><xsl:value-of select="k:ZPV00000/k:ZPV00020/k:kubun_CD"/></td></tr>
      <tr class="l3"><th>中途就・退職年月日</th><td><xsl:apply-templates select="k:ZPV00000/k:ZPV00030" mode="eraDate"/></td></tr>
      <tr class="l2"><th>受給者生年月日</th><td><xsl:apply-templates select="k:ZPW00000" mode="eraDate"/></td></tr>
      <tr class="l2"><th colspan="2">支払者</th></tr>
      <tr class="l3"><th>住所（居所）又は所在地</th><td><xsl:value-of select="k:ZPX00000/k:ZPX00010"/></td></tr>
      <tr class="l3"><th>氏名又は名称</th><td><xsl:value-of select="k:ZPX00000/k:ZPX00020"/></td></tr>
      <tr class="l3"><th>電話番号</th><td><xsl:apply-templates select="k:ZPX00000/k:ZPX00030" mode="tel"/></td></tr>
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
