// One field of an old (SEP1) layer description taken apart into its codes and
// the delimiters between them: ";" ends the main rock, "," enumerates, "-"
// marks a transition, and brackets group secondary parts. The SEP1-to-SEP3
// conversion corrects and rearranges the codes and puts the text together
// again. Plain classes, never stored; TLayerStatistic counts a conversion run.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The second code of DeleteRange that deletes the first one alone.
inline constexpr const char* kLdsDelOnlyOne = "ldsDelOnlyOne";

class TLayerDescriptionSplitter {
public:
    // Entry i of Uppers is the main-rock form, entry i of Lowers the
    // secondary-rock form of the same petrography code (case counts).
    QStringList Uppers;
    QStringList Lowers;
    // Whether "(" and ")" are delimiters (off for the stratigraphy).
    bool UseBrackets = true;

    // Splits the text: one code more than delimiters, codes may be empty.
    void SetText(const QString& AText);
    QString GetText() const;
    // Main-rock forms before the ";" (only the first code without one),
    // secondary-rock forms directly after it; one message line per change.
    bool CheckMainRock(QStringList& AnActionList);
    // Completes transitions ("T2-3" to "T2-T3") and the class-sign codes.
    bool CheckUebergang(QStringList& AnActionList);
    // Deletes AFirstCode with its delimiters (ASecondCode kLdsDelOnlyOne),
    // or the range from it up to before the next ASecondCode outside the
    // brackets the range opened (to the end for an empty ASecondCode).
    void DeleteRange(const QString& AFirstCode, const QString& ASecondCode);
    // The enumeration member before the code (over a "voe"), or empty.
    QString FindPreviousInAufz(const QString& ACode) const;
    void ChangeCode(const QString& AOldCode, const QString& ANewCode);

    const QStringList& Codes() const { return FCodes; }
    const QStringList& Delimiters() const { return FDelimiters; }
    int SemicolonIndex() const { return FSemicolonIndex; }

private:
    void RemoveBracketPair(int J);
    bool IsDelimiter(QChar C) const;
    int NonEmptyCodeCount() const;
    QString Delimiter(int I) const
    {
        return I >= 0 && I < FDelimiters.size() ? FDelimiters.at(I) : QString();
    }
    void DeleteDelimiter(int I)
    {
        if (I >= 0 && I < FDelimiters.size()) FDelimiters.removeAt(I);
    }
    void DeleteCode(int I)
    {
        if (I >= 0 && I < FCodes.size()) FCodes.removeAt(I);
    }

    QStringList FCodes;
    QStringList FDelimiters;
    int FSemicolonIndex = -1;
};

// The counters of a conversion run; the object transfer prints them.
class TLayerStatistic {
public:
    int LayerCnt = 0;
    int SubLayerCnt = 0;
    int succLayerCnt = 0;
    int succSubLayerCnt = 0;
    int ErrLayerCnt = 0;
    int ErrSubLayerCnt = 0;
    int HSErrCode = 0;
    QStringList SubSchichtError;
    QStringList PetCodes;  // case-sensitive
    QString MainRock;
    int PethHCount = 0;
    int ObjectCount = 0;
    QDateTime PrjStart;

    bool HasHauptError() const { return HSErrCode != 0; }
    // The counters, the error code, the object count and the start; the
    // lists, the main rock and the petrography count stay.
    void Reset();
};
