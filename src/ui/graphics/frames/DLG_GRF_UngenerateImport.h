// What the two ungenerate imports share: the file button and the labels of
// what was read (name, extent, points), the foot buttons, the warning about
// too long polylines and the question before closing while something read
// waits to be added.
#pragma once

#include "gis/TYClass_WorldPoints3D.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QString>

class TQuarvoButton;
class TQuarvoLabel;
class TYClass_Graphic;

// The most points of a polyline the warning 1444 names.
inline constexpr int kGrfUngenerateWarnPoints = 8192;

// The messages and places of one import dialog.
struct TGrfUngenerateTexts {
    quint32 Caption;
    quint32 NotAdded;    // the question before closing
    quint32 FileFilter;  // the open dialog's filters
    qint32 HelpTopic;
};

class TDLG_GRF_UngenerateImport : public TQuarvoDlgForm {
    Q_OBJECT
public:
    ~TDLG_GRF_UngenerateImport() override;

    // The graphic the import goes into (not owned).
    virtual void Prepare(TYClass_Graphic* Graphic);
    // WasImported.
    bool Result() const { return WasImported; }

    // The open dialog, then LoadFile; nothing on Cancel.
    void BTLoadFileClick();
    virtual void LoadFile(const QString& FileName) = 0;
    // Whether the dialog may close: asks the dialog's question while
    // something read waits.
    bool CanClose();
    virtual void RefreshView();

    TYClass_Graphic* Graphic = nullptr;  // not owned
    bool WasImported = false;
    QString FileName;
    TYLU_UngResult UngResult;

    TQuarvoButton *BTLoadFile = nullptr, *BTEnd = nullptr, *BTHelp = nullptr;
    TQuarvoLabel *LBFile = nullptr, *LBFileName = nullptr, *LBMinX = nullptr, *LBMaxX = nullptr,
                 *LBMinY = nullptr, *LBMaxY = nullptr, *LBPntC = nullptr;

public slots:
    // Close and Escape alike.
    void reject() override;

protected:
    TDLG_GRF_UngenerateImport(const TGrfUngenerateTexts& Texts, QWidget* Parent);

    virtual bool HasPendingImport() const = 0;

    TQuarvoButton* AddButton(const char* Name, quint32 Text, int Left, int Top, int Width = 180);
    TQuarvoLabel* AddLabel(const char* Name, const QString& Text, int Left, int Top, int Width = 180);
    // The file button with the labels below it, the points label at PointsTop.
    void AddFileLabels(int PointsTop);
    // Close and help at Top; made after the dialog's own buttons, so that
    // they come last when tabbing.
    void AddFootButtons(int Top);
    // The file name and what was read forgotten.
    void ForgetFile();
    // Warning 1444 when the reader cut polylines.
    void WarnOverMaxPoints() const;

    // Refreshes the view when a step ends, however it ends.
    struct TRefreshOnExit {
        TDLG_GRF_UngenerateImport* Dialog;
        ~TRefreshOnExit() { Dialog->RefreshView(); }
    };

    const TGrfUngenerateTexts FTexts;
};

// Prepares the dialog for the graphic and runs it centred on its parent;
// whether anything was taken over.
bool ExecuteUngenerateImportDlg(TDLG_GRF_UngenerateImport& Dialog, TYClass_Graphic& Graphic);
