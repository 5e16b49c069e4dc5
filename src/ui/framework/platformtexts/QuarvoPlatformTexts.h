// Qt's built-in English texts (the line edits' context menu, the standard
// buttons, the calendar) in the user's language: a translator maps each of
// them to a string resource through one table. Our own grid and filter
// widgets take the resource IDs directly and do not go through it.
#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>

#include <span>

enum TPlatformTextDecoration : quint8 {
    ptd_None,
    ptd_AngleBrackets,
    ptd_Parentheses,
    ptd_Ellipsis,
    ptd_EllipsisInParentheses,
};

struct TPlatformTextRow {
    QStringView BuiltInText;
    quint32 ResourceID;
    TPlatformTextDecoration Decoration;
};

// The replacement rows in the order they are set; a text listed twice takes
// its first row.
std::span<const TPlatformTextRow> PlatformTextRows();

// The resource text of a built-in English text, decorated as its row says;
// empty for a text without a row or a resource without text, so that Qt
// keeps its own. A resource's accelerator part (from a tab on) is dropped:
// Qt appends the shortcut of the platform itself.
QString LocalizedPlatformText(const QString& BuiltInText);

class TQuarvoPlatformTranslator : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;
    QString translate(const char* Context, const char* SourceText, const char* Disambiguation = nullptr,
                      int N = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs the translator (once; again after a language change, so that
// every window receives the language-change event). The texts are looked up
// at each use, so they follow the current resource language.
void LocalizePlatformTexts();
