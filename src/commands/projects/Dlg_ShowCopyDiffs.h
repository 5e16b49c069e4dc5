// The list of identity conflicts that stop a project copy into another
// database: rows of the destination whose QUARVOGUID the source has too.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class TYClass_Database;
class TYClass_CopyGUIDsDiffs;

class TDlgShowCopyDiffs : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowCopyDiffs(QWidget* Parent = nullptr);

    void SetControlText() override;
    // One row per conflict: source name, destination name, the item's image.
    void FillList();

    const TYClass_CopyGUIDsDiffs* CopyGUIDsDiffs = nullptr;  // the caller's

    QLabel* LB_Hint = nullptr;
    QTreeWidget* LV_Diffs = nullptr;
    QPushButton* BtnOK = nullptr;
};

// How CheckCopyDiffs shows its dialog: its exec by default; tests play the
// user here.
using TShowCopyDiffsRunner = std::function<int(TDlgShowCopyDiffs& Dialog)>;
TShowCopyDiffsRunner& ShowCopyDiffsRunner();

// Asks the destination to compare the identities with the source (of the
// project only, or of the whole database for an empty ID); true when it
// found a conflict, which the dialog has then shown.
bool CheckCopyDiffs(TYClass_Database& Source, TYClass_Database& Destination, const QString& SourceProjectID);
