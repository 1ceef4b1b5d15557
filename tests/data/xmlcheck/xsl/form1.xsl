<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:k="http://www.pelmo.example/XSD/kyotsu">
  <xsl:output method="html" encoding="UTF-8"/>
  <xsl:template match="/k:TST001">
    <html><body><h1>控除証明書</h1><p class="name"><xsl:value-of select="k:NAME"/></p><p class="amount"><xsl:value-of select="k:AMOUNT"/></p></body></html>
  </xsl:template>
</xsl:stylesheet>
