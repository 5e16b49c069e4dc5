// Windows code pages of old files and 8-bit texts. Linux has no "system ANSI"
// code page, so it is a setting (1252 unless the installation says otherwise:
// windows-1252 maps all 256 bytes both ways, so bytes survive a round trip).
#pragma once

#include <QByteArray>
#include <QString>

int SystemAnsiCodePage();
void SetSystemAnsiCodePage(int CodePage);

// Characters without a mapping become "?"; an unknown code page raises
// EPlatformError.
QByteArray WideToAnsiCP(const QString& Text, int CodePage);
// A byte the code page leaves undefined keeps its own code.
QString AnsiCPToWide(const QByteArray& Text, int CodePage);

QString DecodeSystemAnsi(const QByteArray& bytes);
QByteArray EncodeSystemAnsi(const QString& text);
