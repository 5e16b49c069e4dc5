// The XML export in the publication window: the method's frame (folder,
// template, files or zip, log; then the progress list with one row per
// object and the error lines of the objects that failed) and the template
// tester, which edits a copy of a template beside a live preview of its
// output for one object and gives the copy back only on OK.
#pragma once

#include "model/xmlexport/TYClass_PublicationMethodExportXML.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class IQuarvoPublicationNode;
class TDlg_XML_ConfigTester;
class TQuarvoButtonEdit;
class TQuarvoClassEditPanel;

class TYFRM_PublicationMethodExportXML : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodExportXML)
public:
    explicit TYFRM_PublicationMethodExportXML(QWidget* Parent = nullptr);
    ~TYFRM_PublicationMethodExportXML() override;

    QLabel* TracingLabel = nullptr;
    QLabel* TracingCaption = nullptr;
    TQuarvoButtonEdit* Edit_Destpath = nullptr;
    QComboBox* CB_Docs = nullptr;
    QToolButton* Btn_OpenConfig = nullptr;
    QGroupBox* CategoryPanel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* CategoryPanel2 = nullptr;
    QRadioButton* RB_ExportToFiles = nullptr;
    QRadioButton* RB_ExportToZIP = nullptr;
    QCheckBox* Check_Override = nullptr;
    QCheckBox* Check_WriteLogFile = nullptr;
    QPushButton* Button_Stop = nullptr;
    QStatusBar* StatusBar = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QStackedWidget* Views = nullptr;
    QWidget* Panel_Settings = nullptr;
    QWidget* Panel_ProcessView = nullptr;
    QTreeWidget* InfoList = nullptr;
    QPlainTextEdit* Memo_ItemInfo = nullptr;

    // The text of a status panel (0, 1, 2).
    QString StatusText(int Panel) const;
    void SetStatusText(int Panel, const QString& Text);
    // The image index a row of the info list carries.
    static int RowImage(const QTreeWidgetItem* Item);
    // The error lines a row keeps; empty for none.
    QStringList RowErrors(int Row) const;
    bool AutoScroll() const { return FDoAutoScroll; }

    // The help illustration: a sample folder and template.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void Btn_OpenConfigClick();
    void PrepareExportRun();
    void ShowExportFinished();

    // The tester shown modally (the dialog's exec unless a test answers).
    std::function<int(TDlg_XML_ConfigTester& Tester)> ExecTester;
    // The folder dialog (the program's unless a test answers).
    std::function<bool(QString& Folder)> SelectFolder;
    // Posts the main window's close after an automated run.
    std::function<void()> CloseMainWindow;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_PublicationMethodExportXML* Method() const;
    void ConnectEvents(TYClass_PublicationMethodExportXML& M);
    void ShowTemplateDescription();
    void UpdateOverride();
    void CategoryPanelFlip(QGroupBox* Expanded);
    QTreeWidgetItem* AddRow(int Image, const QString& Name, const QString& Size);
    void ShowRowInfo();
    QLabel* FStatus[3] = {nullptr, nullptr, nullptr};
    QHash<int, QStringList> FErrorLines;
    bool FDoAutoScroll = true;
    bool FAllDone = false;
    bool FInCategoryFlip = false;
    bool FWaitCursor = false;
    // Held from the progress's begin to its end.
    QString FProcessingToken;
    void ReleaseProcessingToken();
};

// The tester: the template's editor tree with its frames on the left, the
// output for one object of the query (or the one object) on the right. The
// tester edits a copy; OK copies it back into the template.
class TDlg_XML_ConfigTester : public TQuarvoToolDlg {
    Q_OBJECT
public:
    explicit TDlg_XML_ConfigTester(QWidget* Parent = nullptr);
    ~TDlg_XML_ConfigTester() override;

    // Query mode: the object list holds the query's result objects.
    void SetupEdits(TYClass_XML_Document* ATemplate, IQuarvoPublicationNode* AQuery,
                    TYClass_Database* ADatabase);
    // Single-object mode.
    void SetupEditsObject(TYClass_XML_Document* ATemplate, IQuarvoPublicationNode* AObject,
                          TYClass_Database* ADatabase);
    // The copy the tester edits.
    TYClass_XML_Document* WorkTemplate() const { return FTemplate.get(); }
    TExportMode ExportMode() const { return FExportMode; }
    // The output of the object (formatted), or raises.
    void ShowPreview(IQuarvoPublicationNode* AObject);
    void RestartRefreshTimer();
    void ButtonOKClick();

    QLabel* TracingLabel = nullptr;
    QLabel* TracingCaption = nullptr;
    QLabel* LB_Configuration = nullptr;
    QLabel* LB_Preview = nullptr;
    QLabel* LB_ConnectObject = nullptr;
    QComboBox* Cbx_ObjectNames = nullptr;
    QSplitter* Splitter = nullptr;
    TQuarvoClassEditPanel* ClassEditPanel = nullptr;
    QPlainTextEdit* Preview = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QTimer* RefreshTimer = nullptr;
    // How many previews were made.
    int PreviewCount = 0;
    // Loads an object into the preview copy (the method's loader).
    TXmlExportObjectLoader ObjectLoader;
    // Shows a failed preview (the program's error dialog unless replaced).
    std::function<void(const QString& Message)> ShowError;

protected:
    bool event(QEvent* Event) override;

private:
    void SetupEditsInternal(TYClass_XML_Document* ATemplate, TYClass_Database* ADatabase);
    void RefreshTimerTimer();
    IQuarvoPublicationNode* CurrentObject() const;
    QuarvoPtr<TYClass_XML_Document> FTemplate;
    TYClass_XML_Document* FOriginal = nullptr;  // not owned
    TYClass_Database* FDatabase = nullptr;      // not owned
    TExportMode FExportMode = em_Query;
    IQuarvoPublicationNode* FQuery = nullptr;                // not owned
    IQuarvoPublicationNode* FConnectedObjPointer = nullptr;  // not owned
};

// Opens the template configuration ("XMLTemplates.yxc") in the property
// dialog on the system tree's XML configuration node; saves it on OK.
class TFunc_EditXMLConfiguration : public TQuarvoMethodForm {
    Q_OBJECT
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The editor of the configuration (the property dialog unless a test
    // sets it); true when it ended with OK.
    std::function<bool(TYClass_XML_TemplateConfig* Config, const QString& Caption)> EditConfig;
};

std::span<const TQuarvoFrameClass* const> XmlExportFrameClasses();
void RegisterQuarvoXmlExportCommands();
