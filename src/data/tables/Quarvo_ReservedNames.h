// The names a field may not have. Field names become column names in every
// supported database system, so the reserved words of SQL and of those
// systems are refused, and user-defined fields may not take the names of
// the system's own key fields. Both lists compare names ignoring the case of
// the letters a-z only, so that the answer never depends on the locale.
#pragma once

#include <QString>
#include <QStringView>
#include <span>

// The 900 reserved words, in their stored order and spelling.
std::span<const QStringView> QuarvoReservedWords();
// The twelve key fields of the system.
std::span<const QStringView> QuarvoSystemFieldNames();

bool IsQuarvoReservedWord(QStringView Name);
bool IsQuarvoSystemFieldName(QStringView Name);
