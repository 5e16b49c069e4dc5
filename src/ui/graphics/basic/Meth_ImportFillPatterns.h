// The fill-pattern import of a sign library node: the ASCII source of the
// library built from a folder of template graphics (".YGF"), each drawn as
// the template of one fill sign.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QToolButton;

class TImportPatterns : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TImportPatterns(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    bool PrepareNode() override;

    void SD_PathClick();
    // Chooses the folder as the folder button does.
    void SetSourceDir(const QString& Folder);
    void ButtonOKClick();

    QString SourceDir;
    QLabel* Img = nullptr;
    QLabel* LBCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QToolButton* SD_Path = nullptr;
    QLabel* LBSelected = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// The source built from the templates of Folder: the header lines, the
// empty sign and, per file, its comment line, its definition and an empty
// line. Converted counts the files that held a fill sign. A file that
// cannot be loaded raises; a cancelled progress window ends it (Cancelled).
QStringList BuildFillPatternSource(const QString& Folder, int& Converted, int& Files, bool& Cancelled);
// The lines as UTF-16 with byte-order mark, CR LF between them, written
// whole or not at all (1709 with the reason).
void WriteSignSourceFile(const QString& FileName, const QStringList& Lines);
