// A text protocol that an operation fills line by line (messages, underlined
// headings, lists) and then shows through the UI bridge or saves to a file.
// It needs no widgets, so model code of any layer can report with it.
#pragma once

#include <QString>
#include <QStringList>

class TPTO_Protokoll {
public:
    // Underlines are never longer than this, however long the line above.
    static constexpr int MaxUnderlineLength = 50;

    const QStringList& Lines() const { return FProtokolllist; }
    QStringList& Lines() { return FProtokolllist; }
    bool ConvCRLF() const { return FConvCRLF; }
    const QString& SaveName() const { return FSaveName; }

    void Add(const QString& Line);
    void Add(quint32 ResourceID);
    // A line of Ch as long as the last line (at most MaxUnderlineLength); an
    // empty line when there is none yet.
    void AddUnderline(QChar Ch);
    void AddUnderEmptyLine(QChar Ch);
    void AddEmptyLine();
    void AddEmptyLines(int Count);
    // Every line of List, each prefixed with Banner; AddListDown last first.
    void AddList(const QStringList& List, const QString& Banner);
    void AddListDown(const QStringList& List, const QString& Banner);
    // Position is clamped to the lines there are.
    void InsertWithUnderline(int Position, QChar Ch, const QString& Text, bool WithEmptyLine);
    void InserList(int Position, const QStringList& List);
    void Clear();
    int GetCount() const { return int(FProtokolllist.size()); }

    void SetSaveName(const QString& FileName) { FSaveName = FileName; }
    // UTF-8 with a byte-order mark, CR LF after each line; raises EQuarvoError
    // 1709 when the file cannot be written.
    void SaveToFile();
    // Hands the lines to UIOnShowProtokoll; without it nothing is shown.
    void Show(const QString& Caption, const QString& Comment);

private:
    // Once per filling: a line feed inside a line becomes CR LF.
    void ChangeCRLF();
    static int ClampedInsertPosition(int Position, qsizetype Count);

    QStringList FProtokolllist;
    bool FConvCRLF = false;
    QString FSaveName;
};
