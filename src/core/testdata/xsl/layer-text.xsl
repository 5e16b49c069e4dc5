<!-- A seed of QuarvoXml_fuzz.cpp, written by hand: a small layer-text sheet with a node set. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:msxsl="urn:schemas-microsoft-com:xslt">
<xsl:output method="text" encoding="UTF-8"/>
<xsl:variable name="v"><a/><a/></xsl:variable>
<xsl:template match="/MAINLAYER">
  <xsl:for-each select=".//CONTENT"><xsl:value-of select="@Value"/><xsl:text>, </xsl:text></xsl:for-each>
  <xsl:text>to </xsl:text><xsl:value-of select="@To"/>
  <xsl:value-of select="count(msxsl:node-set($v)/a)"/>
</xsl:template>
</xsl:stylesheet>
